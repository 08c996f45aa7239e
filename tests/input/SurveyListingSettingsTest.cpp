// The menu commands that change how survey cells are computed or shown (the
// survey method, the length unit, the survey precision): afterwards every
// listing must read exactly as if its entered values had been typed afresh
// under the new setting, whichever listing the grid shows.
#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "document/SurveysPageData.h"
#include "input/OptionCommands.h"
#include "input/SurveysPageRules.h"
#include "input/UnitCommands.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/ScriptedUserInterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using ListingRows = std::vector<std::vector<std::string>>; // [row][col], col 0 unused

// A document whose survey grid is typed into the way the engineer does it.
struct SurveyListingDocument {
    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    SurveysPageRules rules{*doc};
    GridModel& grid = doc->m_surveysPage.m_surveyGrid;

    SurveyListingDocument() { doc->ApplyInitialRecordValues(); }

    void Type(int row, int col, const std::string& text) {
        grid.Select(row, col);
        grid.SetTextMatrix(row, col, text);
        rules.OnGridAfterEdit(row, col);
    }
    // Types the non-empty cells of `rows` into `listing`, row by row.
    void TypeListing(int listing, const ListingRows& rows) {
        rules.OnListingChange(listing);
        for (size_t r = 1; r < rows.size(); ++r)
            for (size_t c = 1; c < rows[r].size(); ++c)
                if (!rows[r][c].empty()) Type(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
    }
    const SurveyTable& Listing(int listing) const {
        const SurveysPageData& page = doc->m_surveysPage;
        return listing == kWellPlanListing ? page.m_wellPlan
               : listing == kRawSurveysListing ? page.m_rawSurveys
                                               : page.m_actualSurveys;
    }
    // The cells the engineer types, as the listing holds them now.
    ListingRows Entered(int listing) const {
        const SurveyTable& table = Listing(listing);
        ListingRows rows(table.size(), std::vector<std::string>(24));
        for (size_t r = 1; r < table.size(); ++r) {
            const bool raw = listing == kRawSurveysListing;
            std::vector<int> cols{1, 2, 3};
            if (raw) cols = {1, 2, 3, 4, 5, 6, 7};
            if (r == 1) cols = raw ? std::vector<int>{1, 2, 3, 4, 5, 6, 7, 20, 21, 22, 23}
                                   : std::vector<int>{1, 2, 3, 4, 5, 6, 7};
            for (int c : cols) rows[r][static_cast<size_t>(c)] = SurveyTableText(table[r], c);
        }
        return rows;
    }
};

ListingRows Stations(const std::vector<std::vector<std::string>>& typed) {
    ListingRows rows{{}};
    for (const auto& cells : typed) {
        std::vector<std::string> row{""};
        row.insert(row.end(), cells.begin(), cells.end());
        rows.push_back(row);
    }
    return rows;
}

// A build and turn with odd depths, a plan, and three raw stations (g and microtesla / 100).
const ListingRows kActual = Stations({{"0", "0", "0", "-5", "12.5", "-3", "0"},
                                      {"500", "0", "0"},
                                      {"1000.125", "15", "45"},
                                      {"1500.5", "30.5", "60"},
                                      {"2000", "45", "75"},
                                      {"2500.75", "60", "350"}});
const ListingRows kPlan = Stations({{"0", "0", "0"}, {"1000", "10", "120"}, {"3000", "60", "130.25"}});
// The raw tie-on typed with its position (TVD, NS, EW, VS in columns 20 to 23).
const ListingRows kRaw = [] {
    ListingRows rows = Stations({{"1000", "0.05", "0.02", "0.998", "0.20", "-0.10", "0.45"},
                                 {"1100", "0.30", "0.40", "0.866", "0.22", "-0.05", "0.43"},
                                 {"1200.5", "0.45", "0.55", "0.70", "0.24", "-0.02", "0.41"}});
    rows[1].resize(24);
    rows[1][20] = "995.5";
    rows[1][21] = "12.25";
    rows[1][22] = "-4.5";
    rows[1][23] = "7";
    return rows;
}();

struct SettingCase {
    const char* name;
    std::function<void(ProjectDocument&)> before, command;
};

TEST(SurveyListingSettings, EveryListingEqualsARecomputeFromScratchAfterTheCommand) {
    ScriptedUserInterface ui([](const std::string& what) { ADD_FAILURE() << what; });
    const auto precision = [](const char* decimals) {
        return [decimals](ProjectDocument& d) { SetSurveyPrecision(d, decimals); };
    };
    const std::vector<SettingCase> cases{
        {"tangential", {}, OnSurveyMethodTangential},
        {"average angle", {}, OnSurveyMethodAverageAngle},
        {"radius of curvature", {}, OnSurveyMethodRadiusOfCurvature},
        {"minimum curvature", [](ProjectDocument& d) { d.m_nSurveyMethod = 3; }, OnSurveyMethodMinCurvature},
        {"metres", {}, OnUnitsLengthMeters},
        {"US feet from metres", OnUnitsLengthMeters, OnUnitsLengthUsFeet},
        {"feet from metres", OnUnitsLengthMeters, OnUnitsLengthFeet},
        {"SI preset", {}, OnUnitsSetSi},
        {"precision 0", {}, precision("0")},
        {"precision 4", {}, precision("4")},
        {"precision 6 from 1", precision("1"), precision("6")},
    };
    for (const SettingCase& c : cases) {
        for (int shown : {kActualSurveysListing, kWellPlanListing, kRawSurveysListing}) {
            SCOPED_TRACE(testing::Message() << c.name << ", listing shown " << shown);
            SurveyListingDocument edited;
            if (c.before) c.before(*edited.doc);
            edited.TypeListing(kActualSurveysListing, kActual);
            edited.TypeListing(kWellPlanListing, kPlan);
            edited.TypeListing(kRawSurveysListing, kRaw);
            edited.rules.OnListingChange(shown);
            c.command(*edited.doc);

            // The same entered values typed afresh under the settings the
            // command left, then each listing shown once, which recomputes it
            // from its first station down.
            SurveyListingDocument fresh;
            fresh.doc->m_nSurveyMethod = edited.doc->m_nSurveyMethod;
            fresh.doc->m_strSurveyPrecision = edited.doc->m_strSurveyPrecision;
            OnUnitsLength(*fresh.doc, edited.doc->m_nLengthUnit);
            for (int listing : {kActualSurveysListing, kWellPlanListing, kRawSurveysListing})
                fresh.TypeListing(listing, edited.Entered(listing));
            for (int listing : {kActualSurveysListing, kWellPlanListing, kRawSurveysListing})
                fresh.rules.OnListingChange(listing);
            fresh.rules.OnListingChange(shown);

            for (int listing : {kActualSurveysListing, kWellPlanListing, kRawSurveysListing}) {
                const SurveyTable& got = edited.Listing(listing);
                const SurveyTable& want = fresh.Listing(listing);
                ASSERT_EQ(got.size(), want.size()) << "listing " << listing;
                for (size_t r = 1; r < got.size(); ++r)
                    for (int col = 1; col <= 28; ++col)
                        EXPECT_EQ(SurveyTableText(got[r], col), SurveyTableText(want[r], col))
                            << "listing " << listing << ", row " << r << ", column " << col;
            }
            // The cells of the grid (its headings are the commands' own).
            ASSERT_EQ(edited.grid.Rows(), fresh.grid.Rows());
            for (int r = 1; r < edited.grid.Rows(); ++r)
                for (int col = 0; col <= 28; ++col)
                    EXPECT_EQ(edited.grid.TextMatrix(r, col), fresh.grid.TextMatrix(r, col))
                        << "grid row " << r << ", column " << col;
        }
    }
}

// What the engineer saw go wrong: the rates and every typed depth follow the command.
TEST(SurveyListingSettings, RatesAndDepthsShowTheNewSetting) {
    ScriptedUserInterface ui([](const std::string& what) { ADD_FAILURE() << what; });
    SurveyListingDocument d;
    d.TypeListing(kActualSurveysListing, kActual);
    const double dlsPer100Ft = CAtof(d.grid.TextMatrix(3, 9));
    OnUnitsLengthMeters(*d.doc);
    EXPECT_EQ(d.grid.TextMatrix(0, 9), "DLS deg/30");
    EXPECT_NEAR(CAtof(d.grid.TextMatrix(3, 9)), dlsPer100Ft * 0.3, 1e-4) << "deg per 30 m of the same depths";

    SetSurveyPrecision(*d.doc, "3");
    for (int r = 1; r <= 6; ++r) {
        const std::string md = d.grid.TextMatrix(r, 1);
        ASSERT_NE(md.find('.'), std::string::npos) << r;
        EXPECT_EQ(md.size() - md.find('.'), 4u) << "row " << r << ": " << md;
    }
}

} // namespace
