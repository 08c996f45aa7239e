#include "wellsite_tools/WellsiteSnapshot.h"

#include "base/DepthPlacement.h"
#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"
#include "document/ProjectDocument.h"
#include "engines/surveys/ArcInterpolation.h"
#include "engines/surveys/CSurveys.h"
#include "engines/surveys/SurfaceTieOn.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/KeptNumbers.h"

#include <algorithm>
#include <cmath>

const ComponentRecord& WellsiteSnapshot::Record(int row) const {
    static const ComponentRecord kEmptyRecord;
    if (row < 0 || row >= static_cast<int>(m_componentRecords.size()))
        return kEmptyRecord;
    return m_componentRecords[static_cast<std::size_t>(row)];
}

const std::string& WellsiteSnapshot::Property(int row, int k) const {
    static const std::string kEmpty;
    const int slot = ComponentRecord::kFirstPropertySlot - 1 + k;
    if (k < 1 || slot >= ComponentRecord::kSlotCount)
        return kEmpty;
    return Record(row)[slot];
}

namespace {

const std::string& SnapshotNumberText(const std::string& number, const std::string& shown) {
    return number.empty() ? shown : number;
}

} // namespace

const TextRows& WellsiteSnapshot::DrillStringNumbers() const {
    return m_drillStringNumbers.empty() ? m_drillStringGrid : m_drillStringNumbers;
}

const TextRows& WellsiteSnapshot::WellGeometryNumbers() const {
    return m_wellGeometryNumbers.empty() ? m_wellGeometryGrid : m_wellGeometryNumbers;
}

const TextRows& WellsiteSnapshot::FlowRateNumbers() const {
    return m_flowRateNumbers.empty() ? m_flowRateGrid : m_flowRateNumbers;
}

const ComponentRecord& WellsiteSnapshot::RecordNumbers(int row) const {
    if (m_componentNumbers.empty() || row < 0 || row >= static_cast<int>(m_componentNumbers.size()))
        return Record(row);
    return m_componentNumbers[static_cast<std::size_t>(row)];
}

double WellsiteSnapshot::PropertyNumber(int row, int k) const {
    const int slot = ComponentRecord::kFirstPropertySlot - 1 + k;
    if (k < 1 || slot >= ComponentRecord::kSlotCount)
        return 0.0;
    return CAtof(RecordNumbers(row)[slot]);
}

double WellsiteSnapshot::MudWeight() const { return CAtof(SnapshotNumberText(m_strMudWeightNumber, m_strMudWeight)); }

double WellsiteSnapshot::WobRotating() const {
    return CAtof(SnapshotNumberText(m_strWobRotatingNumber, m_strWobRotating));
}

double WellsiteSnapshot::Overpull() const { return CAtof(SnapshotNumberText(m_strOverpullNumber, m_strOverpull)); }

double WellsiteSnapshot::BlockWeight() const {
    return CAtof(SnapshotNumberText(m_strBlockWeightNumber, m_strBlockWeight));
}

double WellsiteSnapshot::TndCalcDepth() const {
    return CAtof(SnapshotNumberText(m_strTndCalcDepthNumber, m_strTndCalcDepth));
}

TextRows GridTextRows(const GridModel& grid) {
    TextRows rows(static_cast<std::size_t>(grid.Rows()));
    for (int r = 0; r < grid.Rows(); ++r) {
        rows[static_cast<std::size_t>(r)].reserve(static_cast<std::size_t>(grid.Cols()));
        for (int c = 0; c < grid.Cols(); ++c)
            rows[static_cast<std::size_t>(r)].push_back(grid.TextMatrix(r, c));
    }
    return rows;
}

std::vector<SurveyStation> LoadSurveyStations(const SurveyTable& listing) {
    std::vector<SurveyStation> stations;
    for (std::size_t r = 1; r < listing.size(); ++r) {
        const SurveyTableRow& row = listing[r];
        auto cell = [&row](std::size_t c) -> std::string { return c < row.size() ? row[c] : std::string(); };
        if (cell(1).empty())
            continue;
        SurveyStation station;
        station[kStationMd] = CAtof(cell(1));
        station[kStationInclination] = CAtof(cell(2));
        station[kStationAzimuth] = CAtof(cell(3));
        station[kStationTvd] = CAtof(cell(4));
        station[kStationNorth] = CAtof(cell(5));
        station[kStationEast] = CAtof(cell(6));
        stations.push_back(station);
    }
    return stations;
}

std::vector<SurveyStation> ChooseCalculationStations(const std::vector<SurveyStation>& actual,
                                                     const std::vector<SurveyStation>& plan, double standInDepth) {
    // A listing that starts below the surface hangs from the surface station,
    // as in torque and drag: the string above the first station is stepped
    // too, so its weight reaches the hook loads.
    if (!plan.empty() && (actual.empty() || plan.back()[kStationMd] > actual.back()[kStationMd]))
        return TiedToSurface(plan);
    if (!actual.empty())
        return TiedToSurface(actual);
    SurveyStation top;
    SurveyStation bottom;
    bottom[kStationMd] = standInDepth;
    bottom[kStationTvd] = standInDepth;
    return {top, bottom};
}

namespace {

void PlaceStationAt(std::vector<SurveyStation>& stations, double md, double tolerance) {
    for (std::size_t i = 0; i < stations.size(); ++i) {
        double& at = stations[i][kStationMd];
        if (std::fabs(at - md) <= tolerance) {
            at = md;
            return;
        }
        if (i + 1 >= stations.size() || !(at < md && md < stations[i + 1][kStationMd]))
            continue;
        ArcStation point;
        if (!ArcSegment(ArcStationOf(stations[i]), ArcStationOf(stations[i + 1])).At(md, point))
            return;
        SurveyStation station;
        station[kStationMd] = md;
        station[kStationInclination] = point.inclination;
        station[kStationAzimuth] = point.azimuth;
        station[kStationTvd] = point.tvd;
        station[kStationNorth] = point.north;
        station[kStationEast] = point.east;
        stations.insert(stations.begin() + static_cast<std::ptrdiff_t>(i + 1), station);
        return;
    }
}

} // namespace

std::vector<SurveyStation> WellsiteCalculationStations(const std::vector<SurveyStation>& chosen, int lengthUnit,
                                                       double end, const std::vector<double>& depths) {
    const double feetPerUnit = Units::FeetPerLengthUnit(lengthUnit);
    CSurveys surveys;
    std::vector<SurveyStation> stations =
        surveys.ResampleStations(kWellsiteStationStepFeet / feetPerUnit, chosen, -9999.25, end);
    const double tolerance = DepthToleranceOfUnit(feetPerUnit);
    for (double depth : depths)
        if (std::isfinite(depth) && depth > 0.0)
            PlaceStationAt(stations, depth, tolerance);
    return stations;
}

WellsiteSnapshot TakeWellsiteSnapshot(const ProjectDocument& doc) {
    WellsiteSnapshot s;
    const DrillStringPageData& page = doc.m_drillStringPage;
    s.m_drillStringGrid = GridTextRows(page.m_drillStringGrid);
    s.m_wellGeometryGrid = GridTextRows(page.m_wellGeometryGrid);
    s.m_strMudWeight = page.m_strMudWeight;
    s.m_componentRecords.assign(page.m_componentRecords.begin(), page.m_componentRecords.end());
    for (std::size_t i = 1; i < s.m_componentTypeNames.size() && i < page.m_componentTypeNames.size(); ++i)
        s.m_componentTypeNames[i] = page.m_componentTypeNames[i];
    // The numbers behind converted texts, in full, as the torque-and-drag
    // run reads them.
    const KeptNumbers& kept = doc.m_keptNumbers;
    s.m_drillStringNumbers = GridWorkingTable(page.m_drillStringGrid);
    s.m_wellGeometryNumbers = GridWorkingTable(page.m_wellGeometryGrid);
    s.m_componentNumbers.reserve(page.m_componentRecords.size());
    for (const ComponentRecord& record : page.m_componentRecords)
        s.m_componentNumbers.push_back(WorkingRecord(record, kept));
    s.m_strMudWeightNumber = kept.WorkingText(page.m_strMudWeight);
    s.m_actualStations = LoadSurveyStations(kept.WorkingRows(doc.m_surveysPage.m_actualSurveys));
    s.m_planStations = LoadSurveyStations(kept.WorkingRows(doc.m_surveysPage.m_wellPlan));
    const EngineeringPageData& engineering = doc.m_engineeringPage;
    s.m_frictionFactorGrid = GridTextRows(engineering.m_frictionFactorGrid);
    s.m_flowRateGrid = GridTextRows(engineering.m_flowRateGrid);
    s.m_bManualFlowIncrement = engineering.m_bManualFlowIncrement;
    s.m_strWobRotating = engineering.m_strWobRotating;
    s.m_strOverpull = engineering.m_strOverpull;
    s.m_strBlockWeight = engineering.m_strBlockWeight;
    s.m_strTndCalcDepth = engineering.m_strTndCalcDepth;
    s.m_flowRateNumbers = GridWorkingTable(engineering.m_flowRateGrid);
    s.m_strWobRotatingNumber = kept.WorkingText(engineering.m_strWobRotating);
    s.m_strOverpullNumber = kept.WorkingText(engineering.m_strOverpull);
    s.m_strBlockWeightNumber = kept.WorkingText(engineering.m_strBlockWeight);
    s.m_strTndCalcDepthNumber = kept.WorkingText(engineering.m_strTndCalcDepth);
    s.m_strStringDepth = doc.m_cementingPage.m_strStringDepth;
    s.m_nLengthUnit = doc.m_nLengthUnit;
    s.m_nMudWeightUnit = doc.m_nMudWeightUnit;
    s.m_nWeightUnit = doc.m_nWeightUnit;
    s.m_nFlowUnit = doc.m_nFlowUnit;
    s.m_nDiameterUnit = doc.m_nDiameterUnit;
    s.m_nJetSizeUnit = doc.m_nJetSizeUnit;
    s.m_nPressureUnit = doc.m_nPressureUnit;
    s.m_jarSizes = doc.m_jarSizes;
    s.m_dJarSafetyFactor1 = doc.m_dJarSafetyFactor1;
    s.m_dJarSafetyFactor2 = doc.m_dJarSafetyFactor2;
    s.m_nJarChoice = doc.m_nJarChoice;
    return s;
}
