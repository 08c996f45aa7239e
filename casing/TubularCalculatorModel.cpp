#include "casing/TubularCalculatorModel.h"

#include "base/GradeStrengthText.h"
#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/SafeRounding.h"
#include "base/Units.h"
#include "casing/CasingConnectionSelectorModel.h"
#include "charts/FixedLookChart.h"
#include "document/ProjectDocument.h"
#include "engines/hydraulics/CCasing_Design.h"
#include "engines/hydraulics/CCementing.h"

#include <cmath>

namespace {

constexpr ChartColour kCalculatorTriaxialColour = 0xFFFF0000u;
constexpr ChartColour kCalculatorApiWindowColour = 0xFF0000FFu;

// A result text; a value that is no finite number (OD equal to ID, a zero
// OD) shows "-" rather than "nan" or "inf".
std::string CalculatorText(double value, int decimals) {
    return std::isfinite(value) ? FormatFixed(value, decimals) : "-";
}

// A rating, a limit the loads must stay under: rounded down (327.78 bar
// shows 327, a yield load of 492.51 t shows 492).
std::string CalculatorRatingText(double value, int decimals) {
    return std::isfinite(value) ? FormatFixedDown(value, decimals) : "-";
}

// The engine set up for the tube as the calculator shows it. The torsional
// strength stays in ft lbf except under "Nm": the engine's kft lbf scaling
// of torque unit 3 does not apply to a caption in "ftlbs".
void CalculatorDesign(CCasing_Design& design, const TubularCalculatorModel& m, int lengthUnit) {
    design.m_nTorqueUnit = m.m_nTorqueUnit == 2 ? 2 : 1;
    design.SetUnits(lengthUnit, m.m_nPressureUnit, 0, m.m_nDiameterUnit, m.m_nWeightUnit);
    design.m_dOuterDiameter = m.WornOD();
    design.m_dInnerDiameter = m.WornID();
    // The yield is shown in the pressure unit; the engine takes psi.
    design.m_dYieldStrength = StrengthInPsi(m.m_strYieldStrength, Units::PsiPerPressureUnit(m.m_nPressureUnit));
    design.m_dAxialLoad = CAtof(m.m_strAxialTension); // signed: compression below 0
    design.m_dInternalPressure = TextToDouble(m.m_strPressureInside); // in the pressure unit
}

} // namespace

TubularCalculatorModel::TubularCalculatorModel(const ProjectDocument& doc)
    : m_materialGrades(doc.m_materialGrades),
      m_drillPipeGrades{{"E-75", "75000"},
                        {"X-95", "95000"},
                        {"G-105", "105000"},
                        {"S-135", "135000"},
                        {"User Defined", "100000"}},
      m_nDiameterUnit(doc.m_nDiameterUnit), m_nPressureUnit(doc.m_nPressureUnit), m_nWeightUnit(doc.m_nWeightUnit),
      m_nVolumeUnit(doc.m_nVolumeUnit), m_nTorqueUnit(doc.m_nTorqueUnit), m_nLengthUnit(doc.m_nLengthUnit) {
    // The opening tube, 5 1/2 in x 4.876 in, in the diameter unit shown.
    if (m_nDiameterUnit != 1) {
        m_strOD = FormatFixed(Units::InchesToDiameter(5.5, m_nDiameterUnit), 2);
        m_strID = FormatFixed(Units::InchesToDiameter(4.876, m_nDiameterUnit), 2);
    }
}

void TubularCalculatorModel::OnInitDialog() {
    m_nTubularType = m_nDrillPipe;
    m_nConnectionGrade = 0;
    m_strConnectionYield = m_materialGrades.empty() ? "-" : GradeYieldText(m_materialGrades, 0);
    SetCaptions();
    FillGradeCombo();
    OnMaterialGradeChanged(0);
    UpdateEnabling();
    // The template leaves the connection grade greyed and the button live
    // until the type is first changed.
    m_bConnectionGradeEnabled = false;
    m_bConnectionYieldEditable = false;
    m_bSelectConnectionEnabled = true;
}

std::string TubularCalculatorModel::GradeYieldText(const TextRows& grades, int index) const {
    return StrengthInPressureUnit(TextRowsCell(grades, index, 1), Units::PsiPerPressureUnit(m_nPressureUnit));
}

void TubularCalculatorModel::SetCaptions() {
    const std::string volume = m_nVolumeUnit == 1 ? "(bbl/" : "(m^3/";
    const std::string length = m_nLengthUnit == 2 ? "Usft)" : m_nLengthUnit == 3 ? "m)" : "ft)";
    m_strCapacityCaption = "Capacity " + volume + length;
    m_strCloseDispCaption = "Close Disp " + volume + length;
    m_strOpenDispCaption = "Open Disp " + volume + length;

    const std::string d = m_nDiameterUnit == 1 ? "(in)" : "(mm)";
    m_strOdCaption = "OD " + d;
    m_strIdCaption = "ID " + d;
    m_strConnectionOdCaption = "Connection OD " + d;
    m_strConnectionIdCaption = "Connection ID " + d;
    m_strTorsionCaption = m_nTorqueUnit == 2 ? "Torsional Strength (Nm)" : "Torsional Strength (ftlbs)";
    if (m_nWeightUnit == 2 || m_nWeightUnit == 3) {
        const std::string f = m_nWeightUnit == 2 ? "(Tons)" : "(kdaN)";
        m_strAxialTensionCaption = "Axial Tension " + f;
        m_strTensileCaption = m_strConnectionTensileCaption = "Tensile Strength " + f;
    } else {
        m_strAxialTensionCaption = "Axial Tension (lbs)";
        m_strTensileCaption = "Tensile Strength (lbs)";
        m_strConnectionTensileCaption = "Tensile Strength (klbs)";
    }
    if (m_nPressureUnit >= 1 && m_nPressureUnit <= 3) {
        const std::string p = m_nPressureUnit == 1 ? " (psi)" : m_nPressureUnit == 2 ? " (bar)" : " (Kpa)";
        m_strBurstCaption = "Burst Pressure" + p;
        m_strCollapseCaption = "Collapse Pressure" + p;
        m_strYieldCaption = "Yield Strength" + p;
        m_strTransitionCaption = "Transition" + p;
        m_strPlasticCaption = "Plastic" + p;
        m_strElasticCaption = "Elastic" + p;
        m_strPressureInsideCaption = "Pressure Inside" + p;
    }
}

const TextRows& TubularCalculatorModel::GradeList() const {
    return m_nTubularType == m_nDrillPipe ? m_drillPipeGrades : m_materialGrades;
}

void TubularCalculatorModel::FillGradeCombo() { m_nMaterialGrade = GradeList().empty() ? -1 : 0; }

void TubularCalculatorModel::UpdateEnabling() {
    const bool casing = m_nTubularType == m_nCasing;
    m_bConnectionGradeEnabled = casing;
    m_bSelectConnectionEnabled = casing;
    m_bConnectionYieldEditable =
        casing && m_nConnectionGrade == static_cast<int>(m_materialGrades.size()) - 1;
}

void TubularCalculatorModel::OnTubularTypeChanged(int index) {
    if (index < m_nDrillPipe || index > m_nTubing)
        return;
    m_nTubularType = index;
    FillGradeCombo();
    OnMaterialGradeChanged(m_nMaterialGrade);
    UpdateEnabling();
}

void TubularCalculatorModel::OnMaterialGradeChanged(int index) {
    const TextRows& grades = GradeList();
    if (index >= 0 && index < static_cast<int>(grades.size())) {
        m_nMaterialGrade = index;
        m_strYieldStrength = GradeYieldText(grades, index);
        m_bYieldEditable = index == static_cast<int>(grades.size()) - 1;
    }
    Recalculate();
}

void TubularCalculatorModel::OnConnectionGradeChanged(int index) {
    if (index < 0 || index >= static_cast<int>(m_materialGrades.size()))
        return;
    m_nConnectionGrade = index;
    m_strConnectionYield = GradeYieldText(m_materialGrades, index);
    m_bConnectionYieldEditable = index == static_cast<int>(m_materialGrades.size()) - 1;
}

void TubularCalculatorModel::OnChangeOD(const std::string& text) {
    m_strOD = IsNumeric(text) ? text : FormatFixed(TextToDouble(m_strID) + 0.1, 4);
    Recalculate();
}

void TubularCalculatorModel::OnChangeID(const std::string& text) {
    m_strID = IsNumeric(text) ? text : FormatFixed(TextToDouble(m_strOD) - 0.1, 4);
    Recalculate();
}

void TubularCalculatorModel::OnChangeAxialTension(const std::string& text) {
    m_strAxialTension = IsSignedNumeric(text) ? text : "0.0";
    Recalculate();
}

void TubularCalculatorModel::OnChangeYieldStrength(const std::string& text) {
    m_strYieldStrength = IsNumeric(text) ? text : "0.0";
    Recalculate();
}

void TubularCalculatorModel::OnChangeWallPercent(const std::string& text) {
    const double percent = TextToDouble(text);
    m_strWallPercent = IsNumeric(text) && percent <= 100.0 && percent != 0.0 ? text : "100.0";
    Recalculate();
}

void TubularCalculatorModel::OnChangePressureInside(const std::string& text) {
    m_strPressureInside = IsNumeric(text) ? text : "0.0";
    Recalculate();
}

double TubularCalculatorModel::WornID() const { return TextToDouble(m_strID); }

// A worn tube keeps its bore and loses wall outside: OD' = ID + 2 f t.
double TubularCalculatorModel::WornOD() const {
    const double od = TextToDouble(m_strOD);
    const double id = TextToDouble(m_strID);
    return id + TextToDouble(m_strWallPercent) / 100.0 * (od - id);
}

void TubularCalculatorModel::Recalculate() {
    CCasing_Design design;
    CalculatorDesign(design, *this, m_nLengthUnit);

    // Capacities of the tube as entered, whatever its wear.
    const double od = Units::DiameterToInches(TextToDouble(m_strOD), m_nDiameterUnit);
    const double id = Units::DiameterToInches(TextToDouble(m_strID), m_nDiameterUnit);
    m_strCapacity = CalculatorText(CCementing::CapacityPerLength(0.0, id, m_nVolumeUnit, m_nLengthUnit, 0), 5);
    m_strCloseDisp = CalculatorText(CCementing::AnnularCapacityPerLength(id, m_nVolumeUnit, m_nLengthUnit, 2, od), 5);
    m_strOpenDisp = CalculatorText(CCementing::AnnularCapacityPerLength(id, m_nVolumeUnit, m_nLengthUnit, 0, od), 5);

    const double k = design.m_dDiameterFactor;
    const double wornOd = k * WornOD();
    const double wornId = k * WornID();
    const double wall = (wornOd - wornId) / 2.0;
    m_strCoeffA = CalculatorText(design.CollapseFactorA(), 5);
    m_strCoeffB = CalculatorText(design.CollapseFactorB(), 5);
    m_strCoeffC = CalculatorText(design.CollapseFactorC(), 5);
    m_strCoeffF = CalculatorText(design.CollapseFactorF(), 5);
    m_strCoeffG = CalculatorText(design.CollapseFactorG(), 5);
    m_strPolarMoment = CalculatorText(design.PolarMoment(), 5);
    // The wall in the diameter unit of the OD and ID beside it.
    m_strWallThickness = CalculatorText(wall / k, 5);
    m_strDOverT = CalculatorText(wornOd / wall, 5);

    // The body's yield load in lbf, shown under the force caption.
    const double tensile = design.BodyYieldLoad();
    m_strTensileStrength = CalculatorRatingText(tensile / Units::PoundsPerForceCaption(m_nWeightUnit), 0);
    m_strTorsionalStrength = CalculatorRatingText(design.TorsionalYield(), 0);
    m_strBurstPressure = CalculatorRatingText(design.BurstRating(), 0);
    m_strCollapsePressure = CalculatorRatingText(design.CollapseRating(), 0);
    m_strCollapseMode = design.m_strCollapseRegime;
    m_strPlasticCollapse = CalculatorRatingText(design.PlasticCollapse(), 0);
    m_strElasticCollapse = CalculatorRatingText(design.ElasticCollapse(), 0);
    m_strTransitionCollapse = CalculatorRatingText(design.TransitionCollapse(), 0);
    m_strYieldCollapse = CalculatorRatingText(design.YieldCollapse(), 0);
    DrawStrengthChart();
}

void TubularCalculatorModel::DrawStrengthChart() {
    CCasing_Design design;
    CalculatorDesign(design, *this, 0);
    const double bodyYield = design.BodyYieldLoad(); // lbf
    const double span = 1.5 * bodyYield;
    const double step = span / m_nChartHalfSteps;
    const int points = 4 * m_nChartHalfSteps + 1;
    // Tensions run in lbf; the chart and the engine take them in the force unit.
    const double forcePerPound = 1.0 / Units::PoundsPerForceCaption(m_nWeightUnit);
    // API's internal yield pressure, with the 12.5 % wall tolerance: the
    // burst the pipe is rated with (API TR 5C3 / ISO 10400, Barlow on 87.5 %
    // of the wall), not the full-wall pressure 14 % above it.
    design.m_dAxialLoad = 0.0;
    const double apiBurst = design.BurstRating();

    ChartSettings chart = FixedLookChart();
    chart.title = "Triaxial Altered Strengths";
    chart.subtitle.clear();
    chart.xAxis.title = m_nWeightUnit == 2 ? "Tension (Tons)" : m_nWeightUnit == 3 ? "Tension (kdaN)" : "Tension (lbs)";
    if (m_nPressureUnit >= 1 && m_nPressureUnit <= 3)
        chart.yAxis.title = m_nPressureUnit == 1 ? "Pressure (psi)" : m_nPressureUnit == 2 ? "Pressure (bar)" : "Pressure (Kpa)";
    chart.series.resize(2);
    chart.series[0].name = "Triaxial Altered Loads";
    chart.series[0].colour = kCalculatorTriaxialColour;
    chart.series[1].name = "API Load Window";
    chart.series[1].colour = kCalculatorApiWindowColour;
    for (ChartSeries& series : chart.series) {
        series.x.assign(points, m_dChartNull);
        series.y.assign(points, m_dChartNull);
    }
    // A point whose value is no finite number is left out.
    auto set = [&](int s, int i, double x, double y) {
        if (std::isfinite(x) && std::isfinite(y)) {
            chart.series[s].x[i] = x * forcePerPound;
            chart.series[s].y[i] = y;
        }
    };
    // A tube without wall (OD at or inside ID) has no envelope to draw.
    for (int i = 0; i < 4 * m_nChartHalfSteps && bodyYield > 0.0; ++i) {
        const bool upper = i < 2 * m_nChartHalfSteps;
        const double x = upper ? i * step - span : span - (i - 2 * m_nChartHalfSteps) * step;
        design.m_dAxialLoad = x * forcePerPound;
        const bool insideBody = std::fabs(x) <= bodyYield;
        if (upper) {
            set(0, i, x, design.TriaxialBurstRating());
            if (insideBody)
                set(1, i, x, apiBurst);
        } else {
            set(0, i, x, -design.TriaxialCollapseRating());
            if (insideBody)
                set(1, i, x, -design.CollapseRating());
        }
    }
    // Each curve closes on the first point it has in the upper half.
    for (ChartSeries& series : chart.series)
        for (int i = 0; i < 2 * m_nChartHalfSteps; ++i)
            if (series.x[i] != m_dChartNull) {
                series.x[points - 1] = series.x[i];
                series.y[points - 1] = series.y[i];
                break;
            }
    m_chart = std::move(chart);
}

void TubularCalculatorModel::PrepareConnectionSelector(CasingConnectionSelectorModel& selector) const {
    selector.m_nPipeGradeIndex = m_nConnectionGrade;
    selector.m_strPipeOD = m_strOD;
    selector.m_strPipeID = m_strID;
    selector.m_strPreselectName = m_strConnectionName;
}

void TubularCalculatorModel::TakeSelectedConnection(const CasingConnectionSelectorModel& selector) {
    if (selector.m_bAccepted != 1)
        return;
    m_strConnectionName = selector.m_strName;
    m_strConnectionSeal = selector.m_strSealType;
    m_strConnectionType = selector.m_strConnectionType;
    m_strConnectionOD = selector.m_strConnectionOD;
    m_strConnectionID = selector.m_strConnectionID;
    m_strConnectionTensile = selector.m_strTensileRating;
    m_strConnectionBurst = selector.m_strBurstRating;
    OnConnectionGradeChanged(selector.m_nGradeIndex);
}
