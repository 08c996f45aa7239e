#include "hydraulics/CasingSeats.h"

#include "base/DepthPlacement.h"
#include "base/LocaleFreeNumbers.h"
#include "base/SafeRounding.h"
#include "base/SharedFormulas.h"
#include "base/Units.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"
#include "platform/grid/KeptNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr int kSeatMdColumn = 1;
constexpr int kSeatPressureColumn = 3;
constexpr int kSeatEmwColumn = 4;

double SeatCellNumber(const GridModel& grid, int row, int col) { return GridCellNumber(grid, row, col); }

// Linear interpolation of the result between two rows of a bracket.
double InterpolateBracket(double resultLow, double resultHigh, double valueLow, double valueHigh, double target) {
    return resultLow + (resultHigh - resultLow) / (valueHigh - valueLow) * (target - valueLow);
}

// Fresh water (1.0 sg) in the project's mud-weight unit: 8.3454 ppg,
// 0.434 psi/ft, 62.4 lbs/ft3, 1,000 kg/m3, 9.81 kPa/m. An unknown unit has
// none (kGradientMissing).
double FreshWaterMudWeight(int mudWeightUnit) {
    if (!Units::IsKnownMudWeightUnit(mudWeightUnit))
        return kGradientMissing;
    constexpr int kSpecificGravity = 2;
    return Units::PpgToMudWeight(Units::MudWeightToPpg(1.0, kSpecificGravity), mudWeightUnit);
}

// Bottom up no section carries mud lighter than fresh water: a pore EMW
// below it (or none found) is raised to it. An unknown unit keeps the value.
double BottomUpFreshWaterLimit(double value, int mudWeightUnit) {
    const double freshWater = FreshWaterMudWeight(mudWeightUnit);
    return freshWater == kGradientMissing ? value : std::max(freshWater, value);
}

int CountRowsWithMdAndPressure(const GridModel& grid) {
    int count = 0;
    for (int row = 1; row < grid.Rows(); ++row)
        if (!grid.TextMatrix(row, kSeatMdColumn).empty() && !grid.TextMatrix(row, kSeatPressureColumn).empty())
            ++count;
    return count;
}

// The table's deepest row holding an EMW: its last row, or the one above when
// the last is the blank row kept for typing.
int DeepestEmwRow(const GridModel& grid) {
    return GridLastEntryRow(grid, [&](int row) { return !grid.TextMatrix(row, kSeatEmwColumn).empty(); });
}

// A seat depth as the grid shows it; a depth that rounds to zero reads
// "0.00", never "-0.00".
std::string SeatDepthText(double stored) {
    if (stored == kGradientMissing)
        return std::string();
    const std::string text = FormatFixed(-stored, 2);
    return text == "-0.00" ? std::string("0.00") : text;
}


// One EMW profile of a table: its typed rows (a depth and an EMW) in depth
// order. Between rows the EMW is linear in depth; below the deepest row it
// stays at that row's value; above the first row it is read as the table
// searches read it, in proportion to depth from the surface. The margin (the
// trip margin, or less the kick tolerance) is added to the EMW read at each
// depth, so it stays whole above the first row too.
struct EmwProfilePoint {
    double depth = 0.0;
    double emw = 0.0;
};
struct EmwProfile {
    std::vector<EmwProfilePoint> rows;
    double margin = 0.0;
};

EmwProfile TypedEmwProfile(const GridModel& grid, int depthCol, double margin, bool skipZeroEmw) {
    EmwProfile profile{{}, margin};
    for (int r = 1; r < grid.Rows(); ++r) {
        if (grid.TextMatrix(r, depthCol).empty() || grid.TextMatrix(r, kSeatEmwColumn).empty())
            continue;
        const double emw = SeatCellNumber(grid, r, kSeatEmwColumn);
        const double depth = SeatCellNumber(grid, r, depthCol);
        if (skipZeroEmw && emw == 0.0)
            continue;
        // A missing-value marker or a number too large to hold is no entry.
        if (emw == kGradientMissing || depth == kGradientMissing || !std::isfinite(emw) || !std::isfinite(depth))
            continue;
        profile.rows.push_back({depth, emw});
    }
    std::stable_sort(profile.rows.begin(), profile.rows.end(),
                     [](const EmwProfilePoint& a, const EmwProfilePoint& b) { return a.depth < b.depth; });
    return profile;
}

// The profile at `depth`, approached from above (fromBelow false) or from
// below: the two differ only at a depth typed twice with two EMWs, where the
// shallower row holds above and the deeper one below.
double EmwProfileAt(const EmwProfile& profile, double depth, bool fromBelow) {
    const std::vector<EmwProfilePoint>& rows = profile.rows;
    const auto shallowerThan = [](const EmwProfilePoint& point, double d) { return point.depth < d; };
    const auto deeperThan = [](double d, const EmwProfilePoint& point) { return d < point.depth; };
    const auto next = fromBelow ? std::upper_bound(rows.begin(), rows.end(), depth, deeperThan)
                                : std::lower_bound(rows.begin(), rows.end(), depth, shallowerThan);
    double emw = 0.0;
    if (next == rows.end())
        emw = rows.back().emw;
    else if (next == rows.begin())
        emw = next->depth > 0.0 ? next->emw * depth / next->depth : next->emw;
    else
        emw = InterpolateBracket((next - 1)->emw, next->emw, (next - 1)->depth, next->depth, depth);
    return emw + profile.margin;
}

// Every depth strictly between `from` and `to` where either curve bends,
// and `to`, in depth order: between two of them both curves are straight.
std::vector<double> BendDepths(const EmwProfile& first, const EmwProfile& second, double from, double to) {
    std::vector<double> bends{to};
    for (const EmwProfile* profile : {&first, &second})
        for (const EmwProfilePoint& point : profile->rows)
            if (point.depth > from && point.depth < to)
                bends.push_back(point.depth);
    std::sort(bends.begin(), bends.end());
    bends.erase(std::unique(bends.begin(), bends.end()), bends.end());
    return bends;
}

// The highest value of a profile over the depths from `from` to `to`: both
// ends and every row between (the profile is straight between rows).
double HighestOver(const EmwProfile& profile, double from, double to) {
    double highest = std::max(EmwProfileAt(profile, from, true), EmwProfileAt(profile, to, false));
    for (const EmwProfilePoint& point : profile.rows)
        if (point.depth > from && point.depth < to)
            highest = std::max({highest, EmwProfileAt(profile, point.depth, false),
                                EmwProfileAt(profile, point.depth, true)});
    return highest;
}

// One top-down section: the open hole from `top` down. Over the hole drilled
// so far, the mud must be at least the highest pore EMW plus the trip margin
// met (`need`, never falling with depth) and at most the lowest fracture EMW
// less the kick tolerance met (`limit`, never rising): the graphical method
// on the two curves (Bourgoyne et al., Applied Drilling Engineering, ch. 7;
// Rabia, Well Engineering and Construction, ch. 2). The shoe goes where
// `need` would pass `limit`; a weak zone anywhere below the last shoe counts,
// not only the fracture EMW at that shoe. The section's mud weight is what
// its open hole needs, never less: above a weak zone it is the need down to
// the zone, the last section's the need down to the deepest depth.
struct TopDownSection {
    double bottom = 0.0;
    double mudWeight = 0.0; // the need over the section's open hole
    double limit = 0.0;     // the lowest fracture EMW less the kick tolerance over it
    bool drillable = true;  // false: not even a short hole below `top` keeps need within limit
};

TopDownSection NextTopDownSection(const EmwProfile& poreWithTrip, const EmwProfile& fractureLessKick, double top,
                                  double startNeed, double startLimit, double totalDepth) {
    // In the first section, from the surface, the shallow ground above the
    // first fracture entry stands at the surface value; below it, and in
    // every later section, the fracture curve itself counts.
    const double firstFracture = fractureLessKick.rows.front().depth;
    const auto fractureMet = [&](double depth, bool fromBelow) {
        if (top == 0.0 && depth < firstFracture)
            return std::numeric_limits<double>::infinity();
        return EmwProfileAt(fractureLessKick, depth, fromBelow);
    };
    const double shortHole = 1e-6 * std::max(1.0, totalDepth);
    double need = std::max(startNeed, EmwProfileAt(poreWithTrip, top, true));
    double limit = std::min(startLimit, fractureMet(top, true));
    if (need > limit)
        return {top, need, limit, false};

    // Between two bends need - limit only grows with depth.
    const std::vector<double> bends = BendDepths(poreWithTrip, fractureLessKick, top, totalDepth);

    double from = top;
    for (const double to : bends) {
        const auto needAt = [&](double d) { return std::max(need, EmwProfileAt(poreWithTrip, d, false)); };
        const auto limitAt = [&](double d) { return std::min(limit, fractureMet(d, false)); };
        if (needAt(to) > limitAt(to)) {
            // The curves meet inside this stretch: halve it down to a hair.
            double shallow = from, deep = to;
            for (int i = 0; i < 200 && deep - shallow > 1e-9 * std::max(1.0, deep); ++i) {
                const double mid = 0.5 * (shallow + deep);
                (needAt(mid) > limitAt(mid) ? deep : shallow) = mid;
            }
            return {shallow, needAt(shallow), limitAt(shallow), shallow - top > shortHole};
        }
        need = needAt(to);
        limit = limitAt(to);
        // A depth typed twice: the deeper row holds below it. Where it
        // passes the limit the shoe stands at that depth, and the mud is
        // what the hole above it needs.
        const double needBelow = std::max(need, EmwProfileAt(poreWithTrip, to, true));
        const double limitBelow = std::min(limit, fractureMet(to, true));
        if (needBelow > limitBelow)
            return {to, need, limit, to - top > shortHole};
        need = needBelow;
        limit = limitBelow;
        from = to;
    }
    return {totalDepth, need, limit, true};
}

// The shallowest depth, at or below `from`, where the pore EMW plus the
// trip margin passes the fracture EMW less the kick tolerance at the same
// depth: no mud weight drills below it, whatever casing is set above. Both
// curves are straight between their rows, so each stretch between two rows
// is solved as two lines.
std::optional<double> DepthNeedPassesLimit(const EmwProfile& poreWithTrip, const EmwProfile& fractureLessKick,
                                           double from, double totalDepth) {
    std::vector<double> bends = BendDepths(poreWithTrip, fractureLessKick, from, totalDepth);
    bends.insert(bends.begin(), from);
    const auto excess = [&](double depth, bool fromBelow) {
        return EmwProfileAt(poreWithTrip, depth, fromBelow) - EmwProfileAt(fractureLessKick, depth, fromBelow);
    };
    for (std::size_t i = 0; i < bends.size(); ++i) {
        const double shallow = bends[i];
        if (excess(shallow, false) > 0.0 || excess(shallow, true) > 0.0)
            return shallow;
        if (i + 1 == bends.size())
            break;
        const double deep = bends[i + 1];
        const double atShallow = excess(shallow, true), atDeep = excess(deep, false);
        if (atDeep > 0.0)
            return shallow + (deep - shallow) * (0.0 - atShallow) / (atDeep - atShallow);
    }
    return std::nullopt;
}

// A depth as a note names it: "4250.00 ft MD", by MD or by TVD.
std::string SeatNoteDepthAs(const PressureGradsState& state, double depth, bool byMd) {
    const int unit = state.m_units.lengthUnit;
    return FormatFixed(depth, 2) + (unit == 1 ? " ft" : unit == 2 ? " Usft" : " m") + (byMd ? " MD" : " TVD");
}

// A depth of the chart's depth axis, as a note names it.
std::string SeatNoteDepth(const PressureGradsState& state, double depth) {
    return SeatNoteDepthAs(state, depth, state.m_bChartByMd == 1);
}

// The mudline below the rig floor, water depth plus air gap: the sea and the
// air gap are no formation, and no shoe is set in them. The riser stands
// vertical, so the mudline's MD is its TVD. Onshore it is the surface, 0.
double MudlineDepth(const PressureGradsState& state) {
    double depth = 0.0;
    for (const std::string* text : {&state.m_strWaterDepth, &state.m_strAirGap}) {
        const double value = state.m_kept.Number(*text);
        if (std::isfinite(value) && value > 0.0)
            depth += value;
    }
    return depth;
}

std::string MudWeightLabel(int mudWeightUnit) {
    return mudWeightUnit >= 2 && mudWeightUnit <= 6 ? MudWeightUnitLabel(mudWeightUnit) : "ppg";
}

// Where one curve is known along the chart's depth axis, before the two
// are cut to the depths both reach.
struct SeatCurveExtent {
    bool known = false; // false: the curve has no point to walk
    double first = 0.0; // its shallowest depth
    double end = 0.0;   // its deepest depth, TD at most
    std::string why;    // why it has no point: "the pore table ..."
};

// The pore and fracture curves as the staircases walk them: one row per
// point along the hole (column 1 the MD, 2 the TVD, 3 marked, 4 the EMW),
// from the shallowest row typed down to TD or to where a table stops,
// whichever comes first.
struct SeatProfiles {
    GridModel pore{1, 5};
    GridModel fracture{1, 5};
    SeatCurveExtent poreExtent, fractureExtent;
    // Why the curves stop above TD; empty when they reach it.
    std::string shortOfTd;
};

// "the pore table", "the fracture table", or both of them, as the subject
// of a note ("holds" or "hold" follows it).
std::string SeatTablesNamed(bool pore, bool fracture, const char* verb) {
    if (pore && fracture)
        return std::string("the pore and the fracture tables ") + verb;
    return std::string(pore ? "the pore table " : "the fracture table ") + verb + "s";
}

using PrognosisCurveKind = PressurePrognosis::Curve;

std::vector<PrognosisPoint> SeatCurvePoints(const PressurePrognosis& prognosis, PrognosisCurveKind kind, bool byMd,
                                            double td) {
    const PrognosisCurve& curve = prognosis.CurveOf(kind);
    const PrognosisPath& path = prognosis.Path();
    const std::vector<double> rows = curve.RowDepths();
    // The shallowest row typed, as an MD along the hole.
    double firstMd = 0.0;
    if (!prognosis.FirstRowMd(kind, firstMd))
        return {};
    // A table whose first row lies below TD gives the well no point (read
    // in proportion from the surface, its EMW at TD would be no row's).
    if (byMd)
        return !DepthReaches(td, firstMd, prognosis.Tolerance()) ? std::vector<PrognosisPoint>{}
                                          : prognosis.AlongHole(kind, std::min(firstMd, td), td);
    // On the TVD axis: every TVD the curve bends at, read at that TVD.
    double firstTvd = rows.front();
    if (!curve.ReadByTvd() && !path.TvdAt(firstMd, firstTvd))
        return {};
    std::vector<double> tvds{firstTvd, td};
    if (curve.ReadByTvd()) {
        tvds.insert(tvds.end(), rows.begin(), rows.end());
    } else {
        double tdMd = 0.0, tdTvd = 0.0;
        if (prognosis.Td(tdMd, tdTvd))
            for (const PrognosisPoint& point : prognosis.AlongHole(kind, firstMd, tdMd))
                tvds.push_back(point.tvd);
    }
    std::sort(tvds.begin(), tvds.end());
    tvds.erase(std::unique(tvds.begin(), tvds.end()), tvds.end());
    std::vector<PrognosisPoint> points;
    for (double tvd : tvds) {
        // A depth typed twice with two EMWs is a step: both of its sides,
        // the row above first and the deeper row holding below, as along
        // the hole. With one reading per TVD the row below a step was lost
        // and the curve below it ran on from the row above (a pore
        // regression read as the pressure above it, a section's mud
        // heavier than its open hole needs).
        const double emw = prognosis.AtTvd(kind, tvd, PrognosisSide::Above);
        double md = 0.0;
        if (tvd < firstTvd || tvd > td || emw == kPrognosisMissing || !path.FirstMdAt(tvd, md))
            continue;
        points.push_back({md, tvd, emw});
        const double below = prognosis.AtTvd(kind, tvd, PrognosisSide::OpenHole);
        if (below != emw && below != kPrognosisMissing && tvd < td)
            points.push_back({md, tvd, below});
    }
    return points;
}

void FillSeatProfile(GridModel& grid, const std::vector<PrognosisPoint>& points, double deepest, bool byMd) {
    int rows = 1;
    for (const PrognosisPoint& point : points)
        if ((byMd ? point.md : point.tvd) <= deepest)
            ++rows;
    grid.SetRows(rows);
    int row = 1;
    for (const PrognosisPoint& point : points) {
        if ((byMd ? point.md : point.tvd) > deepest)
            continue;
        grid.SetTextMatrix(row, 1, FormatFixed(point.md, 9));
        grid.SetTextMatrix(row, 2, FormatFixed(point.tvd, 9));
        grid.SetTextMatrix(row, 3, "1");
        grid.SetTextMatrix(row, 4, FormatFixed(point.emw, 12));
        ++row;
    }
}

// Why a curve gives no point to walk: the table holds no EMW on a row with
// a depth, or the well reaches none of its rows (its first row lies below
// TD, by the depth the table was typed with).
std::string SeatCurveMissing(const PressureGradsState& state, const PressurePrognosis& prognosis,
                             PrognosisCurveKind kind) {
    const PrognosisCurve& curve = prognosis.CurveOf(kind);
    const std::string table = kind == PrognosisCurveKind::Pore ? "the pore table" : "the fracture table";
    if (curve.Empty())
        return table + " needs an EMW on a row with a depth";
    const double first = curve.RowDepths().front();
    const bool byMd = !curve.ReadByTvd();
    double tdMd = 0.0, tdTvd = 0.0;
    if (prognosis.Td(tdMd, tdTvd)) {
        prognosis.Path().DeepestTvd(tdTvd);
        const double td = byMd ? tdMd : tdTvd;
        if (first > td)
            return table + " starts at " + SeatNoteDepthAs(state, first, byMd) + ", below " +
                   (byMd ? "TD at " : "the well's deepest point at ") + SeatNoteDepthAs(state, td, byMd) +
                   ": the well reaches none of its rows";
    }
    return table + " starts at " + SeatNoteDepthAs(state, first, byMd) +
           ", where the survey listing gives the well no depth";
}

void FillSeatProfiles(const PressureGradsState& state, const PressurePrognosis& prognosis, SeatProfiles& profiles) {
    const bool byMd = state.m_bChartByMd == 1;
    // Tables whose rows all stand at the surface give the well no depth:
    // they are walked at the surface alone.
    double tdMd = 0.0, tdTvd = 0.0;
    prognosis.Td(tdMd, tdTvd);
    double deepestTvd = tdTvd;
    prognosis.Path().DeepestTvd(deepestTvd);
    const double td = byMd ? tdMd : deepestTvd;
    const std::vector<PrognosisPoint> pore = SeatCurvePoints(prognosis, PrognosisCurveKind::Pore, byMd, td);
    const std::vector<PrognosisPoint> fracture = SeatCurvePoints(prognosis, PrognosisCurveKind::Fracture, byMd, td);
    const auto depthOf = [byMd](const PrognosisPoint& point) { return byMd ? point.md : point.tvd; };
    const auto extentOf = [&](const std::vector<PrognosisPoint>& points, PrognosisCurveKind kind) {
        SeatCurveExtent extent;
        extent.known = !points.empty();
        if (extent.known) {
            extent.first = depthOf(points.front());
            extent.end = depthOf(points.back());
        } else {
            extent.why = SeatCurveMissing(state, prognosis, kind);
        }
        return extent;
    };
    profiles.poreExtent = extentOf(pore, PrognosisCurveKind::Pore);
    profiles.fractureExtent = extentOf(fracture, PrognosisCurveKind::Fracture);
    if (pore.empty() || fracture.empty())
        return;
    const double poreEnd = profiles.poreExtent.end, fractureEnd = profiles.fractureExtent.end;
    const double deepest = std::min({poreEnd, fractureEnd, td});
    // Both curves again down to the depth both reach, each ending on it.
    FillSeatProfile(profiles.pore, SeatCurvePoints(prognosis, PrognosisCurveKind::Pore, byMd, deepest), deepest,
                    byMd);
    FillSeatProfile(profiles.fracture, SeatCurvePoints(prognosis, PrognosisCurveKind::Fracture, byMd, deepest),
                    deepest, byMd);
    // A table that ends within 5 mm of TD (its depth shown rounded, or
    // converted from another unit) reaches it.
    if (!DepthReaches(deepest, td, DepthTolerance(state.m_units.lengthUnit))) {
        const char* table = poreEnd <= fractureEnd ? "pore" : "fracture";
        profiles.shortOfTd = std::string("The ") + table + " table ends at " + SeatNoteDepth(state, deepest) +
                             ", above TD at " + SeatNoteDepth(state, td) +
                             ": no pressures are known below it, and the proposal stops there.";
    }
}

// Why no staircase can be walked at all, or empty: a table gives the
// well no point, or the two tables share no depth (one ends above where the
// other starts), where no depth has both a pore and a fracture pressure.
std::string SeatProfilesUnusable(const PressureGradsState& state, const SeatProfiles& profiles) {
    const SeatCurveExtent& pore = profiles.poreExtent;
    const SeatCurveExtent& fracture = profiles.fractureExtent;
    if (!pore.known || !fracture.known) {
        std::string why = !pore.known ? pore.why : fracture.why;
        if (!pore.known && !fracture.known)
            why += "; " + fracture.why;
        return "No casing seats: " + why + ".";
    }
    for (const auto& [upper, lower, upperName, lowerName] :
         {std::tuple{&pore, &fracture, "pore", "fracture"}, std::tuple{&fracture, &pore, "fracture", "pore"}})
        if (upper->end < lower->first)
            return std::string("No casing seats: the ") + upperName + " table ends at " +
                   SeatNoteDepth(state, upper->end) + ", above the " + lowerName + " table's first row at " +
                   SeatNoteDepth(state, lower->first) + ": no depth has both a pore and a fracture pressure.";
    return {};
}

// A need and a limit written with two decimals, or with as many more (up
// to four) as it takes to tell them apart: a need that exceeds a limit
// never reads as the same figure. Each on its safe side: the need rounded
// up, the limit down.
std::pair<std::string, std::string> DistinctMudWeightTexts(double need, double limit) {
    int decimals = 2;
    while (decimals < 4 && need != limit && FormatFixedUp(need, decimals) == FormatFixedDown(limit, decimals))
        ++decimals;
    return {FormatFixedUp(need, decimals), FormatFixedDown(limit, decimals)};
}

// More strings than any well carries: the tables then hold curves that
// nearly touch over a long stretch, and the proposal stops there.
constexpr int kMostCasingSections = 50;

std::string TooManySectionsNote(const PressureGradsState& state, double depth) {
    return "More than " + std::to_string(kMostCasingSections) +
           " casing strings would be needed: the proposal stops at " + SeatNoteDepth(state, depth) + ".";
}

std::string CurvesCrossNote(const PressureGradsState& state, double depth) {
    return "At " + SeatNoteDepth(state, depth) +
           " the pore EMW plus the trip margin exceeds the fracture EMW less the kick tolerance: no mud weight "
           "drills below it, and no casing seats are proposed.";
}

// False, with the note said, when a profile holds no EMW: only a fracture
// EMW of 0 at the surface, read in proportion above a first row there,
// leaves no fracture pressure to hold the mud under.
bool ProfilesHoldEmws(PressureGradsState& state, const EmwProfile& pore, const EmwProfile& fracture) {
    if (!pore.rows.empty() && !fracture.rows.empty())
        return true;
    state.m_strCasingSeatNote =
        "No casing seats: " + SeatTablesNamed(pore.rows.empty(), fracture.rows.empty(), "need") +
        " an EMW on a row with a depth.";
    return false;
}

void TopDownStaircase(PressureGradsState& state, const PrognosisPath& path, const SeatProfiles& profiles,
                      int depthCol, double tripMargin, double kickTolerance) {
    std::vector<CasingSeatPoint>& seats = state.m_casingSeats;
    const EmwProfile poreWithTrip = TypedEmwProfile(profiles.pore, depthCol, tripMargin, false);
    const EmwProfile fractureLessKick = TypedEmwProfile(profiles.fracture, depthCol, -kickTolerance, true);
    if (!ProfilesHoldEmws(state, poreWithTrip, fractureLessKick))
        return;
    const double totalDepth = std::max(poreWithTrip.rows.back().depth, fractureLessKick.rows.back().depth);
    // Where the staircase starts: offshore at the mudline, and wherever both
    // tables start below the rig floor, at their first rows (the deeper of
    // the two, where both curves are known). The graphical method draws from
    // where the curves begin; ground above them is not read into the tables.
    // Only where a table starts at the rig floor onshore does the surface
    // hole start at 0, held to fresh water at the surface.
    const double mudline = MudlineDepth(state);
    const double firstPore = poreWithTrip.rows.front().depth, firstFracture = fractureLessKick.rows.front().depth;
    const bool fromFirstRows = mudline > 0.0 || (firstPore > 0.0 && firstFracture > 0.0);
    const double start = fromFirstRows ? std::max({mudline, firstPore, firstFracture}) : 0.0;
    if (start >= totalDepth) {
        // The tables that end where the staircase would start (the other
        // may run deeper: the proposal needs both).
        const std::string tables =
            SeatTablesNamed(profiles.poreExtent.end <= start, profiles.fractureExtent.end <= start, "hold");
        const bool bothStartThere = firstPore == start && firstFracture == start;
        state.m_strCasingSeatNote =
            start == 0.0       ? "No casing seats: " + tables + " no depth below the surface."
            : start == mudline ? "No casing seats: " + tables + " no depth below the mudline, " +
                                     SeatNoteDepth(state, start) + "."
                               : "No casing seats: " + tables + " no depth below " + SeatNoteDepth(state, start) +
                                     (bothStartThere ? std::string(", where both tables start.")
                                                     : std::string(", where the ") +
                                                           (firstPore == start ? "pore" : "fracture") +
                                                           " table starts.");
        return;
    }
    // Pore entries between the mudline and the start are drilled by the
    // first section too.
    const double firstNeed = firstPore < start ? HighestOver(poreWithTrip, std::max(mudline, firstPore), start)
                                               : -std::numeric_limits<double>::infinity();
    // The surface hole starts from the fluid at the surface; an unknown unit
    // has no surface value and starts from the fracture curve alone.
    const double surface = FreshWaterMudWeight(state.m_units.mudWeightUnit);
    const double surfaceLimit =
        surface == kGradientMissing || start > 0.0 ? std::numeric_limits<double>::infinity() : surface - kickTolerance;
    if (const auto blocked =
            DepthNeedPassesLimit(poreWithTrip, fractureLessKick, std::max(start, firstFracture), totalDepth)) {
        state.m_strCasingSeatNote = CurvesCrossNote(state, *blocked);
        return;
    }
    double top = start;
    for (int section = 0; top < totalDepth; ++section) {
        if (section == kMostCasingSections) {
            state.m_strCasingSeatNote = TooManySectionsNote(state, top);
            return;
        }
        const bool first = section == 0;
        const TopDownSection next = NextTopDownSection(
            poreWithTrip, fractureLessKick, top, first ? firstNeed : -std::numeric_limits<double>::infinity(),
            first ? surfaceLimit : std::numeric_limits<double>::infinity(), totalDepth);
        if (!next.drillable && top == 0.0) {
            // A pore entry at the surface that needs more than the surface
            // hole may carry: both are typed or set figures (a pore table
            // starting below the surface has no entry there to name).
            const std::string label = MudWeightLabel(state.m_units.mudWeightUnit);
            // The need at the surface itself, not where the search stopped
            // a hair below it (where need and limit meet and read alike).
            const double surfaceNeed = std::max(firstNeed, EmwProfileAt(poreWithTrip, 0.0, true));
            const auto [needText, limitText] = DistinctMudWeightTexts(surfaceNeed, next.limit);
            if (firstPore != 0.0)
                state.m_strCasingSeatNote = "No mud weight drills the surface hole: the fracture EMW or fresh water "
                                            "less the kick tolerance leaves it at most " +
                                            FormatFixedDown(next.limit, 2) + " " + label +
                                            ", below the trip margin. No casing seats are proposed.";
            else if (surfaceNeed > next.limit)
                state.m_strCasingSeatNote = "At the surface the pore EMW plus the trip margin, " + needText + " " +
                                            label + ", exceeds the heaviest mud the surface hole takes, fresh water "
                                                    "less the kick tolerance, " +
                                            limitText + " " + label + ": no casing seats are proposed.";
            else
                state.m_strCasingSeatNote = "Just below the surface the pore EMW plus the trip margin rises from " +
                                            needText + " " + label +
                                            " past the heaviest mud the surface hole takes, fresh water less the "
                                            "kick tolerance, " +
                                            limitText + " " + label + ": no casing seats are proposed.";
            return;
        }
        if (!next.drillable) {
            state.m_strCasingSeatNote =
                "No casing seat below " + SeatNoteDepth(state, top) +
                " keeps the mud weight between the pore EMW plus the trip margin and the fracture EMW less the "
                "kick tolerance: the proposal stops there.";
            return;
        }
        seats.push_back(MakeCasingSeatPoint(state, path, top, next.mudWeight));
        seats.push_back(MakeCasingSeatPoint(state, path, next.bottom, next.mudWeight));
        top = next.bottom;
    }
}

// The top of a bottom-up section: walking up from its bottom, the shallowest
// depth down to which the fracture EMW less the kick tolerance holds the
// section's mud everywhere in the open hole. The whole curve above the
// bottom is searched, stretch by stretch: where the curve dips under the
// mud anywhere above the bottom, the shoe goes below that dip, however many
// rows lie between. A shoe at a step reads its deeper row. Where the curve
// holds the mud all the way up, the section runs to `floor` (the mudline);
// above the fracture table's first row no fracture EMW is known to hold it
// back. The bottom itself comes back when the hole just above it is already
// weaker than the mud.
double BottomUpSectionTop(const EmwProfile& fractureLessKick, double mudWeight, double bottom, double floor) {
    const double first = std::max(floor, fractureLessKick.rows.front().depth);
    if (!(bottom > first))
        return floor;
    std::vector<double> depths = BendDepths(fractureLessKick, fractureLessKick, first, bottom);
    depths.insert(depths.begin(), first);
    for (std::size_t i = depths.size() - 1; i > 0; --i) {
        const double deep = depths[i], shallow = depths[i - 1];
        const double atDeep = EmwProfileAt(fractureLessKick, deep, false);
        if (atDeep < mudWeight)
            return deep;
        const double atShallow = EmwProfileAt(fractureLessKick, shallow, true);
        if (atShallow < mudWeight)
            return shallow + (deep - shallow) * (mudWeight - atShallow) / (atDeep - atShallow);
    }
    return floor;
}

// Bottom up: from the pore table's deepest depth (where the fracture table
// reaches too) up to the mudline, as the graphical method reads the two
// curves from the bottom (Bourgoyne et al., Applied Drilling Engineering,
// ch. 7; Rabia, Well Engineering and Construction, ch. 2). Each section
// carries the highest pore EMW of the hole above its bottom plus the trip
// margin, every row above the bottom counted, both sides of a step (every
// section above the deepest no lighter than fresh water); its shoe goes
// where the fracture EMW less the kick tolerance, searched over the whole
// curve above the bottom, would fall under that mud, so that the mud stays
// under it everywhere in the open hole.
void BottomUpStaircase(PressureGradsState& state, const PrognosisPath& path, const SeatProfiles& profiles,
                       int depthCol, double tripMargin, double kickTolerance) {
    std::vector<CasingSeatPoint>& seats = state.m_casingSeats;
    // The staircase closes at the mudline (the surface onshore): no shoe is
    // set in the sea or the air gap, nor at the mudline itself.
    const double mudline = MudlineDepth(state);
    // A seat within 5 mm of the mudline is at the mudline, and none.
    const double floorDepth = mudline + DepthTolerance(state.m_units.lengthUnit);
    double depth = SeatCellNumber(profiles.pore, DeepestEmwRow(profiles.pore), depthCol);
    if (!(depth > floorDepth)) {
        // The walk starts from the pore table's deepest depth that the
        // fracture table reaches too: name the table that ends at the
        // mudline or above it, the pore table where both do.
        const bool poreEnds = profiles.poreExtent.end <= floorDepth;
        const std::string tables =
            SeatTablesNamed(poreEnds, !poreEnds && profiles.fractureExtent.end <= floorDepth, "hold");
        state.m_strCasingSeatNote = mudline > 0.0 ? "No casing seats: " + tables + " no depth below the mudline, " +
                                                        SeatNoteDepth(state, mudline) + "."
                                                  : "No casing seats: " + tables + " no depth below the surface.";
        return;
    }
    const EmwProfile pore = TypedEmwProfile(profiles.pore, depthCol, 0.0, false);
    const EmwProfile poreWithTrip = TypedEmwProfile(profiles.pore, depthCol, tripMargin, false);
    const EmwProfile fractureLessKick = TypedEmwProfile(profiles.fracture, depthCol, -kickTolerance, true);
    if (!ProfilesHoldEmws(state, pore, fractureLessKick))
        return;
    // Where the curves cross no mud weight drills past, whichever way the
    // staircase is walked.
    const double totalDepth = std::max(pore.rows.back().depth, fractureLessKick.rows.back().depth);
    if (const auto blocked = DepthNeedPassesLimit(
            poreWithTrip, fractureLessKick, std::max(mudline, fractureLessKick.rows.front().depth), totalDepth)) {
        state.m_strCasingSeatNote = CurvesCrossNote(state, *blocked);
        return;
    }
    const double shortHole = 1e-6 * std::max(1.0, depth);
    const int mudWeightUnit = state.m_units.mudWeightUnit;
    double previous = 0.0;
    for (int section = 0; depth > floorDepth; ++section) {
        if (section == kMostCasingSections) {
            state.m_strCasingSeatNote = TooManySectionsNote(state, depth);
            return;
        }
        // The hole above the bottom: every row, and the bottom itself on
        // both sides of a step there.
        const double highest = std::max(HighestOver(pore, 0.0, depth), EmwProfileAt(pore, depth, true));
        double candidate = 0.0;
        if (section > 0) {
            const double atBottom = std::max(EmwProfileAt(pore, depth, false), EmwProfileAt(pore, depth, true));
            candidate = BottomUpFreshWaterLimit(atBottom, mudWeightUnit);
            if (candidate <= 0.0)
                candidate = previous;
        }
        const double mudWeight = std::max(candidate, highest) + tripMargin;
        const double top = BottomUpSectionTop(fractureLessKick, mudWeight, depth, mudline);
        if (top > depth - shortHole) {
            state.m_strCasingSeatNote = "Above " + SeatNoteDepth(state, depth) + " the open hole needs " +
                                        FormatFixedUp(mudWeight, 2) + " " + MudWeightLabel(mudWeightUnit) +
                                        ", the highest pore EMW above it plus the trip margin, and the fracture EMW "
                                        "less the kick tolerance falls under it just above that depth: the proposal "
                                        "stops there.";
            return;
        }
        previous = mudWeight;
        seats.push_back(MakeCasingSeatPoint(state, path, depth, mudWeight));
        depth = top <= floorDepth ? mudline : top;
        seats.push_back(MakeCasingSeatPoint(state, path, depth, mudWeight));
    }
}

} // namespace

double InterpolateInTable(const GridModel& grid, int resultCol, int searchCol, double offset, int* row, int direction,
                          double target) {
    if (grid.Rows() <= 1)
        return kGradientMissing;
    auto value = [&](int r) { return SeatCellNumber(grid, r, searchCol) + offset; };
    auto result = [&](int r) { return SeatCellNumber(grid, r, resultCol); };
    if (direction == kSearchUp) {
        for (int r = *row; r >= 2; --r) {
            const double high = value(r), low = value(r - 1);
            if (high >= target && target >= low) {
                if (high == low)
                    return kGradientMissing;
                *row = r - 1;
                return InterpolateBracket(result(r - 1), result(r), low, high, target);
            }
        }
        return kGradientMissing;
    }
    // Every typed row counts, the deepest too: a table pasted into its last
    // row, or stored without the blank row kept for typing, ends on data.
    int end = grid.Rows();
    while (end > 1 && grid.TextMatrix(end - 1, searchCol).empty())
        --end;
    double found = kGradientMissing;
    for (int r = *row; r < end; ++r) {
        if (r == 1) {
            const double first = value(1);
            if (first >= target) {
                *row = 2;
                if (first != 0.0)
                    found = result(1) / first * target;
                break;
            }
        } else if (r > 1) {
            const double high = value(r), low = value(r - 1);
            if (high >= target && target >= low) {
                *row = r + 1;
                if (high != low)
                    found = InterpolateBracket(result(r - 1), result(r), low, high, target);
                break;
            }
        }
    }
    *row = std::min(*row, grid.Rows() - 1);
    return found;
}

double MaxInColumn(const GridModel& grid, int firstRow, int* lastRow, int col) {
    const int last = grid.Rows() - 1;
    if (last < 1)
        return kGradientMissing;
    firstRow = std::clamp(firstRow, 1, last);
    const int end = std::clamp(*lastRow, 1, last);
    double maximum = -99999999.0;
    int maximumRow = firstRow;
    for (int r = firstRow; r <= end; ++r) {
        const double v = SeatCellNumber(grid, r, col);
        if (v > maximum) {
            maximum = v;
            maximumRow = r;
        }
    }
    *lastRow = maximumRow - 1;
    return maximum;
}

CasingSeatPoint MakeCasingSeatPoint(const PressureGradsState& state, const PrognosisPath& path, double depth,
                                    double emw) {
    CasingSeatPoint point;
    if (state.m_bChartByMd == 1) {
        point.md = -depth;
        double tvd = 0.0;
        if (FormatFixed(depth, 2) == "0.00" || FormatFixed(depth, 2) == "-0.00")
            point.tvd = 0.0;
        else
            point.tvd = path.TvdAt(depth, tvd) ? -tvd : kGradientMissing;
    } else {
        point.tvd = -depth;
        double md = 0.0;
        point.md = path.FirstMdAt(depth, md) ? -md : kGradientMissing;
    }
    point.emw = emw;
    point.pressure = point.tvd == kGradientMissing ? kGradientMissing : PressureFromEmw(-point.tvd, emw, state.m_units);
    return point;
}

void WriteCasingSeatHeadings(GridModel& grid, const GradientUnits& units) {
    const std::string length = units.lengthUnit == 1 ? "ft" : units.lengthUnit == 2 ? "Usft" : "m";
    const std::string mudWeight =
        units.mudWeightUnit >= 2 && units.mudWeightUnit <= 6 ? MudWeightUnitLabel(units.mudWeightUnit) : "ppg";
    grid.SetTextMatrix(0, 1, "MD (" + length + ")");
    grid.SetTextMatrix(0, 2, "TVD (" + length + ")");
    grid.SetTextMatrix(0, 3, "MW (" + mudWeight + ")");
}

bool CalcCasingSeats(PressureGradsState& state) {
    if (CountRowsWithMdAndPressure(state.m_poreGrid) == 0 || CountRowsWithMdAndPressure(state.m_fracGrid) == 0)
        return false;
    // Both staircases walk the prognosis as every reader reads it, from the
    // tables' first rows down to TD: a table typed by TVD is read at the
    // TVD of each depth, its rows below TD's TVD included.
    const PressurePrognosis prognosis = WindowPrognosis(state);
    SeatProfiles profiles;
    FillSeatProfiles(state, prognosis, profiles);
    const bool bottomUp = state.m_nCasingSeatAnalysis == 0;
    const double tripMargin = state.m_kept.Number(state.m_strTripMargin);
    const double kickTolerance = state.m_kept.Number(state.m_strKickTolerance);
    const int depthCol = state.m_bChartByMd == 1 ? 1 : 2;
    std::vector<CasingSeatPoint>& seats = state.m_casingSeats;
    seats.clear();
    state.m_strCasingSeatNote = profiles.shortOfTd;
    if (const std::string unusable = SeatProfilesUnusable(state, profiles); !unusable.empty()) {
        state.m_strCasingSeatNote = unusable;
        state.m_casingSeatGrid.SetRows(1);
        return true;
    }
    if (bottomUp)
        BottomUpStaircase(state, prognosis.Path(), profiles, depthCol, tripMargin, kickTolerance);
    else
        TopDownStaircase(state, prognosis.Path(), profiles, depthCol, tripMargin, kickTolerance);

    GridModel& grid = state.m_casingSeatGrid;
    const int pairs = static_cast<int>(seats.size()) / 2;
    grid.SetRows(pairs + 1);
    for (int i = 0; i < pairs; ++i) {
        const int row = bottomUp ? pairs - i : i + 1;
        const CasingSeatPoint& seat = bottomUp ? seats[2 * i] : seats[2 * i + 1];
        char label[32];
        std::snprintf(label, sizeof label, "Casing Seat #%d", row);
        grid.SetTextMatrix(row, 0, label);
        grid.SetTextMatrix(row, 1, SeatDepthText(seat.md));
        grid.SetTextMatrix(row, 2, SeatDepthText(seat.tvd));
        // The section's mud weight is a figure the mud must reach: shown
        // rounded up (1.5626 sg shows 1.57), as the kill mud weight is.
        grid.SetTextMatrix(row, 3, FormatFixedUp(seat.emw, 2));
    }
    return true;
}
