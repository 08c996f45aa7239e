#include "wellsite_tools/PassThroughDoglegModel.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/SafeRounding.h"
#include "charts/FixedLookChart.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kPassThroughStandInDepth = 1000.0;

std::string PassThroughCell(const TextRows& grid, std::size_t row, std::size_t col) {
    if (row >= grid.size() || col >= grid[row].size())
        return {};
    return grid[row][col];
}

} // namespace

PassThroughDoglegModel::PassThroughDoglegModel(WellsiteSnapshot snapshot, double toolLength)
    : m_snapshot(std::move(snapshot)), m_dKeptToolLength(toolLength) {}

void PassThroughDoglegModel::OnInitDialog() {
    const std::string length = LengthWordOfUnit(m_snapshot.m_nLengthUnit);
    const std::string diameter = m_snapshot.m_nDiameterUnit == 1 ? "in" : "mm";
    m_strToolLengthCaption = "Tool Length (" + length + ")";
    m_strToolODCaption = "Tool Max OD (" + diameter + ")";
    m_strHoleSizeCaption = "Hole Size (" + diameter + ")";
    // The length typed before (converted with the project's length unit)
    // comes back: starting at 3.0 again after a switch to metres made a
    // 3 m tool of a 3 ft one.
    if (m_dKeptToolLength > 0.0) {
        m_dToolLength = m_dKeptToolLength;
        m_strToolLength = FormatShortest(FixedTextValue(m_dToolLength, 3));
    } else {
        m_strToolLength = "3.0";
        m_dToolLength = 3.0;
    }
    ReadWellGeometry();
    CalcCriticalDogleg();
}

void PassThroughDoglegModel::ReadWellGeometry() {
    // The tightest hole: the smallest positive ID of the well geometry (column 4, MD in column 2).
    const TextRows& geometry = m_snapshot.m_wellGeometryGrid;
    for (std::size_t r = 1; r < geometry.size(); ++r) {
        const std::string id = PassThroughCell(geometry, r, 4);
        const double value = CAtof(id);
        if (id.empty() || value <= 0.0 || value >= m_dMinHoleId)
            continue;
        m_dMinHoleId = value;
        m_dMinIdDepth = CAtof(PassThroughCell(geometry, r, 2));
        m_strHoleSize = id;
    }
    // The largest string OD (column 2) that still fits in that hole.
    const TextRows& string = m_snapshot.m_drillStringGrid;
    for (std::size_t r = 1; r < string.size(); ++r) {
        const std::string od = PassThroughCell(string, r, 2);
        const double value = CAtof(od);
        if (od.empty() || value <= 0.0 || value <= m_dMaxToolOD || value >= m_dMinHoleId)
            continue;
        m_dMaxToolOD = value;
        m_strToolOD = od;
    }
}

void PassThroughDoglegModel::OnChangeToolOD(const std::string& typed) {
    m_strToolOD = TypedNumberText(typed, m_strToolOD, IsNumeric);
    CalcCriticalDogleg();
}

void PassThroughDoglegModel::OnChangeToolLength(const std::string& typed) {
    if (IsNumeric(typed) == 1) {
        m_strToolLength = TypedNumberText(typed, m_strToolLength, IsNumeric);
        m_dToolLength = CAtof(m_strToolLength); // what is typed replaces the number kept
    }
    CalcCriticalDogleg();
}

void PassThroughDoglegModel::OnChangeHoleSize(const std::string& typed) {
    m_strHoleSize = TypedNumberText(typed, m_strHoleSize, IsNumeric);
    CalcCriticalDogleg();
}

void PassThroughDoglegModel::CalcCriticalDogleg() {
    PassThroughInputs inputs;
    inputs.holeSize = CAtof(m_strHoleSize);
    inputs.toolOD = CAtof(m_strToolOD);
    inputs.toolLength = m_dToolLength;
    inputs.lengthUnit = m_snapshot.m_nLengthUnit;
    inputs.diameterUnit = m_snapshot.m_nDiameterUnit;
    m_profile = CalcDoglegProfile(
        ChooseCalculationStations(m_snapshot.m_actualStations, m_snapshot.m_planStations, kPassThroughStandInDepth),
        inputs);

    const std::string length = LengthWordOfUnit(m_snapshot.m_nLengthUnit);
    const std::string dogleg = DoglegUnitText(m_snapshot.m_nLengthUnit);
    ChartSettings chart = FixedLookChart();
    chart.title = "Pass Through Dogleg";
    chart.subtitle = m_strHoleSizeCaption + ": " + m_strHoleSize + " / " + m_strToolODCaption + ": " + m_strToolOD +
                     " / " + m_strToolLengthCaption + ": " + m_strToolLength;
    chart.xAxis.title = "";
    chart.yAxis.title = "Measured Depth (" + length + ")";
    const std::size_t n = m_profile.md.size();
    chart.series.push_back(MissingPointsSeries("Actual DLS (" + dogleg + ")", 0xE60000FFu, 0, n));
    chart.series.push_back(MissingPointsSeries("Critical DLS (" + dogleg + ")", 0xE600FF00u, 0, n));
    chart.series.push_back(MissingPointsSeries("Max Tool Length (" + length + ")", 0xE6FF0000u, 0, n));
    const std::vector<double>* values[3] = {&m_profile.dls, &m_profile.critical, &m_profile.maxToolLength};
    for (std::size_t s = 0; s < 3; ++s) {
        for (std::size_t k = 0; k < n; ++k) {
            const double value = (*values[s])[k];
            if (value == kPassThroughNull)
                continue;
            chart.series[s].x[k] = value;
            chart.series[s].y[k] = m_profile.md[k];
        }
    }
    m_chart = std::move(chart);
    m_strResult = ResultFigures(inputs);
}

std::string PassThroughDoglegModel::ResultFigures(const PassThroughInputs& inputs) const {
    const std::string dogleg = DoglegUnitText(m_snapshot.m_nLengthUnit);
    const double critical = CriticalDoglegSeverity(inputs);
    std::string text = "Critical DLS (" + dogleg + "): ";
    if (std::isnan(critical))
        text += "no tool length";
    else if (std::isinf(critical))
        text += "any (the tool passes every bend)";
    else
        // A limit the well's doglegs must stay under: rounded down.
        text += FormatFixedDown(std::max(critical, 0.0), 2);
    // The station with the largest dogleg, the first within half a step of
    // the last decimal of it (a constant build gives every course the same
    // figure but for rounding), shown rounded up as a load is.
    std::size_t largest = m_profile.dls.size();
    if (!m_profile.dls.empty()) {
        const double most = *std::max_element(m_profile.dls.begin(), m_profile.dls.end());
        largest = static_cast<std::size_t>(
            std::find_if(m_profile.dls.begin(), m_profile.dls.end(), [most](double dls) { return dls >= most - 0.005; }) -
            m_profile.dls.begin());
    }
    if (largest < m_profile.dls.size()) {
        text += " / Largest DLS (" + dogleg + "): " + FormatFixedUp(m_profile.dls[largest], 2);
        if (m_profile.dls[largest] > 0.0)
            text += " at " + FormatFixed(m_profile.md[largest], 2) + " " + LengthWordOfUnit(m_snapshot.m_nLengthUnit);
    }
    return text;
}
