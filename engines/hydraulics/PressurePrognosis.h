#pragma once
// The pore and fracture pressure prognosis of a well, read one way for every
// depth asked along the hole: by the well-control panel and its kick
// tolerance sensitivity, the casing seats, the casing program, the gas
// kick's influx depth, the fracture notes of the hydraulics and cementing
// runs and the pressure charts.
//
// The two tables hold their rows as the pressure-gradients window keeps
// them: from row 1 cell 1 the MD, cell 2 the TVD, cell 4 the EMW, as texts in
// the project's units (row 0, the headings or an empty row, is no row). The
// engineer typed either the MDs or the TVDs, and the table is read by what
// was typed:
// - a table typed by MD is interpolated linearly in MD, in MD order. It is
//   never re-ordered by its computed TVDs: in a well that turns up (a toe-up
//   lateral) TVD falls as MD grows, and a TVD-ordered copy read by MD puts
//   one row's pressure at another row's depth;
// - a table typed by TVD (a prognosis comes by TVD) is interpolated linearly
//   in TVD, at the TVD of the depth asked. A row deeper than the well's
//   deepest TVD has no MD, but it still counts for the pressures above it.
// Above a table's first row the EMW grows in proportion from 0 at the
// surface; below its deepest row there is no value (kPrognosisMissing). A
// row with an EMW of 0 or below gives no pressure and is left out, as a row
// without an EMW is.
//
// A depth typed twice with two EMWs is a step: a formation top, or a
// leak-off test at a shoe where the open hole below stands in a weaker (or
// stronger) zone than the casing above. Above the step the curve runs to the
// first of the two rows, below it from the second. A depth exactly at a step
// is read on the side the asker stands on (PrognosisSide).
//
// The well's path is its survey listing (minimum curvature, a listing that
// starts below the surface tied to a vertical hole above it). Without a
// station the hole is taken as vertical: TVD = MD, inclination 0.

#include "engines/surveys/ArcInterpolation.h"
#include "engines/surveys/SurveyTable.h"
#include "platform/grid/GridCellText.h"

#include <vector>

inline constexpr double kPrognosisMissing = -999.25;

enum class PrognosisKind { Pore, Fracture };

// Which side of a step a depth exactly at it reads; at any other depth the
// curve has one value and every side reads it.
enum class PrognosisSide {
    // A depth that is neither a shoe nor in the open hole below one: the side
    // that errs safe, the lower fracture EMW and the higher pore EMW.
    Safe,
    // A shoe, or a depth of the open hole below it: the formation the open
    // hole exposes, the row typed second (the deeper one). Kick tolerance,
    // MAASP and the casing program's Pore and Frac at a shoe read this side.
    OpenHole,
    // The first of the two rows, the side above the step: to draw the step.
    Above,
};

// One of the two curves of a prognosis, as its rows give it.
class PrognosisCurve {
public:
    PrognosisCurve() = default;
    // `typedByTvd`: the table's depths were typed as TVDs. A table typed by
    // TVD that has a valued row without a TVD is read by MD. `kind` tells
    // which side of a step errs safe. `depthTolerance`: 5 mm in the table's
    // length unit (DepthTolerance), within which a depth is at a row.
    PrognosisCurve(const GridStringTable& table, bool typedByTvd, PrognosisKind kind, double depthTolerance);

    bool ReadByTvd() const { return m_byTvd; }
    bool Empty() const { return m_rows.empty(); }
    // The EMW at a depth of the kind the curve is read by; at a step the
    // side asked for (a depth within the tolerance of a step counts as at
    // it). Below the deepest row, within the tolerance, the deepest row's.
    double AtTypedDepth(double depth, PrognosisSide side = PrognosisSide::Safe) const;
    // The EMW just below a depth: at a step the deeper row
    // (AtTypedDepth(depth, PrognosisSide::OpenHole)).
    double BelowTypedDepth(double depth) const { return AtTypedDepth(depth, PrognosisSide::OpenHole); }
    // True when two rows at the depth give two EMWs.
    bool StepAt(double depth) const;
    // The EMW at a depth known by its MD and TVD: the one the curve is read
    // by counts.
    double At(double md, double tvd, PrognosisSide side = PrognosisSide::Safe) const {
        return AtTypedDepth(m_byTvd ? tvd : md, side);
    }
    // The deepest typed depth of the curve; kPrognosisMissing when empty.
    double DeepestDepth() const;
    // The typed depths of the rows, shallowest first.
    std::vector<double> RowDepths() const;

private:
    struct Row {
        double depth = 0.0;
        double emw = 0.0;
    };
    std::vector<Row> m_rows; // in typed-depth order, rows of one depth in their order
    bool m_byTvd = false;
    PrognosisKind m_kind = PrognosisKind::Pore;
    double m_dTolerance = 0.0;
};

// The well path a prognosis is read along.
class PrognosisPath {
public:
    // `depthTolerance`: 5 mm in the listing's length unit, within which a
    // depth is at a station or at the listing's end.
    PrognosisPath(const SurveyTable& listing, double depthTolerance);

    // True when the listing holds no station: a vertical hole of any depth.
    bool Vertical() const { return m_stations.size() < 3; }
    // TVD and inclination (degrees) at an MD; false outside the listing.
    bool At(double md, double& tvd, double& inclination) const;
    bool PointAt(double md, ArcStation& point) const;
    bool TvdAt(double md, double& tvd) const;
    // The shallowest MD at which the path reaches a TVD; false where it
    // never does. Along a horizontal or dropping stretch many MDs share a
    // TVD: this is the first of them.
    bool FirstMdAt(double tvd, double& md) const;
    // The listing's deepest MD and its TVD; false for a vertical hole
    // without a listing.
    bool Td(double& md, double& tvd) const;
    // The deepest TVD the path reaches (a well that turns up reaches it
    // above TD); false for a vertical hole without a listing.
    bool DeepestTvd(double& tvd) const;
    // The MDs of the stations strictly between two MDs.
    std::vector<double> StationMdsBetween(double fromMd, double toMd) const;
    // Every MD between two MDs where the path's TVD equals `tvd` (a row of
    // a table typed by TVD): one on a path that goes down through it, more
    // on a path that comes back, and the deepest (or shallowest) point of an
    // arc that turns through horizontal when it lies at that TVD.
    std::vector<double> MdsAtTvd(double tvd, double fromMd, double toMd) const;

private:
    std::vector<ArcStation> m_stations; // from index 1, as SurveyStationsFromSurface gives them
    double m_dTolerance = 0.0;
};

// One point of a curve along the hole.
struct PrognosisPoint {
    double md = 0.0;
    double tvd = 0.0;
    double emw = 0.0;
};

class PressurePrognosis {
public:
    using Curve = PrognosisKind;

    // `depthTolerance`: 5 mm in the tables' and the listing's length unit.
    PressurePrognosis(const GridStringTable& pore, const GridStringTable& fracture, bool typedByTvd,
                      const SurveyTable& listing, double depthTolerance);
    double Tolerance() const { return m_dTolerance; }

    const PrognosisPath& Path() const { return m_path; }
    const PrognosisCurve& CurveOf(Curve curve) const { return curve == Curve::Pore ? m_pore : m_fracture; }

    // The EMW at an MD along the hole (its TVD from the path; vertical
    // without a listing); kPrognosisMissing where the table or the path does
    // not reach. At a step, the side asked for: a shoe and the open hole
    // below it ask PrognosisSide::OpenHole.
    double AtMd(Curve curve, double md, PrognosisSide side = PrognosisSide::Safe) const;
    double PoreAtMd(double md, PrognosisSide side = PrognosisSide::Safe) const { return AtMd(Curve::Pore, md, side); }
    double FractureAtMd(double md, PrognosisSide side = PrognosisSide::Safe) const {
        return AtMd(Curve::Fracture, md, side);
    }
    // The EMW at a TVD: a table typed by TVD is read there; one typed by MD
    // at the first MD that reaches the TVD.
    double AtTvd(Curve curve, double tvd, PrognosisSide side = PrognosisSide::Safe) const;
    // The EMW at a depth whose MD and TVD the caller holds (a casing
    // program row): by the depth the table was typed with.
    double AtDepth(Curve curve, double md, double tvd, PrognosisSide side = PrognosisSide::Safe) const {
        return CurveOf(curve).At(md, tvd, side);
    }

    // The well's TD for the prognosis: the listing's deepest MD and its
    // TVD; without a listing the deepest depth of either table (vertical).
    // False when neither gives one.
    bool Td(double& md, double& tvd) const;
    // The MD of the curve's shallowest row (for a table typed by TVD, where
    // the path first reaches its TVD); false for an empty table or a path
    // that never reaches it.
    bool FirstRowMd(Curve curve, double& md) const;
    // The deepest MD at or above `toMd` down to which the curve is known
    // continuously from `fromMd`; kPrognosisMissing when not even `fromMd`.
    double KnownDownTo(Curve curve, double fromMd, double toMd) const;

    // The curve along the hole from one MD to another as straight pieces
    // between MDs: every row's depth (by MD, or every MD where the path
    // crosses a row's TVD), every station, and close steps where the hole
    // curves (a table typed by TVD bends with the path's TVD there). Points
    // where the curve has no value are left out, so a table that stops
    // above `toMd` ends its line where it stops. A table typed by MD that
    // runs below the listing keeps its points there, their TVD
    // kPrognosisMissing. A step gives two points at one MD, the side above
    // it first (a step at `toMd` only its side above).
    std::vector<PrognosisPoint> AlongHole(Curve curve, double fromMd, double toMd) const;

private:
    PrognosisCurve m_pore, m_fracture;
    PrognosisPath m_path;
    double m_dTolerance = 0.0;
};
