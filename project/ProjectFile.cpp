#include "project/ProjectFile.h"

#include "document/ProjectDocument.h"
#include "input/InputPageRefresh.h"
#include "input/OptionCommands.h"
#include "base/TextEncoding.h"
#include "base/TextFiles.h"
#include "input/UnitCommands.h"
#include "input/SurveysPageRules.h"
#include "platform/ui/UserInterface.h"
#include "project/ProjectFileSections.h"
#include "project/TextTokens.h"

#include <sstream>

namespace {

// A record line that would read as a section separator gets a trailing blank,
// so the file always reopens as it was written.
std::string ProjectRecordLine(const std::string& line) {
    return line == kProjectFileSeparator ? line + " " : line;
}

std::string ToWindowsFileBytes(const std::string& text) {
    std::string crlf;
    crlf.reserve(text.size() + text.size() / 20);
    for (char c : text) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    return Utf8ToWindows1252(crlf);
}

} // namespace

std::string ProjectFileText(ProjectDocument& doc) {
    std::string text;
    const auto& sections = ProjectFileSections();
    for (const ProjectFileSection& section : sections) {
        const bool last = section.number == kProjectFileSectionCount;
        if (section.chartSlot >= 0) {
            // The block ends with its own separator line.
            text += ChartFormatText(doc.m_chartFormats[static_cast<size_t>(section.chartSlot)], "\n");
            continue;
        }
        std::vector<std::string> lines = section.writeLines(doc);
        for (size_t i = 0; i < lines.size(); ++i) {
            text += ProjectRecordLine(lines[i]);
            if (section.endsOwnLines || i + 1 < lines.size())
                text += '\n';
        }
        if (last)
            break; // the file ends with the last field's tab
        // The separator's line end closes the last record line; a section
        // without lines goes straight to its separator.
        text += lines.empty() && !section.endsOwnLines ? "#####\n" : "\n#####\n";
    }
    return text;
}

bool ReadProjectFileText(ProjectDocument& doc, const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
    }
    if (lines.empty() || lines[0] != kProjectFileHeader)
        return false;

    const auto& sections = ProjectFileSections();
    PressureGradientData& gradients = doc.m_pressureGradients;
    gradients.m_casingProperties.clear();
    gradients.m_casingLoadData.clear();
    gradients.m_casingDesignFactors.clear();

    int sectionNumber = 1;
    int lineInSection = 1;
    for (const std::string& line : lines) {
        if (line == kProjectFileSeparator) {
            ++sectionNumber;
            lineInSection = 1;
            continue;
        }
        if (sectionNumber >= 1 && sectionNumber <= kProjectFileSectionCount) {
            SplitLineToTokens(doc.m_vecTokens, line, "\t");
            sections[static_cast<size_t>(sectionNumber - 1)].readLine(doc, lineInSection, doc.m_vecTokens);
        }
        ++lineInSection;
    }
    for (const ProjectFileSection& section : sections)
        if (section.afterLoad)
            section.afterLoad(doc);
    return true;
}

bool SaveProjectFile(ProjectDocument& doc) {
    const std::string bytes = ToWindowsFileBytes(ProjectFileText(doc));
    if (doc.m_strProjectPath.empty() || !ReplaceFileContents(doc.m_strProjectPath, bytes)) {
        ShowMessage("Error: Could not open project file, check file has not moved or been renamed\n or being saved "
                    "to a read only location",
                    kProductCaption, MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    doc.m_bProjectSaved = 1;
    return true;
}

void ReapplyLoadedSettings(ProjectDocument& doc) {
    DrillStringPageData& page1 = doc.m_drillStringPage;
    const std::string cuttingsDensity = page1.m_strCuttingsDensity;
    const std::string cuttingsThickness = page1.m_strCuttingsThickness;
    const std::string cuttingsDiameter = page1.m_strCuttingsDiameter;
    const std::string seaWaterDensity = doc.m_engineeringPage.m_strSeaWaterDensity;

    OnUnitsMudWeight(doc, doc.m_nMudWeightUnit); // an unknown code runs nothing
    OnUnitsJetSize(doc, doc.m_nJetSizeUnit == 1 ? 1 : 2);
    OnUnitsDiameter(doc, doc.m_nDiameterUnit == 1 ? 1 : 2);
    OnUnitsLength(doc, doc.m_nLengthUnit == 1 || doc.m_nLengthUnit == 2 ? doc.m_nLengthUnit : 3);
    OnUnitsWeight(doc, doc.m_nWeightUnit);
    OnUnitsTorque(doc, doc.m_nTorqueUnit);
    OnUnitsPressure(doc, doc.m_nPressureUnit);
    OnUnitsFlow(doc, doc.m_nFlowUnit);
    if (doc.m_nIncludeToolJoints == 1)
        OnOptionsToolJointsYes(doc);
    else
        OnOptionsToolJointsNo(doc);
    OnUnitsVolume(doc, doc.m_nVolumeUnit == 1 ? 1 : 2);
    if (doc.m_nWeightColumnMode == 1)
        OnLockWeightColumn(doc);
    else
        OnUnlockWeightColumn(doc);
    if (doc.m_nIncludeStabilizers == 1)
        OnOptionsStabilizersYes(doc);
    else
        OnOptionsStabilizersNo(doc);
    if (doc.m_nIncludeFrSubs == 1)
        OnOptionsFrSubsYes(doc);
    else
        OnOptionsFrSubsNo(doc);
    doc.m_nSurveyMethod = doc.m_nSurveyMethod >= 1 && doc.m_nSurveyMethod <= 3 ? doc.m_nSurveyMethod : 4;

    // The survey grid shows the listing the file selected, recomputed.
    SurveysPageRules(doc).ShowSelectedListing();

    // The file's own values, not the defaults the unit commands wrote.
    page1.m_strCuttingsDensity = cuttingsDensity;
    page1.m_strCuttingsThickness = cuttingsThickness;
    page1.m_strCuttingsDiameter = cuttingsDiameter;
    doc.m_engineeringPage.m_strSeaWaterDensity = seaWaterDensity;

    // The rows the file filled in get what typing them would have given.
    RefreshInputPages(doc);
}

bool ReadCheckedProjectFile(const std::string& path, std::string& text) {
    text.clear();
    // Only a regular file of a project's size whose first line is the header
    // is read whole: a device, a pipe or some large unrelated file chosen by
    // mistake is refused at once instead of filling memory or blocking.
    std::string bytes;
    int error = 0;
    const FileReadStatus status = ReadRegularFile(
        path, bytes, kLargestProjectFile,
        [](const std::string& firstLine) { return firstLine == kProjectFileHeader; }, &error);
    if (status == FileReadStatus::CannotOpen || status == FileReadStatus::ReadFailed) {
        ShowMessage("Can't open project file " + path + " , error : " + std::to_string(error));
        return false;
    }
    if (status != FileReadStatus::Read) {
        ShowMessage("Error: Selected file is not a valid project file");
        return false;
    }
    text = FileBytesToUtf8(bytes);
    return true;
}

bool LoadProjectFile(ProjectDocument& doc) {
    std::string text;
    if (!ReadCheckedProjectFile(doc.m_strProjectPath, text)) {
        // A later Save must not overwrite the refused file.
        doc.m_strProjectPath.clear();
        return false;
    }
    LoadCheckedProjectText(doc, text);
    return true;
}

void LoadCheckedProjectText(ProjectDocument& doc, const std::string& text) {
    ReadProjectFileText(doc, text); // the header was checked: the text reads
    ReapplyLoadedSettings(doc);
    // The commands re-applied the file's own settings: the project is the one
    // the file holds, so nothing is unsaved until the engineer changes it.
    doc.m_bProjectSaved = 1;
}
