#include "wellsite_tools/JarPlacementReport.h"

#include "document/ProjectDocument.h"
#include "platform/printkit/FixedPitchPrintMeasurer.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/ScopedPrintMeasurer.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/wellsite_tools/JarPlacementFixture.h"
#include "wellsite_tools/JarPlacementCharts.h"
#include "wellsite_tools/JarPlacementModel.h"
#include "wellsite_tools/JarResultsExport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

// The fixture's analysis with a jar too large for the hole (so the size
// check fails), and the same string on the project's drill-string page.
struct JarReportFixture {
    JarReportFixture() {
        SetUserInterface(&ui);
        WellsiteSnapshot s = JarFixtureSnapshot();
        s.m_drillStringGrid[3][2] = "8";
        s.m_drillStringGrid[2][1] = "Collars with a description far too long for the summary table's column";
        GridModel& grid = project.m_drillStringPage.m_drillStringGrid;
        grid.SetRows(static_cast<int>(s.m_drillStringGrid.size()));
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < 11; ++c)
                grid.SetTextMatrix(r, c, s.m_drillStringGrid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
        project.m_strProjectName = "Well 7";
        project.m_strProjectDescription = "Sidetrack";
        project.m_strLogoFile = "/no/such/logo.bmp";
        model = std::make_unique<JarPlacementModel>(s, sweep.Runner());
        EXPECT_TRUE(model->Open());
    }
    ~JarReportFixture() { SetUserInterface(nullptr); }

    std::vector<const PrintObject*> Texts(const PrintDocument& document, int page, const std::string& text) const {
        std::vector<const PrintObject*> found;
        for (const PrintObject& o : document.Pages()[static_cast<std::size_t>(page)].objects)
            if ((o.kind == PrintObjectKind::Text || o.kind == PrintObjectKind::FramedText) && o.text == text)
                found.push_back(&o);
        return found;
    }

    TestUserInterface ui;
    ScriptedJarSweep sweep;
    ProjectDocument project;
    std::unique_ptr<JarPlacementModel> model;
    FixedPitchPrintMeasurer measurer{0.2, 0.4};
};

} // namespace

TEST(JarPlacementReport, PagesAndWhatTheyHold) {
    JarReportFixture f;
    ScopedPrintMeasurer scoped(f.measurer);
    PrintDocument document;
    WriteJarPlacementReport(document, f.project, *f.model, "/no/such/folder/");
    ASSERT_GE(document.PageCount(), 4);
    EXPECT_EQ(f.Texts(document, 0, "Zaveza Dozudavidiz - Jar Placement Report").size(), 1u);
    EXPECT_EQ(f.Texts(document, 0, "Project: Well 7").size(), 1u);
    EXPECT_EQ(f.Texts(document, 0, "Description: Sidetrack").size(), 1u);
    for (const char* heading : {"Well Data", "Jar / Accelerator Data", "BHA Data", "Neutral Point / Pump Open Force"}) {
        const auto found = f.Texts(document, 0, heading);
        ASSERT_EQ(found.size(), 1u) << heading;
        EXPECT_EQ(found[0]->properties.backgroundMode, PrintBackground::Filled);
        EXPECT_EQ(found[0]->properties.backgroundColour, f.project.m_crReportColours[0]);
    }
    // The hidden stuck depth row is left out of the well data.
    EXPECT_TRUE(f.Texts(document, 0, "Stuck Depth (ft) : ").empty());
    EXPECT_EQ(f.Texts(document, 0, "Hole Depth (ft) : ").size(), 1u);
    // The failed size check on red; the jar's state on none.
    const auto failed = f.Texts(document, 0, kJarSizeFailText);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0]->properties.backgroundMode, PrintBackground::Filled);
    EXPECT_EQ(failed[0]->properties.backgroundColour, 0x0000FFu);
    EXPECT_DOUBLE_EQ(failed[0]->rect.left, 17.8);
    const auto tension = f.Texts(document, 0, "TENSION");
    ASSERT_EQ(tension.size(), 1u);
    EXPECT_EQ(tension[0]->properties.backgroundMode, PrintBackground::Transparent);
    // Pictures that were not written leave nothing.
    for (const PrintPage& page : document.Pages())
        for (const PrintObject& o : page.objects)
            EXPECT_NE(o.kind, PrintObjectKind::Picture);
    const std::string down = "Jarring Down - Hkld to Hel Buckle 150.00 (klbs)";
    EXPECT_EQ(f.Texts(document, 1, down).size(), 1u);
    EXPECT_EQ(f.Texts(document, 2, "Jarring Results").size(), 1u);
}

// The project strip is one line high: a name or description longer than
// its room is cut short with "...", never run on over the next field or the
// page's edge. At 0.2 cm a character the name has 9.5 - 0.2 - 1.3 = 8.0 cm,
// 40 characters: "Project: " (9), 28 of the name and "..."; the description
// 20.0 - 0.2 - 9.5 = 10.3 cm, 51 characters: "Description: " (13), 35 of it
// (the blank at their end dropped) and "...".
TEST(JarPlacementReport, LongProjectTextsAreCutShortInsideTheStrip) {
    JarReportFixture f;
    f.project.m_strProjectName = "Well 7 sidetrack from the northern platform";
    f.project.m_strProjectDescription = "Deviated 8 1/2 in hole below 9 5/8 in casing at 5,000 ft; jarring BHA";
    ScopedPrintMeasurer scoped(f.measurer);
    PrintDocument document;
    WriteJarPlacementReport(document, f.project, *f.model, "/no/such/folder/");
    const auto name = f.Texts(document, 0, "Project: Well 7 sidetrack from the no...");
    ASSERT_EQ(name.size(), 1u);
    EXPECT_LE(name[0]->rect.right, 9.3 + 1e-9);
    const auto description = f.Texts(document, 0, "Description: Deviated 8 1/2 in hole below 9 5/8...");
    ASSERT_EQ(description.size(), 1u);
    EXPECT_LE(description[0]->rect.right, 19.8 + 1e-9);
    // A short one is left whole.
    EXPECT_EQ(f.Texts(document, 0, "Project: Well 7").size(), 0u);
}

TEST(JarPlacementReport, JarAtTheNeutralPointStandsOnRed) {
    JarReportFixture f;
    ScopedPrintMeasurer scoped(f.measurer);
    f.model->ChecklistGrid().SetTextMatrix(1, 1, "NEUTRAL");
    PrintDocument document;
    WriteJarPlacementReport(document, f.project, *f.model, "/no/such/folder/");
    const auto neutral = f.Texts(document, 0, "NEUTRAL");
    ASSERT_EQ(neutral.size(), 1u);
    EXPECT_EQ(neutral[0]->properties.backgroundMode, PrintBackground::Filled);
    EXPECT_EQ(neutral[0]->properties.backgroundColour, 0x0000FFu);
}

TEST(JarPlacementReport, ResultsHeadingsRepeatOnEveryPageAndBuckledRowsAreOrange) {
    JarReportFixture f;
    ScopedPrintMeasurer scoped(f.measurer);
    PrintDocument document;
    WriteJarPlacementReport(document, f.project, *f.model, "/no/such/folder/");
    int rowPages = 0;
    for (int page = 2; page < document.PageCount(); ++page) {
        const auto fire = f.Texts(document, page, "@ Fire");
        if (fire.empty())
            continue;
        ++rowPages;
        EXPECT_EQ(fire.size(), 2u) << "page " << page + 1;
        EXPECT_EQ(f.Texts(document, page, " HKLD ").size(), 2u);
        EXPECT_EQ(f.Texts(document, page, "(klbs.s)").size(), 4u);
        if (page > 2) {
            EXPECT_DOUBLE_EQ(fire[0]->rect.top, document.TopMargin() + 0.5 + 0.4 + 0.05);
        }
        // No row starts within 1.0 of the bottom margin.
        for (const PrintObject& o : document.Pages()[static_cast<std::size_t>(page)].objects) {
            if (o.properties.font.pointSize == 5.0) {
                EXPECT_LE(o.rect.top, document.BottomMargin() - 1.0 + 1e-9);
            }
        }
    }
    EXPECT_GE(rowPages, 2);
    // Helical buckling at 150: the rows whose hookload at firing (180 less
    // the set-down weight) is below it have orange jarring-down cells; the
    // jarring-up cells are never coloured.
    int orange = 0;
    for (const PrintPage& page : document.Pages())
        for (const PrintObject& o : page.objects)
            if (o.properties.font.pointSize == 5.0 && o.properties.backgroundMode == PrintBackground::Filled) {
                EXPECT_EQ(o.properties.backgroundColour, 0x00A5FFu);
                EXPECT_GE(o.rect.left, 10.3);
                ++orange;
            }
    EXPECT_GT(orange, 0);
    EXPECT_EQ(orange % 7, 0);
}

TEST(JarPlacementReport, DrillStringSummaryCells) {
    JarReportFixture f;
    ScopedPrintMeasurer scoped(f.measurer);
    PrintDocument document;
    WriteJarPlacementReport(document, f.project, *f.model, "/no/such/folder/");
    const PrintPage* summary = nullptr;
    int heading = -1;
    for (const PrintPage& page : document.Pages())
        for (std::size_t i = 0; i < page.objects.size(); ++i)
            if (page.objects[i].text == "Drill String Summary") {
                summary = &page;
                heading = static_cast<int>(i);
            }
    ASSERT_NE(summary, nullptr);
    std::vector<const PrintObject*> cells;
    for (std::size_t i = static_cast<std::size_t>(heading) + 1; i < summary->objects.size(); ++i)
        if (summary->objects[i].kind == PrintObjectKind::Text)
            cells.push_back(&summary->objects[i]);
    // Eight rows of nine columns (Description to Non-Mag): headings, six
    // components and the empty last row.
    ASSERT_EQ(cells.size(), 8u * 9u);
    EXPECT_EQ(cells[0]->text, "Description" + std::string(35, ' '));
    EXPECT_DOUBLE_EQ(cells[0]->rect.left, 1.3);
    const double descriptionEnd = cells[0]->rect.right;
    EXPECT_DOUBLE_EQ(cells[1]->rect.left, descriptionEnd + 0.2);
    // Row 1, the bit: TJ OD and TJ ID are empty.
    EXPECT_EQ(cells[9]->text, "Bit");
    EXPECT_EQ(cells[9 + 3]->text, "-");
    EXPECT_EQ(cells[9 + 4]->text, "-");
    // Row 2: the description cut to the heading's width.
    const PrintObject* longOne = cells[18];
    EXPECT_LE(longOne->rect.right, descriptionEnd + 1e-9);
    EXPECT_EQ(longOne->text.rfind("Collars with a description", 0), 0u);
    EXPECT_LT(longOne->text.size(), 70u);
    // The empty last row is written blank.
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(cells[7 * 9 + static_cast<std::size_t>(c)]->text, " ");
}

TEST(JarPlacementReport, OldFilesThatCannotBeRemovedStopTheReport) {
    JarReportFixture f;
    ScratchFolder scratch;
    const std::filesystem::path& folder = scratch.Path();
    std::filesystem::create_directories(folder / "jarReport.pdf" / "inside"); // a folder cannot be deleted as a file
    f.project.m_strTempFolder = folder.string() + "/";
    int pictures = 0;
    f.ui.ExpectMessage("Error: Could not save output file, check file is not already open");
    EXPECT_FALSE(OnPrintReport(f.project, *f.model, [&pictures](int, const std::string&) { return ++pictures > 0; }));
    EXPECT_EQ(pictures, 0);
    EXPECT_TRUE(f.ui.m_openedWithDesktop.empty());
}

TEST(JarPlacementReport, PumpOpenAreaPrintsInTheDiameterUnitWithTheSameForce) {
    // 12,903 sq mm typed in a metric project is kept as 19.99969 sq in; the
    // report prints the area under its sqmm label and the same force as 20
    // sq in at 409.32 psi: 8.19 klbs.
    TestUserInterface ui;
    SetUserInterface(&ui);
    WellsiteSnapshot s = JarFixtureSnapshot();
    s.m_nDiameterUnit = 2;
    s.m_drillStringGrid[3][2] = "165.1";
    SetJarFixtureProperty(s, 3, 9, "19.99969");
    ScriptedJarSweep sweep;
    JarPlacementModel model(s, sweep.Runner());
    ASSERT_TRUE(model.Open());
    ProjectDocument project;
    FixedPitchPrintMeasurer measurer{0.2, 0.4};
    ScopedPrintMeasurer scoped(measurer);
    PrintDocument document;
    WriteJarPlacementReport(document, project, model, "/no/such/folder/");
    auto texts = [&document](const std::string& text) {
        int n = 0;
        for (const PrintObject& o : document.Pages()[0].objects)
            n += o.text == text ? 1 : 0;
        return n;
    };
    EXPECT_EQ(texts("Mandrel Area (sqmm) : "), 1);
    EXPECT_EQ(texts("12903"), 1);
    EXPECT_EQ(texts("8.19"), 1);
    SetUserInterface(nullptr);
}

TEST(JarPlacementReport, PumpOpenForceCountsOnlyTheBitAndTheToolsBelowTheJar) {
    // An MWD (250 psi) between bit and jar, an agitator (400 psi) above the
    // jar. At 500 gpm of 10 ppg the bit takes 500^2 x 10 / (0.75^2 x 10858)
    // = 409.33 psi; the jar's 10 sq in see the bit and the MWD only:
    // (409.33 + 250) x 10 / 1000 = 6.59 klbs (10.59 with the agitator, which
    // takes its drop before the mud reaches the jar). At 600 gpm, the chart's
    // last point: (409.33 x 1.44 + 250) x 10 / 1000 = 8.39 klbs.
    TestUserInterface ui;
    SetUserInterface(&ui);
    WellsiteSnapshot s = JarFixtureSnapshot();
    s.m_drillStringGrid[2][1] = "MWD";
    s.m_drillStringGrid[2][7] = "5";  // MWD/LWD
    SetJarFixtureProperty(s, 2, 7, "250");
    s.m_drillStringGrid[4][1] = "Agitator";
    s.m_drillStringGrid[4][7] = "16"; // Agitator
    SetJarFixtureProperty(s, 4, 7, "400");
    ScriptedJarSweep sweep;
    JarPlacementModel model(s, sweep.Runner());
    ASSERT_TRUE(model.Open());
    EXPECT_EQ(model.ChecklistGrid().TextMatrix(6, 0), "Pump Open Force (klbs)");
    EXPECT_EQ(model.ChecklistGrid().TextMatrix(6, 1), "6.59");
    const ChartSettings chart = BuildPumpOpenForceChart(model);
    ASSERT_EQ(chart.series.size(), 1u);
    EXPECT_DOUBLE_EQ(chart.series[0].x.back(), 600.0);
    EXPECT_NEAR(chart.series[0].y.back(), 8.394, 0.001);

    ProjectDocument project;
    FixedPitchPrintMeasurer measurer{0.2, 0.4};
    ScopedPrintMeasurer scoped(measurer);
    PrintDocument document;
    WriteJarPlacementReport(document, project, model, "/no/such/folder/");
    const PrintObject* label = nullptr;
    const PrintObject* value = nullptr;
    for (const PrintObject& o : document.Pages()[0].objects) {
        if (o.text == "Pump Open Force (klbs) : ")
            label = &o;
        if (o.text == "6.59")
            value = &o;
    }
    ASSERT_TRUE(label && value);
    EXPECT_DOUBLE_EQ(value->rect.top, label->rect.top); // on the label's line
    SetUserInterface(nullptr);
}

TEST(JarPlacementReport, ImpulsesAreForceTimesSecondsInEveryWeightUnit) {
    // An impulse is a force over a time: the grid's columns, the chart's
    // impulse axis and the report's unit line name the weight unit times
    // seconds.
    const struct {
        int weightUnit;
        const char* impulse;
    } cases[] = {{1, "(klbs.s)"}, {2, "(Tons.s)"}, {3, "(kdaN.s)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.impulse);
        TestUserInterface ui;
        SetUserInterface(&ui);
        WellsiteSnapshot s = JarFixtureSnapshot();
        s.m_nWeightUnit = c.weightUnit;
        ScriptedJarSweep sweep;
        JarPlacementModel model(s, sweep.Runner());
        ASSERT_TRUE(model.Open());
        const std::string impulse = c.impulse;
        for (int col : {4, 11})
            EXPECT_EQ(model.ResultsGrid().TextMatrix(1, col), "Impulse @ Jar" + impulse);
        for (int col : {6, 13})
            EXPECT_EQ(model.ResultsGrid().TextMatrix(2, col), "Impulse @ SP" + impulse);
        for (const ChartSettings& chart : {BuildJarringUpChart(model), BuildJarringDownChart(model)}) {
            ASSERT_EQ(chart.extraYAxes.size(), 1u);
            EXPECT_EQ(chart.extraYAxes[0].title, "Impulse @ Jar" + impulse);
        }
        ProjectDocument project;
        FixedPitchPrintMeasurer measurer{0.2, 0.4};
        ScopedPrintMeasurer scoped(measurer);
        PrintDocument document;
        WriteJarPlacementReport(document, project, model, "/no/such/folder/");
        int impulseCells = 0;
        for (const PrintObject& o : document.Pages()[2].objects)
            impulseCells += o.text == impulse ? 1 : 0;
        EXPECT_EQ(impulseCells, 4);
        // The text export writes the grid's headings as they are.
        EXPECT_NE(JarResultsText(model.ResultsGrid()).find("Impulse @ SP" + impulse + "\t\t"), std::string::npos);
        SetUserInterface(nullptr);
    }
}
