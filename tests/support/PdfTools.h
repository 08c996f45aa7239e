#pragma once
// Reads written PDFs back with poppler-utils (pdfinfo, pdftotext -bbox,
// pdffonts, pdfimages), for tests that check what a report really holds.

#include <optional>
#include <string>
#include <vector>

// Standard output of a shell command.
std::string CommandOutput(const std::string& command);

// One word of the text layer, in points from the page's top-left corner.
struct PdfWord {
    int page = 0; // from 1
    double xMin = 0.0;
    double yMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;
    std::string text;
};

struct PdfPageSize {
    double width = 0.0;
    double height = 0.0;
};

std::vector<PdfWord> PdfWords(const std::string& path);
std::vector<PdfPageSize> PdfPageSizes(const std::string& path);
// The words of `phrase` (split at blanks) found one after the other on
// `page`: one box around them all, its text the phrase.
std::optional<PdfWord> FindPdfPhrase(const std::vector<PdfWord>& words, const std::string& phrase, int page);
// The lines of `pdffonts` and `pdfimages -list` below their headings.
std::vector<std::string> PdfFontLines(const std::string& path);
std::vector<std::string> PdfImageLines(const std::string& path);

inline double PointsToCm(double points) { return points / 72.0 * 2.54; }
