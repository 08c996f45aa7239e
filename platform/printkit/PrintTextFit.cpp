#include "platform/printkit/PrintTextFit.h"

#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/PrintPositions.h"

#include <cstddef>

namespace {

double OneLineWidth(PrintDocument& document, const std::string& text) {
    return document.RenderWrite(0.0, 0.0, PrintPos::kFree, PrintPos::kFree, text).width;
}

// The length of the longest start of `text` of at most `length` bytes that
// ends between UTF-8 characters.
std::size_t WholeCharacters(const std::string& text, std::size_t length) {
    while (length > 0 && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    return length;
}

} // namespace

std::string TextFittedToWidth(PrintDocument& document, const std::string& text, double width) {
    if (OneLineWidth(document, text) <= width)
        return text;
    const std::string ellipsis = "...";
    // The widths of the starts grow with their length: the longest that
    // fits with the ellipsis is found by halving.
    std::size_t fits = 0, tooLong = text.size();
    while (tooLong - fits > 1) {
        const std::size_t middle = fits + (tooLong - fits) / 2;
        if (OneLineWidth(document, text.substr(0, WholeCharacters(text, middle)) + ellipsis) <= width)
            fits = middle;
        else
            tooLong = middle;
    }
    std::string start = text.substr(0, WholeCharacters(text, fits));
    while (!start.empty() && start.back() == ' ')
        start.pop_back();
    return start + ellipsis;
}
