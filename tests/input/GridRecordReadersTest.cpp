/*
 * Pins down how the rows of the page's grids become hole section and string component records.
 * Grids are filled with texts as a user would type them, then read back through readers that take
 * a grid or the whole document. Incomplete rows are left out, and the string is fitted to a given
 * depth by changing the length of its last component, the one at the top.
 */
#include "input/GridRecordReaders.h"

#include "document/ProjectDocument.h"
#include "document/DrillStringPageData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Data starts at row 1 and column 1, since row 0 and column 0 are the grid's headings. The first
// text of a list therefore lands in column 1, and the grid gets one row more than there are lists.
void SetRows(GridModel& grid, const std::vector<std::vector<const char*>>& rows) {
    grid.SetRows(static_cast<int>(rows.size()) + 1);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            grid.SetTextMatrix(static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c]);
}

} // namespace

TEST(GridRecordReaders, HoleSectionsFromTheGeometryGrid) {
    DrillStringPageData page;
    // Type, MD, TVD, ID, OD
    SetRows(page.m_wellGeometryGrid, {{"1", "1500", "", "12.415", "13.375"},
                                      {"0", "3000", "", "12.25", "12.25"},
                                      {"0", "4000", "", "", ""},   // no ID: skipped
                                      {"", "5000", "", "8.5", ""},  // no type: skipped
                                      {"7", "6000", "", "6", ""},   // an unknown code keeps its text
                                      {"Liner", "7000", "", "6", ""}});
    const std::vector<HoleSection> sections = ReadHoleSections(page.m_wellGeometryGrid);
    // Six rows give four sections: the third lacks an ID and the fourth a type. From there on
    // record indices no longer match grid rows, so sections[2] is the row with code 7.
    ASSERT_EQ(sections.size(), 4u);
    EXPECT_EQ(sections[0].m_dInnerDiameter, 12.415);
    EXPECT_EQ(sections[0].m_dBottomDepth, 1500.0);
    EXPECT_EQ(sections[0].m_dSpare1, 0.0);
    EXPECT_EQ(sections[0].m_dSpare2, 0.0);
    EXPECT_EQ(sections[0].m_strTypeName, "Casing");
    EXPECT_EQ(sections[1].m_strTypeName, "Open Hole");
    EXPECT_EQ(sections[1].m_dBottomDepth, 3000.0);
    EXPECT_EQ(sections[2].m_strTypeName, "7");
    EXPECT_EQ(sections[3].m_strTypeName, "Open Hole"); // a text reads as code 0
}

TEST(GridRecordReaders, StringComponentsEndAtTheStringDepth) {
    DrillStringPageData page;
    // Description, OD, ID, TJ OD, TJ ID, Weight, Component, Length
    SetRows(page.m_drillStringGrid, {{"Bit", "8.5", "2", "", "", "100", "0", "0.8"},
                                     {"Collar", "6.5", "2.8125", "", "", "91", "9", "30"},
                                     {"Sub", "6.5", "2.8125", "", "", "", "13", "3"}, // no weight: left out
                                     {"Pipe", "5", "4.276", "6.625", "3.25", "19.5", "10", "900"}});
    const std::vector<StringComponent> components = ReadStringComponents(page.m_drillStringGrid, "1000");
    // Rows run from the bit upwards, so the pipe is the top component. The sub is left out with
    // its length: the total below the pipe is 0.8 + 30 = 30.8, not 33.8.
    ASSERT_EQ(components.size(), 3u);
    EXPECT_EQ(components[0].m_strTexts[0], "Bit");
    EXPECT_DOUBLE_EQ(components[0].m_dValues[StringComponent::kCumulativeLength], 0.8);
    EXPECT_DOUBLE_EQ(components[1].m_dValues[StringComponent::kCumulativeLength], 30.8);
    EXPECT_DOUBLE_EQ(components[2].m_dValues[StringComponent::kCumulativeLength], 1000.0);
    // The typed 900 gives way to what is left of the depth: 1000 - 30.8 = 969.2.
    EXPECT_DOUBLE_EQ(components[2].m_dValues[StringComponent::kLength], 969.2);
    EXPECT_EQ(components[2].m_dValues[StringComponent::kToolJointOd], 6.625);
    EXPECT_EQ(components[2].m_dValues[StringComponent::kToolJointId], 3.25);
    EXPECT_EQ(components[2].m_dValues[StringComponent::kOd], 5.0);
    EXPECT_EQ(components[2].m_dValues[StringComponent::kId], 4.276);
    // The weight cell decides whether a row counts, yet kUnitWeight stays 0 although 19.5 was
    // typed.
    EXPECT_EQ(components[2].m_dValues[StringComponent::kUnitWeight], 0.0);
    EXPECT_TRUE(components[2].m_strTexts[1].empty());
}

TEST(GridRecordReaders, TopComponentKeepsItsLengthWhenTheDepthIsNotBelowTheRest) {
    struct Case {
        const char* depth;
        double topLength;
        double topCumulative;
    };
    // With 2000 the top component gets 2000 - 30.8 = 1969.2. A depth equal to the 30.8 below it,
    // an empty one or one of 10 leaves no length for it, so the typed 900 stands and the total is
    // 930.8.
    const Case cases[] = {{"2000", 1969.2, 2000.0}, {"30.8", 900.0, 930.8}, {"", 900.0, 930.8}, {"10", 900.0, 930.8}};
    for (const Case& c : cases) {
        DrillStringPageData page;
        SetRows(page.m_drillStringGrid, {{"Bit", "8.5", "2", "", "", "100", "0", "0.8"},
                                         {"Collar", "6.5", "2.8125", "", "", "91", "9", "30"},
                                         {"Pipe", "5", "4.276", "", "", "19.5", "10", "900"}});
        const std::vector<StringComponent> components = ReadStringComponents(page.m_drillStringGrid, c.depth);
        ASSERT_EQ(components.size(), 3u);
        EXPECT_DOUBLE_EQ(components[2].m_dValues[StringComponent::kLength], c.topLength) << c.depth;
        EXPECT_DOUBLE_EQ(components[2].m_dValues[StringComponent::kCumulativeLength], c.topCumulative) << c.depth;
    }
}

TEST(GridRecordReaders, SingleComponentAndEmptyString) {
    DrillStringPageData page;
    // A grid without components gives an empty list whatever the depth; there is no top component
    // to stretch.
    EXPECT_TRUE(ReadStringComponents(page.m_drillStringGrid, "1000").empty());
    SetRows(page.m_drillStringGrid, {{"Casing", "9.625", "8.681", "", "", "47", "15", "40"}});
    const std::vector<StringComponent> components = ReadStringComponents(page.m_drillStringGrid, "500");
    ASSERT_EQ(components.size(), 1u);
    // With nothing below it the single component takes the whole depth, and the typed 40 is
    // dropped.
    EXPECT_DOUBLE_EQ(components[0].m_dValues[StringComponent::kLength], 500.0);
    EXPECT_DOUBLE_EQ(components[0].m_dValues[StringComponent::kCumulativeLength], 500.0);
}

TEST(GridRecordReaders, DocumentReadersTakeTheCementingPagesStringDepth) {
    ProjectDocument doc;
    SetRows(doc.m_drillStringPage.m_drillStringGrid, {{"Bit", "8.5", "2", "", "", "100", "0", "1"},
                                                      {"Pipe", "5", "4.276", "", "", "19.5", "10", "900"}});
    // The depth comes from the cementing page while the rows come from the drill string page, so
    // the top length is 1500 - 1 = 1499.
    doc.m_cementingPage.m_strStringDepth = "1500";
    const std::vector<StringComponent> components = ReadStringComponents(doc);
    ASSERT_EQ(components.size(), 2u);
    EXPECT_DOUBLE_EQ(components[1].m_dValues[StringComponent::kLength], 1499.0);
    SetRows(doc.m_drillStringPage.m_wellGeometryGrid, {{"1", "1500", "", "12.415", "13.375"}});
    EXPECT_EQ(ReadHoleSections(doc).size(), 1u);
}
