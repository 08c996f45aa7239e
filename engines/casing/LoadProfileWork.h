#pragma once
// The load inputs of the casing string being designed, in base units (ft,
// ppg, psi, psi/ft, lbf, bbl), and the values derived from them that the
// pressure profiles read. Every TVD is the TVD of the MD beside it.

// Pore and fracture pressure and EMW at one depth.
struct PoreFracturePressures {
    double porePressure = 0.0;
    double poreEmw = 0.0;
    double fracPressure = 0.0;
    double fracEmw = 0.0;
};

struct LoadProfileWork {
    double seawaterDensity = 0.0;
    double tocMd = 0.0, tocTvd = 0.0; // top of the lead slurry
    double leadSlurryWeight = 0.0;
    double tailTopMd = 0.0, tailTopTvd = 0.0;
    double tailSlurryWeight = 0.0;
    double mixWaterWeight = 0.0;
    double displacementFluidWeight = 0.0;
    double packerFluidWeight = 0.0;
    double packerMd = 0.0, packerTvd = 0.0;
    double floatCollarMd = 0.0, floatCollarTvd = 0.0;
    double drillingEcd = 0.0;
    double perforationMd = 0.0, perforationTvd = 0.0;
    double mudLossesMd = 0.0, mudLossesTvd = 0.0;
    double influxMd = 0.0, influxTvd = 0.0;
    double kickVolume = 0.0;
    double kickIntensity = 0.0;
    // The highest pore EMW (ppg) of the open hole from the shoe down to the
    // influx: a kick there is taken with at least the open hole's largest
    // underbalance over the kick's mud; 0 where none is known.
    double openHolePoreEmw = 0.0;
    double gasGradient = 0.0; // psi/ft
    double surfacePressure = 0.0;
    double shutInWellheadPressure = 0.0;
    double overpull = 0.0;
    double runningSpeed = 0.0; // ft/min
    double appliedForce = 0.0;
    double mudWeight = 0.0;
    double nextMudWeight = 0.0;
    double nextShoeMd = 0.0, nextShoeTvd = 0.0;
    double shoeMd = 0.0, shoeTvd = 0.0;
    double mudWaterInterfaceMd = 0.0, mudWaterInterfaceTvd = 0.0;
    double injectionPressure = 0.0;
    double injectionFluidWeight = 0.0;
    double pressureTestEndForce = 0.0;
    double priorShoeMd = 0.0, priorShoeTvd = 0.0;
    double priorMudWeight = 0.0;
    double waterDepth = 0.0;
    double minOpenHoleEmw = 0.0;
    // 1 when no depth of the open-hole interval had a pore pressure and the
    // sea water stands for the lowest one.
    int minOpenHoleEmwFromSeawater = 0;
    double isolationMd = 0.0, isolationTvd = 0.0;
    double casingEvacuation = 0.0; // %
    double tubingEvacuation = 0.0; // %
    double gasMudInterfaceMd = 0.0;
    double oilGasWeight = 0.0;
    double belowPackerFluidWeight = 0.0;
    double flowingBottomHolePressure = 0.0;
    double plugMd = 0.0, plugTvd = 0.0;
    double surfaceForce = 0.0;
    PoreFracturePressures atShoe;
    PoreFracturePressures atInflux;
    PoreFracturePressures atMudLosses;
    PoreFracturePressures atPerforation;
    PoreFracturePressures atPriorShoe;

    int cementAbovePriorShoe = 0;
    int goodCementJob = 0;
    int limitToFracAtShoe = 1;
    int includeBuckling = 1;
    int includeBending = 1;
    int includeTemperatureDerating = 1;
    int leadPresent = 0;
    int tailPresent = 0;
    int packerPresent = 0;
    int allowMudDrop = 0;
    int minEmwFromPriorShoe = 0;
    int minEmwFromToc = 0;
    int allowPackerFluidDrop = 0;
    int externalProfile = 0;
    int serviceLoadCase = 0;
};
