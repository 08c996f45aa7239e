#include "reports/ReportSelection.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/ui/UserInterface.h"

#include <filesystem>

namespace {

// The results files without which a report type has nothing to print; the
// Surveys report prints the input pages only.
std::vector<const std::string*> RequiredResultsFiles(const ProjectDocument& doc, int reportType) {
    switch (reportType) {
    case kReportHydraulics:
        return {&doc.m_strEcdResults,     &doc.m_strSppResults, &doc.m_strSsResults,
                &doc.m_strHydDiagResults, &doc.m_strHydResults, &doc.m_strEcdSsResults};
    case kReportTorqueDrag:
        return {&doc.m_strTndWrapsResults, &doc.m_strTndStretchResults,   &doc.m_strTndSfResults,
                &doc.m_strTndTqSsResults,  &doc.m_strTndHlOnBtmSsResults, &doc.m_strTndHlOffBtmSsResults};
    case kReportBhaSag:
        return {&doc.m_strSagResults, &doc.m_strSagGraphResults};
    case kReportNonMagSpacing:
        return {&doc.m_strMagSpacingResults};
    default:
        return {};
    }
}

bool ResultsFileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

// The project file keeps every selection but "Min Flow Chart" and the
// Surveys page's two listings, which last for the session only.
bool KeptInProjectFile(int index) {
    return index < 68 && index != ReportFlag::kMinFlowChart;
}

} // namespace

ReportSelection::ReportSelection(ProjectDocument& doc) : m_doc(doc) {
    m_nBoxes = doc.m_nReportSections;
    m_nBoxes[ReportFlag::kMinFlowChart] = 1;
    if (doc.m_strLogoFile.empty())
        m_nBoxes[ReportFlag::kIncludeLogo] = 0;
    m_nIncludeTime = doc.m_nReportDateWithTime;
    m_crInset = m_crInsetButton = doc.m_crReportColours[1];
    m_crBack = m_crBackButton = doc.m_crReportColours[0];
    ReadTemplatesFile();
}

std::vector<std::string> ReportSelection::TemplateNames() const {
    std::vector<std::string> names;
    names.reserve(m_templates.size());
    for (const ReportTemplateRecord& record : m_templates)
        names.push_back(record.name);
    return names;
}

void ReportSelection::ReadTemplatesFile() {
    m_bTemplatesFileRead = ReadReportTemplates(m_doc.m_strReportTemplatesFile, m_templates);
    m_nTemplateSelection = -1;
    m_strReportName.clear();
}

void ReportSelection::WriteTemplatesFile() {
    if (m_bTemplatesFileRead)
        WriteReportTemplates(m_doc.m_strReportTemplatesFile, m_templates);
}

// The list of a file that could not be read is empty: written out, it would
// put nothing in place of every selection the file holds. So nothing is
// written until the file reads; each try reads it again (the engineer may
// have mended or shrunk it meanwhile), and tells again why it cannot be.
bool ReportSelection::TemplatesFileWritable() {
    if (m_bTemplatesFileRead)
        return true;
    std::vector<ReportTemplateRecord> records;
    if (!ReadReportTemplates(m_doc.m_strReportTemplatesFile, records))
        return false;
    m_templates = std::move(records);
    m_nTemplateSelection = -1;
    m_bTemplatesFileRead = true;
    return true;
}

void ReportSelection::FillTemplateRecord(int index) {
    if (index < 0 || index >= static_cast<int>(m_templates.size()))
        return;
    ReportTemplateRecord& record = m_templates[static_cast<size_t>(index)];
    record.name = m_strReportName;
    record.reportType = m_nReportType;
    const auto& flags = TemplateFieldFlags();
    for (size_t i = 0; i < flags.size(); ++i)
        record.ticks.set(i, m_nBoxes[static_cast<size_t>(flags[i])] == 1);
}

void ReportSelection::OnAddTemplate() {
    if (!TemplatesFileWritable())
        return;
    for (const ReportTemplateRecord& record : m_templates)
        if (record.name == m_strReportName) {
            ShowMessage("Error: Report name already exists select different named");
            return;
        }
    m_templates.emplace_back();
    FillTemplateRecord(static_cast<int>(m_templates.size()) - 1);
    WriteTemplatesFile();
    ReadTemplatesFile();
}

// The changed selection is written at once and keeps its place in the list
// under its new name, so an update is never lost when the window closes. An
// emptied name keeps the old one: a nameless line is not kept in the file,
// and deleting is Delete's job.
void ReportSelection::OnUpdateTemplate() {
    if (!TemplatesFileWritable())
        return;
    if (m_nTemplateSelection < 0 || m_nTemplateSelection >= static_cast<int>(m_templates.size()))
        return;
    ReportTemplateRecord& record = m_templates[static_cast<size_t>(m_nTemplateSelection)];
    const std::string oldName = record.name;
    FillTemplateRecord(m_nTemplateSelection);
    if (record.name.empty())
        record.name = oldName;
    WriteTemplatesFile();
}

void ReportSelection::OnDeleteTemplate() {
    if (!TemplatesFileWritable())
        return;
    if (m_nTemplateSelection < 0 || m_nTemplateSelection >= static_cast<int>(m_templates.size()))
        return;
    m_templates[static_cast<size_t>(m_nTemplateSelection)].name.clear();
    WriteTemplatesFile();
    ReadTemplatesFile();
}

void ReportSelection::ApplyTemplate() {
    if (m_nTemplateSelection < 0 || m_nTemplateSelection >= static_cast<int>(m_templates.size()))
        return;
    const ReportTemplateRecord& record = m_templates[static_cast<size_t>(m_nTemplateSelection)];
    m_strReportName = record.name;
    const int page = record.reportType;
    const bool knownPage = page >= 0 && page < kReportTypeCount;
    if (knownPage)
        m_nReportType = page;
    const auto& flags = TemplateFieldFlags();
    for (size_t i = 0; i < flags.size(); ++i) {
        const auto flag = static_cast<size_t>(flags[i]);
        const int boxPage = ReportSectionBoxes()[flag].page;
        if (boxPage == kReportOptionsPage || (knownPage && boxPage == page))
            m_nBoxes[flag] = record.ticks.test(i) ? 1 : 0;
    }
}

void ReportSelection::SetPageBoxes(int value) {
    for (const ReportSectionBox& box : ReportPageBoxes(m_nReportType)) {
        if (box.index == ReportFlag::kSurveysActual || box.index == ReportFlag::kSurveysPlanned)
            continue;
        m_nBoxes[static_cast<size_t>(box.index)] = value;
    }
}

void ReportSelection::OnSelectAll() {
    SetPageBoxes(1);
}

void ReportSelection::OnUnselectAll() {
    SetPageBoxes(0);
}

void ReportSelection::OnIncludeLogo() {
    if (m_nBoxes[ReportFlag::kIncludeLogo] == 1 && m_doc.m_strLogoFile.empty()) {
        ShowMessage("Error: No logo file selected");
        m_nBoxes[ReportFlag::kIncludeLogo] = 0;
    }
}

void ReportSelection::OnOutputCloseUp() {
    m_bSummariesEnabled = m_nOutputKind != kReportOutputExcel;
}

void ReportSelection::SetLogoFile(std::string& member, const std::string& path) {
    if (member != path)
        m_doc.m_bProjectSaved = 0;
    member = path;
}

bool ReportSelection::OnSelectLogo() {
    const std::string folder = std::filesystem::path(m_doc.m_strLogoFile).parent_path().string();
    const std::string path = UserInterface().AskOpenFileName("Select logo File", "BMP File (*.bmp)|*.bmp||", folder);
    if (path.empty() || !LogoPictureReadable(path))
        return false;
    SetLogoFile(m_doc.m_strLogoFile, path);
    return true;
}

bool ReportSelection::OnSelectLogo2() {
    const std::string folder = std::filesystem::path(m_doc.m_strCustomerLogoFile).parent_path().string();
    const std::string path = UserInterface().AskOpenFileName("Select logo File", "BMP File (*.bmp)|*.bmp||", folder);
    if (path.empty() || !LogoPictureReadable(path))
        return false;
    SetLogoFile(m_doc.m_strCustomerLogoFile, path);
    return true;
}

bool ReportSelection::LogoPictureReadable(const std::string& path) {
    // Read as a report's workbook reads it: a picture the image library
    // cannot read, or too large to place, is refused now, not at printing.
    Workbook probe;
    if (probe.AddPicture(path) >= 0)
        return true;
    ShowMessage("Error: The picture " + path + " is not taken as a logo: " + probe.LastPictureError() + ".");
    return false;
}

void ReportSelection::OnClearLogo() {
    SetLogoFile(m_doc.m_strLogoFile, {});
}

void ReportSelection::OnClearLogo2() {
    SetLogoFile(m_doc.m_strCustomerLogoFile, {});
}

void ReportSelection::StoreSelections(bool withSurveyListings) {
    for (int i = 0; i < kReportFlagCount; ++i) {
        if (!withSurveyListings && (i == ReportFlag::kSurveysActual || i == ReportFlag::kSurveysPlanned))
            continue;
        int& stored = m_doc.m_nReportSections[static_cast<size_t>(i)];
        // Without a logo file the window shows "Include Logo" cleared: that
        // is the window's doing, not a selection the engineer changed.
        const bool logoBoxForced = i == ReportFlag::kIncludeLogo && m_doc.m_strLogoFile.empty();
        if (stored != m_nBoxes[static_cast<size_t>(i)] && KeptInProjectFile(i) && !logoBoxForced)
            m_doc.m_bProjectSaved = 0;
        stored = m_nBoxes[static_cast<size_t>(i)];
    }
}

bool ReportSelection::OnPrint() {
    StoreSelections(true);
    for (const std::string* file : RequiredResultsFiles(m_doc, m_nReportType))
        if (!ResultsFileExists(*file)) {
            ShowMessage("Error: No data generated for selected report type");
            return false;
        }
    m_crInset = m_crInsetButton;
    m_crBack = m_crBackButton;
    m_nCancel = 0;
    return true;
}

void ReportSelection::OnExit() {
    StoreSelections(true);
    m_nCancel = 1;
}

void ReportSelection::OnClose() {
    StoreSelections(false);
    m_crInset = m_crInsetButton;
    m_crBack = m_crBackButton;
    m_nCancel = 1;
}

void ReportSelection::OnCancel() {
    m_nCancel = 1;
}
