#pragma once
// The temporary results files and chart images of a running copy: how their
// paths are formed from the temporary folder and the instance slot, and which
// of them are deleted when.
//
// A results file is temporary folder + stem + slot + ".txt", the stem being
// the member's default name up to its first "." (Hyd_Results.xls ->
// Hyd_Results0.txt for slot 0). Chart images keep a fixed name without the
// slot; all running copies share them. Deleting never tells the user
// anything: a file that is open elsewhere or already gone is simply left.

#include <string>

class ProjectDocument;

// The characters of `name` before its first "."; the whole name when it has
// none.
void GetFileStem(std::string& stem, const std::string& name);

// Turns every results-file and chart-image member of the document from its
// bare default name into its path in doc.m_strTempFolder (a path ending in
// "/"), with doc.m_nInstanceSlot in the results-file names. Run after the
// slot is taken.
void FormTempFilePaths(ProjectDocument& doc);

// Deletes the results files a new calculation context must not find: 35 of
// the 40 (not the driller's hookload results, the cementing contact-time
// picture data, the kick-tolerance, BHA-analysis and casing-loads files) and
// no chart image. Each file is removed, and tried once more when that fails.
void DeleteTempResults(const ProjectDocument& doc);

// What closing the main window deletes before DeleteTempResults runs: of the
// results files those a result window shows, and every chart image except the
// BHA-analysis one, each only when it exists.
void DeleteTempFilesOnClose(const ProjectDocument& doc);

// What File > Exit deletes: the hydraulics results (ECD, pump pressure, surge
// and swab, diagnostics, hydraulics), each tried twice.
void DeleteTempFilesOnExit(const ProjectDocument& doc);
