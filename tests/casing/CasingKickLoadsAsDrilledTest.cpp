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

// Worked by hand (0.052 x ppg x ft, gas 0.1 psi/ft):
// Displacement to gas, gas/mud interface at 3,000 ft: the gas at the shoe
// (4,992 - 0.1 x 3,000 = 4,692) exceeds the 3,640 psi fracture pressure, so
// the surface stands at 3,640 - 0.1 x 5,000 = 3,140 psi and the next
// section's 12.0 ppg hangs from it: 1,000 ft 3,764, 2,000 ft 4,388 (with the
// string's own 10.0 ppg 3,660 and 4,180: 104 and 208 psi, 4.7 %, light);
// gas below the interface, 4,000 ft: 3,540.
// Gas over mud, 100 % evacuation: X = 4,992 - 0.052 x 12 x 3,000 = 3,120 is
// below the fracture pressure, Q = 4,992 - 0.052 x 12 x 5,000 = 1,872 and
// the gas from the surface reads 2,072 at 2,000 ft. With the fracture
// pressure at the shoe 11.0 ppg (2,860 psi, below X) and 50 % evacuation
// (L = 4,000 ft): Q = 2,860 + 0.052 x 12 x 1,000 = 3,484; mud above L,
// 2,000 ft: 2,236; gas below it, 4,500 ft: 3,534.
TEST_F(KickAsDrilled, DisplacementToGasAndGasOverMudInTheNextSectionsMud) {
    struct Case {
        const char* loadCase;
        double shoeFrac, evacuation, ft, psi;
    } cases[] = {
        {"Displacement to Gas - Burst", 14.0, 100.0, 1000.0, 3764.0},
        {"Displacement to Gas - Burst", 14.0, 100.0, 2000.0, 4388.0},
        {"Displacement to Gas - Burst", 14.0, 100.0, 4000.0, 3540.0},
        {"Gas Over Mud - Burst", 14.0, 100.0, 2000.0, 2072.0},
        {"Gas Over Mud - Burst", 11.0, 50.0, 2000.0, 2236.0},
        {"Gas Over Mud - Burst", 11.0, 50.0, 4500.0, 3534.0},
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
