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

// The unit of the magnetometer readings of a raw listing, by the code of
// Units > Magnetics (1 Geolink / Tensor mV, 2 SSP / SUCOP uT, 3 nT, 4 nT
// without X/Y inversion, 5 EVO / Applied Physics, 6 Vertex), as the grid
// headings name it: "(mV)", "(uT)", "(nT)" or "(Gs)" (gauss, the 100 uT the
// EVO and Vertex readings count in). Any other code reads as code 1.
std::string MagnetometerUnitLabel(int magUnit);
// Microtesla in one reading of that unit: 100 for the mV and gauss tools
// (the earth's field reads about 0.5), 1 for uT, 0.001 for nT.
double MicroteslaPerMagnetometerReading(int magUnit);
// True when three magnetometer readings of a station, taken in that unit,
// make a total field outside 10 to 100 uT. The earth's field lies between
// about 22 and 67 uT everywhere at the surface (IGRF and WMM models), and
// the string's steel moves a reading by a few uT; a total field beyond the
// band is readings in another unit than the one chosen (nT read as mV make
// a field of millions of uT and turn every azimuth).
bool MagnetometerReadingsOutsideEarthField(double hx, double hy, double hz, int magUnit);
// What the mark on such readings means, for the grids' tool tips.
std::string MagnetometerRangeNote(int magUnit);
// Back colour of readings outside the band (0x00BBGGRR, light violet).
inline constexpr unsigned int kMagnetometerRangeColor = 0xF0B4FF;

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
