// The load inputs of the current casing string read into base units, and
// the external profiles built from them on the window's depth records.

#include "casing/CasingProgramModel.h"

#include "base/MaterialGrades.h"
#include "document/ProjectDocument.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Row = CasingProgramModel;

struct CasingLoadInputs : ::testing::Test {
    TestUserInterface ui;
    std::unique_ptr<ProjectDocument> doc;
    std::unique_ptr<CasingProgramModel> model;

    void SetUp() override {
        doc = std::make_unique<ProjectDocument>();
        doc->ApplyInitialRecordValues();
        doc->m_materialGrades = BuiltInMaterialGrades();
        doc->m_pressureGradients.m_nInterpTVD = 0;
        doc->m_pressureGradients.m_strPoreTable = "2000|2000||9.0|$6000|6000||11.0|$||||#";
        doc->m_pressureGradients.m_strFracTable = "2000|2000||14.0|$6000|6000||16.0|$||||#";
        model = std::make_unique<CasingProgramModel>(*doc);
        model->OnInitDialog();

        // Strings: 13 3/8 to 2000 ft in 9.5 ppg, 9 5/8 to 5000 ft in 10 ppg
        // (current), 7 to 7000 ft in 12 ppg.
        GridModel& program = model->m_gridCasingProgram;
        program.SetRows(4);
        const char* rows[3][2] = {{"2000", "9.5"}, {"5000", "10"}, {"7000", "12"}};
        for (int r = 1; r <= 3; ++r) {
            program.SetTextMatrix(r, Row::m_nColMD, rows[r - 1][0]);
            program.SetTextMatrix(r, Row::m_nColMW, rows[r - 1][1]);
        }
        Current(2);
        model->m_gridKickTolerance.SetTextMatrix(1, Row::m_nColSeawaterDensity, "8.6");

        CasingStringRecord section;
        section.bottomMd = section.bottomTvd = 5000.0;
        section.id = 8.835;
        model->m_stringRecords = {section};
        // Depth records every 500 ft with the pore EMW rising to 11 ppg at
        // 6000 ft, a weaker 8.7 ppg sand at 3000 ft.
        for (int md = 0; md <= 7000; md += 500) {
            CasingDepthRecord r;
            r.md = r.tvd = md;
            r.poreEmw = md <= 2000 ? 9.0 : md >= 6000 ? 11.0 : 9.0 + (md - 2000) / 2000.0;
            r.fracEmw = 14.0;
            if (md == 3000)
                r.poreEmw = 8.7;
            r.porePressure = 0.052 * r.poreEmw * r.tvd;
            r.fracPressure = 0.052 * r.fracEmw * r.tvd;
            model->m_depthRecords.push_back(r);
        }
    }
    void Load(int row, const std::string& text) { model->m_gridLoadData.SetTextMatrix(row, 1, text); }
    // The string of a casing-program row is chosen: the cursor stands on it
    // and the window shows its grids, whose load data the tests type.
    void Current(int row) {
        model->m_gridCasingProgram.Select(row, 1);
        model->m_nShownString = row;
    }
};

TEST_F(CasingLoadInputs, ValuesTakeTheirUnitFactorsAndFlagsReadYesOrItsIndex) {
    Load(Row::m_nRowTocLead, "3000");
    Load(Row::m_nRowLeadSlurryWt, "13.5");
    Load(Row::m_nRowTailLength, "300");
    Load(Row::m_nRowTailSlurryWt, ""); // a tail length without its slurry is no tail
    Load(Row::m_nRowKickVolume, "8");
    Load(Row::m_nRowGasGradient, "0.025");
    Load(Row::m_nRowSurfacePressure, "200");
    Load(Row::m_nRowOverpull, "100");
    Load(Row::m_nRowGoodCementJob, "YES");
    Load(Row::m_nRowAllowMudDrop, "0");
    Load(Row::m_nRowIncBuckling, "NO");
    Load(Row::m_nRowLimitToFrac, "1");
    Load(Row::m_nRowExternalProfile, "Permeable Zones");
    // Metric: metres, sg, bar, kdaN, m^3 into ft, ppg, psi, lbf, bbl.
    model->m_unitFactors = {8.3454, 14.5038, 3.2808, 2248.09, 1.0, 1.0 / 25.4, 6.2898};
    model->ReadLoadInputs();
    const LoadProfileWork& w = model->m_profileWork;
    EXPECT_NEAR(w.tocMd, 9842.4, 1e-6);
    EXPECT_NEAR(w.leadSlurryWeight, 13.5 * 8.3454, 1e-9);
    // The tail's top, the 5000 ft shoe less 300 m of tail, lies above this
    // top of cement: the tail reaches no higher than the cement.
    EXPECT_NEAR(w.tailTopMd, 9842.4, 1e-6);
    EXPECT_NEAR(w.kickVolume, 8.0 * 6.2898, 1e-9);
    // 0.025 bar/m = 0.1105 psi/ft.
    EXPECT_NEAR(w.gasGradient, 0.025 * 14.5038 / 3.2808, 1e-9);
    EXPECT_NEAR(w.overpull, 224809.0, 1e-6);
    EXPECT_NEAR(w.seawaterDensity, 8.6 * 8.3454, 1e-9);
    EXPECT_NEAR(w.mudWeight, 10.0 * 8.3454, 1e-9);
    EXPECT_NEAR(w.priorMudWeight, 9.5 * 8.3454, 1e-9);
    EXPECT_NEAR(w.nextShoeMd, 7000.0 * 3.2808, 1e-6);
    EXPECT_NEAR(w.priorShoeMd, 2000.0 * 3.2808, 1e-6);
    EXPECT_NEAR(w.mudWaterInterfaceMd, w.priorShoeMd, 1e-9);
    // pi / 4 x 8.835^2 x 200 bar.
    EXPECT_NEAR(w.pressureTestEndForce, 0.7853981635 * 8.835 * 8.835 * 200.0 * 14.5038, 1e-6);
    EXPECT_EQ(w.goodCementJob, 1);
    EXPECT_EQ(w.allowMudDrop, 1);
    EXPECT_EQ(w.includeBuckling, 0);
    EXPECT_EQ(w.limitToFracAtShoe, 0);
    EXPECT_EQ(w.leadPresent, 1);
    EXPECT_EQ(w.tailPresent, 0);
    EXPECT_EQ(w.externalProfile, 6);
    EXPECT_EQ(w.cementAbovePriorShoe, 0);
}

TEST_F(CasingLoadInputs, MinimumOpenHoleEmwUnderEachOptionAndTheInfluxDepth) {
    Load(Row::m_nRowTocLead, "4000");
    struct Case {
        const char* fromPriorShoe;
        const char* fromToc;
        double emw;
    };
    // Between the prior shoe (2000) and the shoe (5000) the 8.7 sand is the
    // least; down to the top of cement (4000) too; with neither, the mud.
    const Case cases[] = {{"YES", "", 8.7}, {"NO", "YES", 8.7}, {"NO", "NO", 10.0}};
    for (const Case& c : cases) {
        Load(Row::m_nRowMinEmwPrevShoe, c.fromPriorShoe);
        Load(Row::m_nRowMinEmwToc, c.fromToc);
        model->ReadLoadInputs();
        EXPECT_DOUBLE_EQ(model->m_profileWork.minOpenHoleEmw, c.emw) << c.fromPriorShoe << c.fromToc;
    }
    // No record between the prior shoe and the top of cement: sea water.
    Load(Row::m_nRowTocLead, "1000");
    Load(Row::m_nRowMinEmwToc, "YES");
    model->ReadLoadInputs();
    EXPECT_DOUBLE_EQ(model->m_profileWork.minOpenHoleEmw, 8.6);
    EXPECT_EQ(model->m_profileWork.cementAbovePriorShoe, 1);

    // The influx comes from the highest pore EMW between this shoe and the
    // next (7000 ft): 11 ppg from 6000 ft, the shallowest of equals.
    const LoadProfileWork& w = model->m_profileWork;
    EXPECT_DOUBLE_EQ(w.influxMd, 6000.0);
    EXPECT_DOUBLE_EQ(w.influxTvd, 6000.0);
    EXPECT_NEAR(w.atInflux.poreEmw, 11.0, 1e-9);
    EXPECT_NEAR(w.atShoe.porePressure, 0.052 * 10.5 * 5000.0, 1e-9);
    EXPECT_NEAR(w.atPriorShoe.fracPressure, 0.052 * 14.0 * 2000.0, 1e-9);

    // The last string has no next shoe: the kick comes from the deepest
    // point of the pore table, 11 ppg at 6,000 ft (3,432 psi), the highest
    // pressure below its shoe.
    Current(3);
    model->m_depthRecords.clear();
    model->ReadLoadInputs();
    EXPECT_DOUBLE_EQ(w.influxMd, 6000.0);
    EXPECT_NEAR(w.atInflux.porePressure, 0.052 * 11.0 * 6000.0, 1e-9);
    EXPECT_DOUBLE_EQ(w.nextShoeMd, 5000.0);
    EXPECT_NEAR(w.priorShoeMd, 5000.0, 1e-9);
}

TEST_F(CasingLoadInputs, MudAndCementBehindTheStringFromTheLoadData) {
    Current(2);
    Load(Row::m_nRowTocLead, "3000");
    Load(Row::m_nRowLeadSlurryWt, "13.5");
    Load(Row::m_nRowTailLength, "500"); // the tail from 4500 ft to the 5000 ft shoe
    Load(Row::m_nRowTailSlurryWt, "15.8");
    Load(Row::m_nRowExternalProfile, "Mud / Cement Slurry (Collapse Only)");
    model->ReadLoadInputs();
    ASSERT_EQ(model->m_profileWork.externalProfile, 1);
    model->BuildExternalProfile(model->m_profileWork.externalProfile);
    const CasingDepthRecord& shoe = model->m_depthRecords[10];
    ASSERT_DOUBLE_EQ(shoe.md, 5000.0);
    EXPECT_NEAR(shoe.externalPressure, 3023.8, 1e-9);
    EXPECT_EQ(shoe.externalFluid, "TAIL CMT");

    const LoadCaseProfiles green = model->ProfilesForLoadCase(0);
    EXPECT_EQ(green.externalProfile, 1);
    EXPECT_DOUBLE_EQ(model->m_dEndForce, model->m_profileWork.pressureTestEndForce);
    model->ProfilesForLoadCase(6);
    EXPECT_DOUBLE_EQ(model->m_dEndForce, 0.0);
}

} // namespace
