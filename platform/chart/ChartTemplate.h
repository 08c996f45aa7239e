#pragma once
// Chart templates ("*.ctf"): the look of a chart without its data, as a JSON
// file of our own. A template holds the titles, both axes (title, range,
// automatic or fixed, inversion), the grid mode, the label size, the three
// component colours, the picture settings, the display settings and, per
// series in order, its colour, line style, second style code, markers-only
// flag, marker code and shown flag. Series names, points and annotations are
// not part of a template.

#include <string>

struct ChartSettings;

// The template text of `settings`.
std::string ChartTemplateText(const ChartSettings& settings);
// Writes the template through the replace-when-complete writer; false when
// the file cannot be written.
bool SaveChartTemplate(const ChartSettings& settings, const std::string& path);

// Applies a template to `settings`: the look above; series styles go to the
// series of the same position that `settings` has (extra template series are
// ignored). A file that is missing, unreadable, not a chart template or holds
// a value of the wrong kind changes nothing and gives false.
bool LoadChartTemplate(const std::string& path, ChartSettings& settings);
bool ApplyChartTemplateText(const std::string& text, ChartSettings& settings);
