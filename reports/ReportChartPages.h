#pragma once
// Result charts as pictures in reports. A chart is built from a results
// file and a chart record by the results-chart builder, asked for a report's
// picture: the chart window is built unseen and writes the image file (a
// ".bmp" path, 1600 x 1024 pixels) and its JPEG copy. The placers then put
// that picture on a page of the combined PDF report or below the text of a
// standalone summary page. The workbook report's sheets take the picture
// from memory instead: drawn once as PNG and embedded, with no file.
//
// A report shows only what this run drew: the old picture of the same name
// (perhaps another run's or another copy's) is deleted before a picture file
// is rendered, and a chart that was not rendered leaves nothing behind (no
// page, no sheet). A results file that cannot be read is told ("Error: No
// data generated or file open in another program") and the report goes on.

#include <string>

class PrintDocument;
class ProjectDocument;
class Workbook;
class Worksheet;
class ChartFormat;

// The page furniture a combined report's chart page carries (1 = drawn).
struct ReportPageFlags {
    int logo = 1;
    int header = 1;
    int footer = 1;
};

// Deletes the picture and its JPEG copy. An old picture that cannot be
// deleted is told ("Error: Could not save output file, check file is not
// already open") and gives false: nothing may then be rendered over it.
bool RemoveReportPicture(const std::string& imageFile);
// Deletes an earlier output file of a report (a PDF, a picture); one that
// cannot be deleted is told as above and gives false.
bool RemoveOldReportFile(const std::string& path);

// Builds the chart of `resultsFile` drawn from `record` and writes its
// picture to `imageFile`; true when the picture was written. The record keeps
// what the build sets (series entries, steps, series count) and loses its
// data rows; with the automatic-range flag on, each step is the ceiling of a
// twentieth of its range, otherwise the steps stay as stored.
bool RenderResultChartImage(ProjectDocument& doc, const std::string& resultsFile, ChartFormat& record,
                            const std::string& imageFile);

// A rendered picture on a landscape report page: at (`left`, 3.0), 25.0 x
// 16.0, kept in proportion, then the footer and the header by their flags,
// then a page break; the caller's property set 1 is current again at the
// end. `defaultResolution` also sets the natural picture resolution to 600
// dpi. False, with nothing placed, when the picture does not exist.
bool PlaceReportPicturePage(PrintDocument& document, const ProjectDocument& doc, const ReportPageFlags& flags,
                            const std::string& headerTitle, const std::string& imageFile, double left,
                            bool defaultResolution);
// A rendered picture on a new sheet of its own, at cell A1, full size.
// False, with no sheet added, when the picture does not exist or cannot be
// read, or the sheet cannot be added.
bool PlacePictureSheet(Workbook& workbook, const std::string& sheetName, const std::string& imageFile);
// The same for a picture in memory (a PNG, JPEG, BMP or GIF file's contents);
// empty or unreadable, it adds no sheet.
bool PlacePictureDataSheet(Workbook& workbook, const std::string& sheetName, std::string picture);
// A sheet that holds one picture prints it whole on one landscape A4 page.
void PrintPictureSheetOnOnePage(Worksheet& sheet);

// One page of the combined report: the chart of `resultsFile` drawn from
// the project's `record`. False when no picture was rendered (no page then).
bool WriteReportChartPage(ProjectDocument& doc, PrintDocument& document, const ReportPageFlags& flags,
                          const std::string& resultsFile, const std::string& headerTitle, ChartFormat& record,
                          const std::string& imageFile);

// A chart below the text of a standalone summary page: 0.5 below the last
// object, as high as 0.6 of the usable width, between a tenth of that width
// from the page's left edge and as far inside the right margin. When it
// does not fit above 0.75 over the bottom margin it goes to a new page,
// framed as the summary's pages are (logo on, `pageTitle`), 0.5 below the
// top margin, and the summary's body-text property set 3 is made current.
bool WriteSummaryChartBlock(ProjectDocument& doc, PrintDocument& document, ChartFormat record,
                            const std::string& pageTitle, const std::string& imageFile,
                            const std::string& resultsFile);

// The chart on a sheet of its own in the workbook report, drawn in memory
// as a PNG picture: no picture file is written (`imageFile` only names it to
// the chart window), so nothing is deleted either.
bool WriteChartImageSheet(ProjectDocument& doc, Workbook& workbook, ChartFormat record, const std::string& sheetName,
                          const std::string& imageFile, const std::string& resultsFile);
