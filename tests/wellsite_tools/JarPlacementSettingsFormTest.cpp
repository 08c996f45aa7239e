#include "wellsite_tools/JarPlacementSettingsForm.h"

#include "document/ProjectDocument.h"

#include <gtest/gtest.h>

TEST(JarPlacementSettingsForm, OpensWithTheProjectsSettings) {
    ProjectDocument doc;
    doc.ApplyInitialRecordValues();
    doc.m_nJarChoice = 1;
    JarPlacementSettingsForm form(doc);
    EXPECT_EQ(form.m_strSafetyFactor1, "5.00");
    EXPECT_EQ(form.m_strSafetyFactor2, "10.00");
    EXPECT_EQ(form.m_bHookloadAxis, 1);
    const GridModel& grid = form.m_jarSizeGrid;
    ASSERT_EQ(grid.Rows(), 5);
    ASSERT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.FixedCols(), 0);
    EXPECT_EQ(grid.TextMatrix(0, 0), "Max Hole Size");
    EXPECT_EQ(grid.TextMatrix(0, 1), "Jar Size");
    EXPECT_EQ(grid.TextMatrix(0, 2), "Min Hole Size");
    EXPECT_EQ(grid.TextMatrix(1, 0), "36.000");
    EXPECT_EQ(grid.TextMatrix(2, 2), "10.625");
    EXPECT_EQ(grid.TextMatrix(4, 1), "4.750");
}

TEST(JarPlacementSettingsForm, ApplyStoresTheSmallerSafetyFactorFirst) {
    const struct {
        const char* first;
        const char* second;
        double sf1, sf2;
    } cases[] = {{"20", "5", 5.0, 20.0}, {"5", "20", 5.0, 20.0}, {"7.5", "7.5", 7.5, 7.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        ProjectDocument doc;
    doc.ApplyInitialRecordValues();
        doc.m_bProjectSaved = 1;
        JarPlacementSettingsForm form(doc);
        form.OnSafetyFactorChange(1, c.first);
        form.OnSafetyFactorChange(2, c.second);
        form.m_bHookloadAxis = 0;
        form.OnApply(doc);
        EXPECT_DOUBLE_EQ(doc.m_dJarSafetyFactor1, c.sf1);
        EXPECT_DOUBLE_EQ(doc.m_dJarSafetyFactor2, c.sf2);
        EXPECT_EQ(doc.m_nJarChoice, 0);
        EXPECT_EQ(doc.m_bProjectSaved, 0);
    }
}

TEST(JarPlacementSettingsForm, TypedTextsThatAreNoNumbers) {
    ProjectDocument doc;
    doc.ApplyInitialRecordValues();
    JarPlacementSettingsForm form(doc);
    // A letter in a safety factor leaves the text it had.
    const struct {
        const char* typed;
        const char* kept;
    } edits[] = {{"12", "12"}, {"12a", "12"}, {"x", "12"}, {"", ""}, {"7,5", "7.5"}, {"-3", "7.5"}};
    for (const auto& e : edits) {
        form.OnSafetyFactorChange(2, e.typed);
        EXPECT_EQ(form.m_strSafetyFactor2, e.kept) << e.typed;
    }
    EXPECT_EQ(form.m_strSafetyFactor1, "5.00");

    // A jar-size cell emptied or holding text reads "0.0" and is stored as 0.
    const struct {
        int row, col;
        const char* typed;
        const char* shown;
    } cells[] = {{1, 0, "abc", "0.0"}, {2, 1, "", "0.0"}, {3, 2, "7.25", "7.25"}, {0, 0, "Max", "Max"}};
    for (const auto& c : cells) {
        form.m_jarSizeGrid.SetTextMatrix(c.row, c.col, c.typed);
        form.OnJarSizeAfterEdit(c.row, c.col);
        EXPECT_EQ(form.m_jarSizeGrid.TextMatrix(c.row, c.col), c.shown) << c.typed;
    }
    form.OnApply(doc);
    EXPECT_DOUBLE_EQ(doc.m_jarSizes[0][0], 0.0);
    EXPECT_DOUBLE_EQ(doc.m_jarSizes[1][1], 0.0);
    EXPECT_DOUBLE_EQ(doc.m_jarSizes[2][2], 7.25);
    EXPECT_DOUBLE_EQ(doc.m_jarSizes[1][2], 10.625);
}
