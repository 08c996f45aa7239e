#pragma once
// A project whose every stored value differs from the defaults, for round trips.

class ProjectDocument;

void FillFullProject(ProjectDocument& doc, int surveyStations = 12);
