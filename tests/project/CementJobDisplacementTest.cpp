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
#include "tests/project/TypedWell.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// A field liner job whose running string changed after Create, saved and
// reopened: the schedule's displacement is checked against what the string
// holds to the float collar now, with nothing kept from the session.
//
// 7 in liner (29 lb/ft, ID 6.184 in) from 7,500 ft to 11,000 ft on 7,500 ft
// of drill pipe; shoe to float 80 ft, so 3,420 ft of liner to the float
// collar. A bore of D in holds D^2 / 1029.4 bbl/ft; with Include Tool Joints
// Yes (the default) a pipe's bore is 0.87 x ID + 0.13 x tool-joint ID:
//   liner          6.184^2 / 1029.4                  = 0.0371497 x 3,420 = 127.0518
//   5 in DP        (0.87 x 4.276 + 0.13 x 3.25 = 4.14262)^2 / 1029.4
//                                                    = 0.0166712 x 7,500 = 125.0338
//   5 1/2 in DP    (0.87 x 4.778 + 0.13 x 4.0 = 4.67686)^2 / 1029.4
//                                                    = 0.0212483 x 7,500 = 159.3624
// Create on the 5 in pipe writes 252.0856 ("252.09"); on the 5 1/2 in pipe
// the string needs 286.4142 ("286.41"): 252.09 stop 34.32 bbl short, the top
// plug 34.32 / 0.0371497 = 923.8 ft of liner above the float collar at
// 10,920 ft, at 9,996.2 ft, with cement left in the liner. Made on the
// 5 1/2 in pipe and run on the 5 in, 286.41 are 34.32 bbl too many: 2.9720
// bbl fill the shoe track (80 x 0.0371497) and 31.35 bbl of displacement
// fluid go out into the annulus. With Include Tool Joints No the bodies'
// bores count: 4.276^2 / 1029.4 = 0.0177618 x 7,500 = 133.2135 and 4.778^2 /
// 1029.4 = 0.0221771 x 7,500 = 166.3282, so 260.27 against 293.38, 33.11
// short, the plug 33.11 / 0.0371497 = 891.3 ft above the float, at 10,028.7.
TEST(CementJobDisplacement, AStaleScheduleIsCheckedAfterReopening) {
    struct Pipe {
        const char* description;
        const char* od;
        const char* id;
        const char* tjOd;
        const char* tjId;
        const char* weight;
    };
    const Pipe fiveInch{"5 DP 19.5", "5", "4.276", "6 5/8", "3 1/4", "19.5"};
    const Pipe fiveAndAHalf{"5 1/2 DP 21.9", "5 1/2", "4.778", "7", "4", "21.9"};
    const auto under = [](const char* pumped, const char* less, const char* needed) {
        return std::string("Warning: Under-displacement: the displacement (Displacement Fluid) of ") + pumped +
               " bbls is " + less + " bbls less than the string holds to the float collar (" + needed +
               " bbls): the top plug would stop above the float collar and leave cement in the string.";
    };
    const auto over = [](const char* pumped, const char* beyond, const char* needed) {
        return std::string("Warning: Over-displacement: the displacement (Displacement Fluid) of ") + pumped +
               " bbls is " + beyond + " bbls more than the string holds to the float collar (" + needed +
               " bbls): the top plug would be pumped past the float collar and the shoe left wet.";
    };
    const struct {
        const char* name;
        bool toolJoints;
        const Pipe* createdOn;
        const Pipe* runOn;
        const char* created;      // what Create writes
        std::string message;      // Calculate's warning after reopening
        std::string note;         // the page's line after reopening
        std::string sessionNote;  // its line in the session that saw the change
        double plugMd;            // ft, where a short plug stops; 0 when over
        double annulusDisplaced;  // bbl of displacement fluid outside the shoe
    } cases[] = {
        {"5 in to 5 1/2 in, tool joints", true, &fiveInch, &fiveAndAHalf, "252.09", under("252.09", "34.32", "286.41"),
         "Under-displacement by 34.32 bbls: the string needs 286.41 bbls of displacement",
         "Made for another string, under-displacement by 34.32 bbls: the string needs 286.41 bbls of displacement",
         9996.2, 0.0},
        {"5 in to 5 1/2 in, pipe bodies", false, &fiveInch, &fiveAndAHalf, "260.27", under("260.27", "33.11", "293.38"),
         "Under-displacement by 33.11 bbls: the string needs 293.38 bbls of displacement",
         "Made for another string, under-displacement by 33.11 bbls: the string needs 293.38 bbls of displacement",
         10028.7, 0.0},
        {"5 1/2 in to 5 in, tool joints", true, &fiveAndAHalf, &fiveInch, "286.41", over("286.41", "34.32", "252.09"),
         "Over-displacement by 34.32 bbls: the string needs 252.09 bbls of displacement",
         "Made for another string, over-displacement by 34.32 bbls: the string needs 252.09 bbls of displacement",
         0.0, 31.35},
    };
    const auto typePipe = [](ProjectDocument& doc, const Pipe& pipe) {
        TypeDrillStringCell(doc, 2, kStringColDescription, pipe.description);
        TypeDrillStringCell(doc, 2, kStringColOd, pipe.od);
        TypeDrillStringCell(doc, 2, kStringColId, pipe.id);
        TypeDrillStringCell(doc, 2, kStringColTjOd, pipe.tjOd);
        TypeDrillStringCell(doc, 2, kStringColTjId, pipe.tjId);
        TypeDrillStringCell(doc, 2, kStringColWeight, pipe.weight);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestUserInterface ui;
        ScratchFolder folder;
        {
            std::unique_ptr<ProjectDocument> doc = StartedDocument();
            if (c.toolJoints)
                OnOptionsToolJointsYes(*doc);
            else
                OnOptionsToolJointsNo(*doc);
            TypeWellGeometryCell(*doc, 1, kGeometryColType, "1");
            TypeWellGeometryCell(*doc, 1, kGeometryColMd, "7700");
            TypeWellGeometryCell(*doc, 1, kGeometryColId, "8.681");
            TypeWellGeometryCell(*doc, 1, kGeometryColOd, "9 5/8");
            TypeWellGeometryCell(*doc, 2, kGeometryColType, "0");
            TypeWellGeometryCell(*doc, 2, kGeometryColMd, "11000");
            TypeWellGeometryCell(*doc, 2, kGeometryColId, "8 1/2");
            TypeDrillStringCell(*doc, 1, kStringColDescription, "7 in liner 29#");
            TypeDrillStringCell(*doc, 1, kStringColOd, "7");
            TypeDrillStringCell(*doc, 1, kStringColId, "6.184");
            TypeDrillStringCell(*doc, 1, kStringColWeight, "29");
            TypeDrillStringCell(*doc, 1, kStringColComponent, "14");
            TypeDrillStringCell(*doc, 1, kStringColLength, "3500");
            EnsureDrillStringRows(*doc, 2);
            TypeDrillStringCell(*doc, 2, kStringColComponent, "10");
            TypeDrillStringCell(*doc, 2, kStringColLength, "7500");
            typePipe(*doc, *c.createdOn);
            DrillStringPageData& pageOne = doc->m_drillStringPage;
            pageOne.m_strMudWeight = "10";
            pageOne.m_strPlasticViscosity = "20";
            pageOne.m_strYieldPoint = "10";

            CementingPageRules rules(*doc);
            rules.OnFieldChange(CementingField::StringDepth, "11000");
            rules.OnFieldChange(CementingField::ShoeToFloat, "80");
            rules.OnFieldChange(CementingField::PumpOutput, "0.1");
            GridModel& volumes = doc->m_cementingPage.m_cementVolumeGrid;
            volumes.SetTextMatrix(1, 1, "Cement");
            volumes.SetTextMatrix(1, 2, "7500");
            volumes.SetTextMatrix(1, 4, "0");
            rules.OnAfterEditCementVolumes(1, 2);
            rules.OnCreatePumpingSchedule();
            GridModel& schedule = doc->m_cementingPage.m_pumpScheduleGrid;
            ASSERT_EQ(schedule.TextMatrix(ScheduleRow(schedule, "Displacement Fluid"), 2), c.created);
            for (const char* fluid : {"Cement", "Displacement Fluid"}) {
                const int row = ScheduleRow(schedule, fluid);
                for (const auto& [col, text] :
                     std::vector<std::pair<int, const char*>>{{5, "12"}, {6, "5"}, {13, "20"}, {14, "10"}})
                    schedule.SetTextMatrix(row, col, text);
            }
            EXPECT_EQ(rules.PumpScheduleNote(), "") << "made for this string";

            // The running string changes: this session knows the schedule
            // was made for another one.
            typePipe(*doc, *c.runOn);
            EXPECT_EQ(rules.PumpScheduleNote(), c.sessionNote);
            doc->m_strProjectPath = folder.File("liner.peng");
            ASSERT_TRUE(SaveProjectFile(*doc));
        }

        std::unique_ptr<ProjectDocument> reopened = StartedDocument();
        reopened->m_strProjectPath = folder.File("liner.peng");
        ASSERT_TRUE(LoadProjectFile(*reopened));
        CementingPageRules rules(*reopened);
        EXPECT_EQ(rules.PumpScheduleNote(), c.note);
        const std::string question = c.message + "\n\nPump the schedule as it stands?";
        ui.ExpectMessage(question, IDNO, "Cementing");
        const CementJobResult refused = rules.OnCalculate();
        EXPECT_TRUE(refused.m_steps.empty() && refused.m_errors.empty()) << "nothing pumped";
        ASSERT_FALSE(ui.ShownButtons().empty()) << "no question was asked";
        EXPECT_EQ(ui.ShownButtons().back(), MessageButtons::YesNoDefaultNo) << "the default button is No";

        // Yes pumps the schedule as it stands, to within a stroke (0.1 bbl:
        // 2.7 ft of liner).
        ui.ExpectMessage(question, IDYES, "Cementing");
        const CementJobResult job = rules.OnCalculate();
        ASSERT_FALSE(job.m_steps.empty());
        const CementJobStep& last = job.m_steps.back();
        double plug = 0.0;
        for (const FluidSegment& segment : last.m_pipeSegments)
            if (segment.m_strName == "Displacement Fluid")
                plug = std::max(plug, segment.m_dBottomMd);
        double outside = 0.0;
        for (const FluidSegment& segment : last.m_annulusSegments)
            if (segment.m_strName == "Displacement Fluid")
                outside += segment.m_dVolume;
        if (c.plugMd > 0.0) {
            EXPECT_NEAR(plug, c.plugMd, 3.0);
        }
        EXPECT_NEAR(outside, c.annulusDisplaced, 0.1);
    }
}
