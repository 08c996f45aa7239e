// The casing design window's rules without the window: what a project shows
// when the window opens, where the kick-tolerance inputs come from, the read-
// only columns, the pressure-gradient chart's points and lines, and saving
// and closing with the question.

#include "casing/CasingProgramModel.h"

#include "base/MaterialGrades.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridModel.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds a project with its first-run values and the built-in grades, which the grade lists of the
// properties grid are checked against. The model is built on a reference to this document and
// saves back into it without being handed it again, so each test must keep the document alive
// longer than the model.
std::unique_ptr<ProjectDocument> NewProject() {
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    doc->m_materialGrades = BuiltInMaterialGrades();
    return doc;
}

// Both column bounds are included: 1 to 6 gives six texts. A whole row is compared in one
// EXPECT_EQ, so a failure prints the full row.
std::vector<std::string> RowTexts(const GridModel& grid, int row, int firstCol, int lastCol) {
    std::vector<std::string> texts;
    for (int col = firstCol; col <= lastCol; ++col)
        texts.push_back(grid.TextMatrix(row, col));
    return texts;
}

// Types a casing string into row `row` (MD, TVD, MW, OD texts).
void TypeString(CasingProgramModel& model, int row, const std::string& od, const std::string& md,
                const std::string& tvd, const std::string& mw) {
    // The arguments come as OD, MD, TVD, MW, and all are texts. Swapping two of them still
    // compiles, so check the order at each call.
    GridModel& grid = model.m_gridCasingProgram;
    // Row 0 holds the headings, so string `row` needs row + 1 rows. The grid is only ever grown
    // here: typing into row 1 after row 2 leaves row 2 in place.
    if (grid.Rows() <= row)
        grid.SetRows(row + 1);
    // The texts go straight into the grid and no edit handler is called from here. A test that
    // needs the window to count as changed calls the handler or MarkChanged itself.
    grid.SetTextMatrix(row, CasingProgramModel::m_nColCsgOD, od);
    grid.SetTextMatrix(row, CasingProgramModel::m_nColMD, md);
    grid.SetTextMatrix(row, CasingProgramModel::m_nColTVD, tvd);
    grid.SetTextMatrix(row, CasingProgramModel::m_nColMW, mw);
}

TEST(CasingProgramModelTest, ANewProjectOpensOnTheDefaultsInApiUnits) {
    TestUserInterface ui;
    auto doc = NewProject();
    CasingProgramModel model(*doc);
    model.OnInitDialog();

    // The sea water is the project's, the engineering page's 8.55 ppg.
    EXPECT_EQ(RowTexts(model.m_gridKickTolerance, 1, 1, 6),
              (std::vector<std::string>{"0.500", "50.000", "0.000", "0.110", "8.55", "0.0"}));
    EXPECT_EQ(RowTexts(model.m_gridDesignFactors, 0, 0, 2),
              (std::vector<std::string>{"Design Load", "Pipe Body", "Connection"}));
    // One factor per load, used for both the pipe body and the connection column. Row 0 is the
    // heading, so row 3 is compared with factors[2], which is 1.6.
    const std::vector<std::string> factors{"1.0", "1.25", "1.6", "1.2", "1.25"};
    for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(model.m_gridDesignFactors.TextMatrix(row, 1), factors[static_cast<size_t>(row - 1)]);
        EXPECT_EQ(model.m_gridDesignFactors.TextMatrix(row, 2), factors[static_cast<size_t>(row - 1)]);
    }
    EXPECT_EQ(model.m_gridDesignFactors.TextMatrix(5, 0), "Triaxial");
    for (int flag : {model.m_bInterpTVD, model.m_bInterpFracPore, model.m_bCalcAnnCap, model.m_bShowCasings,
                     model.m_bShowLithologies})
        EXPECT_EQ(flag, 1);
    // Filling the grids while opening must not count as an edit, or closing an untouched window
    // would ask its question.
    EXPECT_EQ(model.m_bSaved, 1);

    struct Heading {
        const GridModel* grid;
        int row, col;
        const char* text;
    };
    // The texts are compared whole, so the padding blanks in "Type       " and "      Value      "
    // are part of what is expected. Most grids have their headings in row 0, but the load-data
    // grid is labelled down column 0, so its entries name a row and column 0.
    const Heading headings[] = {
        {&model.m_gridCasingProgram, 0, 1, "Hole ID (in)"},
        {&model.m_gridCasingProgram, 0, 2, "Csg OD (in)"},
        {&model.m_gridCasingProgram, 0, 10, "Ann Cap (bbl/ft)"},
        {&model.m_gridCasingProgram, 0, 11, "KT (bbls)"},
        {&model.m_gridCasingProgram, 0, 13, "Type       "},
        {&model.m_gridCasingProgram, 0, 14, "Cost/ft ($)"},
        {&model.m_gridKickTolerance, 0, 4, "Gas Gradient (psi/ft)"},
        {&model.m_gridCasingProperties, 0, 11, "Pipe Tension (lbs)"},
        {&model.m_gridCasingProperties, 0, 12, "Pipe Torsion (ftlbs)"},
        {&model.m_gridLoadData, 0, 1, "      Value      "},
        {&model.m_gridLoadData, 3, 0, "Tail Length(ft)"},
        {&model.m_gridLoadData, 19, 0, "Running Speed (ft/min)"},
        {&model.m_gridLoadData, 20, 0, "Applied force (klbs)"},
        {&model.m_gridLoadData, 24, 0, "Hydraulic Isolation Depth Depth (ft)"},
        {&model.m_gridLoadData, 45, 0, "Inc Temp Derating"},
    };
    for (const Heading& h : headings)
        EXPECT_EQ(h.grid->TextMatrix(h.row, h.col), h.text) << h.row << "," << h.col;

    // Every grid but the kick inputs and the design factors opens empty.
    EXPECT_EQ(model.m_gridCasingProgram.Rows(), 2);
    EXPECT_EQ(model.m_gridCasingProgram.TextMatrix(1, 4), "");
    EXPECT_EQ(model.m_loadCaseNames.size(), 35u);
    EXPECT_EQ(model.m_loadCases[31].name, "Gas Migration - Collpase");
    EXPECT_EQ(model.m_externalProfiles.size(), 10u);
    // The heading row has an entry too: two rows give two entries, and the entry of string 1 is at
    // index 1, not 0.
    EXPECT_EQ(model.m_rowProperties.size(), 2u) << "one entry per casing-program row";
    EXPECT_EQ(model.m_nLastGradeIndex, 23);
    // Nine characters take in the bar after the first entry, so the check pins the name to exactly
    // H-40 and not to a longer name that starts the same way.
    EXPECT_EQ(model.m_gridCasingProperties.ColComboList(6).substr(0, 9), "|#0;H-40|");
    EXPECT_EQ(model.m_gridCasingProperties.ColComboList(13), model.m_gridCasingProperties.ColComboList(6));
    EXPECT_EQ(model.m_gridCasingProgram.ColComboList(13), "|#0;Casing|#1;Liner|#2;Tubing");
}

// The units are set before the model is built because OnInitDialog writes both the headings and
// the converted defaults.
TEST(CasingProgramModelTest, HeadingsAndDefaultsFollowTheUnits) {
    TestUserInterface ui;
    auto doc = NewProject();
    doc->m_nMudWeightUnit = 2;
    doc->m_nPressureUnit = 2;
    doc->m_nLengthUnit = 3;
    doc->m_nVolumeUnit = 2;
    doc->m_nDiameterUnit = 2;
    doc->m_nWeightUnit = 3;
    doc->m_nTorqueUnit = 2;
    doc->m_engineeringPage.m_strSeaWaterDensity = "1.02"; // as the sg command writes it
    CasingProgramModel model(*doc);
    // The defaults are converted from their API values and rounded to three decimals: 0.500 /
    // 8.3454 = 0.0599 is shown as 0.060, and 50 bbl x 0.158987 = 7.949 m^3. The sea water is
    // already a text in the project's unit and is shown as it stands.
    model.OnInitDialog();
    // 0.11 psi/ft is 0.11 / 14.5037738 bar per ft, times 3.2808399 ft per m;
    // the sea water is the engineering page's.
    EXPECT_EQ(RowTexts(model.m_gridKickTolerance, 1, 1, 5),
              (std::vector<std::string>{"0.060", "7.949", "0.000", "0.025", "1.02"}));
    // A heading can join two settings: the gas gradient takes bar from the pressure unit and m
    // from the length unit, and the annular capacity below joins volume and length in the same
    // way.
    const std::pair<int, const char*> loadRows[] = {{18, "Overpull (kdaN)"},
                                                    {20, "Applied force (kdaN)"},
                                                    {33, "Surface Force (kdaN)"},
                                                    {14, "Gas Gradient (bar/m)"},
                                                    {12, "Kick Volume (m^3)"}};
    for (const auto& [row, text] : loadRows)
        EXPECT_EQ(model.m_gridLoadData.TextMatrix(row, 0), text);
    EXPECT_EQ(model.m_gridCasingProgram.TextMatrix(0, 10), "Ann Cap (m^3/m)");
    EXPECT_EQ(model.m_gridCasingProgram.TextMatrix(0, 2), "Csg OD (mm)");
    EXPECT_EQ(model.m_gridCasingProperties.TextMatrix(0, 5), "Weight (kg/m)");
    EXPECT_EQ(model.m_gridCasingProperties.TextMatrix(0, 15), "Conn Tension (kdaN)");
    EXPECT_EQ(model.m_gridCasingProperties.TextMatrix(0, 12), "Pipe Torsion (Nm)");
}

// Guards two lists that have to agree: the constants used when a project file is converted, and
// the headings the window builds. Adding or moving a mud-weight column in one place without the
// other makes this test fail.
TEST(CasingProgramModelTest, TheColumnsKeptAsDensitiesAreTheOnesHeadedInTheMudWeightUnit) {
    // A project file of the old mud-gradient form has these columns and rows
    // converted (document/MainWindowRecords.h): they must be exactly the
    // window's columns and load-data rows headed in the mud-weight unit.
    TestUserInterface ui;
    auto doc = NewProject();
    // With unit 2 the mud-weight headings carry "(sg)", which is the mark the searches below look
    // for.
    doc->m_nMudWeightUnit = 2;
    CasingProgramModel model(*doc);
    model.OnInitDialog();
    // Collects the matching columns in rising order, starting after the row-number column. Vectors
    // compare in order, so the constant arrays must be in rising order too.
    const auto headedColumns = [](const GridModel& grid) {
        std::vector<int> cols;
        for (int col = 1; col < grid.Cols(); ++col)
            if (grid.TextMatrix(0, col).find("(sg)") != std::string::npos)
                cols.push_back(col);
        return cols;
    };
    EXPECT_EQ(headedColumns(model.m_gridCasingProgram),
              std::vector<int>(std::begin(kCasingProgramDensityColumns), std::end(kCasingProgramDensityColumns)));
    EXPECT_EQ(headedColumns(model.m_gridKickTolerance), std::vector<int>(std::begin(kCasingKickToleranceDensityColumns),
                                                                         std::end(kCasingKickToleranceDensityColumns)));
    // The load-data grid has its labels in column 0, so here the search runs down the rows instead
    // of across the columns.
    std::vector<int> rows;
    for (int row = 1; row < model.m_gridLoadData.Rows(); ++row)
        if (model.m_gridLoadData.TextMatrix(row, 0).find("(sg)") != std::string::npos)
            rows.push_back(row);
    EXPECT_EQ(rows, std::vector<int>(std::begin(kCasingLoadDataDensityRows), std::end(kCasingLoadDataDensityRows)));
}

// Shows the order in which the sources are tried: the window's own stored row first, then the
// well-control table, then the defaults. Sea water and water depth stand outside this order and
// are taken from the project each time.
TEST(CasingProgramModelTest, KickInputsComeFromTheWellControlTableUnlessTheWindowKeptItsOwn) {
    TestUserInterface ui;
    // The pressure-gradients window stores its well-control grid from its
    // heading row, so its row 1 reads as row 2 here.
    const std::string fiveRows = "h1|h2|h3|h4|h5$0.1|200|0.5|8.6|x$a|b|c|d|e$a|b|c|d|e$a|b|c|d|e#";
    // In these table texts "|" parts the cells, "$" parts the rows and "#" ends the table. The
    // kick row is gathered from different places: the second stored row, 0.1|200|0.5, gives column
    // 4, column 3 and column 1 in that order, and the fifth cell of the sixth row, 25, gives
    // column 2.
    const std::string sixRows = "h1|h2|h3|h4|h5$0.1|200|0.5|8.6|x$a|b|c|d|e$a|b|c|d|e$a|b|c|d|e$|||0|25#";
    struct Case {
        const char* name;
        std::string wellControl;
        std::string casingKick;
        std::vector<std::string> expected; // columns 1 to 6
    };
    // The sea water is the project's one (the engineering page's 8.65),
    // whatever copy the panel's table or the window's own row kept.
    const Case cases[] = {
        {"five rows", fiveRows, "", {"0.5", "", "200", "0.1", "8.65", "0.0"}},
        {"six rows", sixRows, "", {"0.5", "25", "200", "0.1", "8.65", "0.0"}},
        {"one row", "h1|h2|h3|h4|h5#", "", {"0.500", "50.000", "0.000", "0.110", "8.65", "0.0"}},
        // The water depth is the project's too, never the window's own copy.
        {"stored", sixRows, "0.7|30|50|0.1|8.5|100#", {"0.7", "30", "50", "0.1", "8.65", "0.0"}},
    };
    // Each case gets its own project, so no table text of one case reaches the next.
    for (const Case& c : cases) {
        auto doc = NewProject();
        doc->m_engineeringPage.m_strSeaWaterDensity = "8.65";
        doc->m_pressureGradients.m_strWellControlTable = c.wellControl;
        doc->m_pressureGradients.m_strCasingKickTolerance = c.casingKick;
        CasingProgramModel model(*doc);
        model.OnInitDialog();
        EXPECT_EQ(RowTexts(model.m_gridKickTolerance, 1, 1, 6), c.expected) << c.name;
    }

    auto doc = NewProject();
    doc->m_engineeringPage.m_strSeaWaterDensity = "8.65";
    doc->m_pressureGradients.m_strWellControlTable = sixRows;
    doc->m_pressureGradients.m_strWaterDepth = "1500";
    CasingProgramModel model(*doc);
    model.OnInitDialog();
    double ki = 0, margin = 0, gas = 0, seawater = 0, volume = 0;
    // The outputs are not in column order: the margin is read from column 3, the gas gradient from
    // column 4, the sea water from column 5, and the volume, last here, from column 2.
    model.GetKickToleranceInputs(&ki, &margin, &gas, &seawater, &volume);
    EXPECT_EQ(ki, 0.5);
    EXPECT_EQ(margin, 200.0);
    EXPECT_EQ(gas, 0.1);
    EXPECT_EQ(seawater, 8.65);
    EXPECT_EQ(volume, 25.0);
    EXPECT_EQ(model.m_gridKickTolerance.TextMatrix(1, 6), "1500");

    // A text that is no number becomes 0.0, and the window counts as changed.
    model.m_gridKickTolerance.SetTextMatrix(1, 1, "abc");
    model.OnAfterEditKickTolerance(1, 1);
    EXPECT_EQ(model.m_gridKickTolerance.TextMatrix(1, 1), "0.0");
    EXPECT_EQ(model.m_bSaved, 0);
    model.GetKickToleranceInputs(nullptr, nullptr, nullptr, nullptr, &volume); // null outputs are skipped
    EXPECT_EQ(volume, 25.0);
}

TEST(CasingProgramModelTest, KickGridPastesIntoItsOneRowOnlyAndNeverInTheNumberColumn) {
    TestUserInterface ui;
    auto doc = NewProject();
    CasingProgramModel model(*doc);
    model.OnInitDialog();
    GridModel& kick = model.m_gridKickTolerance;
    // Three rows of two cells: a tab parts the cells and a carriage return the rows. The grid has
    // a single input row, so the second and third clipboard rows have nowhere to go.
    ui.SetClipboardText("0.7\t40\r0.8\t45\r0.9\t50");
    kick.Select(1, 0);
    model.OnKeyPressKickTolerance(22); // Ctrl+V in the row-number column
    EXPECT_EQ(kick.TextMatrix(1, 1), "0.500");
    EXPECT_EQ(model.m_bSaved, 0) << "any key counts as a change";
    kick.Select(1, 1);
    // The question is registered just before the second paste, the one that starts in an input
    // column and has to be confirmed before cells are replaced.
    ui.ExpectMessage("Are you sure you want to replace the contents of selected cells?", IDYES);
    model.OnKeyPressKickTolerance(22);
    EXPECT_EQ(kick.TextMatrix(1, 1), "0.7");
    EXPECT_EQ(kick.TextMatrix(1, 2), "40");
    EXPECT_EQ(kick.Rows(), 2) << "one row of inputs, whatever the clipboard holds";
    // Column 4 lies outside the two pasted columns, so it still holds the default 0.110, and the
    // copy replaces the three-row text on the clipboard.
    kick.Select(1, 4);
    model.OnKeyPressKickTolerance(3); // Ctrl+C
    EXPECT_EQ(ui.GetClipboardText(), "0.110");
}

TEST(CasingProgramModelTest, InterpolationOptionsDecideWhichColumnsAreReadOnly) {
    TestUserInterface ui;
    auto doc = NewProject();
    CasingProgramModel model(*doc);
    model.OnInitDialog();
    // Row 2 does not exist yet, so this grows the grid to two strings. The loops below can then
    // show that the options hold for the whole grid and not just for the current row.
    TypeString(model, 2, "9.625", "6000", "6000", "10.5");
    model.m_gridCasingProgram.Select(2, 4);
    struct Case {
        int interpTvd, interpFracPore, calcAnnCap;
    };
    // The three option sets cover all on, all off and a mix. The mix, with only the fracture and
    // pore option on, would fail if one option drove the columns of another.
    for (const Case c : {Case{1, 1, 1}, Case{0, 0, 0}, Case{0, 1, 0}}) {
        model.m_bInterpTVD = c.interpTvd;
        model.m_bInterpFracPore = c.interpFracPore;
        model.m_bCalcAnnCap = c.calcAnnCap;
        model.OnInterpOptions();
        for (int row = 1; row <= 2; ++row) {
            // The handler returns true to refuse the edit, so true means read-only. A column that
            // is interpolated or calculated must refuse typing, and one whose option is off must
            // accept it.
            EXPECT_EQ(model.OnBeforeEditCasingProgram(row, CasingProgramModel::m_nColInc), c.interpTvd == 1);
            EXPECT_EQ(model.OnBeforeEditCasingProgram(row, CasingProgramModel::m_nColPore), c.interpFracPore == 1);
            EXPECT_EQ(model.OnBeforeEditCasingProgram(row, CasingProgramModel::m_nColAnnCap), c.calcAnnCap == 1);
            // These columns refuse typing whatever the options say, and the next list accepts it
            // whatever they say. Together with the three above they cover columns 1 to 15, so a
            // new column has to be added to one of the lists.
            for (int grey : {8, 11, 12, 15})
                EXPECT_TRUE(model.OnBeforeEditCasingProgram(row, grey)) << grey;
            for (int open : {1, 2, 3, 4, 5, 9, 13, 14})
                EXPECT_FALSE(model.OnBeforeEditCasingProgram(row, open)) << open;
        }
        // The current cell was put on row 2 before the loop. An option change that went through
        // the rows and left the selection elsewhere would fail here.
        EXPECT_EQ(model.m_gridCasingProgram.Row(), 2) << "the current string stays current";
        EXPECT_EQ(model.m_gridCasingProgram.TextMatrix(2, 0), "2");
    }
    EXPECT_EQ(model.m_bSaved, 0);
}

// ---- the chart --------------------------------------------------------------

struct ChartProject {
    std::unique_ptr<ProjectDocument> doc = NewProject();
    std::unique_ptr<CasingProgramModel> model;
    void Open() {
        model = std::make_unique<CasingProgramModel>(*doc);
        model->OnInitDialog();
    }
};

// The program grid has its heading and one blank string, which makes 2 x 2 = 4 points. All five
// series have that length, and places with no value hold -999.25.
TEST(CasingProgramModelChartTest, AnEmptyProgramGivesFourMissingPointsPerSeries) {
    TestUserInterface ui;
    ChartProject p;
    p.Open();
    const ChartSettings chart = p.model->DrawPressureGradientChart();
    ASSERT_EQ(chart.series.size(), 5u);
    const char* names[] = {"Pore", "Pore + SF", "Fracture", "Fracture - SF", "Mud Weights"};
    // A curve and the same curve shifted by its safety factor share a colour, so they are told
    // apart by name and not by colour.
    const ChartColour colours[] = {0xFF0000FFu, 0xFF0000FFu, 0xFF00FF00u, 0xFF00FF00u, 0xFFFF0000u};
    for (size_t s = 0; s < 5; ++s) {
        EXPECT_EQ(chart.series[s].name, names[s]);
        EXPECT_EQ(chart.series[s].colour, colours[s]);
        EXPECT_EQ(chart.series[s].x, std::vector<double>(4, -999.25));
        EXPECT_EQ(chart.series[s].y, std::vector<double>(4, -999.25));
    }
    EXPECT_EQ(chart.title, "Pressure Gradients");
    EXPECT_EQ(chart.backgroundColour, 0xFFE5E5E5u);
    EXPECT_TRUE(chart.yAxis.inverted);
    // The blank string and the blank formation top of a new project are
    // drawn as unlabelled lines at 0.
    ASSERT_EQ(chart.horizontalLines.size(), 2u);
    for (const ChartHorizontalLine& line : chart.horizontalLines) {
        EXPECT_EQ(line.y, 0.0);
        EXPECT_EQ(line.text, "");
    }
}

TEST(CasingProgramModelChartTest, PointCountIsTheLongestTableOrTwicePerString) {
    TestUserInterface ui;
    // Each row is depth, depth, pressure, mud weight. Row 10 reads 10000|10000|4500|8.6 and ends
    // with "#" instead of "$", which closes the table.
    std::string tenRows;
    for (int row = 1; row <= 10; ++row)
        tenRows += std::to_string(row * 1000) + "|" + std::to_string(row * 1000) + "|" +
                   std::to_string(row * 450) + "|8.6" + (row < 10 ? "$" : "#");
    struct Case {
        std::string pore, frac;
        int programRows;
        size_t points;
    };
    // The count is the larger of the table's rows and twice the program grid's rows, with the
    // heading row counted in. Three program rows give 6, so the ten table rows win; eight give 16,
    // so the program wins.
    const Case cases[] = {{"", "", 2, 4}, {tenRows, "", 3, 10}, {"", tenRows, 3, 10}, {tenRows, "", 8, 16}};
    for (const Case& c : cases) {
        ChartProject p;
        p.doc->m_pressureGradients.m_strPoreTable = c.pore;
        p.doc->m_pressureGradients.m_strFracTable = c.frac;
        p.Open();
        // The rows are set after opening: the chart reads the grid as it stands at each call, not
        // as it was when the window opened.
        p.model->m_gridCasingProgram.SetRows(c.programRows);
        const ChartSettings chart = p.model->DrawPressureGradientChart();
        // The mud-weight series is measured even when a table sets the count, because the series
        // are filled up to one common length.
        EXPECT_EQ(chart.series[4].x.size(), c.points);
        if (!c.pore.empty()) {
            EXPECT_EQ(chart.series[0].x[9], 4500.0) << "the last pore row is drawn";
            EXPECT_EQ(chart.series[0].y[9], -10000.0);
        }
    }
}

// On the pressure axis each string starts where the one above ended: the second starts at 936 psi,
// not at 0.052 x 10.5 x 2000 = 1092 psi. On the mud-weight axis a string has the same value at
// both ends, so the line steps at the shoe from 9.0 to 10.5. Depths are drawn negative.
TEST(CasingProgramModelChartTest, MudWeightsRunFromShoeToShoeOnEitherAxis) {
    TestUserInterface ui;
    ChartProject p;
    p.Open();
    TypeString(*p.model, 1, "13.375", "2000", "2000", "9.0");
    TypeString(*p.model, 2, "9.625", "6000", "6000", "10.5");
    struct Case {
        int depthAxis, pressureAxis;
        std::vector<double> x, y;
        const char* xTitle;
        const char* yTitle;
    };
    const Case cases[] = {
        // 0.052 x 9.0 x 2000 = 936 psi; 0.052 x 10.5 x 6000 = 3276 psi.
        {1, 1, {0, 936, 936, 3276}, {0, -2000, -2000, -6000}, "Pressure (psi)", "MD (ft)"},
        {1, 0, {9.0, 9.0, 10.5, 10.5}, {0, -2000, -2000, -6000}, "EMW (ppg)", "MD (ft)"},
        {0, 1, {0, 936, 936, 3276}, {0, -2000, -2000, -6000}, "Pressure (psi)", "TVD (ft)"},
    };
    for (const Case& c : cases) {
        // For the depth axis 1 is MD and 0 is TVD; for the pressure axis 1 is pressure and 0 is
        // mud weight. Both are read at the next draw, so one open model serves all the cases.
        p.model->m_nDepthAxis = c.depthAxis;
        p.model->m_nPressureAxis = c.pressureAxis;
        const ChartSettings chart = p.model->DrawPressureGradientChart();
        const ChartSeries& mud = chart.series[4];
        // Three grid rows give six points, but two strings fill only four of them. The fifth is
        // checked below to be a missing point.
        ASSERT_EQ(mud.x.size(), 6u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(mud.x[i], c.x[i], 1e-9) << i;
            EXPECT_EQ(mud.y[i], c.y[i]) << i;
        }
        EXPECT_EQ(mud.x[4], -999.25);
        EXPECT_EQ(chart.xAxis.title, c.xTitle);
        EXPECT_EQ(chart.yAxis.title, c.yTitle);
    }
    // A deviated second string: the TVD axis takes its TVD.
    p.model->m_gridCasingProgram.SetTextMatrix(2, CasingProgramModel::m_nColTVD, "5000");
    p.model->m_nDepthAxis = 0;
    p.model->m_nPressureAxis = 1;
    // The series is copied out because the chart is a temporary that is gone at the end of this
    // statement; a reference to its element would dangle.
    const ChartSeries mud = p.model->DrawPressureGradientChart().series[4];
    EXPECT_EQ(mud.y[3], -5000.0);
    EXPECT_NEAR(mud.x[3], 0.052 * 10.5 * 5000, 1e-9);
}

TEST(CasingProgramModelChartTest, SafetyFactorsShiftTheirCurvesInTheValueAxisUnits) {
    TestUserInterface ui;
    ChartProject p;
    // The third cell is the pressure and the fourth the mud weight, so the second pore row is
    // drawn at 2900 or at 9.3 depending on the axis. The second fracture row has an empty pressure
    // cell on purpose, for the check at the end.
    p.doc->m_pressureGradients.m_strPoreTable = "2000|2000|900|8.6|$6000|6000|2900|9.3|YES#";
    p.doc->m_pressureGradients.m_strFracTable = "2000|2000|1500|14.4$6000|6000||15#";
    p.doc->m_pressureGradients.m_strTripMargin = "0.5";
    p.doc->m_pressureGradients.m_strKickTolerance = "0.3";
    p.Open();
    for (int pressureAxis : {0, 1}) {
        p.model->m_nPressureAxis = pressureAxis;
        const ChartSettings chart = p.model->DrawPressureGradientChart();
        // The margin is added as a bare number in whatever the axis shows, with no conversion: 8.6
        // becomes 9.1 on the mud-weight axis and 900 becomes 900.5 on the pressure axis. The
        // depths stay the same.
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_NEAR(chart.series[1].x[i] - chart.series[0].x[i], 0.5, 1e-12);
            EXPECT_EQ(chart.series[1].y[i], chart.series[0].y[i]);
        }
        // The fracture curve is moved the other way, so the difference is taken from the plain
        // curve to the shifted one. Only the first row is used because the second has no pressure.
        EXPECT_NEAR(chart.series[2].x[0] - chart.series[3].x[0], 0.3, 1e-12);
        EXPECT_EQ(chart.series[0].x[1], pressureAxis == 1 ? 2900.0 : 9.3);
    }
    // A fracture row without its pressure is no point on the pressure axis.
    p.model->m_nPressureAxis = 1;
    EXPECT_EQ(p.model->DrawPressureGradientChart().series[2].x[1], -999.25);
    EXPECT_EQ(p.doc->m_pressureGradients.m_nPoreRows, 2) << "written when the window opened";
}

TEST(CasingProgramModelChartTest, ShoeAndLithologyLinesCarryTheirLabels) {
    TestUserInterface ui;
    ChartProject p;
    p.Open();
    // MD and TVD differ here, and in the first formation top too, so the switch to the TVD axis
    // further down can be seen in the line positions.
    TypeString(*p.model, 1, "13.375", "2000", "1900", "9.0");
    TypeString(*p.model, 2, "0", "6000", "5500", "10.5");
    p.model->m_gridCasingProgram.SetRows(4); // a trailing blank string
    GridModel& lith = p.model->m_gridLithologies;
    lith.SetRows(3);
    lith.SetTextMatrix(1, 1, "3000");
    lith.SetTextMatrix(1, 2, "2800");
    lith.SetTextMatrix(1, 3, "Shale");
    lith.SetTextMatrix(2, 1, "4000");

    ChartSettings chart = p.model->DrawPressureGradientChart();
    // Three strings, the blank one included, and two formation tops. The casing lines come first,
    // so the tops start at index 3.
    ASSERT_EQ(chart.horizontalLines.size(), 5u);
    // This points into the vector of the first chart and is good only until `chart` is assigned
    // again below; after that the lines are read through `chart` itself.
    const ChartHorizontalLine* lines = chart.horizontalLines.data();
    EXPECT_EQ(lines[0].y, -2000.0);
    EXPECT_EQ(lines[0].text, "|l13.375");
    EXPECT_EQ(lines[0].colour, 0xFF000000u);
    EXPECT_EQ(lines[1].text, "") << "a zero OD gets no label";
    EXPECT_EQ(lines[2].y, 0.0);
    EXPECT_EQ(lines[2].text, "");
    EXPECT_EQ(lines[3].text, "|rShale");
    EXPECT_EQ(lines[3].colour, 0xFFF00000u);
    EXPECT_EQ(lines[3].y, -3000.0);
    EXPECT_EQ(lines[4].text, "");

    p.model->m_nDepthAxis = 0;
    chart = p.model->DrawPressureGradientChart();
    EXPECT_EQ(chart.horizontalLines[0].y, -1900.0);
    EXPECT_EQ(chart.horizontalLines[3].y, -2800.0);

    // The two flags work apart from each other: without the casings the two formation tops remain,
    // and without both there are no lines, not even the one at 0 for the blank string.
    p.model->m_bShowCasings = 0;
    EXPECT_EQ(p.model->DrawPressureGradientChart().horizontalLines.size(), 2u);
    p.model->m_bShowLithologies = 0;
    EXPECT_TRUE(p.model->DrawPressureGradientChart().horizontalLines.empty());
}

TEST(CasingProgramModelChartTest, AxisTitlesFollowTheUnits) {
    TestUserInterface ui;
    struct Case {
        int length, pressure, mudWeight, depthAxis, pressureAxis;
        const char* xTitle;
        const char* yTitle;
    };
    // The value axis takes its unit from one setting at a time: the pressure unit when it shows
    // pressure, the mud-weight unit when it shows EMW. In the second case the pressure unit is set
    // to 3 but the title follows mud-weight unit 6.
    const Case cases[] = {{3, 2, 1, 0, 1, "Pressure (bar)", "TVD (m)"},
                          {2, 3, 6, 1, 0, "EMW (kpa/m)", "MD (Usft)"},
                          {1, 1, 2, 1, 0, "EMW (sg)", "MD (ft)"}};
    for (const Case& c : cases) {
        ChartProject p;
        p.doc->m_nLengthUnit = c.length;
        p.doc->m_nPressureUnit = c.pressure;
        p.doc->m_nMudWeightUnit = c.mudWeight;
        p.Open();
        p.model->m_nDepthAxis = c.depthAxis;
        p.model->m_nPressureAxis = c.pressureAxis;
        const ChartSettings chart = p.model->DrawPressureGradientChart();
        EXPECT_EQ(chart.xAxis.title, c.xTitle);
        EXPECT_EQ(chart.yAxis.title, c.yTitle);
    }
}

TEST(CasingProgramModelChartTest, MetricMudWeightsGiveHydrostaticPressureInBar) {
    TestUserInterface ui;
    ChartProject p;
    p.doc->m_nLengthUnit = 3;
    p.doc->m_nPressureUnit = 2;
    p.doc->m_nMudWeightUnit = 2;
    p.Open();
    TypeString(*p.model, 1, "340", "1000", "1000", "1.2");
    // 1.2 sg x 8.3454 ppg/sg x 3280.84 ft (1000 / 0.3048) x 0.052 = 1708.5 psi = 117.80 bar.
    const ChartSeries mud = p.model->DrawPressureGradientChart().series[4];
    // The narrow tolerance ties the model to these very factors, and the rounded figure on the
    // next line guards against a slip in the formula itself. With 8.33 in place of 8.3454 the
    // result would be about 117.58 and both checks would fail.
    EXPECT_NEAR(mud.x[1], 1.2 * 8.3454 * 1000.0 / 0.3048 * 0.052 / 14.5037738, 1e-6);
    EXPECT_NEAR(mud.x[1], 117.80, 0.01);
    EXPECT_EQ(mud.y[1], -1000.0);
}

// ---- saving and closing -----------------------------------------------------

TEST(CasingProgramModelSaveTest, CloseAsksOnlyAfterAnEditAndEachAnswerDoesWhatItSays) {
    TestUserInterface ui;
    auto doc = NewProject();
    // Starts as saved, so that a save made through the window can be seen to clear the flag.
    doc->m_bProjectSaved = 1;
    {
        CasingProgramModel model(*doc);
        model.OnInitDialog();
        EXPECT_TRUE(model.OnClose()) << "nothing changed: no question";
    }
    struct Case {
        int answer;
        bool closes;
        bool saved;
    };
    // The cases share one project, so their order matters. Yes has to come last: its save puts
    // "1500" into the project and clears the saved flag, and a Cancel or No case run after it
    // would find both already changed.
    for (const Case c : {Case{IDCANCEL, false, false}, Case{IDNO, true, false}, Case{IDYES, true, true}}) {
        CasingProgramModel model(*doc);
        model.OnInitDialog();
        TypeString(model, 1, "20", "1500", "1500", "9.2");
        // This is what makes the window count as edited, so that OnClose asks.
        model.OnAfterEditCasingProgram(1, 4);
        ui.ExpectMessage("Do you wish to save changes?", c.answer, "Zaveza Dozudavidiz");
        EXPECT_EQ(model.OnClose(), c.closes) << c.answer;
        EXPECT_EQ(doc->m_pressureGradients.m_strCasingProgram.find("1500") != std::string::npos, c.saved);
        EXPECT_EQ(doc->m_bProjectSaved, c.saved ? 0 : 1) << "a save changes the project";
        if (!c.closes) {
            EXPECT_EQ(model.m_gridCasingProgram.TextMatrix(1, 4), "1500") << "Cancel keeps the edit";
        }
    }
    // Confirms at the end that the questions registered in the loop were all used up.
    ui.VerifyAllUsed();
}

TEST(CasingProgramModelSaveTest, SaveThenCloseKeepsTheSaveAndReopeningShowsIt) {
    TestUserInterface ui;
    auto doc = NewProject();
    {
        // The block ends the first window before the second one opens, so whatever the reopened
        // window shows has come through the project.
        CasingProgramModel model(*doc);
        model.OnInitDialog();
        TypeString(model, 1, "13.375", "2000", "2000", "9.0");
        model.m_gridCasingProgram.SetRows(3);
        TypeString(model, 2, "9.625", "6000", "6000", "10.5");
        model.m_gridCasingProperties.SetTextMatrix(1, 1, "Surface pipe");
        model.m_gridLoadData.SetTextMatrix(CasingProgramModel::m_nRowOverpull, 1, "100000");
        model.m_gridDesignFactors.SetTextMatrix(2, 1, "1.1");
        model.m_gridLithologies.SetTextMatrix(1, 3, "Salt");
        model.m_gridKickTolerance.SetTextMatrix(1, 2, "40");
        model.m_bInterpTVD = 0;
        model.m_bShowLithologies = 0;
        // Both axes open on 1 and each call switches one of them to 0, which is the value found in
        // the project below.
        model.OnDepthAxis();
        model.OnPressureAxis();
        model.OnSave();
        EXPECT_EQ(model.m_bSaved, 1);
        // An edit after the save is dropped by Cancel (the window leaves without asking).
        model.m_gridCasingProgram.SetTextMatrix(1, 4, "2500");
        model.MarkChanged();
    }
    const PressureGradientData& g = doc->m_pressureGradients;
    EXPECT_EQ(g.m_nInterpTVD, 0);
    EXPECT_EQ(g.m_nShowLithologies, 0);
    EXPECT_EQ(g.m_nCasingDepthAxis, 0);
    EXPECT_EQ(g.m_nCasingPressureAxis, 0);
    // Heading row and two strings make three entries, so the entry of string 1 is at index 1. Its
    // text starts with column 1: the row number in column 0 is not part of it.
    ASSERT_EQ(g.m_casingProperties.size(), 3u);
    EXPECT_EQ(g.m_casingProperties[1].substr(0, 12), "Surface pipe");
    EXPECT_EQ(g.m_casingLoadData[1].find("Overpull"), std::string::npos) << "labels are not stored";

    CasingProgramModel reopened(*doc);
    reopened.OnInitDialog();
    EXPECT_EQ(reopened.m_gridCasingProgram.Rows(), 3);
    EXPECT_EQ(reopened.m_gridCasingProgram.TextMatrix(1, 4), "2000") << "the last save, not the later edit";
    EXPECT_EQ(reopened.m_gridCasingProgram.TextMatrix(2, 2), "9.625");
    EXPECT_EQ(reopened.m_gridCasingProperties.TextMatrix(1, 1), "Surface pipe");
    EXPECT_EQ(reopened.m_gridLoadData.TextMatrix(CasingProgramModel::m_nRowOverpull, 1), "100000");
    // Since the labels are not stored, the opening window has to write them again next to the
    // stored values. A label missing here would mean that loading had overwritten column 0.
    EXPECT_EQ(reopened.m_gridLoadData.TextMatrix(CasingProgramModel::m_nRowOverpull, 0), "Overpull (lbs)");
    EXPECT_EQ(reopened.m_gridLoadData.Rows(), 46);
    EXPECT_EQ(reopened.m_gridDesignFactors.TextMatrix(2, 1), "1.1");
    EXPECT_EQ(reopened.m_gridDesignFactors.Rows(), 6);
    EXPECT_EQ(reopened.m_gridLithologies.TextMatrix(1, 3), "Salt");
    EXPECT_EQ(reopened.m_gridKickTolerance.TextMatrix(1, 2), "40");
    EXPECT_EQ(reopened.m_bInterpTVD, 0);
    // The project holds 0 for both axes after the save, yet the window does not take them up again
    // when it opens.
    EXPECT_EQ(reopened.m_nDepthAxis, 1) << "the chart opens on MD and pressure";
    EXPECT_EQ(reopened.m_nPressureAxis, 1);
    // The saved option is 0, so the column must accept typing straight after opening, without a
    // call to OnInterpOptions.
    EXPECT_FALSE(reopened.OnBeforeEditCasingProgram(1, CasingProgramModel::m_nColInc));
}

TEST(CasingProgramModelSaveTest, StoredLoadDataTakesTheLabelsOfTheUnitsInForce) {
    TestUserInterface ui;
    auto doc = NewProject();
    {
        CasingProgramModel model(*doc);
        model.OnInitDialog();
        model.m_gridLoadData.SetTextMatrix(CasingProgramModel::m_nRowPackerDepth, 1, "9000");
        model.OnSave();
    }
    // The unit is changed between the save and the next opening, so the stored value meets labels
    // made for another unit.
    doc->m_nLengthUnit = 3;
    CasingProgramModel model(*doc);
    model.OnInitDialog();
    EXPECT_EQ(model.m_gridLoadData.TextMatrix(CasingProgramModel::m_nRowPackerDepth, 0), "Packer Depth (m)");
    EXPECT_EQ(model.m_gridLoadData.TextMatrix(CasingProgramModel::m_nRowPackerDepth, 1), "9000")
        << "shown as typed, not converted";
}

TEST(CasingProgramModelSaveTest, CalculateWithoutAPipeSectionEndsQuietlyAndViewChartFindsNoData) {
    TestUserInterface ui;
    auto doc = NewProject();
    CasingProgramModel model(*doc);
    model.OnInitDialog();
    // The program still has its one blank string, so there is no pipe section to work on; the call
    // returns false and no message is expected for it.
    EXPECT_FALSE(model.OnCalculate(model.m_loadCaseNames.front()));
    ui.ExpectMessage("No results: press Calculate first");
    model.OnViewChart({});
    // Neither a calculation without a result nor a chart request counts as an edit.
    EXPECT_EQ(model.m_bSaved, 1);
}

} // namespace

// The choice is stored as the name of the case, not as its index, so it is looked up in the list
// each time the window opens.
TEST(CasingProgramModelTest, TheChosenLoadCaseIsKeptWithTheProject) {
    TestUserInterface ui;
    auto doc = NewProject();
    std::string chosenName;
    {
        CasingProgramModel model(*doc);
        model.OnInitDialog();
        EXPECT_EQ(model.m_nLoadCaseIndex, 0) << "a new project starts on the first case";
        // An ASSERT and not an EXPECT, because the next line reads entry 1 and must not run on a
        // shorter list.
        ASSERT_GE(model.m_loadCaseList.size(), 2u);
        chosenName = model.m_loadCaseList[1];
        model.OnLoadCaseChange(1);
        model.OnSave();
    }
    EXPECT_EQ(doc->m_pressureGradients.m_strCasingLoadCase, chosenName);

    CasingProgramModel reopened(*doc);
    reopened.OnInitDialog();
    EXPECT_EQ(reopened.m_nLoadCaseIndex, 1);

    // A name the list does not hold (a file from elsewhere) opens on the first case.
    doc->m_pressureGradients.m_strCasingLoadCase = "no such case";
    CasingProgramModel unknown(*doc);
    unknown.OnInitDialog();
    EXPECT_EQ(unknown.m_nLoadCaseIndex, 0);
}
