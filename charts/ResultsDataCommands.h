#pragma once
// The data items of the Hydraulics Results and TAD Results menus: each shows
// one results file of the last run in the results table. The table commands
// leave their display requests in the project (tension check, Component
// column, the yellow limit mark) for ShowResultsTable, and take back the ones
// the table does not clear itself once it has closed. Pump pressure, surge
// and swab and ECD data read their file themselves into a plain table.

#include <span>
#include <string>

class ProjectDocument;

struct ResultsDataCommand {
    const char* handler; // the command's name
    int commandId;       // the menu item's
    int secondId;        // a further command identifier that reaches it, 0 when none
    std::string ProjectDocument::*file;
    // A table that reads its file itself; nullptr for the ShowResultsTable commands.
    void (*readsItself)(ProjectDocument& doc);
    int tensionCheck;    // 1: the tension check of the next table
    int componentColumn; // 1: the Component column, taken back afterwards
    int compareColumn;   // the yellow mark's columns, taken back afterwards; -1 none
    int limitColumn;
};

// Every data item, Hydraulics Results first, in menu order.
std::span<const ResultsDataCommand> ResultsDataCommands();
// The command reached by this identifier, or nullptr.
const ResultsDataCommand* FindResultsDataCommand(int commandId);
void RunResultsDataCommand(ProjectDocument& doc, const ResultsDataCommand& command);

// Hydraulics Results > Pump Pressure Data, Surge and Swab Data, ECD Data: the
// file in a table without checks or export folder. The ECD table also takes
// the component tops of the last torque-and-drag run, each description
// followed by " - " and the marker text of its drill-string row where it has
// one, and the Component request as it stands.
void OnPumpPressureData(ProjectDocument& doc);
void OnSurgeSwabData(ProjectDocument& doc);
void OnEcdData(ProjectDocument& doc);
