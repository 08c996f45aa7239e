#pragma once
// A tally page set up on a new project, with typing into its grid as the
// window's after-edit rule sees it.

#include "document/ProjectDocument.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <string>

template <class Page>
class TallyPageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        doc.ApplyInitialRecordValues();
        page.SetUpPage(doc, &saved);
    }
    void Type(int row, int col, const std::string& text) {
        page.m_grid.Select(row, col);
        page.m_grid.SetTextMatrix(row, col, text);
        page.OnGridAfterEdit(row, col);
    }
    std::string Cell(int row, int col) const { return page.m_grid.TextMatrix(row, col); }

    TestUserInterface ui;
    ProjectDocument doc;
    int saved = 1;
    Page page;
};
