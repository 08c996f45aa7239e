#pragma once
// The rules of the "Import Survey" dialog, without a window: the file's
// table shown with row numbers, a mapping row that names the survey quantity
// each file column holds, and the first and last file row to take. The
// dialog window (CSurveyimport) shows the two grids and the two row fields
// and calls these on every user action.
//
// The choices are kept here until Import accepts them; the caller copies them
// to the project only then, so a refused or cancelled dialog changes nothing.

#include "base/TextRows.h"
#include "platform/grid/GridModel.h"

#include <array>
#include <string>
#include <vector>

// Indexes of the nine column choices: MD, Inc, Azi, then Gx to Hz.
enum SurveyImportChoice : int {
    kImportMd,
    kImportInc,
    kImportAzi,
    kImportGx,
    kImportGy,
    kImportGz,
    kImportHx,
    kImportHy,
    kImportHz,
    kImportChoiceCount
};

inline constexpr const char* kSurveyImportRefusal =
    "Error: One or more survey columns not selected, end row must be greater than start row";
inline constexpr const char* kSurveyImportNotMapped = "N/A";
// Above this many table-grid rows the row range is not shaded (it recolours every cell).
inline constexpr int kSurveyImportShadeRowLimit = 2000;

class SurveyImportMapping {
public:
    // `table` rows 0 to tableRows - 1 are shown; `listing` is 0 actual
    // surveys, 1 well plan, 2 raw surveys; `choices` are the file columns
    // (1 to 52, -1 unmapped) chosen last time; `extraRows` is the number of
    // grid rows the import adds besides the range (the SCC tie-on station).
    SurveyImportMapping(TextRows table, int tableRows, int listing, const std::array<int, kImportChoiceCount>& choices,
                        int startRow, int extraRows = 0);

    // Fills both grids, the mapping from the choices, and the row range.
    void OnInitDialog();
    // Greys the table grid outside the chosen rows (skipped for large tables).
    void HighlightRowRange();
    // A row field was typed: a text that is not a number is put back.
    // Returns the text the field holds afterwards.
    std::string OnStartRowChange(const std::string& text);
    std::string OnEndRowChange(const std::string& text);
    // A mapping cell changed: the name it now holds leaves every other column.
    void OnMappingCellChanged(int row, int col);
    // One grid scrolled sideways: the other follows.
    void OnMappingGridScroll();
    void OnTableGridScroll();
    // Import pressed: true when the choice is accepted (the results below are
    // set); false after the refusal message, the dialog staying open.
    bool OnImport();
    void OnCancelButton() { m_bCancelled = 1; }

    // The name a mapping cell stands for: its text, or the name its index
    // names; "N/A" for anything else.
    std::string MappedName(int col) const;

    std::string m_strStartRow;
    std::string m_strEndRow;
    std::vector<std::string> m_items;
    TextRows m_table;
    int m_nTableRows = 0;
    int m_nListing = 0;
    int m_nExtraRows = 0;
    GridModel m_tableGrid{2, kGridColumns};
    GridModel m_mappingGrid{2, kGridColumns};

    // Results, valid once OnImport returned true.
    std::array<int, kImportChoiceCount> m_columns{};
    int m_nStartRow = 1;
    int m_nEndRow = 0;
    int m_bCancelled = 0;
    bool m_bImported = false; // OnImport accepted the choice

    static constexpr int kGridColumns = 53; // row numbers and 52 file columns
    // Widths (pixels at 100 %) a file column keeps to after sizing to its texts.
    static constexpr int kMinColumnWidth = 50;
    static constexpr int kMaxColumnWidth = 140;

private:
    std::string OnRowFieldChange(std::string& field, const std::string& text);
    std::string m_strDropDownList;
};

// The default file column of each choice: MD 1, Inc 2, Azi 3, Gx 2 ... Hz 7.
inline constexpr std::array<int, kImportChoiceCount> kSurveyImportDefaultColumns{1, 2, 3, 2, 3, 4, 5, 6, 7};
