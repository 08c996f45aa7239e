#pragma once
// A document with its surveys page, driven the way a user types into the
// survey grid: each typed cell runs the page's after-edit rule.

#include "document/ProjectDocument.h"
#include "document/SurveysPageData.h"
#include "input/SurveysPageRules.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/ScriptedUserInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct SurveyStationText {
    std::string md, inc, azi;
};

class SurveysPageTest : public ::testing::Test {
protected:
    ~SurveysPageTest() override { ui.VerifyAllUsed(); }

    // Every question must be scripted; an unexpected one fails the test.
    ScriptedUserInterface ui{[](const std::string& what) { ADD_FAILURE() << what; }};
    ProjectDocument doc;
    SurveysPageRules rules{doc};
    SurveysPageData& page = doc.m_surveysPage;
    GridModel& grid = doc.m_surveysPage.m_surveyGrid;

    void Type(int row, int col, const std::string& text) {
        grid.Select(row, col);
        grid.SetTextMatrix(row, col, text);
        rules.OnGridAfterEdit(row, col);
    }
    void TypeStation(int row, const SurveyStationText& s) {
        Type(row, 1, s.md);
        Type(row, 2, s.inc);
        Type(row, 3, s.azi);
    }
    void TypeStations(const std::vector<SurveyStationText>& stations) {
        for (size_t i = 0; i < stations.size(); ++i) TypeStation(static_cast<int>(i) + 1, stations[i]);
    }
    std::string Cell(int row, int col) const { return grid.TextMatrix(row, col); }
    // Texts of columns first..last of a row.
    std::vector<std::string> RowTexts(int row, int first, int last) const {
        std::vector<std::string> texts;
        for (int c = first; c <= last; ++c) texts.push_back(grid.TextMatrix(row, c));
        return texts;
    }
};
