#include "document/DepthConversionListing.h"

#include "platform/grid/KeptNumbers.h"

const SurveyTable& DepthConversionListing(const SurveysPageData& page, int listing) {
    const SurveyTable& chosen = listing == kWellPlanListing     ? page.m_wellPlan
                                : listing == kRawSurveysListing ? page.m_rawSurveys
                                                                : page.m_actualSurveys;
    if (!HasCompleteSurveyStation(chosen) && HasCompleteSurveyStation(page.m_actualSurveys))
        return page.m_actualSurveys;
    return chosen;
}

SurveyTable DepthConversionWorkingListing(const SurveysPageData& page, int listing, const KeptNumbers& kept) {
    return kept.WorkingRows(DepthConversionListing(page, listing));
}
