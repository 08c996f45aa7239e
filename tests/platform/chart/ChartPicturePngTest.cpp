#include "platform/chart/ChartPicturePng.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

std::uint32_t BigEndian(const std::string& bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

struct Chunk {
    std::string type;
    std::string data;
};

// The file's chunks, each checked against its CRC-32; fails the test on a
// bad signature, length or checksum.
std::vector<Chunk> ReadChunks(const std::string& png)
{
    std::vector<Chunk> chunks;
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    for (std::size_t at = 8; at < png.size();) {
        const std::uint32_t length = BigEndian(png, at);
        if (at + 12 + length > png.size()) {
            ADD_FAILURE() << "a chunk runs past the end";
            return {};
        }
        Chunk chunk{png.substr(at + 4, 4), png.substr(at + 8, length)};
        const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(png.data() + at + 4), 4 + length);
        EXPECT_EQ(BigEndian(png, at + 8 + length), crc) << chunk.type;
        chunks.push_back(std::move(chunk));
        at += 12 + length;
    }
    return chunks;
}

// Inflates the image data (zlib checks the stream's Adler-32) and undoes
// each row's Sub filter by hand: the pixels as 0xFFRRGGBB.
std::vector<std::uint32_t> DecodePixels(const std::string& png, int& width, int& height)
{
    const std::vector<Chunk> chunks = ReadChunks(png);
    std::string header, data;
    for (const Chunk& c : chunks) {
        if (c.type == "IHDR")
            header = c.data;
        else if (c.type == "IDAT")
            data += c.data;
    }
    EXPECT_EQ(header.size(), 13u);
    if (header.size() != 13u)
        return {};
    width = static_cast<int>(BigEndian(header, 0));
    height = static_cast<int>(BigEndian(header, 4));
    EXPECT_EQ(header.substr(8), std::string("\x08\x02\x00\x00\x00", 5)); // 8-bit RGB, not interlaced
    EXPECT_EQ(chunks.back().type, "IEND");
    const std::size_t rowBytes = 1 + 3 * static_cast<std::size_t>(width);
    std::string raw(rowBytes * static_cast<std::size_t>(height), '\0');
    uLongf rawLength = static_cast<uLongf>(raw.size());
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &rawLength,
                         reinterpret_cast<const Bytef*>(data.data()), static_cast<uLong>(data.size())),
              Z_OK);
    EXPECT_EQ(rawLength, raw.size());
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const unsigned char*>(raw.data()) + static_cast<std::size_t>(y) * rowBytes;
        EXPECT_EQ(row[0], 1) << "row " << y << " is not Sub-filtered";
        unsigned char left[3] = {0, 0, 0};
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < 3; ++c)
                left[c] = static_cast<unsigned char>(row[1 + 3 * x + c] + left[c]);
            pixels.push_back(0xFF000000u | std::uint32_t{left[0]} << 16 | std::uint32_t{left[1]} << 8 | left[2]);
        }
    }
    return pixels;
}

} // namespace

TEST(ChartPicturePng, TwoPixelsAreWrittenAsTheFormatLaysThemOut)
{
    // 0x102030 then 0x112233: the row is the Sub filter's 1, the first
    // pixel as it is, then the second less the first: 01 10 20 30 01 02 03.
    const std::uint32_t pixels[] = {0xFF102030u, 0xFF112233u};
    const std::string png = EncodeChartPng(pixels, 2, 1, 2);
    const std::vector<Chunk> chunks = ReadChunks(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[0].data, std::string("\0\0\0\x02\0\0\0\x01\x08\x02\0\0\0", 13));
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    EXPECT_TRUE(chunks[2].data.empty());
    std::string raw(7, '\0');
    uLongf length = 7;
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &length,
                         reinterpret_cast<const Bytef*>(chunks[1].data.data()), chunks[1].data.size()),
              Z_OK);
    EXPECT_EQ(raw, std::string("\x01\x10\x20\x30\x01\x02\x03", 7));
    // No resolution chunk, so a workbook places the picture at its pixel size.
    EXPECT_EQ(png.find("pHYs"), std::string::npos);
}

TEST(ChartPicturePng, ATallPictureReadsBackPixelForPixelWhateverTheThreads)
{
    // 101 rows are four bands of 32 and one of 5, each deflated apart and
    // joined; rows 300 pixels apart in memory for 257 drawn. Random colours,
    // which no filter can pack, and flat rows, which pack to almost nothing.
    const int width = 257, height = 101, stride = 300;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(stride) * height);
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < stride; ++x)
            pixels[static_cast<std::size_t>(y) * stride + x] =
                y % 3 == 0 ? 0xFFFFFFFFu : 0xFF000000u | (random() & 0xFFFFFFu);
    const std::string one = EncodeChartPng(pixels.data(), width, height, stride, 1);
    int w = 0, h = 0;
    const std::vector<std::uint32_t> decoded = DecodePixels(one, w, h);
    ASSERT_EQ(w, width);
    ASSERT_EQ(h, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(decoded[static_cast<std::size_t>(y) * width + x], pixels[static_cast<std::size_t>(y) * stride + x])
                << x << "," << y;
    for (const unsigned threads : {2u, 3u, 8u, 0u})
        EXPECT_EQ(EncodeChartPng(pixels.data(), width, height, stride, threads), one) << threads << " threads";
}

TEST(ChartPicturePng, ImpossibleSizesGiveNothing)
{
    const std::uint32_t pixel = 0xFFFFFFFFu;
    struct Case {
        const std::uint32_t* pixels;
        int width, height;
        std::size_t stride;
    };
    for (const Case& c : {Case{&pixel, 0, 1, 1}, Case{&pixel, 1, 0, 1}, Case{&pixel, -5, 1, 1},
                          Case{&pixel, 2, 1, 1}, Case{nullptr, 1, 1, 1}, Case{&pixel, 40000, 1, 40000}})
        EXPECT_TRUE(EncodeChartPng(c.pixels, c.width, c.height, c.stride).empty()) << c.width << "x" << c.height;
}
