// The load-data grid around the calculation: its drop-down lists and the
// word / index display of the YES/NO and profile rows, the defaults of empty
// cells, and the filter of the load-case list and of the rows a case uses.

#include "casing/CasingProgramModel.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/Units.h"
#include "document/ProjectDocument.h"
#include "engines/casing/CasingLoadCases.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridRows.h"

#include <algorithm>
#include <cmath>
#include <array>

namespace {

constexpr std::array<int, 9> kYesNoLoadRows = {36, 37, 38, 39, 40, 41, 42, 43, 45};

} // namespace

// The rows most cases end with: temperature derating, the external profile
// and the five cement and mud options.
#define CASING_LOAD_OPTIONS 45, 35, 36, 37, 38, 39, 40

bool CasingProgramModel::IsYesNoLoadRow(int row) {
    return std::find(kYesNoLoadRows.begin(), kYesNoLoadRows.end(), row) != kYesNoLoadRows.end();
}

const std::vector<int>& CasingProgramModel::LoadCaseRows(int loadCase) {
    static const std::vector<std::vector<int>> kRows = {
        {16, 1, 3, 4, 2, 6, 21, 42, 41, CASING_LOAD_OPTIONS},   // 0
        {18, 42, 41, CASING_LOAD_OPTIONS},                      // 1
        {1, 3, 4, 2, 6, 21, 42, 41, CASING_LOAD_OPTIONS},       // 2
        {16, 42, 41, CASING_LOAD_OPTIONS},                      // 3
        {19, 42, 41, CASING_LOAD_OPTIONS},                      // 4
        {42, 41, CASING_LOAD_OPTIONS, 44},                      // 5
        {34, 11, 35, 45, 36, 37, 38, 39, 40},                   // 6
        {CASING_LOAD_OPTIONS},                                  // 7
        {CASING_LOAD_OPTIONS},                                  // 8
        {34, 12, 13, CASING_LOAD_OPTIONS},                      // 9
        {34, 25, 11, CASING_LOAD_OPTIONS},                      // 10
        {16, 1, 3, 4, 2, 6, 21, CASING_LOAD_OPTIONS},           // 11
        {26, CASING_LOAD_OPTIONS},                              // 12
        {16, 30, CASING_LOAD_OPTIONS},                          // 13
        {CASING_LOAD_OPTIONS},                                  // 14
        {9, CASING_LOAD_OPTIONS},                               // 15
        {15, CASING_LOAD_OPTIONS},                              // 16
        {23, 22, CASING_LOAD_OPTIONS},                          // 17
        {8, 7, 23, 22, CASING_LOAD_OPTIONS},                    // 18
        {15, 8, 7, CASING_LOAD_OPTIONS},                        // 19
        {29, 45},                                               // 20
        {17, 45},                                               // 21
        {30, 16, 45},                                           // 22
        {23, 22, 45},                                           // 23
        {1, 3, 4, 2, 6, 21, CASING_LOAD_OPTIONS},               // 24
        {25, CASING_LOAD_OPTIONS},                              // 25
        {38, 10, CASING_LOAD_OPTIONS},                          // 26
        {9, CASING_LOAD_OPTIONS},                               // 27
        {45, 36, 37, 38, 39, 40},                               // 28
        {43, 15, 8, 7, 35, 45, 36, 37, 38, 39, 40},             // 29
        {35, 45, 36, 37, 38, 39, 40},                           // 30
        {7, 35, 45, 36, 37, 38, 39, 40},                        // 31
        {7, 32, 45},                                            // 32
        {15, 8, 7, 45},                                         // 33
        {16, 8, 7, 45},                                         // 34
    };
    static const std::vector<int> kNone;
    return loadCase >= 0 && loadCase < static_cast<int>(kRows.size()) ? kRows[static_cast<size_t>(loadCase)] : kNone;
}

#undef CASING_LOAD_OPTIONS

void CasingProgramModel::ShowLoadDataLists() {
    // Each row of the load data holds its own kind of value, so each list
    // row carries its own list, offered whenever the row is current (a click
    // opens it) and shown through on every row at once; a list of the whole
    // column would read a pressure typed "0" as "YES" and leave a list row
    // without its list until an edit had begun there.
    GridModel& grid = m_gridLoadData;
    GridSetColumnListFromVector(grid, {}, 1);
    const std::string yesNo = GridIndexedComboList({"YES", "NO"});
    for (int row : kYesNoLoadRows)
        grid.SetCellComboList(row, 1, yesNo);
    grid.SetCellComboList(m_nRowExternalProfile, 1, GridIndexedComboList(m_externalProfiles));
    grid.SetCellComboList(m_nRowServiceProfile, 1, GridIndexedComboList(m_loadCaseNames));
}

void CasingProgramModel::OnLoadDataBeforeEdit(int /*row*/, int /*col*/) {
    // A YES/NO row offers "YES" and "NO", the profile rows their names, any
    // other row no list.
    ShowLoadDataLists();
}

void CasingProgramModel::OnLoadDataSelChange() {
    GridModel& grid = m_gridLoadData;
    ShowLoadDataLists();
    const int current = grid.Row();
    for (int row : kYesNoLoadRows) {
        std::string text = grid.TextMatrix(row, 1);
        if (text.empty() || text == "0")
            text = "YES";
        else if (text == "1")
            text = "NO";
        if (row == current)
            text = text == "YES" ? "0" : text == "NO" ? "1" : text;
        grid.SetTextMatrix(row, 1, text);
    }
    for (const auto& [row, names] : {std::pair<int, const std::vector<std::string>*>{m_nRowExternalProfile, &m_externalProfiles},
                                     std::pair<int, const std::vector<std::string>*>{m_nRowServiceProfile, &m_loadCaseNames}}) {
        std::string text = row == m_nRowExternalProfile ? CurrentExternalProfileName(grid.TextMatrix(row, 1))
                                                        : grid.TextMatrix(row, 1);
        if (text.empty() && !names->empty()) {
            text = row == m_nRowExternalProfile ? DefaultExternalProfile(ChosenLoadCase()) : names->front();
            if (row == m_nRowExternalProfile)
                m_bExternalProfileChosen = 0;
        }
        for (std::size_t i = 0; i < names->size(); ++i)
            if (text == FormatInt(static_cast<long long>(i)))
                text = (*names)[i];
        if (row == current) {
            const int index = MatchingListIndex(text, *names);
            if (index >= 0 && (*names)[static_cast<size_t>(index)] == text)
                text = FormatInt(index);
        }
        grid.SetTextMatrix(row, 1, text);
    }
    if (current != m_nRowExternalProfile && current != m_nRowServiceProfile)
        GridAutoSizeColumns(grid);
}

int CasingProgramModel::ChosenLoadCase() const {
    if (m_nLoadCaseIndex < 0 || m_nLoadCaseIndex >= static_cast<int>(m_loadCaseList.size()))
        return -1;
    const std::string& name = m_loadCaseList[static_cast<size_t>(m_nLoadCaseIndex)];
    const auto found = std::find(m_loadCaseNames.begin(), m_loadCaseNames.end(), name);
    return found == m_loadCaseNames.end() ? -1 : static_cast<int>(found - m_loadCaseNames.begin());
}

std::string CasingProgramModel::DefaultExternalProfile(int loadCase) const {
    constexpr size_t kFluidGradientsWithPore = 1;
    const bool collapse = loadCase >= 0 && static_cast<size_t>(loadCase) < m_loadCases.size() &&
                          m_loadCases[static_cast<size_t>(loadCase)].type == "COLLAPSE";
    if (m_externalProfiles.size() <= kFluidGradientsWithPore)
        return std::string();
    return m_externalProfiles[collapse ? kFluidGradientsWithPore : 0];
}

std::string CasingProgramModel::ExternalProfileRefusal(int loadCase) const {
    if (!LoadCaseTakesChosenExternalProfile(loadCase) || static_cast<size_t>(loadCase) >= m_loadCases.size())
        return std::string();
    const CasingLoadCase& c = m_loadCases[static_cast<size_t>(loadCase)];
    const ExternalProfileUse use = ExternalProfileUseOf(ExternalProfileType(m_nRowExternalProfile));
    const bool collapse = c.type == "COLLAPSE";
    if (!(collapse && use == ExternalProfileUse::BurstOnly) && !(c.type == "BURST" && use == ExternalProfileUse::CollapseOnly))
        return std::string();
    const std::string& text = m_gridLoadData.TextMatrix(m_nRowExternalProfile, 1);
    const int index = MatchingListIndex(CurrentExternalProfileName(text), m_externalProfiles);
    const std::string profile = index >= 0 ? m_externalProfiles[static_cast<size_t>(index)] : text;
    return "\"" + c.name + "\" is not worked on the external profile \"" + profile + "\": that profile is for " +
           (collapse ? "burst" : "collapse") + " loads only and would put " +
           (collapse ? "too little pressure behind the pipe for a collapse load"
                     : "too much pressure behind the pipe for a burst load") +
           ". Choose another in the load data's \"" + m_gridLoadData.TextMatrix(m_nRowExternalProfile, 0) + "\" row (\"" +
           DefaultExternalProfile(loadCase) + "\" for " + (collapse ? "collapse" : "burst") + ").";
}

void CasingProgramModel::SetLoadDataDefault(double value, int row) {
    if (!m_gridLoadData.TextMatrix(row, 1).empty())
        return;
    // The loads are worked from the text the grid holds, so a default is
    // written with the decimals that keep it within 0.5 %: two in ppg, psi
    // or lbs, up to four where a unit makes it small (0.2 ppg of ECD margin
    // is 0.024 sg, a 0.1 psi/ft gas gradient 0.023 bar/m; at two decimals
    // they would load as 0.02 and 0.02).
    int decimals = 2;
    while (decimals < 4 && std::fabs(TextToDouble(FormatFixed(value, decimals)) - value) > 0.005 * std::fabs(value))
        ++decimals;
    m_gridLoadData.SetTextMatrix(row, 1, FormatFixed(value, decimals));
}

void CasingProgramModel::FillLoadDataDefaults() {
    const double w = Units::PpgToMudWeight(1.0, m_doc.m_nMudWeightUnit);
    const double d = Units::FeetToLength(1.0, m_doc.m_nLengthUnit);
    SetLoadDataDefault(15.8 * w, m_nRowLeadSlurryWt);
    SetLoadDataDefault(15.8 * w, m_nRowTailSlurryWt);
    SetLoadDataDefault(0.0, m_nRowTailLength);
    SetLoadDataDefault(8.33 * w, m_nRowMixWaterWt);
    SetLoadDataDefault(8.6 * w, m_nRowPackerFluidWt);
    SetLoadDataDefault(8.6 * w, m_nRowInjectionFluid);
    SetLoadDataDefault(0.2 * w, m_nRowDrillingEcd);
    SetLoadDataDefault(1.92 * w, m_nRowOilGasWt);
    SetLoadDataDefault(100.0 * d, m_nRowRunningSpeed);
    SetLoadDataDefault(Units::BarrelsToVolume(50.0, m_doc.m_nVolumeUnit), m_nRowKickVolume);
    SetLoadDataDefault(GridCellNumber(m_gridKickTolerance, 1, m_nColKickIntensity), m_nRowKickIntensity);
    SetLoadDataDefault(GridCellNumber(m_gridKickTolerance, 1, m_nColGasGradient), m_nRowGasGradient);
    // 100000 lbs of overpull under the force caption: 45.37 Tons, 44.48 kdaN.
    SetLoadDataDefault(100000.0 / Units::PoundsPerForceCaption(m_doc.m_nWeightUnit), m_nRowOverpull);
    SetLoadDataDefault(100.0, m_nRowCasingEvacuation);
    SetLoadDataDefault(100.0, m_nRowTubingEvacuation);
    for (int row : {m_nRowSurfacePressure, m_nRowShutInWhp, m_nRowAppliedForce, m_nRowInjectionPressure,
                    m_nRowMudWaterInterface, m_nRowSurfaceForce})
        SetLoadDataDefault(0.0, row);
}

void CasingProgramModel::OnLoadTypeCloseUp() {
    const int type = m_nLoadTypeIndex;
    const int operation = m_nOperationIndex;
    if (type < 0)
        return;
    const std::string wantedOperation =
        operation >= 0 && operation < static_cast<int>(m_operations.size()) ? m_operations[static_cast<size_t>(operation)] : "ALL";
    m_loadCaseList.clear();
    const int count = std::min(m_nLoadCaseCount, static_cast<int>(m_loadCases.size()));
    for (int i = 0; i < count; ++i) {
        const CasingLoadCase& c = m_loadCases[static_cast<size_t>(i)];
        const bool operationPasses = wantedOperation == "ALL" || c.operation == wantedOperation;
        const bool passes = type == 0   ? c.type == "BURST" && operationPasses
                            : type == 1 ? c.type == "COLLAPSE" && operationPasses
                            : type == 2 ? c.type == "TENSION"
                                        : true;
        if (passes)
            m_loadCaseList.push_back(c.name);
    }
    m_nLoadCaseIndex = 0;
    FilterLoadDataRows(m_nLoadCaseIndex);
    FollowLoadCaseWithExternalProfile();
}

void CasingProgramModel::ShowDefaultExternalProfile() {
    GridModel& grid = m_gridLoadData;
    const std::string name = DefaultExternalProfile(ChosenLoadCase());
    const int index = MatchingListIndex(name, m_externalProfiles);
    // The current row shows the list index, as the list rows do.
    grid.SetTextMatrix(m_nRowExternalProfile, 1,
                       grid.Row() == m_nRowExternalProfile && index >= 0 ? FormatInt(index) : name);
    m_bExternalProfileChosen = 0;
}

void CasingProgramModel::FollowLoadCaseWithExternalProfile() {
    // The window's default belongs to the case it was written for: the burst
    // default puts no pressure behind the pipe above the prior shoe's pore
    // minimum, too little for a collapse load, so a collapse case chosen on
    // it is worked on the pore pressure outside. The engineer's own profile
    // is never replaced: a case that cannot be worked on it is refused at
    // Calculate in words naming both.
    const std::string& text = m_gridLoadData.TextMatrix(m_nRowExternalProfile, 1);
    if (!text.empty() && (m_bExternalProfileChosen == 1 || !LoadCaseTakesChosenExternalProfile(ChosenLoadCase())))
        return;
    ShowDefaultExternalProfile();
}

void CasingProgramModel::StoreShownLoadData(size_t entry) {
    GridModel& grid = m_gridLoadData;
    const std::string profile = grid.TextMatrix(m_nRowExternalProfile, 1);
    if (m_bExternalProfileChosen == 0)
        grid.SetTextMatrix(m_nRowExternalProfile, 1, std::string());
    m_kept.GridToTable(grid, 1, 1, TablePlace(&m_doc.m_pressureGradients.m_casingLoadData, static_cast<int>(entry)),
                       m_rowLoadData[entry]);
    grid.SetTextMatrix(m_nRowExternalProfile, 1, profile);
}

void CasingProgramModel::FilterLoadDataRows(int comboIndex) {
    GridModel& grid = m_gridLoadData;
    if (m_bFilterLoads != 1) {
        for (int row = 1; row < grid.Rows(); ++row)
            grid.SetRowHidden(row, false);
        return;
    }
    for (int row = 1; row < grid.Rows(); ++row)
        grid.SetRowHidden(row, true);
    // The case by its name: the list index names a table row only unfiltered.
    if (comboIndex < 0 || comboIndex >= static_cast<int>(m_loadCaseList.size()))
        return;
    const std::string& name = m_loadCaseList[static_cast<size_t>(comboIndex)];
    const auto found = std::find(m_loadCaseNames.begin(), m_loadCaseNames.end(), name);
    const int loadCase = static_cast<int>(found - m_loadCaseNames.begin());
    for (int row : LoadCaseRows(loadCase))
        grid.SetRowHidden(row, false);
}
