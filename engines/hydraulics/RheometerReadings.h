#pragma once
// The six dial readings of a rotational viscometer, lbf/100 sq ft, as the
// hydraulics formulas read them.

struct RheometerReadings {
    double m_dR600 = 0.0;
    double m_dR300 = 0.0;
    double m_dR200 = 0.0;
    double m_dR100 = 0.0;
    double m_dR6 = 0.0;
    double m_dR3 = 0.0;
};
