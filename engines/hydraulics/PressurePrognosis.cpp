#include "engines/hydraulics/PressurePrognosis.h"

#include "base/DepthPlacement.h"
#include "base/LocaleFreeNumbers.h"
#include "engines/surveys/SurveyMdWalk.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

bool PrognosisCellNumber(const std::vector<std::string>& cells, size_t cell, double& out) {
    if (cell >= cells.size() || cells[cell].find_first_not_of(' ') == std::string::npos)
        return false;
    out = CAtof(cells[cell]);
    return std::isfinite(out) && out != kPrognosisMissing;
}

// The dogleg between two stations, degrees.
double StationDogleg(const ArcStation& a, const ArcStation& b) {
    constexpr double kRad = std::numbers::pi / 180.0;
    const double cosine = std::cos((b.inclination - a.inclination) * kRad) -
                          std::sin(a.inclination * kRad) * std::sin(b.inclination * kRad) *
                              (1.0 - std::cos((b.azimuth - a.azimuth) * kRad));
    return std::acos(std::clamp(cosine, -1.0, 1.0)) / kRad;
}

// Pieces an arc is cut into so that straight lines between them follow its
// TVD: one for a straight hole, one more for every half degree it turns.
int ArcPieces(const ArcStation& a, const ArcStation& b) {
    const double dogleg = StationDogleg(a, b);
    return std::clamp(static_cast<int>(std::ceil(dogleg / 0.5)), 1, 64);
}

// Where an arc that turns through horizontal (one end below 90 degrees, the
// other above) is horizontal: the deepest point of an arc that turns up, the
// shallowest of one that turns down. Found by halving on the inclination,
// which changes one way along an arc. False for an arc that does not turn
// through horizontal between its ends.
bool HorizontalOnArc(const ArcStation& upper, const ArcStation& lower, double& md) {
    const bool turnsUp = upper.inclination < 90.0 && lower.inclination > 90.0;
    const bool turnsDown = upper.inclination > 90.0 && lower.inclination < 90.0;
    if (!turnsUp && !turnsDown)
        return false;
    const ArcSegment arc(upper, lower);
    double before = upper.md, after = lower.md;
    ArcStation point;
    for (int i = 0; i < 100 && after - before > 1e-9 * std::max(1.0, after); ++i) {
        const double mid = 0.5 * (before + after);
        if (!arc.At(mid, point))
            return false;
        ((point.inclination < 90.0) == turnsUp ? before : after) = mid;
    }
    md = 0.5 * (before + after);
    return true;
}

} // namespace

// ---- One curve --------------------------------------------------------------------

PrognosisCurve::PrognosisCurve(const GridStringTable& table, bool typedByTvd, PrognosisKind kind, double depthTolerance)
    : m_kind(kind), m_dTolerance(depthTolerance) {
    // An EMW of 0 or below is no pressure: such a row is left out, as a row
    // without an EMW is, so that no reader takes a 0 ppg fracture where
    // another sees a gap.
    const auto valued = [&](size_t r, double& emw) { return PrognosisCellNumber(table[r], 4, emw) && emw > 0.0; };
    // Typed by TVD, every valued row carries its TVD; a row with an EMW and
    // no TVD (an older table typed by MD) has the table read by MD.
    bool byTvd = typedByTvd, anyRow = false;
    for (size_t r = 1; byTvd && r < table.size(); ++r) {
        double emw = 0.0, tvd = 0.0;
        if (!valued(r, emw))
            continue;
        anyRow = true;
        if (!PrognosisCellNumber(table[r], 2, tvd))
            byTvd = false;
    }
    byTvd = byTvd && anyRow;
    m_byTvd = byTvd;
    const size_t depthCell = byTvd ? 2 : 1;
    for (size_t r = 1; r < table.size(); ++r) {
        Row row;
        if (PrognosisCellNumber(table[r], depthCell, row.depth) && valued(r, row.emw))
            m_rows.push_back(row);
    }
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const Row& a, const Row& b) { return a.depth < b.depth; });
}

double PrognosisCurve::AtTypedDepth(double depth, PrognosisSide side) const {
    if (m_rows.empty() || !std::isfinite(depth) || depth < 0.0)
        return kPrognosisMissing;
    const auto byDepth = [](const Row& a, const Row& b) { return a.depth < b.depth; };
    // A depth within 5 mm of a row (a shoe whose TVD the listing gives to
    // more decimals than the row was typed with, a depth converted from
    // another unit) reads the row, a step included.
    const auto next = std::lower_bound(m_rows.begin(), m_rows.end(), Row{depth, 0.0}, byDepth);
    for (auto near : {next, next == m_rows.begin() ? next : next - 1}) {
        if (near == m_rows.end() || !SameDepth(near->depth, depth, m_dTolerance))
            continue;
        const auto [first, last] = std::equal_range(m_rows.begin(), m_rows.end(), *near, byDepth);
        if (last - first < 2)
            continue;
        switch (side) {
        case PrognosisSide::Above:
            return first->emw;
        case PrognosisSide::OpenHole:
            return (last - 1)->emw;
        case PrognosisSide::Safe:
            break;
        }
        double safe = first->emw;
        for (auto row = first; row != last; ++row)
            safe = m_kind == PrognosisKind::Fracture ? std::min(safe, row->emw) : std::max(safe, row->emw);
        return safe;
    }
    if (next == m_rows.end())
        return SameDepth(m_rows.back().depth, depth, m_dTolerance) ? m_rows.back().emw : kPrognosisMissing;
    if (next == m_rows.begin())
        return next->depth > 0.0 ? next->emw * depth / next->depth : next->emw;
    // Between two depths: from the row above (the second row of a step
    // there) to the first row below.
    const Row& above = *(next - 1);
    return above.emw + (next->emw - above.emw) * (depth - above.depth) / (next->depth - above.depth);
}

bool PrognosisCurve::StepAt(double depth) const {
    return AtTypedDepth(depth, PrognosisSide::Above) != AtTypedDepth(depth, PrognosisSide::OpenHole);
}

double PrognosisCurve::DeepestDepth() const { return m_rows.empty() ? kPrognosisMissing : m_rows.back().depth; }

std::vector<double> PrognosisCurve::RowDepths() const {
    std::vector<double> depths;
    for (const Row& row : m_rows)
        depths.push_back(row.depth);
    return depths;
}

// ---- The path -------------------------------------------------------------------------

PrognosisPath::PrognosisPath(const SurveyTable& listing, double depthTolerance) : m_dTolerance(depthTolerance) {
    bool fromSurface = false;
    m_stations = SurveyStationsFromSurface(listing, fromSurface);
}

bool PrognosisPath::PointAt(double md, ArcStation& point) const {
    if (!std::isfinite(md))
        return false;
    if (Vertical()) {
        if (md < 0.0)
            return false;
        point = ArcStation{};
        point.md = md;
        point.tvd = md;
        return true;
    }
    const size_t count = m_stations.size();
    if (!PlaceDepth(md, m_stations[1].md, m_stations[count - 1].md, m_dTolerance))
        return false;
    if (md == m_stations[1].md) {
        point = m_stations[1];
        return true;
    }
    for (size_t r = 2; r < count; ++r) {
        if (m_stations[r].md < md)
            continue;
        if (m_stations[r].md == md) {
            point = m_stations[r];
            return true;
        }
        return InterpolateOnArc(m_stations[r - 1], m_stations[r], md, point);
    }
    return false;
}

bool PrognosisPath::At(double md, double& tvd, double& inclination) const {
    ArcStation point;
    if (!PointAt(md, point))
        return false;
    tvd = point.tvd;
    inclination = point.inclination;
    return true;
}

bool PrognosisPath::TvdAt(double md, double& tvd) const {
    double inclination = 0.0;
    return At(md, tvd, inclination);
}

bool PrognosisPath::Td(double& md, double& tvd) const {
    if (Vertical())
        return false;
    md = m_stations.back().md;
    tvd = m_stations.back().tvd;
    return true;
}

bool PrognosisPath::DeepestTvd(double& tvd) const {
    if (Vertical())
        return false;
    tvd = m_stations[1].tvd;
    for (size_t r = 2; r < m_stations.size(); ++r) {
        tvd = std::max(tvd, m_stations[r].tvd);
        // An arc that turns from below to above horizontal is deepest
        // between its stations.
        double md = 0.0;
        ArcStation point;
        if (m_stations[r - 1].inclination < 90.0 && HorizontalOnArc(m_stations[r - 1], m_stations[r], md) &&
            ArcSegment(m_stations[r - 1], m_stations[r]).At(md, point))
            tvd = std::max(tvd, point.tvd);
    }
    return true;
}

std::vector<double> PrognosisPath::StationMdsBetween(double fromMd, double toMd) const {
    std::vector<double> mds;
    for (size_t r = 1; r < m_stations.size(); ++r)
        if (m_stations[r].md > fromMd && m_stations[r].md < toMd)
            mds.push_back(m_stations[r].md);
    return mds;
}

std::vector<double> PrognosisPath::MdsAtTvd(double tvd, double fromMd, double toMd) const {
    std::vector<double> mds;
    if (!(toMd >= fromMd))
        return mds;
    if (Vertical()) {
        double md = tvd;
        if (PlaceDepth(md, fromMd, toMd))
            mds.push_back(md);
        return mds;
    }
    // Each arc in short pieces, each piece's ends tested and a crossing
    // between them found by halving.
    for (size_t r = 2; r < m_stations.size(); ++r) {
        const ArcStation& upper = m_stations[r - 1];
        const ArcStation& lower = m_stations[r];
        if (lower.md < fromMd || upper.md > toMd || lower.md <= upper.md)
            continue;
        const ArcSegment arc(upper, lower);
        const int pieces = ArcPieces(upper, lower);
        const double top = std::max(upper.md, fromMd), bottom = std::min(lower.md, toMd);
        // At a station the listing's own TVD, so that a row typed at a
        // station's TVD meets it at the station's MD exactly.
        const auto tvdOn = [&](double md) {
            if (md == upper.md)
                return upper.tvd;
            if (md == lower.md)
                return lower.tvd;
            ArcStation point;
            return arc.At(md, point) ? point.tvd : kPrognosisMissing;
        };
        const bool straight = StationDogleg(upper, lower) == 0.0;
        // The piece ends, and where the arc turns through horizontal: there
        // its TVD is deepest (or shallowest) without passing the depth asked,
        // so a depth within a hair of that point lies between no two ends
        // on opposite sides unless the point is an end itself.
        std::vector<double> ends;
        for (int k = 1; k <= pieces; ++k)
            ends.push_back(k == pieces ? bottom : top + (bottom - top) * k / pieces);
        double horizontalMd = 0.0;
        if (HorizontalOnArc(upper, lower, horizontalMd) && horizontalMd > top && horizontalMd < bottom)
            ends.insert(std::upper_bound(ends.begin(), ends.end(), horizontalMd), horizontalMd);
        // A piece end within a millionth of a unit of the depth is at it
        // (a depth converted from another unit meets a station's TVD).
        double a = top, ta = tvdOn(top);
        if (SameDepth(ta, tvd))
            mds.push_back(a);
        for (double b : ends) {
            const double tb = tvdOn(b);
            if (SameDepth(tb, tvd)) {
                mds.push_back(b);
            } else if (SameDepth(ta, tvd)) {
                // Leaving the depth from an end that lies at it.
            } else if ((ta - tvd) * (tb - tvd) < 0.0 && straight) {
                // A straight stretch: TVD is linear in MD.
                mds.push_back(a + (b - a) * (tvd - ta) / (tb - ta));
            } else if ((ta - tvd) * (tb - tvd) < 0.0) {
                double shallow = a, deep = b, tShallow = ta;
                for (int i = 0; i < 200 && deep - shallow > 1e-12 * std::max(1.0, deep); ++i) {
                    const double mid = 0.5 * (shallow + deep);
                    const double tMid = tvdOn(mid);
                    if ((tShallow - tvd) * (tMid - tvd) <= 0.0)
                        deep = mid;
                    else {
                        shallow = mid;
                        tShallow = tMid;
                    }
                }
                mds.push_back(0.5 * (shallow + deep));
            }
            a = b;
            ta = tb;
        }
    }
    std::sort(mds.begin(), mds.end());
    mds.erase(std::unique(mds.begin(), mds.end()), mds.end());
    return mds;
}

bool PrognosisPath::FirstMdAt(double tvd, double& md) const {
    if (!std::isfinite(tvd) || tvd < 0.0)
        return false;
    if (Vertical()) {
        md = tvd;
        return true;
    }
    if (tvd <= m_stations[1].tvd || SameDepth(tvd, m_stations[1].tvd, m_dTolerance)) {
        // Above the first station only a listing from the surface gives a depth.
        if (!SameDepth(tvd, m_stations[1].tvd, m_dTolerance))
            return false;
        md = m_stations[1].md;
        return true;
    }
    const std::vector<double> mds = MdsAtTvd(tvd, m_stations[1].md, m_stations.back().md);
    if (mds.empty()) {
        // A TVD within 5 mm below the listing's last station (a row typed to
        // TD's TVD with more decimals than the listing shows) is at TD.
        if (!SameDepth(tvd, m_stations.back().tvd, m_dTolerance))
            return false;
        md = m_stations.back().md;
        return true;
    }
    md = mds.front();
    return true;
}

// ---- The prognosis ------------------------------------------------------------------

PressurePrognosis::PressurePrognosis(const GridStringTable& pore, const GridStringTable& fracture, bool typedByTvd,
                                     const SurveyTable& listing, double depthTolerance)
    : m_pore(pore, typedByTvd, PrognosisKind::Pore, depthTolerance),
      m_fracture(fracture, typedByTvd, PrognosisKind::Fracture, depthTolerance), m_path(listing, depthTolerance),
      m_dTolerance(depthTolerance) {}

double PressurePrognosis::AtMd(Curve curve, double md, PrognosisSide side) const {
    const PrognosisCurve& c = CurveOf(curve);
    if (!c.ReadByTvd())
        return c.AtTypedDepth(md, side);
    double tvd = 0.0;
    return m_path.TvdAt(md, tvd) ? c.AtTypedDepth(tvd, side) : kPrognosisMissing;
}

double PressurePrognosis::AtTvd(Curve curve, double tvd, PrognosisSide side) const {
    const PrognosisCurve& c = CurveOf(curve);
    if (c.ReadByTvd())
        return c.AtTypedDepth(tvd, side);
    double md = 0.0;
    return m_path.FirstMdAt(tvd, md) ? c.AtTypedDepth(md, side) : kPrognosisMissing;
}

bool PressurePrognosis::Td(double& md, double& tvd) const {
    if (m_path.Td(md, tvd))
        return true;
    const double deepest = std::max(m_pore.DeepestDepth(), m_fracture.DeepestDepth());
    if (deepest == kPrognosisMissing || deepest <= 0.0)
        return false;
    md = tvd = deepest;
    return true;
}

bool PressurePrognosis::FirstRowMd(Curve curve, double& md) const {
    const PrognosisCurve& c = CurveOf(curve);
    if (c.Empty())
        return false;
    const double first = c.RowDepths().front();
    if (!c.ReadByTvd()) {
        md = first;
        return true;
    }
    return m_path.FirstMdAt(first, md);
}

double PressurePrognosis::KnownDownTo(Curve curve, double fromMd, double toMd) const {
    if (AtMd(curve, fromMd) == kPrognosisMissing)
        return kPrognosisMissing;
    const PrognosisCurve& c = CurveOf(curve);
    const double deepest = c.DeepestDepth();
    if (!c.ReadByTvd())
        return AtMd(curve, toMd) != kPrognosisMissing ? toMd : std::clamp(deepest, fromMd, toMd);
    // Read by TVD the curve is known along the path down to where the path
    // first passes below the deepest row's TVD (but for the rounding of a
    // shown depth). A well that turns up may come back above that TVD
    // further on, TD's TVD within the table, but the stretch between holds
    // no pressure: the curve is known only to where it first leaves the
    // table.
    double pathEndMd = toMd, pathEndTvd = 0.0;
    if (m_path.Td(pathEndMd, pathEndTvd))
        toMd = std::max(fromMd, std::min(toMd, pathEndMd));
    const double limit = deepest + m_dTolerance;
    for (double md : m_path.MdsAtTvd(limit, fromMd, toMd)) {
        double below = 0.0;
        if (m_path.TvdAt(std::min(md + 1e-6 * std::max(1.0, md), toMd), below) && below > limit)
            return md;
    }
    return toMd;
}

std::vector<PrognosisPoint> PressurePrognosis::AlongHole(Curve curve, double fromMd, double toMd) const {
    std::vector<PrognosisPoint> points;
    if (!std::isfinite(fromMd) || !std::isfinite(toMd) || toMd < fromMd)
        return points;
    const PrognosisCurve& c = CurveOf(curve);
    std::vector<double> mds{fromMd, toMd};
    if (!c.ReadByTvd()) {
        for (double depth : c.RowDepths())
            if (depth > fromMd && depth < toMd)
                mds.push_back(depth);
    } else {
        for (double depth : c.RowDepths())
            for (double md : m_path.MdsAtTvd(depth, fromMd, toMd))
                mds.push_back(md);
        // Along a curving hole the TVD, and so the EMW, is no straight
        // line in MD: the arcs are followed in short pieces.
        std::vector<double> stations{fromMd};
        for (double station : m_path.StationMdsBetween(fromMd, toMd))
            stations.push_back(station);
        stations.push_back(toMd);
        mds.insert(mds.end(), stations.begin(), stations.end());
        for (size_t i = 1; i < stations.size(); ++i) {
            ArcStation top, bottom;
            if (!m_path.PointAt(stations[i - 1], top) || !m_path.PointAt(stations[i], bottom))
                continue;
            const int pieces = ArcPieces(top, bottom);
            for (int k = 1; k < pieces; ++k)
                mds.push_back(stations[i - 1] + (stations[i] - stations[i - 1]) * k / pieces);
        }
    }
    std::sort(mds.begin(), mds.end());
    mds.erase(std::unique(mds.begin(), mds.end()), mds.end());
    for (double md : mds) {
        const double emw = AtMd(curve, md, PrognosisSide::Above);
        double tvd = kPrognosisMissing;
        if (emw == kPrognosisMissing || (!m_path.TvdAt(md, tvd) && c.ReadByTvd()))
            continue;
        points.push_back({md, tvd, emw});
        // A depth typed twice with two EMWs is a step: both sides of it.
        const double below = AtMd(curve, md, PrognosisSide::OpenHole);
        if (below != emw && md < toMd)
            points.push_back({md, tvd, below});
    }
    return points;
}
