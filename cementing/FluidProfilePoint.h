#pragma once
// One boundary of the fluid column at a pumping step, as the cementing charts
// draw it. A list of n points describes n - 1 slugs: point 0 is the top (MD
// 0) and point k the bottom of slug k, whose name and diameters it carries.
// Depths in the display length unit, diameters in the display diameter unit.
// The fields after the name serve the ECD profile and stay 0 in the
// schematic's lists.

#include <string>

struct FluidProfilePoint {
    double m_dMd = 0.0;
    double m_dEcd = 0.0;
    double m_dHydrostatic = 0.0;
    double m_dFriction = 0.0;
    double m_dAnnularVelocity = 0.0;
    double m_dOuterDiameter = 0.0; // annulus: the hole's ID
    double m_dInnerDiameter = 0.0; // annulus: the pipe's OD
    double m_dPipeId = 0.0;
    double m_dTvd = 0.0;
    std::string m_strFluidName;
    double m_dDensity = 0.0;
    int m_bTurbulent = 0;
};
