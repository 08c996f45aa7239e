#pragma once
// Calculate > Wellpath magnetic interference and Survey Correction Results >
// Wellpath magnetics: the azimuth, total-field and dip errors the magnetised
// drill string causes at the survey sensor, per station of the listing
// chosen on the surveys page, from the poles of the steel above and below the
// non-magnetic spacing (calculated, or the four the engineer fixed). The
// results window's rules live here too (MagneticsResultsState): the table
// with the stations outside the QC tolerances marked, the configuration
// panel's texts, the fixed poles, Recalculate and the exports.

#include "base/TextRows.h"
#include "platform/grid/GridModel.h"

#include <array>
#include <functional>
#include <string>

class ProjectDocument;

// The magnetic-spacing results file read back: the station table (row 0 the
// headings, 50 texts a row), the distances L1 to L7 between the sensor and the
// poles (length unit), the pole strengths P1 to P4 (microweber: a steel
// collar's pole is some hundreds of uWb), the reference dip
// and total field and the configuration type (1 to 4).
struct MagSpacingResults {
    TextRows table;
    std::array<double, 7> distances{};
    std::array<double, 4> poles{};
    double dip = 0.0;
    double totalField = 0.0;
    int calcType = 1;
};

// False, after "Error: No data generated or results file open in another
// program", when the file cannot be read.
bool ReadMagSpacingResults(const std::string& path, MagSpacingResults& results);

// The engine on the listing chosen on the surveys page with the given pole
// mode (1 calculate them, 0 use `poles`); its input problems are shown. True
// when the results file was written.
bool RunWellpathMagneticInterference(ProjectDocument& doc, int computePoles, const std::array<double, 4>& poles);

class MagneticsResultsState;

// The results window, installed by the program; without one the results are
// read but not shown.
using MagneticsResultsViewer = std::function<void(MagneticsResultsState& state)>;
MagneticsResultsViewer SetMagneticsResultsViewer(MagneticsResultsViewer viewer);

// The results of the last run in the installed window; afterwards the pole
// override and the poles shown are the project's. False (no window) when the
// results file cannot be read.
bool OnWellpathMagneticsResults(ProjectDocument& doc);

// Grid colours of the table (0xBBGGRR): a station beyond a QC tolerance, the rest.
inline constexpr unsigned int kMagneticsOutsideColour = 0x0000F0; // (240, 0, 0)
inline constexpr unsigned int kMagneticsCellColour = 0xF0F0F0;

// Texts and visibility of the configuration panel.
struct MagneticsPanel {
    int picture = 1; // configuration picture 1 to 4
    std::string totalField, dip, sensorOffset;
    std::array<std::string, 7> distances;
    std::array<std::string, 4> poles;
    std::array<bool, 7> distanceShown{};
    std::array<bool, 4> poleShown{};     // the P1 to P4 texts
    std::array<bool, 4> poleEditShown{}; // the pole edits with their labels
};

class MagneticsResultsState {
public:
    MagneticsResultsState(ProjectDocument& doc, MagSpacingResults results);

    const GridModel& Grid() const { return m_grid; }
    GridModel& Grid() { return m_grid; }
    const MagSpacingResults& Results() const { return m_results; }
    MagneticsPanel Panel() const;
    // "Results are from an earlier calculation: recalculate" while the run
    // that wrote the results no longer matches the project, else empty.
    std::string StaleNote() const;

    bool Override() const { return m_bOverridePole; }
    void SetOverride(bool on) { m_bOverridePole = on; }
    const std::array<std::string, 4>& PoleTexts() const { return m_strPoles; }
    // A typed pole text; one that is no unsigned number is refused (false)
    // and the previous text stays.
    bool SetPoleText(int index, const std::string& text);

    // Runs the engine with the poles shown (whether or not the override is
    // ticked) and shows the new results: rows, distances and poles. A run the
    // engine refuses changes nothing.
    void Recalculate();
    // The override and the poles into the project (the window is closing).
    void StoreToProject();

    // File > Export: the text file ("Results", 84 "-", every row) or the
    // workbook with the panel picture, which `writePanelPicture` renders into
    // the project's picture file first.
    void Export(const std::function<bool(const std::string& path)>& writePanelPicture);

private:
    void Show(MagSpacingResults results);

    ProjectDocument& m_doc;
    MagSpacingResults m_results;
    GridModel m_grid{2, 50};
    bool m_bOverridePole = false;
    std::array<std::string, 4> m_strPoles;
    double m_dSensorOffset = 0.0;
};
