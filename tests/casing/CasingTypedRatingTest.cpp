// A burst or collapse rating the engineer types over a section's API rating
// (a derated or worn pipe), through the casing design window's own model as
// a user types: it stays through the row's other edits, Calculate, a save
// and an open and a unit change; a new OD, ID, grade or yield rates the pipe
// afresh and says which typed figure went; every load case rates the
// section on it; a pasted section row is taken as typed cells are.
//
// The pipe: 9 5/8 in 43.5 lb/ft L-80 (ID 8.755 in, t 0.435 in, D/t 22.1264,
// As 12.55899 in^2, Yp 80,000 psi), worked by hand with API 5C3 / TR 5C3:
//  - burst 0.875 x 2 x 80,000 x 0.435 / 9.625 = 6,327.27 psi;
//  - collapse, plastic (D/t between 14.03 and 23.71 at 80 ksi: A 3.07075,
//    B 0.066720, C 1,955.28): 80,000 (3.07075 / 22.1264 - 0.066720) -
//    1,955.28 = 3,809.68 psi.
// With ID 8.681 in (47 lb/ft, t 0.472 in, D/t 20.3919): burst 6,865.45,
// collapse 4,754.04 psi. 1 bar = 14.5037738 psi, 1 kPa = 1/6.894757293168
// psi: 3,200 psi is 220.63 bar and 22,063.22 kPa; 5,500 psi 379.21 bar and
// 37,921.17 kPa; 3,809.68 psi 262.67 bar ("263") and 26,266.82 kPa.

#include "casing/CasingProgramModel.h"

#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"
#include "document/ProjectDocument.h"
#include "input/UnitCommands.h"
#include "input/UnitConversion.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"
#include "tests/casing/CasingModelFixture.h"
#include "tests/casing/CasingResultRows.h"
#include "tests/casing/CasingTestProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Row = CasingProgramModel;

constexpr const char* kVerticalMessage = "Shoe depth outwith survey range, assume vertical well";
constexpr int kL80 = 3; // index of L-80 in the built-in grade list

struct TypedRating : CasingModelFixture {
    // A vertical well: 9 5/8 in casing to 8,000 ft in 12 1/4 in hole drilled
    // with 8.6 ppg, then 7 in to 10,000 ft with 9.8 ppg; string 1 shown.
    void Open(int pressureUnit) {
        doc = NewCasingTestProject(false);
        OpenProject(pressureUnit);
    }
    // `poreEmw` (ppg), when given, stands all along the well instead.
    void OpenProject(int pressureUnit, double poreEmw = 0.0) {
        if (pressureUnit != doc->m_nPressureUnit)
            OnUnitsPressure(*doc, pressureUnit);
        OpenVerticalTwoStrings(poreEmw);
    }
    // The window opened again on the project as it stands.
    void Reopen() {
        model = std::make_unique<CasingProgramModel>(*doc);
        model->OnInitDialog();
    }

    GridModel& Props() { return model->m_gridCasingProperties; }
    // A cell typed as the window does: the before-edit, validation, the text, the after-edit.
    void Type(int row, int col, const std::string& text) { TypeProperty(row, col, text); }
    // One section of 9 5/8 in 43.5 lb/ft L-80 to the shoe at 8,000 ft.
    void TypeSection() { TypeL80Section(); }
    const std::string& Collapse() { return Props().TextMatrix(1, Row::m_nColPipeCollapse); }
    const std::string& Burst() { return Props().TextMatrix(1, Row::m_nColPipeBurst); }
    // The cell looks typed: bold, in dark blue; and the model says so.
    void ExpectTyped(int col, bool typed) {
        EXPECT_EQ(model->RatingIsTyped(1, col), typed) << col;
        EXPECT_EQ(Props().CellFontBoldAt(1, col), typed) << col;
        ASSERT_NE(Props().CellAt(1, col), nullptr);
        EXPECT_EQ(Props().CellAt(1, col)->foreColor, typed ? 0xA00000u : kGridDefaultColor) << col;
    }
};

struct UnitFigures {
    int pressure;
    const char* unit;
    const char *typedCollapse, *typedBurst;
    const char *apiCollapse, *apiBurst; // 43.5 lb/ft
    const char *newCollapse, *newBurst; // 47 lb/ft
    const char* p110Collapse;           // 47 lb/ft P-110
};
// 47 lb/ft P-110 (110,000 psi: A 3.18069, B 0.081903, C 2,851.83; plastic):
// 110,000 (3.18069 / 20.3919 - 0.081903) - 2,851.83 = 5,296.42 psi.
// Ratings are limits: each is shown rounded down to its whole unit (3,809.68
// psi shows 3809, 327.78 bar 327, never 328).
const UnitFigures kUnits[] = {
    {1, "psi", "3200", "5500", "3809", "6327", "4754", "6865", "5296"},
    {2, "bar", "220.63", "379.21", "262", "436", "327", "473", "365"},
    {3, "Kpa", "22063.22", "37921.17", "26266", "43625", "32777", "47335", "36517"},
};

TEST_F(TypedRating, StaysThroughTheRowsEditsAndGoesWithANewPipeWithAWord) {
    for (const UnitFigures& u : kUnits) {
        SCOPED_TRACE(u.unit);
        Open(u.pressure);
        TypeSection();
        EXPECT_EQ(Collapse(), u.apiCollapse);
        EXPECT_EQ(Burst(), u.apiBurst);
        ExpectTyped(Row::m_nColPipeCollapse, false);

        Type(1, Row::m_nColPipeCollapse, u.typedCollapse);
        Type(1, Row::m_nColPipeBurst, u.typedBurst);
        // Every other edit of the row, the OD typed again as it was included.
        Type(1, 1, "9 5/8 43.5# L-80, worn");
        Type(1, Row::m_nColWeight, "43.50");
        Type(1, Row::m_nColPropMD, "8000");
        Type(1, Row::m_nColPropOD, "9 5/8");
        EXPECT_EQ(Collapse(), u.typedCollapse);
        EXPECT_EQ(Burst(), u.typedBurst);
        ExpectTyped(Row::m_nColPipeCollapse, true);
        ExpectTyped(Row::m_nColPipeBurst, true);

        // Typed as the API figure shows it, it is the API rating again.
        Type(1, Row::m_nColPipeBurst, u.apiBurst);
        ExpectTyped(Row::m_nColPipeBurst, false);
        Type(1, Row::m_nColPipeBurst, u.typedBurst);

        // A new ID is a new pipe: both ratings afresh, and the engineer told.
        ui.ExpectMessage(std::string("Section 1: the typed Pipe Burst of ") + u.typedBurst + " " + u.unit +
                         " is now " + u.newBurst + " " + u.unit + "; the typed Pipe Collapse of " + u.typedCollapse +
                         " " + u.unit + " is now " + u.newCollapse + " " + u.unit +
                         ", the API rating of the section's new OD, ID, grade or yield");
        Type(1, Row::m_nColPropID, "8.681");
        EXPECT_EQ(Collapse(), u.newCollapse);
        EXPECT_EQ(Burst(), u.newBurst);
        ExpectTyped(Row::m_nColPipeCollapse, false);
        ExpectTyped(Row::m_nColPipeBurst, false);

        // So does a new grade: P-110 (110,000 psi) over a typed collapse.
        Type(1, Row::m_nColPipeCollapse, u.typedCollapse);
        ui.ExpectMessage(std::string("Section 1: the typed Pipe Collapse of ") + u.typedCollapse + " " + u.unit +
                         " is now " + u.p110Collapse + " " + u.unit +
                         ", the API rating of the section's new OD, ID, grade or yield");
        Type(1, Row::m_nColPipeGrade, "9");
        EXPECT_EQ(Collapse(), u.p110Collapse);
        ExpectTyped(Row::m_nColPipeCollapse, false);
    }
}

TEST_F(TypedRating, AShownPipeFigureTypedAgainOverItsKeptValueIsNoNewPipe) {
    // An ID of 222.38 mm converted to inches is 8.755118 in, shown "8.755"
    // with the figure kept behind it. Typed again as shown, the cell holds
    // 8.755 in, 0.0001 in (more than a millionth) from the kept figure: the
    // same pipe, so the typed collapse stays. A new figure is a new pipe:
    // ID 8.7551 in, t 0.43495 in, D/t 22.12898, plastic collapse
    // 80,000 (3.07075 / 22.12898 - 0.066720) - 1,955.28 = 3,808.40 psi.
    Open(1);
    TypeSection();
    Type(1, Row::m_nColPipeCollapse, "3200");
    // Typed over as the grid's editor writes a modified text: the kept
    // figure goes with the edit.
    const auto retype = [this](const std::string& text) {
        ASSERT_FALSE(model->OnBeforeEditCasingProperties(1, Row::m_nColPropID));
        Props().SetTypedText(1, Row::m_nColPropID, text);
        model->OnValidateEditCasingProperties(1, Row::m_nColPropID);
        model->OnAfterEditCasingProperties(1, Row::m_nColPropID);
        EXPECT_EQ(Props().ValueMatrix(1, Row::m_nColPropID), nullptr);
    };
    Props().SetValueMatrix(1, Row::m_nColPropID, 222.38 / 25.4, "8.755");
    retype("8.755");
    EXPECT_EQ(Collapse(), "3200");
    ExpectTyped(Row::m_nColPipeCollapse, true);
    Props().SetValueMatrix(1, Row::m_nColPropID, 222.38 / 25.4, "8.755");
    ui.ExpectMessage("Section 1: the typed Pipe Collapse of 3200 psi is now 3808 psi, the API rating of the "
                     "section's new OD, ID, grade or yield");
    retype("8.7551");
    EXPECT_EQ(Collapse(), "3808");
    ExpectTyped(Row::m_nColPipeCollapse, false);
}

TEST_F(TypedRating, StaysThroughCalculateASaveTheWindowOpenedAgainAndUnitChanges) {
    Open(1);
    TypeSection();
    Type(1, Row::m_nColPipeCollapse, "3200");
    SetLoad(Row::m_nRowExternalProfile, "Mud / Cement Mix Water");
    ui.ExpectMessage(kVerticalMessage);
    EXPECT_TRUE(model->OnCalculate("Full / Partial Evacuation - Collapse"));
    EXPECT_EQ(Collapse(), "3200");
    ExpectTyped(Row::m_nColPipeCollapse, true);

    model->OnSave();
    Reopen();
    EXPECT_EQ(Collapse(), "3200");
    ExpectTyped(Row::m_nColPipeCollapse, true);
    EXPECT_EQ(Burst(), "6327");
    ExpectTyped(Row::m_nColPipeBurst, false);

    // Converted to bar and to kPa: 220.63 bar and 22,063.22 kPa typed, the
    // API burst 436 bar and 43,625 kPa; back in psi, 3,200 as typed.
    const struct {
        int unit;
        double typed;
        const char* burst;
    } units[] = {{2, 220.6322, "436"}, {3, 22063.2233, "43625"}, {1, 3200.0, "6327"}};
    for (const auto& u : units) {
        SCOPED_TRACE(u.unit);
        model.reset();
        ui.ExpectMessage("", IDYES); // Convert
        UnitMenuCommand(*doc, UnitQuantity::Pressure, u.unit);
        Reopen();
        EXPECT_NEAR(GridCellNumber(Props(), 1, Row::m_nColPipeCollapse), u.typed, 1e-4 * u.typed);
        ExpectTyped(Row::m_nColPipeCollapse, true);
        EXPECT_EQ(Burst(), u.burst);
        ExpectTyped(Row::m_nColPipeBurst, false);
        model->OnSave();
    }
    EXPECT_EQ(Collapse(), "3200");

    // Changed to bar keeping the numbers, the typed figure is read in the
    // new unit as every typed number is (3,200 bar) and stays the
    // engineer's: the pipe is the same L-80, whose yield the list gives in
    // bar (5,515.8), so nothing was replaced and nothing is said. The API
    // burst is worked again in bar: 6,327.27 psi is 436.25 bar, shown 436.
    model.reset();
    ui.ExpectMessage("", IDNO); // Keep the numbers
    UnitMenuCommand(*doc, UnitQuantity::Pressure, 2);
    Reopen();
    EXPECT_EQ(Collapse(), "3200");
    ExpectTyped(Row::m_nColPipeCollapse, true);
    EXPECT_EQ(Props().TextMatrix(1, Row::m_nColYield), "5515.8");
    EXPECT_EQ(Burst(), "436");
    ExpectTyped(Row::m_nColPipeBurst, false);
    // Back to psi keeping the numbers: 3,200 psi again, typed, the API
    // burst 6327 psi and the yield 80000.
    model->OnSave();
    model.reset();
    ui.ExpectMessage("", IDNO);
    UnitMenuCommand(*doc, UnitQuantity::Pressure, 1);
    Reopen();
    EXPECT_EQ(Collapse(), "3200");
    ExpectTyped(Row::m_nColPipeCollapse, true);
    EXPECT_EQ(Props().TextMatrix(1, Row::m_nColYield), "80000");
    EXPECT_EQ(Burst(), "6327");
    ExpectTyped(Row::m_nColPipeBurst, false);
}

// A paste into a section's row that leaves its pipe as it was (a new
// description, the same MD, the whole row copied back) keeps the ratings
// the engineer typed: the worn pipe's 3,200 psi collapse stays 3,200, in
// its look, through a save and an open.
TEST_F(TypedRating, APasteThatLeavesThePipeKeepsItsTypedRatings) {
    Open(1);
    TypeSection();
    Type(1, Row::m_nColPipeCollapse, "3200");
    Type(1, Row::m_nColPipeBurst, "5500");
    model->SetMenuTarget(Row::m_nTargetProperties);
    const struct {
        int col;
        const char* clip;
    } pastes[] = {
        {1, "Worn 9 5/8 in"},
        {Row::m_nColPropMD, "8000"},
        {1, "9 5/8 43.5# L-80\t9.625\t8.755\t\t43.5\t3\t80000\t8000\t5500\t3200"},
    };
    for (const auto& paste : pastes) {
        SCOPED_TRACE(paste.clip);
        Props().Select(1, paste.col);
        ui.SetClipboardText(paste.clip);
        ui.ExpectMessage("Are you sure you want to replace the contents of selected cells?", IDYES);
        model->PasteIntoGrid();
        EXPECT_EQ(Props().TextMatrix(1, paste.col), std::string(paste.clip).substr(0, std::string(paste.clip).find('\t')));
        EXPECT_EQ(Collapse(), "3200");
        EXPECT_EQ(Burst(), "5500");
        ExpectTyped(Row::m_nColPipeCollapse, true);
        ExpectTyped(Row::m_nColPipeBurst, true);
    }
    model->OnSave();
    Reopen();
    EXPECT_EQ(Collapse(), "3200");
    ExpectTyped(Row::m_nColPipeCollapse, true);
    ExpectTyped(Row::m_nColPipeBurst, true);
}

// Every load case rates the section on the typed figure, reduced under load
// as the API rating is: typed x API(Ypa) / API(Yp), Ypa the equivalent grade
// of Sa + pi (API TR 5C3 / ISO 10400).
//
// Full evacuation, 8.6 ppg outside, nothing inside: the empty string is
// buoyed by ((1 - 8.6 / 65.5) 72.7599 - 60.2011) / 12.55899 = 0.239334, so
// it hangs 43.5 x 0.239334 = 10.41104 lbf per ft; the depth point at the
// shoe, where the emptied column ends, takes the mud below the level, so its
// 100 ft hang 43.5 x (1 - 8.6 / 65.5) x 100 = 3,778.85 lbf (a little more
// tension, the safe side for collapse). The load is 0.052 x 8.6 x TVD. By
// hand:
//  - 7,000 ft: 10,411.04 x 900 / 100 + 3,778.85 = 13,148.79 lbf, Sa
//    1,046.96, Ypa 79,471.38, API 3,802.10, typed 3,200 x 3,802.10 /
//    3,809.68 = 3,193.63; load 3,130.40: DF 1.020.
//  - 7,200 ft: 11,066.58 lbf, Sa 881.17, Ypa 79,555.78: API 3,803.32, typed
//    3,194.66; load 3,219.84: DF 0.992, below 1.0.
//  - 8,000 ft: no tension: 3,200 against 3,577.60: DF 0.894.
// The API 3,809.68 passes the shoe at 1.065. The typed figure fails from
// about 7,143 ft down (DF 1.006 at 7,100 ft): the first failing record is
// at 7,200 ft.
//
// The collapse cases are worked on the collapse profile of mud over cement
// slurry, no cement typed: 8.6 ppg mud from the surface to the shoe. The
// pressure test, a burst case, may not take that profile: it is worked on
// mud over cement mix water with the mix water typed as the mud, 8.6 ppg,
// so that the annulus is the same mud down to the shoe's own depth point
// (with the default 8.33 ppg mix water that point alone would read mix
// water and buoy the last 100 ft less).
//
// Pressure test, 3,000 psi at the surface over 8.6 ppg inside and outside:
// the string hangs 43.5 x (1 - 8.6 / 65.5) = 37.7885 lbf/ft, 302,308.4 lbf
// at the top; Sa 24,071.08 + pi 3,000 = 27,071.08, r 0.338388, Ypa
// 62,952.16: API 3,474.89 psi (plastic), typed 3,200 x 3,474.89 / 3,809.68
// = 2,918.79 psi.
TEST_F(TypedRating, EveryLoadCaseRatesTheSectionOnTheTypedFigure) {
    constexpr int kColCollapseLimit = 11, kColCalcDfPipe = 23;
    struct Case {
        const char* loadCase;
        const char* md;
        double typedLimit, apiLimit;
        const char *typedFactor, *apiFactor;
    } cases[] = {
        // Design factors are written rounded down: 1.2146 reads 1.214.
        {"Full / Partial Evacuation - Collapse", "7000.00", 3193.63, 3802.10, "1.020", "1.214"},
        {"Full / Partial Evacuation - Collapse", "7200.00", 3194.66, 3803.32, "0.992", "1.181"},
        {"Full / Partial Evacuation - Collapse", "8000.00", 3200.00, 3809.68, "0.894", "1.064"},
        {"Pressure Test (Drilling) - Burst", "0.00", 2918.79, 3474.89, nullptr, nullptr},
    };
    for (const UnitFigures& u : kUnits) {
        SCOPED_TRACE(u.unit);
        const double psi = Units::PsiPerPressureUnit(u.pressure);
        for (bool typed : {true, false}) {
            Open(u.pressure);
            TypeSection();
            if (typed)
                Type(1, Row::m_nColPipeCollapse, u.typedCollapse);
            for (int row : {Row::m_nRowTocLead, Row::m_nRowLeadSlurryWt, Row::m_nRowTailLength,
                            Row::m_nRowTailSlurryWt})
                SetLoad(row, "");
            SetLoad(Row::m_nRowMixWaterWt, "8.6");
            SetLoad(Row::m_nRowCasingEvacuation, "100");
            SetLoad(Row::m_nRowSurfacePressure, Text(3000.0 / psi));
            for (int row : {Row::m_nRowIncBuckling, Row::m_nRowIncBending, Row::m_nRowTempDerating})
                SetLoad(row, "NO");
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.loadCase) + " at " + c.md + (typed ? ", typed" : ", API"));
                const bool collapse = std::string(c.loadCase).find("Collapse") != std::string::npos;
                SetLoad(Row::m_nRowExternalProfile,
                        collapse ? "Mud / Cement Slurry (Collapse Only)" : "Mud / Cement Mix Water");
                ui.ExpectMessage(kVerticalMessage);
                ASSERT_TRUE(model->OnCalculate(c.loadCase));
                const auto rows = CasingResultRows(doc->m_strCasingLoads);
                const std::vector<std::string>* found = nullptr;
                for (const auto& row : rows)
                    if (!row.empty() && row[0] == c.md)
                        found = &row;
                ASSERT_NE(found, nullptr);
                ASSERT_GT(found->size(), static_cast<size_t>(kColCalcDfPipe));
                // 220.63 bar typed is 3,199.97 psi: the limits scale with it.
                // A limit is written rounded down to its two decimals.
                const double typedPsi = CAtof(u.typedCollapse) * psi;
                const double limit = typed ? c.typedLimit * typedPsi / 3200.0 : c.apiLimit;
                EXPECT_LE(CAtof((*found)[kColCollapseLimit]), limit + 0.005);
                EXPECT_GT(CAtof((*found)[kColCollapseLimit]), limit - 0.015);
                if (c.typedFactor) {
                    EXPECT_EQ((*found)[kColCalcDfPipe], typed ? c.typedFactor : c.apiFactor);
                    EXPECT_EQ(model->m_strCalculationStatus,
                              typed ? std::string(c.loadCase) + ": first failing record at 7,200 ft MD, pipe design "
                                                                "factor 0.99 below 1.00"
                                    : std::string(c.loadCase) + ": all records pass");
                }
            }
        }
    }
}

// A section row copied from elsewhere (a tally, another string) and pasted
// into the grid is taken as its cells would be typed: the grade's yield, the
// ratings of the pasted pipe, and a pasted collapse figure that is not its
// API rating kept as typed. The string shown stays shown.
TEST_F(TypedRating, APastedSectionRowIsTakenAsTyped) {
    Open(1);
    model->m_gridCasingProgram.Select(2, 1);
    model->OnCurrentStringChange(model->m_nShownString, 2);
    ASSERT_EQ(model->m_nShownString, 2);
    model->SetMenuTarget(Row::m_nTargetProperties);
    Props().Select(1, 1);
    // Description, OD, ID, connection, weight, grade, yield, MD, burst,
    // collapse: the copied pipe's API burst and a derated collapse.
    ui.SetClipboardText("9 5/8 43.5# L-80\t9.625\t8.755\t\t43.5\t3\t80000\t8000\t6327\t3200\r\n");
    model->PasteIntoGrid();
    EXPECT_EQ(model->m_nShownString, 2);
    EXPECT_EQ(Props().TextMatrix(1, Row::m_nColPropOD), "9.625");
    EXPECT_EQ(Props().TextMatrix(1, Row::m_nColYield), "80000");
    EXPECT_EQ(Collapse(), "3200");
    ExpectTyped(Row::m_nColPipeCollapse, true);
    ExpectTyped(Row::m_nColPipeBurst, false);
    // pi/4 (9.625^2 - 8.755^2) 80,000 = 1,004,719 lbf, worked from the pipe.
    EXPECT_EQ(Props().TextMatrix(1, Row::m_nColPipeTension), "1004719");
    // The section belongs to string 2 alone.
    model->m_gridCasingProgram.Select(1, 1);
    model->OnCurrentStringChange(model->m_nShownString, 1);
    EXPECT_EQ(Props().TextMatrix(1, Row::m_nColPropOD), "");
    model->m_gridCasingProgram.Select(2, 1);
    model->OnCurrentStringChange(model->m_nShownString, 2);
    EXPECT_EQ(Collapse(), "3200");
    ExpectTyped(Row::m_nColPipeCollapse, true);

    // On a grey cell nothing can be pasted, and the engineer is told.
    Props().Select(1, Row::m_nColYield);
    ui.ExpectMessage("Nothing was pasted: the cell at row 1 of the casing properties is read-only. Paste from a "
                     "row's Description or any white cell.");
    model->PasteIntoGrid();
}

} // namespace

namespace {

// The window names the string whose sections, load data and design factors
// it shows and Calculate designs, and a section typed belongs to that string
// alone. The pressure test of the 7 in string (row 2, drilled with 9.8 ppg)
// holds 3,000 + 0.052 x 9.8 x 10,000 = 8,096 psi inside at its shoe; with
// the 9 5/8 in row's 8.6 ppg it would read 7,472.
using ShownString = TypedRating;

TEST_F(ShownString, TheWindowNamesTheStringAndASectionBelongsToItAlone) {
    Open(1);
    EXPECT_EQ(model->ShownStringCaption(),
              "String 1 (9.625 in casing, shoe 8,000 ft MD): its sections, load data and design factors");
    model->m_gridCasingProgram.Select(2, 1);
    model->OnCurrentStringChange(model->m_nShownString, 2);
    EXPECT_EQ(model->ShownStringCaption(),
              "String 2 (7 in casing, shoe 10,000 ft MD): its sections, load data and design factors");
    // 7 in 26 lb/ft L-80 (ID 6.276 in) to 10,000 ft.
    Type(1, Row::m_nColPropOD, "7");
    Type(1, Row::m_nColPropID, "6.276");
    Type(1, Row::m_nColWeight, "26");
    Type(1, Row::m_nColPipeGrade, FormatInt(kL80));
    Type(1, Row::m_nColPropMD, "10000");
    SetLoad(Row::m_nRowSurfacePressure, "3000");
    ui.ExpectMessage(kVerticalMessage);
    ASSERT_TRUE(model->OnCalculate("Pressure Test (Drilling) - Burst"));
    const auto rows = CasingResultRows(doc->m_strCasingLoads);
    ASSERT_GT(rows.size(), 1u);
    constexpr int kColInternal = 13;
    ASSERT_GT(rows.back().size(), static_cast<size_t>(kColInternal));
    EXPECT_EQ(rows.back()[0], "10000.00");
    EXPECT_NEAR(CAtof(rows.back()[kColInternal]), 8096.0, 0.005);

    // String 1 has no section of its own; string 2 keeps its section.
    model->m_gridCasingProgram.Select(1, 1);
    model->OnCurrentStringChange(model->m_nShownString, 1);
    EXPECT_EQ(model->ShownStringCaption().rfind("String 1 ", 0), 0u);
    EXPECT_EQ(Props().TextMatrix(1, Row::m_nColPropOD), "");
    model->m_gridCasingProgram.Select(2, 1);
    model->OnCurrentStringChange(model->m_nShownString, 2);
    EXPECT_EQ(Props().TextMatrix(1, Row::m_nColPropOD), "7");
}

} // namespace

namespace {

// A collapse case never works on a burst-only external profile. The first
// string (no shoe above it) fully evacuated: outside, "Fluid Gradients
// w/Pore Pressure" puts the formation's pore pressure behind the pipe below
// the top of cement (here the shoe, no cement typed); the pore table reads
// 8.6 ppg at 1,000 ft and 9.0 ppg at 10,000 ft, so at the 8,000 ft shoe
// 8.6 + 0.4 x 7,000 / 9,000 = 8.91111 ppg, 0.052 x 8.91111 x 8,000 =
// 3,707.02 psi. A worn string rated 3,100 psi there (no tension at the shoe)
// has a design factor of 3,100 / 3,707.02 = 0.83625 by hand: it must fail.
// On "Above / Below Prior Shoe (Burst Only)" the window's default, it was
// worked on nothing outside and passed.
constexpr const char* kEvacuation = "Full / Partial Evacuation - Collapse";
constexpr int kColMd = 0, kColExternal = 14, kColCalcDf = 23;

constexpr const char* kBurstDefault = "Above / Below Prior Shoe (Burst Only)";
constexpr const char* kCollapseDefault = "Fluid Gradients w/Pore Pressure";

struct CollapseProfile : TypedRating {
    // The case chosen as the engineer does: the load type's list (0 BURST,
    // 1 COLLAPSE) closed up, then the case picked in the load-case list.
    void ChooseCase(int loadType, const std::string& name) {
        model->m_nLoadTypeIndex = loadType;
        model->OnLoadTypeCloseUp();
        const auto at = std::find(model->m_loadCaseList.begin(), model->m_loadCaseList.end(), name);
        ASSERT_NE(at, model->m_loadCaseList.end()) << name;
        model->OnLoadCaseChange(static_cast<int>(at - model->m_loadCaseList.begin()));
    }
    const std::string& Profile() { return model->m_gridLoadData.TextMatrix(Row::m_nRowExternalProfile, 1); }
    // The words that refuse the evacuation on a burst-only profile.
    std::string EvacuationRefusal(const std::string& profile) {
        return "\"Full / Partial Evacuation - Collapse\" is not worked on the external profile \"" + profile +
               "\": that profile is for burst loads only and would put too little pressure behind the pipe for a "
               "collapse load. Choose another in the load data's \"" +
               model->m_gridLoadData.TextMatrix(Row::m_nRowExternalProfile, 0) +
               "\" row (\"Fluid Gradients w/Pore Pressure\" for collapse).";
    }
    // A profile picked from the cell's list: the list writes its index, the
    // after-edit takes it, and another row made current shows the name.
    void PickProfile(const std::string& name) {
        const auto at = std::find(model->m_externalProfiles.begin(), model->m_externalProfiles.end(), name);
        ASSERT_NE(at, model->m_externalProfiles.end()) << name;
        model->m_gridLoadData.Select(Row::m_nRowExternalProfile, 1);
        model->OnLoadDataSelChange();
        model->OnLoadDataBeforeEdit(Row::m_nRowExternalProfile, 1);
        SetLoad(Row::m_nRowExternalProfile, FormatInt(at - model->m_externalProfiles.begin()));
        ASSERT_FALSE(model->OnValidateEditLoadData(Row::m_nRowExternalProfile, 1)) << name;
        model->OnAfterEditLoadData(Row::m_nRowExternalProfile, 1);
        model->m_gridLoadData.Select(Row::m_nRowCasingEvacuation, 1);
        model->OnLoadDataSelChange();
        EXPECT_EQ(Profile(), name);
    }
    // The full evacuation chosen among the collapse cases of the list as a
    // new user does, on the profile the window opened with; no cement
    // typed and the load options off.
    void ChooseTheEvacuation() {
        for (int row : {Row::m_nRowTocLead, Row::m_nRowTailLength})
            SetLoad(row, "");
        for (int row : {Row::m_nRowIncBuckling, Row::m_nRowIncBending, Row::m_nRowTempDerating})
            SetLoad(row, "NO");
        EXPECT_EQ(Profile(), kBurstDefault) << "the window opens on the burst cases and their default";
        ChooseCase(1, kEvacuation);
        EXPECT_EQ(Profile(), kCollapseDefault) << "the collapse cases' default, in place of the window's burst one";
    }
    // The evacuation worked and the results row of the 8,000 ft shoe (as wide
    // as the file's rows; empty when the run or the row is missing).
    std::vector<std::string> EvacuateAndReadTheShoe() {
        ui.ExpectMessage(kVerticalMessage);
        EXPECT_TRUE(model->OnCalculate(kEvacuation));
        for (const auto& row : CasingResultRows(doc->m_strCasingLoads))
            if (row.size() > static_cast<size_t>(kColCalcDf) && row[kColMd] == "8000.00")
                return row;
        ADD_FAILURE() << "no results row at the shoe";
        return std::vector<std::string>(kColCalcDf + 1);
    }
};

TEST_F(CollapseProfile, TheEvacuationOfTheFirstStringFailsOnItsDefaultProfileAndABurstOnlyOneIsRefused) {
    Open(1);
    TypeSection();
    Type(1, Row::m_nColPipeCollapse, "3100");
    ChooseTheEvacuation();
    const std::vector<std::string> shoe = EvacuateAndReadTheShoe();
    EXPECT_NEAR(CAtof(shoe[kColExternal]), 3707.02, 0.01);
    EXPECT_EQ(shoe[kColCalcDf], "0.836");
    EXPECT_EQ(model->m_strCalculationStatus.rfind(std::string(kEvacuation) + ": first failing record at ", 0), 0u)
        << model->m_strCalculationStatus;

    // A burst-only profile, typed, from an older file (spelt "Brust") or
    // chosen while the evacuation is the case, is refused in words naming
    // the case and the profile, and nothing is worked.
    const std::string refusal = EvacuationRefusal(kBurstDefault);
    for (const char* stored : {"Above / Below Prior Shoe (Burst Only)", "Above / Below Prior Shoe (Brust Only)", "0"}) {
        SCOPED_TRACE(stored);
        SetLoad(Row::m_nRowExternalProfile, stored);
        ui.ExpectMessage(refusal);
        EXPECT_FALSE(model->OnCalculate(kEvacuation));
        EXPECT_EQ(model->m_strCalculationStatus, std::string(kEvacuation) + ": no results");
        ui.ExpectMessage(refusal);
        EXPECT_TRUE(model->OnValidateEditLoadData(Row::m_nRowExternalProfile, 1));
    }
    // The list reads "Burst"; an older file's "Brust" shows as today's name.
    EXPECT_EQ(model->m_externalProfiles.front(), "Above / Below Prior Shoe (Burst Only)");
    model->m_gridLoadData.Select(1, 1);
    SetLoad(Row::m_nRowExternalProfile, "Above / Below Prior Shoe (Brust Only)");
    model->OnLoadDataSelChange();
    EXPECT_EQ(model->m_gridLoadData.TextMatrix(Row::m_nRowExternalProfile, 1), "Above / Below Prior Shoe (Burst Only)");

    // A burst case is not worked on a collapse-only profile either.
    SetLoad(Row::m_nRowExternalProfile, "Mud / Cement Slurry (Collapse Only)");
    ui.ExpectMessage("\"Pressure Test (Drilling) - Burst\" is not worked on the external profile \"Mud / Cement "
                     "Slurry (Collapse Only)\": that profile is for collapse loads only and would put too much "
                     "pressure behind the pipe for a burst load. Choose another in the load data's \"" +
                     model->m_gridLoadData.TextMatrix(Row::m_nRowExternalProfile, 0) +
                     "\" row (\"Above / Below Prior Shoe (Burst Only)\" for burst).");
    EXPECT_FALSE(model->OnCalculate("Pressure Test (Drilling) - Burst"));
}

// The string of the report, typed in bar: its collapse rated 200 bar
// (2,900.75 psi, a worn pipe) and the formation at its 8,000 ft shoe pressing
// with 3,478.96 psi (a pore EMW of 3,478.96 / (0.052 x 8,000) = 8.36288 ppg
// all along the open hole). Fully evacuated on the collapse cases' default
// profile, "Fluid Gradients w/Pore Pressure": no cement is typed, so the
// 8.6 ppg mud the string was run in stands outside down to the shoe (the
// profile's prior-shoe mud, no shoe above), and at the shoe a collapse load
// takes the higher of that column, 0.052 x 8.6 x 8,000 = 3,577.60 psi, and
// the pore pressure's 3,478.96. The shoe carries no tension and nothing
// inside, so its limit is the typed rating itself: by hand 2,900.75 /
// 3,577.60 = 0.81080, below 1.0, a failure, shown rounded down as 0.810
// (the pore pressure alone gave 0.833). The string hangs empty, 10.41104
// lbf per ft (the evacuation of the case above); the shoe's 100 ft hang in
// the mud outside and the mud level's 8.6 ppg inside, (1 - 8.6 / 65.5) x
// (72.7599 - 60.2011) / 12.55899 = 0.868689 of 43.5 lbf/ft: 3,778.80 lbf
// (3,870.09 with the pore outside). At 6,400 ft 19,395.3 lbf leave 2,892.15
// psi against 0.052 x 8.6 x 6,400 = 2,862.08 (1.0105, passes); at 6,500 ft
// 18,354.2 lbf (Sa 1,461.44) leave 2,892.63 against 2,906.80, 0.99512, the
// first failing record: shown 2892.63, 0.995 and "0.99 below 1.00". On the
// old default, "Above / Below Prior Shoe", the same run read nothing
// outside and passed.
TEST_F(CollapseProfile, TheReportsTwoHundredBarStringFailsItsEvacuationOnTheDefaultProfile) {
    doc = NewCasingTestProject(false);
    OpenProject(2, 8.36288);
    TypeSection();
    Type(1, Row::m_nColPipeCollapse, "200");
    ExpectTyped(Row::m_nColPipeCollapse, true);
    ChooseTheEvacuation();
    const std::vector<std::string> shoe = EvacuateAndReadTheShoe();
    EXPECT_NEAR(CAtof(shoe[kColExternal]), 3577.60, 0.006);
    EXPECT_EQ(shoe[11], "2900.75") << "the typed 200 bar, in the file's psi, rounded down";
    EXPECT_EQ(shoe[kColCalcDf], "0.810");
    bool firstFailing = false;
    for (const auto& row : CasingResultRows(doc->m_strCasingLoads))
        if (row.size() > static_cast<size_t>(kColCalcDf) && row[kColMd] == "6500.00") {
            firstFailing = true;
            EXPECT_EQ(row[11], "2892.63");
            EXPECT_EQ(row[kColCalcDf], "0.995");
        }
    EXPECT_TRUE(firstFailing) << "no results row at 6,500 ft";
    EXPECT_EQ(model->m_strCalculationStatus,
              std::string(kEvacuation) + ": first failing record at 6,500 ft MD, pipe design factor 0.99 below 1.00");
}

// The profile the window wrote follows the case chosen, through a save and
// the window opened again; the engineer's own profile is never replaced, and
// a case that cannot be worked on it is refused at Calculate in words, as is
// an older project's burst-only profile stored with a collapse case.
TEST_F(CollapseProfile, TheWindowsDefaultFollowsTheCaseAndTheEngineersProfileStays) {
    Open(1);
    TypeSection();
    ChooseTheEvacuation();
    ChooseCase(0, "Pressure Test (Drilling) - Burst");
    EXPECT_EQ(Profile(), kBurstDefault) << "back on a burst case, the burst default returns";
    ChooseCase(1, kEvacuation);
    EXPECT_EQ(Profile(), kCollapseDefault);
    // Saved and opened again, the window on the burst cases: still the
    // window's default, so the burst one, and it follows the case on.
    model->OnSave();
    Reopen();
    EXPECT_EQ(model->m_loadCaseList[static_cast<size_t>(model->m_nLoadCaseIndex)], "Displacement to Gas - Burst");
    EXPECT_EQ(Profile(), kBurstDefault);
    ChooseCase(1, kEvacuation);
    EXPECT_EQ(Profile(), kCollapseDefault);
    ChooseCase(0, "Pressure Test (Drilling) - Burst");
    EXPECT_EQ(Profile(), kBurstDefault);

    // A burst-only profile the engineer picked for a burst case stays when
    // a collapse case is chosen: it is refused at Calculate, in words, and
    // nothing is worked.
    PickProfile("Minimum Formation Pressure (Burst Only)");
    ChooseCase(1, kEvacuation);
    EXPECT_EQ(Profile(), "Minimum Formation Pressure (Burst Only)");
    const std::string refusal = EvacuationRefusal("Minimum Formation Pressure (Burst Only)");
    ui.ExpectMessage(refusal);
    EXPECT_FALSE(model->OnCalculate(kEvacuation));
    EXPECT_EQ(model->m_strCalculationStatus, std::string(kEvacuation) + ": no results");
    // Kept as the engineer's through a save and an open: refused again, the
    // cell as it was.
    model->OnSave();
    Reopen();
    EXPECT_EQ(Profile(), "Minimum Formation Pressure (Burst Only)");
    ChooseCase(1, kEvacuation);
    EXPECT_EQ(Profile(), "Minimum Formation Pressure (Burst Only)");
    ui.ExpectMessage(refusal);
    EXPECT_FALSE(model->OnCalculate(kEvacuation));
    // A profile that fits both kinds, picked by hand, stays through the
    // change to a burst case and back.
    PickProfile("Mud / Cement Mix Water");
    ChooseCase(0, "Pressure Test (Drilling) - Burst");
    EXPECT_EQ(Profile(), "Mud / Cement Mix Water");
    ChooseCase(1, kEvacuation);
    EXPECT_EQ(Profile(), "Mud / Cement Mix Water");
    model->OnSave();

    // An older project: the string's load data hold the burst-only profile
    // under its old spelling. Opened, it is shown by today's name; no case
    // chosen changes it, and the collapse cases refuse it.
    std::string& stored = doc->m_pressureGradients.m_casingLoadData[1];
    const size_t at = stored.find("Mud / Cement Mix Water");
    ASSERT_NE(at, std::string::npos) << stored;
    stored.replace(at, std::string("Mud / Cement Mix Water").size(), "Above / Below Prior Shoe (Brust Only)");
    Reopen();
    EXPECT_EQ(Profile(), kBurstDefault);
    ChooseCase(1, kEvacuation);
    EXPECT_EQ(Profile(), kBurstDefault);
    ui.ExpectMessage(EvacuationRefusal(kBurstDefault));
    EXPECT_FALSE(model->OnCalculate(kEvacuation));
    ChooseCase(1, "Drill Ahead - Collapse");
    EXPECT_EQ(Profile(), kBurstDefault);
}

// A profile pasted into the load data is the engineer's as well: it stays
// when the case changes.
TEST_F(CollapseProfile, APastedProfileIsTheEngineers) {
    Open(1);
    TypeSection();
    ChooseCase(0, "Pressure Test (Drilling) - Burst");
    EXPECT_EQ(Profile(), kBurstDefault);
    ui.SetClipboardText("Minimum Formation Pressure (Burst Only)");
    model->m_gridLoadData.Select(Row::m_nRowExternalProfile, 1);
    model->SetMenuTarget(Row::m_nTargetLoadData);
    ui.ExpectMessage("", IDYES); // the paste's question before it writes over a text
    model->PasteIntoGrid();
    model->m_gridLoadData.Select(Row::m_nRowCasingEvacuation, 1);
    model->OnLoadDataSelChange();
    EXPECT_EQ(Profile(), "Minimum Formation Pressure (Burst Only)");
    ChooseCase(1, kEvacuation);
    EXPECT_EQ(Profile(), "Minimum Formation Pressure (Burst Only)");
}

// A check whose load is nowhere above zero tested nothing and never reads
// "all records pass": nothing evacuated, the same mud inside and outside
// (no cement typed: the mud stands to the shoe), so the collapse load is 0
// at every depth.
TEST_F(CollapseProfile, ACheckWithNoLoadAtAnyDepthSaysSo) {
    Open(1);
    TypeSection();
    for (int row : {Row::m_nRowTocLead, Row::m_nRowTailLength})
        SetLoad(row, "");
    SetLoad(Row::m_nRowExternalProfile, "Mud / Cement Mix Water");
    SetLoad(Row::m_nRowCasingEvacuation, "0");
    ui.ExpectMessage(kVerticalMessage);
    ASSERT_TRUE(model->OnCalculate(kEvacuation));
    EXPECT_EQ(model->m_strCalculationStatus,
              std::string(kEvacuation) + ": no collapse load at any depth (the pressure outside is nowhere above the "
                                         "pressure inside): nothing was checked; see the load data's external profile");
}

} // namespace

namespace {

using SectionKeys = TypedRating;

// Backspace over two cells of the casing properties empties them and leaves
// the string they belong to shown (it made string 1 current, so that the
// section just edited went out of sight); a typed rating emptied so is no
// longer typed.
TEST_F(SectionKeys, BackspaceInTheSectionsKeepsTheirStringShown) {
    Open(1);
    model->m_gridCasingProgram.Select(2, 1);
    model->OnCurrentStringChange(model->m_nShownString, 2);
    TypeSection();
    Type(1, Row::m_nColPipeCollapse, "3200");
    ExpectTyped(Row::m_nColPipeCollapse, true);
    model->SetMenuTarget(Row::m_nTargetProperties);
    Props().Select(1, Row::m_nColPipeBurst, 1, Row::m_nColPipeCollapse);
    model->OnKeyPressGrid(Row::m_nTargetProperties, 8);
    EXPECT_EQ(model->m_nShownString, 2);
    EXPECT_EQ(model->m_gridCasingProgram.Row(), 2);
    EXPECT_EQ(Collapse(), "");
    EXPECT_EQ(Burst(), "");
    EXPECT_EQ(Props().TextMatrix(1, Row::m_nColPropOD), "9.625");
    ExpectTyped(Row::m_nColPipeCollapse, false);

    // Every column the grid shows selected is the whole row: it goes.
    Props().Select(1, 1, 1, Row::m_nColConnTension);
    ui.ExpectMessage("", IDYES); // delete the rows that hold data?
    model->OnKeyPressGrid(Row::m_nTargetProperties, 8);
    EXPECT_EQ(Props().TextMatrix(1, Row::m_nColPropOD), "");
    EXPECT_EQ(model->m_nShownString, 2);
}

// A section copied takes what the grid shows: the headings and the row as
// they read, never the hidden mark of which ratings were typed (a "C" after
// the connection's tension in the spreadsheet it is pasted into).
TEST_F(SectionKeys, ACopiedSectionCarriesWhatTheGridShows) {
    Open(1);
    TypeSection();
    Type(1, Row::m_nColPipeCollapse, "3200");
    model->SetMenuTarget(Row::m_nTargetProperties);
    Props().Select(1, 1, 1, Props().Cols() - 1); // the whole row, as its number selects it
    model->OnKeyPressGrid(Row::m_nTargetProperties, 3); // Ctrl+C
    const std::string copied = ui.GetClipboardText();
    const size_t lineEnd = copied.find('\r');
    ASSERT_NE(lineEnd, std::string::npos) << copied;
    const std::string headings = copied.substr(0, lineEnd), row = copied.substr(lineEnd + 1);
    EXPECT_EQ(std::count(headings.begin(), headings.end(), '\t'), Row::m_nColConnTension) << headings;
    EXPECT_EQ(std::count(row.begin(), row.end(), '\t'), Row::m_nColConnTension) << row;
    EXPECT_EQ(row.rfind("1\t9 5/8 43.5# L-80\t9.625\t8.755\t", 0), 0u) << row;
    EXPECT_NE(row.find("\t3200\t"), std::string::npos) << row;
    EXPECT_EQ(row.find('C'), std::string::npos) << row;
    ExpectTyped(Row::m_nColPipeCollapse, true);
}

// A pasted cell the grid cannot take (a grade the list does not hold) is
// named in a message, never dropped without a word.
TEST_F(SectionKeys, APastesRefusedCellsAreNamed) {
    Open(1);
    model->SetMenuTarget(Row::m_nTargetProperties);
    Props().Select(1, 1);
    ui.SetClipboardText("9 5/8 47# X-99\t9.625\t8.681\t\t47\tX-99\t\t8000\r\n");
    ui.ExpectMessage("");
    model->PasteIntoGrid();
    ASSERT_FALSE(ui.Shown().empty());
    const std::string& shown = ui.Shown().back();
    EXPECT_NE(shown.find("Some copied cells were not pasted:"), std::string::npos) << shown;
    EXPECT_NE(shown.find("X-99"), std::string::npos) << shown;
    EXPECT_EQ(Props().TextMatrix(1, Row::m_nColPropOD), "9.625");
}

} // namespace

namespace {

// The three kick loads where the pore table stops above the influx (here at
// 7,000 ft, the influx typed at 10,000 ft, the next string's mud 9.8 ppg and
// a 0.5 ppg kick): each works the kick from the next mud plus the intensity,
// 0.052 x (9.8 + 0.5) x 10,000 = 5,356 psi at the influx, and says so in
// words naming the table. Displaced to gas (0.1 psi/ft) to the surface, the
// string holds 5,356 - 0.1 x 10,000 = 4,356 psi at the top (the shoe's
// 5,156 psi is under its fracture pressure, 0.052 x 15.5556 x 8,000 =
// 6,471 psi).
using KickWithoutPoreTable = TypedRating;

TEST_F(KickWithoutPoreTable, EveryKickLoadWorksFromTheNextMudPlusTheIntensityAndSaysSo) {
    doc = NewCasingTestProject(false);
    doc->m_strCasingLoads = scratch.File("Casing_Loads0.txt");
    doc->m_pressureGradients.m_strPoreTable = VerticalTable({{1000.0, 8.6}, {7000.0, 8.9}});
    doc->m_pressureGradients.m_strFracTable = VerticalTable({{1000.0, 14.0}, {10000.0, 16.0}});
    model = std::make_unique<CasingProgramModel>(*doc);
    model->OnInitDialog();
    // The gas of the typed 0.1 psi/ft, as the hand figures take it (a real
    // gas at 5,000 psi weighs less and would leave more at the top).
    model->m_bRealGas = 0;
    TypeProgramRows({{12.25, 9.625, 8.0, 8000.0, 8.6}, {8.5, 7.0, 6.75, 10000.0, 9.8}});
    model->m_gridCasingProgram.Select(1, 1);
    model->OnCurrentStringChange(model->m_nShownString, 1);
    TypeSection();
    SetGasKickLoads("10000");
    for (int row : {Row::m_nRowTocLead, Row::m_nRowTailLength, Row::m_nRowGasMudInterface})
        SetLoad(row, "");
    const std::string note = "the pore pressure table does not reach the influx at 10,000 ft MD: the kick is worked "
                             "from the next section's mud weight plus the kick intensity";
    for (const char* loadCase : {"Gas Kick Profile - Burst", "Displacement to Gas - Burst", "Gas Over Mud - Burst"}) {
        SCOPED_TRACE(loadCase);
        ui.ExpectMessage(kVerticalMessage);
        ASSERT_TRUE(model->OnCalculate(loadCase)) << model->m_strCalculationStatus;
        const auto rows = CasingResultRows(doc->m_strCasingLoads);
        bool noted = false;
        for (const auto& row : rows)
            for (const std::string& cell : row)
                noted = noted || cell.find(note) != std::string::npos;
        EXPECT_TRUE(noted);
        // The status line under Calculate says it too.
        const std::string& status = model->m_strCalculationStatus;
        ASSERT_GE(status.size(), note.size());
        EXPECT_EQ(status.substr(status.size() - note.size()), note) << status;
        if (std::string(loadCase) == "Displacement to Gas - Burst") {
            constexpr int kColInternal = 13;
            const std::vector<std::string>* top = nullptr;
            for (const auto& row : rows)
                if (!top && !row.empty() && row[0] == "0.00")
                    top = &row;
            ASSERT_NE(top, nullptr);
            ASSERT_GT(top->size(), static_cast<size_t>(kColInternal));
            EXPECT_NEAR(CAtof((*top)[kColInternal]), 4356.0, 0.5);
        }
    }
}

} // namespace
