// The report templates file on any bytes, worked on as the engineer works
// the report selection window's "Pre-Defined Reports": up to eight presses
// of Add, Update, Delete or a choice from the list, each with a name typed
// and boxes ticked. Input: one byte for the number of presses, then per
// press a byte for the button, a byte for the list item, a byte for the box
// to flip and the name up to a byte 0x01; the rest is the file.
//
// A file the window refused is never written: it stays byte for byte as it
// was. A file the window wrote reads back without a message to the same
// list the window holds, and writing that list again gives the same bytes.

#include "document/ProjectDocument.h"
#include "fuzz/common/FuzzBytes.h"
#include "fuzz/common/FuzzChecks.h"
#include "fuzz/common/FuzzScratch.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "reports/ReportSelection.h"
#include "reports/ReportTemplatesFile.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string TemplatesFuzzFileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

struct TemplatesFuzzPress {
    int button = 0;
    int item = 0;
    int box = 0;
    std::string name;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes bytes(data, size);
    std::vector<TemplatesFuzzPress> presses(static_cast<std::size_t>(bytes.Choice(9)));
    for (TemplatesFuzzPress& press : presses) {
        press.button = bytes.Choice(4);
        press.item = bytes.Byte() % 16 - 1; // -1: nothing chosen
        press.box = bytes.Choice(kReportFlagCount);
        press.name = bytes.TextUntil('\x01');
    }
    const std::string path = FuzzScratch::WriteFile("Report_Templates.txt", bytes.Rest());
    const std::string original = TemplatesFuzzFileBytes(path);

    static ProjectDocument* doc = [] {
        auto* made = new ProjectDocument;
        made->ApplyInitialRecordValues();
        return made;
    }();
    doc->m_strReportTemplatesFile = path;
    doc->m_strLogoFile.clear();
    ScriptedUserInterface ui{[](const std::string&) {}};
    ReportSelection window(*doc);
    const bool refused = !window.m_bTemplatesFileRead;
    FuzzCheck(!refused || window.m_templates.empty(), "a refused file lists selections");

    bool written = false;
    for (const TemplatesFuzzPress& press : presses) {
        window.m_strReportName = press.name;
        window.m_nBoxes[static_cast<std::size_t>(press.box)] ^= 1;
        window.m_nReportType = press.item < 0 ? 0 : press.item % kReportTypeCount;
        window.m_nTemplateSelection = press.item;
        const std::size_t before = window.m_templates.size();
        switch (press.button) {
        case 0:
            window.OnAddTemplate();
            break;
        case 1:
            window.OnUpdateTemplate();
            break;
        case 2:
            window.OnDeleteTemplate();
            FuzzCheck(window.m_templates.size() + 1 >= before, "Delete removed more than one selection");
            break;
        default:
            window.ApplyTemplate();
            break;
        }
        written = written || TemplatesFuzzFileBytes(path) != original;
        if (refused && !window.m_bTemplatesFileRead)
            FuzzCheck(!written, "a refused templates file was written over");
    }
    if (!written)
        return 0;

    // What the window wrote is what it holds, and writes back the same.
    const std::string first = TemplatesFuzzFileBytes(path);
    std::vector<ReportTemplateRecord> read;
    FuzzCheck(ReadReportTemplates(path, read), "a written templates file is refused");
    // Names are written fit for the format (a TAB or line break as a blank,
    // Windows-1252), so only the rest of each selection is compared.
    FuzzCheck(read.size() == window.m_templates.size(), "the written file holds other selections than the window");
    for (std::size_t i = 0; i < read.size(); ++i)
        FuzzCheck(read[i].reportType == window.m_templates[i].reportType &&
                      read[i].ticks == window.m_templates[i].ticks && !read[i].name.empty(),
                  "selection " + std::to_string(i) + " reads back other than the window holds it");
    FuzzCheck(WriteReportTemplates(path, read), "a written templates file cannot be written again");
    FuzzCheck(TemplatesFuzzFileBytes(path) == first, "writing a written templates file changed it");
    return 0;
}
