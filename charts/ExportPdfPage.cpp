#include "charts/ExportPdfPage.h"

#include "base/LocaleFreeNumbers.h"
#include "base/SharedFormulas.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/ui/UserInterface.h"

#include <filesystem>

namespace {

constexpr double kExportRuleWidth = 0.05;
constexpr unsigned int kExportRuleColour = 8;

void DeleteExportPictures(const std::vector<std::string>& pictures) {
    for (const std::string& picture : pictures) {
        std::error_code ignored;
        std::filesystem::remove(picture, ignored);
    }
}

} // namespace

void WriteExportPageFooter(PrintDocument& document, const std::string& productText, bool pageNumber) {
    using PrintPos::kFree;
    document.StoreSet(1);
    document.SetFontAttr(PrintAlign::Centre, false);
    document.SetFontSize(9);
    document.SetPen(kExportRuleWidth, 0, kExportRuleColour);
    const double y = document.BottomMargin() + 0.5;
    document.Line(1.0, y, PrintPos::kRightMargin, y);
    document.Write(1.0, y, kFree, kFree, FormatDateText());
    const double width = document.RenderWrite(1.0, 1.0, kFree, kFree, productText).width;
    document.Write(document.RightMargin() - width, y, kFree, kFree, productText);
    if (pageNumber)
        document.Write((document.RightMargin() - 1.0) * 0.5 - 0.5, y, kFree, kFree,
                       "Page " + FormatInt(document.CurrentPage()));
    document.UseSet(1);
}

void WriteExportPageTitle(PrintDocument& document, const std::string& title, const std::string& logoFile,
                          bool framedLogo) {
    using PrintPos::kFree;
    document.StoreSet(1);
    document.SetFontAttr(PrintAlign::Centre, false);
    document.SetFontSize(11);
    document.SetPen(kExportRuleWidth, 0, kExportRuleColour);
    document.Line(1.0, PrintPos::kTopMargin, PrintPos::kRightMargin, PrintPos::kTopMargin);
    if (framedLogo) {
        document.SetPictureBestFit(true);
        document.Picture(1.0, 0.5, -4.0, -1.75, logoFile);
    } else {
        // Drawn in the caller's properties without a frame, then back to the title's.
        document.StoreSet(2);
        document.UseSet(1);
        document.SetPenSize(0.0);
        document.SetPictureBestFit(true);
        document.Picture(1.0, 0.5, -4.0, -1.75, logoFile);
        document.UseSet(2);
    }
    const double width = document.RenderWrite(1.0, 1.0, kFree, kFree, title).width;
    document.Write(document.RightMargin() - width, 1.0, kFree, kFree, title);
    document.UseSet(1);
}

bool SaveExportPdf(const std::string& folder, bool picturesWritten, const std::vector<std::string>& pictures,
                   const std::function<void(PrintDocument&)>& layout) {
    if (!picturesWritten) {
        DeleteExportPictures(pictures);
        ShowMessage(kExportPdfFailure);
        return false;
    }
    const std::string path = UserInterface().AskSaveFileName(kExportPdfDialogTitle, kExportPdfFilter, "", folder);
    if (path.empty()) {
        DeleteExportPictures(pictures);
        return false;
    }
    // A file left from before is never shown as this export's result.
    std::error_code error;
    std::filesystem::remove(path, error);
    bool written = false;
    if (!error && !std::filesystem::exists(path, error)) {
        PrintDocument document(path);
        layout(document);
        written = document.Write(path);
    }
    DeleteExportPictures(pictures);
    if (!written) {
        ShowMessage(kExportPdfFailure);
        return false;
    }
    OpenWrittenReport(path);
    return true;
}
