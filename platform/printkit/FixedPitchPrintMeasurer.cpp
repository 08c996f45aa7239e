#include "platform/printkit/FixedPitchPrintMeasurer.h"


#include <algorithm>
#include <cmath>

FixedPitchPrintMeasurer::FixedPitchPrintMeasurer(double characterWidth, double lineHeight)
    : m_characterWidth(characterWidth), m_lineHeight(lineHeight) {}

void FixedPitchPrintMeasurer::SetPicture(const std::string& path, int width, int height) {
    m_pictures[path] = PicturePixels{width, height};
}

PrintSize FixedPitchPrintMeasurer::MeasureText(const std::string& text, const PrintFont&, double wrapWidth) {
    // Characters, not bytes: a UTF-8 continuation byte adds no width.
    const auto length = [](const std::string& s) {
        return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    };
    const size_t perLine = wrapWidth > 0.0 && m_characterWidth > 0.0
                               ? std::max<size_t>(1, static_cast<size_t>(std::floor(wrapWidth / m_characterWidth + 1e-9)))
                               : 0;
    size_t widest = 0;
    size_t lines = 0;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        const std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        size_t line = 0; // characters on the line being filled
        bool open = false;
        size_t word = 0;
        for (size_t i = 0; i <= paragraph.size(); ++i) {
            if (i < paragraph.size() && paragraph[i] != ' ')
                continue;
            const size_t wordLength = length(paragraph.substr(word, i - word));
            const size_t joined = open ? line + 1 + wordLength : wordLength;
            if (perLine > 0 && open && joined > perLine) {
                widest = std::max(widest, line);
                ++lines;
                line = wordLength;
            } else {
                line = joined;
            }
            open = true;
            word = i + 1;
        }
        widest = std::max(widest, line);
        ++lines;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return PrintSize{static_cast<double>(widest) * m_characterWidth, static_cast<double>(lines) * m_lineHeight};
}

std::optional<PicturePixels> FixedPitchPrintMeasurer::MeasurePicture(const std::string& path) {
    const auto found = m_pictures.find(path);
    if (found == m_pictures.end())
        return std::nullopt;
    return found->second;
}
