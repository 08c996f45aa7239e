#pragma once
// A workbook built in memory and written as an .xlsx file when saved: sheets,
// the formats and fonts they use and the pictures they place. Formats, fonts
// and sheets live as long as the workbook; the pointers handed out stay valid.

#include "platform/spreadsheet/CellFont.h"
#include "platform/spreadsheet/CellFormat.h"
#include "platform/spreadsheet/Worksheet.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

class Workbook {
public:
    struct Picture {
        std::string bytes; // PNG, JPEG, BMP or GIF file contents, as the spreadsheet library takes them
        int width = 0;     // pixels, as the image library read them
        int height = 0;
    };

    Workbook();
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // A new sheet, or nullptr when the name is empty, longer than 31
    // characters, holds one of []:*?/\ , starts or ends with an apostrophe,
    // or is already taken (case does not count).
    Worksheet* AddSheet(const std::string& name);
    CellFormat* AddFormat();
    CellFont* AddFont();
    // Reads the image file now (so it may be deleted before saving) through
    // the picture reader (PictureReading.h), which gives its size and, for
    // anything but a PNG, the picture as a PNG; -1 when it cannot be read,
    // is no picture or is too large to place, with the reason in
    // LastPictureError(). Placing picture -1 does nothing.
    int AddPicture(const std::string& imagePath);
    // The same for a picture already in memory (the contents of a PNG, JPEG,
    // BMP or GIF file).
    int AddPictureData(std::string bytes);
    // The pixel size of picture `id`; false for no picture.
    bool PictureSize(int id, int& width, int& height) const;
    // Why the last AddPicture or AddPictureData gave -1 ("it is not a
    // picture ..."); empty after one that succeeded.
    const std::string& LastPictureError() const { return m_strLastPictureError; }

    // Writes the workbook to `path` as .xlsx: first to a temporary file in the
    // same folder, then renamed over the target, so a failed save leaves an
    // existing file untouched; a read-only target is refused, and so is a
    // path through a link of another user's (XlsxWorkbookWriter::Save).
    // False with LastError() set when it fails; LastSaveRefused() tells
    // whether LastError() is the save's own message for a place it refused
    // (such a link, a file or folder put in the place of the one held, or
    // another user's file the user kept).
    bool Save(const std::string& path);
    const std::string& LastError() const { return m_strLastError; }
    bool LastSaveRefused() const { return m_bLastSaveRefused; }

    const std::vector<std::unique_ptr<Worksheet>>& Sheets() const { return m_sheets; }
    const std::deque<CellFormat>& Formats() const { return m_formats; }
    const std::vector<Picture>& Pictures() const { return m_pictures; }

private:
    std::vector<std::unique_ptr<Worksheet>> m_sheets;
    std::deque<CellFormat> m_formats;
    std::deque<CellFont> m_fonts;
    std::vector<Picture> m_pictures;
    std::string m_strLastError;
    bool m_bLastSaveRefused = false;
    std::string m_strLastPictureError;
};
