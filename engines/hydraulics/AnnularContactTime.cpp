/*
 * Turns the annulus slugs of successive pumping steps into contact minutes by fluid and depth, and
 * evens out isolated outliers in the result. The calculation goes through the steps twice: first
 * to collect the fluid names and the deepest slug bottom, which fix the series and their depths,
 * then to add up the durations. The filter is a separate pass that overwrites the finished series
 * in place, so it has to run after the calculation, and a second run would start from smoothed
 * values.
 */
#include "engines/hydraulics/AnnularContactTime.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {
constexpr double kContactTimeSpacing = 100.0; // ft
constexpr std::size_t kSpikeWindow = 6;
// With a window of six and the squares divided by six, no score can exceed sqrt(5), about 2.24; a
// limit at or above that would never smooth anything.
constexpr double kSpikeScore = 1.8;
} // namespace

std::vector<ContactTimeSeries> CalcAnnularContactTime(const std::vector<CementJobStep>& steps) {
    std::vector<std::string> names;
    double deepest = 0.0;
    for (const CementJobStep& step : steps)
        for (const FluidSegment& segment : step.m_annulusSegments) {
            if (std::find(names.begin(), names.end(), segment.m_strName) == names.end())
                names.push_back(segment.m_strName);
            deepest = std::max(deepest, segment.m_dBottomMd);
        }

    const double q = deepest / kContactTimeSpacing;
    const auto whole = static_cast<std::size_t>(std::trunc(q));
    const double rest = deepest - kContactTimeSpacing * static_cast<double>(whole);
    const std::size_t count = rest > 0.0 ? whole + 1 : whole;
    std::vector<double> depths(count);
    for (std::size_t j = 0; j < count; ++j)
        depths[j] = kContactTimeSpacing * static_cast<double>(j);
    if (rest > 0.0 && count > 0)
        depths.back() = deepest;

    std::vector<ContactTimeSeries> series(names.size());
    for (std::size_t f = 0; f < names.size(); ++f)
        for (double md : depths)
            series[f].m_points.push_back({md, 0.0, 0.0, names[f]});
    for (std::size_t k = 0; k < steps.size(); ++k) {
        // Step times are running totals: times of 10 and 25 min give durations of 10 and 15.
        const double duration = k == 0 ? steps[0].m_dTime : steps[k].m_dTime - steps[k - 1].m_dTime;
        for (const FluidSegment& segment : steps[k].m_annulusSegments) {
            // The search always succeeds, since the first pass took its names from these same
            // segments.
            const auto f = static_cast<std::size_t>(std::find(names.begin(), names.end(), segment.m_strName) -
                                                    names.begin());
            for (ContactTimePoint& point : series[f].m_points)
                if (segment.m_dTopMd <= point.m_dMd && point.m_dMd <= segment.m_dBottomMd)
                    point.m_dContactTime += duration;
        }
    }
    return series;
}

void FilterContactTimeSpikes(std::vector<ContactTimeSeries>& series) {
    for (ContactTimeSeries& one : series) {
        std::vector<ContactTimePoint>& points = one.m_points;
        // Starting at the sixth point keeps the unsigned window start from wrapping below 0;
        // shorter series stay unchanged.
        for (std::size_t j = kSpikeWindow - 1; j < points.size(); ++j) {
            double sum = 0.0;
            bool positive = true;
            for (std::size_t i = j + 1 - kSpikeWindow; i <= j; ++i) {
                positive = positive && points[i].m_dContactTime > 0.0;
                sum += points[i].m_dContactTime;
            }
            if (!positive)
                continue;
            const double mean = sum / static_cast<double>(kSpikeWindow);
            double squares = 0.0;
            for (std::size_t i = j + 1 - kSpikeWindow; i <= j; ++i)
                squares += (points[i].m_dContactTime - mean) * (points[i].m_dContactTime - mean);
            const double deviation = std::sqrt(squares / static_cast<double>(kSpikeWindow));
            const double score = deviation != 0.0 ? (points[j].m_dContactTime - mean) / deviation : 0.0;
            points[j].m_dDeviation = score;
            // Times 10, 10, 10, 10, 10, 40, 10, 10 give the sixth point mean 15, deviation 11.18
            // and score 2.24, so 40 becomes 10. The last two points are scored but keep their
            // time.
            if (std::fabs(score) > kSpikeScore && j + 2 < points.size())
                points[j].m_dContactTime = (points[j + 2].m_dContactTime + points[j - 1].m_dContactTime) * 0.5;
        }
    }
}
