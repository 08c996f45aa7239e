#pragma once
// Inputs and results of the survey-correction engines: the drill-string
// magnetic interference and the multi-station analysis. Both results also
// come as the text of their results files (Windows text, CRLF line ends).

#include <array>
#include <functional>
#include <string>
#include <vector>

// Progress of a long run: `done` of `total` steps.
using SurveyProgress = std::function<void(int done, int total)>;

// One drill-string row as typed on the drill-string page, bit first: "OD (in)",
// "Component" (the component-type index), "Length (ft)", "Total Length (ft)"
// (bit to the top of the row), "Non-Magnetic" ("1" or "-1" for non-magnetic)
// and the stabilizer's "Stab OD (in)" property. The grid's empty entry row, when
// passed as the last row, counts as steel.
struct DrillStringRowTexts {
    std::string od, component, length, totalLength, nonMagnetic, stabOd;
};

// Geometry of the pole model: distances L1..L7 (ft), pole strengths P1..P4 and
// the calculation type 1..4 (1 or 2: one steel run below and above; 3: two
// above; 4: two on each side).
struct MagneticGeometry {
    std::array<double, 7> l{};
    std::array<double, 4> p{};
    int type = 0;
};

// The values of one station (degrees and microtesla).
struct AxialInterference {
    double deltaBz = 0.0, deltaAzimuth = 0.0, deltaDip = 0.0, deltaHl = 0.0, theoreticalBz = 0.0;
    double sccDeltaAzimuth = 0.0;
};

struct MagneticInterferenceStation {
    double md = 0.0, inclination = 0.0, azimuth = 0.0; // azimuth corrected
    AxialInterference values;
};

struct MagneticInterferenceResult {
    std::string message; // the joined input messages; empty when the run was made
    MagneticGeometry geometry;
    double dip = 0.0, totalField = 0.0; // the references used
    std::vector<MagneticInterferenceStation> stations;
};

// The magnetic-spacing results file; the distances go back to the project
// length unit through `lengthFactor` (project unit to feet).
std::string MagSpacingResultsText(const MagneticInterferenceResult& result, double lengthFactor);

// True where the short-collar correction of the axial magnetometer is
// ill-conditioned: the hole runs within 15 degrees of the horizontal magnetic
// east-west line (|sin I sin A| >= cos 15 deg; inclination and magnetic
// azimuth in degrees). There the axial field is near zero whatever the
// azimuth, the two axial values that fit the reference field close on each
// other, and an error in the reference field or dip grows into an azimuth
// error as 1 / (1 - sin^2 I sin^2 A), fifteen-fold at the edge of the cone and
// without bound at horizontal east-west (Russell and Roesler, SPE 13476; the
// ISCWSA axial-interference correction error term). The grids that show the
// corrected azimuth mark such a station: its corrected azimuth cell in
// yellow (0x00BBGGRR) with black text.
bool ShortCollarIllConditioned(double inclination, double magneticAzimuth);
inline constexpr unsigned int kShortCollarIllConditionedColor = 0x00FFFF;

// A search range of the multi-station analysis.
struct MsaSearchRange {
    double start = 0.0, stop = 0.0, step = 0.0;
};

// Marks an empty entry of the search table.
inline constexpr double kMsaEmpty = -999.25;

// One candidate row of the search table: the bias candidate with the objective
// of the three bias passes, the scale-factor candidate with those of the three
// scale-factor passes.
struct MsaSearchRow {
    double bias = kMsaEmpty, scaleFactor = kMsaEmpty;
    double lsqBx = kMsaEmpty, lsqBy = kMsaEmpty, lsqBz = kMsaEmpty;
    double lsqSx = kMsaEmpty, lsqSy = kMsaEmpty, lsqSz = kMsaEmpty;
};

struct MsaSearchResult {
    std::string error; // a refused run's message; empty when the run was made
    std::vector<MsaSearchRow> table;
};

// Candidates of a range (start + k step, the stop included when it lies a whole
// number of steps from the start); 0 when the range is not searchable.
int MsaCandidateCount(const MsaSearchRange& range);

// The least-squares data file of a run's search table.
std::string LsqDataFileText(const std::vector<MsaSearchRow>& table);
