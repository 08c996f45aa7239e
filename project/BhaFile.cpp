#include "project/BhaFile.h"

#include "base/FileSave.h"
#include "base/HeldFile.h"
#include "base/SaveMessages.h"
#include "base/TextEncoding.h"
#include "base/TextFields.h"
#include "base/TextFiles.h"
#include "document/ProjectDocument.h"
#include "input/ComponentProperties.h"
#include "input/DrillStringEntry.h"
#include "input/DrillStringRows.h"
#include "input/StringWeight.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/UserInterface.h"
#include "project/GridClearing.h"
#include "project/ProjectCommands.h"
#include "project/TextTokens.h"

#include <cstddef>
#include <string>
#include <vector>

namespace {

// Far beyond 50 components of 61 short texts: anything larger is not a BHA file.
constexpr std::size_t kLargestBhaFile = 4u << 20;
// The file's own separator line; also the line a component can never be.
constexpr const char* kBhaEndLine = "#####";
constexpr const char* kNotBhaFileMessage = "Error: Selected file is not an Engineering BHA file";

// A BHA file may carry the markers "&dq;" and "&sq;" inside its texts; a
// reader drops them. They are dropped in one pass from left to right, so that
// dropping one can never join the characters around it into another.
constexpr std::size_t kMarkerLength = 4;

bool MarkerAt(const std::string& text, std::size_t at) {
    return text.compare(at, kMarkerLength, "&dq;") == 0 || text.compare(at, kMarkerLength, "&sq;") == 0;
}

std::string WithoutMarkers(const std::string& text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (MarkerAt(text, at)) {
            at += kMarkerLength;
            continue;
        }
        kept += text[at++];
    }
    return kept;
}

// The writer's side of the same rule: an '&' that would start a marker is
// followed by "&sq;", which the reader drops again, so a text that holds a
// marker of its own reads back as it was typed. A text without one is written
// unchanged, as before.
std::string WithMarkersGuarded(const std::string& text) {
    std::string written;
    written.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        written += text[at];
        if (MarkerAt(text, at))
            written += "&sq;";
    }
    return written;
}

std::string FirstField(const std::string& line) { return line.substr(0, line.find('\t')); }

} // namespace

bool BhaCommandsEnabled(int currentPage) { return currentPage == 0; }

std::string BhaFileText(const ProjectDocument& doc) {
    const DrillStringPageData& page = doc.m_drillStringPage;
    std::string text = std::string(kBhaFileHeader) + "\n";
    const int last = LastComponentRowWithText(page);
    for (int row = 1; row <= last; ++row) {
        const ComponentRecord& record = page.m_componentRecords[static_cast<size_t>(row)];
        for (int slot = 1; slot <= kBhaFieldCount; ++slot) {
            // A TAB or line break typed into a text would split the line.
            std::string field = WithMarkersGuarded(TabFieldText(record[slot]));
            // A reader skips a line whose first field is empty or reads as
            // one of the file's own marker lines: such a description gets a
            // trailing blank, so the component is read back.
            if (slot == 1 && (field.empty() || field == kBhaEndLine || field == kBhaFileHeader))
                field += ' ';
            text += field;
            text += slot < kBhaFieldCount ? '\t' : '\n';
        }
    }
    return text + kBhaEndLine + "\n";
}

BhaFileRead ReadBhaFile(const std::string& path) {
    BhaFileRead read;
    std::string bytes;
    int error = 0;
    const FileReadStatus status = ReadRegularFile(
        path, bytes, kLargestBhaFile,
        [](const std::string& firstLine) {
            std::string line = firstLine;
            if (line.rfind("\xEF\xBB\xBF", 0) == 0) // a UTF-8 byte-order mark
                line.erase(0, 3);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return FirstField(line) == kBhaFileHeader;
        },
        &error);
    if (status == FileReadStatus::CannotOpen || status == FileReadStatus::ReadFailed) {
        read.message = "Can't open project file " + path + " , error : " + std::to_string(error);
        return read;
    }
    std::vector<std::string> lines;
    if (status != FileReadStatus::Read || !SplitTextLines(FileBytesToUtf8(bytes), lines, kLargestBhaFile) ||
        lines.empty()) {
        read.message = kNotBhaFileMessage; // an empty file, a folder, a device or some large other file
        return read;
    }
    std::vector<std::string> tokens;
    for (size_t i = 1; i < lines.size(); ++i) {
        SplitLineToTokens(tokens, lines[i], "\t");
        if (tokens[0].empty() || tokens[0] == kBhaEndLine || tokens[0] == kBhaFileHeader)
            continue;
        // The page holds 50 components; more would not fit the grid or the records.
        if (read.rows.size() == static_cast<size_t>(kMaxDrillStringItems)) {
            read.rows.clear();
            read.message = "Error: Maximum 50 drill string items";
            return read;
        }
        BhaRow& row = read.rows.emplace_back();
        for (int f = 0; f < kBhaFieldCount; ++f) {
            row[static_cast<size_t>(f)] = WithoutMarkers(tokens[static_cast<size_t>(f)]);
        }
    }
    read.ok = true;
    return read;
}

bool ExportBhaFile(ProjectDocument& doc) {
    std::string path = UserInterface().AskSaveFileName("Save BHA File As", kBhaExportFilter, "", doc.m_strLastFolder);
    if (path.empty())
        return false;
    const size_t slash = path.find_last_of('/');
    if (path.find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos)
        path += ".BHA"; // the default extension
    if (!ReplaceFileContents(path, Utf8ToWindowsTextFile(BhaFileText(doc)))) {
        ShowMessage(FileSaveFailureMessage(path, "Error: Could not open file"));
        return false;
    }
    return true;
}

bool ImportBhaFile(ProjectDocument& doc) {
    const std::string path = UserInterface().AskOpenFileName("Open BHA File", kBhaImportFilter, doc.m_strLastFolder);
    if (path.empty())
        return false;
    doc.m_strLastFolder = FolderPartOfPath(path);

    // The whole file is read and checked before the drill string is touched,
    // so a wrong choice of file never costs the engineer the string on the page.
    const BhaFileRead read = ReadBhaFile(path);
    if (!read.ok) {
        ShowMessage(read.message);
        return false;
    }

    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_drillStringGrid;
    GridClearFromRow(grid, 1);
    const int rows = static_cast<int>(read.rows.size());
    if (rows > 1)
        grid.SetRows(rows + 1);
    for (int w = 1; w <= kComponentRecordCount - 1; ++w) {
        // Records after the last imported row are emptied too: the
        // properties of a component that is no longer in the string must not
        // turn up under the next row typed.
        ComponentRecord& record = page.m_componentRecords[static_cast<size_t>(w)];
        for (int f = 0; f < kBhaFieldCount; ++f)
            record[f + 1] = w <= rows ? read.rows[static_cast<size_t>(w - 1)][static_cast<size_t>(f)] : std::string();
        if (w <= rows)
            for (int col = 1; col <= 10; ++col)
                grid.SetTextMatrix(w, col, record[col]);
    }
    page.m_nComponentCount = rows > 0 ? rows : 1;

    // Row numbers, grey totals and weights, tool-joint cells by type and
    // option, totals and the entry row, as for a string that was typed.
    RefreshDrillStringRows(doc);
    if (grid.Rows() > 1)
        grid.Select(1, 1);
    GridAutoSizeColumns(grid);
    ShowComponentProperties(page);
    page.m_bDrillStringChanged = 1;
    UpdateBhaWeightText(doc);
    ShowMessage("BHA import succesful!");
    OnDrillStringAfterEdit(doc, 1, 1);
    doc.m_bProjectSaved = 0;
    return true;
}
