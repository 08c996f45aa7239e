#pragma once
// The tubular properties calculator without its widgets: one tube (drill
// pipe, casing or tubing) given by OD, ID, remaining wall, grade, axial
// tension and the pressure inside it, and everything shown for it after each
// edit: the API collapse
// factors, polar moment, wall and D/t, the body's tensile, torsional, burst
// and collapse strengths with the collapse regime and each regime's value,
// capacity and displacements, the triaxial envelope against the API load
// window as a chart, and the connection picked in the connection selector.
// The window (casing/gui/CTubular_Calculator) shows these texts and calls the
// handlers below; nothing is stored in the project.
//
// Inputs and results are texts in the project's units: diameters in inches
// or millimetres, forces in lbs, Tons or kdaN, pressures in psi, bar or kPa,
// torque in ft lbf or N m, capacities per foot or metre.
//
//   TubularCalculatorModel calculator(doc);
//   calculator.OnInitDialog();                   // drill pipe, E-75, 5.5 x 4.876
//   calculator.OnChangeWallPercent("87.5");      // recalculates
//   calculator.m_strBurstPressure;               // of the thinner wall

#include "base/TextRows.h"
#include "platform/chart/ChartSettings.h"

#include <string>
#include <vector>

class CasingConnectionSelectorModel;
class ProjectDocument;

class TubularCalculatorModel {
public:
    static constexpr int m_nDrillPipe = 0;
    static constexpr int m_nCasing = 1;
    static constexpr int m_nTubing = 2;
    static constexpr int m_nChartHalfSteps = 100; // N: points per quarter of the envelope
    static constexpr double m_dChartNull = -999.25;

    explicit TubularCalculatorModel(const ProjectDocument& doc);

    // Grades, captions, the first grade of drill pipe, the results and chart.
    void OnInitDialog();
    // The grade list for the tubular type: the drill-pipe grades or the
    // project's grade table.
    void FillGradeCombo();
    const TextRows& GradeList() const;

    void OnTubularTypeChanged(int index);
    void OnMaterialGradeChanged(int index);
    void OnConnectionGradeChanged(int index);
    // The edit rules: a text that is no number is replaced (OD by ID + 0.1,
    // ID by OD - 0.1, tension, yield and the pressure inside by "0.0", a
    // wall outside (0, 100] by "100.0"); then everything is recalculated.
    void OnChangeOD(const std::string& text);
    void OnChangeID(const std::string& text);
    void OnChangeAxialTension(const std::string& text);
    void OnChangeYieldStrength(const std::string& text);
    void OnChangeWallPercent(const std::string& text);
    // The pressure inside the tube, in the pressure unit: the collapse
    // rating (and the API load window's collapse side) is worked with the
    // yield that the axial stress and this pressure leave together
    // (API TR 5C3 / ISO 10400). 0 (the opening value) rates the tube empty.
    void OnChangePressureInside(const std::string& text);

    // Sets up the selector for the tube and the connection grade.
    void PrepareConnectionSelector(CasingConnectionSelectorModel& selector) const;
    // Takes the selector's connection when it was accepted.
    void TakeSelectedConnection(const CasingConnectionSelectorModel& selector);

    void Recalculate();
    // The triaxial envelope and the API load window into m_chart.
    void DrawStrengthChart();

    // The remaining-wall tube: the bore stays, the outside wears.
    double WornOD() const;
    double WornID() const;
    // The yield of row `index` of a grade list (psi) in the pressure unit.
    std::string GradeYieldText(const TextRows& grades, int index) const;

    TextRows m_materialGrades;
    TextRows m_drillPipeGrades;
    int m_nTubularType = m_nDrillPipe;
    int m_nMaterialGrade = 0;
    int m_nConnectionGrade = 0;

    std::string m_strYieldStrength = "100000";
    std::string m_strOD = "5.5";
    std::string m_strID = "4.876";
    std::string m_strAxialTension = "0.0";
    std::string m_strWallPercent = "100.00";
    std::string m_strPressureInside = "0.0";

    std::string m_strCoeffA = "0.0", m_strCoeffB = "0.0", m_strCoeffC = "0.0", m_strCoeffF = "0.0",
                m_strCoeffG = "0.0";
    std::string m_strPolarMoment = "0.0", m_strWallThickness = "0.0", m_strDOverT = "0.0";
    std::string m_strTensileStrength = "0.0", m_strTorsionalStrength = "0.0", m_strBurstPressure = "0.0",
                m_strCollapsePressure = "0.0", m_strCollapseMode = "0.0";
    std::string m_strYieldCollapse = "0.0", m_strTransitionCollapse = "0.0", m_strPlasticCollapse = "0.0",
                m_strElasticCollapse = "0.0";
    std::string m_strCapacity = "0.0", m_strCloseDisp = "0.0", m_strOpenDisp = "0.0";

    std::string m_strConnectionYield = "-", m_strConnectionName = "-", m_strConnectionTensile = "-",
                m_strConnectionBurst = "-", m_strConnectionType = "-", m_strConnectionSeal = "-",
                m_strConnectionOD = "-", m_strConnectionID = "-";

    // What the window may edit.
    bool m_bYieldEditable = false;
    bool m_bConnectionGradeEnabled = false;
    bool m_bConnectionYieldEditable = false;
    bool m_bSelectConnectionEnabled = true;

    // Captions by unit.
    std::string m_strOdCaption = "OD (in)", m_strIdCaption = "ID (in)";
    std::string m_strConnectionOdCaption = "Connection OD (in)", m_strConnectionIdCaption = "Connection ID (in)";
    std::string m_strTorsionCaption = "Torsional Strength (ftlbs)";
    std::string m_strAxialTensionCaption = "Axial Tension (lbs)";
    std::string m_strTensileCaption = "Tensile Strength (lbs)";
    std::string m_strConnectionTensileCaption = "Tensile Strength (klbs)";
    std::string m_strBurstCaption = "Burst Pressure (psi)", m_strCollapseCaption = "Collapse Pressure (psi)",
                m_strYieldCaption = "Yield Strength (psi)", m_strTransitionCaption = "Transition (psi)",
                m_strPlasticCaption = "Plastic (psi)", m_strElasticCaption = "Elastic (psi)",
                m_strPressureInsideCaption = "Pressure Inside (psi)";
    std::string m_strCapacityCaption = "Capacity (bbl/ft)", m_strCloseDispCaption = "Close Disp (bbl/ft)",
                m_strOpenDispCaption = "Open Disp (bbl/ft)";

    int m_nDiameterUnit = 1;
    int m_nPressureUnit = 1;
    int m_nWeightUnit = 1;
    int m_nVolumeUnit = 1;
    int m_nTorqueUnit = 1;
    int m_nLengthUnit = 1;

    ChartSettings m_chart;

private:
    void SetCaptions();
    void UpdateEnabling();
};
