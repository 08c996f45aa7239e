/*
 * Applies the engineering page's input rules to the project document: typed fields are checked and
 * stored, dependent values follow them, and three sensitivity lists switch between automatic and
 * manual rows. Unless the bit torque is manual, it is estimated from the rotating weight on bit
 * and the smallest hole diameter. Handlers write straight into the page data, so a flag or value
 * has to be stored before a rule that reads it runs. For each list the grid, its manual flag and
 * its row count describe one state and have to change together.
 */
#include "input/EngineeringPageRules.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/UnitTexts.h"
#include "base/Units.h"
#include "document/DrillStringPageData.h"
#include "document/EngineeringPageData.h"
#include "document/ProjectDocument.h"
#include "document/SurveysPageData.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"
#include "platform/grid/KeptNumbers.h"
#include "platform/grid/PageGrid.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <array>

// Multiplies the diameter in feet by the weight in pounds and 0.25, then divides by 1000 for
// thousands of foot-pounds: 1 ft and 10,000 lbs give 2.5. The project's torque unit is applied
// last. A manual torque is left alone, so the manual flag has to be cleared before a call that
// should bring the estimate back.
void EstimateBitTorque(ProjectDocument& doc) {
    EngineeringPageData& page = doc.m_engineeringPage;
    if (page.m_bManualBitTorque != 0)
        return;
    // The WOB and the hole as the runs take them: a converted text at the
    // number kept behind it (10 klbs shows 4.54 Tons, 4.5359237 worked).
    const KeptNumbers& kept = doc.m_keptNumbers;
    double wobLbs = kept.Number(page.m_strWobRotating);
    switch (doc.m_nWeightUnit) {
    case 2: wobLbs *= Units::kPoundsPerTonne; break;
    case 3: wobLbs *= Units::kPoundsPerKdaN; break;
    default: wobLbs *= Units::kPoundsPerKip; break;
    }
    const GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
    // A start value that the first smaller diameter replaces. When no row is filled it stays, and
    // found then keeps it out of the torque.
    double smallest = 999999.0;
    bool found = false;
    for (int row = 1; row < geometry.Rows(); ++row) {
        const std::string& id = geometry.TextMatrix(row, 4);
        if (id.empty())
            continue;
        // Set before the text is tested: a text that is not a number counts as diameter 0 and
        // leaves the torque at 0, while an empty cell has no say.
        found = true;
        const double value = IsNumeric(id) ? GridCellNumber(geometry, row, 4) : 0.0;
        if (value < smallest)
            smallest = value;
    }
    double torque = 0.0;
    if (found) {
        double diameter = doc.m_nDiameterUnit == 2 ? smallest / 25.4 : smallest;
        diameter *= Units::kFeetPerInchEstimate;
        if (diameter > 0.0)
            torque = diameter * wobLbs * 0.25 / 1000.0;
    }
    // The estimate is one torque in every unit: kft lbs turned into kN m by
    // the exact factor (with 1.3555 a metric job's bit torque stood 0.02 %
    // below the same job's in field units).
    if (doc.m_nTorqueUnit == 2)
        torque *= Units::kNewtonMetresPerFootPound;
    else if (doc.m_nTorqueUnit == 3)
        torque *= 1000.0;
    // The text is rounded and then read back below: 2.5 gives "2.50" and needs no number behind
    // it, while 2.123 shows as "2.12" and has 2.123 kept.
    page.m_strBitTorque = FormatFixed(torque, 2);
    // The estimate is worked in full behind its two decimals.
    if (CAtof(page.m_strBitTorque) == torque)
        doc.m_keptNumbers.ForgetField(page.m_strBitTorque);
    else
        doc.m_keptNumbers.Keep(KeptNumbers::FieldPlace(page.m_strBitTorque),
                               {page.m_strBitTorque, torque, page.m_strBitTorque, torque, false});
}

namespace {

// The automatic list: row 3 is typed, the others are these multiples of it.
constexpr std::array<std::pair<int, double>, 4> kSensitivitySteps{{{1, 0.5}, {2, 0.75}, {4, 1.25}, {5, 1.5}}};
constexpr int kSensitivityTypedRow = 3;
// The typed row and its four steps; it has to match the rows named in kSensitivitySteps.
constexpr int kSensitivityAutomaticRows = 5;

// Column 0 holds the row number and is not counted. More than two data columns would also need
// larger kept arrays in the two switch methods.
int SensitivityDataCols(SensitivityGrid which) { return which == SensitivityGrid::FrictionFactor ? 2 : 1; }

bool SensitivityRowEmpty(const GridModel& grid, int row, int dataCols) {
    // Starts at column 1, because the row number in column 0 would make a blank row look filled.
    for (int col = 1; col <= dataCols; ++col)
        if (!grid.TextMatrix(row, col).empty())
            return false;
    return true;
}

// A typed sensitivity value: thousands separators dropped (a flow rate of
// "1,200" is 1200, not 1), then "%.2f" of the number, or empty when it is not one.
void CleanSensitivityCell(GridModel& grid, int row, int col) {
    std::string text = grid.TextMatrix(row, col);
    std::erase(text, ',');
    if (text.empty() || !IsNumeric(text))
        grid.SetTextMatrix(row, col, std::string());
    else
        grid.SetTextMatrix(row, col, FormatFixed(CAtof(text), 2));
}

// The largest MD (text 1) of a survey listing, 0 for none.
double DeepestListingMd(const SurveyTable& listing) {
    // Starting at 0 gives an empty listing the depth 0. The largest value is sought, so the order
    // of the rows does not matter.
    double deepest = 0.0;
    for (const SurveyTableRow& row : listing)
        if (row.size() >= 2)
            deepest = std::max(deepest, CAtof(row[1]));
    return deepest;
}

} // namespace

EngineeringPageRules::EngineeringPageRules(ProjectDocument& doc) : m_doc(doc), m_page(doc.m_engineeringPage) {}

void EngineeringPageRules::MarkChanged() { m_doc.m_bProjectSaved = 0; }

// ---- edit fields ----

std::string& EngineeringPageRules::FieldMember(EngineeringField field) {
    EngineeringPageData& p = m_page;
    switch (field) {
    case EngineeringField::SurgeSwabDepth: return p.m_strSurgeSwabDepth;
    case EngineeringField::HydRop: return p.m_strHydRop;
    case EngineeringField::HydRpm: return p.m_strHydRpm;
    case EngineeringField::EcdAdjust: return p.m_strEcdAdjust;
    case EngineeringField::SeaWaterDensity: return p.m_strSeaWaterDensity;
    case EngineeringField::SurfacePressLoss: return p.m_strSurfacePressLoss;
    case EngineeringField::HydCalcDepth: return p.m_strHydCalcDepth;
    case EngineeringField::TndCalcDepth: return p.m_strTndCalcDepth;
    case EngineeringField::TndRpm: return p.m_strTndRpm;
    case EngineeringField::PipeSpeed: return p.m_strPipeSpeed;
    case EngineeringField::WobRotating: return p.m_strWobRotating;
    case EngineeringField::WobSlide: return p.m_strWobSlide;
    case EngineeringField::Overpull: return p.m_strOverpull;
    case EngineeringField::BlockWeight: return p.m_strBlockWeight;
    case EngineeringField::PickUpWeight: return p.m_strPickUpWeight;
    case EngineeringField::SlackOffWeight: return p.m_strSlackOffWeight;
    case EngineeringField::BitTorque: return p.m_strBitTorque;
    case EngineeringField::SideForceLength: return p.m_strSideForceLength;
    case EngineeringField::CasingWearFactor: return p.m_strCasingWearFactor;
    case EngineeringField::TndRop: return p.m_strTndRop;
    case EngineeringField::StandoffValue: return p.m_strStandoffValue;
    }
    return p.m_strHydRop;
}

const std::string& EngineeringPageRules::FieldText(EngineeringField field) const {
    // The cast only lets the const getter share FieldMember's lookup, which changes nothing
    // itself; the text goes out as a const reference.
    return const_cast<EngineeringPageRules*>(this)->FieldMember(field);
}

// Returns the text that stands after the field's rule, which may differ from the typed one: a
// refused number gives back the earlier value, and a torque that is not manual gives the estimate.
// The document is marked changed in each case.
std::string EngineeringPageRules::OnFieldChange(EngineeringField field, const std::string& text) {
    using F = EngineeringField;
    std::string& member = FieldMember(field);
    // A number is kept with its decimal comma as a point; a text the field's
    // test refuses leaves the field as it was, so one stray key never wipes
    // a value the calculations use.
    const std::string before = member;
    const auto keepUnsigned = [&] { member = TypedNumberText(text, before, IsNumeric); };
    const auto keepSigned = [&] { member = TypedNumberText(text, before, IsSignedNumeric); };
    switch (field) {
    case F::EcdAdjust:
    case F::SeaWaterDensity:
    case F::WobSlide: keepSigned(); break;
    case F::BlockWeight:
        keepUnsigned();
        // Without a measured value of their own, the pick-up and slack-off weights follow the
        // block weight as it was accepted: with both flags off, 50 there puts 50 in both.
        if (m_page.m_bMeasuredPickUp != 1)
            m_page.m_strPickUpWeight = member;
        if (m_page.m_bMeasuredSlackOff != 1)
            m_page.m_strSlackOffWeight = member;
        break;
    case F::WobRotating:
        keepSigned();
        // Comes after keepSigned, since the estimate reads the weight from the page and not from
        // the typed text.
        EstimateBitTorque(m_doc);
        if (m_page.m_bUseWobSlide != 1)
            m_page.m_strWobSlide = m_page.m_strWobRotating;
        break;
    case F::BitTorque:
        // An estimated torque is not typed over: the estimate comes back.
        if (m_page.m_bManualBitTorque == 1)
            keepUnsigned();
        else
            EstimateBitTorque(m_doc);
        break;
    case F::TndRpm:
    case F::PipeSpeed:
        member = text; // free text, read as a number where it is used
        break;
    default:
        // Each calculation depth is tested on its own text, so that a bad
        // torque-and-drag depth never leaves the bad text standing while the
        // hydraulics depth is reset.
        keepUnsigned();
        break;
    }
    MarkChanged();
    return member;
}

// For the weights and the bit torque these are the flags by which OnFieldChange and OnCheck decide
// whether a value is derived, so a change to one place has to be made in the others.
bool EngineeringPageRules::IsFieldEnabled(EngineeringField field) const {
    using F = EngineeringField;
    switch (field) {
    case F::SurgeSwabDepth: return m_page.m_bUserSurgeSwabDepth == 1;
    case F::WobSlide: return m_page.m_bUseWobSlide == 1;
    case F::PickUpWeight: return m_page.m_bMeasuredPickUp == 1;
    case F::SlackOffWeight: return m_page.m_bMeasuredSlackOff == 1;
    case F::BitTorque: return m_page.m_bManualBitTorque == 1;
    case F::SideForceLength: return m_page.m_bUserSideForceLength == 1;
    case F::StandoffValue: return m_page.m_bOptimiseStandoff == 1;
    default: return true;
    }
}

// The opposite of the SurgeSwabDepth test in IsFieldEnabled: one flag opens the typed depth and
// closes this choice.
bool EngineeringPageRules::IsSurgeSwabRefEnabled() const { return m_page.m_bUserSurgeSwabDepth != 1; }

// ---- check boxes and choice boxes ----

int& EngineeringPageRules::CheckMember(EngineeringCheck check) const {
    using C = EngineeringCheck;
    EngineeringPageData& p = m_page;
    switch (check) {
    case C::UserSurgeSwabDepth: return p.m_bUserSurgeSwabDepth;
    case C::ManualFlowIncrement: return p.m_bManualFlowIncrement;
    case C::ManualTripIncrement: return p.m_bManualTripIncrement;
    case C::ManualFfIncrement: return p.m_bManualFfIncrement;
    case C::UseWobSlide: return p.m_bUseWobSlide;
    case C::MeasuredPickUp: return p.m_bMeasuredPickUp;
    case C::MeasuredSlackOff: return p.m_bMeasuredSlackOff;
    case C::ManualBitTorque: return p.m_bManualBitTorque;
    case C::UserSideForceLength: return p.m_bUserSideForceLength;
    case C::OptimiseStandoff: return p.m_bOptimiseStandoff;
    }
    return p.m_bUserSurgeSwabDepth;
}

bool EngineeringPageRules::IsChecked(EngineeringCheck check) const { return CheckMember(check) == 1; }

// The flag is stored first and the dependent values follow. The three list boxes go through the
// switch methods, which rebuild the rows and set the flag themselves.
void EngineeringPageRules::OnCheck(EngineeringCheck check, bool set) {
    using C = EngineeringCheck;
    const SensitivityGrid lists[] = {SensitivityGrid::FlowRate, SensitivityGrid::TripSpeed,
                                     SensitivityGrid::FrictionFactor};
    switch (check) {
    case C::ManualFlowIncrement:
    case C::ManualTripIncrement:
    case C::ManualFfIncrement: {
        // The offset from ManualFlowIncrement picks the list, so the three enumerators have to
        // stay consecutive and in the order of the lists array: flow rate 0, trip speed 1,
        // friction factor 2.
        const SensitivityGrid which = lists[static_cast<int>(check) - static_cast<int>(C::ManualFlowIncrement)];
        // A list already in the asked mode is left as it is: switching it
        // again would throw away its rows.
        if (IsChecked(check) != set) {
            if (set)
                SwitchToManual(which);
            else
                SwitchToAutomatic(which);
        }
        break;
    }
    default: CheckMember(check) = set ? 1 : 0; break;
    }
    // A cleared box gives the value back to its rule. The torque estimate needs its flag already
    // at 0, as EstimateBitTorque returns at once while it is set.
    if (!set) {
        switch (check) {
        case C::MeasuredPickUp: m_page.m_strPickUpWeight = m_page.m_strBlockWeight; break;
        case C::MeasuredSlackOff: m_page.m_strSlackOffWeight = m_page.m_strBlockWeight; break;
        case C::ManualBitTorque: EstimateBitTorque(m_doc); break;
        case C::UseWobSlide: m_page.m_strWobSlide = m_page.m_strWobRotating; break;
        default: break;
        }
    }
    MarkChanged();
}

int EngineeringPageRules::Choice(EngineeringChoice choice) const {
    switch (choice) {
    case EngineeringChoice::HydraulicsModel: return m_page.m_hydraulicsModelCombo;
    case EngineeringChoice::SurgeSwabPipe: return m_page.m_surgeSwabPipeCombo;
    case EngineeringChoice::SurgeSwabRef: return m_page.m_surgeSwabRefCombo;
    case EngineeringChoice::SurveySelection: return m_page.m_surveySelectionCombo;
    }
    return 0;
}

// A box of 3 items takes the indexes 0 to 2. An index out of range or the choice already held
// changes nothing and leaves the saved flag as it was.
void EngineeringPageRules::OnChoice(EngineeringChoice choice, int index) {
    int* member = nullptr;
    int items = 0;
    switch (choice) {
    case EngineeringChoice::HydraulicsModel: member = &m_page.m_hydraulicsModelCombo, items = 4; break;
    case EngineeringChoice::SurgeSwabPipe: member = &m_page.m_surgeSwabPipeCombo, items = 2; break;
    case EngineeringChoice::SurgeSwabRef: member = &m_page.m_surgeSwabRefCombo, items = 3; break;
    case EngineeringChoice::SurveySelection: member = &m_page.m_surveySelectionCombo, items = 3; break;
    }
    if (member == nullptr || index < 0 || index >= items || *member == index)
        return;
    *member = index;
    MarkChanged();
}

// ---- sensitivity lists ----

GridModel& EngineeringPageRules::Grid(SensitivityGrid which) const {
    switch (which) {
    case SensitivityGrid::TripSpeed: return m_page.m_tripSpeedGrid;
    case SensitivityGrid::FrictionFactor: return m_page.m_frictionFactorGrid;
    default: return m_page.m_flowRateGrid;
    }
}

int& EngineeringPageRules::ManualFlag(SensitivityGrid which) const {
    switch (which) {
    case SensitivityGrid::TripSpeed: return m_page.m_bManualTripIncrement;
    case SensitivityGrid::FrictionFactor: return m_page.m_bManualFfIncrement;
    default: return m_page.m_bManualFlowIncrement;
    }
}

// Counts the rows below the heading, in a manual list including the blank entry row. Callers
// change the page's count through the returned reference.
int& EngineeringPageRules::RowCount(SensitivityGrid which) const {
    switch (which) {
    case SensitivityGrid::TripSpeed: return m_page.m_nTripSpeedCount;
    case SensitivityGrid::FrictionFactor: return m_page.m_nFrictionFactorCount;
    default: return m_page.m_nFlowRateCount;
    }
}

bool EngineeringPageRules::OnGridBeforeEdit(SensitivityGrid which, int row, int col) const {
    return GridIsCellReadOnly(Grid(which), row, col);
}

void EngineeringPageRules::StepAutomaticColumn(GridModel& grid, int col) {
    const std::string& typed = grid.TextMatrix(kSensitivityTypedRow, col);
    // The empty test and the number are taken before the loop writes, as typed only refers to the
    // grid's text. A flow rate of 400 gives 200.00, 300.00, 500.00 and 600.00 in rows 1, 2, 4 and
    // 5; an empty row 3 empties them.
    const bool empty = typed.empty();
    const double value = CAtof(typed);
    for (const auto& [row, factor] : kSensitivitySteps)
        grid.SetTextMatrix(row, col, empty ? std::string() : FormatFixed(value * factor, 2));
}

// Follows one edited cell. An automatic list recomputes the column from row 3, whichever row was
// edited; a manual list grows when its last row gets a value and closes up a row emptied above it.
void EngineeringPageRules::ApplySensitivityIncrements(SensitivityGrid which, int row, int col) {
    GridModel& grid = Grid(which);
    const int dataCols = SensitivityDataCols(which);
    if (row < 1 || row >= grid.Rows() || col < 1 || col > dataCols)
        return;
    CleanSensitivityCell(grid, row, col);
    int& count = RowCount(which);
    // A manual list's last row is the grid's, whatever count a file gave.
    if (ManualFlag(which) == 1)
        count = grid.Rows() - 1;
    if (ManualFlag(which) != 1) {
        StepAutomaticColumn(grid, col);
    } else if (!grid.TextMatrix(row, col).empty()) {
        if (row == count && count < kMaxSensitivityRows) {
            grid.AddItem(std::string());
            ++count;
        }
    } else if (row != count && SensitivityRowEmpty(grid, row, dataCols)) {
        // A friction-factor row goes only when both of its factors are gone:
        // emptying the cased-hole factor must not throw the open-hole one away.
        grid.RemoveItem(row);
        // The count has to fall with the row, since the next test finds the last row through it.
        // With 20 filled rows, emptying row 7 leaves 19; row 19 still holds a value, so a blank
        // row 20 is added.
        --count;
        // A full list that lost a value offers its entry row again.
        if (!SensitivityRowEmpty(grid, count, dataCols) && count < kMaxSensitivityRows) {
            grid.AddItem(std::string());
            ++count;
        }
    }
    GridRenumberRows(grid);
    MarkChanged();
}

void EngineeringPageRules::SwitchToManual(SensitivityGrid which) {
    GridModel& grid = Grid(which);
    const int dataCols = SensitivityDataCols(which);
    // Indexed by column, so place 0 stays unused. The values have to be copied before SetRows,
    // which leaves at most rows 0 to 2 and so drops the typed row 3.
    std::array<std::string, 3> kept;
    bool anyKept = false;
    for (int col = 1; col <= dataCols; ++col) {
        kept[static_cast<size_t>(col)] = grid.TextMatrix(kSensitivityTypedRow, col);
        anyKept = anyKept || !kept[static_cast<size_t>(col)].empty();
    }
    // The typed value becomes the first entry, followed by the blank entry row.
    const int count = anyKept ? 2 : 1;
    grid.SetRows(count + 1);
    for (int row = 1; row <= count; ++row)
        for (int col = 1; col <= dataCols; ++col) {
            grid.SetTextMatrix(row, col, row == 1 ? kept[static_cast<size_t>(col)] : std::string());
            grid.SetCellBackColorAt(row, col, kGridDefaultColor);
        }
    RowCount(which) = count;
    ManualFlag(which) = 1;
    GridRenumberRows(grid);
    grid.Select(1, 1);
}

// Row 1 of the manual list becomes the typed row 3 and the other manual values are dropped:
// 400.00, 450.00 and 520.00 turn into 200.00, 300.00, 400.00, 500.00 and 600.00.
void EngineeringPageRules::SwitchToAutomatic(SensitivityGrid which) {
    GridModel& grid = Grid(which);
    const int dataCols = SensitivityDataCols(which);
    std::array<std::string, 3> kept;
    for (int col = 1; col <= dataCols; ++col)
        kept[static_cast<size_t>(col)] = grid.TextMatrix(1, col);
    // Drops the manual rows, so the values to keep have to be copied out before this.
    grid.SetRows(1);
    ShadeAutomaticSensitivityRows(grid, dataCols);
    for (int col = 1; col <= dataCols; ++col) {
        grid.SetTextMatrix(kSensitivityTypedRow, col, kept[static_cast<size_t>(col)]);
        StepAutomaticColumn(grid, col);
    }
    RowCount(which) = kSensitivityAutomaticRows;
    ManualFlag(which) = 0;
    grid.Select(kSensitivityTypedRow, 1);
}

// After a paste or a cleared selection the whole list follows its rules
// again: every value cleaned; in automatic mode the steps recomputed from row
// 3; in manual mode the emptied rows closed up and one blank entry row kept
// at the end (while the list is shorter than 20 rows).
void EngineeringPageRules::TidyAfterPaste(SensitivityGrid which) {
    GridModel& grid = Grid(which);
    const int dataCols = SensitivityDataCols(which);
    int& count = RowCount(which);
    if (ManualFlag(which) != 1) {
        for (int col = 1; col <= dataCols; ++col) {
            // Only row 3 needs cleaning, because the step rows are overwritten from it, whatever
            // was pasted there.
            CleanSensitivityCell(grid, kSensitivityTypedRow, col);
            StepAutomaticColumn(grid, col);
        }
    } else {
        for (int row = 1; row < grid.Rows(); ++row)
            for (int col = 1; col <= dataCols; ++col)
                CleanSensitivityCell(grid, row, col);
        // Goes from the last row up, so that a removal does not shift rows still to be looked at.
        for (int row = grid.Rows() - 1; row >= 1; --row)
            if (SensitivityRowEmpty(grid, row, dataCols))
                grid.RemoveItem(row);
        // 19 filled rows get a blank row 20, 20 get none, and a longer list is cut to 20 by the
        // next check.
        if (grid.Rows() - 1 < kMaxSensitivityRows)
            grid.AddItem(std::string());
        if (grid.Rows() - 1 > kMaxSensitivityRows)
            grid.SetRows(kMaxSensitivityRows + 1);
        count = grid.Rows() - 1;
        for (int row = 1; row <= count; ++row)
            for (int col = 1; col <= dataCols; ++col)
                grid.SetCellBackColorAt(row, col, kGridDefaultColor);
    }
    GridRenumberRows(grid);
    MarkChanged();
}

void EngineeringPageRules::OnGridKeyPress(SensitivityGrid which, int key) {
    GridModel& grid = Grid(which);
    if (grid.Row() < 1)
        return;
    // Remembered before the list changes, because tidying can leave fewer rows. The cursor returns
    // to this row or, if it is gone, to the last one: from row 6 of a list left with 4 rows it
    // goes to row 4.
    const int row = grid.Row();
    const int col = grid.Col();
    if (key == kGridCharBackspace) {
        // In an automatic list, clearing row 3 also empties the steps, while steps cleared alone
        // come back, since TidyAfterPaste works them out again.
        PageGrid::ClearSelection(grid);
        TidyAfterPaste(which);
        grid.Select(std::min(row, grid.Rows() - 1), col);
    } else if (key == kGridCharCopy) {
        GridCopySelection(grid);
    } else if (key == kGridCharPaste) {
        const std::string text = UserInterface().GetClipboardText();
        if (text.empty())
            return;
        // A manual list grows to take the pasted lines (up to its 20 rows).
        if (ManualFlag(which) == 1) {
            // Rows are only added here: 8 pasted lines bring a 3-row list to 8, and 2 lines leave
            // it at 3. TidyAfterPaste then removes the rows that stayed empty.
            const int lines = std::min(MeasureGridClipText(text).lines, kMaxSensitivityRows);
            if (lines > grid.Rows() - 1)
                grid.SetRows(lines + 1);
        }
        GridPasteAll(grid);
        TidyAfterPaste(which);
        grid.Select(std::min(row, grid.Rows() - 1), col);
    }
}

void EngineeringPageRules::OnResultsGridKeyPress(GridModel& grid, int key) {
    if (key == kGridCharCopy && grid.Row() >= 1)
        GridCopySelection(grid);
}

// ---- depth buttons ----

void EngineeringPageRules::SetBothCalcDepths(double depth) {
    // Formatted once and copied, so both fields hold the same text: 12345.678 gives 12345.68 in
    // each.
    m_page.m_strHydCalcDepth = FormatFixed(depth, 2);
    m_page.m_strTndCalcDepth = m_page.m_strHydCalcDepth;
    MarkChanged();
}

// Takes the largest depth in the column and not the last row's, so the row order does not matter.
// With no depth entered, both calculation depths become 0.00.
void EngineeringPageRules::OnLastGeoDepth() {
    const GridModel& geometry = m_doc.m_drillStringPage.m_wellGeometryGrid;
    double deepest = 0.0;
    for (int row = 1; row < geometry.Rows(); ++row)
        deepest = std::max(deepest, CAtof(geometry.TextMatrix(row, kGeometryColMd)));
    SetBothCalcDepths(deepest);
}

// The survey choice picks the listing: 0 the actual surveys, 1 the plan, 2 the deeper of the two,
// so 9000 and 12000 give 12000.00. An empty listing counts as 0, and another choice leaves both
// depths alone.
void EngineeringPageRules::OnLastSvyDepth() {
    const double actual = DeepestListingMd(m_doc.m_surveysPage.m_actualSurveys);
    const double plan = DeepestListingMd(m_doc.m_surveysPage.m_wellPlan);
    switch (m_page.m_surveySelectionCombo) {
    case 0: SetBothCalcDepths(actual); break;
    case 1: SetBothCalcDepths(plan); break;
    case 2: SetBothCalcDepths(std::max(actual, plan)); break;
    default: break;
    }
}

// Hands out a reference into the document, so a caller that needs the text past a later edit has
// to copy it.
const std::string& ProjectSeaWaterDensity(const ProjectDocument& doc) {
    return doc.m_engineeringPage.m_strSeaWaterDensity;
}

// Tells which pump state the hook loads stand for. A grid with only its heading row, or with an
// empty corner cell, counts as having no table, and the note is then empty.
std::string DrillersTablesFlowNote(const ProjectDocument& doc) {
    const GridModel& hookloads = doc.m_engineeringPage.m_hookloadGrid;
    if (hookloads.Rows() < 2 || hookloads.TextMatrix(0, 0).empty())
        return std::string();
    if (!(CAtof(doc.m_strTndText) > 0.0))
        return "Pumps off: hook loads of the string's buoyed weight and friction";
    return "Pumps on at " + doc.m_strTndText + " " + FlowUnitText(doc.m_nFlowUnit) +
           ": hook loads lighter by the annular pressure loss on the string's outer area";
}
