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
#include <vector>

class ProjectDocument;

// Turns every results-file and chart-image member of the document from its
// bare default name into its path in doc.m_strTempFolder (a path ending in
// "/"), with doc.m_nInstanceSlot in the results-file names. Run after the
// slot is taken.
void FormTempFilePaths(ProjectDocument& doc);

// How many chart pictures the cementing and the multi-station reports draw,
// numbered from 1.
inline constexpr int kCementingChartPictures = 3;
inline constexpr int kMsaChartPictures = 8;
// The cementing report's chart pictures g1.bmp to g3.bmp (1 the pumping
// schedule, 2 the ECD, 3 the well schematic).
std::string CementingChartPicturePath(const ProjectDocument& doc, int chart);
// The multi-station report's chart pictures MSAchart1.bmp to MSAchart8.bmp.
std::string MsaChartPicturePath(const ProjectDocument& doc, int chart);
// The stress-data chart's table and picture, written for one chart window.
std::string StressChartDataPath(const ProjectDocument& doc);
std::string StressChartPicturePath(const ProjectDocument& doc);

// Every results file and chart picture this copy of the program writes into
// its temporary folder: the results files of every run, every chart picture
// with the JPEG written beside it, the report pictures and the stress chart's
// table. A writer names its file only through the document's members or the
// functions above, so this one list holds it; empty while the document's
// paths are not formed (no temporary folder).
std::vector<std::string> TempResultsAndPictures(const ProjectDocument& doc);

// Deletes every file of TempResultsAndPictures: what a new or opened project,
// File > Exit and closing the window leave behind is nothing of the runs
// before, so no chart, table or report can show another job's results as the
// open project's, nor a restart the previous session's. Each file is removed,
// and tried once more when that fails; nothing is said to the user.
void DeleteTempResults(const ProjectDocument& doc);
