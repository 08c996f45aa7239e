// A company logo in a workbook report, read by Qt's image library as the
// program reads it: a top-down, a tiny and an ordinary bitmap are placed in
// proportion from the size the library decoded, and handed to the workbook
// as PNG pictures of that size; a picture no sheet can hold, a header that
// claims more than its file holds and a file that is no picture are refused
// with a message.

#include "platform/spreadsheet/PictureReading.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/gui/QtPictureReader.h"
#include "document/ProjectDocument.h"
#include "reports/ReportSelection.h"
#include "reports/WorkbookReportSheets.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestBitmaps.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

// A bitmap's header claiming `width` x `height` over one pixel of data.
std::string LyingBitmapHeader(std::int32_t width, std::int32_t height) {
    std::string bytes = Bitmap24(1, 1);
    for (int i = 0; i < 4; ++i) {
        bytes[18 + static_cast<size_t>(i)] = static_cast<char>((static_cast<std::uint32_t>(width) >> (8 * i)) & 0xFF);
        bytes[22 + static_cast<size_t>(i)] = static_cast<char>((static_cast<std::uint32_t>(height) >> (8 * i)) & 0xFF);
    }
    return bytes;
}

std::uint32_t PngSide(const std::string& png, size_t at) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(png[at + i]);
    return value;
}

struct QtPictures {
    QtPictures() { m_previous = SetPictureReader({}); InstallQtPictureReader(); }
    ~QtPictures() { SetPictureReader(m_previous); }
    PictureReader m_previous;
};

} // namespace

TEST(WorkbookLogo, ABitmapIsPlacedInProportionFromTheSizeTheImageLibraryRead) {
    QtPictures qt;
    ScratchFolder folder;
    auto project = std::make_unique<ProjectDocument>();
    project->ApplyInitialRecordValues();
    // The cover's box is 400 x 100 pixels, a title band's 120 x 30: the
    // scale is the smaller of the two ratios.
    struct Case {
        const char* what;
        int width, height;
        double coverScale, bandScale;
    };
    const Case cases[] = {
        {"240 x 60", 240, 60, 400.0 / 240.0, 0.5},
        {"top-down 240 x 60", 240, -60, 400.0 / 240.0, 0.5},
        {"top-down 16 x 4, under 1 KB", 16, -4, 25.0, 7.5},
        {"1 x 1", 1, 1, 100.0, 30.0},
        {"1000 x 100: the width decides", 1000, 100, 0.4, 0.12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        project->m_strLogoFile = folder.File("logo.bmp");
        WriteWholeFile(project->m_strLogoFile, Bitmap24(c.width, c.height));
        Workbook book;
        ReportSheet out{book};
        out.logoFlag = 1;
        out.picture = book.AddPicture(project->m_strLogoFile);
        ASSERT_GE(out.picture, 0) << book.LastPictureError();
        int width = 0, height = 0;
        ASSERT_TRUE(book.PictureSize(out.picture, width, height));
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height < 0 ? -c.height : c.height);
        // The workbook holds the picture as a PNG of that size.
        const std::string& png = book.Pictures()[static_cast<size_t>(out.picture)].bytes;
        ASSERT_GT(png.size(), 24u);
        EXPECT_EQ(png.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
        EXPECT_EQ(PngSide(png, 16), static_cast<std::uint32_t>(width));
        EXPECT_EQ(PngSide(png, 20), static_cast<std::uint32_t>(height));
        out.sheet = book.AddSheet("Report");
        WriteSheetCoverBlock(out, *project, "Hydraulics Report");
        WriteSheetTitleBlock(out, *project, "ECD's");
        const auto& placed = out.sheet->Pictures();
        ASSERT_EQ(placed.size(), 2u);
        EXPECT_NEAR(placed[0].scale, c.coverScale, 1e-9);
        EXPECT_NEAR(placed[1].scale, c.bandScale, 1e-9);
        EXPECT_TRUE(book.Save(folder.File("report.xlsx"))) << book.LastError();
    }
}

TEST(WorkbookLogo, APictureNoSheetCanHoldIsRefusedWhenChosen) {
    QtPictures qt;
    ScratchFolder folder;
    struct Case {
        const char* what;
        std::string bytes;
        const char* why; // part of the message
    };
    const Case cases[] = {
        {"240,000 x 1", Bitmap24(240000, 1), "240000 x 1 pixels"},
        {"a header claiming 100,000 x 100,000 over one pixel", LyingBitmapHeader(100000, 100000), "cannot read"},
        {"a JPEG's first bytes and nothing more", std::string("\xFF\xD8\xFF\xE0", 4) + std::string(40, 'x'),
         "cannot read"},
        {"a text file", "Company logo\n", "not a PNG, JPEG, BMP or GIF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder.File("logo.bmp");
        WriteWholeFile(path, c.bytes);
        TestUserInterface ui;
        ui.ExpectMessage("");
        EXPECT_FALSE(ReportSelection::LogoPictureReadable(path));
        ASSERT_FALSE(ui.Shown().empty());
        EXPECT_NE(ui.Shown().back().find(c.why), std::string::npos) << ui.Shown().back();
        Workbook book;
        EXPECT_EQ(book.AddPicture(path), -1);
    }
}
