#pragma once
// One survey station: 28 numbers. Slots 0 to 2 are the measured depth,
// inclination and azimuth (degrees) the caller supplies; the engine fills the
// position and the rates; slots 3, 9, 10, 12 and 14 to 27 belong to the caller.

#include <array>
#include <cstddef>

enum SurveyStationSlot : int {
    kStationMd = 0,
    kStationInclination = 1,
    kStationAzimuth = 2,
    kStationTvd = 4,
    kStationNorth = 5,
    kStationEast = 6,
    kStationVerticalSection = 7,
    kStationDoglegSeverity = 8,
    kStationToolFace = 11,
    kStationCourseLength = 13,
};

inline constexpr int kSurveyStationSlots = 28;

struct SurveyStation {
    std::array<double, kSurveyStationSlots> m_dValue{}; // zero-filled on creation

    double& operator[](int slot) { return m_dValue[static_cast<std::size_t>(slot)]; }
    double operator[](int slot) const { return m_dValue[static_cast<std::size_t>(slot)]; }
};
