#include "wellsite_tools/TallyBhaPage.h"

#include "base/NumberText.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/GridRows.h"
#include "platform/grid/KeptNumbers.h"
#include "wellsite_tools/TallyGridRules.h"

#include <algorithm>

namespace {

// For each drill-string component type: the positions of "Connection Top"
// and "Connection Bottom" in its property list (0: the type has none to
// copy; drill pipe rows carry no connections on a BHA sheet), and the
// well-site tool type the BHA sheet names it by (-1 where the sheet's list
// has no such tool; a bit is a PDC or a rock bit by its own Bit Type).
struct BhaImportType {
    int up;
    int down;
    int sheetType;
};
constexpr int kBhaSheetRockBit = 10;
constexpr int kBhaSheetPdcBit = 11;
constexpr BhaImportType kBhaImportTypes[] = {
    {4, 0, kBhaSheetPdcBit}, // Bit
    {4, 5, 42},              // Hole Opener / UR: "Hole Opener"
    {4, 5, -1},              // Circ Sub
    {2, 3, 4},               // X/O: "Crossover(BxP)", box up and pin down as a BHA runs
    {5, 6, 40},              // RSS
    {5, 6, 37},              // MWD/LWD: "MWD / LWD"
    {5, 6, 38},              // Motor
    {5, 6, 38},              // Turbine: a turbodrill is the string's downhole motor
    {5, 6, 39},              // Stabilizer: "Stabiliser"
    {2, 3, 12},              // Drill Collar
    {0, 0, 36},              // Drill Pipe / HWDP
    {2, 3, 16},              // Jar
    {2, 3, -1},              // Accelerator
    {3, 4, -1},              // Sub
    {1, 2, 41},              // Liner: "Casing / Liner"
    {1, 2, 41},              // Casing / Tubing: "Casing / Liner"
    {2, 3, -1},              // Agitator
    {5, 6, 42},              // Reamer: "Hole Opener"
};
// The bit's "Bit Type" property (position 6): "PDC" or "TRICONE".
constexpr int kBhaBitTypePosition = 6;

TextRows& BhaEntries(ProjectDocument& doc) {
    // Ten entries of three texts, whatever the record held before.
    TextRows& bhas = doc.m_bhaSheet.m_bhas;
    for (size_t i = bhas.size(); i < TallyBhaPage::kBhaCount; ++i)
        bhas.push_back({"BHA #" + std::to_string(i + 1), "", ""});
    for (auto& entry : bhas)
        if (entry.size() < 3)
            entry.resize(3);
    return bhas;
}

} // namespace

const std::vector<std::string>& TallyBhaPage::ComponentTypes() {
    static const std::vector<std::string> types{
        "Anchor, Cup, & Receptacle(MNS)", "Anchor, Sensor, Cup, & Receptacle(MNS)", "Bumper Sub", "Cone(MNS)",
        "Crossover(BxP)", "Crossover(BxB)", "Crossover(PxP)", "Debris Sub", "Disconnect(MNS)", "Drain Sub",
        "Drill Bit(Rock)", "Drill Bit(PDC)", "Drill Collar", "Drive Unit(MNS)", "D - D Sub(MNS)", "Globe Basket",
        "Jar", "Junk Basket", "No Go(top)", "No Go(bottom)", "Pony Collar(BxP)", "Pony Collar(PxB)", "Shoe Magnet",
        "Stabbing Sub(MNS)", "String Float", "String Magnet(BxP)", "String Magnet(PxB)", "String Mill(BxP)",
        "String Mill(PxB)", "Taper Mill(B)", "Taper Mill(P)", "Tubing", "Valve(MNS)", "Flapper Valve(MNS)",
        "Venturi Basket", "X / R Nipple", "Drill Pipe / HWDP", "MWD / LWD", "Motor", "Stabiliser", "RSS",
        "Casing / Liner", "Hole Opener"};
    return types;
}

std::string TallyBhaPage::ComponentName(const std::string& cell) {
    return TallyTypeName(cell, ComponentTypes());
}

void TallyBhaPage::SetUpPage(ProjectDocument& doc, int* saved) {
    m_pDoc = &doc;
    m_pSaved = saved;
    BhaEntries(doc);
    m_grid.SetRedraw(false);
    m_grid.SetCols(kColumns);
    m_grid.SetRows(2);
    GridSetColumnListFromVector(m_grid, ComponentTypes(), kComponentTypeCol);
    m_nSelectedBha = 0;
    LoadBha(0);
    m_grid.SetRedraw(true);
}

void TallyBhaPage::WriteHeadings() {
    const std::string length = TallyLengthLabel(m_pDoc->m_nLengthUnit);
    const std::string diameter = TallyDiameterLabel(m_pDoc->m_nDiameterUnit);
    const char* names[kColumns] = {"",         "Component Type", "Description",  "Connection Up",
                                   "Connection Dn", "Torque",    "OD",           "ID",
                                   "Fish Neck OD",  "Fish Neck Length", "Length", "Total Length"};
    const std::string units[kColumns] = {"", "", "", "", "", TallyTorqueLabel(m_pDoc->m_nWeightUnit), diameter, diameter,
                                         diameter, length, length, length};
    for (int col = 0; col < kColumns; ++col)
        m_grid.SetTextMatrix(0, col, names[col] + units[col]);
}

void TallyBhaPage::LoadBha(int index) {
    TextRows& bhas = BhaEntries(*m_pDoc);
    m_nSelectedBha = std::clamp(index, 0, static_cast<int>(bhas.size()) - 1);
    const std::vector<std::string>& entry = bhas[static_cast<size_t>(m_nSelectedBha)];
    // A BHA with no table shows an empty one: nothing of the BHA shown before stays.
    m_grid.SetRows(1);
    if (!entry[1].empty())
        m_pDoc->m_keptNumbers.TableToGrid(TablePlace(entry[1]), entry[1], m_grid, 0, 0);
    if (m_grid.Rows() < 2)
        m_grid.SetRows(2);
    // A table never reopens longer than its 100 rows and entry row.
    if (m_grid.Rows() > kTallyMaxLastRow + 1)
        m_grid.SetRows(kTallyMaxLastRow + 1);
    m_strLengthCrossovers = entry[2].empty() ? "0.0" : entry[2];
    WriteHeadings();
    RefreshGrid();
}

void TallyBhaPage::RefreshGrid() {
    const bool redraw = m_grid.Redraw();
    m_grid.SetRedraw(false);
    GridRenumberRows(m_grid);
    GridAutoSizeColumns(m_grid);
    for (int row = 0; row < m_grid.Rows(); ++row)
        m_grid.SetCellBackColorAt(row, m_nTotalLengthCol, kGridReadOnlyColor);
    CalcTotalLengths();
    for (int col = 2; col < m_grid.Cols(); ++col)
        GridSetColumnAlignment(m_grid, col);
    m_grid.SetRedraw(redraw);
}

void TallyBhaPage::CalcTotalLengths() {
    WriteRunningTotal(m_grid, m_nLengthCol, m_nTotalLengthCol);
}

void TallyBhaPage::MarkChanged() {
    if (m_pSaved)
        *m_pSaved = 0;
}

void TallyBhaPage::OnGridAfterEdit(int row, int col) {
    MarkChanged();
    TallyAfterEdit(m_grid, row, col, {kTorqueCol, kOdCol, kIdCol},
                   {kTorqueCol, kOdCol, kIdCol, kFishNeckOdCol, kFishNeckLengthCol, m_nLengthCol, m_nTotalLengthCol},
                   {kDescriptionCol, m_nLengthCol});
    RefreshGrid();
}

bool TallyBhaPage::OnGridBeforeEdit(int row, int col) const {
    return m_grid.CellBackColorAt(row, col) == kGridReadOnlyColor;
}

bool TallyBhaPage::HandleGridKey(int code) {
    const int result = TallyGridKey(m_grid, code, {{kTorqueCol, kOdCol, kIdCol}, {kFishNeckOdCol, kFishNeckLengthCol, m_nLengthCol}});
    if (result > 0) {
        RefreshGrid();
        MarkChanged();
    }
    return result >= 0;
}

void TallyBhaPage::SetLengthCrossovers(const std::string& text) {
    if (text == m_strLengthCrossovers)
        return;
    m_strLengthCrossovers = text;
    MarkChanged();
}

void TallyBhaPage::StoreSelectedBha() {
    std::vector<std::string>& entry = BhaEntries(*m_pDoc)[static_cast<size_t>(m_nSelectedBha)];
    m_pDoc->m_keptNumbers.GridToTable(m_grid, 0, 0, TablePlace(entry[1]), entry[1]);
    entry[2] = m_strLengthCrossovers;
}

double TallyBhaPage::LengthCrossoversNumber() const {
    // The exact number kept behind the stored text while the page shows it.
    if (m_pDoc) {
        const TextRows& bhas = m_pDoc->m_bhaSheet.m_bhas;
        if (m_nSelectedBha >= 0 && static_cast<size_t>(m_nSelectedBha) < bhas.size()) {
            const std::vector<std::string>& entry = bhas[static_cast<size_t>(m_nSelectedBha)];
            if (entry.size() > 2 && entry[2] == m_strLengthCrossovers)
                if (const double* kept = m_pDoc->m_keptNumbers.FieldValue(entry[2]))
                    return *kept;
        }
    }
    return TallyNumber(m_strLengthCrossovers);
}

void TallyBhaPage::SelectBha(int index) {
    if (index < 0 || index >= static_cast<int>(BhaEntries(*m_pDoc).size()) || index == m_nSelectedBha)
        return;
    StoreSelectedBha();
    m_grid.SetRedraw(false);
    LoadBha(index);
    m_grid.SetRedraw(true);
}

std::vector<std::string> TallyBhaPage::BhaNames() const {
    std::vector<std::string> names;
    for (const auto& entry : m_pDoc->m_bhaSheet.m_bhas)
        names.push_back(entry.empty() ? std::string() : entry[0]);
    return names;
}

void TallyBhaPage::ImportBha() {
    const GridModel& string = m_pDoc->m_drillStringPage.m_drillStringGrid;
    const ComponentRecords& records = m_pDoc->m_drillStringPage.m_componentRecords;
    m_grid.SetRedraw(false);
    m_grid.SetRows(std::clamp(string.Rows(), 2, kTallyMaxLastRow + 1));
    for (int row = 1; row < m_grid.Rows(); ++row) {
        const std::pair<int, int> copies[] = {{1, kDescriptionCol}, {2, kOdCol}, {3, kIdCol}, {8, m_nLengthCol},
                                              {9, m_nTotalLengthCol}};
        for (const auto& [from, to] : copies)
            m_grid.SetTextMatrix(row, to, string.TextMatrix(row, from));
        std::string up, down, sheetType;
        if (row < static_cast<int>(records.size())) {
            const ComponentRecord& record = records[static_cast<size_t>(row)];
            const std::string& type = record[7];
            const int code = !type.empty() && IsAllDigits(type) ? TextToInt(type) : -1;
            if (code >= 0 && code < static_cast<int>(std::size(kBhaImportTypes))) {
                const BhaImportType& at = kBhaImportTypes[code];
                if (at.up > 0)
                    up = record[at.up + 11];
                if (at.down > 0)
                    down = record[at.down + 11];
                int sheet = at.sheetType;
                if (sheet == kBhaSheetPdcBit && record[kBhaBitTypePosition + 11] == "TRICONE")
                    sheet = kBhaSheetRockBit;
                if (sheet >= 0)
                    sheetType = std::to_string(sheet);
            }
        }
        // Every imported row names its tool where the sheet's list has it
        // (the stick-up's BHA length ends at the last row with a type); a
        // type left from the table before would name another tool.
        m_grid.SetTextMatrix(row, kComponentTypeCol, sheetType);
        m_grid.SetTextMatrix(row, kConnectionUpCol, up);
        m_grid.SetTextMatrix(row, kConnectionDnCol, down);
    }
    RefreshGrid();
    m_grid.SetRedraw(true);
    // The table changed: leaving without saving must ask.
    MarkChanged();
}
