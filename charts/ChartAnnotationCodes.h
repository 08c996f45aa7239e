#pragma once
// Building chart drawings from annotation kind codes, as the cementing and
// well-site charts draw their schematics: 87 starts a line path at its point
// and 45 draws the path on to its point; 74 starts a filled polygon, 75 adds a
// corner and 76 adds the last corner and closes it; 0 places only the text.
// Any other code is taken as a text. Each chart keeps one counter per build:
// the index the next annotation takes.

#include "platform/chart/ChartColour.h"
#include "platform/chart/ChartSettings.h"

#include <string>

inline constexpr int kAnnotationText = 0;
inline constexpr int kAnnotationLineStart = 87;
inline constexpr int kAnnotationLineTo = 45;
inline constexpr int kAnnotationPolygonStart = 74;
inline constexpr int kAnnotationPolygonCorner = 75;
inline constexpr int kAnnotationPolygonClose = 76;

// The component's kind of a kind code.
ChartAnnotationKind AnnotationKindOfCode(int code);

// Sets annotation `counter` of the chart (appending when it is the next one,
// filling any gap with empty texts) and advances the counter.
void AddChartAnnotation(ChartSettings& chart, int& counter, int kind, double x, double y, ChartColour colour,
                        const std::string& text);

// A filled box from (x1, y1) over (x2, y1) and (x2, y2) to (x1, y2) in
// `colour`, then its label as a text in opaque black at (x1, y1): five
// annotations, the label's index taken even when the label is empty.
void AddRectAnnotation(ChartSettings& chart, ChartColour colour, int& counter, const std::string& label, double x1,
                       double x2, double y1, double y2);

// Sets vertical marker line `index` (appending or filling as above): x, text,
// line kind (a line-style code) and colour.
void SetVerticalMarkerLine(ChartSettings& chart, int index, double x, const std::string& text, int lineKind,
                           ChartColour colour);
