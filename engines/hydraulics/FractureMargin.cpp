#include "engines/hydraulics/FractureMargin.h"

#include "base/DepthPlacement.h"
#include "base/LocaleFreeNumbers.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr double kMissingValue = -999.25;

bool UsableEcd(const DepthValue& p) { return std::isfinite(p.m_dMd) && std::isfinite(p.m_dValue) && p.m_dValue != kMissingValue; }
bool UsableFracture(const DepthValue& p) {
    return std::isfinite(p.m_dMd) && std::isfinite(p.m_dValue) && p.m_dMd > 0.0 && p.m_dValue > 0.0;
}

// The value of a line at `md`, straight between its points; false outside
// them or across a gap.
bool LineAt(const std::vector<DepthValue>& line, double md, double& value) {
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i].m_dMd == md) {
            // At a step of the line (two points at one MD) the larger counts:
            // the formation sees the heavier side.
            value = line[i].m_dValue;
            for (size_t j = i + 1; j < line.size() && line[j].m_dMd == md; ++j)
                value = std::max(value, line[j].m_dValue);
            return true;
        }
        if (i + 1 < line.size() && line[i].m_dMd < md && md < line[i + 1].m_dMd) {
            const DepthValue& a = line[i];
            const DepthValue& b = line[i + 1];
            value = a.m_dValue + (b.m_dValue - a.m_dValue) * (md - a.m_dMd) / (b.m_dMd - a.m_dMd);
            return true;
        }
    }
    return false;
}

// The fracture line at `md` on either side: `above` as the line comes down
// to it, `below` as it goes on below it. They differ at a step (two points
// at one MD: a formation top, a leak-off at a shoe); false outside the line.
bool FractureSidesAt(const std::vector<DepthValue>& line, double md, double& above, double& below) {
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i].m_dMd == md) {
            above = below = line[i].m_dValue;
            for (size_t j = i + 1; j < line.size() && line[j].m_dMd == md; ++j)
                below = line[j].m_dValue;
            return true;
        }
    }
    if (!LineAt(line, md, above))
        return false;
    below = above;
    return true;
}

} // namespace

double DeepestShoeMd(const std::vector<int>& types, const std::vector<double>& mds) {
    double shoe = 0.0;
    for (size_t i = 0; i < types.size() && i < mds.size(); ++i)
        if (types[i] >= 1 && types[i] <= 5 && std::isfinite(mds[i]))
            shoe = std::max(shoe, mds[i]);
    return shoe;
}

FractureComparison CompareEcdWithFracture(const std::vector<DepthValue>& ecdIn, const std::vector<DepthValue>& fractureIn,
                                          double openHoleTop, double depthTolerance) {
    FractureComparison out;
    std::vector<DepthValue> ecd, fracture;
    for (const DepthValue& p : ecdIn)
        if (UsableEcd(p))
            ecd.push_back(p);
    for (const DepthValue& p : fractureIn)
        if (UsableFracture(p))
            fracture.push_back(p);
    std::stable_sort(ecd.begin(), ecd.end(), [](const DepthValue& a, const DepthValue& b) { return a.m_dMd < b.m_dMd; });
    std::stable_sort(fracture.begin(), fracture.end(),
                     [](const DepthValue& a, const DepthValue& b) { return a.m_dMd < b.m_dMd; });
    out.m_dOpenHoleTop = openHoleTop;
    if (ecd.empty() || fracture.empty())
        return out;
    const double bottom = ecd.back().m_dMd;
    if (bottom <= openHoleTop) {
        out.m_bNoOpenHole = true; // no open hole below the shoe
        return out;
    }
    out.m_bOpenHole = true;
    if (fracture.front().m_dMd > std::max(openHoleTop, ecd.front().m_dMd)) {
        out.m_bTableStartsBelow = true;
        out.m_dTableStartMd = fracture.front().m_dMd;
    }
    // A line's depths are sums and conversions of lengths (the cement job
    // adds up the slugs' lengths from the surface), so a job down to a hole
    // bottom of 11,000 ft may end at 11,000.000000001 against a table that
    // stops at 11,000: that table covers the hole (as one that stops at
    // its shown depth), and no note may say it stops above.
    if (!DepthReaches(fracture.back().m_dMd, bottom, depthTolerance)) {
        out.m_bTableEndsAbove = true;
        out.m_dTableEndMd = fracture.back().m_dMd;
    }
    const double from = std::max({openHoleTop, ecd.front().m_dMd, fracture.front().m_dMd});
    const double to = std::min(bottom, fracture.back().m_dMd);
    if (!(to >= from))
        return out;

    // Both lines are straight between the depths of their points: the margin
    // ECD - fracture is straight between the union of those depths.
    std::vector<double> depths{from, to};
    for (const std::vector<DepthValue>* line : {&ecd, &fracture})
        for (const DepthValue& p : *line)
            if (p.m_dMd > from && p.m_dMd < to)
                depths.push_back(p.m_dMd);
    std::sort(depths.begin(), depths.end());
    depths.erase(std::unique(depths.begin(), depths.end()), depths.end());

    bool open = false;
    FractureExcess current;
    bool havePrevious = false;
    double previousMd = 0.0, previousMargin = 0.0;
    const auto compareAt = [&](double md, double e, double f) {
        const double margin = e - f;
        if (margin > 0.0) {
            if (!open) {
                open = true;
                current = FractureExcess{};
                current.m_dTopMd = havePrevious && previousMargin <= 0.0
                                       ? previousMd + (md - previousMd) * -previousMargin / (margin - previousMargin)
                                       : md;
                current.m_dMaxExcess = margin;
            }
            current.m_dMaxExcess = std::max(current.m_dMaxExcess, margin);
            current.m_dBottomMd = md;
        } else if (open) {
            current.m_dBottomMd = previousMd + (md - previousMd) * previousMargin / (previousMargin - margin);
            out.m_intervals.push_back(current);
            open = false;
        }
        havePrevious = true;
        previousMd = md;
        previousMargin = margin;
    };
    for (double md : depths) {
        double e = 0.0, fAbove = 0.0, fBelow = 0.0;
        if (!LineAt(ecd, md, e) || !FractureSidesAt(fracture, md, fAbove, fBelow)) {
            if (open)
                out.m_intervals.push_back(current);
            open = false;
            havePrevious = false;
            continue;
        }
        out.m_bCompared = true;
        // At a step of the fracture line the open hole meets both sides,
        // each compared at the step's depth, so the weaker one is never
        // passed over. Where the comparison starts (the shoe) the hole
        // above is cased: only the side below it is open hole.
        if (md > from && fAbove != fBelow)
            compareAt(md, e, fAbove);
        compareAt(md, e, fBelow);
    }
    if (open)
        out.m_intervals.push_back(current);
    return out;
}

std::vector<FractureNote> FractureCoverageNotes(const FractureComparison& comparison, const std::string& lengthText) {
    std::vector<FractureNote> notes;
    const std::string unit = " " + lengthText;
    if (comparison.m_bNoOpenHole)
        notes.push_back({comparison.m_dOpenHoleTop, "no open hole below the deepest shoe at " +
                                                        FormatFixed(comparison.m_dOpenHoleTop, 2) + unit +
                                                        ": ECD not compared with the fracture gradient"});
    if (comparison.m_bTableStartsBelow)
        notes.push_back({comparison.m_dTableStartMd, "fracture table starts at " +
                                                         FormatFixed(comparison.m_dTableStartMd, 2) + unit +
                                                         ": not compared above"});
    if (comparison.m_bTableEndsAbove)
        notes.push_back({comparison.m_dTableEndMd,
                         "fracture table ends at " + FormatFixed(comparison.m_dTableEndMd, 2) + unit + ": not compared below"});
    if (notes.empty() && !comparison.m_bCompared)
        notes.push_back({comparison.m_dOpenHoleTop, "ECD not compared with the fracture gradient in open hole"});
    return notes;
}

FractureComparison CombineFractureCoverage(const std::vector<FractureComparison>& comparisons) {
    FractureComparison out;
    bool anyOpenHole = false;
    for (const FractureComparison& c : comparisons) {
        out.m_dOpenHoleTop = c.m_dOpenHoleTop;
        out.m_bCompared = out.m_bCompared || c.m_bCompared;
        anyOpenHole = anyOpenHole || c.m_bOpenHole;
        out.m_bNoOpenHole = out.m_bNoOpenHole || c.m_bNoOpenHole;
        if (c.m_bTableStartsBelow) {
            out.m_bTableStartsBelow = true;
            out.m_dTableStartMd = c.m_dTableStartMd;
        }
        if (c.m_bTableEndsAbove) {
            out.m_bTableEndsAbove = true;
            out.m_dTableEndMd = c.m_dTableEndMd;
        }
    }
    out.m_bOpenHole = anyOpenHole;
    out.m_bNoOpenHole = out.m_bNoOpenHole && !anyOpenHole;
    return out;
}

void MergeFractureIntervals(std::vector<FractureExcess>& intervals, std::vector<int>& firstIndex) {
    firstIndex.resize(intervals.size(), 0);
    std::vector<size_t> order(intervals.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(),
              [&intervals](size_t a, size_t b) { return intervals[a].m_dTopMd < intervals[b].m_dTopMd; });
    std::vector<FractureExcess> merged;
    std::vector<int> first;
    for (size_t i : order) {
        if (!merged.empty() && intervals[i].m_dTopMd <= merged.back().m_dBottomMd) {
            merged.back().m_dBottomMd = std::max(merged.back().m_dBottomMd, intervals[i].m_dBottomMd);
            merged.back().m_dMaxExcess = std::max(merged.back().m_dMaxExcess, intervals[i].m_dMaxExcess);
            first.back() = std::min(first.back(), firstIndex[i]);
        } else {
            merged.push_back(intervals[i]);
            first.push_back(firstIndex[i]);
        }
    }
    intervals = std::move(merged);
    firstIndex = std::move(first);
}
