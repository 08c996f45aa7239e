#include "platform/spreadsheet/PictureReading.h"

#include "base/LocaleFreeNumbers.h"

#include <cstdint>
#include <utility>

namespace {

PictureReader& InstalledPictureReader() {
    static PictureReader reader;
    return reader;
}

std::uint32_t PictureBigEndian32(const std::string& bytes, size_t at) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::int32_t PictureLittleEndian32(const std::string& bytes, size_t at) {
    std::uint32_t value = 0;
    for (size_t i = 4; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<std::int32_t>(value);
}

// The header reading without an image library: a PNG's IHDR and a
// bottom-up bitmap's information header, as the spreadsheet library reads
// them itself.
bool ReadPictureHeaders(const std::string& bytes, ReadPicture& picture, std::string& why) {
    if (bytes.size() >= 24 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0 && bytes.compare(12, 4, "IHDR") == 0) {
        const std::uint32_t width = PictureBigEndian32(bytes, 16), height = PictureBigEndian32(bytes, 20);
        picture.width = width > static_cast<std::uint32_t>(kMostPictureSide) ? kMostPictureSide + 1
                                                                               : static_cast<int>(width);
        picture.height = height > static_cast<std::uint32_t>(kMostPictureSide) ? kMostPictureSide + 1
                                                                                 : static_cast<int>(height);
        return true;
    }
    if (bytes.size() >= 54 && bytes[0] == 'B' && bytes[1] == 'M') {
        const std::int32_t width = PictureLittleEndian32(bytes, 18), height = PictureLittleEndian32(bytes, 22);
        if (height < 0) {
            why = "a top-down bitmap is read only with the image library";
            return false;
        }
        picture.width = width;
        picture.height = height;
        return true;
    }
    why = "it is not a PNG picture or a bitmap";
    return false;
}

} // namespace

PictureReader SetPictureReader(PictureReader reader) {
    return std::exchange(InstalledPictureReader(), std::move(reader));
}

bool ReadPictureData(const std::string& bytes, ReadPicture& picture, std::string& why) {
    picture = ReadPicture{};
    const PictureReader& reader = InstalledPictureReader();
    if (!(reader ? reader(bytes, picture, why) : ReadPictureHeaders(bytes, picture, why)))
        return false;
    if (picture.width < 1 || picture.height < 1) {
        why = "it has no pixels";
        return false;
    }
    if (picture.width > kMostPictureSide || picture.height > kMostPictureSide ||
        static_cast<long long>(picture.width) * picture.height > kMostPicturePixels) {
        why = "it is " + FormatInt(picture.width) + " x " + FormatInt(picture.height) +
              " pixels, more than a picture placed on a sheet can be (at most 20,000 pixels a side)";
        return false;
    }
    return true;
}
