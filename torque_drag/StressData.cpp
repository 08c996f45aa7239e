/*
 * Turns the torque-and-drag result files into a table of pipe body stresses, one row per string
 * element, and charts or exports such a table. ReadStressDataTables loads the files,
 * ListStressOperations names the operations found in their headings, and BuildStressTable takes an
 * index into that list, picks the matching load columns and computes each element's stresses. The
 * link between list and columns is position alone, so the order in which operations are listed and
 * the index ranges in StressSourceOf must change together. File values are in project units and
 * are converted to inches, pounds, foot-pounds and psi for the calculation, then stresses go back
 * to the project's pressure unit.
 */
#include "torque_drag/StressData.h"

#include "base/FileSave.h"
#include "base/LocaleFreeNumbers.h"
#include "base/SaveMessages.h"
#include "base/TextFiles.h"
#include "base/Units.h"
#include "charts/ResultsChartBuilder.h"
#include "charts/ResultsTableContent.h"
#include "document/ChartFormat.h"
#include "document/ProjectDocument.h"
#include "document/TempFileNames.h"
#include "engines/torque_drag/PipeBodyStresses.h"
#include "platform/ui/UserInterface.h"

#include <cmath>
#include <filesystem>
#include <system_error>

namespace {

// Columns of the element-parameters file.
constexpr int kStressParamDepth = 0;
constexpr int kStressParamInternalPressure = 1;
constexpr int kStressParamExternalPressure = 2;
constexpr int kStressParamOd = 3;
constexpr int kStressParamId = 4;
// The element's dogleg, in degrees as the run writes it (like the
// inclination beside it); read as radians it would make every bend 57 times
// too sharp.
constexpr int kStressParamDogleg = 8;
constexpr int kStressParamHoleId = 9;
// Column of the hook-load files holding the sinusoidal buckling load.
constexpr int kStressSinusoidalLimit = 2;
// The scratch chart record the stress chart is drawn into.
constexpr int kStressChartSlot = 29;
// The first pick-up column of the off-bottom file.
constexpr int kStressFirstPickUp = 4;

// The table is cut to the row count the reader reports, since later code takes the number of
// elements from the table's size.
TextRows StressReadTable(const std::string& path) {
    TextRows rows;
    int rowCount = 0;
    int columnCount = 0;
    if (ReadResultsFile(path, rows, rowCount, columnCount))
        rows.resize(static_cast<size_t>(rowCount));
    return rows;
}

// Strips the weight unit from a heading so it can serve as an operation's name. Each search starts
// again from the beginning, so repeated units go too, and the loop ends because every pass
// shortens the text.
std::string StressItemText(std::string heading) {
    for (const char* unit : {"(Tons)", "(klbs)"})
        for (size_t at = heading.find(unit); at != std::string::npos; at = heading.find(unit))
            heading.erase(at, std::string(unit).size());
    return heading;
}

// Returns a reference, so a table without rows needs a lasting empty list to refer to; otherwise
// the reference stays good only as long as the table does.
const std::vector<std::string>& StressHeadings(const TextRows& table) {
    static const std::vector<std::string> kNone;
    return table.empty() ? kNone : table[0];
}

double StressCell(const TextRows& table, int row, int column) { return CAtof(TextRowsCell(table, row, column)); }

// The rotating side force of the side-force file: its "SF ROT" column (the
// tool-face columns after it are angles, not forces); the last heading when
// a file has none.
int StressRotatingSideForceColumn(const TextRows& sideForces) {
    const std::vector<std::string>& headings = StressHeadings(sideForces);
    int last = 0;
    for (int c = 0; c < static_cast<int>(headings.size()); ++c) {
        // Searching backwards from position 0 can match only at the start of the heading, so this
        // is a prefix test: "SF ROT" must come first, and whatever follows it is accepted.
        if (headings[static_cast<size_t>(c)].rfind("SF ROT", 0) == 0)
            return c;
        if (!headings[static_cast<size_t>(c)].empty())
            last = c;
    }
    return last;
}

// Where an operation's loads come from.
struct StressLoadSource {
    const TextRows* axial = nullptr;
    int axialColumn = 1;
    const TextRows* torque = nullptr; // none: no torque
    int torqueColumn = 1;
    int torqueRow = -1; // -1: the element's own row
    int sideForceColumn = 1;
    const TextRows* bucklingTest = nullptr;
};

// Maps an operation's index to its columns. With three sliding operations, item 0 is off bottom, 1
// on bottom, 2 to 4 sliding, 5 to 10 the off-bottom file's pick-up group, and 11 onwards reaming.
// The ranges hold only if that group has two operations for each sliding one and its columns have
// no gaps. The result points into the tables, which must outlive it.
StressLoadSource StressSourceOf(const StressDataTables& t, int sliding, int item) {
    const int f = sliding;
    StressLoadSource s;
    s.bucklingTest = &t.m_offBottom;
    if (item == 0) {
        s.axial = &t.m_offBottom;
        s.torque = &t.m_torques;
        s.sideForceColumn = StressRotatingSideForceColumn(t.m_sideForces);
    } else if (item == 1) {
        s.axial = &t.m_onBottom;
        s.torque = &t.m_torques;
        s.torqueColumn = f + 1;
        s.sideForceColumn = StressRotatingSideForceColumn(t.m_sideForces);
        s.bucklingTest = &t.m_onBottom;
    } else if (item < 2 + f) {
        // Sliding: the string does not turn; the torque at the bit (the
        // deepest element's on-bottom torque) acts all the way up.
        const int k = item - 2;
        // With three sliding operations, item 3 gives k = 1: axial load from column 8, torque from
        // column 4 and side force from column 5.
        s.axial = &t.m_onBottom;
        s.axialColumn = f + 4 + k;
        s.torque = &t.m_torques;
        s.torqueColumn = f + 1;
        s.torqueRow = static_cast<int>(t.m_torques.size()) - 1;
        s.sideForceColumn = f + 1 + k;
        s.bucklingTest = &t.m_onBottom;
    } else if (item < 3 * f + 2) {
        // No torque table is set for these operations, so BuildStressTable uses a torque of zero.
        const int k = item - f - 2;
        s.axial = &t.m_offBottom;
        s.axialColumn = kStressFirstPickUp + k;
        s.sideForceColumn = 1 + k;
    } else {
        // The buckling limit still comes from the off-bottom file, as set at the top; only the
        // loads are taken from the reaming files.
        const int k = item - 3 * f - 2;
        s.axial = &t.m_reamingHookloads;
        s.axialColumn = 1 + k;
        s.torque = &t.m_reamingTorques;
        s.torqueColumn = 1 + k;
        s.sideForceColumn = 1 + k;
    }
    return s;
}

std::string StressText(double psi, int pressureUnit) {
    const double value = Units::PsiToPressure(psi, pressureUnit);
    // Zero or equal diameters give no stress worth showing: an empty cell.
    return std::isfinite(value) ? FormatFixed(value, 0) : std::string();
}

} // namespace

StressDataTables ReadStressDataTables(const ProjectDocument& doc) {
    StressDataTables t;
    t.m_offBottom = StressReadTable(doc.m_strTndHlOffBtmSsResults);
    t.m_onBottom = StressReadTable(doc.m_strTndHlOnBtmSsResults);
    t.m_reamingHookloads = StressReadTable(doc.m_strTndCombHlSsResults);
    t.m_torques = StressReadTable(doc.m_strTndTqSsResults);
    t.m_reamingTorques = StressReadTable(doc.m_strTndCombTqSsResults);
    t.m_parameters = StressReadTable(doc.m_strTndParametersResults);
    t.m_sideForces = StressReadTable(doc.m_strTndSfResults);
    return t;
}

StressDataUnits StressDataUnitsOf(const ProjectDocument& doc) {
    // The values are matched to the struct's members by position. They are all unit codes, so a
    // changed order could compile unnoticed and convert with the wrong unit.
    return {doc.m_nLengthUnit, doc.m_nPressureUnit, doc.m_nWeightUnit, doc.m_nTorqueUnit, doc.m_nDiameterUnit};
}

std::string StressPressureLabel(int pressureUnit) {
    // There is no leading space, so table headings read "Hoop Stress(psi)"; the chart's axis title
    // adds its own.
    return pressureUnit == 2 ? "(Bar)" : pressureUnit == 3 ? "(Kpa)" : "(psi)";
}

// Builds the list in the order StressSourceOf expects: off bottom, on bottom, sliding, pick-up
// group, reaming. The sliding count goes with it because the later ranges are worked out from it.
StressOperations ListStressOperations(const StressDataTables& tables) {
    StressOperations list;
    const std::vector<std::string>& offBottom = StressHeadings(tables.m_offBottom);
    const std::vector<std::string>& onBottom = StressHeadings(tables.m_onBottom);
    // The first two names are added even when their headings are blank, which keeps the sliding
    // operations starting at index 2.
    list.m_items.push_back(StressItemText(TextRowsCell(tables.m_offBottom, 0, 1)));
    list.m_items.push_back(StressItemText(TextRowsCell(tables.m_onBottom, 0, 1)));
    for (const std::string& heading : onBottom)
        if (!heading.empty() && heading.find("Sliding") != std::string::npos) {
            list.m_items.push_back(StressItemText(heading));
            ++list.m_nSlidingCount;
        }
    for (size_t c = kStressFirstPickUp; c < offBottom.size(); ++c) {
        const std::string& heading = offBottom[c];
        // Limit and tension columns are not operations. Listing one would shift the index of
        // everything after it, and the reaming items would read the wrong columns.
        if (!heading.empty() && heading.find("Tensile Limit") == std::string::npos &&
            heading.find("String Tension with") == std::string::npos)
            list.m_items.push_back(StressItemText(heading));
    }
    const std::vector<std::string>& reaming = StressHeadings(tables.m_reamingHookloads);
    for (size_t c = 1; c < reaming.size(); ++c)
        if (!reaming[c].empty())
            list.m_items.push_back(StressItemText(reaming[c]));
    return list;
}

// Always returns at least the heading row. Each later row answers to the parameter file's row of
// the same number, and the load files are read at that number too, so all of them must list the
// same elements in the same order.
TextRows BuildStressTable(const StressDataTables& tables, const StressOperations& operations, int item,
                          const StressDataUnits& units, const TextRows& componentDepths) {
    const std::string pressure = StressPressureLabel(units.m_nPressureUnit);
    TextRows grid(1, std::vector<std::string>{TextRowsCell(tables.m_parameters, 0, kStressParamDepth)});
    for (const char* stress : {"Hoop Stress", "Radial Stress", "Torsional Stress", "Shear Stress", "Axial Stress",
                               "Buckling Stress", "Bending Stress", "Von Mises Stress"})
        grid[0].push_back(stress + pressure);
    grid[0].push_back("Component");
    const TextRows& params = tables.m_parameters;
    const int elements = static_cast<int>(params.size()) - 1;
    // This must come before the source is chosen, because StressSourceOf takes any index beyond
    // its known ranges as a reaming operation. A parameter file with headings alone, or with
    // nothing, also ends here.
    if (item < 0 || item >= static_cast<int>(operations.m_items.size()) || elements <= 0)
        return grid;

    const StressLoadSource source = StressSourceOf(tables, operations.m_nSlidingCount, item);
    // Doglegs are taken per 30 m in metric projects and per 100 length units otherwise. Since 30 m
    // is 98.43 ft, the factor is about 1.016, and 3 degrees per 30 m becomes 3.048 per 100 ft.
    const double doglegBase = units.m_nLengthUnit == 3 ? 30.0 : 100.0;
    // The engine's dogleg severity is per 100 ft.
    const double per100Feet = 100.0 / Units::LengthToFeet(doglegBase, units.m_nLengthUnit);
    // The heading row is kept and the new rows start as blank cells, so an element skipped below
    // still has its full width.
    grid.resize(static_cast<size_t>(elements) + 1, std::vector<std::string>(kStressTableColumns));
    for (int h = 1; h <= elements; ++h) {
        if (params[static_cast<size_t>(h)].size() < 2)
            continue;
        const double length = StressCell(params, h, kStressParamDepth) - StressCell(params, h - 1, kStressParamDepth);
        // The last argument marks the first element, whose row above holds headings and not
        // another element.
        const ElementBend bend = ElementBendOf(length, StressCell(params, h, kStressParamDogleg), doglegBase, h == 1);

        const double axial = StressCell(*source.axial, h, source.axialColumn);
        const double torque =
            source.torque ? StressCell(*source.torque, source.torqueRow >= 0 ? source.torqueRow : h, source.torqueColumn)
                          : 0.0;
        const double sideForce = StressCell(tables.m_sideForces, h, source.sideForceColumn);
        // The file's side force is for the whole element, so it is spread over the length; without
        // a positive length it is used undivided, which avoids a division by zero.
        const double sideForcePerLength = bend.m_dLength > 0.0 ? sideForce / bend.m_dLength : sideForce;

        PipeBodyLoads loads;
        loads.m_dOuterDiameter = Units::DiameterToInches(StressCell(params, h, kStressParamOd), units.m_nDiameterUnit);
        loads.m_dInnerDiameter = Units::DiameterToInches(StressCell(params, h, kStressParamId), units.m_nDiameterUnit);
        loads.m_dHoleDiameter =
            Units::DiameterToInches(StressCell(params, h, kStressParamHoleId), units.m_nDiameterUnit);
        loads.m_dInternalPressure =
            Units::PressureToPsi(StressCell(params, h, kStressParamInternalPressure), units.m_nPressureUnit);
        loads.m_dExternalPressure =
            Units::PressureToPsi(StressCell(params, h, kStressParamExternalPressure), units.m_nPressureUnit);
        loads.m_dAxialLoad = Units::WeightToPounds(axial, units.m_nWeightUnit);
        loads.m_dTorque = Units::TorqueToFootPounds(torque, units.m_nTorqueUnit);
        loads.m_dShearForce = Units::WeightToPounds(sideForcePerLength, units.m_nWeightUnit);
        loads.m_dDogleg = bend.m_dDogleg * per100Feet;
        // The sinusoidal buckling load is a compression, a negative number:
        // a load beyond it has buckled.
        loads.m_nBuckled = StressCell(*source.bucklingTest, h, kStressSinusoidalLimit) > axial ? 1 : 0;
        const PipeBodyStresses s = CalcPipeBodyStresses(loads);

        std::vector<std::string>& row = grid[static_cast<size_t>(h)];
        row[0] = TextRowsCell(params, h, kStressParamDepth);
        int c = 1;
        // The order here must match the headings written into the first row, as the cells are
        // filled by position.
        for (double stress : {s.m_dHoop, s.m_dRadial, s.m_dTorsional, s.m_dShear, s.m_dAxial, s.m_dBuckling,
                              s.m_dBending, s.m_dVonMises})
            row[static_cast<size_t>(c++)] = StressText(stress, units.m_nPressureUnit);
    }
    const int components = static_cast<int>(componentDepths.size()) - 1;
    // The depth table's first row is its heading, so a table with no more than that leaves the
    // component column blank.
    if (components > 0)
        for (int h = 1; h <= elements; ++h) {
            std::vector<std::string>& row = grid[static_cast<size_t>(h)];
            if (!row[0].empty())
                row[kStressComponentColumn] = ResultsComponentAtDepth(componentDepths, components, CAtof(row[0]));
        }
    return grid;
}

// Stops at the first missing file, so the user gets one message however many are absent. With the
// error code passed in, a path that cannot be examined counts as missing and does not throw.
bool StressDataFilesExist(const ProjectDocument& doc) {
    for (const std::string* path : {&doc.m_strTndWrapsResults, &doc.m_strTndStretchResults, &doc.m_strTndSfResults,
                                    &doc.m_strTndTqSsResults, &doc.m_strTndHlOnBtmSsResults,
                                    &doc.m_strTndHlOffBtmSsResults}) {
        std::error_code error;
        if (!std::filesystem::exists(*path, error)) {
            ShowMessage("Error: No data generated for selected report type");
            return false;
        }
    }
    return true;
}

bool WriteStressChartFile(const TextRows& table, const std::string& path) {
    TextRows chart;
    chart.reserve(table.size());
    for (const std::vector<std::string>& row : table) {
        chart.emplace_back();
        // The component name is text and cannot be plotted, so the chart gets the columns before
        // it. Short rows are padded with blanks to give every line the same number of columns.
        for (int c = 0; c < kStressComponentColumn; ++c)
            chart.back().push_back(c < static_cast<int>(row.size()) ? row[static_cast<size_t>(c)] : std::string());
    }
    if (!ReplaceFileContents(path, DelimitedFileText(chart, "\t"))) {
        ShowMessage(FileSaveFailureMessage(path, "Error: Could not open output file"));
        return false;
    }
    return true;
}

void SetStressChartTitles(ChartFormat& record, const std::string& depthHeading, int pressureUnit,
                          const std::string& operation) {
    // Depth runs along the Y axis, so the axis is inverted to make it increase downwards.
    record.m_bYFlags[ChartAxisFlag::kInverted] = 1;
    record.m_strYAxisTitle = depthHeading;
    record.m_strXAxisTitle = "Stress " + StressPressureLabel(pressureUnit);
    record.m_strTitle = operation + " - Stress Data";
}

// The data and picture files exist only for this call, so BuildResultsChart must have finished
// with both when it returns. If the data file cannot be written, the chart record is left
// untouched.
void ViewStressChart(ProjectDocument& doc, const TextRows& table, const std::string& operation) {
    const std::string dataFile = StressChartDataPath(doc);
    const std::string image = StressChartPicturePath(doc);
    if (!WriteStressChartFile(table, dataFile))
        return;
    ChartFormat& record = doc.m_chartFormats[kStressChartSlot];
    SetStressChartTitles(record, TextRowsCell(table, 0, 0), doc.m_nPressureUnit, operation);
    BuildResultsChart(doc, dataFile, &record, image);
    std::error_code error;
    // The error code keeps a file that is absent or cannot be deleted from throwing; the leftover
    // is simply ignored.
    std::filesystem::remove(dataFile, error);
    std::filesystem::remove(image, error);
}

// Leaves the saving to ExportResultsTable and sets only the failure text, so the rest of the form
// keeps its defaults.
void ExportStressData(const GridModel& grid, const std::string& folder) {
    GridExportForm form;
    form.failure = "Error: Could not save output file";
    ExportResultsTable(grid, folder, form);
}
