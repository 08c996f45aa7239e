#include "cementing/CementingFluids.h"

#include "base/Units.h"
#include "platform/grid/GridModel.h"

#include <cstddef>

namespace {

bool NameHas(const std::string& name, const char* capitalised, const char* lower) {
    return name.find(capitalised) != std::string::npos || name.find(lower) != std::string::npos;
}

std::vector<FluidProfilePoint> FluidIntervalsOf(const std::vector<FluidSegment>& segments, int lengthUnit,
                                                int diameterUnit) {
    std::vector<FluidProfilePoint> points;
    if (segments.empty())
        return points;
    const auto point = [&](const FluidSegment& segment, double md) {
        FluidProfilePoint p;
        p.m_dMd = md;
        p.m_strFluidName = segment.m_strName;
        p.m_dOuterDiameter = Units::InchesToDiameter(segment.m_dOuterDiameter, diameterUnit);
        p.m_dInnerDiameter = Units::InchesToDiameter(segment.m_dInnerDiameter, diameterUnit);
        p.m_dPipeId = Units::InchesToDiameter(segment.m_dPipeId, diameterUnit);
        return p;
    };
    points.reserve(segments.size() + 1);
    points.push_back(point(segments.front(), 0.0));
    for (const FluidSegment& segment : segments)
        points.push_back(point(segment, points.back().m_dMd + Units::FeetToLength(segment.m_dLength, lengthUnit)));
    return points;
}

const CementJobStep* StepAt(const std::vector<CementJobStep>& steps, int step) {
    return step >= 0 && static_cast<std::size_t>(step) < steps.size() ? &steps[static_cast<std::size_t>(step)]
                                                                       : nullptr;
}

} // namespace

std::vector<FluidColour> BuildFluidColours(const GridModel& pumpSchedule, ChartColour mudColour,
                                           const ChartChannelGenerator& randomChannel) {
    std::vector<FluidColour> colours;
    for (int row = 1; row < pumpSchedule.Rows(); ++row) {
        if (row == 1)
            colours.push_back({mudColour, "Mud"});
        const std::string& name = pumpSchedule.TextMatrix(row, 1);
        if (name.empty())
            continue;
        ChartColour colour = kChartBlack;
        if (NameHas(name, "Spacer", "spacer"))
            colour = kSpacerFluidColour;
        if (NameHas(name, "Tail", "tail"))
            colour = kTailFluidColour;
        if (NameHas(name, "Lead", "lead"))
            colour = kLeadFluidColour;
        if (colour == kChartBlack) {
            const int blue = randomChannel();
            const int green = randomChannel();
            const int red = randomChannel();
            colour = ChartColourFromChannels(red, green, blue, 200);
        }
        colours.push_back({colour, name});
    }
    return colours;
}

ChartColour FluidColourOf(const std::vector<FluidColour>& colours, const std::string& name, ChartColour fallback) {
    for (const FluidColour& entry : colours)
        if (entry.m_strName == name)
            return entry.m_colour;
    return fallback;
}

std::vector<FluidProfilePoint> BuildAnnulusFluidIntervals(const std::vector<CementJobStep>& steps, int step,
                                                          int lengthUnit, int diameterUnit) {
    const CementJobStep* current = StepAt(steps, step);
    return current ? FluidIntervalsOf(current->m_annulusSegments, lengthUnit, diameterUnit)
                   : std::vector<FluidProfilePoint>{};
}

std::vector<FluidProfilePoint> BuildPipeFluidIntervals(const std::vector<CementJobStep>& steps, int step,
                                                       int lengthUnit, int diameterUnit) {
    const CementJobStep* current = StepAt(steps, step);
    return current ? FluidIntervalsOf(current->m_pipeSegments, lengthUnit, diameterUnit)
                   : std::vector<FluidProfilePoint>{};
}
