#pragma once
// A picture a workbook places (a company logo, a component's picture) is
// read by the image library that decodes it, and the size a sheet scales it
// by is the size that library found: a size taken from the file's header by
// our own reading, and the same bytes handed to the spreadsheet library,
// which reads the header in its own way, disagree for a top-down bitmap
// (its negative height read as four thousand million rows stalled the save
// for seconds) and wrap for a header past 225,000 pixels (the drawing's EMU
// size overflows 32 bits). So a picture is decoded once and handed on as a
// PNG file's contents of the decoded size, which every spreadsheet program
// reads alike.
//
// The windows install a reader on Qt's image library at start-up
// (platform/spreadsheet/gui/QtPictureReader). Without one (the core tests) a
// PNG and a bottom-up bitmap are taken by their headers, as the spreadsheet
// library itself reads them; any other picture is refused.
//
// A picture larger than kMostPictureSide pixels a side or kMostPicturePixels
// in all is refused: no logo is that large, and a header claiming it over a
// small file is damaged.

#include <functional>
#include <string>

inline constexpr int kMostPictureSide = 20000;
inline constexpr long long kMostPicturePixels = 40'000'000;

struct ReadPicture {
    std::string png; // the decoded picture as a PNG file's contents; empty: the given bytes stand
    int width = 0;
    int height = 0;
};

// Reads the contents of a picture file into `picture`; false with the
// reason (a text to follow "The picture ... is not placed: ") in `why`.
using PictureReader = std::function<bool(const std::string& bytes, ReadPicture& picture, std::string& why)>;

// Installs the reader (an empty one: the header reading); returns the one
// it replaces.
PictureReader SetPictureReader(PictureReader reader);

// The installed reader, then the size limits.
bool ReadPictureData(const std::string& bytes, ReadPicture& picture, std::string& why);
