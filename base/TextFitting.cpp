/*
 * Tries growing sizes through the caller's `measure`, so the result depends on the extents it
 * reports; the fit is judged by the widest line alone.
 */
#include "base/TextFitting.h"

FittedText FitTextPointSize(const std::vector<std::string>& lines, int maxWidth, int maxHeight,
                            const std::function<TextExtent(int, const std::string&)>& measure) {
    // An empty list counts as one line, so the division below never divides by zero.
    const int lineCount = lines.empty() ? 1 : static_cast<int>(lines.size());
    const int allowedHeight = maxHeight / lineCount;
    FittedText previous{6, 0};
    // A bound on the loop: no screen text is anywhere near 1000 points.
    for (int size = 8; size < 1000; size += 2) {
        int widest = -1, widestHeight = 0;
        for (const std::string& line : lines) {
            TextExtent extent = measure(size, line);
            // On equal widths the earlier line's height stands.
            if (extent.width > widest) {
                widest = extent.width;
                widestHeight = extent.height;
            }
        }
        if (widest > maxWidth || widestHeight > allowedHeight)
            return previous;
        previous = {size, widestHeight};
    }
    return previous;
}
