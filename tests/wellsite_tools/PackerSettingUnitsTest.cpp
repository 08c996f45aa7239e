// The packer window gives one answer in every unit system: the shipped metric
// liner job, opened as it is and after Units > Set API Units or Set Canadian
// Units answered Convert, shows the same hookloads and slack-off weights, to
// the digits it shows, in both states of the string. The window works the
// numbers behind the page's texts, with stations every 30 ft (9.144 m) and at
// the packer and the bottom of the string in every unit system.

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "input/UnitConversion.h"
#include "platform/grid/GridModel.h"
#include "project/ProjectFile.h"
#include "project/ProjectReset.h"
#include "tests/support/TestUserInterface.h"
#include "wellsite_tools/PackerSettingModel.h"
#include "wellsite_tools/WellsiteSnapshot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

std::unique_ptr<ProjectDocument> MetricLinerJob() {
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    ResetProject(*doc);
    doc->m_strProjectPath = std::string(ZZ_DATA_DIR) + "/Examples/Metric_7in_Liner.peng";
    EXPECT_TRUE(LoadProjectFile(*doc));
    return doc;
}

} // namespace

TEST(PackerSettingUnits, TheSameSettingWeightsInEveryUnitSystem) {
    TestUserInterface ui;
    const struct {
        const char* name;
        void (*preset)(ProjectDocument&);
        double perTonne; // weight unit per tonne
    } systems[] = {
        {"SI", nullptr, 1.0},
        {"field", UnitMenuSetApi, 1.0 / 0.45359237},
        {"Canadian", UnitMenuSetCanadian, 0.44482216152605 / 0.45359237},
    };
    // 20 t at two distances from the bottom: in the hanger (1,203 m) and at a
    // depth on the 30 ft grid once converted (1,097.28 m = 3,600 ft).
    for (double distance : {1203.0, 1097.28}) {
        SCOPED_TRACE(distance);
        for (PackerStringState state : {PackerStringState::HungOffBelow, PackerStringState::WholeStringOnHook}) {
            SCOPED_TRACE(PackerStringStateName(state));
            double metric[2][4] = {};
            for (const auto& system : systems) {
                SCOPED_TRACE(system.name);
                auto doc = MetricLinerJob();
                doc->m_dPackerSettingWeight = 20.0;
                doc->m_dPackerDistanceFromBottom = distance;
                if (system.preset) {
                    ui.ExpectMessage("", IDYES); // Convert
                    system.preset(*doc);
                }
                PackerSettingModel model(TakeWellsiteSnapshot(*doc), doc->m_dPackerSettingWeight,
                                         doc->m_dPackerDistanceFromBottom, {});
                model.OnInitDialog();
                model.SetStringState(state);
                model.OnCalculate();
                const GridModel& grid = model.ResultsGrid();
                ASSERT_EQ(grid.Cols(), 4);
                for (int col = 1; col <= 3; ++col)
                    for (int row = 1; row <= 2; ++row) {
                        const double shown = CAtof(grid.TextMatrix(row, col));
                        double& tonnes = metric[row - 1][col];
                        if (!system.preset)
                            tonnes = shown;
                        // Each text rounds the same number to two decimals.
                        EXPECT_NEAR(shown, tonnes * system.perTonne, 0.005 * system.perTonne + 0.0051)
                            << row << ", " << col;
                    }
            }
        }
    }
}
