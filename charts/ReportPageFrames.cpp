#include "charts/ReportPageFrames.h"

#include "base/LocaleFreeNumbers.h"
#include "base/SharedFormulas.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/PrintDocument.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using PrintPos::kFree;

// The rules of the frames: 0.05 cm in colour word 8 (all but black).
constexpr double kFrameRuleWidth = 0.05;
constexpr unsigned int kFrameRuleColour = 8;

// Logos in the header and the summary frame: at (1.0, 0.5), 4.0 x 1.25.
constexpr double kLogoLeft = 1.0;
constexpr double kLogoTop = 0.5;
constexpr double kLogoWidth = 4.0;
constexpr double kLogoHeight = 1.25;
// The customer's logo in the header ends at x 28.0 and at y 1.75.
constexpr double kSecondLogoRight = 28.0;
constexpr double kSecondLogoBottom = 1.75;
constexpr double kTitleTop = 1.0;

// The cover's logo boxes: from x 4.5 to 14.0, 9.5 wide.
constexpr double kCoverBoxLeft = 4.5;
constexpr double kCoverBoxRight = 14.0;
constexpr double kCoverBoxWidth = 9.5;

unsigned int ReportColour(const ProjectDocument& project, size_t index) { return project.m_crReportColours[index]; }

// Fits a logo of natural size `natural` into the cover box from `top`,
// `boxHeight` high, and places it there with best fit. A picture taller than
// the box is brought to its height, even where that passes the box's right
// edge; one exactly as tall keeps its height and ends at the box's right edge
// when wider than the box; a lower one at least as wide as the box fills its
// width at its natural height; a smaller one is enlarged to the box's width,
// or to its height when taller than wide or when the width would make it too
// tall.
void PlaceCoverLogo(PrintDocument& document, const PrintSize& natural, double top, double boxHeight,
                    const std::string& path) {
    const double w = natural.width;
    const double h = natural.height;
    double right = kCoverBoxLeft + w;
    double height = h;
    if (h > boxHeight) {
        height = boxHeight;
        right = kCoverBoxLeft + boxHeight * w / h;
    } else if (h == boxHeight) {
        right = w > kCoverBoxWidth ? kCoverBoxRight : kCoverBoxLeft + w;
    } else if (w >= kCoverBoxWidth) {
        right = kCoverBoxRight;
    } else if (h > w) {
        height = boxHeight;
        right = kCoverBoxLeft + boxHeight * w / h;
    } else {
        height = kCoverBoxWidth * h / w;
        right = kCoverBoxRight;
        if (height > boxHeight) {
            height = boxHeight;
            right = kCoverBoxLeft + boxHeight * w / h;
        }
    }
    document.Picture(kCoverBoxLeft, top, right, top + height, path);
}

} // namespace

// The date, the page number and the product text along one line.
void WriteReportFooterLine(PrintDocument& document, const ProjectDocument& project, double y) {
    document.Write(1.0, y, kFree, kFree, ReportDateText(project));
    const std::string product = ReportProductText(project);
    const double width = document.RenderWrite(1.0, 1.0, kFree, kFree, product).width;
    document.Write(document.RightMargin() - width, y, kFree, kFree, product);
    document.Write((document.RightMargin() - 1.0) * 0.5 - 0.5, y, kFree, kFree,
                   "Page " + FormatInt(document.CurrentPage()));
}

void WriteCompanyLogo(PrintDocument& document, const ProjectDocument& project) {
    document.SetPictureBestFit(true);
    document.SetPenSize(0.0);
    document.Picture(kLogoLeft, kLogoTop, -kLogoWidth, -kLogoHeight, project.m_strLogoFile);
}


std::string ReportProductText(const ProjectDocument& project) {
    return project.m_strProductName + " v" + project.m_strVersion;
}

std::string ReportDateText(const ProjectDocument& project) {
    return project.m_nReportDateWithTime == 1 ? FormatDateTimeText() : FormatDateText();
}

void WriteReportPageHeader(PrintDocument& document, const ProjectDocument& project, const std::string& title,
                           int logoFlag) {
    document.StoreSet(1);
    document.SetFontAttr(PrintAlign::Centre, false);
    document.SetFontSize(8);
    document.SetPen(kFrameRuleWidth, 0, kFrameRuleColour);
    document.Line(1.0, PrintPos::kTopMargin, PrintPos::kRightMargin, PrintPos::kTopMargin);
    if (logoFlag == 1)
        WriteCompanyLogo(document, project);

    const double width = document.RenderWrite(1.0, 1.0, kFree, kFree, title).width;
    const double left =
        logoFlag == 0 ? document.RightMargin() - width : document.PageWidth() * 0.5 - width * 0.5;
    document.Write(left, kTitleTop, kFree, kFree, title);
    const double titleRight = document.LastObject().right;

    if (logoFlag != 0) {
        document.SetPictureBestFit(true);
        document.SetPenSize(0.0);
        const std::optional<PrintSize> logo =
            document.RenderPicture(1.0, 1.0, kFree, kFree, project.m_strCustomerLogoFile);
        if (logo && logo->height > 0.0) {
            const double left2 = std::max(titleRight, kSecondLogoRight - kLogoHeight * logo->width / logo->height);
            document.Picture(left2, kLogoTop, kSecondLogoRight, kSecondLogoBottom, project.m_strCustomerLogoFile);
        }
    }
    document.UseSet(1);
}

void WriteReportPageFooter(PrintDocument& document, const ProjectDocument& project) {
    document.StoreSet(1);
    document.SetFontAttr(PrintAlign::Centre, false);
    document.SetFontSize(9);
    document.SetPen(kFrameRuleWidth, 0, kFrameRuleColour);
    const double y = document.BottomMargin() + 0.5;
    document.Line(1.0, y, PrintPos::kRightMargin, y);
    WriteReportFooterLine(document, project, y);
    document.UseSet(1);
}

void WriteSummaryPageFrame(PrintDocument& document, const ProjectDocument& project, int logoFlag,
                           const std::string& title) {
    document.SetFontSize(8);
    document.UseSet(1);
    document.Line(1.0, PrintPos::kTopMargin, PrintPos::kRightMargin, PrintPos::kTopMargin);
    const double lowerRule = document.BottomMargin() - 0.5;
    document.Line(1.0, lowerRule, PrintPos::kRightMargin, lowerRule);
    const double width = document.RenderWrite(1.0, 1.0, kFree, kFree, title).width;
    document.Write(document.RightMargin() - width, kTitleTop, kFree, kFree, title);
    if (logoFlag == 1)
        WriteCompanyLogo(document, project);
    WriteReportFooterLine(document, project, document.BottomMargin());
}

void WriteReportSectionTitle(PrintDocument& document, const ProjectDocument& project, const std::string& text,
                             double left, double top, double right, double bottom) {
    document.StoreSet(1);
    document.SetPenSize(0.02);
    document.SetBkgColor(ReportColour(project, 2));
    document.SetPenColor(ReportColour(project, 3));
    document.SetBkgMode(PrintBackground::Filled);
    document.Box(left, top, right, bottom);
    document.SetBkgColor(ReportColour(project, 0));
    document.Box(left, top, right, top + 1.5);
    document.SetPenColor(ReportColour(project, 1));
    document.SetBkgColor(ReportColour(project, 1));
    document.SetFontAttr(PrintAlign::Centre, true);
    document.SetFontSize(11);
    document.WriteBox(left + 7.0, top + 0.25, right - 7.0, top + 0.85, text);
    document.UseSet(1);
}

void WriteReportCoverPage(PrintDocument& document, const ProjectDocument& project, int logoFlag,
                          const std::string& title) {
    if (logoFlag == 1) {
        document.SetPictureBestFit(true);
        document.SetPenSize(0.0);
        if (const auto upper = document.RenderPicture(1.0, 1.0, kFree, kFree, project.m_strLogoFile))
            PlaceCoverLogo(document, *upper, 5.0, 3.0, project.m_strLogoFile);
        if (const auto lower = document.RenderPicture(1.0, 1.0, kFree, kFree, project.m_strCustomerLogoFile))
            PlaceCoverLogo(document, *lower, 14.5, 3.5, project.m_strCustomerLogoFile);
    }

    document.StoreSet(1);
    document.SetFontAttr(PrintAlign::Centre, true);
    document.SetFontSize(22);
    document.SetPen(0.1, 0, kFrameRuleColour);
    std::vector<std::string> lines;
    for (const std::string* optional : {&project.m_strProjectName, &project.m_strProjectDescription})
        if (!optional->empty())
            lines.push_back(*optional);
    lines.push_back(title);
    lines.push_back(ReportDateText(project));
    lines.push_back(" ");
    double y = 9.0;
    for (const std::string& line : lines) {
        document.Write(kCoverBoxLeft, y, kFree, kFree, line);
        y = PrintPos::kLastBottom;
    }

    document.SetFontSize(10);
    const std::string product = ReportProductText(project);
    const PrintSize size = document.RenderWrite(1.0, 1.0, kFree, kFree, product);
    document.Write(26.0 - size.width, 18.0 - size.height, 26.0, 18.0, product);

    document.SetPenColor(ReportColour(project, 0));
    document.SetBkgColor(ReportColour(project, 0));
    document.SetBkgMode(PrintBackground::Filled);
    document.Box(3.0, 5.0, 3.5, 18.0);
    document.Box(27.0, 5.0, 28.0, 18.0);
    document.UseSet(1);
    document.PageBreak();
}
