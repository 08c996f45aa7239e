#include "platform/spreadsheet/XlsxWorkbookWriter.h"

#include "base/FileSave.h"
#include "base/LocaleFreeNumbers.h"
#include "base/SaveMessages.h"
#include "base/TextEncoding.h"
#include "platform/spreadsheet/ExcelPalette.h"
#include "platform/spreadsheet/Workbook.h"

#include <xlsxwriter.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace {

// A workbook's drawing counts 96 pixels to the inch.
constexpr double kXlsxPixelsPerInch = 96.0;

struct PictureResolution {
    double x = kXlsxPixelsPerInch;
    double y = kXlsxPixelsPerInch;
};

std::uint32_t XlsxBigEndian32(const std::string& bytes, size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

// The resolution the spreadsheet library reads from a picture's header, as
// it reads it: a PNG's pHYs chunk in pixels per metre (unit 1) times 0.0254,
// 96 for none, another unit or 0. The pictures a workbook holds are PNG files
// or bitmaps, whose header resolution the library does not read (96).
PictureResolution XlsxPictureResolution(const std::string& bytes) {
    PictureResolution dpi;
    static constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 8 || bytes.compare(0, 8, kPngSignature, 8) != 0)
        return dpi;
    for (size_t at = 8; at + 8 <= bytes.size();) {
        const std::uint32_t length = XlsxBigEndian32(bytes, at);
        const std::string type = bytes.substr(at + 4, 4);
        if (type == "IDAT" || type == "IEND" || length > bytes.size() - at - 8)
            break;
        if (type == "pHYs" && length >= 9) {
            const std::uint32_t x = XlsxBigEndian32(bytes, at + 8);
            const std::uint32_t y = XlsxBigEndian32(bytes, at + 12);
            if (bytes[at + 16] == 1) {
                if (x > 0)
                    dpi.x = x * 0.0254;
                if (y > 0)
                    dpi.y = y * 0.0254;
            }
            break;
        }
        at += 12 + static_cast<size_t>(length);
    }
    return dpi;
}

// libxlsxwriter formats numbers with the C library's printf, which follows the
// user's locale: under a German locale it would write "100,5" and corrupt the
// file. This switches the calling thread to the "C" locale while it lives.
class XlsxWriterCLocale {
public:
    XlsxWriterCLocale() {
        m_cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        if (m_cLocale)
            m_previous = uselocale(m_cLocale);
    }
    ~XlsxWriterCLocale() {
        if (m_cLocale) {
            uselocale(m_previous);
            freelocale(m_cLocale);
        }
    }
    XlsxWriterCLocale(const XlsxWriterCLocale&) = delete;
    XlsxWriterCLocale& operator=(const XlsxWriterCLocale&) = delete;

private:
    locale_t m_cLocale = static_cast<locale_t>(nullptr);
    locale_t m_previous = static_cast<locale_t>(nullptr);
};

// The file format requires UTF-8 and a text of at most 32,767 characters. A
// text that is not UTF-8 is taken as Windows-1252 (the code page of the
// program's older text files); control characters the format cannot hold
// become blanks.
std::string XlsxWriterCleanText(const std::string& text) {
    const std::string utf8 = IsValidUtf8(text) ? text : Windows1252ToUtf8(text);
    std::string out;
    out.reserve(utf8.size());
    size_t characters = 0;
    for (char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        const bool startsCharacter = (b & 0xC0) != 0x80;
        if (startsCharacter && ++characters > 32767)
            break;
        out += b < 0x20 && b != '\t' && b != '\n' && b != '\r' ? ' ' : c;
    }
    return out;
}

size_t XlsxWriterCharacterCount(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Width in characters a cell needs to show its value without clipping.
double XlsxWriterCellWidth(const Worksheet::Cell& cell) {
    if (cell.format && cell.format->Wrap())
        return 0.0; // a wrapped text takes the column's width, not the other way round
    size_t characters = 0;
    if (cell.kind == Worksheet::Cell::Kind::Text)
        characters = XlsxWriterCharacterCount(cell.text);
    else if (cell.kind == Worksheet::Cell::Kind::Number)
        characters = std::min<size_t>(FormatShortest(cell.number).size(), 11); // General shows up to 11
    if (characters == 0)
        return 0.0;
    double factor = 1.0;
    if (cell.format && cell.format->Font()) {
        factor = std::clamp(cell.format->Font()->Size(), 1.0, 409.0) / 11.0;
        if (cell.format->Font()->Bold())
            factor *= 1.1;
    }
    return static_cast<double>(characters) * 1.1 * factor + 1.0;
}

lxw_format* XlsxWriterMakeFormat(lxw_workbook* book, const CellFormat& source) {
    lxw_format* format = workbook_add_format(book);
    if (!format)
        return nullptr;
    if (const CellFont* font = source.Font()) {
        if (font->Size() >= 1.0 && font->Size() <= 409.0)
            format_set_font_size(format, font->Size());
        if (font->Bold())
            format_set_bold(format);
        if (auto rgb = ExcelPaletteRgb(font->Colour()))
            format_set_font_color(format, *rgb);
    }
    if (!source.NumberFormat().empty())
        format_set_num_format(format, XlsxWriterCleanText(source.NumberFormat()).c_str());
    switch (source.Horizontal()) {
    case HorizontalAlign::Left: format_set_align(format, LXW_ALIGN_LEFT); break;
    case HorizontalAlign::Centre: format_set_align(format, LXW_ALIGN_CENTER); break;
    case HorizontalAlign::Right: format_set_align(format, LXW_ALIGN_RIGHT); break;
    case HorizontalAlign::General: break;
    }
    switch (source.Vertical()) {
    case VerticalAlign::Top: format_set_align(format, LXW_ALIGN_VERTICAL_TOP); break;
    case VerticalAlign::Centre: format_set_align(format, LXW_ALIGN_VERTICAL_CENTER); break;
    case VerticalAlign::Justify: format_set_align(format, LXW_ALIGN_VERTICAL_JUSTIFY); break;
    case VerticalAlign::Distributed: format_set_align(format, LXW_ALIGN_VERTICAL_DISTRIBUTED); break;
    case VerticalAlign::Bottom: break;
    }
    if (source.Wrap())
        format_set_text_wrap(format);
    if (source.BorderLeft())
        format_set_left(format, static_cast<uint8_t>(source.BorderLeft()));
    if (source.BorderRight())
        format_set_right(format, static_cast<uint8_t>(source.BorderRight()));
    if (source.BorderTop())
        format_set_top(format, static_cast<uint8_t>(source.BorderTop()));
    if (source.BorderBottom())
        format_set_bottom(format, static_cast<uint8_t>(source.BorderBottom()));
    if (source.FillPattern() == kFillSolid) {
        format_set_pattern(format, LXW_PATTERN_SOLID);
        // For a solid fill the cell shows the pattern's foreground, which
        // libxlsxwriter takes from the background colour.
        if (auto rgb = ExcelPaletteRgb(source.FillColour()))
            format_set_bg_color(format, *rgb);
    } else if (source.FillPattern() == kFillGrey0625) {
        format_set_pattern(format, LXW_PATTERN_GRAY_0625);
        if (auto rgb = ExcelPaletteRgb(source.FillColour()))
            format_set_fg_color(format, *rgb);
    }
    return format;
}

// Everything of a format that XlsxWriterMakeFormat writes, as one text: two
// formats with the same key give the same cell look. (Keep the two in step.)
std::string XlsxWriterFormatKey(const CellFormat& source) {
    std::string key;
    if (const CellFont* font = source.Font())
        key = FormatShortest(font->Size()) + (font->Bold() ? "b" : "") + "c" + FormatInt(font->Colour());
    key += "|" + FormatInt(static_cast<int>(source.Horizontal())) + FormatInt(static_cast<int>(source.Vertical())) +
           (source.Wrap() ? "w" : "") + "|" + FormatInt(source.BorderLeft()) + "," + FormatInt(source.BorderRight()) +
           "," + FormatInt(source.BorderTop()) + "," + FormatInt(source.BorderBottom()) + "|" +
           FormatInt(source.FillPattern()) + "," + FormatInt(source.FillColour()) + "|" + source.NumberFormat();
    return key;
}

uint8_t XlsxWriterObjectPosition(PicturePosition position) {
    switch (position) {
    case PicturePosition::MoveOnly: return LXW_OBJECT_MOVE_DONT_SIZE;
    case PicturePosition::Absolute: return LXW_OBJECT_DONT_MOVE_DONT_SIZE;
    case PicturePosition::MoveAndSize: break;
    }
    return LXW_OBJECT_MOVE_AND_SIZE;
}

class XlsxSheetEmitter {
public:
    XlsxSheetEmitter(lxw_worksheet* sheet, const Worksheet& source,
                     const std::unordered_map<const CellFormat*, lxw_format*>& formats,
                     const std::vector<Workbook::Picture>& pictures)
        : m_sheet(sheet), m_source(source), m_formats(formats), m_pictures(pictures) {}

    void Emit() {
        EmitColumns();
        EmitRows();
        EmitCells();
        EmitMerges();
        EmitPictures();
        EmitPageSetup();
    }

private:
    lxw_format* FormatOf(const CellFormat* format) const {
        auto it = m_formats.find(format);
        return it == m_formats.end() ? nullptr : it->second;
    }

    // A merged title spread over several columns does not widen its first one.
    bool SpansColumns(int row, int column) const {
        for (const auto& range : m_source.MergedRanges())
            if (range.firstColumn != range.lastColumn && row >= range.firstRow && row <= range.lastRow &&
                column >= range.firstColumn && column <= range.lastColumn)
                return true;
        return false;
    }

    void EmitColumns() {
        const auto& columns = m_source.Columns();
        std::vector<double> contentWidth(columns.size(), 0.0);
        bool anyFit = std::any_of(columns.begin(), columns.end(), [](const auto& c) { return c.fitToContents; });
        if (anyFit) {
            const auto& rows = m_source.Rows();
            for (size_t r = 0; r < rows.size(); ++r)
                for (size_t c = 0; c < rows[r].size() && c < columns.size(); ++c)
                    if (columns[c].fitToContents && !SpansColumns(static_cast<int>(r), static_cast<int>(c)))
                        contentWidth[c] = std::max(contentWidth[c], XlsxWriterCellWidth(rows[r][c]));
        }
        for (size_t c = 0; c < columns.size(); ++c) {
            const auto& setting = columns[c];
            if (!setting.set)
                continue;
            double width = setting.width;
            if (setting.fitToContents)
                width = std::min(std::max(width, contentWidth[c]), 255.0);
            lxw_row_col_options options{};
            options.hidden = setting.hidden ? LXW_TRUE : LXW_FALSE;
            auto col = static_cast<lxw_col_t>(c);
            worksheet_set_column_opt(m_sheet, col, col, width, nullptr, &options);
        }
    }

    void EmitRows() {
        for (const auto& [row, setting] : m_source.RowSettings()) {
            lxw_row_col_options options{};
            options.hidden = setting.hidden ? LXW_TRUE : LXW_FALSE;
            worksheet_set_row_opt(m_sheet, static_cast<lxw_row_t>(row), setting.height, nullptr, &options);
        }
    }

    void EmitCell(lxw_row_t row, lxw_col_t col, const Worksheet::Cell& cell) {
        lxw_format* format = FormatOf(cell.format);
        switch (cell.kind) {
        case Worksheet::Cell::Kind::Number: worksheet_write_number(m_sheet, row, col, cell.number, format); break;
        case Worksheet::Cell::Kind::Text:
            if (cell.text.empty())
                worksheet_write_blank(m_sheet, row, col, format);
            else
                worksheet_write_string(m_sheet, row, col, XlsxWriterCleanText(cell.text).c_str(), format);
            break;
        case Worksheet::Cell::Kind::None:
            if (format)
                worksheet_write_blank(m_sheet, row, col, format);
            break;
        }
    }

    void EmitCells() {
        const auto& rows = m_source.Rows();
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                EmitCell(static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), rows[r][c]);
    }

    void EmitMerges() {
        for (const auto& range : m_source.MergedRanges()) {
            const Worksheet::Cell* first = m_source.CellAt(range.firstRow, range.firstColumn);
            lxw_format* format = first ? FormatOf(first->format) : nullptr;
            auto r0 = static_cast<lxw_row_t>(range.firstRow), r1 = static_cast<lxw_row_t>(range.lastRow);
            auto c0 = static_cast<lxw_col_t>(range.firstColumn), c1 = static_cast<lxw_col_t>(range.lastColumn);
            worksheet_merge_range(m_sheet, r0, c0, r1, c1, "", format);
            if (first)
                EmitCell(r0, c0, *first);
        }
    }

    void EmitPictures() {
        for (const auto& placed : m_source.Pictures()) {
            if (placed.pictureId < 0 || static_cast<size_t>(placed.pictureId) >= m_pictures.size())
                continue; // a picture that could not be read leaves its place empty
            const std::string& bytes = m_pictures[static_cast<size_t>(placed.pictureId)].bytes;
            lxw_image_options options{};
            options.x_offset = placed.xOffset;
            options.y_offset = placed.yOffset;
            // The library sizes a picture by the resolution its header
            // declares (96 / dpi): scaled back, a picture is placed by its
            // pixels at the workbook's resolution, so a 72 dpi logo is not
            // 4/3 larger and a damaged header does not make it a dot.
            const PictureResolution dpi = XlsxPictureResolution(bytes);
            options.x_scale = placed.scale * dpi.x / kXlsxPixelsPerInch;
            options.y_scale = placed.scale * dpi.y / kXlsxPixelsPerInch;
            options.object_position = XlsxWriterObjectPosition(placed.position);
            worksheet_insert_image_buffer_opt(m_sheet, static_cast<lxw_row_t>(placed.row),
                                              static_cast<lxw_col_t>(placed.column),
                                              reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                              &options);
        }
    }

    void EmitPageSetup() {
        constexpr size_t kMostBreaks = 1023; // the file format's limit per sheet
        if (!m_source.RowPageBreaks().empty()) {
            std::vector<lxw_row_t> breaks;
            for (int row : m_source.RowPageBreaks())
                if (breaks.size() < kMostBreaks)
                    breaks.push_back(static_cast<lxw_row_t>(row));
            breaks.push_back(0);
            worksheet_set_h_pagebreaks(m_sheet, breaks.data());
        }
        if (!m_source.ColumnPageBreaks().empty()) {
            std::vector<lxw_col_t> breaks;
            for (int column : m_source.ColumnPageBreaks())
                if (breaks.size() < kMostBreaks)
                    breaks.push_back(static_cast<lxw_col_t>(column));
            breaks.push_back(0);
            worksheet_set_v_pagebreaks(m_sheet, breaks.data());
        }
        if (m_source.HasPrintArea()) {
            const auto& area = m_source.PrintArea();
            worksheet_print_area(m_sheet, static_cast<lxw_row_t>(area.firstRow),
                                 static_cast<lxw_col_t>(area.firstColumn), static_cast<lxw_row_t>(area.lastRow),
                                 static_cast<lxw_col_t>(area.lastColumn));
        }
        // The library's print scale switches fitting off: fitting, when
        // asked for, is written alone.
        if (m_source.HasFitToPages())
            worksheet_fit_to_pages(m_sheet, static_cast<uint16_t>(m_source.FitWide()),
                                   static_cast<uint16_t>(m_source.FitTall()));
        else if (m_source.PrintZoom() != 100)
            worksheet_set_print_scale(m_sheet, static_cast<uint16_t>(m_source.PrintZoom()));
        if (m_source.Landscape())
            worksheet_set_landscape(m_sheet);
        if (m_source.Paper() > 0)
            worksheet_set_paper(m_sheet, static_cast<uint8_t>(m_source.Paper()));
        worksheet_set_margins(m_sheet, m_source.LeftMargin(), m_source.RightMargin(), -1, -1);
        EmitHeaderFooter(m_source.Header(), worksheet_set_header_opt);
        EmitHeaderFooter(m_source.Footer(), worksheet_set_footer_opt);
        if (!m_source.GridlinesShown())
            worksheet_gridlines(m_sheet, LXW_HIDE_ALL_GRIDLINES);
    }

    using HeaderFooterSetter = lxw_error (*)(lxw_worksheet*, const char*, lxw_header_footer_options*);
    void EmitHeaderFooter(const Worksheet::HeaderFooter& source, HeaderFooterSetter setter) {
        if (source.text.empty())
            return;
        lxw_header_footer_options options{};
        options.margin = source.margin;
        setter(m_sheet, XlsxWriterCleanText(source.text).c_str(), &options);
    }

    lxw_worksheet* m_sheet;
    const Worksheet& m_source;
    const std::unordered_map<const CellFormat*, lxw_format*>& m_formats;
    const std::vector<Workbook::Picture>& m_pictures;
};

// Pictures keep their own size in every spreadsheet program. The library
// anchors a picture to the cell under its top-left corner and to the cell
// under its bottom-right corner, computed with Excel's default column width
// and row height; a program whose default font is another (LibreOffice
// without Calibri) makes the cells wider or taller and stretches the picture
// between them: a chart came out 20 % wider than high, its 45-degree lines
// drawn at 40 degrees. A one-cell anchor holds the top-left cell and the
// picture's own extent, which every program draws at that size (a picture
// that moves with its cells, whether or not they size it, becomes one).
std::string XlsxOneCellPictureAnchors(const std::string& xml) {
    const std::string open = "<xdr:twoCellAnchor";
    const std::string close = "</xdr:twoCellAnchor>";
    std::string out;
    out.reserve(xml.size());
    size_t at = 0;
    for (size_t start = xml.find(open); start != std::string::npos; start = xml.find(open, at)) {
        const size_t end = xml.find(close, start);
        const size_t openEnd = xml.find('>', start);
        if (end == std::string::npos || openEnd == std::string::npos || openEnd > end)
            break;
        const std::string anchor = xml.substr(openEnd + 1, end - openEnd - 1);
        const size_t to = anchor.find("<xdr:to>");
        const size_t toEnd = anchor.find("</xdr:to>");
        const size_t ext = anchor.find("<a:ext ");
        const size_t extEnd = ext == std::string::npos ? ext : anchor.find("/>", ext);
        out.append(xml, at, start - at);
        // A picture placed to stay where it is whatever the cells do keeps
        // its anchor: a one-cell anchor would move with its cell.
        const bool absolute = xml.compare(start, openEnd - start, open + " editAs=\"absolute\"") == 0;
        if (absolute || anchor.find("<xdr:pic>") == std::string::npos || to == std::string::npos ||
            toEnd == std::string::npos || extEnd == std::string::npos || toEnd < to) {
            out.append(xml, start, end + close.size() - start); // left as written
        } else {
            out += "<xdr:oneCellAnchor>";
            out.append(anchor, 0, to);
            out += "<xdr:ext " + anchor.substr(ext + 7, extEnd - ext - 7) + "/>";
            out.append(anchor, toEnd + 9, std::string::npos);
            out += "</xdr:oneCellAnchor>";
        }
        at = end + close.size();
    }
    out.append(xml, at, std::string::npos);
    return out;
}

// Rewrites the drawings of the workbook `bytes` (a whole .xlsx file) with
// one-cell picture anchors, in memory. False when it cannot be rewritten.
bool XlsxPinPictureSizes(std::string& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    // The archive is rewritten in place, in storage the library owns: its
    // writer keeps the unchanged start of the old archive and writes after
    // it, freeing what it no longer needs.
    void* copy = std::malloc(bytes.size());
    if (!copy)
        return false;
    std::memcpy(copy, bytes.data(), bytes.size());
    zip_source_t* buffer = zip_source_buffer_create(copy, bytes.size(), 1, &error);
    zip_error_fini(&error);
    if (!buffer) {
        std::free(copy);
        return false;
    }
    zip_source_keep(buffer); // the rewritten archive is read back from it after the close
    zip_error_init(&error);
    zip_t* archive = zip_open_from_source(buffer, 0, &error);
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(buffer);
        zip_source_free(buffer);
        return false;
    }
    const auto fail = [archive, buffer] {
        zip_discard(archive);
        zip_source_free(buffer);
        return false;
    };
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    std::vector<std::unique_ptr<std::string>> texts; // alive until the archive is written
    for (zip_int64_t i = 0; i < entries; ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        if (!name || std::strncmp(name, "xl/drawings/drawing", 19) != 0)
            continue;
        zip_stat_t stat;
        zip_stat_init(&stat);
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !file) {
            if (file)
                zip_fclose(file);
            return fail();
        }
        std::string xml(static_cast<size_t>(stat.size), '\0');
        const zip_int64_t read = zip_fread(file, xml.data(), stat.size);
        zip_fclose(file);
        if (read != static_cast<zip_int64_t>(stat.size))
            return fail();
        texts.push_back(std::make_unique<std::string>(XlsxOneCellPictureAnchors(xml)));
        zip_source_t* source = zip_source_buffer(archive, texts.back()->data(), texts.back()->size(), 0);
        if (!source || zip_file_replace(archive, static_cast<zip_uint64_t>(i), source, 0) != 0) {
            if (source)
                zip_source_free(source);
            return fail();
        }
    }
    if (zip_close(archive) != 0)
        return fail();
    // The buffer now holds the archive as written.
    std::string rewritten;
    zip_stat_t written;
    zip_stat_init(&written);
    bool read =
        zip_source_stat(buffer, &written) == 0 && (written.valid & ZIP_STAT_SIZE) != 0 && zip_source_open(buffer) == 0;
    if (read) {
        rewritten.resize(static_cast<size_t>(written.size));
        read = zip_source_read(buffer, rewritten.data(), written.size) == static_cast<zip_int64_t>(written.size);
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    if (!read)
        return false;
    bytes = std::move(rewritten);
    return true;
}

// The whole of a file open at `fd`, from its start. False on a read error.
bool XlsxWriterReadAll(int fd, std::string& bytes) {
    bytes.clear();
    if (lseek(fd, 0, SEEK_SET) != 0)
        return false;
    char chunk[65536];
    for (;;) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        bytes.append(chunk, static_cast<size_t>(n));
    }
}

} // namespace

bool XlsxWorkbookWriter::Save(const std::string& path, std::string& error, bool* placeRefused) const {
    if (placeRefused)
        *placeRefused = false;
    if (path.empty()) {
        error = "No file name was given for the workbook.";
        return false;
    }
    // The library writes its file by name. It is given a file in memory,
    // named through this process's own descriptor, that no one else can
    // reach; the finished bytes are then saved as every file of the program
    // is (ReplaceFileContents): into a new file in the folder that the path,
    // walked one folder at a time, reached, renamed over the old one there.
    const int memory = memfd_create("workbook.xlsx", MFD_CLOEXEC);
    if (memory < 0) {
        error = "Could not start the workbook \"" + path + "\": " + std::strerror(errno);
        return false;
    }
    const std::string memoryPath = "/proc/self/fd/" + std::to_string(memory);
    std::string bytes;
    {
        XlsxWriterCLocale cLocale;
        lxw_workbook_options options{};
        lxw_workbook* book = workbook_new_opt(memoryPath.c_str(), &options);
        if (!book) {
            close(memory);
            error = "Could not start the workbook \"" + path + "\".";
            return false;
        }

        // Report writers make a format for each table they draw, so a
        // workbook holds many formats that look alike. Each look is handed
        // to the library once: it numbers a format on its first use and
        // keeps that number, but a duplicate format is looked up by hashing
        // its whole record again at every cell, which made up a tenth of
        // saving a large report.
        std::unordered_map<const CellFormat*, lxw_format*> formats;
        std::unordered_map<std::string, lxw_format*> looks;
        for (const CellFormat& format : m_workbook.Formats()) {
            lxw_format*& look = looks[XlsxWriterFormatKey(format)];
            if (!look)
                look = XlsxWriterMakeFormat(book, format);
            formats[&format] = look;
        }

        for (const auto& sheet : m_workbook.Sheets()) {
            lxw_worksheet* sheetOut = workbook_add_worksheet(book, sheet->Name().c_str());
            if (!sheetOut)
                continue; // names are checked when sheets are added; a refusal here loses only that sheet
            XlsxSheetEmitter(sheetOut, *sheet, formats, m_workbook.Pictures()).Emit();
        }

        const lxw_error result = workbook_close(book);
        if (result != LXW_NO_ERROR) {
            close(memory);
            error = "Could not write the workbook \"" + path + "\": " + lxw_strerror(result);
            return false;
        }
    }
    const bool read = XlsxWriterReadAll(memory, bytes);
    close(memory);
    if (!read || !XlsxPinPictureSizes(bytes)) {
        error = "Could not write the workbook \"" + path + "\".";
        return false;
    }
    if (ReplaceFileContents(path, bytes))
        return true;
    // A file without write permission is one the user keeps as it is (or
    // another program holds): the save refuses it without an error of its own.
    const FileReplaceReport& failed = LastFileReplace();
    if (placeRefused)
        *placeRefused = failed.foreignLink || failed.replaced || failed.declined;
    error = FileSaveFailureMessage(path, failed.error == 0
                                             ? "The workbook \"" + path + "\" is read-only."
                                             : "Could not replace \"" + path + "\": " + std::strerror(failed.error));
    return false;
}
