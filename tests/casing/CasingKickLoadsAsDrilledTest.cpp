// The kick loads of a 9 5/8 in string taken while the next section is
// drilled, through the casing design window: a vertical well, the 12 1/4 in
// hole drilled with 10.0 ppg to the 9 5/8 in shoe at 5,000 ft, the 8 1/2 in
// hole below it to 8,000 ft with 12.0 ppg. Pore pressure 9.0 ppg to the shoe
// rising to 12.0 ppg at 8,000 ft (4,992 psi); fracture 14.0 ppg at the shoe
// (3,640 psi). Field (ft, psi, ppg, in, bbl) and metric (m, kPa, kg/m3, mm,
// m3) projects; the results are in psi in either.

#include "casing/CasingProgramModel.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "tests/casing/CasingModelFixture.h"
#include "tests/casing/CasingResultRows.h"
#include "tests/casing/CasingTestProject.h"
#include "tests/casing/TextbookUnits.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using Row = CasingProgramModel;

using namespace textbook_units;

struct KickAsDrilled : CasingModelFixture {
    void Open(bool inMetric, double shoeFracEmw = 14.0) {
        metric = inMetric;
        doc = NewCasingTestProject(metric);
        doc->m_strCasingLoads = scratch.File("Casing_Loads0.txt");
        SetListing({{0, 0, 0}, {10000, 0, 10000}});
        doc->m_pressureGradients.m_strPoreTable = VerticalTable({{2000, 9.0}, {5000, 9.0}, {8000, 12.0}});
        doc->m_pressureGradients.m_strFracTable = VerticalTable({{2000, 13.0}, {5000, shoeFracEmw}, {8000, 15.0}});
        model = std::make_unique<CasingProgramModel>(*doc);
        model->OnInitDialog();
        model->m_gridCasingProgram.SetRows(4);
        TypeProgramRows({{12.25, 9.625, 8.0, 5000.0, 10.0}, {8.5, 7.0, 6.75, 8000.0, 12.0}});
        model->m_gridCasingProgram.Select(1, 1);
        model->OnCurrentStringChange(model->m_nShownString, 1);
        TypeNinePointFiveEighthsL80(5000.0);
        SetLoad(Row::m_nRowInfluxDepth, Text(L(8000.0)));
        SetLoad(Row::m_nRowGasGradient, Text(metric ? 0.1 / kPsiPerKpa / kMetresPerFoot : 0.1));
        SetLoad(Row::m_nRowGasMudInterface, Text(L(3000.0)));
        SetLoad(Row::m_nRowKickVolume, Text(V(50.0)));
        SetLoad(Row::m_nRowKickIntensity, Text(Mw(0.5)));
        // The ideal gas of the hand calculation: no compressibility factor.
        model->m_bRealGas = 0;
    }

    double InsideAt(double ft) const {
        const auto rows = CasingResultRows(doc->m_strCasingLoads);
        const std::vector<std::string> row = CasingResultAtFeet(rows, ft);
        if (row.empty()) {
            ADD_FAILURE() << "no results row at " << ft << " ft";
            return 0.0;
        }
        return CAtof(row[13]);
    }
};

// Worked by hand (0.052 x ppg x ft, gas 0.1 psi/ft), each column hung from
// the shoe with the weight of what stands in it (0.624 psi/ft of the next
// section's 12.0 ppg mud):
// The kick presses with the larger of the 12.0 ppg pore at the 8,000 ft
// influx (4,992 psi) and the next mud plus the 0.5 ppg kick intensity,
// 0.052 x 12.5 x 8,000 = 5,200 psi (Bourgoyne et al., ch. 7): both columns
// hang from it.
// Displacement to gas, gas/mud interface at 3,000 ft: the gas at the shoe
// (5,200 - 0.1 x 3,000 = 4,900) exceeds the 3,640 psi fracture pressure, so
// the shoe holds 3,640 and the gas above it reads 3,540 at 4,000 ft and
// 3,440 at the interface; the next section's mud stands on it: 2,000 ft
// 2,816, 1,000 ft 2,192 (the string's own 10.0 ppg would read 104 and 208
// psi more).
// Gas over mud, 100 % evacuation: X = 5,200 - 0.624 x 3,000 = 3,328 at the
// shoe is below the fracture pressure; the gas from the shoe reads 3,028 at
// 2,000 ft (the pore alone hung it 208 psi light, 2,820). With the fracture
// pressure at the shoe 11.0 ppg (2,860 psi, below X) and 50 % evacuation (L
// = 4,000 ft): the shoe 2,860, gas up to L,
// 4,500 ft: 2,810, L: 2,760; mud above L, 2,000 ft: 1,512.
TEST_F(KickAsDrilled, DisplacementToGasAndGasOverMudInTheNextSectionsMud) {
    struct Case {
        const char* loadCase;
        double shoeFrac, evacuation, ft, psi;
    } cases[] = {
        {"Displacement to Gas - Burst", 14.0, 100.0, 1000.0, 2192.0},
        {"Displacement to Gas - Burst", 14.0, 100.0, 2000.0, 2816.0},
        {"Displacement to Gas - Burst", 14.0, 100.0, 4000.0, 3540.0},
        {"Displacement to Gas - Burst", 14.0, 100.0, 5000.0, 3640.0},
        {"Gas Over Mud - Burst", 14.0, 100.0, 2000.0, 3028.0},
        {"Gas Over Mud - Burst", 11.0, 50.0, 2000.0, 1512.0},
        {"Gas Over Mud - Burst", 11.0, 50.0, 4500.0, 2810.0},
        {"Gas Over Mud - Burst", 11.0, 50.0, 5000.0, 2860.0},
    };
    for (bool inMetric : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(inMetric ? "metric, " : "field, ") + c.loadCase + " at " +
                         std::to_string(c.ft));
            Open(inMetric, c.shoeFrac);
            SetLoad(Row::m_nRowCasingEvacuation, Text(c.evacuation));
            ASSERT_TRUE(model->OnCalculate(c.loadCase)) << model->m_strCalculationStatus;
            EXPECT_NEAR(InsideAt(c.ft), c.psi, inMetric ? 0.05 : 0.005);
        }
}

// A kick volume of zero or less is refused as it is typed (the old text
// stays) and, when it reaches the load data another way (a project file, a
// paste), the gas kick is not worked from it: no results, the field named.
TEST_F(KickAsDrilled, AKickOfNoVolumeIsRefusedAndNoLoadIsWorkedFromIt) {
    for (bool inMetric : {false, true}) {
        SCOPED_TRACE(inMetric ? "metric" : "field");
        Open(inMetric);
        const std::string message = std::string("Kick Volume (") + (inMetric ? "m^3" : "bbls") +
                                    ") must be above zero: a gas kick has a volume, and no load is worked from none";
        for (const char* typed : {"-50", "0", "0.0", "-0.001", "abc"}) {
            SetLoad(Row::m_nRowKickVolume, typed);
            ui.ExpectMessage(message);
            EXPECT_TRUE(model->OnValidateEditLoadData(Row::m_nRowKickVolume, 1)) << typed;
            ui.VerifyAllUsed();
        }
        SetLoad(Row::m_nRowKickVolume, Text(V(25.0)));
        EXPECT_FALSE(model->OnValidateEditLoadData(Row::m_nRowKickVolume, 1));
        // Other rows may be negative (a surface force pushes).
        SetLoad(Row::m_nRowSurfaceForce, "-20");
        EXPECT_FALSE(model->OnValidateEditLoadData(Row::m_nRowSurfaceForce, 1));

        // A stored -50: the gas kick is refused; a load case that takes no
        // kick volume is worked.
        SetLoad(Row::m_nRowKickVolume, "-50");
        ui.ExpectMessage(message);
        EXPECT_FALSE(model->OnCalculate("Gas Kick Profile - Burst"));
        ui.VerifyAllUsed();
        EXPECT_FALSE(std::filesystem::exists(doc->m_strCasingLoads));
        EXPECT_EQ(model->m_strCalculationStatus, "Gas Kick Profile - Burst: no results");
        EXPECT_TRUE(model->OnCalculate("Displacement to Gas - Burst"));
    }
}

} // namespace
