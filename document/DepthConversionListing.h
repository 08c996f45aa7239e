#pragma once
// The survey listing that converts depths (MD to TVD and back) for the
// pressure gradients and the casing design.

#include "document/SurveysPageData.h"

class KeptNumbers;

// The listing `listing` names (1 well plan, 2 raw surveys, any other the
// actual surveys); when that one holds no station but the actual surveys do,
// the actual surveys, so that a well surveyed but never planned still has
// its true vertical depths.
const SurveyTable& DepthConversionListing(const SurveysPageData& page, int listing);

// That listing as the readers work it: a depth converted from another unit
// at the exact value kept behind its text, not the text's few decimals.
SurveyTable DepthConversionWorkingListing(const SurveysPageData& page, int listing, const KeptNumbers& kept);
