#include "surveys/SurveySetSelection.h"

#include "base/DepthPlacement.h"
#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "platform/grid/KeptNumbers.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>

namespace {

// The complete stations of a listing: rows from 1 up to the first whose MD,
// inclination or azimuth is empty; and the MD range over the rows looked at
// (the first incomplete row counts when it has an MD).
struct ListingStations {
    int count = 0;
    double shallowest = 99999999.0;
    double deepest = -9999999.0;
};

ListingStations ScanListingStations(const SurveyTable& listing) {
    ListingStations scan;
    for (size_t r = 1; r < listing.size(); ++r) {
        const SurveyTableRow& row = listing[r];
        const std::string& md = SurveyTableText(row, 1);
        if (!md.empty()) {
            scan.shallowest = std::min(scan.shallowest, CAtof(md));
            scan.deepest = std::max(scan.deepest, CAtof(md));
        }
        if (md.empty() || SurveyTableText(row, 2).empty() || SurveyTableText(row, 3).empty())
            break;
        ++scan.count;
    }
    return scan;
}

// A copy of a listing as a result: at least its heading row, even when the
// listing holds no row at all (a project that never had one), so that a
// listing without stations is never read as the engineer's Cancel.
SurveyTable& SurveySetCopyListing(const SurveyTable& listing, SurveyTable* result) {
    *result = listing;
    if (result->empty())
        result->push_back(SurveyTableRow());
    return *result;
}

} // namespace

SurveyTable& GetCalcSurveys(const SurveyTable& actualSurveys, const SurveyTable& wellPlan, int selection,
                            SurveyTable* result, int* assumeVertical, double depthTolerance) {
    result->clear();
    *assumeVertical = 0;
    if (selection == kCalcActualSurveys)
        return SurveySetCopyListing(actualSurveys, result);
    if (selection == kCalcWellPlan)
        return SurveySetCopyListing(wellPlan, result);
    if (selection != kCalcCompositeListing)
        return *result;

    const ListingStations actual = ScanListingStations(actualSurveys);
    const ListingStations plan = ScanListingStations(wellPlan);
    if (actual.count == 0 && plan.count == 0) {
        if (ShowMessage("No surveys entered, assume vertical well", kProductCaption, MessageButtons::OkCancel) ==
            IDOK) {
            *assumeVertical = 1;
            SurveySetCopyListing(actualSurveys, result);
        }
        return *result;
    }
    if (plan.count == 0)
        return SurveySetCopyListing(actualSurveys, result);
    if (actual.count == 0)
        return SurveySetCopyListing(wellPlan, result);
    if (SameDepth(actual.shallowest, plan.shallowest, depthTolerance) &&
        SameDepth(actual.deepest, plan.deepest, depthTolerance))
        return SurveySetCopyListing(actualSurveys, result);
    // Plan above the drilled part, the drilled part, plan below it. A plan
    // station within the tolerance of the drilled part's first or last
    // station is that station: joined as a second station a hair away it
    // made a course of a few millimetres, and a dogleg severity of
    // thousands of degrees per course length between the two listings.
    result->push_back(SurveyTableRow());
    for (int r = 1; r <= plan.count; ++r)
        if (!DepthReaches(CAtof(SurveyTableText(wellPlan[static_cast<size_t>(r)], 1)), actual.shallowest,
                          depthTolerance))
            result->push_back(wellPlan[static_cast<size_t>(r)]);
    for (int r = 1; r <= actual.count; ++r)
        result->push_back(actualSurveys[static_cast<size_t>(r)]);
    for (int r = 1; r <= plan.count; ++r)
        if (!DepthReaches(actual.deepest, CAtof(SurveyTableText(wellPlan[static_cast<size_t>(r)], 1)),
                          depthTolerance))
            result->push_back(wellPlan[static_cast<size_t>(r)]);
    return *result;
}

SurveyTable& GetCalcSurveys(const ProjectDocument& doc, SurveyTable* result, int* assumeVertical) {
    // The listings as the runs work them: a converted depth at the exact
    // value kept behind its text (8,030 ft is 2,447.544 m, shown 2447.54),
    // so that a calculation depth converted with it meets its last station.
    const KeptNumbers& kept = doc.m_keptNumbers;
    return GetCalcSurveys(kept.WorkingRows(doc.m_surveysPage.m_actualSurveys),
                          kept.WorkingRows(doc.m_surveysPage.m_wellPlan), doc.m_engineeringPage.m_surveySelectionCombo,
                          result, assumeVertical, DepthTolerance(doc.m_nLengthUnit));
}
