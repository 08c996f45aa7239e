// The gas columns inside a 9 5/8 in string hung from its shoe, through the
// casing design window: the displacement to gas and the gas over mud of a
// three-string program, field and metric.

#include "casing/CasingProgramModel.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "engines/hydraulics/CCasing_Design.h"
#include "tests/casing/CasingModelFixture.h"
#include "tests/casing/CasingResultRows.h"
#include "tests/casing/CasingTestProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Row = CasingProgramModel;

// A vertical well: 13 3/8 in casing at 2,000 ft, 9 5/8 in 47 lb/ft L-80 at
// 8,000 ft, 7 in to 12,000 ft drilled with 11.0 ppg mud. Pore pressure 9.0
// ppg at 2,000 ft, 9.5 at 8,000, 10.0 at 10,000 ft where a formation top
// steps it to 14.0, 10.0 at 12,000 ft; fracture 13.0 ppg at 2,000 ft, 14.2
// at 8,000 ft stepping to `fractureBelow` in the open hole there, 16.0 at
// 12,000 ft; typed by TVD. The kick is taken at the open hole's bottom,
// where it presses hardest, with at least the open hole's largest
// underbalance, 14.0 - 11.0 = 3.0 ppg (Rabia, Well Engineering and
// Construction, kick tolerance): 0.052 x 14.0 x 12,000 = 8,736 psi (above
// the 7,280 psi of 10,000 ft and the next mud's 0.052 x 11.5 x 12,000 =
// 7,176). Gas of 0.1 psi/ft corrected for
// its compressibility, the fracture limit at the shoe, 100 % evacuation
// (the gas over mud's level at the surface) and no gas/mud interface (the
// displacement to gas all gas).
struct InsideColumns : CasingModelFixture {
    void Open(bool inMetric, double fractureBelow) {
        metric = inMetric;
        doc = NewCasingTestProject(metric);
        doc->m_strCasingLoads = scratch.File("Casing_Loads0.txt");
        SetListing({{0.0, 0.0, 0.0}, {14000.0, 0.0, 14000.0}});
        PressureGradientData& g = doc->m_pressureGradients;
        g.m_bDepthByMd = 0;
        g.m_strPoreTable =
            VerticalTable({{2000, 9.0}, {8000, 9.5}, {10000, 10.0}, {10000, 14.0}, {12000, 10.0}});
        g.m_strFracTable = VerticalTable({{2000, 13.0}, {8000, 14.2}, {8000, fractureBelow}, {12000, 16.0}});
        OpenThreeStrings(8000.0, 12000.0);
        model->OnCurrentStringChange(1, 2);
        model->m_gridCasingProgram.Select(2, 1);
        TypeNinePointFiveEighthsL80(8000.0);
        SetGasKickLoads(std::string());
        SetLoad(Row::m_nRowLimitToFrac, "YES");
        SetLoad(Row::m_nRowCasingEvacuation, "100");
        SetLoad(Row::m_nRowGasMudInterface, "0");
    }

    struct Depth {
        double tvd, temperature, inside;
    };
    // The results, surface first, in the file's ft, degF and psi.
    std::vector<Depth> Run(const std::string& loadCase) {
        EXPECT_TRUE(model->OnCalculate(loadCase)) << model->m_strCalculationStatus;
        const auto rows = CasingResultRows(doc->m_strCasingLoads);
        std::vector<Depth> depths;
        for (size_t i = 1; i < rows.size(); ++i)
            depths.push_back({CAtof(CasingResultCell(rows, rows[i], "TVD (ft)")),
                              CAtof(CasingResultCell(rows, rows[i], "Temp (degF)")),
                              CAtof(CasingResultCell(rows, rows[i], "Internal Press (psi)"))});
        return depths;
    }
};

// A gas column of 0.1 psi/ft gas from the shoe's pressure up through the
// depths of a run: dP/dz = g(P, T) by Heun's rule in 1 ft steps on the
// tubular engine's gas law, the temperature straight between two depths.
std::vector<double> GasColumnUp(const std::vector<InsideColumns::Depth>& depths, double atShoe) {
    const CCasing_Design gasLaw;
    std::vector<double> pressures(depths.size());
    double p = atShoe;
    for (size_t i = depths.size(); i-- > 0;) {
        if (i + 1 < depths.size()) {
            const InsideColumns::Depth& lower = depths[i + 1];
            const InsideColumns::Depth& upper = depths[i];
            const int steps = std::max(1, static_cast<int>(std::ceil(lower.tvd - upper.tvd)));
            const double h = (upper.tvd - lower.tvd) / steps;
            const auto temperature = [&](double z) {
                return lower.temperature + (upper.temperature - lower.temperature) * (z - lower.tvd) /
                                               (upper.tvd - lower.tvd);
            };
            for (int s = 0; s < steps; ++s) {
                const double z = lower.tvd + s * h;
                const double k1 = gasLaw.GasGradientAtGauge(p, temperature(z), 0.1);
                const double k2 = gasLaw.GasGradientAtGauge(p + h * k1, temperature(z + h), 0.1);
                p += 0.5 * h * (k1 + k2);
            }
        }
        pressures[i] = p;
    }
    return pressures;
}

// By hand (0.052 x ppg x ft):
// - Displacement to gas with the fracture stepping up to 15.5 ppg at the
//   shoe: the open hole there fractures at 0.052 x 15.5 x 8,000 = 6,448
//   psi. The gas from the influx reaches the shoe at 8,736 psi less some
//   400 psi of gas, above 6,448, so the shoe breaks down and holds 6,448
//   psi and the gas column above it hangs from that pressure. Read on the
//   cased side of the step the shoe showed 0.052 x 14.2 x 8,000 = 5,907.2
//   psi.
// - Gas over mud at 14.2 ppg both sides: the mud between the influx and the
//   shoe leaves X = 8,736 - 0.052 x 11.0 x 4,000 = 6,448 psi at the shoe,
//   above its fracture pressure of 5,907.2: the shoe holds 5,907.2 and the
//   gas above it less (the surface showed 5,907.2 + 0.052 x 11.0 x 8,000 =
//   10,483.20 psi, the mud added going up).
// - Gas over mud with 16.0 ppg at the shoe (6,656 psi): X = 6,448 stays
//   under it and the shoe holds X (the kick from 10,000 ft alone left
//   7,280 - 0.052 x 11.0 x 2,000 = 6,136 psi, 312 psi light).
// Every depth above the shoe reads the gas column from the shoe's pressure
// (an independent integration here), so the surface stands below the shoe.
TEST_F(InsideColumns, EachColumnHangsFromTheShoesPressure) {
    EXPECT_NEAR(0.052 * 15.5 * 8000.0, 6448.0, 1e-9);
    EXPECT_NEAR(0.052 * 14.2 * 8000.0, 5907.2, 1e-9);
    EXPECT_NEAR(0.052 * 14.0 * 12000.0 - 0.052 * 11.0 * 4000.0, 6448.0, 1e-9);
    const struct {
        const char* loadCase;
        double fractureBelow, atShoe;
    } cases[] = {
        {"Displacement to Gas - Burst", 15.5, 6448.0},
        {"Displacement to Gas - Burst", 14.2, 5907.2},
        {"Gas Over Mud - Burst", 14.2, 5907.2},
        {"Gas Over Mud - Burst", 16.0, 6448.0},
    };
    for (const auto& c : cases)
        for (bool inMetric : {false, true}) {
            SCOPED_TRACE(std::string(c.loadCase) + ", " + std::to_string(c.fractureBelow) + " ppg at the shoe" +
                         (inMetric ? ", metric" : ", field"));
            Open(inMetric, c.fractureBelow);
            const std::vector<Depth> depths = Run(c.loadCase);
            ASSERT_GE(depths.size(), 81u);
            EXPECT_NEAR(depths.back().tvd, 8000.0, 0.005);
            EXPECT_NEAR(depths.back().inside, c.atShoe, 0.005);
            EXPECT_LT(depths.front().inside, c.atShoe - 300.0) << "the gas column's weight at the surface";
            const std::vector<double> expected = GasColumnUp(depths, c.atShoe);
            for (size_t i = 0; i < depths.size(); ++i)
                EXPECT_NEAR(depths[i].inside, expected[i], 0.02) << "at " << depths[i].tvd << " ft";
        }
}

} // namespace
