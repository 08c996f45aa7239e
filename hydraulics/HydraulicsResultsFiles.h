#pragma once
// The seven tab-separated results files of a hydraulics run, in the user's
// temporary folder: the summary (Hyd_Results), the diagnostics
// (Hyd_Diag_Results), the ECD snapshot at the final bit depth
// (ECD_SS_Results) and the minimum flow rates (HOLE_CLEANING_Results), which
// hold the run's tables as they are, and the pump pressure (SPP_Results), ECD
// (ECD_Results) and surge-and-swab (SS_Results) files, which
// ReadHydraulicsResults derives from the summary with unit-bearing headings.
// The charts, result tables and reports read them by these layouts.
//
// Windows text files: CRLF line ends, Windows-1252 bytes. A value that was
// not computed is an empty cell.

#include "base/TextRows.h"

#include <string>
#include <vector>

class ProjectDocument;
struct HydraulicsRunResults;

struct HydraulicsResultsPaths {
    std::string m_strHydResults;
    std::string m_strHydDiagResults;
    std::string m_strSppResults;
    std::string m_strEcdResults;
    std::string m_strSsResults;
    std::string m_strEcdSsResults;
    std::string m_strHoleCleaningResults;

    // Every path, in the order the run writes them.
    std::vector<std::string> All() const;
};

HydraulicsResultsPaths HydraulicsResultsPathsOf(const ProjectDocument& doc);

// Removes the seven files; a file already gone is no error.
void DeleteHydraulicsResultsFiles(const HydraulicsResultsPaths& paths);

// Writes the run's four files (hole cleaning, summary, diagnostics, ECD
// snapshot), each replaced only once complete. False, with nothing shown,
// when one could not be written.
bool WriteHydraulicsRunFiles(const HydraulicsRunResults& results, const HydraulicsResultsPaths& paths);

// Reads the summary file back and writes ECD_Results, SS_Results and
// SPP_Results: depth and, per flow rate, the pump pressure; clean and dirty
// ECD, the step's equivalent mud weight ("Mud Weight") and the snapshot ECDs;
// surge and swab EMW per tripping speed and the "Mud Weight" column: the
// density the surge and swab were worked on, which is `mudWeightText`, the
// mud weight as typed, unless the well is riserless or drilled with air
// (flow unit SCFM), when it is the step's entry of `surgeSwabMudWeights`.
// Unit codes as in base/Units.h. `ecdSnapshot`, `equivalentMudWeights` and
// `surgeSwabMudWeights` are the run's (HydraulicsRunResults).
// A summary that cannot be read shows "Error: No results to display" and
// writes nothing; false then and when any of the three could not be written
// (none of the three is left behind then).
bool ReadHydraulicsResults(int lengthUnit, int pressureUnit, int mudWeightUnit, int flowUnit,
                           const TextRows& ecdSnapshot, const std::vector<std::string>& equivalentMudWeights,
                           const std::vector<std::string>& surgeSwabMudWeights, const std::string& mudWeightText,
                           const HydraulicsResultsPaths& paths, int riserless);
