#pragma once
// The survey and wellpath engine: turns survey stations (measured depth,
// inclination, azimuth) into positions, vertical section, dogleg severity,
// build and turn rates and tool face; interpolates along the minimum-curvature
// arc; resamples listings; converts raw sensor readings.
//
// Callers build one on their stack for each use. Lengths are in the caller's
// unit; rates are per `perLength` (100 for feet, 30 for metres). No operation
// reports an error except where a message is documented.

#include "engines/surveys/BhaAnalysis.h"
#include "engines/surveys/SurveyStation.h"
#include "engines/surveys/SurveyTable.h"

#include "engines/surveys/SurveyCorrections.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class GridDepthIndex;
class GridModel;
struct BhaSupports;

// Work area of the BHA deflection solver.
using BhaSolution = std::array<double, 1609>;

// Calculation methods (the survey-method option).
enum SurveyMethod : int {
    kMinimumCurvature = 1,
    kTangential = 2,
    kAverageAngle = 3,
    kRadiusOfCurvature = 4,
};

// Listings of the surveys page.
enum SurveyListing : int { kActualSurveysListing = 0, kWellPlanListing = 1, kRawSurveysListing = 2 };

class CSurveys {
public:
    CSurveys();
    virtual ~CSurveys();
    CSurveys(const CSurveys&) = delete;
    CSurveys& operator=(const CSurveys&) = delete;

    // ---- Station to station -------------------------------------------------

    // Computes grid row `row` (2 on) from the row above and writes its nine
    // wellpath cells (TVD, north, east, VS, tool face, DLS, build, turn, course
    // length; columns 4-12, or 20-28 of the raw listing). A computeFlag other
    // than 1 empties those cells. The headings and the tie-on row 1 are never
    // written.
    void CalcWellpathRow(const double* vsAzimuth, const double* vsOriginNorth, const double* vsOriginEast,
                         const int* perLength, GridModel& grid, const int* method, const int* row, const int* listing,
                         const int* computeFlag, int useSagInclination);

    // Rows firstRow..lastRow computed down the grid as CalcWellpathRow does
    // them one after another, with `computeFlag` dropping to 0 (and staying
    // there) at the first row `rowComplete` rejects; TVD, north, east and VS
    // are then written with two decimals, as the surveys page shows them.
    // The position is stepped in full precision from the tie-on row (its
    // cells taken with the two decimals they show) through every row above
    // firstRow, so the rows come out the same whichever row the computation
    // starts at. Each row's depth and angles are read once and kept for the
    // row below, and every cell is written once.
    void CalcWellpathRows(double vsAzimuth, double vsOriginNorth, double vsOriginEast, int perLength,
                          GridModel& grid, int method, int firstRow, int lastRow, int listing, int computeFlag,
                          int useSagInclination, const std::function<bool(int row)>& rowComplete);

    // Vertical section of (north, east) as "%.2f"; also stored in `text`.
    std::string CalcVerticalSection(std::string& text, const double* vsAzimuth, const double* north,
                                    const double* east, const double* vsOriginNorth, const double* vsOriginEast);

    // Dogleg angle in radians.
    double CalcDogleg(SurveyStation from, SurveyStation to);
    // Dogleg severity in degrees per perLength.
    double CalcDoglegSeverity(SurveyStation from, SurveyStation to, double perLength);

    // Completes `station` (which arrives with MD, inclination and azimuth)
    // from the completed station before it, by minimum curvature. Neither is
    // changed through the other: `previous` may even be `*station`.
    void NextSurveyStation(const SurveyStation& previous, SurveyStation* station, double vsOriginNorth, double vsOriginEast,
                           double vsAzimuth, double perLength);

    // Completes stations 1 to count - 1 from the completed station 0, giving
    // to the last bit what NextSurveyStation gives stepped down them one
    // after another. A course's dogleg, ratio factor, severity and tool face
    // depend only on its two stations, so the work goes in passes: the sines
    // and cosines of every station, then every course on its own (four at a
    // time where the processor has AVX2), then the positions and vertical
    // section as running sums.
    void StepSurveyStations(SurveyStation* stations, std::size_t count, double vsOriginNorth, double vsOriginEast,
                            double vsAzimuth, double perLength);
    void StepSurveyStations(std::vector<SurveyStation>& stations, double vsOriginNorth, double vsOriginEast,
                            double vsAzimuth, double perLength) {
        StepSurveyStations(stations.data(), stations.size(), vsOriginNorth, vsOriginEast, vsAzimuth, perLength);
    }

    // ---- Interpolation along the minimum-curvature arc ------------------------
    // Results: inclination, azimuth (degrees), TVD, north, east and MD. Where
    // the depth lies outside the survey the results keep the caller's values.

    // On the survey grid (columns as the actual-survey listing; row 0 acts as a
    // station at MD 0). Outside the MD range the user is told. A caller
    // looking up many depths on the same grid passes the index of its MD
    // (column 1) or TVD (column 4) column, read once.
    void InterpolateGridAtMD(const GridModel& grid, const double* md, double* inclination, double* azimuth,
                             double* tvd, double* north, double* east, double* mdOut,
                             const GridDepthIndex* mdIndex = nullptr);
    void InterpolateGridAtTVD(const GridModel& grid, const double* tvdTarget, double* inclination, double* azimuth,
                              double* tvd, double* north, double* east, double* mdOut,
                              const GridDepthIndex* tvdIndex = nullptr);
    // Above the first station of a listing that starts below the surface: on
    // the arc from a vertical surface station at MD 0.
    void InterpolateAtMD(const SurveyTable& table, const double* md, double* inclination, double* azimuth,
                         double* tvd, double* north, double* east, double* mdOut);
    void InterpolateRowsAtMD(const NumericSurveyTable& table, const double* md, double* inclination, double* azimuth,
                             double* tvd, double* north, double* east, double* mdOut);
    // A TVD search that cannot converge sets all six results to -999.
    void InterpolateAtTVD(const SurveyTable& table, const double* tvdTarget, double* inclination, double* azimuth,
                          double* tvd, double* north, double* east, double* mdOut);
    // Fills slots 0, 1, 2, 4, 5, 6 of `result`; 0 when md is outside the stations.
    int InterpolateStationAtMD(double md, const std::vector<SurveyStation>& stations, SurveyStation* result);
    // Stations every `step` from startMd to endMd (-9999.25: first / last station),
    // with every surveyed station in between kept as a point of its own.
    std::vector<SurveyStation> ResampleStations(double step, std::vector<SurveyStation> stations, double startMd,
                                                double endMd);

    // ---- Resampling ------------------------------------------------------------

    // One row every `step` from the shallowest to the deepest MD of the
    // listing, interpolated along the arc, with a last row at the deepest MD.
    // A listing that starts below the surface is resampled from MD 0 along
    // the arc from a vertical surface station; rows without an MD (the page's
    // blank entry row) are no stations.
    // `count` comes back as the number of station rows (the index of the last
    // row); "Error: No surveys" when the listing has no complete station.
    // The two int arguments are not used.
    void ResampleSurveys(const SurveyTable* table, NumericSurveyTable* rows, int* count, const double* step, int,
                         int);

    // ---- Raw sensor readings -------------------------------------------------
    // Magnetics unit codes 1 to 6 (sign, divisor and axes of the magnetometers),
    // accelerometer unit code 2 for milli-g, zAxisSign 1 or -1.

    // Inclination, azimuth, total field, total gravity, dip and gravity tool
    // face of raw-listing row `row` (columns 8, 9, 14 to 17).
    void CalcRawSurvey(GridModel& grid, const int* row, const int* computeFlag, const double* azimuthCorrection,
                       int magUnit, int accelUnit, int zAxisSign);
    // The axial magnetometer value that best reproduces the reference total
    // field (microtesla) and dip (degrees); writes the corrected azimuth,
    // field and dip (columns 11 to 13) and the azimuth change (19).
    void CalcShortCollarCorrection(GridModel& grid, const int* row, const int* computeFlag,
                                   const double* totalFieldRef, const double* dipRef,
                                   const double* azimuthCorrection, int magUnit, int accelUnit, int zAxisSign);
    // The same search on a row of the multi-station analysis grid (readings
    // in columns 3 to 8); also writes the axial value found (column 18).
    void CalcMsaShortCollar(GridModel& grid, const int* row, const double* totalFieldRef, const double* dipRef,
                            const double* azimuthCorrection, int magUnit, int accelUnit, int zAxisSign);

    // ---- Drill-string magnetic interference ------------------------------------

    // The error the steel above and below the non-magnetic spacing induces at
    // the magnetometer, per station of `listing` (row 0 holds no station),
    // by a magnetic pole model of the string. `lengthFactor` turns the project
    // length unit into feet; `diameterUnit` 1 for inches, else millimetres.
    // Input problems come back joined in `message` with nothing computed.
    MagneticInterferenceResult CalcMagneticInterference(const std::vector<DrillStringRowTexts>& drillString,
                                                        const std::string& totalFieldText,
                                                        const std::string& dipText, SurveyTable listing,
                                                        int listingIndex, const std::string& sensorOffsetText,
                                                        double lengthFactor, double azimuthCorrection,
                                                        int diameterUnit, double latitude, int computePoles,
                                                        std::array<double, 4> givenPoles,
                                                        const SurveyProgress& progress = {});
    // Pole strength of one steel component (OD in inches, component type).
    double LookupPoleStrength(double odInches, int componentType);
    // The axial field error and the station values for one station (degrees,
    // microtesla).
    AxialInterference CalcAxialInterference(const MagneticGeometry& geometry, double totalField,
                                            double inclination, double azimuth, double dip, double latitude);

    // ---- Multi-station analysis ------------------------------------------------
    // Station grid: column 1 include flag ("0" excludes), 2 MD, 3-5
    // accelerometers, 6-8 magnetometers (18 the short-collar Z value), 19-24
    // corrected survey values, 26-34 the wellpath.

    // Searches bias and scale factor of each magnetometer axis, writes the six
    // results to `outputs` (bias X, Y, Z in nT; scale factor X, Y, Z) and the
    // corrected survey values to columns 19-24. `reference` is the earth field
    // (X, Y horizontal, Z vertical, microtesla). A refused run comes back with
    // its message and changes nothing.
    MsaSearchResult RunMultiStationAnalysis(GridModel& grid, const double reference[3], MsaSearchRange biasRange,
                                            MsaSearchRange scaleRange, int weighting, double outputs[6],
                                            int zColumn, double azimuthCorrection, int magUnit, int accelUnit,
                                            int zAxisSign, const SurveyProgress& progress = {});
    // Corrected survey values (columns 19-24) of every included station from
    // the given biases (nT) and scale factors.
    void ApplyMsaCorrection(GridModel& grid, double biasX, double biasY, double biasZ, double scaleX, double scaleY,
                            double scaleZ, double azimuthCorrection, int zAxisSign, int magUnit, int accelUnit);
    // The wellpath cells (columns 26-34) of grid row `row` (2 on) from the row
    // above, with the inclination and azimuth in the columns named.
    void CalcMsaWellpathRow(const double* vsAzimuth, const double* vsOriginNorth, const double* vsOriginEast,
                            const int* perLength, GridModel& grid, const int* method, const int* row,
                            int azimuthColumn, int inclinationColumn);

    // ---- BHA deflection and analysis -----------------------------------------

    // The work area of the deflection solver: support records (record k in
    // elements 4k..4k+3: +2 distance from the bit in ft, +3 prescribed lateral
    // displacement in ft) and the 101 output points from element 801 (point V
    // at 801+8V: distance in the caller's unit, deflection ft, slope rad,
    // deflection in, slope deg); 815 bit side force (lbf), 816 the sensor's
    // point, 824 iteration limit reached, 1606 top-end curvature sum.
    BhaSolution& BhaWorkArea();
    const BhaSolution& BhaWorkArea() const;

    // The beam and hole of one deflection solve. Lengths in ft, inclination
    // in radians, axial load in lbf (tension positive), mud weight in ppg.
    struct BhaBeam {
        double od = 0.0;
        double id = 0.0;
        double holeDiameter = 0.0;
        double inclination = 0.0;
        double radius = 0.0;        // of a curving hole
        double axialLoad = 0.0;     // at the bit
        double mudWeight = 0.0;
        double lengthFactor = 1.0;  // ft per unit of the output points' distances
        double sensorDistance = 0.0;
        double doglegSeverity = 0.0; // only its sign counts
    };
    // The output points a solve works out.
    enum class BhaPoints {
        kEvery,
        // Points 0, 1 and 100 alone, what a tangent-point search reads (the
        // bit side force, the bit tilt and the top-end curvature); the other
        // points stay 0. Only without wall contacts, which need every point.
        kTangencySearch,
    };
    // Deflection of the assembly between the bit and support record 1 (the
    // span) of the work area, records 1..supportCount, as a beam-column on the
    // low side of the hole. Wall contact 1 adds supports where the beam would
    // pass the wall (the records are left as they are). False on a singular
    // system or too many contacts.
    bool SolveBhaSpan(const BhaBeam& beam, int supportCount, int wallContact, BhaPoints points);

    // Dogleg severity in degrees per `perLength` between two directions given
    // in degrees over `courseLength`; 0 for a course of 0 or no change.
    double CalcDoglegSeverityByAngles(double inclination1, double inclination2, double azimuth1, double azimuth2,
                                      double perLength, double courseLength);

    // The SAG correction run: 1 with the results table and graph filled, else
    // 0 after an input message or error through `callbacks`. For the raw
    // listing (inclination column 8) the corrected inclination goes into
    // column 10 and the correction into column 18 of each station row.
    int RunSagCorrection(const SagInputs& in, SurveyTable& listing, const BhaRows& rows,
                         const BhaCallbacks& callbacks, SagResults* results);

    // One BHA sensitivity point: build and walk rates rotating and sliding.
    // Input problems come back joined in `messages` (each followed by "\n");
    // then, and after an error box, `results` is left as it was. True when
    // `results` was written.
    bool RunSagSensitivity(const SensitivityInputs& in, const BhaRows& rows, const BhaCallbacks& callbacks,
                           SensitivityResults* results, std::string* messages);

private:
    // The conditions of one case of a BHA run.
    struct BhaCase {
        double inclination = 0.0;   // radians
        double doglegSeverity = 0.0; // only its sign counts here; the curvature is `radius`
        double radius = 0.0;        // ft, of a curving hole
        double tolerance = 0.0;     // of the top-end curvature at the tangent point
        double weightOnBit = 0.0;   // lbf, compression negative
        double mudWeight = 0.0;     // ppg
        double lengthFactor = 1.0;  // ft per project length unit
        double sensorDistance = 0.0; // ft
        bool bendInEffect = false;  // a motor bend shapes the tangent-point search
        double bendAngle = 0.0;     // radians
        double bitToBend = 0.0;     // supports not above it take the bend's offset
        double bendDirection = 1.0; // cosine of the tool face the bend points at
        // Without a curving hole or a bend: solve once more with wall
        // contacts after the search; else the last pass of the search stands.
        bool finalSolveWhenStraight = true;
    };
    // One case on `supports` (record 1 the tangent point, placed here): the
    // tangent point above the top stabiliser, then the deflected shape in the
    // work area. In a curving hole (positive dogleg) each support of the
    // search is lifted onto the arc through the bit and the tangent point,
    // (2H - x) x / (2R); with a bend in effect, the supports up to the bend
    // take the bend's offset x sin(bend) cos(tool face). Those offsets only
    // shape the search: the final solve, with wall contacts, takes the
    // supports' own offsets. At inclination 0 there is no low side: every
    // support stands on the hole's axis (offset 0). False when the solver
    // finds no solution.
    bool SolveBhaCase(BhaSupports& supports, const BhaCase& conditions);

    BhaSolution m_bhaSolution; // left uninitialised: only the BHA solver uses it
};
