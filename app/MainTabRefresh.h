#pragma once
// What switching to an input page recomputes in the project before the page
// is shown.

class ProjectDocument;

// The drill-string page: the TVD of every well-geometry row that has an MD,
// from the surveys entered meanwhile.
void RecomputeWellGeometryTvds(ProjectDocument& doc);
