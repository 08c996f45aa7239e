#pragma once
// The page furniture of every PDF report, drawn into a print-kit document
// (centimetres, A4 with the kit's margins; see platform/printkit/PrintDocument.h):
// the combined report's page header, page footer, cover page and framed
// section title, and the one-call frame of the standalone reports.
//
// What they read of the project: the company logo (m_strLogoFile) and the
// customer's logo (m_strCustomerLogoFile), each drawn only when its file can
// be read; the product text "<m_strProductName> v<m_strVersion>"; the date,
// with the time when m_nReportDateWithTime is 1; the project name and
// description on the cover; the report colours m_crReportColours (band,
// inset, box fill, box frame).
//
// Properties: the header, footer, cover and section title save the kit's
// properties under set 1 when they start and make set 1 current again when
// they end, so a caller's own set 1 does not survive them. The summary frame
// instead takes the caller's set 1 as the look of everything it draws.

#include <string>

class PrintDocument;
class ProjectDocument;

// A rule at the top margin, the company logo at (1.0, 0.5), 4.0 x 1.25, when
// `logoFlag` is 1, and the title at y 1.0: ending at the right margin when
// `logoFlag` is 0, else centred on the page with the customer's logo right
// of it, ending at x 28.0.
void WriteReportPageHeader(PrintDocument& document, const ProjectDocument& project, const std::string& title,
                           int logoFlag);
// A rule 0.5 below the bottom margin and on it the date (from x 1.0), "Page "
// with the document's current page number, and the product text ending at
// the right margin.
void WriteReportPageFooter(PrintDocument& document, const ProjectDocument& project);
// The cover: both logos fitted into their boxes (when `logoFlag` is 1), the
// project name, description, title and date in large type from (4.5, 9.0),
// the product text, the two coloured bars; then a page break.
void WriteReportCoverPage(PrintDocument& document, const ProjectDocument& project, int logoFlag,
                          const std::string& title);
// A framed box with a coloured band 1.5 high across its top and the text
// centred in an inset box on the band.
void WriteReportSectionTitle(PrintDocument& document, const ProjectDocument& project, const std::string& text,
                             double left, double top, double right, double bottom);
// The standalone reports' frame, drawn once after opening the document and
// after every page break: rules at the top margin and 0.5 above the bottom
// margin, the title ending at the right margin, the company logo when
// `logoFlag` is 1, and the date, page number and product text on the bottom
// margin. Nothing is saved or restored.
void WriteSummaryPageFrame(PrintDocument& document, const ProjectDocument& project, int logoFlag,
                           const std::string& title);

// The footer's line at `y`: the date from x 1.0, "Page " with the current
// page number, and the product text ending at the right margin.
void WriteReportFooterLine(PrintDocument& document, const ProjectDocument& project, double y);
// The company logo at (1.0, 0.5), 4.0 x 1.25, fitted, without a frame.
void WriteCompanyLogo(PrintDocument& document, const ProjectDocument& project);

// "<product name> v<version>".
std::string ReportProductText(const ProjectDocument& project);
// Today's date, with the time when the project asks for it.
std::string ReportDateText(const ProjectDocument& project);
