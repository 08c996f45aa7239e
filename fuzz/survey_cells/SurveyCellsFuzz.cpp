// The surveys page typed into: a sequence of cell entries, pastes, field
// entries, key presses, row commands and listing switches, each run through
// the page's rules as the window runs them. Each step is one byte choosing the
// action followed, where the action needs one, by a row, a column and a text
// ending at a line break.
//
// After every step the grid must still be whole: its tie-on row, its columns
// and the current cell inside it.

#include "document/ProjectDocument.h"
#include "document/SurveysPageData.h"
#include "fuzz/common/FuzzBytes.h"
#include "input/SurveysPageRules.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/ScriptedUserInterface.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void SurveyFuzzCheck(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "after the entries: %s\n", what);
        std::abort();
    }
}

constexpr int kSurveyFuzzMostSteps = 48;
constexpr int kSurveyFuzzKeys[] = {kSurveyKeyBackspace, kSurveyKeyDelete, kSurveyKeySpace, kSurveyKeyInsert,
                                   kSurveyKeyCopy,      kSurveyKeyPaste,  kSurveyKeyTab,   '5', '.', '-'};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes bytes(data, size);
    ScriptedUserInterface ui{[](const std::string&) {}};
    ProjectDocument doc;
    SurveysPageRules rules(doc);
    GridModel& grid = doc.m_surveysPage.m_surveyGrid;

    for (int step = 0; step < kSurveyFuzzMostSteps && !bytes.Empty(); ++step) {
        const int action = bytes.Choice(10);
        const int row = bytes.Choice(grid.Rows() + 1);
        const int col = bytes.Choice(grid.Cols());
        switch (action) {
        case 0:
        case 1:
        case 2: // a cell typed
            if (row < grid.Rows() && !rules.OnGridBeforeEdit(row, col)) {
                grid.Select(row, col);
                grid.SetTextMatrix(row, col, bytes.TextUntil('\n'));
                rules.OnGridAfterEdit(row, col);
            }
            break;
        case 3: // a paste at the cell, answering the question with the next byte
            if (row < grid.Rows()) {
                grid.Select(row, col, bytes.Choice(grid.Rows()), bytes.Choice(grid.Cols()));
                ui.ExpectMessage({}, bytes.Byte() & 1 ? IDYES : IDNO);
                ui.SetClipboardText(bytes.TextUntil('\x01'));
                rules.PasteSelection();
            }
            break;
        case 4:
            rules.OnFieldChange(static_cast<SurveyPageField>(bytes.Choice(15)), bytes.TextUntil('\n'));
            break;
        case 5:
            if (row < grid.Rows())
                grid.Select(row, col);
            rules.OnGridKeyPress(kSurveyFuzzKeys[bytes.Choice(sizeof kSurveyFuzzKeys / sizeof kSurveyFuzzKeys[0])]);
            break;
        case 6:
            if (row < grid.Rows())
                grid.Select(row, col, bytes.Choice(grid.Rows()), col);
            switch (bytes.Choice(4)) {
            case 0: rules.InsertBefore(); break;
            case 1: rules.InsertAfter(); break;
            case 2: rules.DeleteRows(); break;
            default: rules.OnDeleteKey(); break;
            }
            break;
        case 7: rules.OnListingChange(bytes.Choice(3)); break;
        case 8:
            doc.m_strSurveyPrecision = std::to_string(bytes.Choice(5));
            rules.AfterSurveyPrecisionChange();
            break;
        default:
            switch (bytes.Choice(3)) {
            case 0: rules.OnNorthRefChange(bytes.Choice(3)); break;
            case 1: rules.OnSagCalcTypeChange(bytes.Choice(3)); break;
            default: rules.OnInclinationSourceChange(bytes.Choice(3)); break;
            }
            break;
        }
        SurveyFuzzCheck(grid.Rows() >= 2 && grid.Cols() == 29, "the survey grid lost its tie-on row or columns");
        SurveyFuzzCheck(grid.Row() >= 0 && grid.Row() < grid.Rows() && grid.Col() >= 0 && grid.Col() < grid.Cols(),
                        "the current cell lies outside the grid");
    }
    return 0;
}
