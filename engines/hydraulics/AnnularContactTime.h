#pragma once
// How long each fluid of a cement job was in contact with the annulus wall,
// every 100 ft down the annulus: the minutes of all pumping steps in which an
// annulus slug of that fluid covered the depth.

#include "engines/hydraulics/CementJob.h"

#include <string>
#include <vector>

struct ContactTimePoint {
    double m_dMd = 0.0;          // ft
    double m_dContactTime = 0.0; // min
    double m_dDeviation = 0.0;   // the spike filter's score, 0 until it runs
    std::string m_strFluidName;
};

// The points of one fluid, by increasing MD. All series of one job have the
// same depths.
struct ContactTimeSeries {
    std::vector<ContactTimePoint> m_points;
};

// Depths every 100 ft from 0, the last at the deepest annulus MD when that is
// not a whole hundred. Series in the order their fluid first enters the
// annulus; a fluid that never reaches it has none. A step counts with the
// time since the step before (the first step with its own time); a depth on
// the boundary of two slugs of one fluid counts for both.
std::vector<ContactTimeSeries> CalcAnnularContactTime(const std::vector<CementJobStep>& steps);

// Smooths lone spikes of each series, point by point downwards (a smoothed
// value counts for the points below it): where the point and the five above
// it are all above 0, the point's score is its distance from their mean in
// standard deviations (0 when they are all equal); a score beyond 1.8 gives
// the point the mean of the point above it and the point two below it, when
// both exist.
void FilterContactTimeSpikes(std::vector<ContactTimeSeries>& series);
