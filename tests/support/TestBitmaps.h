#pragma once
// Windows bitmaps (.bmp) of a chosen header size for tests of the code that
// reads bitmap headers or places pictures.

#include <cstddef>
#include <cstdint>
#include <string>

// A complete 24-bit bitmap of the given header size: file header, information
// header and rows padded to four bytes (white). A negative height is a
// top-down bitmap.
inline std::string Bitmap24(std::int32_t width, std::int32_t height) {
    auto appendInt32 = [](std::string& bytes, std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<char>((bits >> shift) & 0xFF));
    };
    auto appendInt16 = [](std::string& bytes, std::uint16_t value) {
        bytes.push_back(static_cast<char>(value & 0xFF));
        bytes.push_back(static_cast<char>(value >> 8));
    };
    const std::int32_t rowBytes = ((width * 3 + 3) / 4) * 4;
    const std::int32_t pixelBytes = rowBytes * (height < 0 ? -height : height);
    std::string bytes = "BM";
    appendInt32(bytes, 54 + pixelBytes);
    appendInt32(bytes, 0);
    appendInt32(bytes, 54);
    appendInt32(bytes, 40);
    appendInt32(bytes, width);
    appendInt32(bytes, height);
    appendInt16(bytes, 1);
    appendInt16(bytes, 24);
    for (int i = 0; i < 6; ++i)
        appendInt32(bytes, 0);
    bytes.append(static_cast<std::size_t>(pixelBytes), '\xff');
    return bytes;
}
