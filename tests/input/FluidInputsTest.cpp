/*
 * Checks the handlers behind the fluid inputs, which are free functions that work on a
 * ProjectDocument. A test writes the new text into the page or grid as the user's edit would,
 * calls the handler, and reads the outcome from the same page data. In the rheometer grid, column
 * 1 holds the dial readings in rows 0 to 5 and the derived n and K in rows 6 and 7, so most of the
 * rheology tests come down to what stands in those two rows. The rest covers the texts kept in
 * typed fields, the cuttings density defaults and the additional fluids list.
 */
#include "input/FluidInputs.h"

#include "document/ProjectDocument.h"
#include "engines/hydraulics/CHydraulics.h"
#include "input/UnitCommands.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// The text has to be in the cell before the handler runs, as the handler judges what the grid
// already holds and blanks the cell if it refuses it.
void TypeReading(ProjectDocument& doc, int row, const char* text) {
    GridModel& grid = doc.m_drillStringPage.m_rheometerGrid;
    grid.Select(row, 1);
    grid.SetTextMatrix(row, 1, text);
    OnRheometerAfterEdit(doc, row, 1);
}

} // namespace

TEST(FluidInputs, ReadingsMustNotRiseAsTheSpeedFalls) {
    ProjectDocument doc;
    const GridModel& grid = doc.m_drillStringPage.m_rheometerGrid;
    TypeReading(doc, 0, "60");
    // 70 is above the 60 of the row before it, so it is refused and the cell ends empty. 30 under
    // 45.5 is accepted below.
    TypeReading(doc, 1, "70");
    EXPECT_EQ(grid.TextMatrix(1, 1), "");
    TypeReading(doc, 0, "45.5");
    TypeReading(doc, 1, "30"); // decimals compare by value
    EXPECT_EQ(grid.TextMatrix(1, 1), "30");
    TypeReading(doc, 2, "abc");
    EXPECT_EQ(grid.TextMatrix(2, 1), "");
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

TEST(FluidInputs, NAndKFollowTheModel) {
    const struct {
        int model;
        // PV 20 and YP 20 give dial readings of 2 x 20 + 20 = 60 and 20 + 20 = 40. Then n = 3.32
        // log10(60 / 40) = 0.585 and K = 40 / 511^0.585 = 1.044. Model 0 has no n and K, so both
        // cells must be blank.
        const char* n;
        const char* k;
    } cases[] = {{kModelPowerLaw, "0.585", "1.044"}, {0, "", ""}};
    for (const auto& c : cases) {
        ProjectDocument doc;
        DrillStringPageData& page = doc.m_drillStringPage;
        page.m_strPlasticViscosity = "20";
        page.m_strYieldPoint = "20";
        UpdateRheologyNK(doc, c.model);
        EXPECT_EQ(page.m_rheometerGrid.TextMatrix(6, 1), c.n) << c.model;
        EXPECT_EQ(page.m_rheometerGrid.TextMatrix(7, 1), c.k) << c.model;
    }
}

TEST(FluidInputs, ModelComesFromTheEngineeringPage) {
    const struct {
        int combo;
        // With the same PV and YP, choice 1 must give the n of the power-law case above, and -1,
        // no choice made, must leave it blank.
        const char* n;
    } cases[] = {{1, "0.585"}, {-1, ""}};
    for (const auto& c : cases) {
        ProjectDocument doc;
        doc.m_engineeringPage.m_hydraulicsModelCombo = c.combo;
        doc.m_drillStringPage.m_strPlasticViscosity = "20";
        doc.m_drillStringPage.m_strYieldPoint = "20";
        OnPvChange(doc);
        EXPECT_EQ(doc.m_drillStringPage.m_rheometerGrid.TextMatrix(6, 1), c.n) << c.combo;
    }
}

TEST(FluidInputs, EmptyReadingsGiveEmptyNAndK) {
    ProjectDocument doc;
    // A leftover n from an earlier fluid. With no readings, PV or YP to compute from, it has to be
    // cleared, or it would pass for the current fluid's.
    doc.m_drillStringPage.m_rheometerGrid.SetTextMatrix(6, 1, "0.5");
    UpdateRheologyNK(doc, kModelPowerLaw);
    EXPECT_EQ(doc.m_drillStringPage.m_rheometerGrid.TextMatrix(6, 1), "");
}

TEST(FluidInputs, UserDefinedModeKeepsTypedNAndK) {
    ProjectDocument doc;
    DrillStringPageData& page = doc.m_drillStringPage;
    // The handler takes the mode from the page, so the flag is set before the call. Ticking it
    // swaps the roles of the rows: the readings are closed (true refuses the edit) and n and K are
    // opened.
    page.m_bUserDefinedNK = 1;
    OnUserDefinedNK(doc);
    GridModel& grid = page.m_rheometerGrid;
    EXPECT_EQ(grid.CellBackColorAt(0, 1), kGridReadOnlyColor);
    EXPECT_FALSE(OnRheometerBeforeEdit(page, 6, 1));
    EXPECT_TRUE(OnRheometerBeforeEdit(page, 0, 1));
    grid.SetTextMatrix(6, 1, "0.6");
    // A new PV would normally recompute n. In this mode the typed 0.6 has to survive it.
    page.m_strPlasticViscosity = "25";
    OnPvChange(doc);
    EXPECT_EQ(grid.TextMatrix(6, 1), "0.6");

    page.m_bUserDefinedNK = 0;
    OnUserDefinedNK(doc);
    EXPECT_EQ(grid.CellBackColorAt(6, 1), kGridReadOnlyColor);
    EXPECT_TRUE(OnRheometerBeforeEdit(page, 6, 1));
}

TEST(FluidInputs, CuttingsDensityDefaultPerMudWeightUnit) {
    const struct {
        int unit;
        const char* density;
    } cases[] = {{1, "21.7"}, {2, "2.6"}, {3, "0.41"}, {4, "162.3"}, {5, "2600"}, {6, "typed"}};
    for (const auto& c : cases) {
        ProjectDocument doc;
        doc.m_nMudWeightUnit = c.unit;
        DrillStringPageData& page = doc.m_drillStringPage;
        // The first call runs with the box ticked and must leave the text alone. The second, with
        // the box cleared, replaces it with the default for the unit. Unit 6 has no default, so
        // "typed" stays.
        page.m_bUserCuttingsDensity = 1;
        page.m_strCuttingsDensity = "typed";
        OnUserCuttingsDensity(doc); // ticked: the typed value stays
        EXPECT_EQ(page.m_strCuttingsDensity, "typed");
        page.m_bUserCuttingsDensity = 0;
        OnUserCuttingsDensity(doc);
        EXPECT_EQ(page.m_strCuttingsDensity, c.density) << c.unit;
    }
}

TEST(FluidInputs, TypedFieldsKeepNumbersWithAPointAndOtherwiseTheirText) {
    using Member = std::string DrillStringPageData::*;
    using Handler = void (*)(ProjectDocument&, std::string_view);
    const struct {
        // A member pointer and a handler per case let one loop cover five fields. The handlers
        // share one signature: the document and the text the field held before.
        Member member;
        Handler handler;
        const char* before;
        const char* typed;
        const char* kept;
    } cases[] = {
        {&DrillStringPageData::m_strMudWeight, OnMudWeightChange, "12", "12,5", "12.5"},
        {&DrillStringPageData::m_strMudWeight, OnMudWeightChange, "12.5", "12.5a", "12.5"},
        {&DrillStringPageData::m_strMudWeight, OnMudWeightChange, "1", "1e", "1"},
        {&DrillStringPageData::m_strMudWeight, OnMudWeightChange, "", "x", ""},
        {&DrillStringPageData::m_strMudWeight, OnMudWeightChange, "12.5", "", ""},
        {&DrillStringPageData::m_strPlasticViscosity, OnPvChange, "20", "20,5", "20.5"},
        {&DrillStringPageData::m_strYieldPoint, OnYpChange, "12", "-12", "12"},
        {&DrillStringPageData::m_strCuttingsDensity, OnCuttingsDensityChange, "21.7", "21.7.", "21.7"},
        {&DrillStringPageData::m_strCuttingsDiameter, OnCuttingsDiameterChange, "0.125", "1/8", "0.125"},
        {&DrillStringPageData::m_strCuttingsThickness, OnCuttingsThicknessChange, "0.125", "0,25", "0.25"},
    };
    for (const auto& c : cases) {
        ProjectDocument doc;
        DrillStringPageData& page = doc.m_drillStringPage;
        page.m_nFluidSelection = 2;
        // These handlers find the new text already in the page and get the old one as an argument,
        // which they put back when the new text fails. An empty text is accepted, so a field can
        // be cleared, while "1e" and "21.7." are refused as unfinished numbers. `page.*c.member`
        // reads as page.*(c.member).
        page.*c.member = c.typed;
        c.handler(doc, c.before);
        EXPECT_EQ(page.*c.member, c.kept) << c.before << " -> " << c.typed;
        EXPECT_EQ(doc.m_bProjectSaved, 0);
    }
}

TEST(FluidInputs, AMudWeightWithADecimalCommaBuoysTheBhaAsShown) {
    // 1000 ft at 100 lb/ft: 12.5 ppg buoys by (65.5 - 12.5) / 65.5 = 0.80916,
    // where the 12 that "12,5" used to read as gave 0.81679 (81.68 klbs).
    ProjectDocument doc;
    DrillStringPageData& page = doc.m_drillStringPage;
    page.m_drillStringGrid.SetTextMatrix(1, kStringColWeight, "100");
    page.m_drillStringGrid.SetTextMatrix(1, kStringColLength, "1000");
    // A library fluid is selected first, so that the change to -1 at the end can be seen.
    page.m_nFluidSelection = 2;
    page.m_strMudWeight = "12,5";
    OnMudWeightChange(doc, "12");
    EXPECT_EQ(page.m_strMudWeight, "12.5");
    // 1000 ft x 100 lb/ft is 100 klbs in air, and 100 x 0.80916 = 80.92.
    EXPECT_EQ(page.m_strBhaWeight, "BHA Weight (Buoyed) 80.92 klbs (Vertical)");
    EXPECT_EQ(page.m_nFluidSelection, -1) << "the typed mud is no longer the library fluid";
}

TEST(FluidInputs, AdditionalFluidsGridFollowsItsEnableBox) {
    TestUserInterface ui;
    ProjectDocument doc;
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_additionalFluidsGrid;
    // True refuses the edit: the grid is closed until the box is ticked and its handler has run.
    EXPECT_TRUE(OnAdditionalFluidsBeforeEdit(page, 1, 1));
    page.m_bAdditionalFluidsEnabled = 1;
    OnEnableAdditionalFluids(doc);
    EXPECT_FALSE(OnAdditionalFluidsBeforeEdit(page, 1, 1));
    grid.Select(1, 1);
    grid.SetTextMatrix(1, 1, "50");
    OnAdditionalFluidsAfterEdit(doc, 1, 1);
    grid.Select(1, 2);
    grid.SetTextMatrix(1, 2, "12.5");
    OnAdditionalFluidsAfterEdit(doc, 1, 2);
    // One filled row and the blank entry row after it. Once both cells of row 1 are cleared, the
    // count falls back to the entry row alone.
    EXPECT_EQ(page.m_nAdditionalFluidCount, 2);
    grid.Select(1, 1, 1, 2);
    OnAdditionalFluidsKey(doc, 46); // the Delete key does nothing here
    EXPECT_EQ(grid.TextMatrix(1, 1), "50");
    OnAdditionalFluidsKey(doc, 8);
    EXPECT_EQ(grid.TextMatrix(1, 1), "");
    EXPECT_EQ(page.m_nAdditionalFluidCount, 1);
}

TEST(FluidInputs, RheometerPasteRecomputesWithoutAQuestion) {
    TestUserInterface ui;
    ProjectDocument doc;
    GridModel& grid = doc.m_drillStringPage.m_rheometerGrid;
    grid.Select(0, 1);
    // Six falling readings, one for each of rows 0 to 5 from the selected cell down. Their order
    // matters, as a reading above the one before it is refused when typed.
    UserInterface().SetClipboardText("60\r40\r32\r22\r8\r6");
    OnRheometerKey(doc, 22);
    EXPECT_EQ(grid.TextMatrix(5, 1), "6");
    // Nothing here calls the n and K update, so a filled row 6 shows that the paste itself led to
    // it.
    EXPECT_FALSE(grid.TextMatrix(6, 1).empty());
}

TEST(FluidInputs, AYieldPointTypedInItsShownUnitGivesTheSameNAndKInEveryUnitSystem) {
    // PV 20 cP and YP 12 lbf/100ft^2, the unit the YP label names: the
    // Bingham dial readings are R600 = 2 PV + YP = 52 and R300 = PV + YP = 32,
    // so by API RP 13D n = 3.32 log10(52 / 32) = 0.700 and
    // K = 32 / 511^0.700 = 0.407. A metric project reads the same YP the same
    // way: nothing of the fluid box is converted by the project's units.
    for (bool metric : {false, true}) {
        ProjectDocument doc;
        // The initial values go in before the unit system is chosen, so that the choice is the
        // last thing to act on the document before PV and YP are typed.
        doc.ApplyInitialRecordValues();
        if (metric)
            OnUnitsSetSi(doc);
        else
            OnUnitsSetApi(doc);
        DrillStringPageData& page = doc.m_drillStringPage;
        page.m_strPlasticViscosity = "20";
        page.m_strYieldPoint = "12";
        // The model is passed in directly, so the result does not depend on the engineering page's
        // choice. Converting YP for the metric project would change both dial readings, and with
        // them n and K.
        UpdateRheologyNK(doc, kModelPowerLaw);
        EXPECT_EQ(page.m_rheometerGrid.TextMatrix(6, 1), "0.700") << metric;
        EXPECT_EQ(page.m_rheometerGrid.TextMatrix(7, 1), "0.407") << metric;
    }
}

