#pragma once
// File > Import Survey: replaces the listing chosen on the surveys page with
// rows read from a survey file. The file is read and checked whole, the user
// chooses the columns and rows in the "Import Survey" dialog and confirms the
// overwrite; only then does the project change, all at once: the SCC form's
// magnetic references, the grid and the stored listing, the column choices,
// and the project counts as changed. A refused file, a refused choice or a
// cancel leaves everything as it was.

#include <functional>

class ProjectDocument;
class SurveyImportMapping;

// Runs the column-choice dialog over `mapping` (already built); returns when
// the user imported (mapping.OnImport() returned true) or cancelled
// (mapping.m_bCancelled is 1). The window folder supplies it; tests drive the
// rules directly.
using SurveyImportDialog = std::function<void(SurveyImportMapping& mapping)>;

inline constexpr const char* kSurveyImportOverwriteWarning =
    "WARNING: This action will overwrite existing data do you wish to continue?";

void ImportSurveyFile(ProjectDocument& doc, const SurveyImportDialog& runDialog);
