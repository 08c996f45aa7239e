#pragma once
// The input pages after a project was read from a file or reset to a new
// one. Typing runs the pages' rules cell by cell (row numbers, grey read-only
// cells, computed cells, the blank entry row, n and K from the readings); a
// project that arrives all at once gets the same rules run over the whole
// document here, so every page looks and behaves as if the project had been
// typed into it, and the windows only show the document again.

class ProjectDocument;

// The first page's grids and fields by its rules, the drilling-data rows
// numbered, the cementing page's grids, shading and computed values by its
// rules, every page grid scrolled back to its first row and
// column, and the first page's drill-string and well-geometry grids on their
// first data cell with the first component's properties shown, and the BHA
// weight line and last BHA item worked out from the rows. Marks nothing
// changed: the caller decides whether the project counts as saved.
void RefreshInputPages(ProjectDocument& doc);
