/*
 * Shows results files as tables, chosen by menu id from a constant list. A command either calls a
 * function that reads its file itself, or leaves display requests in the project, calls
 * ShowResultsTable, which picks them up, and then withdraws them. Those requests are shared state
 * that the next table would also see, so raising and withdrawing them must stay paired.
 */
#include "charts/ResultsDataCommands.h"

#include "charts/ResultsTableContent.h"
#include "document/ProjectDocument.h"

#include <algorithm>

namespace {

using Doc = ProjectDocument;

// The slot of a drill-string row's record holding the text that decorates
// its component's marker.
constexpr int kMarkerTextSlot = 29;

// A table command: the requests before, the table, the requests taken back.
constexpr ResultsDataCommand Table(const char* handler, int id, std::string Doc::*file, int tension = 0,
                                   int component = 0, int compare = -1, int limit = -1) {
    // Leaves the second id at 0 and the reader null, which sends the command through
    // ShowResultsTable. The defaults ask for no check, no Component column and no limit mark.
    return {handler, id, 0, file, nullptr, tension, component, compare, limit};
}

// Only the first three entries have a second id and a reader of their own. Their request fields
// have no effect, because RunResultsDataCommand returns before looking at them.
constexpr ResultsDataCommand kResultsDataCommands[] = {
    {"OnPumpPressureData", 32807, 32867, &Doc::m_strSppResults, OnPumpPressureData, 0, 0, -1, -1},
    {"OnSurgeSwabData", 32808, 32869, &Doc::m_strSsResults, OnSurgeSwabData, 0, 0, -1, -1},
    {"OnEcdData", 32809, 32868, &Doc::m_strEcdResults, OnEcdData, 0, 0, -1, -1},
    Table("OnMinimumFlowrateData", 33082, &Doc::m_strHoleCleaningResults),
    Table("OnDrillingDataHookloads", 32983, &Doc::m_strTndHlResults),
    Table("OnDrillingDataTorques", 32984, &Doc::m_strTndTqResults),
    Table("OnDrillingDataReamingHookloads", 32985, &Doc::m_strTndCombHlResults),
    Table("OnDrillingDataReamingTorques", 32986, &Doc::m_strTndCombTqResults),
    Table("OnDrillingDataPipeStretch", 32987, &Doc::m_strTndStretchResults),
    Table("OnDrillingDataPipeTwist", 32988, &Doc::m_strTndWrapsResults),
    Table("OnDrillingDataApparentWob", 33013, &Doc::m_strTndApWobResults),
    Table("OnDrillingDataApparentOp", 33014, &Doc::m_strTndApOpResults),
    Table("OnDrillingDataExpandableLiners", 33188, &Doc::m_strTndExpandLinersResults),
    Table("OnDrillingDataBucklingDetection", 33322, &Doc::m_strMsaData2),
    Table("OnSnapshotDataOffBottomTensions", 32989, &Doc::m_strTndHlOffBtmSsResults, 1, 1),
    Table("OnSnapshotDataOnBottomTensions", 32990, &Doc::m_strTndHlOnBtmSsResults, 1, 1),
    Table("OnSnapshotDataTorques", 32991, &Doc::m_strTndTqSsResults, 0, 1),
    Table("OnSnapshotDataSideforces", 32992, &Doc::m_strTndSfResults, 0, 1),
    Table("OnSnapshotDataApparentWob", 33015, &Doc::m_strTndApWobSsResults),
    Table("OnSnapshotDataApparentOp", 33016, &Doc::m_strTndApOpSsResults),
    Table("OnSnapshotDataCasingWear", 33083, &Doc::m_strCasingWearResults),
    Table("OnSnapshotDataDrillPipeFatigue", 33086, &Doc::m_strFatigueResults, 0, 1, 1, 2),
    Table("OnSnapshotDataPressure", 33092, &Doc::m_strPresureGradData, 0, 1),
    Table("OnSnapshotDataCasingStandoff", 33105, &Doc::m_strStandoffData),
};

} // namespace

std::span<const ResultsDataCommand> ResultsDataCommands() { return kResultsDataCommands; }

const ResultsDataCommand* FindResultsDataCommand(int commandId) {
    // The test for 0 is needed because 0 means no second id; without it, looking up id 0 would
    // return the first entry that has none.
    for (const ResultsDataCommand& command : kResultsDataCommands)
        if (command.commandId == commandId || (command.secondId != 0 && command.secondId == commandId))
            return &command;
    return nullptr;
}

void RunResultsDataCommand(ProjectDocument& doc, const ResultsDataCommand& command) {
    if (command.readsItself) {
        command.readsItself(doc);
        return;
    }
    // Not taken back below, because ShowResultsTable clears this flag itself, whether or not the
    // file could be read.
    if (command.tensionCheck == 1)
        doc.m_nResultsFlags[0] = 1;
    if (command.componentColumn == 1)
        doc.m_nResultsFlags[1] = 1;
    // The fatigue command passes 1 and 2, so rows whose column 1 exceeds column 2 get the mark.
    if (command.compareColumn >= 0) {
        doc.m_nResultsViewA = command.compareColumn;
        doc.m_nResultsViewB = command.limitColumn;
    }
    const std::string path = doc.*command.file;
    ShowResultsTable(doc, path);
    // ShowResultsTable leaves the view columns and the Component flag alone, so they are withdrawn
    // here; otherwise the next table would show them too.
    if (command.compareColumn >= 0) {
        doc.m_nResultsViewA = -1;
        doc.m_nResultsViewB = -1;
    }
    // Lowered only if this command raised it, so a request set elsewhere stays for other tables.
    if (command.componentColumn == 1)
        doc.m_nResultsFlags[1] = 0;
}

void OnPumpPressureData(ProjectDocument& doc) {
    ResultsTableContent table;
    if (ReadResultsTableContent(doc.m_strSppResults, table))
        ShowResultsTableContent(table);
}

void OnSurgeSwabData(ProjectDocument& doc) {
    ResultsTableContent table;
    if (ReadResultsTableContent(doc.m_strSsResults, table))
        ShowResultsTableContent(table);
}

void OnEcdData(ProjectDocument& doc) {
    ResultsTableContent table;
    if (!ReadResultsTableContent(doc.m_strEcdResults, table))
        return;
    // A copy, because marker texts are appended below; on the project's own list they would be
    // added again at each opening.
    TextRows components = doc.m_tndComponentDepths;
    const ComponentRecords& records = doc.m_drillStringPage.m_componentRecords;
    const size_t decorated = std::min(components.size(), records.size());
    // Row 0 is the heading and is skipped. Component row k is paired with drill-string record k,
    // and the loop ends with the shorter list.
    for (size_t k = 1; k < decorated; ++k) {
        const std::string& marker = records[k][kMarkerTextSlot];
        // A component "Drill Pipe" with the marker text "Stab" becomes "Drill Pipe - Stab".
        if (!marker.empty() && !components[k].empty())
            components[k][0] += " - " + marker;
    }
    table.m_componentList = std::move(components);
    // Counted from the table's list because the local one has just been moved away. The heading is
    // not counted, and an empty list gives 0 instead of -1.
    table.m_nComponentCount = std::max(static_cast<int>(table.m_componentList.size()) - 1, 0);
    table.m_bComponentColumn = doc.m_nResultsFlags[1];
    ShowResultsTableContent(table);
}
