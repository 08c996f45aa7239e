/*
 * Draws a well and its fluids at one pumping step from annotations and marker lines, and reads the
 * inner string's pieces out of the project. BuildSchematicChart turns the hole sections into lists
 * of half diameters and depths, draws walls and rock from them, then the strings and the fluid
 * slugs. One counter passes by reference through the helpers, so the annotations share a single
 * numbering. The axes are set last and from the hole alone. The string lists run bottom first, so
 * drawing walks them backwards while the reader adds lengths upwards.
 */
#include "cementing/CementingSchematic.h"

#include "base/LocaleFreeNumbers.h"
#include "cementing/CementingFluids.h"
#include "charts/ChartAnnotationCodes.h"
#include "document/ProjectDocument.h"
#include "engines/hydraulics/CementJob.h"
#include "engines/hydraulics/StringGridRows.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"
#include "platform/grid/KeptNumbers.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

// Boxes reach this far beyond the hole: well outside any axis range.
constexpr double kSchematicFar = 1000.0;
constexpr int kSchematicMarkerDashed = 1;

// A stepped outline through (depth[i], +half[i]) and again mirrored, each a
// line path in its point's colour.
void SchematicOutline(ChartSettings& chart, int& counter, const std::vector<double>& half,
                      const std::vector<double>& depth, const std::vector<ChartColour>& colours) {
    // The second side opens with its own line start, so the mirrored wall is not joined to the
    // first. All three lists are indexed by i and must be equally long.
    for (const double side : {1.0, -1.0})
        for (std::size_t i = 0; i < half.size(); ++i)
            AddChartAnnotation(chart, counter, i == 0 ? kAnnotationLineStart : kAnnotationLineTo, depth[i],
                               side * half[i], colours[i], {});
}

// A string drawn from the top: its bore as a stepped outline.
void SchematicString(ChartSettings& chart, int& counter, const std::vector<StringComponent>& components) {
    if (components.empty())
        return;
    std::vector<double> half;
    std::vector<double> depth;
    double d = 0.0;
    // The reverse walk starts at the surface. Two points per component make the steps: a 100 long
    // piece of ID 4 above a 50 long one of ID 6 gives (0, 2), (100, 2), (100, 3), (150, 3).
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        const double radius = it->m_dValues[StringComponent::kId] / 2.0;
        half.push_back(radius);
        depth.push_back(d);
        d += it->m_dValues[StringComponent::kLength];
        half.push_back(radius);
        depth.push_back(d);
    }
    SchematicOutline(chart, counter, half, depth, std::vector<ChartColour>(half.size(), kSchematicStringColour));
}

// The slugs of one column as boxes, labelled on the upper side only.
void SchematicFluids(ChartSettings& chart, int& counter, const SchematicInputs& in,
                     const std::vector<FluidProfilePoint>& points, bool annulus) {
    // Point k - 1 gives only the slug's top depth; name, colour and diameters come from point k,
    // so the loop starts at 1.
    for (std::size_t k = 1; k < points.size(); ++k) {
        const FluidProfilePoint& slug = points[k];
        const ChartColour colour = FluidColourOf(in.fluidColours, slug.m_strFluidName, in.mudColour);
        // The name reads from the slug's top corner into the box.
        const std::string label = in.showFluidLabels ? "|l" + slug.m_strFluidName : std::string();
        // An annulus slug spans from the pipe's wall to the hole's. A pipe slug starts at the
        // centre line, so its two mirrored boxes meet at 0 and fill the bore.
        const double inner = annulus ? slug.m_dInnerDiameter / 2.0 : 0.0;
        const double outer = annulus ? slug.m_dOuterDiameter / 2.0 : slug.m_dPipeId / 2.0;
        AddRectAnnotation(chart, colour, counter, label, points[k - 1].m_dMd, slug.m_dMd, inner, outer);
        AddRectAnnotation(chart, colour, counter, {}, points[k - 1].m_dMd, slug.m_dMd, -inner, -outer);
    }
}

} // namespace

ChartSettings BuildSchematicChart(const SchematicInputs& in) {
    ChartSettings chart;
    chart.title = "Cementing Schematic";
    chart.xAxis.title = in.lengthUnit == 2 ? "MD (Usft)" : in.lengthUnit == 3 ? "MD (m)" : "MD (ft)";
    chart.yAxis.title = in.diameterUnit == 2 ? "OD (mm)" : "OD (in)";
    chart.gridMode = kChartGridLinesOff;
    int counter = 0;

    // Hole sections: each drawn one adds its top and its bottom point.
    std::vector<double> half;
    std::vector<double> depth;
    std::vector<ChartColour> colours;
    std::vector<std::string> labels;
    bool riser = false;
    double d = 0.0;
    double previousMd = 0.0;
    // The section is a copy, so the thickness written into it does not reach the caller's list.
    for (HoleSection section : in.sections) {
        // Taken before the skip below, so a skipped section still moves previousMd on. Bottoms at
        // 80 (Air Gap), 1080 (Riser) and 3080 draw the riser from 0 to 1000 and the next section
        // from 1000 to 3000.
        section.m_dSpare1 = section.m_dBottomDepth - previousMd;
        previousMd = section.m_dBottomDepth;
        const std::string& type = section.m_strTypeName;
        if (type == "Air Gap" || type == "Open Water")
            continue;
        riser = riser || type == "Riser";
        const double radius = section.m_dInnerDiameter / 2.0;
        const ChartColour colour = type == "Open Hole" ? in.formationColour : kChartBlack;
        const std::string label = FormatFixed(section.m_dInnerDiameter, 3) + " " + type;
        half.push_back(radius);
        depth.push_back(d);
        d += section.m_dSpare1;
        half.push_back(radius);
        depth.push_back(d);
        // Two entries per section keep colours and labels in step with the two points in half and
        // depth.
        colours.insert(colours.end(), 2, colour);
        labels.insert(labels.end(), 2, label);
    }

    double largestHalf = 0.0;
    // These starting values keep "deepest > shallowest" false until a drawn hole replaces them.
    double deepest = -9999999999999.0;
    double shallowest = 999999999999.0;
    if (!half.empty()) {
        // The hole walls.
        SchematicOutline(chart, counter, half, depth, colours);
        largestHalf = *std::max_element(half.begin(), half.end());
        deepest = *std::max_element(depth.begin(), depth.end());
        // Rock beside each section (water beside a riser well's top section)
        // and a marker at each section's bottom.
        int marker = 0;
        // Points come in pairs, so an odd j is a section's bottom and j - 1 its top: three
        // sections give j = 1, 3 and 5.
        for (std::size_t j = 1; j < half.size(); j += 2) {
            const ChartColour rock = (j == 1 && riser) ? kSchematicWaterColour : in.formationColour;
            AddRectAnnotation(chart, rock, counter, {}, depth[j - 1], depth[j], half[j], kSchematicFar);
            AddRectAnnotation(chart, rock, counter, {}, depth[j - 1], depth[j], -half[j], -kSchematicFar);
            SetVerticalMarkerLine(chart, marker++, depth[j], labels[j], kSchematicMarkerDashed, kChartBlack);
        }
        // The hole's bottom and the rock below it.
        const std::size_t last = half.size() - 1;
        // Joins the lower ends of the two walls, which the outline leaves open.
        AddChartAnnotation(chart, counter, kAnnotationLineStart, depth[last], half[last], colours[last], {});
        AddChartAnnotation(chart, counter, kAnnotationLineTo, depth[last], -half[last], colours[last], {});
        AddRectAnnotation(chart, in.formationColour, counter, {}, depth[last] + 0.1, depth[last] + kSchematicFar,
                          kSchematicFar, -kSchematicFar);
        shallowest = depth.front();
    }

    // Strings and fluids do not widen the axes: what lies outside the range set from the hole
    // below is not in view.
    SchematicString(chart, counter, in.casing);
    SchematicString(chart, counter, in.innerString);
    // One slug needs two points, its top and its bottom.
    if (in.annulus.size() >= 2)
        SchematicFluids(chart, counter, in, in.annulus, true);
    if (in.pipe.size() >= 2)
        SchematicFluids(chart, counter, in, in.pipe, false);

    chart.xAxis.autoRange = false;
    chart.yAxis.autoRange = false;
    // The negated comparisons also hold for NaN, and a hole of zero depth or zero diameter lands
    // here too, so neither axis gets an empty range.
    if (half.empty() || !(deepest > shallowest) || !(largestHalf > 0.0)) {
        // Nothing drawn to measure the axes by: an empty frame.
        chart.xAxis.min = 0.0;
        chart.xAxis.max = 100.0;
        chart.yAxis.min = -1.0;
        chart.yAxis.max = 1.0;
    } else {
        // The first drawn depth is 0. A hole 3000 deep with a largest diameter of 12.25 gives 0 to
        // 3150 along and -9.1875 to 9.1875 across.
        chart.xAxis.min = shallowest;
        chart.xAxis.max = deepest * 1.05;
        chart.yAxis.min = -1.5 * largestHalf;
        chart.yAxis.max = 1.5 * largestHalf;
    }
    return chart;
}

std::vector<StringComponent> ReadInnerStringComponents(const ProjectDocument& doc,
                                                       const std::vector<StringComponent>& casing) {
    const CementingPageData& page = doc.m_cementingPage;
    std::vector<StringComponent> pieces;
    if (page.m_bInnerString != 1)
        return pieces;
    const GridModel& grid = page.m_innerStringGrid;
    double cumulative = 0.0;
    // The second argument tells whether a casing component exists: a row 0 piece reads
    // casing.front(), which is undefined for an empty list.
    for (const CementInnerStringPiece& piece : CementInnerStringPieces(
             &grid, !casing.empty(), doc.m_keptNumbers.Number(page.m_strShoeToFloat),
             doc.m_keptNumbers.Number(page.m_strStringDepth))) {
        StringComponent component;
        if (piece.m_nRow == 0) {
            component = casing.front();
        } else {
            component.m_strTexts[0] = grid.TextMatrix(piece.m_nRow, kInnerRowsDescription);
            const double od = GridCellNumber(grid, piece.m_nRow, kInnerRowsOd);
            const double id = GridCellNumber(grid, piece.m_nRow, kInnerRowsId);
            // The grid gives one OD and one ID per row, so the tool joints take the same diameters
            // as the body.
            component.m_dValues[StringComponent::kOd] = component.m_dValues[StringComponent::kToolJointOd] = od;
            component.m_dValues[StringComponent::kId] = component.m_dValues[StringComponent::kToolJointId] = id;
        }
        // Added before it is stored, so the total includes the piece itself, counted from the
        // bottom: lengths 80 and 920 give 80 and 1000.
        cumulative += piece.m_dLength;
        // Set for both kinds of piece; without it the shoe track would keep the full length of the
        // casing component it was copied from.
        component.m_dValues[StringComponent::kLength] = piece.m_dLength;
        component.m_dValues[StringComponent::kCumulativeLength] = cumulative;
        pieces.push_back(component);
    }
    return pieces;
}
