/*
 * Builds a whole PNG in memory, compressing bands of rows in parallel. The threads draw band
 * numbers from one atomic counter and each band has its own result slot, so no lock is needed.
 * After the threads have joined, the caller appends the bands in row order, combines their
 * checksums and wraps the stream in chunks. One failed band makes the whole result empty.
 */
#include "platform/chart/ChartPicturePng.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

// The cuts between bands depend on this number and the height alone. Changing it changes the bytes
// written but not the picture they decode to.
constexpr int kRowsPerBand = 32;
constexpr int kLargestSide = 32767;

// What a worker leaves for the joining step. ok starts false and is set at the very end of
// PackBand, so an early return counts as a failure.
struct PngBand {
    std::string deflated;
    uLong adler = 0;
    std::size_t length = 0; // bytes before deflating
    bool ok = false;
};

// Filters and deflates rows [first, last) as one piece of the image's stream.
void PackBand(const std::uint32_t* pixels, int width, std::size_t pixelsPerRow, int first, int last, bool final,
              PngBand& band)
{
    // One filter byte and three bytes per pixel: 1,600 pixels make 4,801 bytes a row and 153,632
    // for a full band.
    const std::size_t rowBytes = 1 + 3 * static_cast<std::size_t>(width);
    std::string filtered(rowBytes * static_cast<std::size_t>(last - first), '\0');
    auto* out = reinterpret_cast<unsigned char*>(filtered.data());
    for (int y = first; y < last; ++y) {
        const std::uint32_t* row = pixels + static_cast<std::size_t>(y) * pixelsPerRow;
        *out++ = 1; // Sub: each byte less the same byte of the pixel to its left
        // The pixel left of the first one counts as zero, so each row can be filtered without its
        // neighbours. Differences wrap modulo 256: 10 after 250 is stored as 16.
        unsigned char r0 = 0, g0 = 0, b0 = 0;
        for (int x = 0; x < width; ++x) {
            const auto r = static_cast<unsigned char>(row[x] >> 16);
            const auto g = static_cast<unsigned char>(row[x] >> 8);
            const auto b = static_cast<unsigned char>(row[x]);
            *out++ = static_cast<unsigned char>(r - r0);
            *out++ = static_cast<unsigned char>(g - g0);
            *out++ = static_cast<unsigned char>(b - b0);
            r0 = r;
            g0 = g;
            b0 = b;
        }
    }
    band.length = filtered.size();
    // The checksum covers the filtered bytes before compression, as the zlib format defines it.
    band.adler = adler32_z(adler32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(filtered.data()), filtered.size());

    // The zeroed allocator fields make zlib use its own.
    z_stream z{};
    // Raw deflate (no header of its own); level 1, runs only.
    if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK)
        return;
    // The bound is meant for a finishing call. The spare bytes leave room for the empty block that
    // a sync flush adds.
    band.deflated.resize(deflateBound(&z, static_cast<uLong>(filtered.size())) + 64);
    z.next_in = reinterpret_cast<Bytef*>(filtered.data());
    z.avail_in = static_cast<uInt>(filtered.size());
    z.next_out = reinterpret_cast<Bytef*>(band.deflated.data());
    z.avail_out = static_cast<uInt>(band.deflated.size());
    // Z_FINISH marks the last block of the stream, and a decoder stops there, so only the last
    // band may use it.
    const int result = deflate(&z, final ? Z_FINISH : Z_SYNC_FLUSH);
    // After a sync flush a full output buffer could mean that more is pending, so space must be
    // left over for the band to count as done.
    const bool done = final ? result == Z_STREAM_END : result == Z_OK && z.avail_in == 0 && z.avail_out > 0;
    band.deflated.resize(z.total_out);
    deflateEnd(&z);
    band.ok = done;
}

void AppendBigEndian(std::string& out, std::uint32_t value)
{
    out += static_cast<char>(value >> 24);
    out += static_cast<char>(value >> 16);
    out += static_cast<char>(value >> 8);
    out += static_cast<char>(value);
}

// A chunk: length, type, data, and the CRC-32 of type and data.
void AppendChunk(std::string& out, const char* type, const std::string& data)
{
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.append(type, 4);
    out += data;
    // Taken only after the appends, which may move the string's storage.
    const auto* crcStart = reinterpret_cast<const Bytef*>(out.data() + typeAt);
    AppendBigEndian(out, static_cast<std::uint32_t>(crc32_z(crc32(0L, Z_NULL, 0), crcStart, 4 + data.size())));
}

} // namespace

std::string EncodeChartPng(const std::uint32_t* pixels, int width, int height, std::size_t pixelsPerRow,
                           unsigned threads)
{
    if (!pixels || width < 1 || height < 1 || width > kLargestSide || height > kLargestSide ||
        pixelsPerRow < static_cast<std::size_t>(width))
        return {};
    // Rounds up: 1,024 rows make 32 bands, 1,025 make 33 with a single row in the last.
    const int bandCount = (height + kRowsPerBand - 1) / kRowsPerBand;
    std::vector<PngBand> bands(static_cast<std::size_t>(bandCount));
    std::atomic<int> next{0};
    auto work = [&] {
        for (int b = next++; b < bandCount; b = next++) {
            const int first = b * kRowsPerBand;
            const int last = std::min(height, first + kRowsPerBand);
            PackBand(pixels, width, pixelsPerRow, first, last, b == bandCount - 1, bands[static_cast<std::size_t>(b)]);
        }
    };
    if (threads == 0)
        threads = std::max(1u, std::thread::hardware_concurrency());
    threads = std::min(threads, static_cast<unsigned>(bandCount));
    {
        // The calling thread works too, so one helper fewer is started. The jthreads join when
        // this block ends, which must happen before the bands are read.
        std::vector<std::jthread> helpers;
        for (unsigned t = 1; t < threads; ++t)
            helpers.emplace_back(work);
        work();
    }

    std::string stream;
    std::size_t deflatedSize = 0;
    for (const PngBand& band : bands) {
        if (!band.ok)
            return {};
        deflatedSize += band.deflated.size();
    }
    if (deflatedSize > 0x7FFFFFF0u)
        return {}; // a chunk holds at most 2^31 - 1 bytes
    // Two header bytes and the four of the closing checksum.
    stream.reserve(deflatedSize + 6);
    // The zlib header: deflate, 32 KB window, fastest level (0x78 0x01,
    // a multiple of 31 as the format requires).
    stream += '\x78';
    stream += '\x01';
    uLong adler = adler32(0L, Z_NULL, 0);
    for (const PngBand& band : bands) {
        stream += band.deflated;
        // Combining needs the length of the piece being added and must follow the order of the
        // bands.
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.length));
    }
    AppendBigEndian(stream, static_cast<std::uint32_t>(adler));

    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    header += '\x08'; // 8 bits per channel
    header += '\x02'; // RGB
    header += '\x00'; // deflate
    header += '\x00'; // adaptive filtering, one filter byte per row
    header += '\x00'; // not interlaced

    std::string png("\x89PNG\r\n\x1a\n", 8);
    // 8 bytes of signature, 13 + 12 for the header chunk, then 12 each for the framing of the data
    // chunk and the empty end chunk.
    png.reserve(8 + 25 + stream.size() + 12 + 12);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", stream);
    AppendChunk(png, "IEND", {});
    return png;
}
