#include "input/StoredTableHeadings.h"

#include "base/SharedFormulas.h"
#include "base/UnitTexts.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/GridModel.h"

#include <array>
#include <string>
#include <vector>

namespace {

constexpr int kPanelColumns = 5;
constexpr int kDepthColumns = 7;

// The three heading rows of the well-control table (grid rows 0, 2, 4).
using WellControlHeadingRows = std::array<std::array<std::string, kPanelColumns>, 3>;

WellControlHeadingRows WellControlHeadingTexts(const PanelUnitCodes& units) {
    const std::string length = LengthUnitText(units.length);
    const std::string pressure = PressureUnitText(units.pressure);
    const std::string mudWeight = MudWeightUnitLabel(units.mudWeight);
    const std::string volume = VolumeUnitText(units.volume == 2 ? 2 : 1);
    auto in = [](const char* stem, const std::string& unit) { return std::string(stem) + " (" + unit + ")"; };
    return {{{in("Influx Gradient", pressure + "/" + length), in("Safety Margin", pressure),
              in("Kick IF", mudWeight), in("SW Density", mudWeight), in("Ann Cap", volume + "/" + length)},
             {in("MAASP", pressure), in("MASP (Pore)", pressure), in("MASP (Frac)", pressure),
              in("Kick Pressure", pressure), in("Kick Pressure", mudWeight)},
             {in("Kick Tolerance", volume), in("Kick Tolerance", mudWeight), in("Swabbed KT", volume),
              in("Operator KT", volume), in("Pit Gain", volume)}}};
}

} // namespace

PanelUnitCodes DocumentPanelUnits(const ProjectDocument& doc) {
    return {doc.m_nMudWeightUnit, doc.m_nLengthUnit, doc.m_nPressureUnit, doc.m_nVolumeUnit};
}

void WriteKtDepthHeadings(GridModel& ktDepths, const PanelUnitCodes& units) {
    const std::string length = LengthUnitText(units.length);
    const std::string mudWeight = MudWeightUnitLabel(units.mudWeight);
    const bool ppg = !(units.mudWeight >= 2 && units.mudWeight <= 6);
    const std::string headings[kDepthColumns] = {
        "",
        "MD (" + length + ")",
        "TVD (" + length + ")",
        "Inc (deg)",
        ppg ? std::string("Pore Press (ppg)") : "Pore Press(" + mudWeight + ")",
        ppg ? std::string("Frac Press (ppg)") : "Frac / LOT Press(" + mudWeight + ")",
        "Hydrostatic (" + PressureUnitText(units.pressure) + ")"};
    for (int col = 0; col < kDepthColumns; ++col)
        ktDepths.SetTextMatrix(0, col, headings[col]);
}

void WriteWellControlHeadings(GridModel& wellControl, const PanelUnitCodes& units) {
    const WellControlHeadingRows rows = WellControlHeadingTexts(units);
    for (int block = 0; block < 3; ++block)
        for (int col = 0; col < kPanelColumns; ++col)
            wellControl.SetTextMatrix(2 * block, col, rows[static_cast<size_t>(block)][static_cast<size_t>(col)]);
}

void WriteStoredTableHeadings(ProjectDocument& doc) {
    std::string& stored = doc.m_pressureGradients.m_strWellControlTable;
    GridStringTable table;
    int rows = -1;
    CellTextToTable(table, stored, rows);
    if (rows < 1)
        return;
    // Stored from grid row 0 and column 0: grid row r is table row r + 1,
    // grid column c is cell c + 1. Only the rows the table holds are
    // written, so a short table keeps its shape.
    const WellControlHeadingRows headings = WellControlHeadingTexts(DocumentPanelUnits(doc));
    bool changed = false;
    for (int block = 0; block < 3; ++block) {
        const int row = 2 * block + 1;
        if (row > rows || row >= static_cast<int>(table.size()))
            break;
        std::vector<std::string>& cells = table[static_cast<size_t>(row)];
        if (cells.size() < kPanelColumns + 1)
            cells.resize(kPanelColumns + 1);
        for (int col = 0; col < kPanelColumns; ++col) {
            std::string& cell = cells[static_cast<size_t>(col) + 1];
            const std::string& heading = headings[static_cast<size_t>(block)][static_cast<size_t>(col)];
            changed = changed || cell != heading;
            cell = heading;
        }
    }
    if (!changed)
        return;
    stored = JoinTableText(table, rows);
}
