// The casing-properties grid of the current string without the window:
// grade yields and the Yield shading, the diameter and depth checks, the
// pipe-body ratings against API's tables and in every force unit, the
// connection the selector hands back, and the after-edits of the design
// factors and load data.

#include "casing/CasingProgramModel.h"

#include "base/LocaleFreeNumbers.h"
#include "base/MaterialGrades.h"
#include "base/TextFiles.h"
#include "casing/CasingConnectionSelectorModel.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridModel.h"
#include "tests/casing/ApiCasingRatings.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Model = CasingProgramModel;

struct CasingProperties : ::testing::Test {
    TestUserInterface ui;
    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    std::unique_ptr<Model> model;

    void Open() {
        doc->ApplyInitialRecordValues();
        doc->m_materialGrades = BuiltInMaterialGrades();
        model = std::make_unique<Model>(*doc);
        model->OnInitDialog();
    }
    GridModel& Grid() { return model->m_gridCasingProperties; }
    // Types a cell as the window does: validation, the text, the after-edit.
    void Type(int row, int col, const std::string& text) {
        if (Grid().Rows() <= row) // rows below as a paste leaves them
            Grid().SetRows(row + 1);
        model->OnValidateEditCasingProperties(row, col);
        Grid().SetTextMatrix(row, col, text);
        model->OnAfterEditCasingProperties(row, col);
    }
    void Pipe(int row, const std::string& od, const std::string& id, const std::string& grade) {
        Type(row, Model::m_nColPropOD, od);
        Type(row, Model::m_nColPropID, id);
        Type(row, Model::m_nColPipeGrade, grade);
    }
};

TEST_F(CasingProperties, GradesGiveTheirYieldAndOnlyTheLastIsTyped) {
    Open();
    Pipe(1, "9.625", "8.835", "9"); // P-110
    EXPECT_EQ(Grid().TextMatrix(1, Model::m_nColYield), "110000");
    EXPECT_TRUE(model->OnBeforeEditCasingProperties(1, Model::m_nColYield)) << "grey, read-only";
    EXPECT_EQ(Grid().CellBackColorAt(1, Model::m_nColYield), kGridReadOnlyColor);

    Type(1, Model::m_nColPipeGrade, FormatInt(model->m_nLastGradeIndex));
    EXPECT_FALSE(model->OnBeforeEditCasingProperties(1, Model::m_nColYield));
    Type(1, Model::m_nColYield, "95000");
    Type(1, Model::m_nColPropMD, "5000"); // another cell: the typed yield stays
    EXPECT_EQ(Grid().TextMatrix(1, Model::m_nColYield), "95000");

    // A grade cell holding no index of the list leaves the yield alone.
    Type(1, Model::m_nColPipeGrade, "77");
    EXPECT_EQ(Grid().TextMatrix(1, Model::m_nColYield), "95000");
    EXPECT_FALSE(model->OnBeforeEditCasingProperties(1, Model::m_nColYield));
    // A full row brings a blank row below it.
    EXPECT_EQ(Grid().Rows(), 2);
    for (int col = Model::m_nColConnection; col < Grid().Cols(); ++col)
        if (Grid().TextMatrix(1, col).empty())
            Type(1, col, "1");
    EXPECT_EQ(Grid().Rows(), 3);
}

TEST_F(CasingProperties, DiametersAndDepthsStayInOrder) {
    Open();
    Pipe(1, "9.625", "8.835", "5");
    Type(1, Model::m_nColPropID, "10");
    EXPECT_EQ(Grid().TextMatrix(1, Model::m_nColPropID), "9.525");
    Type(1, Model::m_nColPropID, "8.835");
    Type(1, Model::m_nColPropOD, "8");
    EXPECT_EQ(Grid().TextMatrix(1, Model::m_nColPropOD), "8.935");
    Type(1, Model::m_nColPropOD, "9 5/8");
    EXPECT_EQ(Grid().TextMatrix(1, Model::m_nColPropOD), "9.625");
    Type(1, Model::m_nColPropMD, "6000");
    Type(2, Model::m_nColPropMD, "4000");
    EXPECT_EQ(Grid().TextMatrix(2, Model::m_nColPropMD), "6000");
    Type(1, Model::m_nColWeight, "4o");
    EXPECT_EQ(Grid().TextMatrix(1, Model::m_nColWeight), "0.0");
}

TEST_F(CasingProperties, PipeTensionFollowsTheForceCaption) {
    struct Case {
        int weight;
        const char* tension;
    };
    // pi/4 (9.625^2 - 8.835^2) 80000 = 916,302 lbf; / 2,204.6226 lb per tonne
    // = 415.6 and / 2,248.0894 lbf per kdaN = 407.6, a yield load shown
    // rounded down as every rating is.
    for (const Case& c : {Case{1, "916302"}, Case{2, "415"}, Case{3, "407"}}) {
        doc = std::make_unique<ProjectDocument>();
        doc->m_nWeightUnit = c.weight;
        Open();
        Pipe(1, "9.625", "8.835", "4"); // N-80
        EXPECT_EQ(Grid().TextMatrix(1, Model::m_nColPipeTension), c.tension) << c.weight;
        EXPECT_EQ(Grid().TextMatrix(1, Model::m_nColPipeBurst), "5745");
    }
}

TEST_F(CasingProperties, StoredRatingsAreComputedAgainWhenTheStringShows) {
    doc->m_nWeightUnit = 2;
    PressureGradientData& g = doc->m_pressureGradients;
    g.m_strCasingProgram = "12.25|9.625|8.5|5000|5000|0|||10.0||||0|100|#";
    g.m_casingProperties = {"", "Intermediate|9.625|8.835|BTC|40|4|80000|5000|0|0|916302|0|4|0|0#"};
    Open();
    EXPECT_EQ(Grid().TextMatrix(1, Model::m_nColPipeTension), "415");
    EXPECT_EQ(Grid().TextMatrix(1, Model::m_nColPipeBurst), "5745");
    EXPECT_EQ(Grid().TextMatrix(1, Model::m_nColPipeCollapse), "3086");
}

// The six casings of the API reference table (API Bull 5C3): burst,
// collapse and body yield within half the table's rounding.
TEST_F(CasingProperties, RatingsMatchTheApiTable) {
    Open();
    int row = 1, checked = 0;
    for (const std::vector<std::string>& f : ApiCasingRatings()) {
        const std::string line = f[0] + " x " + f[2] + " " + f[3];
        const double od = CAtof(f[0]);
        Type(row, Model::m_nColPropOD, f[0]);
        Type(row, Model::m_nColPropID, FormatFixed(od - 2.0 * CAtof(f[2]), 3));
        Type(row, Model::m_nColPipeGrade, FormatInt(model->m_nLastGradeIndex));
        Type(row, Model::m_nColYield, f[4]);
        EXPECT_NEAR(CAtof(Grid().TextMatrix(row, Model::m_nColPipeBurst)), CAtof(f[8]), 5.0) << line;
        EXPECT_NEAR(CAtof(Grid().TextMatrix(row, Model::m_nColPipeCollapse)), CAtof(f[7]), 5.0) << line;
        EXPECT_NEAR(CAtof(Grid().TextMatrix(row, Model::m_nColPipeTension)) / 1000.0, CAtof(f[9]), 0.5) << line;
        ++row;
        ++checked;
    }
    EXPECT_EQ(checked, 6);
}

TEST_F(CasingProperties, TheSelectorsConnectionGoesIntoTheRowOnlyWhenAccepted) {
    for (const auto& [weight, tension] : {std::pair{1, "979000"}, std::pair{2, "444"}}) {
        doc = std::make_unique<ProjectDocument>();
        doc->m_nWeightUnit = weight;
        Open();
        Pipe(1, "9.625", "8.835", "4");
        Type(1, Model::m_nColConnGrade, "4");
        CasingConnectionSelectorModel selector(*doc);
        model->PrepareConnectionSelector(1, selector);
        EXPECT_EQ(selector.m_nPipeGradeIndex, 4);
        EXPECT_EQ(selector.m_strPipeOD, "9.625");
        EXPECT_EQ(selector.m_strPipeID, "8.835");
        selector.m_strName = "API BTC";
        selector.m_strTensileRating = weight == 1 ? "979" : "444";
        selector.m_strBurstRating = "5745";
        selector.m_nGradeIndex = 5;
        model->m_bSaved = 1;
        model->TakeSelectedConnection(1, selector);
        EXPECT_TRUE(Grid().TextMatrix(1, Model::m_nColConnection).empty()) << "not accepted: nothing changes";
        EXPECT_EQ(model->m_bSaved, 1);
        selector.m_bAccepted = 1;
        model->TakeSelectedConnection(1, selector);
        EXPECT_EQ(Grid().TextMatrix(1, Model::m_nColConnection), "API BTC");
        EXPECT_EQ(Grid().TextMatrix(1, Model::m_nColConnTension), tension);
        EXPECT_EQ(Grid().TextMatrix(1, Model::m_nColConnBurst), "5745");
        EXPECT_EQ(Grid().TextMatrix(1, Model::m_nColConnGrade), "5");
        EXPECT_EQ(model->m_bSaved, 0);
    }
}

TEST_F(CasingProperties, TheSelectedConnectionsBurstLandsInTheConnBurstColumnsUnit) {
    // 9 5/8 in 53.5 lb/ft P-110 (ID 8.535 in) with a buttress coupling:
    // body burst 0.875 x 2 x 110,000 x 0.545 / 9.625 = 10,900 psi (below the
    // coupling's 110,000 x 1.125 / 10.625 = 11,647 psi), that is 751.53 bar
    // and 75,152.85 kPa: the figure of the column's own unit, whatever it
    // is, rounded down as a limit (751, 75152).
    ScratchFolder scratch;
    const std::filesystem::path couplings = scratch.Path() / "Casing Couplings";
    std::filesystem::create_directories(couplings);
    WriteWholeFile((couplings / "API BTC.txt").string(),
                   "Type\tThreaded and Coupled\tSeal\tThread compound\tName\tAPI BTC\r\n"
                   "OD\tWeight\tID\tW\tWc\tL\tE1\tL1\td1\r\n"
                   "9.625\t53.5\t8.535\t10.625\t10.125\t-\t-\t-\t9.5\r\n");
    struct Case {
        int pressureUnit, diameterUnit;
        const char* od;
        const char* id;
        const char* heading;
        const char* burst;
    };
    const Case cases[] = {{1, 1, "9.625", "8.535", "Conn Burst (psi)", "10900"},
                          {2, 2, "244.5", "216.8", "Conn Burst (bar)", "751"},
                          {3, 2, "244.5", "216.8", "Conn Burst (Kpa)", "75152"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        doc = std::make_unique<ProjectDocument>();
        doc->ApplyInitialRecordValues();
        doc->m_nPressureUnit = c.pressureUnit;
        doc->m_nDiameterUnit = c.diameterUnit;
        doc->m_materialGrades = BuiltInMaterialGrades();
        doc->m_strProgramFolder = scratch.Path().string() + "/";
        model = std::make_unique<Model>(*doc);
        model->OnInitDialog();
        Pipe(1, c.od, c.id, "9"); // P-110
        EXPECT_EQ(Grid().TextMatrix(0, Model::m_nColConnBurst), c.heading);
        CasingConnectionSelectorModel selector(*doc);
        model->PrepareConnectionSelector(1, selector);
        selector.OnInitDialog();
        selector.OnGridClick(1);
        ASSERT_TRUE(selector.OnSelect());
        model->TakeSelectedConnection(1, selector);
        EXPECT_EQ(Grid().TextMatrix(1, Model::m_nColConnBurst), c.burst);
    }
}

TEST_F(CasingProperties, FactorsAndLoadDataKeepOnlyNumbers) {
    Open();
    model->m_gridDesignFactors.SetTextMatrix(2, 1, "-1.1");
    model->OnAfterEditDesignFactors(2, 1);
    EXPECT_EQ(model->m_gridDesignFactors.TextMatrix(2, 1), "0.0");
    model->m_gridLoadData.SetTextMatrix(Model::m_nRowSurfacePressure, 1, "-250");
    model->OnAfterEditLoadData(Model::m_nRowSurfacePressure, 1);
    EXPECT_EQ(model->m_gridLoadData.TextMatrix(Model::m_nRowSurfacePressure, 1), "-250");
    model->m_gridLoadData.SetTextMatrix(Model::m_nRowSurfacePressure, 1, "2x0");
    model->OnAfterEditLoadData(Model::m_nRowSurfacePressure, 1);
    EXPECT_EQ(model->m_gridLoadData.TextMatrix(Model::m_nRowSurfacePressure, 1), "0.0");
    EXPECT_EQ(model->m_bSaved, 0);
    // Choosing a case fills the empty cells with their defaults.
    model->m_gridLoadData.SetTextMatrix(Model::m_nRowOverpull, 1, "");
    model->OnLoadCaseChange(1);
    EXPECT_EQ(model->m_gridLoadData.TextMatrix(Model::m_nRowOverpull, 1), "100000.00");
    EXPECT_EQ(model->m_nLoadCaseIndex, 1);
}

// Moving between strings keeps each string's sections, load data and
// factors to itself; a string without data starts with no section, the
// default load data and the window's default factors.
TEST_F(CasingProperties, EachStringKeepsItsOwnGrids) {
    PressureGradientData& g = doc->m_pressureGradients;
    g.m_strCasingProgram = "17.5|13.375|12.25|4000|4000|0|||9.6||||0|100|$12.25|9.625|8.5|10000|10000|0|||11.5||||0|90|#";
    Open();
    GridModel& program = model->m_gridCasingProgram;
    ASSERT_EQ(program.Rows(), 3);
    Pipe(1, "13.375", "12.415", "2"); // K-55
    model->m_gridLoadData.SetTextMatrix(Model::m_nRowTocLead, 1, "1500");
    model->m_gridDesignFactors.SetTextMatrix(2, 1, "1.3");

    program.Select(2, 1);
    model->OnCurrentStringChange(1, 2);
    EXPECT_EQ(Grid().Rows(), 2);
    EXPECT_TRUE(Grid().TextMatrix(1, Model::m_nColPropOD).empty());
    EXPECT_TRUE(model->m_gridLoadData.TextMatrix(Model::m_nRowTocLead, 1).empty());
    // Its load data start from the defaults string 1 had when the window
    // opened: 15.8 ppg slurry, 100,000 lbs of overpull.
    EXPECT_EQ(model->m_gridLoadData.TextMatrix(Model::m_nRowLeadSlurryWt, 1), "15.80");
    EXPECT_EQ(model->m_gridLoadData.TextMatrix(Model::m_nRowOverpull, 1), "100000.00");
    for (int row = 1; row < Model::m_nDesignFactorRows; ++row)
        for (int col = 1; col <= 2; ++col)
            EXPECT_EQ(model->m_gridDesignFactors.TextMatrix(row, col),
                      std::vector<std::string>({"1.0", "1.25", "1.6", "1.2", "1.25"})[static_cast<size_t>(row - 1)])
                << "the new string's factors are the defaults, every one";
    Pipe(1, "9.625", "8.835", "4");
    model->m_gridDesignFactors.SetTextMatrix(2, 1, "1.1");

    program.Select(1, 1);
    model->OnCurrentStringChange(2, 1);
    EXPECT_EQ(Grid().TextMatrix(1, Model::m_nColPropOD), "13.375");
    EXPECT_EQ(Grid().TextMatrix(1, Model::m_nColPipeTension), "1069486"); // pi/4 (13.375^2 - 12.415^2) 55000
    EXPECT_EQ(model->m_gridLoadData.TextMatrix(Model::m_nRowTocLead, 1), "1500");
    EXPECT_EQ(model->m_gridDesignFactors.TextMatrix(2, 1), "1.3");
    EXPECT_EQ(Grid().CellBackColorAt(1, Model::m_nColYield), kGridReadOnlyColor);

    program.Select(2, 1);
    model->OnCurrentStringChange(1, 2);
    EXPECT_EQ(Grid().TextMatrix(1, Model::m_nColPropOD), "9.625");
    EXPECT_EQ(model->m_gridDesignFactors.TextMatrix(2, 1), "1.1");
    EXPECT_TRUE(model->m_gridLoadData.TextMatrix(Model::m_nRowTocLead, 1).empty());

    // What the save stores follows the same entries.
    model->SaveToMainWindow();
    EXPECT_NE(g.m_casingProperties.at(1).find("13.375"), std::string::npos);
    EXPECT_NE(g.m_casingProperties.at(2).find("9.625"), std::string::npos);
    EXPECT_EQ(g.m_casingProperties.at(2).find("13.375"), std::string::npos);
}

// The load data's defaults are what the loads are worked from, so each is
// written close enough to its value in every unit: 0.2 ppg of drilling ECD
// margin is 0.2 / 8.3454 = 0.0240 sg and 0.2 x 0.052 = 0.0104 psi/ft; the
// 0.11 psi/ft gas gradient is 0.11 / 14.5038 x 3.2808 = 0.0249 bar/m ("0.025"
// in the kick table). At two decimals they read 0.02 sg (17 % light), 0.01
// psi/ft and 0.03 bar/m (20 % heavy gas: a kick load 20 % light in gradient).
TEST_F(CasingProperties, LoadDataDefaultsKeepTheirValueInEveryUnit) {
    struct Case {
        int mudWeightUnit, pressureUnit, lengthUnit;
        const char* drillingEcd;
        const char* gasGradient;
        const char* leadSlurry;
    } cases[] = {
        {1, 1, 1, "0.20", "0.11", "15.80"},    // ppg, psi, ft
        {2, 2, 3, "0.024", "0.025", "1.89"},   // sg, bar, m: 15.8 / 8.3454 = 1.893
        {3, 1, 1, "0.0104", "0.11", "0.82"},   // psi/ft: 15.8 x 0.052 = 0.8216
    };
    for (const Case& c : cases) {
        doc = std::make_unique<ProjectDocument>();
        doc->ApplyInitialRecordValues();
        doc->m_nMudWeightUnit = c.mudWeightUnit;
        doc->m_nPressureUnit = c.pressureUnit;
        doc->m_nLengthUnit = c.lengthUnit;
        doc->m_materialGrades = BuiltInMaterialGrades();
        model = std::make_unique<Model>(*doc);
        model->OnInitDialog();
        const GridModel& load = model->m_gridLoadData;
        EXPECT_EQ(load.TextMatrix(Model::m_nRowDrillingEcd, 1), c.drillingEcd) << c.mudWeightUnit;
        EXPECT_EQ(load.TextMatrix(Model::m_nRowGasGradient, 1), c.gasGradient) << c.mudWeightUnit;
        EXPECT_EQ(load.TextMatrix(Model::m_nRowLeadSlurryWt, 1), c.leadSlurry) << c.mudWeightUnit;
    }
}

// A string added to the program stores "#" as its factors: it shows the
// window's defaults in every cell, the collapse factor of the pipe body too.
TEST_F(CasingProperties, ANewStringShowsEveryDefaultDesignFactor) {
    PressureGradientData& g = doc->m_pressureGradients;
    g.m_strCasingProgram = "17.5|13.375|12.25|4000|4000|0|||9.6||||0|100|$12.25|9.625|8.5|10000|10000|0|||11.5||||0|90|#";
    g.m_casingProperties = {"", "", "|||||||||||#"};
    g.m_casingLoadData = {"", "", "#"};
    g.m_casingDesignFactors = {"", "1.1|1.2$1.3|1.4$1.5|1.6$1.7|1.8$1.9|2.0#", "#"};
    Open();
    EXPECT_EQ(model->m_gridDesignFactors.TextMatrix(1, 1), "1.1");
    model->m_gridCasingProgram.Select(2, 1);
    model->OnCurrentStringChange(1, 2);
    const char* const defaults[] = {"1.0", "1.25", "1.6", "1.2", "1.25"};
    for (int row = 1; row < Model::m_nDesignFactorRows; ++row)
        for (int col = 1; col <= 2; ++col)
            EXPECT_EQ(model->m_gridDesignFactors.TextMatrix(row, col), defaults[row - 1]) << row << ", " << col;
}

// Insert from library: the catalogue (its window scripted here as the
// engineer's choice) fills the current row; nothing chosen changes nothing.
TEST_F(CasingProperties, InsertFromLibraryFillsTheCurrentRow) {
    ScratchFolder folder;
    const std::string catalogue = folder.File("Component_Catalog.txt");
    WriteWholeFile(catalogue, ReadWholeFile(std::string(ZZ_DATA_DIR) + "/Def_Catalog.txt"));
    doc->m_strComponentCatalogFile = catalogue;
    doc->m_strDefCatalogFile = catalogue;
    Open();
    Pipe(1, "13.375", "12.415", "2");
    const std::vector<std::string> firstRow = [&] {
        std::vector<std::string> texts;
        for (int col = 0; col < Grid().Cols(); ++col)
            texts.push_back(Grid().TextMatrix(1, col));
        return texts;
    }();
    Grid().SetRows(3);
    Grid().Select(2, 5);
    int caller = 0, type = 0;
    model->OnInsertFromLibrary([&](ComponentCatalog&) {
        caller = doc->m_nCatalogCaller;
        type = doc->m_nCatalogComponentType;
        doc->m_strCatalogSelection = {"9.625", "8.681", "N-80", "9000", "47"};
        doc->m_strCatalogSelectionExtra = "9 5/8 47# N-80";
    });
    EXPECT_EQ(caller, 999);
    EXPECT_EQ(type, 16);
    EXPECT_EQ(doc->m_nCatalogCaller, -1);
    EXPECT_EQ(Grid().TextMatrix(2, 1), "9 5/8 47# N-80");
    EXPECT_EQ(Grid().TextMatrix(2, Model::m_nColPipeGrade), "4");
    EXPECT_EQ(Grid().TextMatrix(2, Model::m_nColYield), "80000");
    EXPECT_EQ(Grid().TextMatrix(2, Model::m_nColPropMD), "9000");
    EXPECT_EQ(Grid().TextMatrix(2, Model::m_nColPipeBurst), "6865"); // API: 6870
    // pi/4 (9.625^2 - 8.681^2) 80,000 = 1,085,788.7 lbf, rounded down.
    EXPECT_EQ(Grid().TextMatrix(2, Model::m_nColPipeTension), "1085788"); // API: 1086 klbf
    EXPECT_EQ(Grid().Row(), 2);
    EXPECT_EQ(Grid().Col(), 1);
    for (int col = 0; col < Grid().Cols(); ++col)
        EXPECT_EQ(Grid().TextMatrix(1, col), firstRow[static_cast<size_t>(col)]) << col;
    EXPECT_TRUE(doc->m_strCatalogSelection[0].empty());
    EXPECT_TRUE(doc->m_strCatalogSelectionExtra.empty());

    // Nothing chosen: the row stays as it was.
    Grid().Select(1, 1);
    model->OnInsertFromLibrary([](ComponentCatalog&) {});
    for (int col = 0; col < Grid().Cols(); ++col)
        EXPECT_EQ(Grid().TextMatrix(1, col), firstRow[static_cast<size_t>(col)]) << col;
}

} // namespace
