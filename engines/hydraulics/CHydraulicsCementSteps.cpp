// The cement job of the hydraulics engine: the flow path laid out in pumped
// volumes, the job stepped stroke by stroke, and the pressures of each slug.
//
// A place in the flow path is named by the volume that must be pumped for
// fluid entering at the pump to reach it: 0 at the top of the pipe, the
// pipe's volume at its bottom, and on up the annulus to the surface. Each
// pumped stage occupies the range between its back and its front; the first
// stage pumped is the furthest along. Whatever the stages have not reached
// still holds the mud.

#include "engines/hydraulics/CCementing.h"
#include "engines/hydraulics/CHydraulics.h"

#include "base/DepthPlacement.h"
#include "base/Units.h"
#include "engines/surveys/CSurveys.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace {

// One component of the flow path down, with its depths (ft) and its place in
// pumped volume (bbl).
struct CementPipePart {
    double m_dId = 0;
    double m_dLength = 0;
    double m_dCapacity = 0;
    double m_dTopMd = 0;
    double m_dBottomMd = 0;
    double m_dVolumeAbove = 0;    // pumped volume at its top
    double m_dVolumeToBottom = 0; // pumped volume at its bottom
};

// One stretch of annulus: one hole section around one string component.
struct CementAnnulusPart {
    double m_dHoleId = 0;
    double m_dPipeOd = 0;
    double m_dLength = 0;
    double m_dCapacity = 0;
    double m_dTopMd = 0;
    double m_dVolumeAtBottom = 0;
    double m_dVolumeAtTop = 0;
};

// A slug shorter than this left over in a component is taken as rounding.
constexpr double kCementMudRestLength = 1.0; // ft
// Stage volumes and pumped volumes are sums of typed decimals: a pumped
// volume that equals a stage's cumulative volume but for rounding is still
// that stage's.
constexpr double kCementVolumeTolerance = 1e-9; // bbl
// The ECD is taken just above the string depth, inside the survey.
constexpr double kCementEcdDepthOffset = 0.01; // ft
// The step of the stroke counter, and its step on long jobs.
constexpr long long kCementStrokeStep = 10;
constexpr long long kCementLongJobStrokeStep = 50;
constexpr long long kCementLongJobStrokes = 10000;
// What a missing value is written as.
constexpr double kCementMissingValue = -999.25;

std::vector<CementPipePart> CementLayPipe(const CementJobData& data) {
    const std::vector<CementJobComponent>& path = data.m_bInnerString == 1 ? data.m_innerString : data.m_string;
    std::vector<CementPipePart> parts;
    parts.reserve(path.size());
    double bottom = data.m_dStringDepth;
    for (const CementJobComponent& component : path) {
        CementPipePart part;
        part.m_dId = component.m_dId;
        part.m_dLength = component.m_dLength;
        part.m_dCapacity = component.m_dCapacity;
        part.m_dBottomMd = bottom;
        part.m_dTopMd = bottom - component.m_dLength;
        bottom = part.m_dTopMd;
        parts.push_back(part);
    }
    // Volumes run from the top component down.
    double volume = 0.0;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        part->m_dVolumeAbove = volume;
        volume += part->m_dLength * part->m_dCapacity;
        part->m_dVolumeToBottom = volume;
    }
    return parts;
}

// The annulus from its bottom to the surface, its volumes continuing from the
// bottom of the pipe path.
std::vector<CementAnnulusPart> CementLayAnnulus(const CementJobData& data, double pipeVolume) {
    struct Range {
        double top;
        double bottom;
    };
    std::vector<Range> sections;
    double top = 0.0;
    for (const CementJobSection& section : data.m_sections) {
        sections.push_back({top, section.m_dBottomMd});
        top = section.m_dBottomMd;
    }
    std::vector<Range> components;
    double bottom = data.m_dStringDepth;
    for (const CementJobComponent& component : data.m_string) {
        components.push_back({bottom - component.m_dLength, bottom});
        bottom -= component.m_dLength;
    }

    std::vector<CementAnnulusPart> parts;
    double volume = pipeVolume;
    double md = data.m_dStringDepth;
    for (size_t s = sections.size(); s-- > 0;) {
        for (size_t c = 0; c < components.size(); ++c) {
            const double overlap = CCementing::IntervalOverlap(sections[s].top, sections[s].bottom,
                                                               components[c].top, components[c].bottom);
            if (!(overlap > 0.0))
                continue;
            const CementJobComponent& component = data.m_string[c];
            // The joints widen the pipe over part of its length; a pipe
            // without tool joints is its body all along.
            const double tjOd = component.m_dTjOd == 0.0 ? component.m_dOd : component.m_dTjOd;
            const double blendedOd = 0.87 * component.m_dOd + 0.13 * tjOd;
            CementAnnulusPart part;
            part.m_dHoleId = data.m_sections[s].m_dId;
            part.m_dPipeOd = component.m_dOd;
            part.m_dLength = overlap;
            part.m_dCapacity = CCementing::AnnularCapacityPerLength(blendedOd, 1, 1, 1, part.m_dHoleId);
            part.m_dVolumeAtBottom = volume;
            volume += part.m_dCapacity * overlap;
            part.m_dVolumeAtTop = volume;
            part.m_dTopMd = md - overlap;
            md = part.m_dTopMd;
            parts.push_back(part);
        }
    }
    return parts;
}

// The stroke counts visited: every step up to the last whole step, then the
// last stroke.
std::vector<long long> CementStrokeCounts(const CementJobData& data) {
    const double total = data.m_stages.back().m_dCumulativeVolume;
    const auto strokes = static_cast<long long>(std::floor(total / data.m_dPumpOutput + 1e-9));
    const long long step = strokes > kCementLongJobStrokes ? kCementLongJobStrokeStep : kCementStrokeStep;
    const long long rest = strokes % step;
    std::vector<long long> counts;
    counts.reserve(static_cast<size_t>(strokes / step + 2));
    for (long long s = 0; s <= strokes - rest; s += step)
        counts.push_back(s);
    if (rest > 0)
        counts.push_back(strokes);
    return counts;
}

FluidSegment CementSlug(const std::string& name, const FluidStage& fluid, double capacity, double volume) {
    FluidSegment segment;
    segment.m_strName = name;
    segment.m_fluid = fluid;
    segment.m_dCapacity = capacity;
    segment.m_dVolume = volume;
    segment.m_dLength = capacity > 0.0 ? volume / capacity : 0.0;
    return segment;
}

double CementZeroIfNaN(double value) { return std::isnan(value) ? 0.0 : value; }

} // namespace

std::vector<CementJobStep> CHydraulics::PumpCementJob(const CementJobData& data) const {
    std::vector<CementJobStep> steps;
    if (data.m_stages.empty() || !(data.m_dPumpOutput > 0.0))
        return steps;
    const std::vector<CementPipePart> pipe = CementLayPipe(data);
    const double pipeVolume = pipe.empty() ? 0.0 : pipe.front().m_dVolumeToBottom;
    const std::vector<CementAnnulusPart> annulus = CementLayAnnulus(data, pipeVolume);

    CSurveys surveys;
    SurveyStation atStringDepth;
    surveys.InterpolateStationAtMD(data.m_dStringDepth - kCementEcdDepthOffset, data.m_stations, &atStringDepth);
    const double tvdStringDepth = atStringDepth[kStationTvd];

    const std::vector<long long> counts = CementStrokeCounts(data);
    steps.reserve(counts.size());
    std::vector<CementPumpStage> stages = data.m_stages;
    size_t current = 0;
    double time = 0.0;
    long long previousStrokes = 0;
    for (const long long strokes : counts) {
        CementJobStep step;
        const double pumped = static_cast<double>(strokes) * data.m_dPumpOutput;

        // The stage at the pump, how much of each stage is in the hole and
        // where it lies.
        for (size_t k = 0; k < stages.size(); ++k)
            if (stages[k].m_dCumulativeVolume >= pumped - kCementVolumeTolerance) {
                current = k;
                break;
            }
        double front = pumped;
        for (size_t k = 0; k < stages.size(); ++k) {
            CementPumpStage& stage = stages[k];
            if (k < current)
                stage.m_dPumpedVolume = stage.m_dVolume;
            else if (k == current)
                stage.m_dPumpedVolume = pumped - (k == 0 ? 0.0 : stages[k - 1].m_dCumulativeVolume);
            else
                stage.m_dPumpedVolume = 0.0;
            stage.m_dFrontPosition = front;
            stage.m_dBackPosition = front - stage.m_dPumpedVolume;
            front = stage.m_dBackPosition;
        }
        const double rate = stages[current].m_dPumpRate;
        const double flowRate = rate * Units::kGallonsPerBarrel;
        if (!steps.empty())
            time += static_cast<double>(strokes - previousStrokes) * data.m_dPumpOutput / rate;
        previousStrokes = strokes;

        // Down the pipe: in each component the stages from the deepest up,
        // and the mud they have not yet pushed out below them.
        std::vector<FluidSegment>& pipeSlugs = step.m_pipeSegments;
        pipeSlugs.reserve(pipe.size() + current + 1);
        for (auto part = pipe.rbegin(); part != pipe.rend(); ++part) {
            const size_t first = pipeSlugs.size();
            double filled = 0.0;
            for (const CementPumpStage& stage : stages) {
                const double overlap = CCementing::IntervalOverlap(part->m_dVolumeAbove, part->m_dVolumeToBottom,
                                                                   stage.m_dBackPosition, stage.m_dFrontPosition);
                if (!(overlap > 0.0))
                    continue;
                FluidSegment slug = CementSlug(stage.m_strName, stage.m_fluid, part->m_dCapacity, overlap);
                slug.m_dPipeId = part->m_dId;
                slug.m_dBottomMd = part->m_dBottomMd - filled;
                slug.m_dTopMd = slug.m_dBottomMd - slug.m_dLength;
                filled += slug.m_dLength;
                pipeSlugs.push_back(CalcPipeSegmentFriction(std::move(slug), data.m_nModel, flowRate));
            }
            const double rest = part->m_dLength - filled;
            if (rest > kCementMudRestLength) {
                for (size_t k = first; k < pipeSlugs.size(); ++k) {
                    pipeSlugs[k].m_dTopMd -= rest;
                    pipeSlugs[k].m_dBottomMd -= rest;
                }
                FluidSegment mud = CementSlug("Mud", data.m_mud, part->m_dCapacity, rest * part->m_dCapacity);
                mud.m_dLength = rest;
                mud.m_dPipeId = part->m_dId;
                mud.m_dBottomMd = part->m_dBottomMd;
                mud.m_dTopMd = part->m_dBottomMd - rest;
                pipeSlugs.push_back(CalcPipeSegmentFriction(std::move(mud), data.m_nModel, flowRate));
            }
        }
        std::stable_sort(pipeSlugs.begin(), pipeSlugs.end(),
                         [](const FluidSegment& a, const FluidSegment& b) { return a.m_dTopMd < b.m_dTopMd; });

        // Up the annulus, from the surface down: in each stretch the stages
        // from the furthest along, and above them the mud they are pushing
        // out. Slugs follow one another without gaps.
        std::vector<FluidSegment>& annulusSlugs = step.m_annulusSegments;
        annulusSlugs.reserve(annulus.size() + current + 1);
        bool mudAdded = false;
        for (auto part = annulus.rbegin(); part != annulus.rend(); ++part) {
            const size_t first = annulusSlugs.size();
            double filled = 0.0;
            for (const CementPumpStage& stage : stages) {
                const double overlap = CCementing::IntervalOverlap(part->m_dVolumeAtBottom, part->m_dVolumeAtTop,
                                                                   stage.m_dBackPosition, stage.m_dFrontPosition);
                if (!(overlap > 0.0))
                    continue;
                FluidSegment slug = CementSlug(stage.m_strName, stage.m_fluid, part->m_dCapacity, overlap);
                slug.m_dOuterDiameter = part->m_dHoleId;
                slug.m_dInnerDiameter = part->m_dPipeOd;
                slug.m_dTopMd = annulusSlugs.empty() ? part->m_dTopMd + filled : annulusSlugs.back().m_dBottomMd;
                slug.m_dBottomMd = slug.m_dTopMd + slug.m_dLength;
                filled += slug.m_dLength;
                annulusSlugs.push_back(CalcAnnulusSegmentFriction(std::move(slug), data.m_nModel, flowRate));
            }
            const double rest = part->m_dLength - filled;
            if (rest > kCementMudRestLength) {
                FluidSegment mud = CementSlug("Mud", data.m_mud, part->m_dCapacity, rest * part->m_dCapacity);
                mud.m_dLength = rest;
                mud.m_dOuterDiameter = part->m_dHoleId;
                mud.m_dInnerDiameter = part->m_dPipeOd;
                mud.m_dTopMd = part->m_dTopMd;
                mud.m_dBottomMd = part->m_dTopMd + rest;
                annulusSlugs.insert(annulusSlugs.begin() + static_cast<std::ptrdiff_t>(first),
                                    CalcAnnulusSegmentFriction(std::move(mud), data.m_nModel, flowRate));
                mudAdded = true;
            }
        }
        // Once mud has been slipped in, the column is laid out again from the
        // surface, every slug starting where the one above ends.
        if (mudAdded) {
            double md = 0.0;
            for (FluidSegment& slug : annulusSlugs) {
                slug.m_dTopMd = md;
                slug.m_dBottomMd = md + slug.m_dLength;
                md = slug.m_dBottomMd;
            }
        }

        for (FluidSegment& slug : pipeSlugs) {
            slug = CalcSegmentHydrostatic(std::move(slug), data.m_stations);
            step.m_dPipeFriction += slug.m_dFriction;
            step.m_dPipeHydrostatic += slug.m_dHydrostatic;
        }
        for (FluidSegment& slug : annulusSlugs) {
            slug = CalcSegmentHydrostatic(std::move(slug), data.m_stations);
            step.m_dAnnulusFriction += slug.m_dFriction;
            step.m_dAnnulusHydrostatic += slug.m_dHydrostatic;
        }

        // The pump pushes the annulus column and the friction against the
        // pipe column; when the pipe column is the heavier, the fluids in the
        // pipe fall on their own.
        const double pumpPressure = step.m_dPipeFriction + step.m_dAnnulusFriction + step.m_dAnnulusHydrostatic -
                                    step.m_dPipeHydrostatic + m_dMpdBackPressure;
        step.m_dPumpPressure = pumpPressure < 0.0 ? 0.0 : pumpPressure;
        step.m_bFreeFall = pumpPressure < 0.0 ? 1 : 0;
        const double gradientDepth = Units::kPsiPerFootPerPpg * tvdStringDepth;
        step.m_dEcd = tvdStringDepth > 0.0
                          ? (step.m_dAnnulusHydrostatic + step.m_dAnnulusFriction + m_dMpdBackPressure) / gradientDepth
                          : kCementMissingValue;
        step.m_dTime = time;
        step.m_dStrokes = static_cast<double>(strokes);
        step.m_dPumpedVolume = pumped;
        step.m_dFlowRate = flowRate;
        steps.push_back(std::move(step));
    }
    return steps;
}

FluidSegment CHydraulics::CalcSegmentHydrostatic(FluidSegment segment,
                                                 const std::vector<SurveyStation>& stations) const {
    if (stations.empty())
        return segment;
    // A slug reaching past the survey by a hair is at its end: a slug laid
    // from the surface of a converted job starts at -1e-13 ft, and moved
    // 0.01 ft down it read 0.005 psi light where the same job in feet did not.
    if (!DepthReaches(segment.m_dTopMd, stations.front()[kStationMd]))
        segment.m_dTopMd += kCementEcdDepthOffset;
    if (!DepthReaches(stations.back()[kStationMd], segment.m_dBottomMd))
        segment.m_dBottomMd -= kCementEcdDepthOffset;
    CSurveys surveys;
    SurveyStation at;
    double tvd = 0.0;
    if (surveys.InterpolateStationAtMD(segment.m_dTopMd, stations, &at) == 1)
        tvd = at[kStationTvd];
    segment.m_dTvdTop = tvd;
    if (surveys.InterpolateStationAtMD(segment.m_dBottomMd, stations, &at) == 1)
        tvd = at[kStationTvd];
    segment.m_dTvdBottom = tvd;
    segment.m_dTvdLength = segment.m_dTvdBottom - segment.m_dTvdTop;
    segment.m_dHydrostatic = segment.m_dTvdLength * segment.m_fluid[kStageDensity] * Units::kPsiPerFootPerPpg;
    return segment;
}

FluidSegment CHydraulics::CalcPipeSegmentFriction(FluidSegment segment, int model, double flowRate) const {
    const double loss =
        model == kStageModelBingham
            ? CalcPipeLossBingham(segment.m_fluid, flowRate, segment.m_dPipeId, segment.m_dLength)
            : CalcApiPressureLoss(segment.m_dLength, segment.m_fluid, nullptr, kGeometryPipe, flowRate,
                                  segment.m_dPipeId, -1.0);
    segment.m_dFriction = CementZeroIfNaN(loss);
    return segment;
}

FluidSegment CHydraulics::CalcAnnulusSegmentFriction(FluidSegment segment, int model, double flowRate) const {
    PressureLossResult state;
    if (model == kStageModelBingham)
        state = CalcAnnulusLossBingham(segment.m_dLength, segment.m_fluid, flowRate, segment.m_dOuterDiameter,
                                       segment.m_dInnerDiameter);
    else
        state.m_dLoss = CalcApiPressureLoss(segment.m_dLength, segment.m_fluid, &state, kGeometryAnnulus, flowRate,
                                            segment.m_dOuterDiameter, segment.m_dInnerDiameter);
    segment.m_dFriction = CementZeroIfNaN(state.m_dLoss);
    segment.m_dVelocity = state.m_dVelocity;
    segment.m_bTurbulent = state.m_bTurbulent;
    return segment;
}

double CHydraulics::CalcPipeLossBingham(const FluidStage& fluid, double flowRate, double pipeId,
                                        double length) const {
    return CalcPipePressureLoss(fluid[kStagePlasticViscosity], fluid[kStagePipeN], fluid[kStagePipeK], flowRate,
                                pipeId, fluid[kStageDensity], length);
}

PressureLossResult CHydraulics::CalcAnnulusLossBingham(double length, const FluidStage& fluid, double flowRate,
                                                       double holeDiameter, double pipeOd) const {
    PressureLossResult state;
    CalcAnnularPressureLoss(fluid[kStagePlasticViscosity], fluid[kStageAnnulusN], fluid[kStageAnnulusK], flowRate,
                            holeDiameter, pipeOd, fluid[kStageDensity], length, state.m_dLoss, state.m_dVelocity,
                            state.m_strRegime);
    state.m_bTurbulent = state.m_strRegime == "TUR" ? 1 : 0;
    return state;
}
