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
#include "tests/support/PdfTools.h"
#include "tests/support/TestBitmaps.h"
#include "tests/support/TestUserInterface.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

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

namespace {

// A 240 x 60 bitmap whose header declares `pixelsPerMetre` both ways.
std::string BitmapDeclaring(std::uint32_t pixelsPerMetre) {
    std::string bytes = Bitmap24(240, 60);
    for (size_t field : {size_t{38}, size_t{42}})
        for (size_t i = 0; i < 4; ++i)
            bytes[field + i] = static_cast<char>((pixelsPerMetre >> (8 * i)) & 0xFF);
    return bytes;
}

// The same picture as a PNG file declaring `dotsPerMetre`.
std::string PngDeclaring(int dotsPerMetre) {
    QImage image(240, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "PNG");
    return std::string(png.constData(), static_cast<size_t>(png.size()));
}

// The extents (EMU) of the pictures of the first sheet's drawing, in order.
std::vector<std::pair<long long, long long>> DrawnExtents(const std::string& xlsx) {
    const std::string drawing = CommandOutput("unzip -p '" + xlsx + "' xl/drawings/drawing1.xml");
    std::vector<std::pair<long long, long long>> extents;
    const std::regex ext(R"re(<a:ext cx="(\d+)" cy="(\d+)")re");
    for (auto it = std::sregex_iterator(drawing.begin(), drawing.end(), ext); it != std::sregex_iterator(); ++it)
        extents.emplace_back(std::stoll((*it)[1]), std::stoll((*it)[2]));
    return extents;
}

} // namespace

// A logo is placed by its pixels at the workbook's 96 pixels per inch,
// whatever resolution its header declares. The 240 x 60 logo fills the
// cover's 400 x 100 pixel box (scale 400 / 240) and the title band's 120 x 30
// (scale 0.5); a pixel is 914,400 / 96 = 9,525 EMU, so by hand the cover's
// logo is 400 x 9,525 = 3,810,000 by 100 x 9,525 = 952,500 EMU and the
// band's 1,143,000 by 285,750. A 72 dpi header used to make it 4/3 larger,
// a 300 dpi one 0.32 times as large, a damaged one a dot.
TEST(WorkbookLogo, ALogoIsPlacedByItsPixelsWhateverResolutionItsHeaderDeclares) {
    QtPictures qt;
    ScratchFolder folder;
    auto project = std::make_unique<ProjectDocument>();
    project->ApplyInitialRecordValues();
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a 72 dpi bitmap", BitmapDeclaring(2835)},
        {"a 300 dpi bitmap", BitmapDeclaring(11811)},
        {"a bitmap declaring no resolution", BitmapDeclaring(0)},
        {"a damaged resolution: one pixel a metre", BitmapDeclaring(1)},
        {"a damaged resolution: 2,147,483,647 pixels a metre", BitmapDeclaring(0x7FFFFFFF)},
        {"a 72 dpi PNG", PngDeclaring(2835)},
        {"a 300 dpi PNG", PngDeclaring(11811)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        project->m_strLogoFile = folder.File("logo.bmp");
        WriteWholeFile(project->m_strLogoFile, c.bytes);
        Workbook book;
        ReportSheet out{book};
        out.logoFlag = 1;
        out.picture = book.AddPicture(project->m_strLogoFile);
        ASSERT_GE(out.picture, 0) << book.LastPictureError();
        out.sheet = book.AddSheet("Report");
        WriteSheetCoverBlock(out, *project, "Hydraulics Report");
        WriteSheetTitleBlock(out, *project, "ECD's");
        const std::string path = folder.File("report.xlsx");
        ASSERT_TRUE(book.Save(path)) << book.LastError();
        EXPECT_EQ(DrawnExtents(path), (std::vector<std::pair<long long, long long>>{{3810000, 952500},
                                                                                   {1143000, 285750}}));
    }
}
