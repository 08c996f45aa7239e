// "Well Schematic.xlsx" and "Liner Schematic.xlsx": the depth rows beside the
// drawing and the liner's properties above it, checked in the sheet as built
// (formats, merges, pictures) and as read back from the saved file (values).

#include "platform/spreadsheet/CellFormat.h"
#include "platform/spreadsheet/ExcelPalette.h"
#include "tests/support/TestBitmaps.h"
#include "tests/wellsite_tools/TallyWorkbookFixture.h"
#include "wellsite_tools/TallySchematicWorkbooks.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

class TallySchematicWorkbooksTest : public TallyWorkbookFixture {
protected:
    void SetUp() override {
        TallyWorkbookFixture::SetUp();
        doc.m_strBhaImagesFolder = scratch.File("images") + "/";
        std::filesystem::create_directory(doc.m_strBhaImagesFolder);
        WriteWholeFile(doc.m_strBhaImagesFolder + "Vertical Well.bmp", Bitmap24(220, 1170));
        OuterStringData& liner = doc.m_outerString;
        liner.m_dOd = 7.0;
        liner.m_dId = 6.0;
        liner.m_dLength = 400;
        liner.m_dWeight = 26;
        liner.m_dExpandedOd = 8.25;
        liner.m_dExpandedId = 7.5;
        liner.m_dDriftId = 7.375;
        liner.m_dBurst = 6800;
        liner.m_dCollapse = 3200;
        sheet.m_strSettingDepth = "10000";
        sheet.m_strTopOfProblem = "9800";
        sheet.m_strBtmOfProblem = "9850";
        sheet.m_strUsCollarAbove = "9700";
        sheet.m_strUsCollarBelow = "9760";
        sheet.m_strLsCollarAbove = "9880";
        sheet.m_strLsCollarBelow = "10010";
        sheet.m_strTagDepth = "10000";
        sheet.m_strCompany = "Operator";
        sheet.m_strCountyState = "Reeves / TX";
        sheet.m_strRep = "J. Smith";
        // An upper seal (9720 - 9730), a spacer, a lower seal (9900 - 9910) and
        // a standard joint: 90 ft after expansion, so the top of liner is 9910.
        FillGrid(sheet.m_linerPage.m_grid, {Joint("2", "20", "9720", "9730"), Joint("9", "30"),
                                            Joint("1", "20", "9900", "9910"), Joint("11", "20")});
        FillGrid(doc.m_drillStringPage.m_wellGeometryGrid,
                 {{"1", "9000", "", "8.681", "9.625"}, {"0", "11000", "", "", "8.5"}});
    }

    static std::vector<std::string> Joint(const std::string& type, const std::string& expanded,
                                          const std::string& sealTop = "", const std::string& sealBottom = "") {
        return {type, "", "", "7", "6", expanded, expanded, "", "", "", sealTop, sealBottom};
    }
    // A depth row as read back: depth, description and the three size columns.
    static std::vector<std::string> Row(const SheetCells& cells, int row) {
        return {At(cells, row, 2), At(cells, row, 3), At(cells, row, 4), At(cells, row, 5), At(cells, row, 6)};
    }
    SheetCells PrintWell(FormWorkbook& form) {
        WriteWellSchematicSheet(form, sheet);
        return SaveAndRead(form, kWellSchematicFileName);
    }
    SheetCells PrintLiner(FormWorkbook& form) {
        WriteLinerSchematicSheet(form, sheet);
        return SaveAndRead(form, kLinerSchematicFileName);
    }
    static const CellFormat* FormatAt(const Worksheet& ws, int row, int column) {
        const Worksheet::Cell* cell = ws.CellAt(row, column);
        return cell ? cell->format : nullptr;
    }
};

using SchematicTexts = std::vector<std::string>;

TEST_F(TallySchematicWorkbooksTest, WellSchematicPrintsTheDepthRowsBesideTheDrawing) {
    FormWorkbook form(kWellSchematicSheetName, doc.m_strLogoFile);
    const SheetCells cells = PrintWell(form);
    const Worksheet& ws = form.Sheet();

    EXPECT_EQ(Row(cells, 34), (SchematicTexts{"9910", "Top of liner set in", "8.25", "7.5", "7.375"}));
    EXPECT_EQ(Row(cells, 35), (SchematicTexts{"", "9.625\" Casing", "9.625", "8.681", "7.375"}));
    EXPECT_EQ(Row(cells, 40), (SchematicTexts{"9720", "Top of Upper Seal", "8.25", "7.5", "7.375"}));
    EXPECT_EQ(Row(cells, 41), (SchematicTexts{"9730", "Bottom of Upper Seal", "8.25", "7.5", "7.375"}));
    EXPECT_EQ(Row(cells, 47), (SchematicTexts{"9800", "Problem Top", "", "", ""}));
    EXPECT_EQ(Row(cells, 49), (SchematicTexts{"9850", "Problem Bottom", "", "", ""}));
    EXPECT_EQ(Row(cells, 54), (SchematicTexts{"9900", "Top of Lower Seal", "8.25", "7.5", "7.375"}));
    EXPECT_EQ(Row(cells, 55), (SchematicTexts{"9910", "Bottom of Lower Seal", "8.25", "7.5", "7.375"}));
    EXPECT_EQ(Row(cells, 56), (SchematicTexts{"10000", "Bottom of Liner Set In", "8.25", "7.5", "7.375"}));
    EXPECT_EQ(Row(cells, 57), Row(cells, 35));
    for (int row : {36, 39, 42, 46, 48, 50, 53, 58, 60, 61})
        EXPECT_EQ(Row(cells, row), (SchematicTexts{"", "", "", "", ""})) << row;
    EXPECT_TRUE(IsNumber(cells, 34, 2));
    EXPECT_TRUE(IsNumber(cells, 35, 4));

    // The solution, its wall half the outer string's OD less ID.
    EXPECT_EQ(At(cells, 6, 3), "Solution:");
    EXPECT_EQ(At(cells, 7, 3), "Safely install a 7.00\",0.50 wall, 26.00# MP liner system");
    // The block of the liner's properties and the job details.
    EXPECT_EQ(At(cells, 3, 0), "County / State:");
    EXPECT_EQ(At(cells, 3, 1), "Reeves / TX");
    EXPECT_EQ(At(cells, 4, 0), "Tarnel Rep:");
    EXPECT_EQ((SchematicTexts{At(cells, 5, 0), At(cells, 5, 2), At(cells, 5, 3), At(cells, 5, 4), At(cells, 5, 5),
                    At(cells, 5, 6)}),
              (SchematicTexts{"Drawing", "Depth", "Description", "OD[in]", "ID[in]", "Length[ft]"}));
    // The pre-expanded liner as the tally page holds it: its joints' OD and
    // ID and their 20 + 30 + 20 + 20 = 90 ft, not the outer string's 400.
    EXPECT_EQ((SchematicTexts{At(cells, 7, 4), At(cells, 7, 5), At(cells, 7, 6)}), (SchematicTexts{"7", "6", "90"}));
    EXPECT_EQ((SchematicTexts{At(cells, 9, 4), At(cells, 9, 5), At(cells, 9, 6)}), (SchematicTexts{"10000", " - ", "9910"}));
    EXPECT_EQ(At(cells, 11, 4), "90");
    EXPECT_EQ((SchematicTexts{At(cells, 17, 4), At(cells, 17, 5), At(cells, 17, 6)}), (SchematicTexts{"Burst:", "6800", "[psi]"}));
    EXPECT_EQ((SchematicTexts{At(cells, 13, 4), At(cells, 13, 5), At(cells, 13, 6)}), (SchematicTexts{"Max OD:", "8.25", "[in]"}));
    EXPECT_EQ((SchematicTexts{At(cells, 19, 4), At(cells, 19, 5), At(cells, 19, 6)}), (SchematicTexts{"OD[in]", "ID[in]", "Drift[in]"}));
    EXPECT_EQ(At(cells, 65, 0), "Revision 1.0");
    EXPECT_EQ(At(cells, 65, 1), "Generic Drawing not to scale");

    // Problem Top in red, Problem Bottom's depth in the black bold of the depth column.
    const CellFormat* top = FormatAt(ws, 47, 2);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Font()->Colour(), kPaletteRed);
    EXPECT_TRUE(top->Font()->Bold());
    EXPECT_EQ(FormatAt(ws, 47, 3)->Font()->Colour(), kPaletteRed);
    EXPECT_EQ(FormatAt(ws, 49, 3)->Font()->Colour(), kPaletteRed);
    const CellFormat* bottom = FormatAt(ws, 49, 2);
    EXPECT_EQ(bottom, FormatAt(ws, 48, 2));
    EXPECT_TRUE(bottom->Font()->Bold());
    EXPECT_EQ(bottom->Font()->Colour(), 0);
    EXPECT_EQ(bottom->BorderLeft(), kBorderMedium);
    EXPECT_EQ(bottom->BorderTop(), kBorderNone);
    EXPECT_EQ(FormatAt(ws, 7, 3)->Vertical(), VerticalAlign::Top);
    EXPECT_EQ(FormatAt(ws, 15, 6)->BorderRight(), kBorderMedium);
    EXPECT_EQ(FormatAt(ws, 15, 6)->BorderBottom(), kBorderThin);

    // The logo and the drawing, both absolute; the drawing's block merged.
    ASSERT_EQ(ws.Pictures().size(), 2u);
    EXPECT_EQ(ws.Pictures()[0].scale, 2.5);
    const auto& drawing = ws.Pictures()[1];
    EXPECT_EQ((std::vector<int>{drawing.row, drawing.column, drawing.xOffset, drawing.yOffset}),
              (std::vector<int>{6, 0, 15, 5}));
    EXPECT_EQ(drawing.position, PicturePosition::Absolute);
    EXPECT_TRUE(HasMerge(ws, 6, 64, 0, 1));
    EXPECT_TRUE(HasMerge(ws, 7, 19, 3, 3));
    EXPECT_TRUE(HasMerge(ws, 0, 4, 3, 6));
    EXPECT_TRUE(HasMerge(ws, 12, 12, 4, 6));
    EXPECT_EQ(ws.PrintArea().lastRow, 67);
    EXPECT_EQ(ws.PrintArea().lastColumn, 6);
    EXPECT_EQ(ws.Name(), "Well Schematic");
}

TEST_F(TallySchematicWorkbooksTest, WellSchematicFollowsTheSealsTheCasingAndTheUnits) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> liner;
        std::vector<std::vector<std::string>> geometry;
        int diameterUnit, pressureUnit;
        SchematicTexts upperSeal, lowerSeal; // depths of rows 40, 41, 54, 55
        std::string casing, diameterLabel, pressureLabel;
        SchematicTexts casingSizes;
    };
    const Case cases[] = {
        {"one seal: the lower seal reads 0",
         {Joint("11", "20"), Joint("5", "10", "9950", "9960")},
         {{"1", "9000", "", "8.681", "9.625"}},
         1, 3, {"9950", "9960"}, {"0", "0"}, "9.625\" Casing", "[in]", "[psi]", {"9.625", "8.681", "7.375"}},
        {"an anchor first is the upper seal",
         {Joint("0", "10", "9700", "9702"), Joint("3", "1", "9800", "9801"), Joint("8", "1", "9900", "9901")},
         {{"1", "9000", "", "8.681", "9.625"}},
         1, 2, {"9700", "9702"}, {"9800", "9801"}, "9.625\" Casing", "[in]", "[BAR]", {"9.625", "8.681", "7.375"}},
        {"no ID in the geometry",
         {Joint("11", "20")},
         {{"0", "9000", "", "", "8.5"}},
         1, 1, {"0", "0"}, {"0", "0"}, "0.0\" Casing", "[in]", "[psi]", {"0", "0", "7.375"}},
        {"millimetres",
         {Joint("11", "20")},
         {{"1", "3000", "", "220.5", "244.5"}, {"0", "3500", "", "", "215.9"}},
         2, 1, {"0", "0"}, {"0", "0"}, "244.5mm Casing", "[mm]", "[psi]", {"244.5", "220.5", "7.375"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillGrid(sheet.m_linerPage.m_grid, c.liner);
        FillGrid(doc.m_drillStringPage.m_wellGeometryGrid, c.geometry);
        doc.m_nDiameterUnit = c.diameterUnit;
        doc.m_nPressureUnit = c.pressureUnit;
        FormWorkbook form(kWellSchematicSheetName, doc.m_strLogoFile);
        const SheetCells cells = PrintWell(form);
        EXPECT_EQ((SchematicTexts{At(cells, 40, 2), At(cells, 41, 2)}), c.upperSeal);
        EXPECT_EQ((SchematicTexts{At(cells, 54, 2), At(cells, 55, 2)}), c.lowerSeal);
        for (int row : {35, 57}) {
            EXPECT_EQ(At(cells, row, 3), c.casing);
            EXPECT_EQ((SchematicTexts{At(cells, row, 4), At(cells, row, 5), At(cells, row, 6)}), c.casingSizes);
        }
        EXPECT_EQ(At(cells, 5, 4), "OD" + c.diameterLabel);
        EXPECT_EQ(At(cells, 16, 6), c.diameterLabel);
        EXPECT_EQ(At(cells, 17, 6), c.pressureLabel);
        EXPECT_EQ(At(cells, 18, 6), c.pressureLabel);
    }
}

TEST_F(TallySchematicWorkbooksTest, LinerSchematicPrintsCollarsDistancesAndTheRunningTool) {
    // The cone's row is preceded by 35 ft of tools; the BHA is 42 ft.
    FillGrid(sheet.m_bhaPage.m_grid, {{"12", "", "", "", "", "", "", "", "", "30", "30"},
                                      {"9", "", "", "", "", "", "", "", "", "5", "35"},
                                      {"3", "", "", "", "", "", "", "", "", "7", "42"}});
    sheet.m_strTagDepth = "10004.5";
    FormWorkbook form(kLinerSchematicSheetName, doc.m_strLogoFile);
    const SheetCells cells = PrintLiner(form);
    const Worksheet& ws = form.Sheet();
    const SchematicTexts none{"", ""};
    auto depthAndText = [&](int row) { return SchematicTexts{At(cells, row, 2), At(cells, row, 3)}; };
    const std::vector<std::pair<int, SchematicTexts>> expected = {
        {37, {"9700", "Collar above Upper Seal"}},
        {38, {"", "Top Upper Seal->Collar Above 20.00"}},
        {39, {"9910", "Top of liner"}},
        {40, {"9720", "Top of Upper Seal"}},
        {41, {"9730", "Bottom of Upper Seal"}},
        {42, {"", "Bottom Upper Seal->Collar Below 30.00"}},
        {43, {"9760", "Collar below Upper Seal"}},
        {44, none},
        {45, {"", "Upper Seal Bottom->Wellbore Problem Top 70.00"}},
        {46, none},
        {47, {"9800", "Wellbore Problem Top"}},
        {48, none},
        {49, {"9850", "Wellbore Problem Bottom"}},
        {50, none},
        {51, {"", "Lower Seal Top->Wellbore Problem Bottom 50.00"}},
        {52, {"9880", "Collar above Lower Seal"}},
        {53, {"", "Top Lower Seal->Collar Above 20.00"}},
        {54, {"9900", "Top of Lower Seal"}},
        {55, {"9910", "Bottom of Lower Seal"}},
        {56, {"10000", "Bottom of Liner"}},
        {57, {"", "Bottom Lower Seal->Collar Below 100.00"}},
        {58, {"", "Bottom of Liner->Collar Below 10.00"}},
        {59, {"10010", "Collar Below Lower Seal"}},
        {60, {"10004.5", "Tag Depth"}},
        {61, {"", "Running Tool Below Liner 7.00"}},
        {62, none},
    };
    for (const auto& [row, texts] : expected)
        EXPECT_EQ(depthAndText(row), texts) << row;
    for (int row : {39, 40, 41, 54, 55, 56})
        EXPECT_EQ((SchematicTexts{At(cells, row, 4), At(cells, row, 5), At(cells, row, 6)}), (SchematicTexts{"8.25", "7.5", "7.375"}));
    EXPECT_EQ(At(cells, 38, 4), "");
    // The solution belongs to the well schematic only.
    EXPECT_EQ(At(cells, 6, 3), "");
    EXPECT_EQ(ws.Name(), "Liner Setup");

    struct Colour {
        int row, column, colour;
    };
    for (const Colour c : {Colour{37, 2, kPaletteGreen}, Colour{37, 3, kPaletteGreen}, Colour{38, 3, kPaletteBlue},
                           Colour{47, 2, kPaletteRed}, Colour{49, 2, kPaletteRed}, Colour{60, 2, kPaletteRed},
                           Colour{60, 3, kPaletteRed}, Colour{45, 3, 0}, Colour{61, 3, 0}, Colour{59, 2, kPaletteGreen}}) {
        const CellFormat* format = FormatAt(ws, c.row, c.column);
        ASSERT_NE(format, nullptr) << c.row;
        EXPECT_EQ(format->Font()->Colour(), c.colour) << c.row << "," << c.column;
        EXPECT_TRUE(format->Font()->Bold());
        EXPECT_EQ(format->BorderLeft(), kBorderMedium);
    }
    EXPECT_EQ(FormatAt(ws, 37, 2)->Horizontal(), HorizontalAlign::Centre);
    EXPECT_EQ(FormatAt(ws, 37, 3)->Horizontal(), HorizontalAlign::General);
}

TEST_F(TallySchematicWorkbooksTest, TagDepthAndRunningToolFollowTheJob) {
    struct Case {
        const char* name;
        std::string tagDepth;
        std::vector<std::vector<std::string>> bha;
        SchematicTexts row60;
        std::string row61;
    };
    const std::vector<std::string> collars{"12", "", "", "", "", "", "", "", "", "60", "60"};
    const std::vector<std::string> cone{"3", "", "", "", "", "", "", "", "", "4", "64"};
    const std::vector<std::string> sub{"9", "", "", "", "", "", "", "", "", "6", "70"};
    // A cone in the first row: the length to it is its own total.
    const std::vector<std::string> coneFirst{"3", "", "", "", "", "", "", "", "", "4", "4"};
    const std::vector<std::string> collarsAfter{"12", "", "", "", "", "", "", "", "", "60", "64"};
    const Case cases[] = {
        {"tag at the setting depth", "10000", {collars, cone, sub}, {"", ""}, "Running Tool Below Liner 10.00"},
        {"no tag depth", "", {collars, sub}, {"", ""}, "Running Tool Below Liner 70.00"},
        {"tag typed differently", "10000.0", {coneFirst, collarsAfter}, {"10000", "Tag Depth"}, "Running Tool Below Liner 60.00"},
        {"no BHA", "9990", {}, {"9990", "Tag Depth"}, "Running Tool Below Liner 0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sheet.m_strTagDepth = c.tagDepth;
        FillGrid(sheet.m_bhaPage.m_grid, c.bha);
        FormWorkbook form(kLinerSchematicSheetName, doc.m_strLogoFile);
        const SheetCells cells = PrintLiner(form);
        EXPECT_EQ((SchematicTexts{At(cells, 60, 2), At(cells, 60, 3)}), c.row60);
        EXPECT_EQ(At(cells, 61, 3), c.row61);
    }
}

TEST_F(TallySchematicWorkbooksTest, PrintCommandsWriteAndOpenBothSchematics) {
    ASSERT_TRUE(sheet.OnPrintWellSchematic());
    ASSERT_TRUE(sheet.OnPrintLinerSchematic());
    ASSERT_EQ(ui.m_openedWithDesktop.size(), 2u);
    EXPECT_EQ(ui.m_openedWithDesktop[0], scratch.File("Well Schematic.xlsx"));
    EXPECT_EQ(ui.m_openedWithDesktop[1], scratch.File("Liner Schematic.xlsx"));
    EXPECT_EQ(At(ReadBack("Liner Schematic.xlsx"), 39, 2), "9910");
    // Without the drawing the sheet is written all the same.
    std::filesystem::remove(doc.m_strBhaImagesFolder + "Vertical Well.bmp");
    ASSERT_TRUE(sheet.OnPrintWellSchematic());
    EXPECT_EQ(At(ReadBack("Well Schematic.xlsx"), 34, 2), "9910");
}

} // namespace
