#pragma once
// The first page's fluid drop-down and its "Add Fluid" and "Fluid Library"
// buttons, on the working fluids library (the document's
// m_strFluidsCatalogFile).

class ProjectDocument;

// Refills the drop-down (m_fluidNames) with the library's fluids in file
// order and selects nothing. A library that cannot be read shows "Error:
// Fluids library not found" and leaves the list empty.
void FillFluidList(ProjectDocument& doc);

// Refills the drop-down for a project that has just arrived (File > New,
// Open, the command line): the project's own choice (m_nFluidSelection)
// stays selected when the refilled list holds that position; otherwise
// nothing is selected.
void RefillFluidListKeepingChoice(ProjectDocument& doc);

// Applies the selected fluid (m_nFluidSelection) to the page: mud weight in
// the page's unit, PV, YP and the six readings, then n and K. A fluid no
// longer in the library shows "Error: Fluid not found in library", refills
// the list and changes nothing.
void OnFluidListCloseUp(ProjectDocument& doc);

// Appends the page's fluid to the library as "New Fluid" (made unique). True
// when it was written, and the caller then opens the library editor.
bool OnAddFluid(ProjectDocument& doc);

// What the library editor left behind: a reset restores the default library
// and tells so; the list is refilled; a picked fluid (its position among the
// named fluids, -1 none) is selected and applied.
void OnFluidLibraryClosed(ProjectDocument& doc, int pickedIndex, int resetFlag);
