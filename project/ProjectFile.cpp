#include "project/ProjectFile.h"

#include "base/FileSave.h"
#include "base/HeldFile.h"
#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/PathWalk.h"
#include "base/SaveLeftovers.h"
#include "base/SaveMessages.h"
#include "base/TextEncoding.h"
#include "base/TextFields.h"
#include "base/UnitTexts.h"
#include "document/ChartFormat.h"
#include "document/ProjectDocument.h"
#include "input/InputPageRefresh.h"
#include "input/OptionCommands.h"
#include "input/SurveysPageRules.h"
#include "input/UnitCommands.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/KeptNumbers.h"
#include "platform/ui/UserInterface.h"
#include "project/ProjectFileSections.h"
#include "project/TextTokens.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Appends `more` bytes' room to the file text, doubling as it grows so that
// a large survey listing is not copied over and over.
void MakeRoom(std::string& text, size_t more) {
    if (text.size() + more > text.capacity())
        text.reserve(std::max(text.size() + more, 2 * text.capacity()));
}

} // namespace

namespace {

// Mud weights of unit 3 used to be written as ppg x 0.01925 (a "psi/ft3" that
// is no unit); unit 3 is now the mud's pressure gradient, ppg x 0.052 psi/ft.
// A file of the old form opens with the densities it was saved with: every
// density the project keeps in the mud-weight unit is listed below, once.
constexpr double kOldPerNewMudGradientFigure = 0.052 / 0.01925;
// The results charts whose X axis is an equivalent mud weight.
constexpr int kEcdChartSlot = 2;
constexpr int kSurgeSwabChartSlot = 3;

bool ConvertOldGradientText(std::string& text) {
    // A text of no finite number is no figure to convert: it stays as read.
    if (text.empty() || IsFiniteNumeric(text, false) != 1)
        return false;
    text = FormatFixed(CAtof(text) * kOldPerNewMudGradientFigure, 4);
    return true;
}

void ConvertOldGradientColumn(GridModel& grid, int col) {
    for (int row = 1; row < grid.Rows(); ++row) {
        std::string text = grid.TextMatrix(row, col);
        ConvertOldGradientText(text);
        grid.SetTextMatrix(row, col, text);
    }
}

// The cells of a stored table text (rows and cells counted from 1, as
// CellTextToTable reads them) for which `density(row, cell)` holds; the
// text is written anew only when a cell changed. `relabel` also turns the
// old unit's label in the table's own headings into the new one.
void ConvertOldGradientCells(std::string& cellText, const std::function<bool(int, int)>& density,
                             bool relabel = false) {
    GridStringTable table;
    int rows = 0;
    CellTextToTable(table, cellText, rows);
    if (rows < 1)
        return;
    bool changed = false;
    for (int r = 1; r <= rows && r < static_cast<int>(table.size()); ++r) {
        std::vector<std::string>& cells = table[static_cast<size_t>(r)];
        for (size_t c = 1; c < cells.size(); ++c) {
            if (density(r, static_cast<int>(c)))
                changed = ConvertOldGradientText(cells[c]) || changed;
            const size_t label = relabel ? cells[c].find("(psi/ft3)") : std::string::npos;
            if (label != std::string::npos) {
                cells[c].replace(label, 9, "(psi/ft)");
                changed = true;
            }
        }
    }
    if (!changed)
        return;
    cellText = JoinTableText(table, rows);
}

template <size_t N>
bool Listed(const int (&list)[N], int value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

void ConvertOldMudGradientFigures(ProjectDocument& doc) {
    // The fluids page, the engineering page, the drilling data and the
    // cement job's pumping schedule.
    DrillStringPageData& p1 = doc.m_drillStringPage;
    ConvertOldGradientText(p1.m_strMudWeight);
    ConvertOldGradientText(p1.m_strCuttingsDensity);
    ConvertOldGradientColumn(p1.m_additionalFluidsGrid, 2);
    ConvertOldGradientText(doc.m_engineeringPage.m_strSeaWaterDensity);
    ConvertOldGradientText(doc.m_engineeringPage.m_strEcdAdjust);
    ConvertOldGradientColumn(doc.m_drillingDataPage.m_drillingDataGrid, 9);  // ECD
    ConvertOldGradientColumn(doc.m_drillingDataPage.m_drillingDataGrid, 10); // MW
    ConvertOldGradientColumn(doc.m_cementingPage.m_pumpScheduleGrid, 5);     // Wt.
    // The managed-pressure EMW increase.
    doc.m_dMpdEmwIncrease *= kOldPerNewMudGradientFigure;
    // The pressure-gradient window: its mud weight and margins, the
    // equivalent mud weights of the pore and fracture tables (cell 4), and
    // the well-control panel (its headings name the unit too).
    PressureGradientData& g = doc.m_pressureGradients;
    ConvertOldGradientText(g.m_strMudWeight);
    ConvertOldGradientText(g.m_strTripMargin);
    ConvertOldGradientText(g.m_strKickTolerance);
    ConvertOldGradientCells(g.m_strPoreTable, [](int, int cell) { return cell == 4; });
    ConvertOldGradientCells(g.m_strFracTable, [](int, int cell) { return cell == 4; });
    ConvertOldGradientCells(
        g.m_strWellControlTable,
        [](int row, int cell) {
            // Stored from grid row 0 and column 0: table row r, cell c is
            // grid row r - 1, column c - 1.
            for (const auto& at : kWellControlDensityCells)
                if (at[0] == row - 1 && at[1] == cell - 1)
                    return true;
            return false;
        },
        true);
    // The casing design window: the casing program, the kick-tolerance
    // inputs and every string's load data.
    ConvertOldGradientCells(g.m_strCasingProgram,
                            [](int, int cell) { return Listed(kCasingProgramDensityColumns, cell); });
    ConvertOldGradientCells(g.m_strCasingKickTolerance,
                            [](int, int cell) { return Listed(kCasingKickToleranceDensityColumns, cell); });
    for (std::string& loadData : g.m_casingLoadData)
        ConvertOldGradientCells(loadData,
                                [](int row, int cell) { return cell == 1 && Listed(kCasingLoadDataDensityRows, row); });
    // The ECD chart and the surge-and-swab chart draw equivalent mud weights
    // along their X axis: the range their records keep and the places of
    // their data labels are old figures too, and are drawn at the new scale
    // before the next run (a chart with a fixed range would otherwise show
    // its curves 2.7 times off to the right of the range it keeps).
    for (const int slot : {kEcdChartSlot, kSurgeSwabChartSlot}) {
        ChartFormat& chart = doc.m_chartFormats[static_cast<size_t>(slot)];
        chart.m_dXMin *= kOldPerNewMudGradientFigure;
        chart.m_dXMax *= kOldPerNewMudGradientFigure;
        chart.m_dXStep *= kOldPerNewMudGradientFigure;
        for (auto& label : chart.m_strLabels) {
            ConvertOldGradientText(label[ChartLabelText::kX]);
            ConvertOldGradientText(label[ChartLabelText::kPointerX]);
        }
    }
}

// The casing design window used to keep its own copy of the water depth
// in its saved kick-tolerance grid (cell 6), which later changes in the
// pressure-gradients window never reached. The casing loads now read the
// project's one water depth: a file that kept a copy gives it to a project
// that has none of its own (the casing window was where it was typed), and
// the copy is dropped, so it can never stand against a later change.
void TakeOldCasingWaterDepth(ProjectDocument& doc) {
    constexpr size_t kWaterDepthCell = 6;
    PressureGradientData& g = doc.m_pressureGradients;
    GridStringTable table;
    int rows = -1;
    CellTextToTable(table, g.m_strCasingKickTolerance, rows);
    if (rows < 1 || table.size() < 2 || table[1].size() <= kWaterDepthCell || table[1][kWaterDepthCell].empty())
        return;
    std::string& copy = table[1][kWaterDepthCell];
    const bool copyIsDepth = IsFiniteNumeric(copy, false) == 1 && CAtof(copy) != 0.0;
    const double projectDepth = CAtof(g.m_strWaterDepth);
    if (copyIsDepth && projectDepth == 0.0) {
        g.m_strWaterDepth = copy;
    } else if (copyIsDepth && CAtof(copy) != projectDepth) {
        // The two disagreed: the casing loads were worked under the copy and
        // are worked under the project's water depth from now on, which moves
        // the sea-water column outside the string. The engineer hears of it
        // and of both figures, so that loads checked before are checked again.
        const std::string unit = LengthUnitText(doc.m_nLengthUnit);
        ShowMessage("Warning: the casing design held its own water depth of " + copy + " " + unit +
                        ", and the pressure gradients " + g.m_strWaterDepth + " " + unit +
                        ". The casing loads now use the project's one water depth, " + g.m_strWaterDepth + " " +
                        unit + ": calculate the casing design again to see its loads under it.",
                    kProductCaption, MessageButtons::Ok, MessageIcon::Warning);
    }
    copy.clear();
    g.m_strCasingKickTolerance = JoinTableText(table, rows);
}

// The file's text with the texts written in the form of the innermost
// TabFieldEscaping scope. A record line that reads as a section separator is
// reported through `separatorLine`.
std::string ProjectFileTextInForm(ProjectDocument& doc, bool& separatorLine) {
    const bool escaping = TabFieldEscaping::Escaping();
    std::string text;
    text.reserve(256 * 1024); // a new project's file is about 90 kB
    const auto& sections = ProjectFileSections();
    for (const ProjectFileSection& section : sections) {
        const bool last = section.number == kProjectFileSectionCount;
        if (section.chartSlot >= 0) {
            // The block ends with its own separator line.
            text += ChartFormatText(doc.m_chartFormats[static_cast<size_t>(section.chartSlot)], "\n");
            continue;
        }
        const std::vector<std::string> lines = section.writeLines(doc);
        size_t bytes = 0;
        for (const std::string& line : lines)
            bytes += line.size() + 2;
        MakeRoom(text, bytes + 8);
        for (size_t i = 0; i < lines.size(); ++i) {
            text += lines[i];
            // A record line that would read as a section separator is written
            // escaped ("\\#####"), or in the old form with a trailing blank,
            // so the file always reopens with its sections where they were.
            if (lines[i] == kProjectFileSeparator) {
                separatorLine = true;
                if (escaping)
                    text.insert(text.size() - lines[i].size(), 1, '\\');
                else
                    text += ' ';
            }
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

} // namespace

std::string ProjectFileText(ProjectDocument& doc) {
    // Texts are written as they always were unless one of them would not read
    // back whole that way (a TAB or line break in a text, or a cell text that
    // escapes its separators with TABs, or a line that reads as a separator):
    // only then is the whole file written in the escaped form, so files
    // without such texts keep their bytes.
    bool separatorLine = false;
    {
        TabFieldEscaping plain(false);
        std::string text = ProjectFileTextInForm(doc, separatorLine);
        if (!plain.BlankedAny() && !separatorLine)
            return text;
    }
    TabFieldEscaping escaped(true);
    return ProjectFileTextInForm(doc, separatorLine);
}

bool ReadProjectFileText(ProjectDocument& doc, const std::string& text) {
    // One pass over the text: each line is looked at where it lies and split
    // straight into the token vector the section readers take.
    const std::string_view all(text);
    size_t next = 0;
    auto nextLine = [&all, &next](std::string_view& line) {
        if (next >= all.size())
            return false;
        size_t end = all.find('\n', next);
        if (end == std::string_view::npos)
            end = all.size();
        line = all.substr(next, end - next);
        next = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return true;
    };
    std::string_view line;
    if (!nextLine(line) || line != kProjectFileHeader)
        return false;
    // The version line says whether the texts are escaped; older files are
    // read as they were written.
    bool escaped = false;
    // A file that ends with its header line, with or without a line end,
    // has no version line.
    if (next < all.size()) {
        size_t end = all.find('\n', next);
        std::string_view version = all.substr(next, end == std::string_view::npos ? std::string_view::npos : end - next);
        if (!version.empty() && version.back() == '\r')
            version.remove_suffix(1);
        escaped = version == kProjectFileEscapedVersion;
    }

    // Files written before the temperature unit was stored hold Celsius
    // temperatures: a file that does not name its unit is read as degC, and
    // one without a temperature profile gets the degC defaults.
    doc.m_nTemperatureUnit = 1;
    // The file holds texts: what it reads is worked as it reads.
    doc.m_keptNumbers = KeptNumbers();
    const TemperatureGradientData celsius;
    doc.m_tempGradients.m_strSurfaceTemp = celsius.m_strSurfaceTemp;
    doc.m_tempGradients.m_strTempGradient = celsius.m_strTempGradient;
    const auto& sections = ProjectFileSections();
    PressureGradientData& gradients = doc.m_pressureGradients;
    gradients.m_casingProperties.clear();
    gradients.m_casingLoadData.clear();
    gradients.m_casingDesignFactors.clear();

    int sectionNumber = 1;
    int lineInSection = 1;
    size_t filled = kTokenCount; // the vector may hold an earlier file's tokens
    do {
        if (line == kProjectFileSeparator) {
            ++sectionNumber;
            lineInSection = 1;
            continue;
        }
        if (sectionNumber >= 1 && sectionNumber <= kProjectFileSectionCount) {
            filled = SplitLineToTokens(doc.m_vecTokens, line, '\t', filled);
            if (escaped)
                for (size_t i = 0; i < filled; ++i)
                    UnescapeTabField(doc.m_vecTokens[i]);
            sections[static_cast<size_t>(sectionNumber - 1)].readLine(doc, lineInSection, doc.m_vecTokens);
        }
        ++lineInSection;
    } while (nextLine(line));
    for (const ProjectFileSection& section : sections)
        if (section.afterLoad)
            section.afterLoad(doc);
    if (doc.m_nMudWeightUnit == 3 && doc.m_bOldMudGradientFigures == 1)
        ConvertOldMudGradientFigures(doc);
    TakeOldCasingWaterDepth(doc);
    doc.m_bOldMudGradientFigures = 0;
    return true;
}

namespace {

// Where the project's file is whole and copies of its old contents left by
// saves that did not finish stand beside it, the engineer is offered their
// removal: they hold older versions, and nothing else ever clears them.
void OfferToRemoveLeftSaveCopies(const std::string& path) {
    std::string folderPath;
    const std::vector<SaveCopyFound> copies = LeftSaveCopiesBeside(path, folderPath);
    if (copies.empty() || ShowMessage(LeftSaveCopiesQuestion(path, "the project", folderPath, copies), kProductCaption,
                                      MessageButtons::YesNoDefaultNo, MessageIcon::Question) != IDYES)
        return;
    const std::vector<std::string> kept = RemoveLeftSaveCopies(path, copies);
    std::string listed;
    for (const std::string& copy : kept)
        listed += (listed.empty() ? "" : "; ") + folderPath + copy;
    if (!kept.empty())
        ShowMessage("Not removed: " + listed + ".", kProductCaption, MessageButtons::Ok, MessageIcon::Warning);
}

// The sign of a save this machine cannot judge is cleared where the
// engineer, told whose it is and from where, says that save is over.
// False where it stays (the engineer said no, or it could not be cleared:
// said).
bool ClearUnjudgedSignIfTold(const std::string& path, const std::string& told, const SaveSignSeen& sign) {
    if (ShowMessage(told, kProductCaption, MessageButtons::YesNoDefaultNo, MessageIcon::Warning) != IDYES)
        return false;
    if (ClearSaveSignAt(path, sign.value))
        return true;
    ShowMessage("The sign on " + LastPathStep(path) + " could not be cleared: " + std::strerror(errno) + ".",
                kProductCaption, MessageButtons::Ok, MessageIcon::Error);
    return false;
}

} // namespace

ProjectSaveResult SaveProjectFile(ProjectDocument& doc) {
    ProjectSaveResult result;
    const std::string bytes = Utf8ToWindowsTextFile(ProjectFileText(doc));
    if (!doc.m_heldProjectFile)
        doc.m_heldProjectFile = std::make_shared<HeldFile>();
    const auto save = [&] {
        return !doc.m_strProjectPath.empty() &&
               ReplaceFileContents(doc.m_strProjectPath, bytes, doc.m_heldProjectFile.get());
    };
    bool saved = save();
    // Held up by the sign of a save no one here can judge: the engineer,
    // who may know that save is over, may clear it and save.
    if (!saved && LastFileReplace().unjudgedSign.state == SaveSignSeen::State::Unjudged) {
        const SaveSignSeen sign = LastFileReplace().unjudgedSign;
        if (!ClearUnjudgedSignIfTold(doc.m_strProjectPath,
                                     FileSaveFailureMessage(doc.m_strProjectPath, "") +
                                         "\nIf you know that save is over, its sign can be cleared and the project "
                                         "saved. Clear the sign and save now?",
                                     sign))
            return result;
        saved = save();
    }
    if (saved) {
        doc.m_bProjectSaved = 1;
        result.outcome = ProjectSaveOutcome::Saved;
        OfferToRemoveLeftSaveCopies(doc.m_strProjectPath);
        return result;
    }
    if (LastFileReplace().foreignLink) {
        ShowMessage(ForeignLinkSaveMessage(LastFileReplace().link, "the project", LastFileReplace().linkMovable),
                    kProductCaption, MessageButtons::Ok, MessageIcon::Error);
        return result;
    }
    // Another file or folder stands where the opened project was: the
    // project stays in the program, unsaved, and may go to another file.
    if (LastFileReplace().replaced) {
        result.outcome = ProjectSaveOutcome::Replaced;
        result.message = ReplacedFileSaveMessage(doc.m_strProjectPath, "the project");
        return result;
    }
    // The engineer chose to keep another user's file under that name.
    if (LastFileReplace().declined) {
        result.outcome = ProjectSaveOutcome::Declined;
        return result;
    }
    ShowMessage(FileSaveFailureMessage(doc.m_strProjectPath,
                                       "Error: Could not open project file, check file has not moved or been "
                                       "renamed\n or being saved to a read only location"),
                kProductCaption, MessageButtons::Ok, MessageIcon::Error);
    return result;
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

    // The file's own values, not the defaults the unit commands wrote. A
    // cuttings density other than its unit's default under a clear box (a
    // file written before the box said who wrote it) is judged once, here:
    // the engineer's, and its box shows it.
    if (page1.m_bUserCuttingsDensity == 0 && cuttingsDensity != page1.m_strCuttingsDensity)
        page1.m_bUserCuttingsDensity = 1;
    page1.m_strCuttingsDensity = cuttingsDensity;
    page1.m_strCuttingsThickness = cuttingsThickness;
    page1.m_strCuttingsDiameter = cuttingsDiameter;
    doc.m_engineeringPage.m_strSeaWaterDensity = seaWaterDensity;

    // The rows the file filled in get what typing them would have given.
    RefreshInputPages(doc);
}

bool ReadCheckedProjectFile(const std::string& path, std::string& text, HeldFile* held) {
    text.clear();
    // Only a regular file of a project's size whose first line is the header
    // is read whole: a device, a pipe or some large unrelated file chosen by
    // mistake is refused at once instead of filling memory or blocking.
    std::string bytes;
    int error = 0;
    // A sign of a save this machine cannot judge (another machine's, or a
    // namespace's of its own) is gone past once the file stood still under
    // it: the engineer is told whose it is, and may clear it.
    const FileReadStatus status = ReadRegularFile(
        path, bytes, kLargestProjectFile,
        [](const std::string& firstLine) { return firstLine == kProjectFileHeader; }, &error, held, true);
    const SaveSignSeen unjudged = LastFileRead().unjudgedSign;
    // A save that was writing into the file when it was killed left what the
    // file held before beside it: the engineer hears of it at every open
    // until the copy is dealt with, whether or not the file reads.
    const std::string unfinished = unjudged.state == SaveSignSeen::State::Unjudged
                                       ? UnjudgedSaveSignNote(path, "the project", unjudged)
                                       : UnfinishedSaveNote(path, "the project");
    const auto tellUnfinished = [&] {
        if (unjudged.state != SaveSignSeen::State::Unjudged) {
            if (!unfinished.empty())
                ShowMessage(unfinished, kProductCaption, MessageButtons::Ok, MessageIcon::Warning);
            return;
        }
        if (!MayWriteSavedFile(path)) {
            ShowMessage(unfinished + " Only someone who may write " + LastPathStep(path) +
                            " can clear the sign.",
                        kProductCaption, MessageButtons::Ok, MessageIcon::Warning);
            return;
        }
        ClearUnjudgedSignIfTold(path,
                                unfinished + "\nIf you know that save is over, its sign can be cleared now, so that "
                                             "the project can be saved again. Clear the sign?",
                                unjudged);
    };
    if (status == FileReadStatus::CannotOpen || status == FileReadStatus::ReadFailed) {
        ShowMessage(FileReadFailureMessage("the project", "Can't open project file " + path + " , error : " +
                                                              std::to_string(error)));
        tellUnfinished();
        return false;
    }
    if (status != FileReadStatus::Read) {
        ShowMessage("Error: Selected file is not a valid project file");
        tellUnfinished();
        return false;
    }
    text = FileBytesToUtf8(bytes);
    tellUnfinished();
    if (unfinished.empty())
        OfferToRemoveLeftSaveCopies(path);
    return true;
}

bool LoadProjectFile(ProjectDocument& doc) {
    std::string text;
    auto held = std::make_shared<HeldFile>();
    if (!ReadCheckedProjectFile(doc.m_strProjectPath, text, held.get())) {
        // A later Save must not overwrite the refused file.
        doc.m_strProjectPath.clear();
        doc.m_heldProjectFile.reset();
        return false;
    }
    doc.m_heldProjectFile = std::move(held);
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
