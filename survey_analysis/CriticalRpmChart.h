#pragma once
// "Critical RPM": the lateral, axial and torsional vibration of every
// real-time vibration sample against its rotary speed, with a red vertical
// line at each critical rotary speed of the BHA, so the engineer sees whether
// the string was turned near a speed that excites it.

#include "platform/chart/ChartSettings.h"

#include <vector>

struct VibrationSample;

// X runs from 0 to 1.1 x the largest sample RPM, Y from 0 to the largest
// lateral, axial or torsional vibration + 10; without samples X ends at 1.1 x
// the largest critical speed (110 without any) and Y at 110.
ChartSettings CriticalRpmChartSettings(const std::vector<VibrationSample>& samples,
                                       const std::vector<double>& criticalRpms);
