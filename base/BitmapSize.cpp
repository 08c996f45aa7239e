#include "base/BitmapSize.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kInfoHeaderBytes = 40;

std::int32_t ReadInt32LittleEndian(const unsigned char* bytes)
{
    const std::uint32_t value = static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
                                (static_cast<std::uint32_t>(bytes[2]) << 16) |
                                (static_cast<std::uint32_t>(bytes[3]) << 24);
    return static_cast<std::int32_t>(value);
}

} // namespace

bool ReadBitmapSize(const std::string& path, int* width, int* height)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::array<unsigned char, kFileHeaderBytes + kInfoHeaderBytes> headers{};
    file.read(reinterpret_cast<char*>(headers.data()), static_cast<std::streamsize>(headers.size()));
    if (file.gcount() != static_cast<std::streamsize>(headers.size()))
        return false;
    if (headers[0] != 'B' || headers[1] != 'M')
        return false;
    // The information header follows the file header: its size field (4 bytes),
    // then the width and the height.
    const unsigned char* info = headers.data() + kFileHeaderBytes;
    if (width)
        *width = ReadInt32LittleEndian(info + 4);
    if (height)
        *height = ReadInt32LittleEndian(info + 8);
    return true;
}
