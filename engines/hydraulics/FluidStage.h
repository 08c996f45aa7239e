#pragma once
// One pumped fluid of a cement job, or the mud stage: a name and 26 numbers
// addressed by the indices below. Slots 9 and 19 to 25 belong to the callers.

#include <array>
#include <string>

enum FluidStageIndex {
    kStageR600 = 0,
    kStageR300 = 1,
    kStageR200 = 2,
    kStageR100 = 3,
    kStageR6 = 4,
    kStageR3 = 5,
    kStageDensity = 6,          // ppg
    kStagePlasticViscosity = 7, // cP
    kStageYieldPoint = 8,       // lbf/100 sq ft
    kStageAnnulusN = 10,
    kStageAnnulusK = 11,
    kStagePipeN = 12,
    kStagePipeK = 13,
    kStagePowerLawN = 14,
    kStagePowerLawK = 15,
    kStageCuttingsDiameter = 16,  // in
    kStageCuttingsThickness = 17, // in
    kStageCuttingsDensity = 18,   // ppg
    kFluidStageValueCount = 26
};

struct FluidStage {
    std::string m_strName;
    std::array<double, kFluidStageValueCount> m_dValues{};

    double& operator[](int index) { return m_dValues[static_cast<size_t>(index)]; }
    double operator[](int index) const { return m_dValues[static_cast<size_t>(index)]; }
};
