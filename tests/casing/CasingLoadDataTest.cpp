// The load-data grid of the casing design window without the window: the
// rows each load case uses under the filter, the load-case list by type and
// operation, the YES/NO and profile rows shown as words off the current row
// and as list indexes on it, and the defaults of empty cells by unit.

#include "casing/CasingProgramModel.h"

#include "base/MaterialGrades.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridModel.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct CasingLoadData : ::testing::Test {
    TestUserInterface ui;
    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    std::unique_ptr<CasingProgramModel> model;

    void Open() {
        doc->ApplyInitialRecordValues();
        doc->m_materialGrades = BuiltInMaterialGrades();
        model = std::make_unique<CasingProgramModel>(*doc);
        model->OnInitDialog();
    }
    // The labels of the rows the load-data grid shows, without their units.
    std::vector<std::string> ShownRows() const {
        std::vector<std::string> labels;
        const GridModel& grid = model->m_gridLoadData;
        for (int row = 1; row < grid.Rows(); ++row)
            if (!grid.RowHidden(row))
                labels.push_back(grid.TextMatrix(row, 0).substr(0, grid.TextMatrix(row, 0).find(" (")));
        return labels;
    }
    void Choose(int type, int operation) {
        model->m_nLoadTypeIndex = type;
        model->m_nOperationIndex = operation;
        model->OnLoadFilterChange();
    }
};

TEST_F(CasingLoadData, TheFilterShowsTheRowsOfTheChosenCase) {
    Open();
    model->m_bFilterLoads = 1;
    Choose(4, 3); // ALL, ALL
    ASSERT_EQ(model->m_loadCaseList.size(), 35u);
    model->FilterLoadDataRows(20);
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"Est Flowing Bottom Hole Pressure", "Inc Temp Derating"}));
    model->FilterLoadDataRows(1); // Overpull force - Axial
    EXPECT_EQ(ShownRows().front(), "Overpull");
    EXPECT_EQ(ShownRows().size(), 10u);

    model->m_bFilterLoads = 0;
    model->FilterLoadDataRows(20);
    EXPECT_EQ(ShownRows().size(), 45u) << "without the filter every row shows";
}

TEST_F(CasingLoadData, TypeAndOperationChooseTheListedCases) {
    Open();
    model->m_bFilterLoads = 1;
    Choose(1, 2); // COLLAPSE, PRODUCTION TUBING
    const std::vector<std::string> tubing(model->m_loadCaseNames.begin() + 32, model->m_loadCaseNames.begin() + 35);
    EXPECT_EQ(model->m_loadCaseList, tubing);
    EXPECT_EQ(model->m_nLoadCaseIndex, 0);
    // The rows of case 32 for the first item: packer fluid, tubing
    // evacuation, temperature derating.
    const std::vector<std::string> shown = ShownRows();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], model->m_loadDataLabels[6].substr(0, model->m_loadDataLabels[6].find(" (")));
    for (int operation = 0; operation < 4; ++operation) {
        Choose(2, operation); // AXIAL
        EXPECT_EQ(model->m_loadCaseList,
                  std::vector<std::string>(model->m_loadCaseNames.begin(), model->m_loadCaseNames.begin() + 6))
            << operation;
    }
    for (int type = 0; type < 2; ++type) {
        Choose(type, 3);
        std::size_t expected = 0;
        for (const CasingLoadCase& c : model->m_loadCases)
            expected += c.type == (type == 0 ? "BURST" : "COLLAPSE") ? 1 : 0;
        EXPECT_EQ(model->m_loadCaseList.size(), expected) << type;
    }
}

TEST_F(CasingLoadData, YesNoAndProfileRowsShowWordsOffTheCurrentRow) {
    Open();
    GridModel& grid = model->m_gridLoadData;
    const int mudDrop = CasingProgramModel::m_nRowAllowMudDrop;
    grid.Select(mudDrop, 1);
    model->OnLoadDataBeforeEdit(mudDrop, 1);
    // Each list row offers its own list; the column offers none, so that a
    // number typed "0" or "1" elsewhere never reads as "YES" or "NO".
    EXPECT_EQ(grid.CellComboList(mudDrop, 1), "|#0;YES|#1;NO");
    EXPECT_EQ(grid.CellComboList(CasingProgramModel::m_nRowExternalProfile, 1).substr(0, 42),
              "|#0;Above / Below Prior Shoe (Burst Only)|");
    EXPECT_EQ(grid.CellComboList(CasingProgramModel::m_nRowOverpull, 1), "");
    model->OnLoadDataSelChange();
    EXPECT_EQ(grid.TextMatrix(mudDrop, 1), "0") << "the current row shows the list index";
    grid.SetTextMatrix(mudDrop, 1, "1"); // NO picked
    grid.SetTextMatrix(CasingProgramModel::m_nRowExternalProfile, 1, "2");
    grid.Select(CasingProgramModel::m_nRowOverpull, 1);
    model->OnLoadDataSelChange();
    EXPECT_EQ(grid.TextMatrix(mudDrop, 1), "NO");
    EXPECT_EQ(grid.TextMatrix(CasingProgramModel::m_nRowGoodCementJob, 1), "YES") << "empty reads YES";
    EXPECT_EQ(grid.TextMatrix(CasingProgramModel::m_nRowExternalProfile, 1), model->m_externalProfiles[2]);
    EXPECT_EQ(grid.TextMatrix(CasingProgramModel::m_nRowServiceProfile, 1), model->m_loadCaseNames[0]);
    grid.Select(CasingProgramModel::m_nRowExternalProfile, 1);
    model->OnLoadDataSelChange();
    EXPECT_EQ(grid.TextMatrix(CasingProgramModel::m_nRowExternalProfile, 1), "2");
    model->OnLoadDataBeforeEdit(CasingProgramModel::m_nRowOverpull, 1);
    EXPECT_EQ(grid.CellComboList(CasingProgramModel::m_nRowOverpull, 1), "");
    EXPECT_EQ(grid.ColComboList(1), "");
    // A text that is neither a name nor an index keeps its text.
    grid.SetTextMatrix(CasingProgramModel::m_nRowServiceProfile, 1, "my own");
    model->OnLoadDataSelChange();
    EXPECT_EQ(grid.TextMatrix(CasingProgramModel::m_nRowServiceProfile, 1), "my own");
}

TEST_F(CasingLoadData, EmptyCellsTakeTheirDefaultsInTheProjectsUnits) {
    struct Case {
        int volume, weight, mudWeight, length;
        const char* kickVolume;
        const char* overpull;
        const char* leadSlurry;
        const char* runningSpeed;
    };
    for (const Case& c : {Case{1, 1, 1, 1, "50.00", "100000.00", "15.80", "100.00"},
                          Case{2, 2, 2, 3, "7.95", "45.36", "1.89", "30.48"}, // 100,000 lb x 0.45359237
                          Case{1, 3, 1, 2, "50.00", "44.48", "15.80", "100.00"}}) {
        doc = std::make_unique<ProjectDocument>();
        doc->m_nVolumeUnit = c.volume;
        doc->m_nWeightUnit = c.weight;
        doc->m_nMudWeightUnit = c.mudWeight;
        doc->m_nLengthUnit = c.length;
        Open();
        GridModel& grid = model->m_gridLoadData;
        for (int row = 1; row < grid.Rows(); ++row)
            grid.SetTextMatrix(row, 1, "");
        grid.SetTextMatrix(CasingProgramModel::m_nRowTailLength, 1, "250");
        model->FillLoadDataDefaults();
        EXPECT_EQ(grid.TextMatrix(CasingProgramModel::m_nRowKickVolume, 1), c.kickVolume);
        EXPECT_EQ(grid.TextMatrix(CasingProgramModel::m_nRowOverpull, 1), c.overpull);
        EXPECT_EQ(grid.TextMatrix(CasingProgramModel::m_nRowLeadSlurryWt, 1), c.leadSlurry);
        EXPECT_EQ(grid.TextMatrix(CasingProgramModel::m_nRowRunningSpeed, 1), c.runningSpeed);
        EXPECT_EQ(grid.TextMatrix(CasingProgramModel::m_nRowTailLength, 1), "250") << "typed text stays";
        EXPECT_EQ(grid.TextMatrix(CasingProgramModel::m_nRowCasingEvacuation, 1), "100.00");
        EXPECT_EQ(grid.TextMatrix(CasingProgramModel::m_nRowSurfacePressure, 1), "0.00");
        EXPECT_EQ(grid.TextMatrix(CasingProgramModel::m_nRowKickIntensity, 1),
                  model->m_gridKickTolerance.TextMatrix(1, CasingProgramModel::m_nColKickIntensity).empty()
                      ? "0.00"
                      : grid.TextMatrix(CasingProgramModel::m_nRowKickIntensity, 1));
        EXPECT_TRUE(grid.TextMatrix(CasingProgramModel::m_nRowPerforationDepth, 1).empty()) << "no default";
    }
}

// Opening fills the empty load-data cells of the string shown (string 1)
// with their defaults, keeps what was stored, asks nothing on close, and
// leaves the other strings' stored load data as it was.
TEST_F(CasingLoadData, OpeningFillsTheShownStringsEmptyCellsWithoutMarkingAnEdit) {
    PressureGradientData& g = doc->m_pressureGradients;
    g.m_strCasingProgram = "26|20|17.5|1500|1500|0|||9.0||||0|100|$17.5|13.375|12.25|4000|4000|0|||9.6||||0|90|#";
    g.m_casingProperties = {"", "#", "#"};
    g.m_casingLoadData = {"", "", "Toc|2500|#"};
    g.m_casingDesignFactors = {"", "#", "#"};
    doc->m_nWeightUnit = 2;
    Open();
    const GridModel& grid = model->m_gridLoadData;
    EXPECT_EQ(grid.TextMatrix(CasingProgramModel::m_nRowOverpull, 1), "45.36"); // 100,000 lb in tonnes
    EXPECT_EQ(grid.TextMatrix(CasingProgramModel::m_nRowTailLength, 1), "0.00");
    EXPECT_EQ(grid.TextMatrix(CasingProgramModel::m_nRowTailSlurryWt, 1), "15.80");
    EXPECT_EQ(grid.TextMatrix(CasingProgramModel::m_nRowGoodCementJob, 1), "YES") << "words from the start";
    EXPECT_TRUE(grid.TextMatrix(CasingProgramModel::m_nRowTocLead, 1).empty()) << "no default";
    EXPECT_EQ(model->m_bSaved, 1);
    EXPECT_EQ(model->m_rowLoadData.at(2), "Toc|2500|#") << "string 2 is filled only when shown";
    EXPECT_TRUE(model->OnClose()) << "no question";
}

} // namespace
