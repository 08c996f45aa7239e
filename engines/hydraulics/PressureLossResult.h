#pragma once
// What one interval's pressure-loss formula tells its caller besides the loss.

#include <string>

struct PressureLossResult {
    double m_dLoss = 0.0;     // psi
    double m_dVelocity = 0.0; // ft/min
    double m_dSpare = 0.0;
    int m_bTurbulent = 0;     // 1 turbulent, 0 laminar
    std::string m_strRegime;  // "LAM" or "TUR"
};
