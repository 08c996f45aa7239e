/*
 * Writes a chart's look as JSON text and reads it back into existing settings. Reading is all or
 * nothing: the text is parsed, every value is checked while it goes into a copy, and the caller's
 * settings are replaced only at the very end. The small Read helpers signal a bad member by
 * throwing, which ApplyChartTemplateText catches. The key names are repeated in the writer and the
 * reader, so a change to one must be made in the other.
 */
#include "platform/chart/ChartTemplate.h"

#include "platform/chart/ChartSettings.h"

#include "base/FileSave.h"
#include "base/HeldFile.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <limits>

namespace {

using Json = nlohmann::ordered_json;

// Both values must match exactly on reading, so raising the version makes templates saved with the
// earlier number unreadable.
constexpr const char* kTemplateFormat = "chart template";
constexpr int kTemplateVersion = 1;
// A template is a few kilobytes; anything far larger is not one of ours.
constexpr std::size_t kLargestTemplate = 4 * 1024 * 1024;

// ReadAxis requires each of these keys. The range is written in the caller's units, so an inverted
// axis showing 0 to 1000 is stored as -1000 to 0.
Json AxisJson(const ChartAxisSettings& axis)
{
    return Json{{"title", axis.title},         {"autoRange", axis.autoRange}, {"min", axis.min},
                {"max", axis.max},             {"inverted", axis.inverted},   {"displayFlag", axis.displayFlag}};
}

// Readers that refuse a missing member or a member of the wrong kind by
// throwing; ApplyChartTemplateText turns that into false before anything
// has changed.
struct TemplateError {};

// The returned reference points into `object`, so it is valid only while the parsed document
// lives.
const Json& Member(const Json& object, const char* name)
{
    if (!object.is_object() || !object.contains(name))
        throw TemplateError{};
    return object.at(name);
}

std::string ReadText(const Json& object, const char* name)
{
    const Json& value = Member(object, name);
    if (!value.is_string())
        throw TemplateError{};
    return value.get<std::string>();
}

// Only true and false are accepted; 0 or 1 is refused.
bool ReadBool(const Json& object, const char* name)
{
    const Json& value = Member(object, name);
    if (!value.is_boolean())
        throw TemplateError{};
    return value.get<bool>();
}

// Whole numbers are accepted as well as fractions, so a range end typed as 5 reads the same as
// 5.0.
double ReadNumber(const Json& object, const char* name)
{
    const Json& value = Member(object, name);
    if (!value.is_number())
        throw TemplateError{};
    const double number = value.get<double>();
    if (!std::isfinite(number))
        throw TemplateError{};
    return number;
}

// A number written with a fraction, even 5.0, is refused. The value is read wide and checked
// before narrowing, so 3000000000 is refused instead of becoming some other int.
int ReadInt(const Json& object, const char* name)
{
    const Json& value = Member(object, name);
    if (!value.is_number_integer())
        throw TemplateError{};
    const auto number = value.get<long long>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw TemplateError{};
    return static_cast<int>(number);
}

// The parser marks non-negative whole numbers as unsigned, so -1 and 1.0 are both refused here.
// The largest value accepted is 4294967295.
ChartColour ReadColour(const Json& object, const char* name)
{
    const Json& value = Member(object, name);
    if (!value.is_number_unsigned() || value.get<unsigned long long>() > 0xFFFFFFFFull)
        throw TemplateError{};
    return static_cast<ChartColour>(value.get<unsigned long long>());
}

ChartAxisSettings ReadAxis(const Json& object, const char* name)
{
    const Json& axisJson = Member(object, name);
    ChartAxisSettings axis;
    axis.title = ReadText(axisJson, "title");
    axis.autoRange = ReadBool(axisJson, "autoRange");
    axis.min = ReadNumber(axisJson, "min");
    axis.max = ReadNumber(axisJson, "max");
    axis.inverted = ReadBool(axisJson, "inverted");
    axis.displayFlag = ReadInt(axisJson, "displayFlag");
    // Equal ends are refused along with reversed ones. This applies to an automatic axis too,
    // although its range is fitted to the data.
    if (!(axis.min < axis.max))
        throw TemplateError{};
    return axis;
}

// Holds the look of one template series until the whole list has been read. Its field order must
// match the braced list in ApplyChartTemplateText that fills it.
struct SeriesLook {
    ChartColour colour;
    int lineStyle;
    int styleCode2;
    bool markersOnly;
    int markerCode;
    bool shown;
};

} // namespace

std::string ChartTemplateText(const ChartSettings& settings)
{
    // Made an array explicitly: a chart without series must write [], because a default Json value
    // would be written as null, which the reader refuses.
    Json series = Json::array();
    for (const ChartSeries& one : settings.series)
        series.push_back(Json{{"colour", one.colour},
                              {"lineStyle", one.lineStyle},
                              {"styleCode2", one.styleCode2},
                              {"markersOnly", one.markersOnly},
                              {"markerCode", one.markerCode},
                              {"shown", one.shown}});
    const ChartDisplaySettings& display = settings.display;
    Json root{{"format", kTemplateFormat},
              {"version", kTemplateVersion},
              {"title", settings.title},
              {"subtitle", settings.subtitle},
              {"xAxis", AxisJson(settings.xAxis)},
              {"yAxis", AxisJson(settings.yAxis)},
              {"gridMode", settings.gridMode},
              {"labelSize", settings.labelSize},
              {"colours",
               Json{{"background", settings.backgroundColour},
                    {"text", settings.textColour},
                    {"axes", settings.axesColour}}},
              {"picture",
               Json{{"width", settings.pictureWidth},
                    {"height", settings.pictureHeight},
                    {"dpi", settings.pictureDpi}}},
              {"display",
               Json{{"displayMode", display.displayMode},
                    {"displayFlag", display.displayFlag},
                    {"readbackSetting", display.readbackSetting},
                    {"startSettings", display.startSettings},
                    {"annotationDisplay", display.annotationDisplay}}},
              {"series", series}};
    // Two-space indentation, with keys in the order given above because Json is the ordered
    // variant. The texts must be valid UTF-8, or dump throws.
    return root.dump(2) + "\n";
}

bool SaveChartTemplate(const ChartSettings& settings, const std::string& path)
{
    return ReplaceFileContents(path, ChartTemplateText(settings));
}

bool ApplyChartTemplateText(const std::string& text, ChartSettings& settings)
{
    // The false argument turns off parse exceptions: malformed text yields a discarded value,
    // tested on the next line.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        return false;
    // Everything is read into a copy first, so that a template with one bad
    // value changes nothing.
    ChartSettings result = settings;
    try {
        // Tested before anything else is read, so another kind of JSON file is turned away at
        // once. If either member is absent, the reader throws and the result is still false.
        if (ReadText(root, "format") != kTemplateFormat || ReadInt(root, "version") != kTemplateVersion)
            return false;
        result.title = ReadText(root, "title");
        result.subtitle = ReadText(root, "subtitle");
        result.xAxis = ReadAxis(root, "xAxis");
        result.yAxis = ReadAxis(root, "yAxis");
        result.gridMode = ReadInt(root, "gridMode");
        result.labelSize = ReadInt(root, "labelSize");
        const Json& colours = Member(root, "colours");
        result.backgroundColour = ReadColour(colours, "background");
        result.textColour = ReadColour(colours, "text");
        result.axesColour = ReadColour(colours, "axes");
        const Json& picture = Member(root, "picture");
        result.pictureWidth = ReadInt(picture, "width");
        result.pictureHeight = ReadInt(picture, "height");
        result.pictureDpi = ReadInt(picture, "dpi");
        // Zero or negative picture sizes and resolutions are refused; there is no upper limit here
        // beyond that of int.
        if (result.pictureWidth < 1 || result.pictureHeight < 1 || result.pictureDpi < 1)
            return false;
        const Json& display = Member(root, "display");
        result.display.displayMode = ReadInt(display, "displayMode");
        result.display.displayFlag = ReadInt(display, "displayFlag");
        result.display.readbackSetting = ReadInt(display, "readbackSetting");
        const Json& starts = Member(display, "startSettings");
        const Json& annotationDisplay = Member(display, "annotationDisplay");
        // The lengths must match exactly, eight and two, because the loops below use the JSON
        // index directly on the fixed-size arrays.
        if (!starts.is_array() || starts.size() != result.display.startSettings.size() ||
            !annotationDisplay.is_array() || annotationDisplay.size() != result.display.annotationDisplay.size())
            return false;
        for (std::size_t i = 0; i < starts.size(); ++i) {
            if (!starts[i].is_number_integer())
                return false;
            result.display.startSettings[i] = starts[i].get<int>();
        }
        for (std::size_t i = 0; i < annotationDisplay.size(); ++i) {
            if (!annotationDisplay[i].is_number_integer())
                return false;
            result.display.annotationDisplay[i] = annotationDisplay[i].get<int>();
        }
        const Json& series = Member(root, "series");
        if (!series.is_array())
            return false;
        std::vector<SeriesLook> looks;
        // Every entry is read, including those beyond the chart's own series, so a bad value in an
        // extra entry still refuses the whole template.
        for (const Json& one : series)
            looks.push_back({ReadColour(one, "colour"), ReadInt(one, "lineStyle"), ReadInt(one, "styleCode2"),
                             ReadBool(one, "markersOnly"), ReadInt(one, "markerCode"), ReadBool(one, "shown")});
        // Stops at the shorter list. Two looks applied to five series restyle the first two and
        // leave the other three as they were. Names, points and axis assignment are not touched.
        for (std::size_t i = 0; i < looks.size() && i < result.series.size(); ++i) {
            ChartSeries& target = result.series[i];
            target.colour = looks[i].colour;
            target.lineStyle = looks[i].lineStyle;
            target.styleCode2 = looks[i].styleCode2;
            target.markersOnly = looks[i].markersOnly;
            target.markerCode = looks[i].markerCode;
            target.shown = looks[i].shown;
        }
    } catch (const TemplateError&) {
        return false;
    } catch (const nlohmann::json::exception&) {
        // Covers errors thrown by the JSON library itself, so they too end as false with
        // `settings` unchanged.
        return false;
    }
    // The only write to the caller's settings, reached after every check has passed.
    settings = std::move(result);
    return true;
}

bool LoadChartTemplate(const std::string& path, ChartSettings& settings)
{
    // Read as every file the program may write again is (ReadRegularFile):
    // only a regular file, and held from then on, so that saving the
    // template again writes into that file or nothing.
    std::string bytes;
    // The text is applied only after a complete read within the size limit; on any other read
    // status the && stops and `settings` is not touched.
    return ReadRegularFile(path, bytes, kLargestTemplate) == FileReadStatus::Read &&
           ApplyChartTemplateText(bytes, settings);
}
