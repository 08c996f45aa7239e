/*
 * Carries the outer string's values between the project record and a set of editable texts, and
 * feeds them to the liner shrinkage calculation. OnOpen writes the record out as texts and keeps a
 * second copy of the numeric ones. FieldValue compares the two copies, so an untouched field gives
 * back the record's own number and a changed one is parsed and converted; OnSave and
 * OnCalculateShrinkage both take their numbers through it. Edits and catalogue choices stay in the
 * texts until OnSave, while a successful calculation puts its profile into the record at once.
 */
#include "torque_drag/OuterStringRules.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/UnitTexts.h"
#include "base/Units.h"
#include "document/ProjectDocument.h"
#include "engines/torque_drag/LinerShrinkage.h"
#include "platform/grid/GridRows.h"
#include "platform/grid/KeptNumbers.h"
#include "platform/ui/UserInterface.h"
#include "surveys/SurveySetSelection.h"
#include "torque_drag/TorqueDragCommand.h"

#include <algorithm>
#include <cmath>

namespace {

// The catalogue's type of casing and tubing, and the caller that is another
// window.
constexpr int kOuterCatalogType = 16;
constexpr int kOuterCatalogCaller = 999;

bool OuterIsTextField(int field) { return field == kOuterGrade || field == kOuterDescription; }

// The range test leans on the enum's order: the expansion and shrinkage factors, the drift and the
// two expanded sizes are neighbours there. A field inserted between them would get three decimals
// as well.
int OuterDecimals(int field) {
    return field >= kOuterExpansionFactor && field <= kOuterExpandedId ? 3 : 2;
}

// The strengths and ratings are kept in psi in the record and the drift and
// expanded sizes in inches; each is shown in the project's unit. The record's
// value per shown unit (1 where the record keeps what is shown).
double OuterRecordPerShown(int field, int pressureUnit, int diameterUnit) {
    // OnOpen divides by this factor and FieldValue multiplies by it, so the two directions cannot
    // drift apart. With diameters in mm, a 10 in drift opens as 10 / (1 / 25.4) = 254, and a typed
    // 254 goes back as 10.
    switch (field) {
    case kOuterYieldStrength:
    case kOuterBurst:
    case kOuterCollapse: return Units::PsiPerPressureUnit(pressureUnit);
    case kOuterDriftId:
    case kOuterExpandedOd:
    case kOuterExpandedId: return diameterUnit == 2 ? 1.0 / 25.4 : 1.0;
    default: return 1.0;
    }
}

// The default yield strength, 100,000 psi, in the project's pressure unit.
std::string OuterDefaultYield(int pressureUnit, int decimals) {
    return FormatFixed(Units::PsiToPressure(100000.0, pressureUnit), decimals);
}

std::string OuterDefault(int field, int pressureUnit) {
    switch (field) {
    case kOuterYieldStrength: return OuterDefaultYield(pressureUnit, 1);
    case kOuterShrinkageFactor: return "1.0";
    case kOuterExpansionFactor: return "0.147";
    default: return "0.0";
    }
}

// The pointers follow the order of OuterStringField, so a field number indexes its own value. List
// and enum must change together: swapped entries would still compile and would save one quantity
// into another. The pointers reach into the record passed in and hold only while it lives.
std::array<double*, kOuterGrade> OuterNumbers(OuterStringData& r) {
    return {&r.m_dLength,          &r.m_dOd,          &r.m_dId,         &r.m_dWeight,         &r.m_dSlackOffFriction,
            &r.m_dPickUpFriction,  &r.m_dYieldStrength, &r.m_dExpansionFactor, &r.m_dShrinkageFactor,
            &r.m_dDriftId,         &r.m_dExpandedOd,  &r.m_dExpandedId, &r.m_dBurst,          &r.m_dCollapse};
}

} // namespace

// Fills the numeric texts with defaults so they can be read before OnOpen; grade and description
// start empty. The opened copies stay empty too, which makes FieldValue parse these texts instead
// of returning the record's numbers.
OuterStringRules::OuterStringRules(ProjectDocument& doc) : m_doc(doc) {
    for (int field = 0; field < kOuterGrade; ++field)
        m_strFields[static_cast<size_t>(field)] = field == kOuterYieldStrength
                                                      ? (m_doc.m_nPressureUnit == 1 ? "100000"
                                                                                    : OuterDefaultYield(m_doc.m_nPressureUnit, 1))
                                                  : field == kOuterShrinkageFactor ? "1"
                                                  : field == kOuterExpansionFactor ? "0.147"
                                                                                   : "0.0";
}

void OuterStringRules::OnOpen() {
    const std::array<double*, kOuterGrade> numbers = OuterNumbers(m_doc.m_outerString);
    for (int field = 0; field < kOuterGrade; ++field) {
        const double value = *numbers[static_cast<size_t>(field)] /
                             OuterRecordPerShown(field, m_doc.m_nPressureUnit, m_doc.m_nDiameterUnit);
        m_strFields[static_cast<size_t>(field)] = FormatFixed(value, OuterDecimals(field));
        // The copy is the rounded text, not the number, because FieldValue recognises an untouched
        // field by comparing strings.
        m_strOpened[static_cast<size_t>(field)] = m_strFields[static_cast<size_t>(field)];
    }
    m_strFields[kOuterGrade] = m_doc.m_outerString.m_strGrade;
    m_strFields[kOuterDescription] = m_doc.m_outerString.m_strDescription;
}

bool OuterStringRules::OnEdit(int field) {
    // The range is tested before the field is used as an index. Grade and description are left
    // alone, as any text is valid there.
    if (field < 0 || field >= kOuterFieldCount || OuterIsTextField(field))
        return false;
    std::string& text = m_strFields[static_cast<size_t>(field)];
    if (IsNumeric(text))
        return false;
    // The default is written in the shown unit because FieldValue converts it later: "6894.8" in
    // bar comes back as about 100,000 psi.
    text = OuterDefault(field, m_doc.m_nPressureUnit);
    return true;
}

// The component type and caller are set before the callback so the catalogue can read them, and
// the callback must have finished choosing when it returns, since the selection is read straight
// after it. A choice changes the texts only; the record waits for OnSave.
bool OuterStringRules::OnCatalog(const std::function<void()>& runCatalog) {
    m_doc.m_nCatalogComponentType = kOuterCatalogType;
    m_doc.m_nCatalogCaller = kOuterCatalogCaller;
    runCatalog();
    std::array<std::string, 5>& selection = m_doc.m_strCatalogSelection;
    // An empty first slot, the OD, means nothing was chosen. The answer is kept in a variable
    // because the slots are emptied before the return.
    const bool chosen = !selection[0].empty();
    if (chosen) {
        m_strFields[kOuterOd] = selection[0];
        m_strFields[kOuterId] = selection[1];
        m_strFields[kOuterGrade] = selection[2];
        m_strFields[kOuterLength] = selection[3];
        m_strFields[kOuterWeight] = selection[4];
        m_strFields[kOuterDescription] = m_doc.m_strCatalogSelectionExtra;
    }
    // Emptied whether or not something was chosen, so an old selection cannot pass for a new one
    // at the next call.
    selection.fill(std::string());
    m_doc.m_strCatalogSelectionExtra.clear();
    return chosen;
}

void OuterStringRules::OnSave() {
    OuterStringData& record = m_doc.m_outerString;
    const std::array<double*, kOuterGrade> numbers = OuterNumbers(record);
    // Each pass reads and writes its own field's number alone, so an untouched field gets the same
    // value back and the order of the passes does not matter.
    for (int field = 0; field < kOuterGrade; ++field)
        *numbers[static_cast<size_t>(field)] = FieldValue(field);
    record.m_strGrade = m_strFields[kOuterGrade];
    record.m_strDescription = m_strFields[kOuterDescription];
    m_doc.m_bProjectSaved = 0;
}

// Works from the texts as they stand, so unsaved edits count in the result without being saved by
// it.
bool OuterStringRules::OnCalculateShrinkage() {
    const DrillStringPageData& p1 = m_doc.m_drillStringPage;
    // Every input is the number behind its text: a field of the window as
    // the record holds it while it shows what it was opened with, a
    // converted cell, field or station at the exact value kept behind it.
    const KeptNumbers& kept = m_doc.m_keptNumbers;
    LinerShrinkageInputs in;
    in.m_nLengthUnit = m_doc.m_nLengthUnit;
    in.m_nWeightUnit = m_doc.m_nWeightUnit;
    in.m_nDiameterUnit = m_doc.m_nDiameterUnit;
    in.m_nMudWeightUnit = m_doc.m_nMudWeightUnit;
    in.m_bIncludeToolJoints = m_doc.m_nIncludeToolJoints == 1;
    in.m_dLinerLength = FieldValue(kOuterLength);
    in.m_dLinerOd = FieldValue(kOuterOd);
    in.m_dLinerId = FieldValue(kOuterId);
    in.m_dLinerWeight = FieldValue(kOuterWeight);
    in.m_dPickUpFriction = FieldValue(kOuterPickUpFriction);
    in.m_dSlackOffFriction = FieldValue(kOuterSlackOffFriction);
    in.m_dYieldStrength = FieldValue(kOuterYieldStrength);
    in.m_dExpansionFactor = FieldValue(kOuterExpansionFactor);
    in.m_dShrinkageFactor = FieldValue(kOuterShrinkageFactor);

    const GridModel& geometry = p1.m_wellGeometryGrid;
    // Row 0 holds the headings. A row counts as a hole section only when both its depth and its
    // diameter are filled in, so a half-typed row is passed over and not read as a zero.
    for (int row = 1; row < geometry.Rows(); ++row)
        if (!geometry.TextMatrix(row, kGeometryColMd).empty() && !geometry.TextMatrix(row, kGeometryColId).empty())
            in.m_holeSections.emplace_back(GridCellNumber(geometry, row, kGeometryColMd),
                                           GridCellNumber(geometry, row, kGeometryColId));
    SurveyTable listing;
    int assumeVertical = 0;
    GetCalcSurveys(m_doc, &listing, &assumeVertical);
    for (size_t row = 1; row < listing.size(); ++row) {
        // The listing's empty entry row is no station.
        if (SurveyTableText(listing[row], 1).empty())
            continue;
        in.m_stations.push_back({CAtof(SurveyTableText(listing[row], 1)), CAtof(SurveyTableText(listing[row], 2)),
                                 CAtof(SurveyTableText(listing[row], 3)), CAtof(SurveyTableText(listing[row], 4))});
    }
    for (const ComponentRecord& record : p1.m_componentRecords)
        in.m_componentRecords.push_back(kept.WorkingTexts(record.m_strSlots));
    in.m_pipeClassPercentages = PipeClassPercentages(m_doc);
    in.m_dMudWeight = kept.Number(p1.m_strMudWeight);
    in.m_dCalcDepth = kept.Number(m_doc.m_engineeringPage.m_strTndCalcDepth);
    in.m_dOverpull = kept.Number(m_doc.m_engineeringPage.m_strOverpull);

    const LinerShrinkageResult result = CalcLinerShrinkage(in);
    // Any message means the calculation was refused. Returning here leaves the earlier profile,
    // the result texts and the project's saved flag as they were.
    if (!result.m_strMessages.empty()) {
        ShowMessage(result.m_strMessages);
        return false;
    }
    m_doc.m_outerString.m_rows = result.m_profile;
    m_doc.m_bProjectSaved = 0;
    // The shrinkage is shown as a magnitude, whatever its sign in the result; the top of liner
    // keeps its sign.
    m_strShrinkage = FormatFixed(std::fabs(result.m_dShrinkage), 2);
    m_strTopOfLiner = FormatFixed(result.m_dTopOfLiner, 2);
    return true;
}

std::string OuterStringRules::LengthUnitLabel() const {
    return m_doc.m_nLengthUnit == 2 ? "Usft" : m_doc.m_nLengthUnit == 3 ? "m" : "ft";
}

// Takes numeric fields only: the list of record numbers ends before kOuterGrade, so a text field
// would index past it.
double OuterStringRules::FieldValue(int field) const {
    const std::string& text = m_strFields[static_cast<size_t>(field)];
    // A field shown as it was opened stands for the record's value exactly
    // (a converted 26 lb/ft is 38.6928 kg/m behind its "38.69": no rounding
    // creeps in by opening, calculating and saving); a typed one is read in
    // the unit shown.
    const std::array<double*, kOuterGrade> numbers = OuterNumbers(m_doc.m_outerString);
    // The test for empty covers the time before OnOpen, when there is no opened text to compare
    // with.
    if (!m_strOpened[static_cast<size_t>(field)].empty() && text == m_strOpened[static_cast<size_t>(field)])
        return *numbers[static_cast<size_t>(field)];
    return CAtof(text) * OuterRecordPerShown(field, m_doc.m_nPressureUnit, m_doc.m_nDiameterUnit);
}

std::string OuterStringRules::PressureUnitLabel() const { return PressureUnitText(m_doc.m_nPressureUnit); }

std::string OuterStringRules::DiameterUnitLabel() const { return m_doc.m_nDiameterUnit != 1 ? "mm" : "in"; }

std::string OuterStringRules::WeightUnitLabel() const { return m_doc.m_nWeightUnit != 1 ? "kg/m" : "lb/ft"; }
