#pragma once
// What Plots > 3D View shows: the project's listings as the view's three
// series entries.

#include "charts/ThreeDViewRules.h"

class ProjectDocument;

// The listings shown (ShownListing) fill the entries in the order actual
// surveys ("Actual Surveys"), well plan ("Well Plan Surveys"), raw surveys
// ("Raw Surveys"); the entries not filled stay empty. Actual surveys and plan
// are resampled every `m_dTndStepInterval` (30 in metres); the actual surveys
// get the project's tortuosity (inclination and azimuth only), the plan goes
// through ComputePlotSurveys (tortuosity with its positions recomputed). Raw surveys are
// read as they stand from columns 1 (MD), 8 (inclination), 9 (azimuth), 20
// (TVD), 21 (north/south) and 22 (east/west).
ThreeDSeriesList GatherThreeDViewSeries(const ProjectDocument& doc);
