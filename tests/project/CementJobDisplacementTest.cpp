// The metric liner example's cement job: the cementing page's string
// capacity, the displacement "Create" writes and the volume the job pumps are
// one figure, with Include Tool Joints Yes and No, and displacing it puts the
// top plug on the float collar with no displacement fluid outside the shoe.
//
// The string, bottom up: 7 in liner (ID 6.184 in) 1,200 m, hanger (ID
// 4.500 in) 6 m, 5 in drill pipe (ID 4.276 in, tool-joint ID 3.250 in)
// 1,794 m to the surface; shoe to float 24 m; pump output 0.0159 m3/stk.
// Capacity of a bore of D in: D^2 / 1029.4 bbl/ft x 3.2808399 ft/m x
// 0.158987 m3/bbl:
//   liner   6.184^2 -> 0.0193777 m3/m x 1,200 m = 23.2532 m3
//   hanger  4.500^2 -> 0.0102610 m3/m x     6 m =  0.0616 m3
//   pipe    4.276^2 -> 0.0092648 m3/m x 1,794 m = 16.6211 m3 (body)
//           (0.87 x 4.276 + 0.13 x 3.25 = 4.1426)^2 -> 0.0086958 m3/m
//                                       x 1,794 m = 15.6004 m3 (tool joints in)
//   string: No 39.9359 m3, Yes 38.9151 m3
//   shoe track 24 m x 0.0193777 = 0.4651 m3 (the liner has no tool joints)
//   displacement to the float: No 39.4708 -> "39.47", Yes 38.4501 -> "38.45".
// The schedule ahead of it holds 6.000 + 8.56 + 6.36 = 20.92 m3, so the job
// pumps floor(60.39 / 0.0159) = 3,798 strokes (60.3882 m3, 39.4682 m3 of
// displacement) with No, floor(59.37 / 0.0159) = 3,733 strokes (59.3547 m3,
// 38.4347 m3) with Yes: less than one stroke short of the float, so the top
// plug stops 0.14 m and 0.79 m above the float collar at 2,976 m, never below.

#include "document/ProjectDocument.h"
#include "engines/hydraulics/CementJob.h"
#include "input/CementingPageRules.h"
#include "input/OptionCommands.h"
#include "project/ProjectFile.h"
#include "base/LocaleFreeNumbers.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr double kMetresPerFoot = 0.3048;
constexpr double kCubicMetresPerBarrel = 0.158987;

std::unique_ptr<ProjectDocument> OpenLinerExample() {
    auto doc = std::make_unique<ProjectDocument>();
    doc->m_strProjectPath = std::string(ZZ_DATA_DIR) + "/Examples/Metric_7in_Liner.peng";
    EXPECT_TRUE(LoadProjectFile(*doc));
    return doc;
}

int ScheduleRow(const GridModel& schedule, const std::string& description) {
    for (int row = 1; row < schedule.Rows(); ++row)
        if (schedule.TextMatrix(row, 1) == description)
            return row;
    ADD_FAILURE() << "no schedule row " << description;
    return 1;
}

} // namespace

TEST(CementJobDisplacement, MetricLinerExampleDisplacesToTheFloatCollar) {
    const struct {
        bool toolJoints;
        const char* stringCapacity; // the table's totals row
        const char* displacement;   // what Create writes
        double pumped;              // m3, whole strokes
        double displaced;           // m3 of displacement fluid pumped
        double plugAboveFloat;      // m
    } cases[] = {
        {false, "39.9359", "39.47", 60.3882, 39.4682, 0.14},
        {true, "38.9151", "38.45", 59.3547, 38.4347, 0.79},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toolJoints ? "Include Tool Joints Yes" : "Include Tool Joints No");
        TestUserInterface ui;
        std::unique_ptr<ProjectDocument> doc = OpenLinerExample();
        ASSERT_EQ(doc->m_nLengthUnit, 3);
        ASSERT_EQ(doc->m_nVolumeUnit, 2);
        if (c.toolJoints)
            OnOptionsToolJointsYes(*doc);
        else
            OnOptionsToolJointsNo(*doc);

        // The page's string capacity: the liner's 23.2532 m3 is its
        // capacity unrounded times 1,200 m (the rounded 0.0194 would give
        // 23.28), and the totals add such products.
        CementingPageRules rules(*doc);
        rules.UpdateVolumeTables();
        const VolumeTable& strings = doc->m_cementingPage.m_volumeTables.m_stringTable;
        EXPECT_EQ(strings.Text(2, 3), "23.2532");
        EXPECT_EQ(strings.Text(strings.m_nTotalsRow, 3), c.stringCapacity);
        EXPECT_EQ(doc->m_cementingPage.m_strShoeTrackCapacity, "0.47");

        // Create's displacement: the string's capacity less the shoe track.
        {
            std::unique_ptr<ProjectDocument> created = OpenLinerExample();
            if (c.toolJoints)
                OnOptionsToolJointsYes(*created);
            else
                OnOptionsToolJointsNo(*created);
            ui.ExpectMessage("Warning: This action will reset pumping schedule do you wish to continue?", IDYES,
                             "Cementing");
            CementingPageRules(*created).OnCreatePumpingSchedule();
            const GridModel& schedule = created->m_cementingPage.m_pumpScheduleGrid;
            EXPECT_EQ(schedule.TextMatrix(ScheduleRow(schedule, "Displacement Fluid"), 2), c.displacement);
        }

        // The example's schedule with that displacement, pumped.
        GridModel& schedule = doc->m_cementingPage.m_pumpScheduleGrid;
        schedule.SetTextMatrix(ScheduleRow(schedule, "Displacement Fluid"), 2, c.displacement);
        const CementJobResult job = rules.OnCalculate();
        ASSERT_TRUE(job.m_errors.empty()) << job.m_errors.front();
        ASSERT_FALSE(job.m_steps.empty());
        const CementJobStep& last = job.m_steps.back();
        const double pumped = last.m_dPumpedVolume * kCubicMetresPerBarrel;
        EXPECT_NEAR(pumped, c.pumped, 1e-3);
        EXPECT_NEAR(pumped - 20.92, c.displaced, 1e-3);

        // The top plug, the bottom of the displacement fluid in the string,
        // rests within a stroke (0.0159 / 0.0193777 = 0.82 m of liner) above
        // the float collar at 3,000 - 24 = 2,976 m.
        double plug = 0.0;
        for (const FluidSegment& segment : last.m_pipeSegments)
            if (segment.m_strName == "Displacement Fluid")
                plug = std::max(plug, segment.m_dBottomMd * kMetresPerFoot);
        EXPECT_NEAR(2976.0 - plug, c.plugAboveFloat, 0.01);
        for (const FluidSegment& segment : last.m_annulusSegments)
            EXPECT_NE(segment.m_strName, "Displacement Fluid") << "displacement fluid outside the shoe at "
                                                                << segment.m_dTopMd * kMetresPerFoot << " m";
    }
}
