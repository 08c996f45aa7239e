#pragma once
// A measurer with round numbers, for tests and for core code run without the
// program's own: every character is `characterWidth` cm wide and every line
// `lineHeight` cm high, whatever the font; pictures have the pixel sizes
// given to SetPicture and no others can be read.

#include "platform/printkit/PrintMeasurer.h"

#include <map>
#include <optional>
#include <string>

class FixedPitchPrintMeasurer : public IPrintMeasurer {
public:
    explicit FixedPitchPrintMeasurer(double characterWidth = 0.2, double lineHeight = 0.4);

    // Makes `path` a readable picture of width x height pixels.
    void SetPicture(const std::string& path, int width, int height);

    // Lines break between words (at blanks) once they would pass the wrap
    // width; a word longer than a line stands alone and runs over.
    PrintSize MeasureText(const std::string& text, const PrintFont& font, double wrapWidth) override;
    std::optional<PicturePixels> MeasurePicture(const std::string& path) override;

private:
    double m_characterWidth;
    double m_lineHeight;
    std::map<std::string, PicturePixels> m_pictures;
};
