// The cement job of the hydraulics engine: reading and checking its inputs.

#include "engines/hydraulics/CCementing.h"
#include "engines/hydraulics/CHydraulics.h"
#include "engines/hydraulics/StringGridRows.h"

#include "base/Units.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Well-geometry, drill-string, schedule and inner-string columns.
constexpr int kJobGeometryType = 1;
constexpr int kJobGeometryMd = 2;
constexpr int kJobGeometryId = 4;
constexpr int kJobStringOd = 2;
constexpr int kJobStringId = 3;
constexpr int kJobStringTjOd = 4;
constexpr int kJobStringTjId = 5;
constexpr int kJobStringLength = 8;
constexpr int kJobScheduleName = 1;
constexpr int kJobScheduleVolume = 2;
constexpr int kJobScheduleWeight = 5;
constexpr int kJobSchedulePumpRate = 6;
constexpr int kJobScheduleR600 = 7; // 600, 300, 200, 100, 6, 3 in columns 7 to 12
constexpr int kJobSchedulePv = 13;
constexpr int kJobScheduleYp = 14;

// Without a survey the well is vertical to this depth.
constexpr double kJobVerticalWellDepth = 99999999.0;

// The number a cell stands for: the exact value behind a converted or
// computed text, else the text.
double JobCell(const GridModel& grid, int row, int col) { return GridCellNumber(grid, row, col); }

// Rows from 1 to last; none for a grid that is not there.
int JobLastRow(const GridModel* grid) { return grid == nullptr ? 0 : grid->Rows() - 1; }

// The top component of a list (bottom first) is cut or stretched to reach
// the surface from the string depth.
void JobStretchTopComponent(std::vector<CementJobComponent>& components, double stringDepth) {
    if (components.empty())
        return;
    double below = 0.0;
    for (size_t k = 0; k + 1 < components.size(); ++k)
        below += components[k].m_dLength;
    components.back().m_dLength = stringDepth - below;
}

// Schedule and inner pump rates to bbl/min: in the flow unit when the option
// says so, else in the volume unit per minute.
double JobPumpRateToBblPerMin(double rate, const CementJobInputs& inputs) {
    if (inputs.m_nFlowAsPumpRate == 1)
        return Units::FlowToGpm(rate, inputs.m_nFlowUnit) / Units::kGallonsPerBarrel;
    return Units::VolumeToBarrels(rate, inputs.m_nVolumeUnit);
}

} // namespace

std::vector<CementInnerStringPiece> CementInnerStringPieces(const GridModel* innerGrid, bool stringHasComponent,
                                                            double shoeToFloat, double stringDepth) {
    std::vector<CementInnerStringPiece> pieces;
    if (shoeToFloat > 0.0 && stringHasComponent)
        pieces.push_back({0, shoeToFloat});
    for (int row = JobLastRow(innerGrid); row >= 1; --row)
        if (InnerStringRowHoldsSection(*innerGrid, row))
            pieces.push_back({row, JobCell(*innerGrid, row, kInnerRowsLength)});
    if (!pieces.empty()) {
        double below = 0.0;
        for (size_t k = 0; k + 1 < pieces.size(); ++k)
            below += pieces[k].m_dLength;
        pieces.back().m_dLength = stringDepth - below;
    }
    return pieces;
}

FluidStage NewCementFluidStage() {
    FluidStage stage;
    stage[kStageCuttingsDiameter] = 0.125;
    stage[kStageCuttingsThickness] = 0.125;
    stage[kStageCuttingsDensity] = 21.7;
    return stage;
}

CementJobData CHydraulics::ReadCementJob(const CementJobInputs& in) const {
    CementJobData data;
    data.m_nModel = in.m_nModel;
    data.m_bInnerString = in.m_bInnerString;
    const auto feet = [&](double value) { return Units::LengthToFeet(value, in.m_nLengthUnit); };
    const auto inches = [&](double value) { return Units::DiameterToInches(value, in.m_nDiameterUnit); };

    data.m_dStringDepth = feet(in.m_dStringDepth);
    data.m_dShoeToFloat = feet(in.m_dShoeToFloat);
    data.m_dPumpOutput = Units::VolumeToBarrels(in.m_dPumpOutput, in.m_nVolumeUnit);
    FluidStage mud = in.m_mud;
    mud[kStageDensity] = Units::MudWeightToPpg(mud[kStageDensity], in.m_nMudWeightUnit);
    data.m_mud = CalcFluidRheology(mud, in.m_nModel);

    // Hole sections; the type only marks a row as entered.
    if (const GridModel* geometry = in.m_wellGeometry)
        for (int row = 1; row <= JobLastRow(geometry); ++row)
            if (GridCellsFilled(*geometry, row, {kJobGeometryId, kJobGeometryType}))
                data.m_sections.push_back(
                    {feet(JobCell(*geometry, row, kJobGeometryMd)), inches(JobCell(*geometry, row, kJobGeometryId))});
    if (!data.m_sections.empty())
        data.m_sections.back().m_dBottomMd = data.m_dStringDepth + kCementJobBelowString;

    data.m_stations = in.m_stations;
    for (SurveyStation& station : data.m_stations)
        for (int slot : {kStationMd, kStationTvd, kStationNorth, kStationEast})
            station[slot] = feet(station[slot]);
    if (data.m_stations.empty()) {
        SurveyStation bottom;
        bottom[kStationMd] = kJobVerticalWellDepth;
        bottom[kStationTvd] = kJobVerticalWellDepth;
        data.m_stations = {SurveyStation{}, bottom};
    }

    // The string, bottom first, reaching the string depth; its bore is the
    // cementing page's (tool joints blended only when they are included).
    if (const GridModel* string = in.m_drillString) {
        for (int row = 1; row <= JobLastRow(string); ++row) {
            if (!StringRowHoldsComponent(*string, row))
                continue;
            CementJobComponent component;
            component.m_dOd = inches(JobCell(*string, row, kJobStringOd));
            component.m_dId = inches(JobCell(*string, row, kJobStringId));
            component.m_dTjOd = inches(JobCell(*string, row, kJobStringTjOd));
            component.m_dTjId = inches(JobCell(*string, row, kJobStringTjId));
            component.m_dLength = feet(JobCell(*string, row, kJobStringLength));
            component.m_dCapacity = CCementing::CapacityPerLength(
                0.0, CCementing::StringBore(component.m_dId, component.m_dTjId, in.m_nIncludeToolJoints), 1, 1, 0);
            data.m_string.push_back(component);
        }
        JobStretchTopComponent(data.m_string, data.m_dStringDepth);
    }

    // The inner string, bottom first: the shoe track inside the string's
    // bottom component, then the sections entered, which the page lists from
    // the top down, so the last row sits on the float and row 1 is the one
    // reaching the surface.
    if (in.m_bInnerString == 1) {
        for (const CementInnerStringPiece& piece :
             CementInnerStringPieces(in.m_innerString, !data.m_string.empty(), in.m_dShoeToFloat, in.m_dStringDepth)) {
            CementJobComponent component;
            if (piece.m_nRow == 0) {
                component = data.m_string.front();
            } else {
                const GridModel& inner = *in.m_innerString;
                component.m_dOd = component.m_dTjOd = inches(JobCell(inner, piece.m_nRow, kInnerRowsOd));
                component.m_dId = component.m_dTjId = inches(JobCell(inner, piece.m_nRow, kInnerRowsId));
                component.m_dCapacity = CCementing::CapacityPerLength(0.0, component.m_dId, 1, 1, 0);
                ++data.m_nInnerStringRows;
            }
            component.m_dLength = feet(piece.m_dLength);
            data.m_innerString.push_back(component);
        }
    }

    // The schedule's complete rows in pumping order.
    if (const GridModel* schedule = in.m_pumpSchedule) {
        double cumulative = 0.0;
        for (int row = 1; row <= JobLastRow(schedule); ++row) {
            if (!GridCellsFilled(*schedule, row,
                                {kJobScheduleName, kJobScheduleVolume, kJobScheduleWeight, kJobSchedulePumpRate,
                                 kJobSchedulePv, kJobScheduleYp}))
                continue;
            CementPumpStage stage;
            stage.m_strName = schedule->TextMatrix(row, kJobScheduleName);
            stage.m_dVolume = Units::VolumeToBarrels(JobCell(*schedule, row, kJobScheduleVolume), in.m_nVolumeUnit);
            stage.m_dPumpRate = JobPumpRateToBblPerMin(JobCell(*schedule, row, kJobSchedulePumpRate), in);
            cumulative += stage.m_dVolume;
            stage.m_dCumulativeVolume = cumulative;
            FluidStage fluid = NewCementFluidStage();
            fluid.m_strName = stage.m_strName;
            for (int reading = 0; reading < 6; ++reading)
                fluid[kStageR600 + reading] = JobCell(*schedule, row, kJobScheduleR600 + reading);
            fluid[kStageDensity] =
                Units::MudWeightToPpg(JobCell(*schedule, row, kJobScheduleWeight), in.m_nMudWeightUnit);
            fluid[kStagePlasticViscosity] = JobCell(*schedule, row, kJobSchedulePv);
            fluid[kStageYieldPoint] = JobCell(*schedule, row, kJobScheduleYp);
            stage.m_fluid = CalcFluidRheology(fluid, in.m_nModel);
            data.m_stages.push_back(std::move(stage));
        }
    }
    return data;
}

std::vector<std::string> CHydraulics::CheckCementJob(const CementJobData& data) const {
    std::vector<std::string> errors;
    const FluidStage& mud = data.m_mud;
    bool readingMissing = false;
    for (int reading = kStageR600; reading <= kStageR3; ++reading)
        readingMissing = readingMissing || mud[reading] == 0.0;
    const bool binghamMissing = mud[kStagePlasticViscosity] == 0.0 && mud[kStageYieldPoint] == 0.0 &&
                                mud[kStageR600] == 0.0 && mud[kStageR300] == 0.0;
    if ((data.m_nModel == kStageModelBingham && binghamMissing) || (data.m_nModel > 0 && readingMissing))
        errors.emplace_back("Insufficient mud data for hydraulic model selected");
    if (mud[kStageDensity] == 0.0)
        errors.emplace_back("Error: No mud weight entered");
    if (mud[kStagePipeN] == 0.0 || mud[kStagePipeK] == 0.0)
        errors.emplace_back("Error: Incomplete mud data for selected hydraulics model");
    for (const CementPumpStage& stage : data.m_stages)
        if (stage.m_fluid[kStagePipeN] == 0.0 || stage.m_fluid[kStagePipeK] == 0.0) {
            errors.emplace_back("Error: Incomplete fluid data in pumping schedule for selected hydraulics model");
            break;
        }
    if (data.m_string.empty())
        errors.emplace_back("Error: No Casing / BHA entered");
    if (data.m_stages.empty())
        errors.emplace_back("Error: No pumping schedule entered");
    if (data.m_sections.empty())
        errors.emplace_back("Error: No well geometery entered");
    if (data.m_dPumpOutput <= 0.0)
        errors.emplace_back("Error: No pump output entered");
    if (data.m_dStringDepth <= 0.0)
        errors.emplace_back("Error: string depth equal to zero");
    // The shoe track alone is no inner string: the job needs a section
    // entered in the inner-string grid.
    if (data.m_bInnerString == 1 && data.m_nInnerStringRows == 0)
        errors.emplace_back("Error: No inner string entered");
    // A flow path down that holds nothing (every bore typed 0) would put the
    // first stage into the annulus at its first stroke and leave no place
    // for a top plug: no job to simulate.
    const std::vector<CementJobComponent>& path = data.m_bInnerString == 1 ? data.m_innerString : data.m_string;
    double pathVolume = 0.0;
    for (const CementJobComponent& component : path)
        pathVolume += component.m_dCapacity * std::max(component.m_dLength, 0.0);
    if (!path.empty() && data.m_dStringDepth > 0.0 && !(pathVolume > 0.0))
        errors.emplace_back(data.m_bInnerString == 1
                                ? "Error: The inner string holds no volume: check the IDs of its sections"
                                : "Error: The string holds no volume: check the IDs of its components");
    // A stage pumped at no rate would take forever: its steps' times could
    // not be given.
    for (const CementPumpStage& stage : data.m_stages)
        if (!(stage.m_dPumpRate > 0.0)) {
            errors.emplace_back("Error: Pump rate of zero in pumping schedule");
            break;
        }
    // Every step keeps its own copy of every slug: a pump output typed far
    // too small (a slipped decimal point) would ask for more steps than the
    // machine can hold.
    if (data.m_dPumpOutput > 0.0 && !data.m_stages.empty() &&
        !(data.m_stages.back().m_dCumulativeVolume / data.m_dPumpOutput <= kCementJobMaxStrokes))
        errors.emplace_back("Error: Too many pump strokes for the pumping schedule, check the pump output");
    return errors;
}

CementJobResult CHydraulics::CalcCementJob(const CementJobInputs& inputs) const {
    CementJobResult result;
    const CementJobData data = ReadCementJob(inputs);
    result.m_errors = CheckCementJob(data);
    if (result.m_errors.empty())
        result.m_steps = PumpCementJob(data);
    return result;
}
