/*
 * Writes annotations and vertical marker lines into chart settings by index. The caller's counter
 * links successive calls: each annotation goes to the slot it names and moves it on by one.
 * Polygon parts therefore have to be added in sequence, with no other annotation between them.
 */
#include "charts/ChartAnnotationCodes.h"

#include <cstddef>

// Unknown codes become texts, so a wrong code still fills its slot and later indexes do not shift.
ChartAnnotationKind AnnotationKindOfCode(int code) {
    switch (code) {
    case kAnnotationLineStart: return ChartAnnotationKind::LineStart;
    case kAnnotationLineTo: return ChartAnnotationKind::LineEnd;
    case kAnnotationPolygonStart: return ChartAnnotationKind::PolygonStart;
    case kAnnotationPolygonCorner: return ChartAnnotationKind::PolygonPoint;
    case kAnnotationPolygonClose: return ChartAnnotationKind::PolygonClose;
    default: return ChartAnnotationKind::Text;
    }
}

void AddChartAnnotation(ChartSettings& chart, int& counter, int kind, double x, double y, ChartColour colour,
                        const std::string& text) {
    if (counter < 0)
        counter = 0;
    const auto index = static_cast<std::size_t>(counter);
    if (chart.annotations.size() <= index)
        chart.annotations.resize(index + 1);
    ChartAnnotation& annotation = chart.annotations[index];
    // Resetting the slot first keeps settings such as bold from an earlier annotation from
    // surviving when an index is written again.
    annotation = ChartAnnotation{};
    annotation.x = x;
    annotation.y = y;
    annotation.text = text;
    annotation.kind = AnnotationKindOfCode(kind);
    annotation.colour = colour;
    ++counter;
}

void AddRectAnnotation(ChartSettings& chart, ChartColour colour, int& counter, const std::string& label, double x1,
                       double x2, double y1, double y2) {
    // From a counter of 10 the outline takes 10 to 13 and the label 14, leaving the counter at 15.
    AddChartAnnotation(chart, counter, kAnnotationPolygonStart, x1, y1, colour, {});
    AddChartAnnotation(chart, counter, kAnnotationPolygonCorner, x2, y1, colour, {});
    AddChartAnnotation(chart, counter, kAnnotationPolygonCorner, x2, y2, colour, {});
    AddChartAnnotation(chart, counter, kAnnotationPolygonClose, x1, y2, colour, {});
    AddChartAnnotation(chart, counter, kAnnotationText, x1, y1, kChartBlack, label);
}

void SetVerticalMarkerLine(ChartSettings& chart, int index, double x, const std::string& text, int lineKind,
                           ChartColour colour) {
    // A negative index is ignored here, while a negative annotation counter restarts at 0.
    if (index < 0)
        return;
    const auto slot = static_cast<std::size_t>(index);
    if (chart.verticalLines.size() <= slot)
        chart.verticalLines.resize(slot + 1);
    chart.verticalLines[slot] = ChartVerticalLine{x, text, lineKind, colour};
}
