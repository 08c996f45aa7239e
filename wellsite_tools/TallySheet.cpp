#include "wellsite_tools/TallySheet.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/KeptNumbers.h"
#include "platform/spreadsheet/FormWorkbook.h"
#include "platform/ui/UserInterface.h"
#include "wellsite_tools/LinerTallyWorkbook.h"
#include "wellsite_tools/StringTallyWorkbook.h"
#include "wellsite_tools/TallyBhaWorkbook.h"
#include "wellsite_tools/TallyGridRules.h"
#include "wellsite_tools/TallySchematicWorkbooks.h"

namespace {

// Each detail with the record's field that keeps it.
struct TallyDetailField {
    TallySheet::Detail detail;
    std::string TallySheet::*member;
    std::string BhaSheetData::*stored;
};
const TallyDetailField kTallyDetailFields[] = {
    {TallySheet::Detail::Company, &TallySheet::m_strCompany, &BhaSheetData::m_strCompany},
    {TallySheet::Detail::LeaseName, &TallySheet::m_strLeaseName, &BhaSheetData::m_strLeaseName},
    {TallySheet::Detail::WellNumber, &TallySheet::m_strWellNumber, &BhaSheetData::m_strWellNumber},
    {TallySheet::Detail::Date, &TallySheet::m_strDate, &BhaSheetData::m_strDate},
    {TallySheet::Detail::Rep, &TallySheet::m_strRep, &BhaSheetData::m_strRep},
    {TallySheet::Detail::CountyState, &TallySheet::m_strCountyState, &BhaSheetData::m_strCountyState},
    {TallySheet::Detail::BtmOfProblem, &TallySheet::m_strBtmOfProblem, &BhaSheetData::m_strBtmOfProblem},
    {TallySheet::Detail::TopOfProblem, &TallySheet::m_strTopOfProblem, &BhaSheetData::m_strTopOfProblem},
    {TallySheet::Detail::TagDepth, &TallySheet::m_strTagDepth, &BhaSheetData::m_strTagDepth},
    {TallySheet::Detail::UsCollarBelow, &TallySheet::m_strUsCollarBelow, &BhaSheetData::m_strUsCollarBelow},
    {TallySheet::Detail::LsCollarBelow, &TallySheet::m_strLsCollarBelow, &BhaSheetData::m_strLsCollarBelow},
    {TallySheet::Detail::LsCollarAbove, &TallySheet::m_strLsCollarAbove, &BhaSheetData::m_strLsCollarAbove},
    {TallySheet::Detail::UsCollarAbove, &TallySheet::m_strUsCollarAbove, &BhaSheetData::m_strUsCollarAbove},
    {TallySheet::Detail::Kb, &TallySheet::m_strKb, &BhaSheetData::m_strKb},
    {TallySheet::Detail::KbCorrection, &TallySheet::m_strKbCorrection, &BhaSheetData::m_strKbCorrection},
};

const TallyDetailField& TallyDetailFieldOf(TallySheet::Detail detail) {
    return kTallyDetailFields[static_cast<size_t>(detail)];
}

double TallyDetailNumber(const std::string& text) {
    return IsNumeric(text) ? TextToDouble(text) : 0.0;
}

} // namespace

bool TallySheet::IsNumberDetail(Detail detail) {
    return static_cast<int>(detail) >= static_cast<int>(Detail::BtmOfProblem);
}

void TallySheet::Open(ProjectDocument& doc) {
    m_pDoc = &doc;
    for (const TallyDetailField& field : kTallyDetailFields)
        this->*field.member = doc.m_bhaSheet.*field.stored;
    m_bhaPage.SetUpPage(doc, &m_bSaved);
    m_linerPage.SetUpPage(doc, &m_bSaved);
    m_workStringPage.m_bInnerString = 0;
    m_workStringPage.SetUpPage(doc, &m_bSaved);
    m_innerStringPage.m_bInnerString = 1;
    m_innerStringPage.SetUpPage(doc, &m_bSaved);
    m_strSettingDepth = doc.m_engineeringPage.m_strTndCalcDepth;
    m_strOutputFolder = doc.m_strTempFolder;
    m_strProblemInterval = CalcProblemInterval();
    m_strCorrectedKb = CalcCorrectedKb();
    m_bSaved = 1;
}

std::string& TallySheet::DetailText(Detail detail) {
    return this->*TallyDetailFieldOf(detail).member;
}

const std::string& TallySheet::ChangeDetail(Detail detail, const std::string& text) {
    std::string& member = DetailText(detail);
    if (!IsNumberDetail(detail) || IsNumeric(text))
        member = text;
    m_bSaved = 0;
    m_strProblemInterval = CalcProblemInterval();
    m_strCorrectedKb = CalcCorrectedKb();
    return member;
}

std::string TallySheet::CalcProblemInterval() const {
    return FormatFixed(TallyDetailNumber(m_strBtmOfProblem) - TallyDetailNumber(m_strTopOfProblem), 3);
}

double TallySheet::DetailNumber(Detail detail) const {
    const TallyDetailField& field = TallyDetailFieldOf(detail);
    const std::string& shown = this->*field.member;
    if (m_pDoc) {
        const std::string& stored = m_pDoc->m_bhaSheet.*field.stored;
        if (stored == shown)
            if (const double* kept = m_pDoc->m_keptNumbers.FieldValue(stored))
                return *kept;
    }
    return TallyDetailNumber(shown);
}

double TallySheet::CorrectedKbNumber() const { return DetailNumber(Detail::Kb) - DetailNumber(Detail::KbCorrection); }

std::string TallySheet::CalcCorrectedKb() const {
    return FormatFixed(TallyDetailNumber(m_strKb) - TallyDetailNumber(m_strKbCorrection), 3);
}

void TallySheet::OnSave() {
    if (!m_pDoc)
        return;
    BhaSheetData& record = m_pDoc->m_bhaSheet;
    for (const TallyDetailField& field : kTallyDetailFields)
        record.*field.stored = this->*field.member;
    // The numbers behind the tallies' texts are kept with the stored tables.
    KeptNumbers& kept = m_pDoc->m_keptNumbers;
    kept.GridToTable(m_linerPage.m_grid, 0, 0, TablePlace(record.m_strLinerTally), record.m_strLinerTally);
    kept.GridToTable(m_workStringPage.m_grid, 0, 0, TablePlace(record.m_strWorkStringTally),
                     record.m_strWorkStringTally);
    kept.GridToTable(m_innerStringPage.m_grid, 0, 0, TablePlace(record.m_strInnerStringTally),
                     record.m_strInnerStringTally);
    // The BHA on show, with its Length Crossovers, so that nothing saved is
    // left behind when the window closes.
    m_bhaPage.StoreSelectedBha();
    m_bSaved = 1;
    m_pDoc->m_bProjectSaved = 0;
}

bool TallySheet::OnExit() {
    if (m_bSaved != 0)
        return true;
    const int answer = ShowMessage("Warning: Data not saved do you wish to save now?", kProductCaption,
                                   MessageButtons::YesNoCancel);
    if (answer == IDCANCEL)
        return false;
    if (answer == IDYES)
        OnSave();
    return true;
}

void TallySheet::OnImportBha() {
    m_bhaPage.ImportBha();
}

bool TallySheet::OnPrintBha() {
    FormWorkbook form(kTallyBhaSheetName, m_pDoc->m_strLogoFile);
    WriteTallyBhaSheet(form, *this, m_pDoc->m_strBhaImagesFolder, m_pDoc->m_nLengthUnit, m_pDoc->m_nDiameterUnit,
                       m_pDoc->m_nWeightUnit);
    return form.SaveAndOpen(m_strOutputFolder, kTallyBhaFileName);
}

bool TallySheet::OnPrintWellSchematic() {
    FormWorkbook form(kWellSchematicSheetName, m_pDoc->m_strLogoFile);
    WriteWellSchematicSheet(form, *this);
    return form.SaveAndOpen(m_strOutputFolder, kWellSchematicFileName);
}

bool TallySheet::OnPrintLinerSchematic() {
    FormWorkbook form(kLinerSchematicSheetName, m_pDoc->m_strLogoFile);
    WriteLinerSchematicSheet(form, *this);
    return form.SaveAndOpen(m_strOutputFolder, kLinerSchematicFileName);
}

bool TallySheet::OnPrintLinerTally() {
    FormWorkbook form(kLinerTallySheetName, m_pDoc->m_strLogoFile);
    WriteLinerTallySheet(form, *this, m_pDoc->m_nLengthUnit, m_pDoc->m_nDiameterUnit);
    return form.SaveAndOpen(m_strOutputFolder, kLinerTallyFileName);
}

bool TallySheet::OnPrintWorkStringTally() {
    return WriteStringTally(BuildStringTally(true, false));
}

bool TallySheet::OnPrintWorkAndInnerStringTally() {
    return WriteStringTally(BuildStringTally(true, true));
}

bool TallySheet::OnPrintInnerStringTally() {
    return WriteStringTally(BuildStringTally(false, true));
}

bool TallySheet::WriteStringTally(const std::vector<StringTallyRow>& rows) {
    FormWorkbook form(kStringTallySheetName, m_pDoc->m_strLogoFile, FormWorkbook::Orientation::Landscape);
    WriteStringTallySheet(form, rows, *this);
    return form.SaveAndOpen(m_strOutputFolder, kStringTallyFileName);
}

namespace {

// Every row of a pipe page whose Input holds a number is a joint, in page
// order: a row left blank between joints is none, so it neither prints as
// a joint of length 0 nor pushes the last joint out of the tally.
void TallyPipeJoints(const TallyPipePage& page, std::vector<TallyJoint>& joints) {
    const GridModel& grid = page.m_grid;
    for (int row = 1; row < grid.Rows(); ++row) {
        const std::string& input = grid.TextMatrix(row, TallyPipePage::kInputCol);
        if (input.empty() || !IsNumeric(input))
            continue;
        joints.push_back(TallyJoint{TallyCellNumber(grid, row, TallyPipePage::kActualCol),
                                    grid.TextMatrix(row, TallyPipePage::kExcludeCol) == kGridCheckedText});
    }
}

} // namespace

std::vector<StringTallyRow> TallySheet::BuildStringTally(bool includeWorkString, bool includeInnerString) const {
    std::vector<TallyJoint> joints;
    // The inner string runs inside the liner ahead of the work string.
    if (includeInnerString)
        TallyPipeJoints(m_innerStringPage, joints);
    if (includeWorkString)
        TallyPipeJoints(m_workStringPage, joints);
    return NumberStringTally(joints, TallyNumber(m_strCorrectedKb) + BhaLength());
}

double TallySheet::BhaLength() const {
    const GridModel& grid = m_bhaPage.m_grid;
    double length = 0.0;
    for (int row = 1; row < grid.Rows(); ++row)
        if (!grid.TextMatrix(row, TallyBhaPage::kComponentTypeCol).empty())
            length = TallyNumber(grid.TextMatrix(row, m_bhaPage.m_nTotalLengthCol));
    return length;
}
