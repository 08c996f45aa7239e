#pragma once
// Inputs, results and callbacks of the BHA analysis runs of the survey
// engine: the SAG correction over one inclination, a range or a survey
// listing, and the single sensitivity point of a BHA sweep.
//
// The drill string arrives as the texts of its rows: BhaRowTexts[k] is the
// text of record slot k (1 description, 2 OD, 3 ID, 7 component type code,
// 8 length, 13.. the type's properties: 13 stabiliser OD, 14 blade length,
// 15 distance from the bottom; 16 the bit formation index of a Bit; 21 and 22
// the bend angle and bit-to-bend distance of a Motor or Turbine, the dogleg
// capability and deflection setting of an RSS). Element 0 of the row list is
// drill-string row 1. A missing slot reads as empty.

#include <functional>
#include <string>
#include <vector>

using BhaRowTexts = std::vector<std::string>;
using BhaRows = std::vector<BhaRowTexts>;

// Most drill-string rows the runs read.
inline constexpr int kBhaAnalysisRows = 50;

// Caption of every box the runs show.
inline constexpr const char* kBhaAnalysisCaption = "Zaveza Dozudavidiz";

enum class BhaNotice {
    kWarning,       // shown, the run goes on
    kInputMessages, // the joined input problems; the run stops
    kError,         // the run stops
};

struct BhaCallbacks {
    // A box to show, with kBhaAnalysisCaption.
    std::function<void(BhaNotice kind, const std::string& text)> notify;
    // Progress of a SAG run: `done` of `total` cases; (0, 0) when the run ends.
    std::function<void(int done, int total)> progress;
};

enum SagCalculationType : int { kSagSingle = 0, kSagIncRange = 1, kSagSurveys = 2 };

// Columns of the raw survey listing: the measured inclination the SAG run
// corrects, and where it writes, for every station it corrects, the corrected
// inclination ("Inc SAG") and the correction ("Delta Inc").
inline constexpr int kSagRawInclinationColumn = 8;
inline constexpr int kSagRawCorrectedColumn = 10;
inline constexpr int kSagRawDeltaColumn = 18;

struct SagInputs {
    int mudWeightUnit = 1;  // 1 ppg, 2 SG, 3 psi/ft, 4 lb/ft3, 5 kg/m3, 6 ...
    int weightUnit = 1;     // 1 klbs, 2 Tons, 3 kdaN
    int lengthUnit = 1;     // 1, 2 feet; 3 metres
    int diameterUnit = 1;   // 1 inches, else millimetres
    double mudWeight = 0.0;
    double sensorOffset = 0.0;
    double doglegSeverity = 0.0; // Single and Inc Range
    double holeSize = 0.0;
    double weightOnBit = 0.0;
    int calculationType = kSagSingle;
    double incStart = 0.0, incStop = 0.0, incStep = 0.0; // degrees
    double singleInclination = 0.0;                      // degrees; not on the raw listing
    double toolFace = 0.0;                               // degrees
    // 2 actual surveys and well plan, 8 raw surveys. On the raw listing the
    // "Single" case is the newest station, at its own inclination.
    int inclinationColumn = 2;
    int toolFaceColumn = 8;    // 8 actual and plan, 17 raw
    int motorBendOption = 2;   // Include Motor Bend in BHA Analysis: 1 yes
};

struct SagResults {
    // The SAG results table: row 0 the headings, then one row per case, every
    // row as wide as the last case's (cell 0 of row 0 empty).
    std::vector<std::vector<std::string>> table;
    // The 101 lines of the SAG graph of the last case, without line ends.
    std::vector<std::string> graphLines;
};

struct SensitivityInputs {
    int diameterUnit = 1;  // 2 millimetres, else inches
    int mudWeightUnit = 1;
    int weightUnit = 1;
    int lengthUnit = 1;    // 3 metres, else feet
    double mudWeight = 0.0;
    double holeSize = 0.0;
    double weightOnBit = 0.0;
    double bendAngle = 0.0;         // degrees
    double toolFace = 0.0;          // degrees; applied by the caller
    double unmodelledBendAngle = 0.0; // degrees, added to the rotary rate when no bend is modelled
    double doglegSeverity = 0.0;
    double inclination = 0.0;       // degrees
    double topStabiliserSize = 0.0;
};

struct SensitivityResults {
    double rotaryBuild = 0.0;
    double slidingBuild = 0.0;
    double rotaryWalk = 0.0;
    double slidingWalk = 0.0;
};
