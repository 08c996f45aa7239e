/*
 * Tests the call that writes the chart titles and axis titles of a project's report charts. The
 * table tests start each case from the same EngineeringCase project, change a few fields, call
 * SetReportChartTitles and read back one slot of m_chartFormats. The last test looks at slots 0 to
 * 31 to show which ones the call leaves alone. Depths, rates and weights are held as text and
 * appear in the titles as entered, with units picked by the project's unit codes.
 */
#include "reports/ReportChartTitles.h"

#include "document/ProjectDocument.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Gives every case a project of its own, so a change made by one can't reach the next. The two WOB
// texts are equal on purpose, which selects the short on-bottom title, and the combo values 0 and
// 1 yield "Open ended" and "Shoe".
std::unique_ptr<ProjectDocument> EngineeringCase() {
    auto doc = std::make_unique<ProjectDocument>();
    EngineeringPageData& page = doc->m_engineeringPage;
    page.m_strHydCalcDepth = "9500";
    page.m_strHydRop = "60";
    page.m_strTndCalcDepth = "10000";
    page.m_strTndRpm = "120";
    page.m_strPipeSpeed = "90";
    page.m_strWobRotating = "25";
    page.m_strWobSlide = "25";
    page.m_strOverpull = "50";
    page.m_strSideForceLength = "30";
    page.m_strCasingWearFactor = "1.00";
    page.m_strTndRop = "40";
    page.m_surgeSwabPipeCombo = 0;
    page.m_surgeSwabRefCombo = 1;
    return doc;
}

} // namespace

TEST(ReportChartTitles, TitlesFromTheProjectTheUnitsAndTheEngineeringPage) {
    struct Case {
        const char* what;
        // May be empty, for cases that use the project as it comes; calling an empty std::function
        // would throw, so the loop tests it first.
        std::function<void(ProjectDocument&)> set;
        int slot;
        std::string title;
    };
    const Case cases[] = {
        {"no name or description", {}, 1, "Pump Pressures"},
        {"name and description", [](ProjectDocument& d) { d.m_strProjectName = "A"; d.m_strProjectDescription = "B"; },
         1, "A - B - Pump Pressures"},
        {"description only", [](ProjectDocument& d) { d.m_strProjectDescription = "B"; }, 2, "B - ECD's"},
        {"surge and swab from the shoe", {}, 3, "Surge & Swab - Open ended - Ref: Shoe"},
        {"surge and swab without a reference",
         [](ProjectDocument& d) {
             // With -1 in both combos the reference text drops out and the pipe reads "Close
             // ended".
             d.m_engineeringPage.m_surgeSwabRefCombo = -1;
             d.m_engineeringPage.m_surgeSwabPipeCombo = -1;
         },
         3, "Surge & Swab - Close ended - "},
        {"surge and swab at the user's depth",
         [](ProjectDocument& d) {
             // The reference combo still holds 1, the shoe, but the user's depth takes precedence
             // over it in the title.
             d.m_engineeringPage.m_bUserSurgeSwabDepth = 1;
             d.m_engineeringPage.m_strSurgeSwabDepth = "8000";
         },
         3, "Surge & Swab - Open ended - Ref: User Defined @ 8000ft"},
        {"cuttings", {}, 6, "Cuttings % @ 9500ft ROP 60ft/hr"},
        {"equal WOB texts: the short title", {}, 12, "On Btm Tensions @ 10000ft WOB 25klbs"},
        {"20 and 20.0 differ as texts",
         [](ProjectDocument& d) {
             // The comparison is between texts, not numbers: "20" and "20.0" are the same weight,
             // yet they bring out the long title with both values in it.
             d.m_engineeringPage.m_strWobSlide = "20";
             d.m_engineeringPage.m_strWobRotating = "20.0";
         },
         12, "On Btm Tensions @ 10000ft WOB 20klbs Slide, 20.0klbs Rot"},
        {"reaming", [](ProjectDocument& d) { d.m_nLengthUnit = 3; }, 15, "Reaming Hookloads @ 120rpm & 90m"},
        {"overpull in tons", [](ProjectDocument& d) { d.m_nWeightUnit = 2; }, 20,
         "Apparent Overpull Chart - 50tons Actual Overpull"},
        {"casing wear", {}, 25, "Casing Wear @ 10000ft Wear Factor:1.00 ROP:40ft/hr RPM:120"},
        {"length code 4: no unit, no rate unit", [](ProjectDocument& d) { d.m_nLengthUnit = 4; }, 25,
         "Casing Wear @ 10000 Wear Factor:1.00 ROP:40 RPM:120"},
        {"fatigue in US feet", [](ProjectDocument& d) { d.m_nLengthUnit = 2; }, 26,
         "Drill String Fatigue Prediction @ 10000Usft"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = EngineeringCase();
        if (c.set)
            c.set(*doc);
        SetReportChartTitles(*doc);
        EXPECT_EQ(doc->m_chartFormats[static_cast<size_t>(c.slot)].m_strTitle, c.title);
    }
}

// Covers the unit codes and the rate of penetration. Weight codes 2 and 3 give tons and kdaN,
// while 4 leaves the WOB axes as they were; diameter codes 1 and 2 give in and mm. A rate that is
// 0, empty or not a number turns the wear axis into wear per 100 hours.
TEST(ReportChartTitles, AxisTitlesOfSideForcesOverpullAndCasingWear) {
    struct Case {
        const char* what;
        int weightUnit, diameterUnit;
        const char* rop;
        int slot;
        std::string xAxis, yAxis;
    };
    // A default record's title stands for "not touched" in the table, so the cases hold whatever
    // that default is.
    const std::string kept = ChartFormat().m_strYAxisTitle;
    const Case cases[] = {
        {"side forces in tons", 2, 1, "40", 19, "Sideforces (tons) / 30ft", kept},
        {"overpull in tons", 2, 1, "40", 21, "Apparent OP (Tons)", "Actual OP (Tons)"},
        {"WOB in kdaN", 3, 1, "40", 23, "Apparent WOB (kdaN)", "Actual WOB (kdaN)"},
        {"weight code 4 leaves the WOB axes", 4, 1, "40", 23, ChartFormat().m_strXAxisTitle, kept},
        {"wear with a rate", 1, 1, "40", 25, "Casing Wear (in)", kept},
        {"wear in mm", 1, 2, "40", 25, "Casing Wear (mm)", kept},
        {"ROP 0: per 100 hours", 1, 1, "0", 25, "Casing Wear (in)/100hrs", kept},
        {"ROP empty", 1, 1, "", 25, "Casing Wear (in)/100hrs", kept},
        {"ROP not a number", 1, 1, "x", 25, "Casing Wear (in)/100hrs", kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = EngineeringCase();
        doc->m_nWeightUnit = c.weightUnit;
        doc->m_nDiameterUnit = c.diameterUnit;
        doc->m_engineeringPage.m_strTndRop = c.rop;
        SetReportChartTitles(*doc);
        const ChartFormat& record = doc->m_chartFormats[static_cast<size_t>(c.slot)];
        EXPECT_EQ(record.m_strXAxisTitle, c.xAxis);
        EXPECT_EQ(record.m_strYAxisTitle, c.yAxis);
    }
}

TEST(ReportChartTitles, OnlyTheTitledSlotsChangeAndTheTensionChartsTakeType1) {
    auto doc = EngineeringCase();
    doc->m_strProjectName = "Well A-12";
    for (ChartFormat& record : doc->m_chartFormats) {
        // Marks every record with a title and a type that the call doesn't produce, so a slot that
        // was skipped can be told from one that was written.
        record.m_strTitle = "Own title";
        record.m_nChartType = 5;
    }
    SetReportChartTitles(*doc);
    for (int slot = 0; slot < 32; ++slot) {
        SCOPED_TRACE(slot);
        const ChartFormat& record = doc->m_chartFormats[static_cast<size_t>(slot)];
        // These are slots 1 to 6 and 10 to 26; the slots around and between them belong to charts
        // whose titles the call must keep.
        const bool titled = (slot >= 1 && slot <= 6) || (slot >= 10 && slot <= 26);
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for the prefix. With a name but no description, the prefix is the name and one
        // separator.
        if (titled)
            EXPECT_EQ(record.m_strTitle.rfind("Well A-12 - ", 0), 0u) << record.m_strTitle;
        else
            EXPECT_EQ(record.m_strTitle, "Own title");
        // The type changes for slots 10 to 12 alone; the other titled slots keep the 5 set above.
        EXPECT_EQ(record.m_nChartType, slot >= 10 && slot <= 12 ? 1 : 5);
    }
}
