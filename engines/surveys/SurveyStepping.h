#pragma once
// The whole-survey stepping of the wellpath engine with its per-course pass
// chosen by the caller: the plain build, or the one that works four courses
// at a time with AVX2. Both give the same bits; CSurveys::StepSurveyStations
// takes the quickest the processor allows. Here for the tests and benchmarks
// that hold the two side by side.

#include "engines/surveys/SurveyStation.h"

#include <cstddef>

enum class CoursePass { kScalar, kAvx2 };

// True when this processor runs the AVX2 course pass.
bool CoursePassAvx2Available();

// CSurveys::StepSurveyStations with the course pass named; kAvx2 on a
// processor without it runs the plain pass.
void StepSurveyStationsWith(CoursePass pass, SurveyStation* stations, std::size_t count, double vsOriginNorth,
                            double vsOriginEast, double vsAzimuth, double perLength);
