// The jar window gives one answer in every unit system: the shipped field
// job, opened as it is and after Units > Set SI Units or Set Canadian Units
// answered Convert, shows the same neutral point and the same hook load at
// which the string buckles helically, to the digits it shows.
//
// The neutral point by hand. The job drills at 10,000 ft with 20 klbs on an
// 8 1/2 in bit in 10 ppg mud (buoyancy (65.5 - 10) / 65.5 = 0.847328) at 30
// deg; the bit is 1 ft of 100 lb/ft, the collars above it 92 lb/ft. The
// weight on bit is carried by the buoyed weight along the hole axis
// (Lubinski), w BF cos 30: the bit 0.1 x 0.847328 x 0.866025 = 0.073381
// klbs, each foot of collars 0.092 x 0.847328 x 0.866025 = 0.067510 klbs,
// so 1 + (20 - 0.073381) / 0.067510 = 296.164 ft above the bit: 9,703.84 ft
// = 2,957.73 m. Summed a whole length unit at a time from the shown
// buoyancy factor 0.85, the field job read 9,705 ft and the converted one
// 2,959 m (9,707.3 ft), a metre being 3.28 ft.
//
// The helical buckling hook load comes from the torque-and-drag sweep over
// courses of 30 ft in every unit system: with 30 m courses the converted job
// read 59.01 t (130.09 klbs) where the field job reads 128.87 klbs.

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "input/UnitConversion.h"
#include "platform/grid/GridModel.h"
#include "project/ProjectFile.h"
#include "project/ProjectReset.h"
#include "tests/support/TestUserInterface.h"
#include "wellsite_tools/JarPlacementModel.h"
#include "wellsite_tools/WellsiteSnapshot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<ProjectDocument> FieldJob() {
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    ResetProject(*doc);
    doc->m_strProjectPath = std::string(ZZ_DATA_DIR) + "/Examples/Field_8.5in_Drilling.peng";
    EXPECT_TRUE(LoadProjectFile(*doc));
    return doc;
}

// The checklist row whose label starts with `label`.
std::string ChecklistValue(const JarPlacementModel& jar, const std::string& label) {
    GridModel& grid = const_cast<JarPlacementModel&>(jar).ChecklistGrid();
    for (int row = 0; row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, 0).rfind(label, 0) == 0)
            return grid.TextMatrix(row, 1);
    return "no row " + label;
}

} // namespace

TEST(JarPlacementUnits, TheSameNeutralPointAndBucklingHookLoadInEveryUnitSystem) {
    TestUserInterface ui;
    const struct {
        const char* name;
        void (*preset)(ProjectDocument&);
        double perFoot;  // length unit per foot
        double perKlbs;  // weight unit per klbs
        const char* neutralPoint;
        const char* buckling;
        const char* wob; // the Drilling Data's WOB
    } systems[] = {
        {"field", nullptr, 1.0, 1.0, "9703.84", "128.87", "20"},
        {"SI", UnitMenuSetSi, 0.3048, 0.45359237, "2957.73", "58.46", "9.07"},
        {"Canadian", UnitMenuSetCanadian, 0.3048, 0.44482216152605, "2957.73", "57.33", "8.90"},
    };
    const double handNeutralPoint = 10000.0 - 296.164063;
    double fieldBuckling = 0.0;
    for (const auto& system : systems) {
        SCOPED_TRACE(system.name);
        auto doc = FieldJob();
        if (system.preset) {
            ui.ExpectMessage("", IDYES); // Convert
            system.preset(*doc);
        }
        const WellsiteSnapshot snapshot = TakeWellsiteSnapshot(*doc);
        JarPlacementModel jar(snapshot, EngineJarSweepRunner(snapshot));
        ASSERT_TRUE(jar.Open());
        EXPECT_EQ(ChecklistValue(jar, "Neutral Point"), system.neutralPoint);
        EXPECT_NEAR(jar.NeutralPoint(), handNeutralPoint * system.perFoot, 0.001 * system.perFoot);
        EXPECT_EQ(jar.BucklingText(), std::string("Hookload to Hel buckle - ") + system.buckling);
        if (!system.preset)
            fieldBuckling = jar.HelicalBucklingHookload();
        EXPECT_NEAR(jar.HelicalBucklingHookload(), fieldBuckling * system.perKlbs, 1e-6 * fieldBuckling);
        // The converted WOB with the grid's two decimals, not five digits.
        GridModel& drilling = jar.DrillingDataGrid();
        EXPECT_EQ(drilling.TextMatrix(4, 1), system.wob);
    }
}

TEST(JarPlacementUnits, TheBucklingHookLoadAtDepthsOnAndOffTheStationGrid) {
    // The sweep's stations lie every 30 ft in every unit system. A
    // calculation depth on that grid (7,500 and 9,000 ft) ends the string on
    // a station: after Convert the converted depth, a hair off the grid in
    // metres, must still give the field answer, never the block weight
    // alone (50 klbs, 22.68 t). Off the grid (7,510 ft) the same.
    TestUserInterface ui;
    const struct {
        const char* name;
        void (*preset)(ProjectDocument&);
        double perKlbs;
    } systems[] = {
        {"field", nullptr, 1.0},
        {"SI", UnitMenuSetSi, 0.45359237},
        {"Canadian", UnitMenuSetCanadian, 0.44482216152605},
    };
    const struct {
        const char* depth;
        const char* fieldText; // empty: not checked to the digit
    } depths[] = {{"7500", "128.98"}, {"9000", ""}, {"7510", ""}};
    for (const auto& at : depths) {
        SCOPED_TRACE(at.depth);
        double field = 0.0;
        for (const auto& system : systems) {
            SCOPED_TRACE(system.name);
            auto doc = FieldJob();
            doc->m_engineeringPage.m_strTndCalcDepth = at.depth;
            if (system.preset) {
                ui.ExpectMessage("", IDYES); // Convert
                system.preset(*doc);
            }
            const WellsiteSnapshot snapshot = TakeWellsiteSnapshot(*doc);
            JarPlacementModel jar(snapshot, EngineJarSweepRunner(snapshot));
            ASSERT_TRUE(jar.Open());
            const double buckling = jar.HelicalBucklingHookload();
            if (!system.preset) {
                field = buckling;
                if (*at.fieldText) {
                    EXPECT_EQ(jar.BucklingText(), std::string("Hookload to Hel buckle - ") + at.fieldText);
                }
                EXPECT_GT(field, 100.0) << "well above the block weight of 50";
            }
            EXPECT_NEAR(buckling, field * system.perKlbs, 1e-6 * field);
        }
    }
}
