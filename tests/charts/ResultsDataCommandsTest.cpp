/*
 * Runs the results data commands on a document whose result files lie in a scratch folder and
 * checks the tables they hand to the viewer. The fixture replaces the viewer with one that stores
 * copies, so a test can look at a table after its command has returned. A command places requests
 * in the document, such as a tension check or a component column, and these must reach its own
 * table and then be cleared. That is why the tests look at both the captured table and the
 * document, and run commands one after another.
 */
#include "charts/ResultsDataCommands.h"

#include "charts/ResultsTableContent.h"
#include "document/ProjectDocument.h"
#include "document/TempFileNames.h"
#include "platform/grid/GridModel.h"

#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

// Captures the tables the commands hand to the viewer.
struct ShownTables {
    // The lambda holds this object's address, so the object must stay where it is while the viewer
    // is installed. Pushing the table into the vector copies it, which keeps it valid after the
    // command ends.
    ShownTables() {
        m_previous = SetResultsTableViewer([this](ResultsTableContent& table) { shown.push_back(table); });
    }
    // Puts the earlier viewer back, so no later command can call into a destroyed object.
    ~ShownTables() { SetResultsTableViewer(m_previous); }
    std::vector<ResultsTableContent> shown;
    ResultsTableViewer m_previous;
};

namespace {



// Row 1 lies above its limit (3.00 against 2.00) and row 2 below it (1.00 against 2.00), so one
// file covers both colour cases. The headings fill columns 0 to 2, leaving column 3 for an added
// one.
const char* const kProfile = "Depth(ft)\tActual Dogleg\tCritical Rotating Dogleg\t\r\n"
                             "100.00\t3.00\t2.00\t\r\n"
                             "200.00\t1.00\t2.00\t\r\n";

} // namespace

class ResultsDataCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder has to be set before the paths are formed from it. The tests then write to
        // members such as m_strSppResults without assigning them.
        doc.m_strTempFolder = folder.Path().string() + "/";
        FormTempFilePaths(doc);
        doc.m_strLastFolder = "/projects";
    }
    void Run(int commandId) {
        const ResultsDataCommand* command = FindResultsDataCommand(commandId);
        // Keeps a null command from being dereferenced. A fatal failure leaves this helper only;
        // the calling test goes on.
        ASSERT_NE(command, nullptr) << commandId;
        RunResultsDataCommand(doc, *command);
    }

    // Members are destroyed in reverse order, so the earlier viewer is back before the document
    // and the folder go.
    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument doc;
    ShownTables tables;
};

// Every item, with the file it shows and the requests its table gets; none
// is left behind. Before any run each one tells that there is no data.
TEST_F(ResultsDataCommandsTest, EveryItemShowsItsFileWithItsRequests) {
    const struct {
        int id;
        std::string ProjectDocument::*file;
        int tension, component, compare, limit;
    } cases[] = {
        {32807, &ProjectDocument::m_strSppResults, 0, 0, -1, -1},
        {32867, &ProjectDocument::m_strSppResults, 0, 0, -1, -1},
        {32808, &ProjectDocument::m_strSsResults, 0, 0, -1, -1},
        {32869, &ProjectDocument::m_strSsResults, 0, 0, -1, -1},
        {32809, &ProjectDocument::m_strEcdResults, 0, 0, -1, -1},
        {32868, &ProjectDocument::m_strEcdResults, 0, 0, -1, -1},
        {33082, &ProjectDocument::m_strHoleCleaningResults, 0, 0, -1, -1},
        {32983, &ProjectDocument::m_strTndHlResults, 0, 0, -1, -1},
        {32984, &ProjectDocument::m_strTndTqResults, 0, 0, -1, -1},
        {32985, &ProjectDocument::m_strTndCombHlResults, 0, 0, -1, -1},
        {32986, &ProjectDocument::m_strTndCombTqResults, 0, 0, -1, -1},
        {32987, &ProjectDocument::m_strTndStretchResults, 0, 0, -1, -1},
        {32988, &ProjectDocument::m_strTndWrapsResults, 0, 0, -1, -1},
        {33013, &ProjectDocument::m_strTndApWobResults, 0, 0, -1, -1},
        {33014, &ProjectDocument::m_strTndApOpResults, 0, 0, -1, -1},
        {33188, &ProjectDocument::m_strTndExpandLinersResults, 0, 0, -1, -1},
        {33322, &ProjectDocument::m_strMsaData2, 0, 0, -1, -1},
        {32989, &ProjectDocument::m_strTndHlOffBtmSsResults, 1, 1, -1, -1},
        {32990, &ProjectDocument::m_strTndHlOnBtmSsResults, 1, 1, -1, -1},
        {32991, &ProjectDocument::m_strTndTqSsResults, 0, 1, -1, -1},
        {32992, &ProjectDocument::m_strTndSfResults, 0, 1, -1, -1},
        {33015, &ProjectDocument::m_strTndApWobSsResults, 0, 0, -1, -1},
        {33016, &ProjectDocument::m_strTndApOpSsResults, 0, 0, -1, -1},
        {33083, &ProjectDocument::m_strCasingWearResults, 0, 0, -1, -1},
        {33086, &ProjectDocument::m_strFatigueResults, 0, 1, 1, 2},
        {33092, &ProjectDocument::m_strPresureGradData, 0, 1, -1, -1},
        {33105, &ProjectDocument::m_strStandoffData, 0, 0, -1, -1},
    };
    // Must come before the loop that writes the files, since it relies on none of them existing
    // yet.
    for (const auto& c : cases) {
        ui.ExpectMessage("No results: press Calculate first");
        Run(c.id);
    }
    EXPECT_TRUE(tables.shown.empty());

    for (const auto& c : cases) {
        WriteWholeFile(doc.*c.file, kProfile);
        tables.shown.clear();
        Run(c.id);
        ASSERT_EQ(tables.shown.size(), 1u) << c.id;
        const ResultsTableContent& t = tables.shown[0];
        // Row 0 holds the headings, so this is the first data value of kProfile.
        EXPECT_EQ(t.m_rows[1][1], "3.00") << c.id;
        EXPECT_EQ(t.m_bTensionCheck, c.tension) << c.id;
        EXPECT_EQ(t.m_bComponentColumn, c.component) << c.id;
        EXPECT_EQ(t.m_nCompareCol, c.compare) << c.id;
        EXPECT_EQ(t.m_nLimitCol, c.limit) << c.id;
        // Checked after every run, because the next item uses the same document and would inherit
        // a request left here.
        EXPECT_EQ(doc.m_nResultsFlags, (std::array<int, 5>{0, 0, 0, 0, 0})) << c.id;
        EXPECT_EQ(doc.m_nResultsViewA, -1) << c.id;
        EXPECT_EQ(doc.m_nResultsViewB, -1) << c.id;
    }
    // The three hydraulics tables are plain: no export folder; the table
    // commands export to the project's last folder.
    WriteWholeFile(doc.m_strSppResults, kProfile);
    tables.shown.clear();
    Run(32807);
    Run(32983);
    ASSERT_EQ(tables.shown.size(), 2u);
    EXPECT_EQ(tables.shown[0].m_strExportFolder, "");
    EXPECT_EQ(tables.shown[1].m_strExportFolder, "/projects");
    EXPECT_EQ(tables.shown[1].m_bHookloadCheck, 1);
}

// A tension table that could not be opened leaves no tension check behind,
// and the fatigue table's yellow mark ends with it.
TEST_F(ResultsDataCommandsTest, RequestsEndWithTheirTable) {
    WriteWholeFile(doc.m_strTndTqResults, kProfile);
    WriteWholeFile(doc.m_strFatigueResults, kProfile);
    ui.ExpectMessage("No results: press Calculate first");
    // The off-bottom file was not written, so this run ends with the message. Its tension and
    // component requests must not pass to the torque table opened next, whose two columns are
    // therefore -1.
    Run(32989);
    Run(32984);
    ASSERT_EQ(tables.shown.size(), 1u);
    EXPECT_EQ(ResultsBucklingColumn(tables.shown[0]), -1);
    EXPECT_EQ(ResultsComponentColumn(tables.shown[0]), -1);

    Run(33086);
    Run(32984);
    ASSERT_EQ(tables.shown.size(), 3u);
    GridModel fatigue, next;
    FillResultsTableGrid(tables.shown[1], fatigue);
    FillResultsTableGrid(tables.shown[2], next);
    // The mark stands in the limit column: row 1 is yellow because 3.00 exceeds 2.00, while row 2
    // with 1.00 keeps colour 0.
    EXPECT_EQ(fatigue.CellBackColorAt(1, 2), kResultsYellow); // 3.00 above 2.00
    EXPECT_EQ(fatigue.CellBackColorAt(2, 2), 0u);
    EXPECT_EQ(fatigue.TextMatrix(0, 3), "Component");
    EXPECT_EQ(next.CellBackColorAt(1, 2), 0u);
    EXPECT_EQ(next.TextMatrix(0, 3), "");
}

// The ECD table takes the run's component tops with the marker texts of
// their drill-string rows, and the Component request as it stands.
TEST_F(ResultsDataCommandsTest, EcdTableDecoratesTheComponents) {
    WriteWholeFile(doc.m_strEcdResults, kProfile);
    // Element 0 is an empty placeholder and components count from 1, so the expected count is 2
    // for three rows. The marker text is set in the record with the same index as "Bit".
    doc.m_tndComponentDepths = {{}, {"Bit", "150"}, {"Drill Pipe", "0"}};
    doc.m_drillStringPage.m_componentRecords[1][29] = "PDC";
    Run(32809);
    ASSERT_EQ(tables.shown.size(), 1u);
    const ResultsTableContent& t = tables.shown[0];
    EXPECT_EQ(t.m_componentList, (TextRows{{}, {"Bit - PDC", "150"}, {"Drill Pipe", "0"}}));
    EXPECT_EQ(t.m_nComponentCount, 2);
    EXPECT_EQ(t.m_bComponentColumn, 0);
    // The marker text goes into the table's copy alone. Writing it back would add "PDC" again at
    // the next opening.
    EXPECT_EQ(doc.m_tndComponentDepths[1][0], "Bit");
}
