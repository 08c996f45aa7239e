#include "base/BitmapSize.h"

#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

void AppendInt32(std::string& bytes, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

void AppendInt16(std::string& bytes, std::uint16_t value) {
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>(value >> 8));
}

// A complete 24-bit bitmap of the given header size: file header, information
// header and rows padded to four bytes.
std::string Bitmap24(std::int32_t width, std::int32_t height) {
    const std::int32_t rowBytes = ((width * 3 + 3) / 4) * 4;
    const std::int32_t pixelBytes = rowBytes * (height < 0 ? -height : height);
    std::string bytes = "BM";
    AppendInt32(bytes, 54 + pixelBytes);
    AppendInt32(bytes, 0);
    AppendInt32(bytes, 54);
    AppendInt32(bytes, 40);
    AppendInt32(bytes, width);
    AppendInt32(bytes, height);
    AppendInt16(bytes, 1);
    AppendInt16(bytes, 24);
    for (int i = 0; i < 6; ++i)
        AppendInt32(bytes, 0);
    bytes.append(static_cast<std::size_t>(pixelBytes), '\xff');
    return bytes;
}

} // namespace

TEST(BitmapSize, ReadsWidthAndHeightFromTheHeaders) {
    ScratchFolder folder;
    struct Case {
        std::int32_t width, height;
    };
    // A logo, a component picture, a top-down bitmap (negative height as stored).
    for (const Case c : {Case{240, 60}, Case{68, 1}, Case{40, -25}}) {
        const std::string path = folder.File("picture.bmp");
        WriteWholeFile(path, Bitmap24(c.width, c.height));
        int width = -1, height = -1;
        EXPECT_TRUE(ReadBitmapSize(path, &width, &height));
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}

TEST(BitmapSize, AnythingButABitmapLeavesTheOutputsAlone) {
    ScratchFolder folder;
    const std::string whole = Bitmap24(240, 60);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"file header only", whole.substr(0, 14)},
        {"information header cut short", whole.substr(0, 53)},
        {"a PNG", "\x89PNG\r\n\x1a\n" + whole.substr(8)},
        {"text", "BA not a picture at all, but long enough to hold both headers....."},
    };
    for (const Case& c : cases) {
        const std::string path = folder.File("picture.bmp");
        WriteWholeFile(path, c.bytes);
        int width = 7, height = 9;
        EXPECT_FALSE(ReadBitmapSize(path, &width, &height)) << c.name;
        EXPECT_EQ(width, 7) << c.name;
        EXPECT_EQ(height, 9) << c.name;
    }
    int width = 7, height = 9;
    EXPECT_FALSE(ReadBitmapSize(folder.File("missing.bmp"), &width, &height));
    EXPECT_FALSE(ReadBitmapSize(folder.Path().string(), &width, &height));
    EXPECT_EQ(width, 7);
    EXPECT_EQ(height, 9);
}
