#include "base/BitmapSize.h"

#include "tests/support/Fixtures.h"
#include "tests/support/TestBitmaps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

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
