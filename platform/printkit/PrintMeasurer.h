#pragma once
// How a PrintDocument learns the size of what it places: the extent of a text
// in a font, and the pixel size of a picture file. The program installs a
// measurer that uses the same fonts and resolution as the PDF writer, so
// that what is measured is what is drawn; tests install a FixedPitchPrintMeasurer.

#include <optional>
#include <string>

// A font as the print kit knows it: family, size in points and style flags.
struct PrintFont {
    std::string family = "Liberation Sans";
    double pointSize = 10.0;
    bool bold = false;
    bool underline = false;
    bool italic = false;
    bool strikeout = false;
    bool operator==(const PrintFont&) const = default;
};

// A size in centimetres.
struct PrintSize {
    double width = 0.0;
    double height = 0.0;
};

struct PicturePixels {
    int width = 0;
    int height = 0;
};

class IPrintMeasurer {
public:
    virtual ~IPrintMeasurer() = default;
    // The extent in cm of `text` (UTF-8; "\n" starts a new line) set in
    // `font`. With `wrapWidth` <= 0 every line runs as long as it is; with a
    // positive `wrapWidth` lines break between words to stay within it, and
    // the width returned is that of the widest line.
    virtual PrintSize MeasureText(const std::string& text, const PrintFont& font, double wrapWidth) = 0;
    // The pixel size of a picture file; nothing when the file is missing or
    // cannot be read as a picture.
    virtual std::optional<PicturePixels> MeasurePicture(const std::string& path) = 0;
};

// The measurer in force. Never null: until one is installed a fixed-pitch
// measurer (half an em a character) answers, and reads no picture.
IPrintMeasurer& PrintMeasurer();
// Installs `measurer` (not owned); nullptr restores the fallback. Returns the
// previous one.
IPrintMeasurer* SetPrintMeasurer(IPrintMeasurer* measurer);
