#pragma once
// The jar placement report: an A4 portrait PDF of the whole analysis on the
// print kit, framed as the standalone reports are ("Jar Placement Report").
// Page 1 holds the title, the project strip, the well, jar / accelerator and
// BHA data side by side and the neutral point and pump open force charts;
// page 2 the two jarring charts; then the Jarring Results table (its three
// heading lines repeated on every page it runs on) and the drill string
// summary. Positions are in centimetres from the page's top left corner.

#include <array>
#include <functional>
#include <string>

class JarPlacementModel;
class PrintDocument;
class ProjectDocument;

inline constexpr const char* kJarReportFileName = "jarReport.pdf";
inline constexpr const char* kJarReportTitle = "Jar Placement Report";
// The chart pictures, in the window's chart order: pump open force, neutral
// point, jarring up, jarring down.
inline constexpr std::array<const char*, 4> kJarChartPictureNames = {"po.bmp", "np.bmp", "ju.bmp", "jd.bmp"};
inline constexpr int kJarChartPictureWidth = 1500;
inline constexpr int kJarChartPictureHeight = 800;

// Writes chart `index` (window order) as a picture at `path`; true when written.
using JarChartPictureWriter = std::function<bool(int index, const std::string& path)>;

// Lays the report out in `document`, the chart pictures read from
// `pictureFolder` (a folder path ending in "/"); a picture that is missing
// leaves its place empty.
void WriteJarPlacementReport(PrintDocument& document, const ProjectDocument& project, const JarPlacementModel& model,
                             const std::string& pictureFolder);

// File > Print Report: removes the old pictures and report in the temporary
// folder, writes the four chart pictures there, the report to
// "jarReport.pdf" and opens it with the desktop. An old file that cannot be
// removed or a report that cannot be written is told ("Error: Could not
// save output file, check file is not already open") and nothing is opened.
// True when the report was written.
bool OnPrintReport(const ProjectDocument& project, const JarPlacementModel& model,
                   const JarChartPictureWriter& writePicture);
