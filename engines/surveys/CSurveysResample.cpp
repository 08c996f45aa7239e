// A survey listing resampled at a fixed measured-depth step.
#include "engines/surveys/CSurveys.h"

#include "base/DepthPlacement.h"
#include "base/LocaleFreeNumbers.h"
#include "engines/surveys/ArcInterpolation.h"
#include "engines/surveys/SurfaceTieOn.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <cmath>

namespace {

ArcStation ResampleStationOf(const NumericSurveyRow& row) {
    ArcStation s;
    s.md = row[1];
    s.inclination = row[2];
    s.azimuth = row[3];
    s.tvd = row[4];
    s.north = row[5];
    s.east = row[6];
    return s;
}

} // namespace

void CSurveys::ResampleSurveys(const SurveyTable* table, NumericSurveyTable* rows, int* count, const double* step,
                               int, int) {
    const double s = *step;
    // The numbers of the listing; two spare rows of zeros stand in for a
    // missing second station.
    NumericSurveyTable numbers(std::max<size_t>(table->size(), 1) + 2, NumericSurveyRow{});
    int complete = 0;
    double smallest = 999999.0;
    double largest = -99999.0;
    for (size_t r = 1; r < table->size(); ++r) {
        const SurveyTableRow& texts = (*table)[r];
        for (int c = 1; c <= 6; ++c)
            numbers[r][static_cast<size_t>(c)] = CAtof(SurveyTableText(texts, c));
        if (SurveyTableText(texts, 1).empty())
            continue; // no depth, no station: the page's blank entry row
        if (!SurveyTableText(texts, 2).empty() && !SurveyTableText(texts, 3).empty())
            ++complete;
        smallest = std::min(smallest, numbers[r][1]);
        largest = std::max(largest, numbers[r][1]);
    }
    if (complete <= 0) {
        ShowMessage("Error: No surveys");
        return;
    }
    // A listing that starts below the surface hangs from a vertical surface
    // station at MD 0 (a row of zeros): the hole above the first station is
    // the arc from there, not the first arc run backwards, which would lean
    // the top of a well that is vertical down to its first station.
    if (StartsBelowSurface(smallest)) {
        numbers.insert(numbers.begin() + 1, NumericSurveyRow{});
        ++complete;
        smallest = 0.0;
    }
    if (!(s > 0.0) || !std::isfinite(s))
        return;
    if ((largest - smallest) / s > kMaxResampledRows) {
        ShowMessage("Error: Survey too long to resample");
        return;
    }

    // Stations are rows 1 to `complete`; start in the first pair that
    // encloses the shallowest MD.
    size_t d = 1;
    for (size_t i = 1; i + 1 <= static_cast<size_t>(complete); ++i) {
        if (numbers[i][1] <= smallest && smallest <= numbers[i + 1][1]) {
            d = i;
            break;
        }
    }
    const size_t lastPair = complete > 1 ? static_cast<size_t>(complete) - 1 : 1;

    rows->assign(1, NumericSurveyRow{});
    rows->reserve(static_cast<size_t>((largest - smallest) / s) + 3);
    size_t segmentIndex = d;
    ArcSegment segment(ResampleStationOf(numbers[d]), ResampleStationOf(numbers[d + 1]));
    double t = smallest;
    bool endPhase = false;
    for (;;) {
        if (endPhase) {
            if (SameDepth(rows->back()[1], largest))
                break;
            t = largest;
        }
        NumericSurveyRow row{};
        row[1] = t;
        if (segmentIndex != d) {
            segmentIndex = d;
            segment = ArcSegment(ResampleStationOf(numbers[d]), ResampleStationOf(numbers[d + 1]));
        }
        ArcStation at = ResampleStationOf(numbers[d]); // two stations at one MD: the upper one's values
        segment.At(t, at);
        row[2] = at.inclination;
        row[3] = at.azimuth;
        row[4] = at.tvd;
        row[5] = at.north;
        row[6] = at.east;
        rows->push_back(std::move(row));
        if (endPhase)
            break;
        while (DepthReaches(t + s, numbers[d + 1][1]) && d < lastPair)
            ++d;
        t += s;
        // A step that lands within a millionth of a station is the station.
        // Steps of 3.048 m summed do not land on the kick-off at 304.80 m
        // exactly as steps of 10 ft land on 1,000 ft: a row a hair off it
        // was worked on the other arc, with the vertical part's azimuth or
        // one pointing back up the build, and the element after it took
        // that turn at its small inclination as side force: pick-up loads
        // 1.5e-5 low and slack-off 1.5e-5 high against the same well in feet
        // (4e-5 and 3e-5 on a 30,000 ft well).
        if (SameDepth(t, numbers[d][1]))
            t = numbers[d][1];
        else if (SameDepth(t, numbers[d + 1][1]))
            t = numbers[d + 1][1];
        if (DepthReaches(t, largest))
            endPhase = true;
    }
    *count = static_cast<int>(rows->size()) - 1;
}
