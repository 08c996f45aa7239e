/*
 * Ties the fluid list of the page to the fluids library file. The file is read afresh for each
 * action: to fill the list of names, to copy a chosen fluid into the page, or to append the page's
 * mud as a new fluid. The library holds densities in ppg, so they are converted on the way in and
 * out. A chosen fluid passes through the same edit handlers as typed text, and since these clear
 * the selection, it is put back at the end.
 */
#include "input/FluidList.h"

#include "base/DataFileDefaults.h"
#include "base/LocaleFreeNumbers.h"
#include "base/SaveMessages.h"
#include "base/TextFields.h"
#include "base/Units.h"
#include "document/ProjectDocument.h"
#include "input/FluidCatalogFile.h"
#include "input/FluidInputs.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>

namespace {

constexpr const char* kFluidsLibraryMissingText = "Error: Fluids library not found";

// Texts of the page's mud weight: ppg texts are kept as they stand.
std::string FluidMudWeightText(const std::string& ppgText, int mudWeightUnit) {
    // Passing the text through unchanged avoids rounding it to three decimals when no conversion
    // is needed.
    if (mudWeightUnit == 1)
        return ppgText;
    return FormatFixed(Units::PpgToMudWeight(CAtof(ppgText), mudWeightUnit), 3);
}

std::string FluidPpgText(const std::string& mudWeightText, int mudWeightUnit) {
    if (mudWeightUnit == 1)
        return mudWeightText;
    return FormatFixed(Units::MudWeightToPpg(CAtof(mudWeightText), mudWeightUnit), 3);
}

} // namespace

void FillFluidList(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    // Names and selection are cleared before the read, so a library that cannot be read leaves an
    // empty list with nothing chosen rather than old names.
    page.m_fluidNames.clear();
    page.m_nFluidSelection = -1;
    std::vector<std::string> lines;
    if (!ReadFluidCatalogLines(doc.m_strFluidsCatalogFile, lines)) {
        ShowMessage(kFluidsLibraryMissingText, kProductCaption, MessageButtons::Ok, MessageIcon::Error);
        return;
    }
    std::vector<std::string> fields;
    for (const std::string& line : lines) {
        SplitLineFields(line, '\t', fields);
        if (IsFluidName(fields[0]))
            page.m_fluidNames.push_back(fields[0]);
    }
}

void RefillFluidListKeepingChoice(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    // Saved first because FillFluidList resets the selection. The position is kept, not the name,
    // so after a change in the library's order it can point to another fluid; a position past the
    // new end leaves nothing chosen.
    const int choice = page.m_nFluidSelection;
    FillFluidList(doc);
    if (choice >= 0 && choice < static_cast<int>(page.m_fluidNames.size()))
        page.m_nFluidSelection = choice;
}

void OnFluidListCloseUp(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    const int selection = page.m_nFluidSelection;
    if (selection < 0 || selection >= static_cast<int>(page.m_fluidNames.size()))
        return;
    const std::string name = page.m_fluidNames[static_cast<std::size_t>(selection)];
    std::vector<std::string> lines;
    if (!ReadFluidCatalogLines(doc.m_strFluidsCatalogFile, lines)) {
        ShowMessage(kFluidsLibraryMissingText, kProductCaption, MessageButtons::Ok, MessageIcon::Error);
        return;
    }
    std::vector<std::string> fields;
    // The search goes by name because the list skips the heading and nameless lines, so its
    // positions do not match line numbers. It stops at the first match, which leaves that line's
    // texts in `fields` for the code below; of two fluids with the same name, the first is taken.
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
        SplitLineFields(line, '\t', fields);
        return fields[0] == name;
    });
    if (found == lines.end()) {
        // The library changed under the list: show what it holds now.
        ShowMessage("Error: Fluid not found in library", kProductCaption, MessageButtons::Ok, MessageIcon::Error);
        FillFluidList(doc);
        return;
    }
    page.m_strMudWeight = FluidMudWeightText(fields[1], doc.m_nMudWeightUnit);
    page.m_strPlasticViscosity = fields[2];
    page.m_strYieldPoint = fields[3];
    for (int row = 0; row < 6; ++row)
        page.m_rheometerGrid.SetTextMatrix(row, 1, fields[static_cast<std::size_t>(4 + row)]);

    // The new texts go through the rules typed texts go through; the page
    // still shows the library fluid afterwards.
    OnMudWeightChange(doc);
    // No earlier text is passed, so a library value that is not a number ends up empty instead of
    // bringing back the previous fluid's value.
    OnPvChange(doc);
    OnYpChange(doc);
    page.m_nFluidSelection = selection;
    UpdateRheologyNK(doc);
}

bool OnAddFluid(ProjectDocument& doc) {
    const DrillStringPageData& page = doc.m_drillStringPage;
    std::vector<std::string> fields(kFluidFieldCount);
    fields[1] = FluidPpgText(page.m_strMudWeight, doc.m_nMudWeightUnit);
    fields[2] = page.m_strPlasticViscosity;
    fields[3] = page.m_strYieldPoint;
    // The last two grid rows hold n and K and are left out: with 8 rows the loop ends at row 5,
    // which fills fields 4 to 9. The later fields stay empty.
    for (int row = 0; row <= page.m_rheometerGrid.Rows() - 3 && 4 + row < kFluidFieldCount; ++row)
        fields[static_cast<std::size_t>(4 + row)] = page.m_rheometerGrid.TextMatrix(row, 1);

    // The library is not created here: a missing one is reported.
    std::vector<std::string> lines;
    int error = 0;
    if (!ReadFluidCatalogLines(doc.m_strFluidsCatalogFile, lines, &error)) {
        ShowMessage(FileReadFailureMessage("the fluids library",
                                           FluidCatalogOpenErrorText(doc.m_strFluidsCatalogFile, error)),
                    kProductCaption,
                    MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    std::vector<std::string> names;
    std::vector<std::string> lineFields;
    for (const std::string& line : lines) {
        SplitLineFields(line, '\t', lineFields);
        if (IsFluidName(lineFields[0]))
            names.push_back(lineFields[0]);
    }
    // The comparison is exact. If "New Fluid" and "New Fluid(2)" are taken, the result is "New
    // Fluid(3)".
    fields[0] = UniqueFluidName("New Fluid", [&](const std::string& candidate) {
        return std::find(names.begin(), names.end(), candidate) != names.end();
    });
    std::string line;
    for (const std::string& field : fields)
        line += TabFieldText(field) + "\t";
    lines.push_back(std::move(line));
    // The lines read above are written back with the new one last, so the heading and the other
    // fluids stay in place. The page's name list is not refilled here.
    return WriteFluidCatalogLines(doc.m_strFluidsCatalogFile, lines);
}

void OnFluidLibraryClosed(ProjectDocument& doc, int pickedIndex, int resetFlag) {
    if (resetFlag == 1 && ResetFileToDefault(doc.m_strDefFluidsFile, doc.m_strFluidsCatalogFile))
        ShowMessage("Warning: Fluids catalogue reset to default", kProductCaption, MessageButtons::Ok,
                    MessageIcon::Warning);
    FillFluidList(doc);
    // After a reset the picked position belonged to the replaced library, so it is ignored.
    // Otherwise it is checked against the list just refilled, not the one shown before.
    if (resetFlag == 1 || pickedIndex < 0 || pickedIndex >= static_cast<int>(doc.m_drillStringPage.m_fluidNames.size()))
        return;
    doc.m_drillStringPage.m_nFluidSelection = pickedIndex;
    OnFluidListCloseUp(doc);
}
