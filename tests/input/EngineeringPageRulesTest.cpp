/*
 * Drives EngineeringPageRules against a real ProjectDocument and checks what the rules leave in
 * the page's texts, grids and counts. The fixture ties the rules to one document, so a test acts
 * through the rules and reads the result either from them or straight from the page data.
 * Sensitivity lists are edited by writing the cell first and then running the after-edit rule,
 * while edit fields hand the typed text to OnFieldChange and get back the text to show. Many tests
 * also watch the project's saved flag, which the rules drop to 0 when they take an action.
 */
#include "input/EngineeringPageRules.h"

#include "document/DrillStringPageData.h"
#include "document/EngineeringPageData.h"
#include "document/ProjectDocument.h"
#include "document/SurveysPageData.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridModel.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using F = EngineeringField;
using C = EngineeringCheck;

// Member order matters here: the rules are built from doc and the page reference points into it,
// so doc has to be declared before both. GoogleTest makes a new fixture for each test, so no list
// or flag carries over from one test to the next.
class EngineeringPageRulesTest : public ::testing::Test {
protected:
    TestUserInterface ui;
    ProjectDocument doc;
    EngineeringPageRules rules{doc};
    EngineeringPageData& page = doc.m_engineeringPage;

    // Starts from a saved project, so that a later 0 in the flag can only come from the action
    // under test.
    void SetUp() override { doc.m_bProjectSaved = 1; }

    // Types into a list cell as the engineer does: the after-edit rule runs.
    void Type(SensitivityGrid which, int row, int col, const std::string& text) {
        // Writing the cell does not run the rules by itself, so the helper calls the after-edit
        // rule with the same row and column. The raw text goes in first because the rule reads it
        // from the grid and rewrites it, as when "400" becomes "400.00".
        GridModel& grid = rules.Grid(which);
        grid.Select(row, col);
        grid.SetTextMatrix(row, col, text);
        rules.ApplySensitivityIncrements(which, row, col);
    }
    std::vector<std::string> Column(SensitivityGrid which, int col) const {
        std::vector<std::string> texts;
        const GridModel& grid = rules.Grid(which);
        // Row 0 is the heading and is left out, so index i of the result is grid row i + 1:
        // element 2 is row 3, the row that automatic lists step from.
        for (int row = 1; row < grid.Rows(); ++row)
            texts.push_back(grid.TextMatrix(row, col));
        return texts;
    }
    // Well-geometry rows {MD, ID}.
    void SetGeometry(const std::vector<std::pair<std::string, std::string>>& rows) {
        GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
        // Two rows more than the data: the heading at row 0 and one blank row after the last
        // entry. With two entries the grid has four rows, and the entries stand in rows 1 and 2.
        geometry.SetRows(static_cast<int>(rows.size()) + 2);
        for (size_t i = 0; i < rows.size(); ++i) {
            geometry.SetTextMatrix(static_cast<int>(i) + 1, kGeometryColMd, rows[i].first);
            geometry.SetTextMatrix(static_cast<int>(i) + 1, kGeometryColId, rows[i].second);
        }
    }
};

TEST_F(EngineeringPageRulesTest, AutomaticListsStepFromRowThreeColumnByColumn) {
    // Row 3 is the middle of the five automatic rows. The expected lists are 0.5, 0.75, 1, 1.25
    // and 1.5 times its value, so 400 gives 200, 300, 400, 500 and 600.
    Type(SensitivityGrid::FlowRate, 3, 1, "400");
    EXPECT_EQ(Column(SensitivityGrid::FlowRate, 1),
              (std::vector<std::string>{"200.00", "300.00", "400.00", "500.00", "600.00"}));
    EXPECT_EQ(doc.m_bProjectSaved, 0);
    // A true result refuses the edit. In an automatic list row 3 is open and the stepped rows are
    // closed, as a value typed there would be lost at the next step.
    EXPECT_TRUE(rules.OnGridBeforeEdit(SensitivityGrid::FlowRate, 2, 1)) << "stepped rows are grey";
    EXPECT_FALSE(rules.OnGridBeforeEdit(SensitivityGrid::FlowRate, 3, 1));
    // An empty row 3 leaves nothing to step from, so the four derived rows must go blank too
    // instead of keeping the old steps.
    Type(SensitivityGrid::FlowRate, 3, 1, "");
    EXPECT_EQ(Column(SensitivityGrid::FlowRate, 1), std::vector<std::string>(5, ""));

    Type(SensitivityGrid::FrictionFactor, 3, 1, "0.2");
    Type(SensitivityGrid::FrictionFactor, 3, 2, "0.3");
    // The steps are rounded to two decimals: 0.75 x 0.3 = 0.225 shows as 0.22 and 1.25 x 0.3 =
    // 0.375 as 0.38. Changing the rounding would change these texts.
    EXPECT_EQ(Column(SensitivityGrid::FrictionFactor, 2),
              (std::vector<std::string>{"0.15", "0.22", "0.30", "0.38", "0.45"}));
    // A text that is no number counts as an empty row 3 and clears its column.
    Type(SensitivityGrid::FrictionFactor, 3, 1, "abc");
    EXPECT_EQ(Column(SensitivityGrid::FrictionFactor, 1), std::vector<std::string>(5, ""));
    EXPECT_EQ(Column(SensitivityGrid::FrictionFactor, 2),
              (std::vector<std::string>{"0.15", "0.22", "0.30", "0.38", "0.45"}))
        << "emptying one column leaves the other";
    // A thousands separator is not a decimal point: 1,200 gpm is not 1 gpm.
    Type(SensitivityGrid::FlowRate, 3, 1, "1,200");
    EXPECT_EQ(Column(SensitivityGrid::FlowRate, 1)[2], "1200.00");
}

TEST_F(EngineeringPageRulesTest, ManualListKeepsABlankEntryRowUpToTwentyRows) {
    Type(SensitivityGrid::FlowRate, 3, 1, "400");
    // Going manual drops the stepped rows and keeps the typed centre value, which moves from row 3
    // to row 1. The count of 2 includes the blank entry row.
    rules.OnCheck(C::ManualFlowIncrement, true);
    GridModel& grid = page.m_flowRateGrid;
    EXPECT_EQ(Column(SensitivityGrid::FlowRate, 1), (std::vector<std::string>{"400.00", ""}));
    EXPECT_EQ(page.m_nFlowRateCount, 2);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_FALSE(rules.OnGridBeforeEdit(SensitivityGrid::FlowRate, 1, 1));
    EXPECT_FALSE(rules.OnGridBeforeEdit(SensitivityGrid::FlowRate, 2, 1));

    // Rows() is read again on each pass because typing into the entry row adds the next one. Row
    // 20 gets 400 + 50 x 19 = 1350 and adds none, so the loop ends there although its own bound is
    // 25.
    for (int row = 2; row <= 25 && row < grid.Rows(); ++row)
        Type(SensitivityGrid::FlowRate, row, 1, std::to_string(400 + 50 * (row - 1)));
    EXPECT_EQ(page.m_nFlowRateCount, kMaxSensitivityRows);
    // The heading row comes on top of the twenty list rows.
    EXPECT_EQ(grid.Rows(), kMaxSensitivityRows + 1);
    EXPECT_EQ(grid.TextMatrix(20, 1), "1350.00") << "the twentieth value is kept, no row after it";
    EXPECT_EQ(grid.TextMatrix(20, 0), "20");

    // Row 5 held 600 and row 6 held 650. Emptying row 5 removes it, so 650 moves up to row 5 and
    // the last value, 1350, from row 20 to row 19.
    Type(SensitivityGrid::FlowRate, 5, 1, "");
    EXPECT_EQ(grid.TextMatrix(5, 1), "650.00") << "the rows below move up";
    EXPECT_EQ(grid.TextMatrix(19, 1), "1350.00");
    // A full list that lost a value offers its entry row again.
    EXPECT_EQ(page.m_nFlowRateCount, 20);
    EXPECT_EQ(grid.TextMatrix(20, 1), "");
    EXPECT_EQ(grid.TextMatrix(20, 0), "20");

    // Going back to automatic takes the first value of the manual list as the new centre. Row 1
    // holds 400 and row 3 holds 500 at this point, and the steps are those of 400.
    rules.OnCheck(C::ManualFlowIncrement, false);
    EXPECT_EQ(Column(SensitivityGrid::FlowRate, 1),
              (std::vector<std::string>{"200.00", "300.00", "400.00", "500.00", "600.00"}));
    EXPECT_EQ(page.m_nFlowRateCount, 5);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_TRUE(rules.OnGridBeforeEdit(SensitivityGrid::FlowRate, 1, 1));
}

TEST_F(EngineeringPageRulesTest, AnEmptyListTurnsManualWithOnlyItsEntryRow) {
    // With no centre value to carry over, the manual list is the blank entry row alone, and that
    // row is counted.
    rules.OnCheck(C::ManualTripIncrement, true);
    EXPECT_EQ(page.m_nTripSpeedCount, 1);
    EXPECT_EQ(Column(SensitivityGrid::TripSpeed, 1), std::vector<std::string>{""});
    rules.OnCheck(C::ManualTripIncrement, true); // again: nothing is lost
    EXPECT_EQ(page.m_nTripSpeedCount, 1);
    Type(SensitivityGrid::TripSpeed, 1, 1, "90");
    EXPECT_EQ(Column(SensitivityGrid::TripSpeed, 1), (std::vector<std::string>{"90.00", ""}));
}

TEST_F(EngineeringPageRulesTest, AManualFrictionFactorRowGoesOnlyWhenBothFactorsAreGone) {
    Type(SensitivityGrid::FrictionFactor, 3, 1, "0.2");
    Type(SensitivityGrid::FrictionFactor, 3, 2, "0.3");
    rules.OnCheck(C::ManualFfIncrement, true);
    Type(SensitivityGrid::FrictionFactor, 2, 1, "0.25");
    Type(SensitivityGrid::FrictionFactor, 2, 2, "0.35");
    // Two filled rows and the entry row. The steps below depend on this layout, so the test stops
    // here if it differs.
    ASSERT_EQ(page.m_nFrictionFactorCount, 3);
    // Row 1 still has 0.3 in its second column, so it stays. Once that is emptied too, the row
    // goes and the pair 0.25 and 0.35 moves up from row 2.
    Type(SensitivityGrid::FrictionFactor, 1, 1, "");
    EXPECT_EQ(page.m_nFrictionFactorCount, 3);
    EXPECT_EQ(page.m_frictionFactorGrid.TextMatrix(1, 2), "0.30");
    Type(SensitivityGrid::FrictionFactor, 1, 2, "");
    EXPECT_EQ(page.m_nFrictionFactorCount, 2);
    EXPECT_EQ(page.m_frictionFactorGrid.TextMatrix(1, 1), "0.25");
    rules.OnCheck(C::ManualFfIncrement, false);
    // Row 1 now holds 0.35, which becomes the centre: 0.5 x 0.35 = 0.175 shows as 0.17 and 1.5 x
    // 0.35 = 0.525 as 0.52.
    EXPECT_EQ(Column(SensitivityGrid::FrictionFactor, 2),
              (std::vector<std::string>{"0.17", "0.26", "0.35", "0.44", "0.52"}));
}

TEST_F(EngineeringPageRulesTest, PastedAndClearedListsFollowTheirRules) {
    rules.OnCheck(C::ManualFlowIncrement, true);
    // The third line is no number and is dropped without leaving a gap, and the comma in the
    // second is a thousands separator. Three values remain, and the entry row makes the count 4.
    ui.SetClipboardText("300\n1,100\nabc\n500");
    page.m_flowRateGrid.Select(1, 1);
    rules.OnGridKeyPress(SensitivityGrid::FlowRate, kGridCharPaste);
    EXPECT_EQ(Column(SensitivityGrid::FlowRate, 1), (std::vector<std::string>{"300.00", "1100.00", "500.00", ""}));
    EXPECT_EQ(page.m_nFlowRateCount, 4);

    // The selection covers 300 and 1100. Both rows are removed, not just blanked, so 500 moves up
    // to row 1.
    page.m_flowRateGrid.Select(1, 1, 2, 1);
    rules.OnGridKeyPress(SensitivityGrid::FlowRate, kGridCharBackspace);
    EXPECT_EQ(Column(SensitivityGrid::FlowRate, 1), (std::vector<std::string>{"500.00", ""}));
    EXPECT_EQ(page.m_nFlowRateCount, 2);

    // Automatic: the grey steps always follow row 3, whatever was pasted over them.
    ui.SetClipboardText("1\n2\n800\n4\n5");
    // Although row 3 is selected, the expected centre is 800, the third pasted line: the lines
    // fill the list from its top, not from the selected cell.
    page.m_tripSpeedGrid.Select(3, 1);
    rules.OnGridKeyPress(SensitivityGrid::TripSpeed, kGridCharPaste);
    EXPECT_EQ(Column(SensitivityGrid::TripSpeed, 1),
              (std::vector<std::string>{"400.00", "600.00", "800.00", "1000.00", "1200.00"}));
    page.m_tripSpeedGrid.Select(3, 1);
    rules.OnGridKeyPress(SensitivityGrid::TripSpeed, kGridCharCopy);
    EXPECT_EQ(ui.GetClipboardText(), "800.00");
    // Clearing the centre cell by key must have the same effect as typing an empty text into it.
    rules.OnGridKeyPress(SensitivityGrid::TripSpeed, kGridCharBackspace);
    EXPECT_EQ(Column(SensitivityGrid::TripSpeed, 1), std::vector<std::string>(5, ""));
}

// One edit field typed into over the text it held: what it shows afterwards.
struct FieldCase {
    EngineeringField field;
    // Where shown equals before, the typed text was refused. Where it differs, the text was taken,
    // with a decimal comma turned into a point.
    std::string before, typed, shown;
};

TEST_F(EngineeringPageRulesTest, TypedNumbersAreKeptWithAPointAndFailingTextsLeaveTheFieldAsItWas) {
    // The cases separate three kinds of field. The ECD adjustment, sea water density and both WOB
    // fields take a minus sign, while fields such as HydRop, Overpull and PickUpWeight refuse it.
    // TndRpm and PipeSpeed keep even "abc" or "fast" as typed. Exponents are refused for the surge
    // and swab depth: "1e3" leaves "1".
    const std::vector<FieldCase> cases{
        {F::EcdAdjust, "0.2", "abc", "0.2"},         {F::EcdAdjust, "0.2", "-0.3", "-0.3"},
        {F::EcdAdjust, "0.2", "-0,3", "-0.3"},       {F::SeaWaterDensity, "8.55", "-8.6", "-8.6"},
        {F::SeaWaterDensity, "8.55", "8,6", "8.6"},  {F::WobRotating, "0.0", "-5", "-5"},
        {F::WobSlide, "0.00", "-2.5", "-2.5"},       {F::WobSlide, "-2.5", "--2.5", "-2.5"},
        {F::HydRop, "60", "-60", "60"},              {F::HydRop, "60", "60,5", "60.5"},
        {F::HydRpm, "0.0", "120", "120"},            {F::SurfacePressLoss, "50", "-1", "50"},
        {F::Overpull, "0.0", "-50", "0.0"},          {F::CasingWearFactor, "1.00", "x", "1.00"},
        {F::TndRop, "0.00", "30", "30"},             {F::SideForceLength, "100", "-30", "100"},
        {F::PickUpWeight, "0.0", "-1", "0.0"},       {F::SurgeSwabDepth, "1", "1e3", "1"},
        {F::StandoffValue, "85.00", "abc", "85.00"}, {F::StandoffValue, "67", "-70", "67"},
        {F::StandoffValue, "85.00", "67", "67"},     {F::HydCalcDepth, "0.0", "12500", "12500"},
        {F::HydCalcDepth, "12000", "12000x", "12000"}, {F::TndCalcDepth, "12000", "12000,5", "12000.5"},
        {F::TndRpm, "0", "abc", "abc"},              {F::PipeSpeed, "0.0", "fast", "fast"},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.field) << " \"" << c.before << "\" -> \"" << c.typed
                                        << "\"");
        // The starting text goes in through the same rule, and the assertion makes sure it was
        // accepted. Otherwise a refused text could not be told from a start that failed. The flag
        // is then set back to 1, as this first change has already dropped it.
        rules.OnFieldChange(c.field, c.before);
        ASSERT_EQ(rules.FieldText(c.field), c.before);
        doc.m_bProjectSaved = 1;
        EXPECT_EQ(rules.OnFieldChange(c.field, c.typed), c.shown);
        EXPECT_EQ(rules.FieldText(c.field), c.shown);
        // Holds for refused texts as well: a change event marks the project unsaved even when the
        // field ends up as it was.
        EXPECT_EQ(doc.m_bProjectSaved, 0);
    }
}

TEST_F(EngineeringPageRulesTest, EachCalculationDepthIsTestedOnItsOwnText) {
    rules.OnFieldChange(F::HydCalcDepth, "9000");
    rules.OnFieldChange(F::TndCalcDepth, "12000");
    // The refused text must fall back to this field's own 12000. Falling back to the hydraulics
    // depth would show 9000.
    EXPECT_EQ(rules.OnFieldChange(F::TndCalcDepth, "12000x"), "12000");
    EXPECT_EQ(page.m_strHydCalcDepth, "9000");
    EXPECT_EQ(rules.OnFieldChange(F::TndCalcDepth, "8500"), "8500");
    EXPECT_EQ(page.m_strHydCalcDepth, "9000");
}

TEST_F(EngineeringPageRulesTest, BlockWeightShowsInPickUpAndSlackOffUnlessMeasured) {
    rules.OnFieldChange(F::BlockWeight, "45");
    EXPECT_EQ(page.m_strPickUpWeight, "45");
    EXPECT_EQ(page.m_strSlackOffWeight, "45");
    rules.OnCheck(C::MeasuredPickUp, true);
    rules.OnFieldChange(F::PickUpWeight, "52");
    // The block weight is copied on each accepted change, but a measured field keeps its own text:
    // pick-up stays at 52 while slack-off goes from 45 to 40.
    rules.OnFieldChange(F::BlockWeight, "40");
    EXPECT_EQ(page.m_strPickUpWeight, "52");
    EXPECT_EQ(page.m_strSlackOffWeight, "40");
    rules.OnCheck(C::MeasuredPickUp, false);
    EXPECT_EQ(page.m_strPickUpWeight, "40") << "a cleared check takes the block weight again";
    // A refused block weight must not reach the fields that copy it, so both sides stay at 40.
    rules.OnFieldChange(F::BlockWeight, "abc");
    EXPECT_EQ(page.m_strBlockWeight, "40");
    EXPECT_EQ(page.m_strPickUpWeight, "40");
    rules.OnFieldChange(F::BlockWeight, "42,5");
    EXPECT_EQ(page.m_strSlackOffWeight, "42.5");
}

TEST_F(EngineeringPageRulesTest, BitTorqueIsEstimatedFromWobAndTheSmallestIdUnlessTypedByHand) {
    // Two hole sizes, so that the estimate shows which one it uses: 3.54 belongs to the 8.5 ID.
    SetGeometry({{"1500", "12.415"}, {"9000", "8.5"}});
    EXPECT_EQ(rules.OnFieldChange(F::WobRotating, "20"), "20");
    EXPECT_EQ(page.m_strBitTorque, "3.54");
    EXPECT_EQ(page.m_strWobSlide, "20") << "the sliding WOB follows the rotating one";
    // Changing the unit alone recomputes nothing here, so the WOB is entered again. 3.54 x 1.356,
    // the factor from foot-pounds to newton metres, gives 4.80.
    doc.m_nTorqueUnit = 2;
    rules.OnFieldChange(F::WobRotating, "20");
    EXPECT_EQ(page.m_strBitTorque, "4.80");
    EXPECT_EQ(rules.OnFieldChange(F::BitTorque, "9"), "4.80") << "an estimate is not typed over";

    rules.OnCheck(C::ManualBitTorque, true);
    rules.OnCheck(C::UseWobSlide, true);
    EXPECT_EQ(rules.OnFieldChange(F::BitTorque, "6.5"), "6.5");
    // With both checks set, the sliding WOB and the torque are the user's own, so the new rotating
    // WOB of 30 changes neither.
    rules.OnFieldChange(F::WobSlide, "12");
    rules.OnFieldChange(F::WobRotating, "30");
    EXPECT_EQ(page.m_strBitTorque, "6.5");
    EXPECT_EQ(page.m_strWobSlide, "12");
    // Clearing the check estimates at once, from the rotating WOB of 30 and not the sliding 12:
    // 4.80 x 30 / 20 = 7.20.
    rules.OnCheck(C::ManualBitTorque, false);
    EXPECT_EQ(page.m_strBitTorque, "7.20");
    rules.OnCheck(C::UseWobSlide, false);
    EXPECT_EQ(page.m_strWobSlide, "30");
}

TEST_F(EngineeringPageRulesTest, ChecksEnableExactlyTheirEdits) {
    const std::vector<std::pair<EngineeringCheck, EngineeringField>> governed{
        {C::UserSurgeSwabDepth, F::SurgeSwabDepth}, {C::UseWobSlide, F::WobSlide},
        {C::MeasuredPickUp, F::PickUpWeight},       {C::MeasuredSlackOff, F::SlackOffWeight},
        {C::ManualBitTorque, F::BitTorque},         {C::UserSideForceLength, F::SideForceLength},
        {C::OptimiseStandoff, F::StandoffValue}};
    const auto enabledFields = [this] {
        std::vector<int> enabled;
        // Walks the enumeration by number and relies on StandoffValue being its last value. A
        // field added after it would not be looked at.
        for (int f = 0; f <= static_cast<int>(F::StandoffValue); ++f)
            if (rules.IsFieldEnabled(static_cast<EngineeringField>(f)))
                enabled.push_back(f);
        return enabled;
    };
    const std::vector<int> atStart = enabledFields();
    EXPECT_EQ(atStart.size(), 14u);
    EXPECT_TRUE(rules.IsSurgeSwabRefEnabled());
    for (const auto& [check, field] : governed) {
        SCOPED_TRACE(static_cast<int>(check));
        doc.m_bProjectSaved = 1;
        rules.OnCheck(check, true);
        EXPECT_TRUE(rules.IsChecked(check));
        EXPECT_EQ(doc.m_bProjectSaved, 0);
        std::vector<int> expected = atStart;
        expected.push_back(static_cast<int>(field));
        // enabledFields lists the fields in rising order, so the added one has to be sorted into
        // place before the lists can be compared.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(enabledFields(), expected);
        // The surge and swab reference works the other way round: it is closed while the user's
        // own depth is in use.
        EXPECT_EQ(rules.IsSurgeSwabRefEnabled(), check != C::UserSurgeSwabDepth);
        rules.OnCheck(check, false);
        EXPECT_EQ(enabledFields(), atStart);
    }
}

TEST_F(EngineeringPageRulesTest, DepthButtonsFillBothCalculationDepths) {
    // The last row, 8500, has no ID and is shallower than 9000, so it must not be the one that
    // fills the fields.
    SetGeometry({{"80", ""}, {"4500", "12.415"}, {"9000", "8.5"}, {"8500", ""}});
    rules.OnLastGeoDepth();
    EXPECT_EQ(page.m_strHydCalcDepth, "9000.00");
    EXPECT_EQ(page.m_strTndCalcDepth, "9000.00");
    EXPECT_EQ(doc.m_bProjectSaved, 0);

    const auto listing = [](std::vector<std::string> mds) {
        // The table starts with one row that carries no survey, and the MD stands at index 1 of
        // the rows after it.
        SurveyTable table(1, SurveyTableRow(kSurveyListingRowTexts));
        for (const std::string& md : mds) {
            SurveyTableRow row(kSurveyListingRowTexts);
            row[1] = md;
            table.push_back(row);
        }
        return table;
    };
    doc.m_surveysPage.m_actualSurveys = listing({"0.00", "7950.00", "8012.50", ""});
    // The plan's deepest MD is not its last, so 9500.00 shows that the depths are compared. The
    // blank MD that ends the actual surveys must not count as a depth either.
    doc.m_surveysPage.m_wellPlan = listing({"0.00", "9500.00", "9400.00"});
    for (const auto& [selection, deepest] :
         std::vector<std::pair<int, std::string>>{{0, "8012.50"}, {1, "9500.00"}, {2, "9500.00"}}) {
        rules.OnChoice(EngineeringChoice::SurveySelection, selection);
        rules.OnLastSvyDepth();
        EXPECT_EQ(page.m_strHydCalcDepth, deepest) << selection;
        EXPECT_EQ(page.m_strTndCalcDepth, deepest) << selection;
    }
}

TEST_F(EngineeringPageRulesTest, ChoicesOutsideTheirListChangeNothing) {
    rules.OnChoice(EngineeringChoice::HydraulicsModel, 3);
    EXPECT_EQ(page.m_hydraulicsModelCombo, 3);
    EXPECT_EQ(doc.m_bProjectSaved, 0);
    doc.m_bProjectSaved = 1;
    // The values 4 and -1 lie just outside their lists. Unlike a refused field text, a refused
    // choice leaves the saved flag at 1.
    rules.OnChoice(EngineeringChoice::HydraulicsModel, 4);
    rules.OnChoice(EngineeringChoice::SurgeSwabPipe, -1);
    EXPECT_EQ(page.m_hydraulicsModelCombo, 3);
    EXPECT_EQ(page.m_surgeSwabPipeCombo, 0);
    EXPECT_EQ(doc.m_bProjectSaved, 1);
}

} // namespace
