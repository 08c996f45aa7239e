// The recalculation pass of the casing-program grid: diameter entry and
// limits, depths from the survey listing, pore and fracture, annular
// capacity, kick tolerance and cost; the lithologies grid and the depth
// lookups in feet.

#include "casing/CasingProgramModel.h"

#include "base/LocaleFreeNumbers.h"
#include "base/SafeRounding.h"
#include "base/MaterialGrades.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridModel.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Col = CasingProgramModel;

struct CasingEditing : ::testing::Test {
    TestUserInterface ui;
    std::unique_ptr<ProjectDocument> doc = NewProject();
    std::unique_ptr<CasingProgramModel> model;

    static std::unique_ptr<ProjectDocument> NewProject() {
        auto doc = std::make_unique<ProjectDocument>();
        doc->ApplyInitialRecordValues();
        doc->m_materialGrades = BuiltInMaterialGrades();
        return doc;
    }
    void Open(bool interpTvd, bool calcAnnCap) {
        doc->m_pressureGradients.m_nInterpTVD = interpTvd ? 1 : 0;
        doc->m_pressureGradients.m_nCalcAnnCap = calcAnnCap ? 1 : 0;
        model = std::make_unique<CasingProgramModel>(*doc);
        model->OnInitDialog();
    }
    GridModel& Grid() { return model->m_gridCasingProgram; }
    void Type(int row, int col, const std::string& text) {
        if (Grid().Rows() <= row)
            Grid().SetRows(row + 1);
        Grid().SetTextMatrix(row, col, text);
        model->OnAfterEditCasingProgram(row, col);
    }
    const std::string& Cell(int row, int col) { return Grid().TextMatrix(row, col); }
    // A shoe at 6,000 ft and the next row's open hole to `nextMd` (vertical,
    // 0.0291 bbl/ft of annulus) with a kick of 0.5 ppg, 0.10 psi/ft of gas,
    // 50 bbl and no safety margin.
    void KickToleranceProgram(const char* nextMd) {
        model->m_gridKickTolerance.SetTextMatrix(1, CasingProgramModel::m_nColKickIntensity, "0.5");
        model->m_gridKickTolerance.SetTextMatrix(1, CasingProgramModel::m_nColSafetyMargin, "0");
        model->m_gridKickTolerance.SetTextMatrix(1, CasingProgramModel::m_nColGasGradient, "0.10");
        model->m_gridKickTolerance.SetTextMatrix(1, CasingProgramModel::m_nColKickVolume, "50");
        Grid().SetRows(3);
        Grid().SetTextMatrix(1, CasingProgramModel::m_nColMD, "6000");
        Grid().SetTextMatrix(1, CasingProgramModel::m_nColTVD, "6000");
        Grid().SetTextMatrix(2, CasingProgramModel::m_nColMD, nextMd);
        Grid().SetTextMatrix(2, CasingProgramModel::m_nColTVD, nextMd);
        Grid().SetTextMatrix(2, CasingProgramModel::m_nColInc, "0");
        Grid().SetTextMatrix(2, CasingProgramModel::m_nColAnnCap, "0.0291");
    }
    // A vertical listing from the surface to 10000 ft as the well plan.
    void VerticalWellPlan() {
        doc->m_pressureGradients.m_nSurveyListing = 1;
        doc->m_surveysPage.m_wellPlan = {{}, {"", "0", "0", "0", "0", "0", "0"},
                                         {"", "10000", "0", "0", "10000", "0", "0"}};
    }
};

TEST_F(CasingEditing, DiameterEntryReadsFractionsAndRefusesSignsAndLetters) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {{"13 3/8", "13.375"}, {"12 1/4\"", "12.250"}, {"3/8", "0.375"}, {"12a", "0.0"},
                          {"-5", "0.0"},        {"1,5", "0.0"},         {"(9)", "0.0"},   {"9*2", "0.0"},
                          {"2/3/", "0.000"},    {"12.25 ", "12.25+"},   {"9.875", "9.875"}};
    GridModel grid(2, 3);
    for (const Case& c : cases) {
        grid.SetTextMatrix(1, 1, c.typed);
        CasingProgramModel::EvaluateDiameterCell(grid, 1, 1);
        EXPECT_EQ(grid.TextMatrix(1, 1), c.shown) << c.typed;
    }
    // "12.25+" reads 12.25 in the pass and survives the next edits: a 12.25
    // BHA in it is held below.
    Open(false, false);
    Type(1, Col::m_nColHoleID, "12.25 ");
    Type(1, Col::m_nColBhaOD, "12.25");
    EXPECT_EQ(Cell(1, Col::m_nColHoleID), "12.25+");
    EXPECT_EQ(Cell(1, Col::m_nColBhaOD), "12.150");
}

TEST_F(CasingEditing, HoleCasingAndBhaLimitsAndTheFirstStringIsNoLiner) {
    Open(false, false);
    Type(1, Col::m_nColHoleID, "9.5");
    Type(1, Col::m_nColCsgOD, "9.625");
    EXPECT_EQ(Cell(1, Col::m_nColHoleID), "9.725");
    EXPECT_EQ(Cell(1, Col::m_nColCsgOD), "9.625");

    // Typed as a fraction the casing is evaluated after the hole's check
    // has read it as 9: the casing gives way.
    Type(2, Col::m_nColHoleID, "9.5");
    Type(2, Col::m_nColCsgOD, "9 5/8");
    EXPECT_EQ(Cell(2, Col::m_nColHoleID), "9.5");
    EXPECT_EQ(Cell(2, Col::m_nColCsgOD), "9.400");

    Type(1, Col::m_nColType, "1");
    EXPECT_EQ(Cell(1, Col::m_nColType), "0");
    Type(2, Col::m_nColType, "1");
    EXPECT_EQ(Cell(2, Col::m_nColType), "1");
    // Text that is no number reads 0.0 in any column.
    Type(1, Col::m_nColMW, "ten");
    EXPECT_EQ(Cell(1, Col::m_nColMW), "0.0");
}

TEST_F(CasingEditing, DepthsFromTheSurveyListing) {
    Open(false, false);
    Type(1, Col::m_nColMD, "1500");
    Type(1, Col::m_nColTVD, "1450");
    Type(2, Col::m_nColMD, "1200");
    EXPECT_EQ(Cell(2, Col::m_nColMD), "1500.0000");
    EXPECT_EQ(Cell(2, Col::m_nColTVD), "1450.0000");

    VerticalWellPlan();
    Open(true, false);
    Type(1, Col::m_nColMD, "1000");
    EXPECT_EQ(Cell(1, Col::m_nColMD), "1000.00");
    EXPECT_EQ(Cell(1, Col::m_nColInc), "0.00");
    EXPECT_EQ(Cell(1, Col::m_nColTVD), "1000.00");

    // Beyond the listing: the typed MD stays, TVD and inclination are empty.
    Type(1, Col::m_nColMD, "12000");
    EXPECT_EQ(Cell(1, Col::m_nColMD), "12000");
    EXPECT_EQ(Cell(1, Col::m_nColTVD), "");
    EXPECT_EQ(Cell(1, Col::m_nColInc), "");
}

TEST_F(CasingEditing, ATvdGivesAnMdOnlyWhereThePathReachesItOnce) {
    // Kicked off at 5000 ft and built at 6 deg/100 ft (R = 954.930 ft) to
    // horizontal at 6500 ft MD, TVD 5954.93, held to 10000 ft. On the build
    // TVD 5500 is reached at inclination asin(500 / 954.930) = 31.574 deg,
    // MD 5000 + 31.574 / 0.06 = 5526.23. 5954.93 ft is the TVD of every MD
    // from 6500 ft to TD: typed alone it names no shoe, and the engineer is
    // told to type the MD.
    doc->m_pressureGradients.m_nSurveyListing = 1;
    doc->m_surveysPage.m_wellPlan = {{},
                                     {"", "0", "0", "0", "0", "0", "0"},
                                     {"", "5000", "0", "0", "5000", "0", "0"},
                                     {"", "6500", "90", "0", "5954.929659", "954.929659", "0"},
                                     {"", "10000", "90", "0", "5954.929659", "4454.929659", "0"}};
    Open(true, false);
    Type(1, Col::m_nColTVD, "5500");
    EXPECT_EQ(Cell(1, Col::m_nColMD), "5526.23");
    EXPECT_EQ(Cell(1, Col::m_nColInc), "31.57");

    ui.ExpectMessage("TVD 5954.93 ft is reached at more than one MD along the well (a horizontal or dropping "
                     "stretch): type the MD");
    Type(2, Col::m_nColTVD, "5954.93");
    EXPECT_EQ(Cell(2, Col::m_nColMD), "");
    EXPECT_EQ(Cell(2, Col::m_nColInc), "");
    // The MD typed then stands, with the TVD it gives.
    Type(2, Col::m_nColMD, "8000");
    EXPECT_EQ(Cell(2, Col::m_nColMD), "8000.00");
    EXPECT_EQ(Cell(2, Col::m_nColTVD), "5954.93");

    // A lithology top typed by its TVD follows the same rule.
    GridModel& litho = model->m_gridLithologies;
    ui.ExpectMessage("TVD 5954.93 ft is reached at more than one MD along the well (a horizontal or dropping "
                     "stretch): type the MD");
    litho.SetTextMatrix(1, 2, "5954.93");
    model->OnAfterEditLithologies(1, 2);
    EXPECT_EQ(litho.TextMatrix(1, 1), "");
    litho.SetTextMatrix(1, 2, "5500");
    model->OnAfterEditLithologies(1, 2);
    EXPECT_EQ(litho.TextMatrix(1, 1), "5526.23");
}

TEST_F(CasingEditing, ATvdThePathReachesAtAStationAndAgainFurtherOnGivesNoMd) {
    // Kicked off at 5,045.07 ft and built at 6 deg/100 ft (R = 5,729.58 / 6 =
    // 954.930 ft) to horizontal at MD 5,045.07 + 90 / 0.06 = 6,545.07 ft,
    // where the TVD is 5,045.070341 + 954.929659 = 6,000.00 ft exactly, then
    // held horizontal to 10,000 ft. TVD 6,000 is that station's, and every
    // MD past it has it too: no MD names the shoe, and the engineer is told.
    // Above the build the path reaches a TVD once (3,000 ft is MD 3,000).
    doc->m_pressureGradients.m_nSurveyListing = 1;
    doc->m_surveysPage.m_wellPlan = {{},
                                     {"", "0", "0", "0", "0", "0", "0"},
                                     {"", "5045.070341", "0", "0", "5045.070341", "0", "0"},
                                     {"", "6545.070341", "90", "0", "6000", "954.929659", "0"},
                                     {"", "10000", "90", "0", "6000", "4409.859318", "0"}};
    Open(true, false);
    struct Case {
        const char* tvd;
        const char* md;      // empty: no MD
        const char* message; // what the engineer is told, if anything
    };
    const Case cases[] = {
        {"3000", "3000.00", nullptr},
        {"6000", "", "TVD 6000 ft is reached at more than one MD along the well (a horizontal or dropping stretch): "
                     "type the MD"},
        {"6000.00", "", "TVD 6000.00 ft is reached at more than one MD along the well (a horizontal or dropping "
                        "stretch): type the MD"},
    };
    int row = 1;
    for (const Case& c : cases) {
        if (c.message)
            ui.ExpectMessage(c.message);
        Type(row, Col::m_nColTVD, c.tvd);
        EXPECT_EQ(Cell(row, Col::m_nColMD), c.md) << c.tvd;
        ++row;
    }
}

TEST_F(CasingEditing, AnnularCapacityInInchesOrMillimetres) {
    struct Case {
        int diameterUnit;
        const char* hole;
        const char* bha;
    };
    for (const Case& c : {Case{1, "12.25", "8"}, Case{2, "311.15", "203.2"}}) {
        doc->m_nDiameterUnit = c.diameterUnit;
        Open(false, true);
        Type(1, Col::m_nColHoleID, c.hole);
        Type(1, Col::m_nColBhaOD, c.bha);
        // (12.25^2 - 8^2) / 1029.4 = 0.08360 bbl/ft.
        EXPECT_EQ(Cell(1, Col::m_nColAnnCap), "0.0836") << c.hole;
    }
}

TEST_F(CasingEditing, KickToleranceOfEachShoeWhileDrillingTheNextSection) {
    doc->m_pressureGradients.m_strFracTable = "5000|5000||14.0|$||||#";
    Open(false, false);
    model->m_gridKickTolerance.SetTextMatrix(1, Col::m_nColKickIntensity, "0.5");
    model->m_gridKickTolerance.SetTextMatrix(1, Col::m_nColSafetyMargin, "0");
    model->m_gridKickTolerance.SetTextMatrix(1, Col::m_nColGasGradient, "0.11");
    model->m_gridKickTolerance.SetTextMatrix(1, Col::m_nColKickVolume, "50");
    Grid().SetRows(3);
    Grid().SetTextMatrix(1, Col::m_nColMD, "5000");
    Grid().SetTextMatrix(1, Col::m_nColTVD, "5000");
    Grid().SetTextMatrix(2, Col::m_nColMW, "10.0");
    Grid().SetTextMatrix(2, Col::m_nColMD, "8000");
    Grid().SetTextMatrix(2, Col::m_nColTVD, "8000");
    Grid().SetTextMatrix(2, Col::m_nColInc, "0");
    Grid().SetTextMatrix(2, Col::m_nColAnnCap, "0.05");
    model->OnAfterEditCasingProgram(2, Col::m_nColAnnCap);
    EXPECT_EQ(Cell(1, Col::m_nColFrac), "14.000");
    // Kick tolerance by both limits (IWCF well-control syllabus; Grace,
    // Blowout and Well Control Handbook, ch. 2): P = (14 - 10) x 5000 x
    // 0.0519 = 1038 psi; the influx may stand H = (1038 - 0.5 x 0.0519 x
    // 8000) / (10 x 0.0519 - 0.11) = 2,030.32 ft high: 101.52 bbl at the
    // bottom, and circulated below the shoe, at 14 x 0.0519 x 5000 = 3,633
    // psi against the kick pressure 0.052 x 10.5 x 8000 = 4,368 psi in the
    // formation (Boyle's law on absolute pressures, + 14.696 psi), 101.52 x
    // 3,647.70 / 4,382.70 = 84.49 bbl: the kick tolerance. For the 50 bbl
    // kick (1,000 ft of influx): at the bottom KI <= (1038 - 1000 x 0.409) /
    // (0.0519 x 8000) = 1.5149 ppg, below the shoe KI <= (1038 x 3,647.70 -
    // 1000 x 0.409 x (4,160 + 14.696)) / (8000 x (0.0519 x 3,647.70 + 0.052
    // x 1000 x 0.409)) = 1.2340 ppg: 11.2340 ppg, shown rounded down.
    EXPECT_EQ(Cell(1, Col::m_nColKTVolume), "84.49");
    EXPECT_EQ(Cell(1, Col::m_nColKTIntensity), "11.23");
    // The last string has no next section.
    EXPECT_EQ(Cell(2, Col::m_nColKTVolume), "");

    // No fracture gradient at the shoe: no kick tolerance to show, and the
    // volume column says why in words. The tables are typed by MD here and
    // read by MD.
    doc->m_pressureGradients.m_bDepthByMd = 1;
    const GridStringTable noFracture[] = {
        {{}, {"", "5000", "5000", "", "0"}, {}}, // a zero EMW
        {},                                      // no table
    };
    for (const GridStringTable& table : noFracture) {
        model->m_fracTable = table;
        model->OnAfterEditCasingProgram(2, Col::m_nColAnnCap);
        EXPECT_EQ(Cell(1, Col::m_nColKTVolume), "not known: no fracture pressure at the shoe") << Cell(1, Col::m_nColFrac);
        EXPECT_EQ(Cell(1, Col::m_nColKTIntensity), "") << Cell(1, Col::m_nColFrac);
    }
}

TEST_F(CasingEditing, KickToleranceOfAHorizontalWellsShoeAtTheTvdOfTd) {
    // The 9 5/8 in shoe lands at 90 degrees at the TVD the horizontal hole
    // keeps to TD (field: 8,090.14 ft MD, TD 12,090.14 ft, both 7,000 ft TVD;
    // metric: 2,400.04 m and 3,600.04 m, both 2,073 m TVD), drilled with MW
    // 11.0 ppg (1,320 kg/m^3) against a shoe fracture of 12.9 ppg (1,547.86
    // kg/m^3); KI 0.5 ppg (59.913 kg/m^3), no safety margin, gas 0.11 psi/ft
    // (2.488 kPa/m), 0.026 bbl/ft (0.0135 m^3/m), kick volume 50 bbl (7.949
    // m^3). The same kick tolerance as the well-control panel's (Grace,
    // Blowout and Well Control Handbook, ch. 2): in the lateral the influx
    // has no height at the bottom or below the shoe, so no volume loads
    // the shoe: said in words. The intensity is the shoe's margin:
    //   field: MAASP (12.9 - 11.0) x 0.0519 x 7,000 = 690.27 psi; 11.0 +
    //   690.27 / (0.0519 x 7,000) = 12.90 ppg, the shoe's fracture EMW.
    //   metric: MAASP 671.22 psi; 1,320 + 671.22 / (0.0519 x 6,801.10 ft)
    //   / 0.0083454 = 1,547.86 kg/m^3.
    // Half a degree short of horizontal at the bottom the influx stands
    // again: H = 1,103.54 ft (326.58 m), 28.69 bbl (4.41 m^3) / cos 89.5,
    // more than the 4,000 ft (1,200 m) of open hole holds.
    const std::string noLimit =
        "no limit while the kick is within the shoe's margin";
    struct Case {
        bool metric;
        const char *frac, *shoeMd, *tdMd, *tvd, *mw, *ki, *gas, *cap, *volume;
        const char* ktIntensity;
    } cases[] = {
        {false, "5000|5000||12.0|$8090.14|7000||12.9|$13000|7000||13.5|$||||#", "8090.14", "12090.14", "7000", "11.0",
         "0.5", "0.11", "0.026", "50", "12.90"},
        {true, "1500|1500||1450|$2400.04|2073||1547.86|$4000|2073||1600|$||||#", "2400.04", "3600.04", "2073",
         "1320", "59.913", "2.488", "0.0135", "7.949", "1547.86"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metric ? "metric" : "field");
        if (c.metric) {
            doc->m_nLengthUnit = 3;
            doc->m_nMudWeightUnit = 5;
            doc->m_nPressureUnit = 3;
            doc->m_nVolumeUnit = 2;
        }
        doc->m_pressureGradients.m_strFracTable = c.frac;
        // Typed by MD: along the lateral only the MD tells the shoe's row
        // from TD's, both at one TVD (typed by TVD they would be a step).
        doc->m_pressureGradients.m_bDepthByMd = 1;
        Open(false, false);
        model->m_gridKickTolerance.SetTextMatrix(1, Col::m_nColKickIntensity, c.ki);
        model->m_gridKickTolerance.SetTextMatrix(1, Col::m_nColSafetyMargin, "0");
        model->m_gridKickTolerance.SetTextMatrix(1, Col::m_nColGasGradient, c.gas);
        model->m_gridKickTolerance.SetTextMatrix(1, Col::m_nColKickVolume, c.volume);
        Grid().SetRows(3);
        Grid().SetTextMatrix(1, Col::m_nColMD, c.shoeMd);
        Grid().SetTextMatrix(1, Col::m_nColTVD, c.tvd);
        Grid().SetTextMatrix(1, Col::m_nColInc, "90");
        Grid().SetTextMatrix(2, Col::m_nColMW, c.mw);
        Grid().SetTextMatrix(2, Col::m_nColMD, c.tdMd);
        Grid().SetTextMatrix(2, Col::m_nColTVD, c.tvd);
        Grid().SetTextMatrix(2, Col::m_nColInc, "90");
        Grid().SetTextMatrix(2, Col::m_nColAnnCap, c.cap);
        model->OnAfterEditCasingProgram(2, Col::m_nColAnnCap);
        EXPECT_EQ(Cell(1, Col::m_nColKTVolume), noLimit);
        EXPECT_EQ(Cell(1, Col::m_nColKTIntensity), c.ktIntensity);
        Grid().SetTextMatrix(2, Col::m_nColInc, "89.5");
        model->OnAfterEditCasingProgram(2, Col::m_nColInc);
        EXPECT_EQ(Cell(1, Col::m_nColKTVolume), "more than the open hole holds");
    }
}

TEST_F(CasingEditing, KickToleranceOfADeviatedWellIsLimitedBelowTheShoe) {
    // The intermediate shoe vertical at 6,000 ft TVD (fracture 14.0 ppg),
    // the next section drilled with 11.0 ppg to 9,500 ft TVD, KI 0.5 ppg,
    // gas 0.1 psi/ft, no margin, 0.0291 bbl/ft. By hand (Santos, SPE
    // kick-tolerance papers): MAASP 3.0 x 0.0519 x 6,000 = 934.2 psi, H =
    // (934.2 - 246.53) / 0.4709 = 1,460.34 ft, 42.50 bbl / cos(bottom) at
    // the bottom; below the vertical shoe at 4,359.6 psi against the kick
    // pressure 0.052 x 11.5 x 9,500 = 5,681.0 psi (Boyle's law on absolute
    // pressures: 4,374.30 / 5,695.70 = 0.76800), 42.50 x 0.76800 = 32.64
    // bbl, whatever the bottom's inclination (84.99 bbl was V1 alone at 60
    // deg, and "more than the open hole" from 85 deg). A shoe at 30 deg:
    // 32.64 / cos 30 = 37.69 bbl. In metric (m, kg/m^3, kPa, m^3): x
    // 0.158987 m^3 a bbl.
    struct Case {
        bool metric;
        const char *shoeInc, *bottomInc, *kt;
    // Shown rounded down: 32.6369 bbl (5.1888 m^3) reads 32.63 (5.18),
    // 37.6858 (5.9916 m^3) reads 37.68 (5.99).
    } cases[] = {{false, "0", "0", "32.63"},    {false, "0", "60", "32.63"},   {false, "0", "89.5", "32.63"},
                 {false, "0", "95", "32.63"},   {false, "30", "60", "37.68"},  {true, "0", "60", "5.18"},
                 {true, "30", "89.5", "5.99"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.metric ? "metric " : "field ") + c.shoeInc + " " + c.bottomInc);
        const double ft = c.metric ? 3.2808 : 1.0, ppg = c.metric ? 0.0083454 : 1.0;
        doc->m_nLengthUnit = c.metric ? 3 : 1;
        doc->m_nMudWeightUnit = c.metric ? 5 : 1;
        doc->m_nPressureUnit = c.metric ? 3 : 1;
        doc->m_nVolumeUnit = c.metric ? 2 : 1;
        doc->m_pressureGradients.m_strFracTable =
            FormatFixed(6000 / ft, 4) + "|" + FormatFixed(6000 / ft, 4) + "||" + FormatFixed(14.0 / ppg, 4) + "|$||||#";
        Open(false, false);
        model->m_gridKickTolerance.SetTextMatrix(1, Col::m_nColKickIntensity, FormatFixed(0.5 / ppg, 6));
        model->m_gridKickTolerance.SetTextMatrix(1, Col::m_nColSafetyMargin, "0");
        model->m_gridKickTolerance.SetTextMatrix(
            1, Col::m_nColGasGradient, FormatFixed(c.metric ? 0.1 * 6.894757293168 * 3.2808 : 0.1, 6));
        model->m_gridKickTolerance.SetTextMatrix(1, Col::m_nColKickVolume, c.metric ? "3.18" : "20");
        Grid().SetRows(3);
        Grid().SetTextMatrix(1, Col::m_nColMD, FormatFixed(6000 / ft, 4));
        Grid().SetTextMatrix(1, Col::m_nColTVD, FormatFixed(6000 / ft, 4));
        Grid().SetTextMatrix(1, Col::m_nColInc, c.shoeInc);
        Grid().SetTextMatrix(2, Col::m_nColMW, FormatFixed(11.0 / ppg, 6));
        Grid().SetTextMatrix(2, Col::m_nColMD, FormatFixed(20000 / ft, 4));
        Grid().SetTextMatrix(2, Col::m_nColTVD, FormatFixed(9500 / ft, 4));
        Grid().SetTextMatrix(2, Col::m_nColInc, c.bottomInc);
        Grid().SetTextMatrix(2, Col::m_nColAnnCap, FormatFixed(c.metric ? 0.0291 * 0.158987 * 3.2808 : 0.0291, 6));
        model->OnAfterEditCasingProgram(2, Col::m_nColAnnCap);
        EXPECT_EQ(Cell(1, Col::m_nColFrac), FormatFixedDown(14.0 / ppg, 3)) << "a limit, rounded down";
        EXPECT_EQ(Cell(1, Col::m_nColKTVolume), c.kt);
    }
}

TEST_F(CasingEditing, CostOfEachStringAndTheTotal) {
    Open(false, false);
    doc->m_pressureGradients.m_strWaterDepth = "500"; // the project's, from the pressure gradients
    struct Row {
        const char* md;
        const char* type;
        const char* cost;
        const char* total;
    };
    // Casing from the mudline, a liner from the shoe above, tubing from the mudline.
    const Row rows[] = {{"1500", "0", "50", "50000.00"},
                        {"4000", "1", "40", "100000.00"},
                        {"6000", "0", "30", "165000.00"},
                        {"7000", "2", "", "0.00"}};
    Grid().SetRows(6);
    for (int r = 1; r <= 4; ++r) {
        Grid().SetTextMatrix(r, Col::m_nColMD, rows[r - 1].md);
        Grid().SetTextMatrix(r, Col::m_nColType, rows[r - 1].type);
        Grid().SetTextMatrix(r, Col::m_nColCostPerLength, rows[r - 1].cost);
    }
    model->OnAfterEditCasingProgram(1, 1);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(Cell(r, Col::m_nColTotalCost), rows[r - 1].total) << r;
    EXPECT_EQ(Cell(5, Col::m_nColTotalCost), "0.00");
    EXPECT_EQ(model->m_strTotalCost, "315000.00");

    doc->m_pressureGradients.m_strWaterDepth = "0";
    model->OnAfterEditCasingProgram(1, 1);
    EXPECT_EQ(Cell(1, Col::m_nColTotalCost), "75000.00");
}

TEST_F(CasingEditing, PoreFromThePoreTableAndTheBlankRow) {
    doc->m_pressureGradients.m_nInterpFracPore = 1;
    doc->m_pressureGradients.m_strPoreTable = "2000|2000||9.0|$||||#";
    Open(false, false);
    Type(1, Col::m_nColMD, "1000");
    EXPECT_EQ(Cell(1, Col::m_nColPore), "4.500");
    Type(1, Col::m_nColMD, "3000");
    EXPECT_EQ(Cell(1, Col::m_nColPore), "-999.250");

    // A table stored without the blank row kept for typing: its last row
    // is a row like any other.
    doc->m_pressureGradients.m_strPoreTable = "2000|2000||9.0|#";
    model->OnInitDialog();
    Type(1, Col::m_nColMD, "1000");
    EXPECT_EQ(Cell(1, Col::m_nColPore), "4.500");
}

TEST_F(CasingEditing, ABlankRowFollowsACompleteString) {
    VerticalWellPlan();
    Open(true, true);
    const std::pair<int, const char*> cells[] = {{Col::m_nColHoleID, "17.5"}, {Col::m_nColCsgOD, "13.375"},
                                                 {Col::m_nColBhaOD, "8"},     {Col::m_nColMW, "10"},
                                                 {Col::m_nColType, "0"}};
    for (const auto& [col, text] : cells)
        Type(1, col, text);
    EXPECT_EQ(Grid().Rows(), 2);
    // The MD typed last fills TVD and inclination in the same edit.
    Type(1, Col::m_nColMD, "3000");
    EXPECT_EQ(Grid().Rows(), 3);
    EXPECT_EQ(Cell(2, Col::m_nColMD), "");
    EXPECT_EQ(Cell(2, Col::m_nColTVD), "");
    EXPECT_EQ(model->m_rowLoadData.size(), 3u);
}

TEST_F(CasingEditing, LithologiesAndTheDepthLookupsInFeet) {
    VerticalWellPlan();
    Open(true, false);
    GridModel& litho = model->m_gridLithologies;
    litho.SetTextMatrix(1, 1, "2500");
    model->OnAfterEditLithologies(1, 1);
    EXPECT_EQ(litho.TextMatrix(1, 2), "2500.00");
    litho.SetTextMatrix(1, 3, "Shale");
    model->OnAfterEditLithologies(1, 3);
    EXPECT_EQ(litho.Rows(), 3);
    litho.SetTextMatrix(1, 1, "x");
    model->OnAfterEditLithologies(1, 1);
    EXPECT_EQ(litho.TextMatrix(1, 1), "0.0");

    // The listing in metres: 1000 m is 3280.8 ft.
    model->m_unitFactors[CasingProgramModel::m_nFactorDepth] = 3.2808;
    double md = 3280.8, tvd = 0.0, inc = 1.0, azi = 1.0;
    model->StationAtMd(&tvd, &md, &inc, &azi);
    EXPECT_NEAR(tvd, 3280.8, 1e-6);
    EXPECT_DOUBLE_EQ(inc, 0.0);
    double back = 0.0;
    model->MdAtTvd(&tvd, &back, &inc);
    EXPECT_NEAR(back, 3280.8, 1e-2);
    // Beyond the listing the caller's value stays.
    md = 50000.0;
    tvd = 123.0;
    model->TvdAtMd(&tvd, &md, nullptr);
    EXPECT_NEAR(tvd, 123.0, 1e-9);
}


TEST_F(CasingEditing, AShoesKickToleranceTakesAtLeastThePoreOfTheOpenHoleBelowIt) {
    // The shoe at 6,000 ft under 15.0 ppg, the next section to 10,000 ft
    // with pore 8.6, 10.5 and 12.0 ppg at 6,000, 8,000 and 10,000 ft, an
    // annulus of 0.0291 bbl/ft, 0.10 psi/ft of gas, kick intensity 0.5, no
    // safety margin. With 11.0 ppg mud the pore at 10,000 ft stands 1.0 ppg
    // above it: by hand (Bourgoyne et al., ch. 4) MAASP = 4.0 x 0.0519 x
    // 6,000 = 1,245.6 psi, H = (1,245.6 - 1.0 x 519) / 0.4709 = 1,543.00
    // ft, V1 = 44.90 bbl; the influx expands from the kick pressure 0.052 x
    // 12.0 x 10,000 = 6,240 psi: V2 = 44.90 x 4,685.70 / 6,254.70 = 33.6378
    // bbl, shown 33.63 (47.63 with the 0.5 typed). With 12.8 ppg mud over it
    // the typed 0.5 stands: MAASP = 685.08 psi, H = (685.08 - 259.5) /
    // 0.56432 = 754.15 ft, V2 = 21.95 x 4,685.70 / (6,916.0 + 14.696) =
    // 14.8370, shown 14.83, and nothing is said.
    doc->m_pressureGradients.m_bDepthByMd = 1;
    doc->m_pressureGradients.m_strPoreTable = "6000|6000||8.6|NO$8000|8000||10.5|NO$10000|10000||12.0|NO$||||#";
    doc->m_pressureGradients.m_strFracTable = "6000|6000||15.0|$10000|10000||16.0|$||||#";
    Open(false, false);
    KickToleranceProgram("10000");
    struct Case {
        const char *mud, *kt, *note;
    } cases[] = {
        {"11.0", "33.63",
         "Pore pressure 12.00 ppg at 10000.00 ft MD stands 1.00 ppg above the 11.00 ppg mud: the KT volume of "
         "casing row 1 takes a kick intensity of at least 1.00 ppg."},
        {"12.8", "14.83", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mud);
        Type(2, Col::m_nColMW, c.mud);
        EXPECT_EQ(Cell(1, Col::m_nColFrac), "15.000");
        EXPECT_EQ(Cell(2, Col::m_nColPore), "12.000");
        EXPECT_EQ(Cell(1, Col::m_nColKTVolume), c.kt);
        EXPECT_EQ(model->m_strKickNote, c.note);
    }
}

TEST_F(CasingEditing, AShoesKickTakesTheOpenHolesLargestUnderbalanceAtTheBottomAndItsPoreShownRoundedUp) {
    // The shoe at 6,000 ft under 16.0 ppg, the next section to 11,000 ft
    // with 12.0 ppg mud; pore 9.0, 13.0 and 12.3 ppg at 6,000, 10,000 and
    // 11,000 ft; 0.0291 bbl/ft, 0.10 psi/ft, kick intensity 0.5, no margin.
    // The kick is taken at 11,000 ft with at least the open hole's largest
    // underbalance, 13.0 - 12.0 = 1.0 ppg (Rabia, Well Engineering and
    // Construction, kick tolerance): it presses with 0.052 x 13.0 x 11,000
    // = 7,436 psi, as the panel's and the loads' gas kick. By hand
    // (Bourgoyne et al., ch. 4): MAASP = 4.0 x 0.0519 x 6,000 = 1,245.6
    // psi, a = 0.5228 psi/ft, Ps + 14.696 = 4,997.096 psia; H = (1,245.6 -
    // 1.0 x 0.0519 x 11,000) / 0.5228 = 1,290.55 ft, V1 = 37.555 bbl, V2 =
    // 37.555 x 4,997.096 / 7,450.696 = 25.1877 bbl, shown 25.18 (the
    // bottom's own 7,150 psi with the 10,000 ft kick worked apart gave
    // 29.83, a kick tolerance too large).
    // The Pore column is what the mud must reach: 12.3001 ppg at the row's
    // depth shows 12.301 (to nearest 12.300).
    doc->m_pressureGradients.m_bDepthByMd = 1;
    doc->m_pressureGradients.m_strPoreTable =
        "6000|6000||9.0|NO$10000|10000||13.0|NO$11000|11000||12.3001|NO$||||#";
    doc->m_pressureGradients.m_strFracTable = "6000|6000||16.0|$11000|11000||17.0|$||||#";
    Open(false, false);
    KickToleranceProgram("11000");
    Type(2, Col::m_nColMW, "12.0");
    EXPECT_EQ(Cell(2, Col::m_nColPore), "12.301");
    EXPECT_EQ(Cell(1, Col::m_nColKTVolume), "25.18");
    EXPECT_EQ(model->m_strKickNote,
              "Pore pressure 13.00 ppg at 10000.00 ft MD stands 1.00 ppg above the 12.00 ppg mud: the KT volume of "
              "casing row 1 takes a kick intensity of at least 1.00 ppg.");
}

} // namespace
