#pragma once
// One depth point of the casing design calculation, ordered by increasing MD.
// Depths in ft, densities in ppg, pressures in psi, forces in lbf, diameters
// in in, temperature in degF. The pressure profiles fill the internal and
// external pressure, EMW, density and fluid; the design calculation fills
// the rest.
//
// The EMW is the pressure expressed as a mud weight from the surface
// (pressure / (0.052 x TVD)); it includes any pressure held at the surface.
// The density is the weight of the fluid standing at the record, the
// gradient of its column. Buoyancy and ballooning act through the fluid's
// weight, not through a surface pressure, so they take the density: a test
// pressure of 3,000 psi on 10 ppg mud is an EMW of 587 ppg at 100 ft but
// still 10 ppg of fluid in the pipe.

#include <string>

struct CasingDepthRecord {
    double md = 0.0;
    double tvd = 0.0;
    double inclination = 0.0; // deg
    double azimuth = 0.0;     // deg
    double doglegSeverity = 0.0; // deg/100 ft
    double od = 0.0;
    double id = 0.0;
    double poreEmw = 0.0;
    double fracEmw = 0.0;
    double porePressure = 0.0;
    double fracPressure = 0.0;
    double unitWeight = 0.0;
    double pipeBurst = 0.0;
    double pipeCollapse = 0.0;
    double pipeTension = 0.0;
    double connectionBurst = 0.0;
    double connectionCollapse = 0.0;
    double connectionTension = 0.0;
    double temperature = 0.0;
    // Service loads: the temperatures (degF) the string was installed at and
    // serves at, and the force (lbf) their change and the service pressures
    // add to its tension.
    double installedTemperature = 0.0;
    double serviceTemperature = 0.0;
    double serviceForce = 0.0;
    double serviceInternalPressure = 0.0;
    double serviceInternalEmw = 0.0;
    double serviceInternalDensity = 0.0;
    double internalPressure = 0.0;
    double externalPressure = 0.0;
    double internalEmw = 0.0;
    double externalEmw = 0.0;
    double internalDensity = 0.0;
    double externalDensity = 0.0;
    std::string internalFluid;
    std::string externalFluid;
    // What the external profile took at this depth for a value it was not
    // given (a blank top of cement at the shoe); empty when nothing.
    std::string externalNote;
    double yieldStrength = 0.0; // psi, of the section; 0 when unknown
    // Bending force of a helically buckled pipe (lbf), 0 when not buckled.
    double bucklingForce = 0.0;
    bool buckled = false;
    double temperatureDerating = 1.0;
    double buoyancyFactor = 1.0;
    double intervalWeight = 0.0;
    double stringTension = 0.0;
    double shockForce = 0.0;
    double bendingForce = 0.0;
    double pipeDesignFactor = 0.0;
    double connectionDesignFactor = 0.0;
    double calculatedPipeDesignFactor = 0.0;
    double calculatedConnectionDesignFactor = 0.0;
    double loadLine = 0.0;
    double pipeDesignLine = 0.0;
    double connectionDesignLine = 0.0;
    // Yield strength over the von Mises stress at the bore, and the factor
    // the engineer requires of it (0: none); failed when below it.
    double triaxialDesignFactor = 0.0;
    double triaxialRequiredFactor = 0.0;
    bool triaxialFailed = false;
    // The pipe's yield load (or its connection's tension rating, the
    // smaller) over the compressive axial force, and the factor required of
    // it (0: none); a record not in compression (a force under 5 lbf, which
    // the results print as 0.00 klbs) has no factor (NaN) and never fails.
    double compressionDesignFactor = 0.0;
    double compressionRequiredFactor = 0.0;
    bool compressionFailed = false;
    // No yield strength: neither the triaxial nor the compression check can
    // be made, and the record says so.
    bool noYield = false;
    // The string tension has brought the axial stress to the yield strength
    // or beyond: no collapse resistance is left, and the record says so.
    bool yieldedInTension = false;
};
