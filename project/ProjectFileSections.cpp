/*
 * Describes how each section of the project file is made from the document and read back into it.
 * A builder returns a ProjectFileSection with the section's number, a function giving its lines,
 * one taking the tokens of a single line, and for some a step for after loading.
 * BuildProjectFileSections puts them in file order, which matters: section 15 brings the counts
 * and manual flags that the readers of sections 16 to 18 use. Several line readers index their
 * tokens directly, so a line has to arrive with as many tokens as its reader names. Tokens are
 * matched to members by position alone, so moving a field changes the format.
 */
#include "project/ProjectFileSections.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "document/ProjectDocument.h"
#include "input/DrillStringRows.h"
#include "base/TextFields.h"
#include "project/GridClearing.h"
#include "project/ProjectFileFields.h"
#include "project/TextTokens.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Tokens = std::vector<std::string>;
using Lines = std::vector<std::string>;
using Fields = std::vector<ProjectField>;

// These return references, so an accessor built on them writes straight into the page's own data.
DrillStringPageData& Page1(ProjectDocument& d) { return d.m_drillStringPage; }
SurveysPageData& Page2(ProjectDocument& d) { return d.m_surveysPage; }
EngineeringPageData& Page3(ProjectDocument& d) { return d.m_engineeringPage; }
DrillingDataPageData& Page4(ProjectDocument& d) { return d.m_drillingDataPage; }
CementingPageData& Page5(ProjectDocument& d) { return d.m_cementingPage; }

// ---- one-line sections described by their fields ---------------------------

std::string JoinFields(ProjectDocument& d, const Fields& fields, bool tabAfterLast) {
    // The texts are made first and joined afterwards, because whether a field at the end is left
    // out is known only once the texts behind it are there.
    std::vector<std::string> texts;
    texts.reserve(fields.size());
    for (const ProjectField& field : fields)
        texts.push_back(field.write(d));
    // Just the unbroken run of empty optional fields at the end is dropped; an empty field in the
    // middle keeps its place, or every later token would move to another member. Texts "A", "B"
    // and an empty optional one give "A", TAB, "B", and one more TAB when tabAfterLast is set.
    size_t count = texts.size();
    while (count > 0 && fields[count - 1].optional && texts[count - 1].empty())
        --count;
    std::string line;
    for (size_t i = 0; i < count; ++i) {
        line += texts[i];
        if (tabAfterLast || i + 1 < count)
            line += '\t';
    }
    return line;
}

// Field i takes token firstToken + i, and reading ends with the shorter of the two lists. A line
// with fewer tokens than fields therefore leaves the members of the last fields as they were, and
// surplus tokens are passed over.
void ReadFields(ProjectDocument& d, const Fields& fields, const Tokens& tokens, size_t firstToken = 0) {
    for (size_t i = 0; i < fields.size() && firstToken + i < tokens.size(); ++i)
        fields[i].read(d, tokens[firstToken + i]);
}

ProjectFileSection FieldSection(int number, Fields fields, bool tabAfterLast = true) {
    // Both closures hold their own copy of the field list, so the section stays usable after the
    // caller's list is gone. The line number is not looked at: a second line in such a section
    // would be read over the first, into the same members.
    ProjectFileSection s;
    s.number = number;
    s.writeLines = [fields, tabAfterLast](ProjectDocument& d) { return Lines{JoinFields(d, fields, tabAfterLast)}; };
    s.readLine = [fields](ProjectDocument& d, int, const Tokens& tokens) { ReadFields(d, fields, tokens); };
    return s;
}

ProjectFileSection ChartSection(int number, int slot) {
    // No writeLines is set for a chart; chartSlot says which entry of m_chartFormats the section
    // stands for, and whoever walks the list must look at it before calling writeLines.
    ProjectFileSection s;
    s.number = number;
    s.chartSlot = slot;
    s.readLine = [slot](ProjectDocument& d, int line, const Tokens& tokens) {
        // Lines of a section count from 1, while the chart reader is given a line index from 0,
        // hence line - 1.
        ReadChartFormatTokens(d.m_chartFormats[static_cast<size_t>(slot)], tokens, line - 1);
    };
    return s;
}

// An integer member read from a file, kept within [low, high].
ProjectField Clamped(ProjectField field, IntAt at, int low, int high) {
    // The clamp runs after the field's own reader, and also when that reader refused the token, so
    // a value that was out of range beforehand is pulled in too. Writing is left alone: the member
    // goes out as it stands.
    auto read = field.read;
    field.read = [read, at, low, high](ProjectDocument& d, const std::string& token) {
        read(d, token);
        at(d) = std::clamp(at(d), low, high);
    };
    return field;
}

// ---- grid rows ---------------------------------------------------------------

std::string GridRowLine(const GridModel& grid, int row, int firstCol, int lastCol, bool tabAfterLast) {
    std::string line;
    for (int col = firstCol; col <= lastCol; ++col) {
        AppendTabFieldText(line, grid.TextMatrix(row, col));
        if (tabAfterLast || col < lastCol)
            line += '\t';
    }
    return line;
}

Lines GridRowLines(const GridModel& grid, int firstRow, int lastRow, int firstCol, int lastCol, bool tabAfterLast) {
    // lastRow may lie past the grid's end, since some callers pass a stored count; the test
    // against Rows() stops there. A grid with nothing but row 0 gives no lines.
    Lines lines;
    for (int row = firstRow; row <= lastRow && row < grid.Rows(); ++row)
        lines.push_back(GridRowLine(grid, row, firstCol, lastCol, tabAfterLast));
    return lines;
}

// Makes sure the grid has row `row` (appending rows as the reader does from a
// section's second line on) unless that would pass `maxRow`.
bool GridHasRowForLine(GridModel& grid, int row, int maxRow) {
    if (row < 1 || row > maxRow)
        return false;
    if (grid.Rows() <= row)
        grid.SetRows(row + 1);
    return true;
}

void GridRowFromTokens(GridModel& grid, int row, int firstCol, int lastCol, const Tokens& tokens) {
    // Token 0 belongs to firstCol. Cells past the last token keep the text they had, so a short
    // line does not blank the rest of its row.
    for (int col = firstCol; col <= lastCol; ++col) {
        size_t token = static_cast<size_t>(col - firstCol);
        if (token < tokens.size())
            grid.SetTextMatrix(row, col, tokens[token]);
    }
}

// Rows 1 .. rows - 1, columns 1 .. columns - 1, no tab after the last. Every
// line is read into the row it was written from: a row without a first cell
// (an inner-string joint typed without a description) or a blank row keeps its
// place, so the grid reopens as it was saved and saves again the same. With
// `trimTrailingBlankRows` the blank rows after the last that holds text (the
// entry row the page keeps below the table) are dropped once the file is
// read; the page's own rule gives the table its entry row back.
// With `typedColumns` above 0, rows at the end that hold nothing in columns
// 1 to `typedColumns` are dropped after reading (the first row stays), so
// the page's entry-row rule finds the table as typing leaves it: the columns
// after them are worked out from the typed ones whenever the page is shown,
// and a row that holds only such a figure holds nothing the user typed.
ProjectFileSection WholeGridSection(int number, std::function<GridModel&(ProjectDocument&)> gridOf, int maxRows,
                                    int typedColumns = 0) {
    ProjectFileSection s;
    s.number = number;
    // Row 0 and column 0 are left out, and the width is taken from the grid at the time of
    // writing, so a page that changes its number of columns changes this section's lines with it.
    s.writeLines = [gridOf](ProjectDocument& d) {
        GridModel& g = gridOf(d);
        return GridRowLines(g, 1, g.Rows() - 1, 1, g.Cols() - 1, false);
    };
    s.readLine = [gridOf, maxRows](ProjectDocument& d, int line, const Tokens& tokens) {
        GridModel& g = gridOf(d);
        if (GridHasRowForLine(g, line, maxRows))
            GridRowFromTokens(g, line, 1, g.Cols() - 1, tokens);
    };
    // Without typedColumns no step is set, and the grid keeps every row its lines gave it, blank
    // ones at the end included.
    if (typedColumns > 0)
        s.afterLoad = [gridOf, typedColumns](ProjectDocument& d) {
            GridModel& g = gridOf(d);
            // The test looks at the typed columns alone, and no further than the grid is wide.
            // Text in a later column does not save a row from being dropped.
            const auto blank = [&g, typedColumns](int row) {
                for (int col = 1; col <= typedColumns && col < g.Cols(); ++col)
                    if (!g.TextMatrix(row, col).empty())
                        return false;
                return true;
            };
            // Counted from the end and stopped at the first row with typed text, so blank rows
            // between filled ones keep their place. Six rows of which 4 and 5 are blank end as
            // four rows, 0 to 3. The bound of 2 keeps row 1 even when it is blank.
            int rows = g.Rows();
            while (rows > 2 && blank(rows - 1))
                --rows;
            g.SetRows(rows);
        };
    return s;
}

// The flow-rate and tripping-speed grids in manual mode: rows 5 to 2 go, row 1
// becomes editable, then count - 1 rows are appended and numbered.
void ExpandSensitivityGrid(GridModel& grid, int count, int lastCol) {
    // Cutting down to rows 0 and 1 comes before growing, so that the rows appended below do not
    // carry on the cells of the automatic table. This clears values as well, so it has to run
    // before any value of the section is stored in rows 2 and on.
    while (grid.Rows() > 2)
        grid.SetRows(grid.Rows() - 1);
    for (int col = 1; col <= lastCol; ++col)
        grid.SetCellBackColorAt(1, col, kGridDefaultColor);
    // One row more than the count, for row 0: a count of 7 gives 8 rows, numbered 1 to 7. A count
    // of 0 or less still leaves one row to type in. The numbers in column 0 are made here because
    // the section's lines start at column 1.
    grid.SetRows(1 + std::max(count, 1));
    for (int row = 1; row < grid.Rows(); ++row)
        grid.SetTextMatrix(row, 0, FormatInt(row));
}

ProjectFileSection SensitivitySection(int number, std::function<GridModel&(ProjectDocument&)> gridOf,
                                      std::function<int&(ProjectDocument&)> countOf,
                                      std::function<int&(ProjectDocument&)> manualOf) {
    ProjectFileSection s;
    s.number = number;
    // The whole table goes on a single line, one token per row from column 1, each followed by a
    // TAB. How many there are is not part of this section; the reader takes that from the count of
    // section 15.
    s.writeLines = [gridOf, countOf](ProjectDocument& d) {
        std::string line;
        for (int row = 1; row <= countOf(d); ++row)
            line += TabFieldText(gridOf(d).TextMatrix(row, 1)) + "\t";
        return Lines{line};
    };
    s.readLine = [gridOf, countOf, manualOf](ProjectDocument& d, int line, const Tokens& tokens) {
        if (line != 1)
            return;
        GridModel& g = gridOf(d);
        // In automatic mode the table has five steps. In manual mode the count read with section
        // 15 says how many tokens to take; it was clamped there to between 1 and
        // kMaxSensitivityRows, which bounds both the grid's size and the token index.
        int rows = 5;
        if (manualOf(d) == 1) {
            rows = countOf(d);
            ExpandSensitivityGrid(g, rows, 1);
        } else if (g.Rows() < 6) {
            // Five values in rows 1 to 5 need six rows, row 0 included. A grid that has more is
            // left at its size.
            g.SetRows(6);
        }
        // Row n takes token n - 1, the reverse of the order in which writeLines puts the rows on
        // the line.
        for (int row = 1; row <= rows; ++row)
            g.SetTextMatrix(row, 1, tokens[static_cast<size_t>(row - 1)]);
    };
    return s;
}

// ---- survey listings -----------------------------------------------------------

ProjectFileSection ListingSection(int number, std::function<SurveyTable&(ProjectDocument&)> listingOf, int lastCol,
                                  bool tabAfterLast) {
    ProjectFileSection s;
    s.number = number;
    s.writeLines = [listingOf, lastCol, tabAfterLast](ProjectDocument& d) {
        const SurveyTable& t = listingOf(d);
        Lines lines;
        lines.reserve(t.size());
        // Row 0 of a listing is not written, so line n of the section is row n when it is read
        // back. An empty listing, or one with row 0 alone, gives no lines.
        for (size_t row = 1; row < t.size(); ++row) {
            std::string line;
            line.reserve(static_cast<size_t>(lastCol) * 16); // grown once, not field by field
            for (int col = 1; col <= lastCol; ++col) {
                AppendTabFieldText(line, SurveyTableText(t[row], col));
                if (tabAfterLast || col < lastCol)
                    line += '\t';
            }
            lines.push_back(std::move(line));
        }
        return lines;
    };
    s.readLine = [listingOf, lastCol](ProjectDocument& d, int line, const Tokens& tokens) {
        // Lines from kMaxSurveyRows on are dropped, which keeps a long file from growing the
        // listing without bound.
        if (line < 1 || line >= kMaxSurveyRows)
            return;
        SurveyTable& t = listingOf(d);
        if (t.size() <= static_cast<size_t>(line))
            t.resize(static_cast<size_t>(line) + 1, SurveyTableRow(40));
        // The new rows above have 40 cells, but a row that was already there may have fewer. It is
        // widened before the loop writes to it; the widest listing of the file reaches cell 28.
        SurveyTableRow& row = t[static_cast<size_t>(line)];
        if (row.size() < 40)
            row.resize(40);
        // Each cell from 1 to lastCol is assigned, so an empty token blanks its cell instead of
        // leaving an old text there. Cell 0 and the cells after lastCol are not touched.
        for (int col = 1; col <= lastCol; ++col)
            row[static_cast<size_t>(col)] = tokens[static_cast<size_t>(col - 1)];
    };
    return s;
}

// ---- stored gradient lists ---------------------------------------------------------

ProjectFileSection StoredListSection(int number, std::function<std::vector<std::string>&(ProjectDocument&)> listOf) {
    ProjectFileSection s;
    s.number = number;
    // Each entry is a line of its own with one token, an empty entry included, so the number of
    // lines equals the length of the list.
    s.writeLines = [listOf](ProjectDocument& d) {
        Lines lines;
        for (const std::string& entry : listOf(d))
            lines.push_back(TabFieldText(entry) + "\t");
        return lines;
    };
    // Every line is one entry, an empty one included: entry r belongs to
    // casing string r, so dropping a blank entry would hand every later
    // string's texts to the string before it.
    s.readLine = [listOf](ProjectDocument& d, int, const Tokens& tokens) {
        // The entry's place comes from the order of the lines, not from the line number: entries
        // already in the list when loading starts would shift all that are read. Lines beyond
        // 100000 entries are passed over.
        if (listOf(d).size() < 100000)
            listOf(d).push_back(tokens.empty() ? std::string() : tokens[0]);
    };
    // After loading the list has at least two entries, so indexes 0 and 1 exist even when the
    // section was empty; a longer list is not cut.
    s.afterLoad = [listOf](ProjectDocument& d) {
        if (listOf(d).size() < 2)
            listOf(d).resize(2);
    };
    return s;
}

// ---- the sections ---------------------------------------------------------------------

ProjectFileSection Section1() {
    ProjectFileSection s;
    s.number = 1;
    s.endsOwnLines = true;
    s.writeLines = [](ProjectDocument&) {
        // The second line depends on whether texts are being escaped at the time of writing, so
        // that the file itself says how its fields are to be read. It has to be asked for here, at
        // each save, not once when the section is built.
        return Lines{kProjectFileHeader,
                     TabFieldEscaping::Escaping() ? kProjectFileEscapedVersion : kProjectFileVersion};
    };
    // The header and version lines carry no value of the document, so nothing is stored from them.
    s.readLine = [](ProjectDocument&, int, const Tokens&) {};
    return s;
}

ProjectFileSection Section2() {
    // Name and description are copied even when empty, so a project saved without them opens
    // without them. The other fields are passed over when empty and leave the document's value
    // standing. The latitude is a member of the surveys page but has its place at the end of this
    // line.
    return FieldSection(
        2, {
               TextField([](ProjectDocument& d) -> std::string& { return d.m_strProjectName; }, FieldRead::Copy),
               TextField([](ProjectDocument& d) -> std::string& { return d.m_strProjectDescription; }, FieldRead::Copy),
               TextField([](ProjectDocument& d) -> std::string& { return d.m_tempGradients.m_strSurfaceTemp; },
                         FieldRead::CopyIfSet),
               TextField([](ProjectDocument& d) -> std::string& { return d.m_tempGradients.m_strTempGradient; },
                         FieldRead::CopyIfSet),
               TextField([](ProjectDocument& d) -> std::string& { return d.m_tempGradients.m_strWaterDepth; },
                         FieldRead::CopyIfSet),
               TextField([](ProjectDocument& d) -> std::string& { return d.m_tempGradients.m_strWaterGradient; },
                         FieldRead::CopyIfSet),
               IntField([](ProjectDocument& d) -> int& { return d.m_tempGradients.m_bOffshore; }, FieldRead::IntIfSet),
               IntField([](ProjectDocument& d) -> int& { return d.m_tempGradients.m_bMultipleGradients; },
                        FieldRead::IntIfSet),
               TextField([](ProjectDocument& d) -> std::string& { return d.m_tempGradients.m_strGradientTable; },
                         FieldRead::CopyIfSet),
               TextField([](ProjectDocument& d) -> std::string& { return Page2(d).m_strLatitude; },
                         FieldRead::CopyIfSet),
           });
}

// The expression must name the document as d. The return type is spelled out because a lambda left
// to deduce it would return a copy, and the field's reader would then have no member to assign to.
#define ZZ_INT(expr) [](ProjectDocument& d) -> int& { return expr; }
#define ZZ_DBL(expr) [](ProjectDocument& d) -> double& { return expr; }
#define ZZ_TXT(expr) [](ProjectDocument& d) -> std::string& { return expr; }

// The mud-weight unit; every file is taken to hold the old figures of unit 3
// until its marker field says otherwise.
ProjectField MudWeightUnitField() {
    // UpTo with 6 writes a unit code outside 1 to 6 as an empty token, which keeps the place of
    // the fields after it.
    ProjectField field = IntField(ZZ_INT(d.m_nMudWeightUnit), FieldRead::Number, IntForm::UpTo, 6);
    auto read = field.read;
    field.read = [read](ProjectDocument& d, const std::string& token) {
        // The flag is set after each read, even when the token itself was refused. The marker that
        // may take it back is a later field of the same line, so this field has to stay ahead of
        // it.
        read(d, token);
        d.m_bOldMudGradientFigures = 1;
    };
    return field;
}

Fields Section3Fields() {
    // The position in these lists is the format. The first list holds 20 fields, the marker and
    // its spare fields 12, and the last list 28, together the 60 after which the station flags
    // start. The pump texts are stored in the order 0, 2, 1, not by index.
    Fields f{
        MudWeightUnitField(),
        IntField(ZZ_INT(d.m_nLengthUnit), FieldRead::Number, IntForm::Capped, 3),
        IntField(ZZ_INT(d.m_nWeightUnit), FieldRead::Number, IntForm::UpTo, 3),
        IntField(ZZ_INT(d.m_nPressureUnit), FieldRead::Number, IntForm::UpTo, 3),
        IntField(ZZ_INT(d.m_nFlowUnit), FieldRead::Number, IntForm::UpTo, 4),
        IntField(ZZ_INT(d.m_nIncludeToolJoints), FieldRead::Number, IntForm::OneTwo),
        IntField(ZZ_INT(d.m_nVolumeUnit), FieldRead::Number, IntForm::OneTwo),
        ConstField("2"), // the weight-column mode is not stored
        IntField(ZZ_INT(d.m_nIncludeStabilizers), FieldRead::Number, IntForm::OneTwo),
        IntField(ZZ_INT(d.m_nIncludeFrSubs), FieldRead::Number, IntForm::OneTwo),
        IntField(ZZ_INT(d.m_nSurveyMethod), FieldRead::Number, IntForm::Capped, 4),
        DoubleField(ZZ_DBL(d.m_dQcRefGravity), 4, FieldRead::Real),
        DoubleField(ZZ_DBL(d.m_dQcHlTol), 4, FieldRead::Real),
        DoubleField(ZZ_DBL(d.m_dQcGtTol), 4, FieldRead::Real),
        DoubleField(ZZ_DBL(d.m_dQcDipTol), 4, FieldRead::Real),
        IntField(ZZ_INT(d.m_nPumpChoice), FieldRead::Number),
        TextField(ZZ_TXT(d.m_strPumpValues[0]), FieldRead::Copy), // stroke length
        TextField(ZZ_TXT(d.m_strPumpValues[2]), FieldRead::Copy), // liner size
        TextField(ZZ_TXT(d.m_strPumpValues[1]), FieldRead::Copy), // efficiency
        IntField(ZZ_INT(d.m_nUseDrillingData), FieldRead::Number, IntForm::OneTwo),
    };
    // Spare fields, written "1". The first says "2" when mud weights of unit 3
    // are written as psi/ft: older files wrote that unit's figures as
    // ppg x 0.01925, and are read with that in mind.
    f.push_back(ProjectField{
        [](ProjectDocument& d) { return std::string(d.m_nMudWeightUnit == 3 ? "2" : "1"); },
        [](ProjectDocument& d, const std::string& token) {
            // By now the mud-weight field at the start of the line has set the flag to 1. A "2"
            // clears it; with any other token, figures of unit 3 stay marked as old ones.
            if (token == "2")
                d.m_bOldMudGradientFigures = 0;
        }});
    // Eleven more places written as "1" and ignored on reading. They take tokens 21 to 31, so the
    // logo file stays at token 32; putting one of them to use must not change their number.
    for (int i = 1; i < 12; ++i)
        f.push_back(ConstField("1"));
    // From the buckling friction on, an empty token leaves the member as it was. The last station
    // is clamped to between -1 and kMaxMsaStations because it sizes the list of station flags that
    // follows the fields, and -1 stands for an empty list.
    Fields rest{
        TextField(ZZ_TXT(d.m_strLogoFile), FieldRead::Copy),
        IntField(ZZ_INT(d.m_nDiameterUnit), FieldRead::Number, IntForm::OneTwo),
        IntField(ZZ_INT(d.m_nMotorBendInBha), FieldRead::Number, IntForm::OneTwo),
        IntField(ZZ_INT(d.m_nBucklingFriction), FieldRead::NumberIfSet, IntForm::OneTwo),
        IntField(ZZ_INT(d.m_nContactSurfaceCorrection), FieldRead::NumberIfSet, IntForm::OneTwo),
        IntField(ZZ_INT(d.m_nViscousDrag), FieldRead::NumberIfSet, IntForm::OneTwo),
        TextField(ZZ_TXT(Page1(d).m_strLastBhaItem), FieldRead::CopyIfSet),
        IntField(ZZ_INT(Page1(d).m_bUseLastBhaItem), FieldRead::IntIfSet, IntForm::OneZero),
        IntField(ZZ_INT(d.m_nTemperatureUnit), FieldRead::IntIfSet, IntForm::OneTwo),
        ChoiceField(ZZ_INT(Page1(d).m_nFluidSelection), FieldRead::ChoiceIfSet, 0),
        IntField(ZZ_INT(d.m_nBucklingModel), FieldRead::IntIfSet, IntForm::OneTwo),
        DoubleField(ZZ_DBL(d.m_msaSettings.dBiasStart), 3, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_msaSettings.dBiasStop), 3, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_msaSettings.dBiasStep), 3, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_msaSettings.dSfStart), 3, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_msaSettings.dSfStop), 3, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_msaSettings.dSfStep), 6, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_msaSettings.dHlX), 6, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_msaSettings.dHlY), 6, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_msaSettings.dHlZ), 6, FieldRead::RealIfSet),
        IntField(ZZ_INT(d.m_msaSettings.bBiasRange), FieldRead::IntIfSet),
        IntField(ZZ_INT(d.m_msaSettings.bSfRange), FieldRead::IntIfSet),
        IntField(ZZ_INT(d.m_msaSettings.bApplyGtWeighting), FieldRead::IntIfSet),
        IntField(ZZ_INT(d.m_msaSettings.nBzSource), FieldRead::IntIfSet),
        IntField(ZZ_INT(d.m_msaSettings.nAzimuthSource), FieldRead::IntIfSet),
        IntField(ZZ_INT(d.m_msaSettings.nInclinationSource), FieldRead::IntIfSet),
        Clamped(IntField(ZZ_INT(d.m_msaSettings.nLastStation), FieldRead::IntIfSet),
                ZZ_INT(d.m_msaSettings.nLastStation), -1, kMaxMsaStations),
        IntField(ZZ_INT(d.m_msaSettings.bIncludeAll), FieldRead::IntIfSet),
    };
    f.insert(f.end(), rest.begin(), rest.end());
    return f;
}

ProjectFileSection Section3() {
    // Built once, on first use, and shared by the writer and the reader below. Being static, it
    // can be used in both lambdas without a capture.
    static const Fields fields = Section3Fields(); // t0 .. t59
    ProjectFileSection s;
    s.number = 3;
    s.writeLines = [](ProjectDocument& d) {
        std::string line = JoinFields(d, fields, true);
        const MsaSettings& m = d.m_msaSettings;
        // One flag for each station from 0 to nLastStation, written straight after the 60 fields.
        // A station for which the list holds no flag is written as "1", so the number of flags on
        // the line agrees with the last station stored before them.
        for (int i = 0; i <= m.nLastStation; ++i) {
            const size_t k = static_cast<size_t>(i);
            line += (k < m.includeFlags.size() ? TabFieldText(m.includeFlags[k]) : std::string("1")) + "\t";
        }
        return Lines{line};
    };
    s.readLine = [](ProjectDocument& d, int, const Tokens& tokens) {
        // This has to come first: it brings nLastStation, already clamped, which the next lines
        // use for the length of the list.
        ReadFields(d, fields, tokens);
        MsaSettings& m = d.m_msaSettings;
        // The list is made anew, so flags of an earlier read do not remain. A last station of 3
        // gives four flags, taken from tokens 60 to 63, and -1 gives none.
        m.includeFlags.assign(static_cast<size_t>(m.nLastStation + 1), std::string());
        for (size_t i = 0; i < m.includeFlags.size(); ++i) {
            const size_t token = 60 + i;
            // A flag that is empty or past the end of the line counts as "1", the same value the
            // writer puts for a flag it does not have.
            m.includeFlags[i] = token < tokens.size() && !tokens[token].empty() ? tokens[token] : "1";
        }
    };
    return s;
}

// Drill string: one line per component, its record's slots 1 to 61.
ProjectFileSection Section4() {
    ProjectFileSection s;
    s.number = 4;
    s.writeLines = [](ProjectDocument& d) {
        DrillStringPageData& p = Page1(d);
        // The last row that holds text decides how many lines are written, not m_nComponentCount,
        // so the section ends with a row that has something in it.
        const int last = LastComponentRowWithText(p);
        Lines lines;
        for (int row = 1; row <= last; ++row) {
            const ComponentRecord& record = p.m_componentRecords[static_cast<size_t>(row)];
            std::string line;
            // Slot 0 is not stored. The 61 slots are parted by 60 TABs, with none after the last.
            for (int slot = 1; slot <= 61; ++slot) {
                line += TabFieldText(record[slot]);
                if (slot < 61)
                    line += '\t';
            }
            lines.push_back(std::move(line));
        }
        return lines;
    };
    s.readLine = [](ProjectDocument& d, int line, const Tokens& tokens) {
        DrillStringPageData& p = Page1(d);
        if (line < 1 || line > kMaxDrillStringItems)
            return; // past the page's 50 components: outside the format
        // A line without any field is no component: the writer never writes
        // one (it leaves out trailing empty rows), and taking it as a row
        // would add an empty component that the next save drops again,
        // moving the last BHA item each time the project is opened.
        if (std::all_of(tokens.begin(), tokens.begin() + 61, [](const std::string& t) { return t.empty(); }))
            return;
        // The count becomes the number of the latest line that held a component. As lines arrive
        // in rising order it ends at the last one, and a skipped line before it still counts as a
        // row.
        p.m_nComponentCount = line;
        // The result can be ignored, because line was tested above against the same limit.
        GridHasRowForLine(p.m_drillStringGrid, line, kMaxDrillStringItems);
        ComponentRecord& record = p.m_componentRecords[static_cast<size_t>(line)];
        // Token k goes to slot k + 1, so tokens 0 to 60 fill slots 1 to 61.
        for (int k = 0; k <= 60; ++k)
            record[k + 1] = tokens[static_cast<size_t>(k)];
        // The first ten slots are also the columns shown in the grid. Both are set from the same
        // tokens, so that the table on the page and the record behind it agree after loading.
        for (int col = 1; col <= 10; ++col)
            p.m_drillStringGrid.SetTextMatrix(line, col, tokens[static_cast<size_t>(col - 1)]);
    };
    return s;
}

ProjectFileSection Section5() {
    static const Fields flags{
        IntField(ZZ_INT(Page1(d).m_bAdditionalFluidsEnabled), FieldRead::Flag, IntForm::OneZero),
        IntField(ZZ_INT(Page1(d).m_bUserCuttingsDensity), FieldRead::Flag, IntForm::OneZero),
        IntField(ZZ_INT(Page1(d).m_bUserCuttingsDiameter), FieldRead::Flag, IntForm::OneZero),
        IntField(ZZ_INT(Page1(d).m_bUserCuttingsThickness), FieldRead::Flag, IntForm::OneZero),
    };
    ProjectFileSection s;
    s.number = 5;
    s.endsOwnLines = true;
    s.writeLines = [](ProjectDocument& d) {
        std::string line = JoinFields(d, flags, true);
        // Entry 20 has no place in the file, so 67 figures follow the four flags. The reader
        // leaves out the same index; changing one loop without the other would shift every entry
        // after it.
        for (int i = 0; i < 68; ++i)
            if (i != 20)
                line += FormatInt(d.m_nReportSections[static_cast<size_t>(i)]) + "\t";
        return Lines{line};
    };
    s.readLine = [](ProjectDocument& d, int, const Tokens& tokens) {
        if (tokens[0].empty())
            return; // the section's closing empty line
        ReadFields(d, flags, tokens);
        // A line that ends after the four flags leaves the report sections as they are, where
        // reading on would turn the empty tokens into choices.
        if (tokens[4].empty())
            return;
        // The token index moves on only for entries that are stored: entry 19 takes token 23 and
        // entry 21 takes token 24. The last one, entry 67, takes token 70.
        size_t token = 4;
        for (int i = 0; i < 68; ++i)
            if (i != 20)
                d.m_nReportSections[static_cast<size_t>(i)] = CAtoi(tokens[token++]);
    };
    return s;
}

// A grid section whose reader also keeps the page's row count.
ProjectFileSection CountedGridSection(int number, std::function<GridModel&(ProjectDocument&)> gridOf,
                                      std::function<int&(ProjectDocument&)> countOf, int lastCol, int maxRows,
                                      bool writeToCount) {
    ProjectFileSection s;
    s.number = number;
    s.writeLines = [gridOf, countOf, lastCol, writeToCount](ProjectDocument& d) {
        GridModel& g = gridOf(d);
        // With writeToCount the page's count decides how many rows go out, but no more than the
        // grid has: a count of 10 in a grid of 6 rows ends at row 5. Otherwise every row below row
        // 0 is written, whatever the count says.
        int last = writeToCount ? std::min(countOf(d), g.Rows() - 1) : g.Rows() - 1;
        return GridRowLines(g, 1, last, 1, lastCol, false);
    };
    s.readLine = [gridOf, countOf, lastCol, maxRows](ProjectDocument& d, int line, const Tokens& tokens) {
        GridModel& g = gridOf(d);
        if (!GridHasRowForLine(g, line, maxRows))
            return;
        // The count follows the line number, so after the last accepted line it equals the number
        // of rows read. Lines past maxRows leave it alone, and a section without lines leaves the
        // count the document had.
        countOf(d) = line;
        GridRowFromTokens(g, line, 1, lastCol, tokens);
    };
    return s;
}

ProjectFileSection Section8() {
    ProjectFileSection s;
    s.number = 8;
    // The six readings stand on one line. Unlike the other grids of the file, this one is stored
    // from row 0, so all of rows 0 to 5 hold values.
    s.writeLines = [](ProjectDocument& d) {
        std::string line;
        for (int row = 0; row <= 5; ++row)
            line += TabFieldText(Page1(d).m_rheometerGrid.TextMatrix(row, 1)) + "\t";
        return Lines{line};
    };
    s.readLine = [](ProjectDocument& d, int, const Tokens& tokens) {
        // The grid is expected to have its six rows already; nothing here makes it grow.
        for (int row = 0; row <= 5; ++row)
            Page1(d).m_rheometerGrid.SetTextMatrix(row, 1, tokens[static_cast<size_t>(row)]);
    };
    return s;
}

ProjectFileSection Section11() {
    // The size is made signed before 1 is taken off, so an empty listing is written as -1 and not
    // as a huge number. The reader ignores the token: the listings of sections 12 to 14 grow with
    // the lines they really have, and a wrong figure here cannot change them.
    auto rowsMinusOne = [](std::function<SurveyTable&(ProjectDocument&)> listingOf) {
        ProjectField f;
        f.write = [listingOf](ProjectDocument& d) {
            return FormatInt(static_cast<long long>(listingOf(d).size()) - 1);
        };
        f.read = [](ProjectDocument&, const std::string&) {};
        return f;
    };
    // Most texts here are copied even when empty, so a cleared box stays cleared. The listing
    // selection at the end is the exception: an empty token leaves it as it was. A selection
    // outside its box's entries becomes -1; with two north references, 0 and 1 are kept.
    return FieldSection(
        11, {
                TextField(ZZ_TXT(Page2(d).m_strVsAzimuth), FieldRead::Copy),
                TextField(ZZ_TXT(Page2(d).m_strVsOriginNS), FieldRead::Copy),
                TextField(ZZ_TXT(Page2(d).m_strVsOriginEW), FieldRead::Copy),
                TextField(ZZ_TXT(Page2(d).m_strTotalFieldRef), FieldRead::Copy),
                TextField(ZZ_TXT(Page2(d).m_strDipRef), FieldRead::Copy),
                TextField(ZZ_TXT(Page2(d).m_strDeclination), FieldRead::Copy),
                TextField(ZZ_TXT(Page2(d).m_strGridConvergence), FieldRead::Copy),
                TextField(ZZ_TXT(Page2(d).m_strTotalAzimuthCorrection), FieldRead::Copy),
                ChoiceField(ZZ_INT(Page2(d).m_nNorthRefSelection), FieldRead::Choice, 2),
                rowsMinusOne([](ProjectDocument& d) -> SurveyTable& { return Page2(d).m_rawSurveys; }),
                rowsMinusOne([](ProjectDocument& d) -> SurveyTable& { return Page2(d).m_wellPlan; }),
                rowsMinusOne([](ProjectDocument& d) -> SurveyTable& { return Page2(d).m_actualSurveys; }),
                TextField(ZZ_TXT(Page2(d).m_strSurveyOffset), FieldRead::Copy),
                TextField(ZZ_TXT(Page2(d).m_strSagDls), FieldRead::Copy),
                TextField(ZZ_TXT(Page2(d).m_strSagInc), FieldRead::Copy),
                TextField(ZZ_TXT(Page2(d).m_strIncStop), FieldRead::Copy),
                TextField(ZZ_TXT(Page2(d).m_strIncStart), FieldRead::Copy),
                TextField(ZZ_TXT(Page2(d).m_strIncStep), FieldRead::Copy),
                ChoiceField(ZZ_INT(Page2(d).m_nSagCalcTypeSelection), FieldRead::Choice, 3),
                TextField(ZZ_TXT(Page2(d).m_strSagToolFace), FieldRead::Copy),
                ChoiceField(ZZ_INT(Page2(d).m_nListingSelection), FieldRead::ChoiceIfSet, 3),
            });
}

ProjectFileSection Section15() {
    // A count of 0 would leave a table without a row, and a huge one would make the grid and the
    // token index of sections 16 to 18 run with it, so the count is held between 1 and
    // kMaxSensitivityRows as soon as it is read.
    auto sensitivityCount = [](IntAt at) {
        return Clamped(IntField(at, FieldRead::Int), at, 1, kMaxSensitivityRows);
    };
    // From the overpull on, an empty token leaves the member as it was; before it, texts are
    // copied even when empty. The last field is optional and has to stay at the end: JoinFields
    // drops optional fields from the tail only, so with an ordinary field after it its empty text
    // would be written into every project.
    return FieldSection(
        15, {
                ChoiceField(ZZ_INT(Page3(d).m_hydraulicsModelCombo), FieldRead::Choice, 4),
                ChoiceField(ZZ_INT(Page3(d).m_surgeSwabPipeCombo), FieldRead::Choice, 2),
                TextField(ZZ_TXT(Page3(d).m_strHydRop), FieldRead::Copy),
                TextField(ZZ_TXT(Page3(d).m_strHydRpm), FieldRead::Copy),
                TextField(ZZ_TXT(Page3(d).m_strEcdAdjust), FieldRead::Copy),
                TextField(ZZ_TXT(Page3(d).m_strSeaWaterDensity), FieldRead::Copy),
                TextField(ZZ_TXT(Page3(d).m_strSurfacePressLoss), FieldRead::Copy),
                TextField(ZZ_TXT(Page3(d).m_strHydCalcDepth), FieldRead::Copy),
                TextField(ZZ_TXT(Page3(d).m_strTndCalcDepth), FieldRead::Copy),
                TextField(ZZ_TXT(Page3(d).m_strPickUpWeight), FieldRead::Copy),
                TextField(ZZ_TXT(Page3(d).m_strSlackOffWeight), FieldRead::Copy),
                TextField(ZZ_TXT(Page3(d).m_strBlockWeight), FieldRead::Copy),
                TextField(ZZ_TXT(Page3(d).m_strWobRotating), FieldRead::Copy),
                TextField(ZZ_TXT(Page3(d).m_strBitTorque), FieldRead::Copy),
                TextField(ZZ_TXT(Page3(d).m_strSideForceLength), FieldRead::Copy),
                ChoiceField(ZZ_INT(Page3(d).m_surveySelectionCombo), FieldRead::Choice, 3),
                IntField(ZZ_INT(Page3(d).m_bMeasuredPickUp), FieldRead::Flag, IntForm::OneZero),
                IntField(ZZ_INT(Page3(d).m_bMeasuredSlackOff), FieldRead::Flag, IntForm::OneZero),
                IntField(ZZ_INT(Page3(d).m_bUserSideForceLength), FieldRead::Flag, IntForm::OneZero),
                IntField(ZZ_INT(Page3(d).m_bManualFlowIncrement), FieldRead::Flag, IntForm::OneZero),
                IntField(ZZ_INT(Page3(d).m_bManualTripIncrement), FieldRead::Flag, IntForm::OneZero),
                IntField(ZZ_INT(Page3(d).m_bManualFfIncrement), FieldRead::Flag, IntForm::OneZero),
                sensitivityCount(ZZ_INT(Page3(d).m_nFlowRateCount)),
                sensitivityCount(ZZ_INT(Page3(d).m_nFrictionFactorCount)),
                sensitivityCount(ZZ_INT(Page3(d).m_nTripSpeedCount)),
                TextField(ZZ_TXT(Page3(d).m_strTndRpm), FieldRead::Copy),
                TextField(ZZ_TXT(Page3(d).m_strPipeSpeed), FieldRead::Copy),
                IntField(ZZ_INT(Page3(d).m_bManualBitTorque), FieldRead::Flag, IntForm::OneZero),
                ChoiceField(ZZ_INT(Page3(d).m_surgeSwabRefCombo), FieldRead::Choice, 3),
                TextField(ZZ_TXT(Page3(d).m_strSurgeSwabDepth), FieldRead::Copy),
                IntField(ZZ_INT(Page3(d).m_bUserSurgeSwabDepth), FieldRead::Flag, IntForm::OneZero),
                TextField(ZZ_TXT(Page3(d).m_strOverpull), FieldRead::CopyIfSet),
                TextField(ZZ_TXT(Page3(d).m_strCasingWearFactor), FieldRead::CopyIfSet),
                TextField(ZZ_TXT(Page3(d).m_strTndRop), FieldRead::CopyIfSet),
                TextField(ZZ_TXT(Page3(d).m_strStandoffValue), FieldRead::CopyIfSet),
                IntField(ZZ_INT(Page3(d).m_bOptimiseStandoff), FieldRead::IntIfSet, IntForm::OneZero),
                DoubleField(ZZ_DBL(d.m_dStandoffMaxSpacing), 3, FieldRead::RealIfSet),
                DoubleField(ZZ_DBL(d.m_dStandoffMinStep), 3, FieldRead::RealIfSet),
                TextField(ZZ_TXT(d.m_pressureGradients.m_strPoreTable), FieldRead::CopyIfSet),
                TextField(ZZ_TXT(d.m_pressureGradients.m_strFracTable), FieldRead::CopyIfSet),
                IntField(ZZ_INT(d.m_pressureGradients.m_nPoreRows), FieldRead::IntIfSet),
                IntField(ZZ_INT(d.m_pressureGradients.m_nFracRows), FieldRead::IntIfSet),
                IntField(ZZ_INT(d.m_pressureGradients.m_nSurveyListing), FieldRead::IntIfSet),
                IntField(ZZ_INT(d.m_pressureGradients.m_bDepthByMd), FieldRead::IntIfSet),
                IntField(ZZ_INT(d.m_pressureGradients.m_bFracByPressure), FieldRead::IntIfSet),
                IntField(ZZ_INT(d.m_pressureGradients.m_bPoreByPressure), FieldRead::IntIfSet),
                TextField(ZZ_TXT(d.m_pressureGradients.m_strKtDepthTable), FieldRead::CopyIfSet),
                IntField(ZZ_INT(d.m_pressureGradients.m_bManualDepths), FieldRead::IntIfSet),
                TextField(ZZ_TXT(d.m_pressureGradients.m_strWellControlTable), FieldRead::CopyIfSet),
                TextField(ZZ_TXT(d.m_pressureGradients.m_strMudWeight), FieldRead::CopyIfSet),
                TextField(ZZ_TXT(d.m_pressureGradients.m_strWaterDepth), FieldRead::CopyIfSet),
                TextField(ZZ_TXT(d.m_pressureGradients.m_strAirGap), FieldRead::CopyIfSet),
                TextField(ZZ_TXT(d.m_pressureGradients.m_strScr), FieldRead::CopyIfSet),
                TextField(ZZ_TXT(d.m_pressureGradients.m_strClf), FieldRead::CopyIfSet),
                TextField(ZZ_TXT(d.m_pressureGradients.m_strPumpOut), FieldRead::CopyIfSet),
                TextField(ZZ_TXT(d.m_pressureGradients.m_strSidp), FieldRead::CopyIfSet),
                TextField(ZZ_TXT(d.m_pressureGradients.m_strSicp), FieldRead::CopyIfSet),
                TextField(ZZ_TXT(Page3(d).m_strWobSlide), FieldRead::CopyIfSet),
                IntField(ZZ_INT(Page3(d).m_bUseWobSlide), FieldRead::IntIfSet),
                TextField(ZZ_TXT(d.m_pressureGradients.m_strTripMargin), FieldRead::CopyIfSet),
                TextField(ZZ_TXT(d.m_pressureGradients.m_strKickTolerance), FieldRead::CopyIfSet),
                IntField(ZZ_INT(d.m_pressureGradients.m_nCasingSeatAnalysis), FieldRead::IntIfSet),
                IntField(ZZ_INT(d.m_pressureGradients.m_nInterpTVD), FieldRead::IntIfSet),
                IntField(ZZ_INT(d.m_pressureGradients.m_nCalcAnnCap), FieldRead::IntIfSet),
                IntField(ZZ_INT(d.m_pressureGradients.m_nInterpFracPore), FieldRead::IntIfSet),
                IntField(ZZ_INT(d.m_pressureGradients.m_nCasingDepthAxis), FieldRead::IntIfSet),
                IntField(ZZ_INT(d.m_pressureGradients.m_nCasingPressureAxis), FieldRead::IntIfSet),
                TextField(ZZ_TXT(d.m_pressureGradients.m_strCasingKickTolerance), FieldRead::CopyIfSet),
                TextField(ZZ_TXT(d.m_pressureGradients.m_strCasingProgram), FieldRead::CopyIfSet),
                TextField(ZZ_TXT(d.m_pressureGradients.m_strDesignFactors), FieldRead::CopyIfSet),
                TextField(ZZ_TXT(d.m_pressureGradients.m_strLithologies), FieldRead::CopyIfSet),
                IntField(ZZ_INT(d.m_pressureGradients.m_nShowLithologies), FieldRead::IntIfSet),
                IntField(ZZ_INT(d.m_pressureGradients.m_nShowCasings), FieldRead::IntIfSet),
                IntField(ZZ_INT(d.m_nCalcCasingWear), FieldRead::IntIfSet),
                IntField(ZZ_INT(d.m_nBucklingLines), FieldRead::IntIfSet),
                IntField(ZZ_INT(d.m_pressureGradients.m_bChartByMd), FieldRead::IntIfSet),
                IntField(ZZ_INT(d.m_pressureGradients.m_bChartByPressure), FieldRead::IntIfSet),
                TextField(ZZ_TXT(d.m_pressureGradients.m_strCasingLoadCase), FieldRead::CopyIfSet),
                OptionalTextField(ZZ_TXT(d.m_pressureGradients.m_strWellControlWriters), FieldRead::CopyIfSet),
            });
}

ProjectFileSection Section18() {
    ProjectFileSection s;
    s.number = 18;
    s.writeLines = [](ProjectDocument& d) {
        EngineeringPageData& p = Page3(d);
        // GridRowLines stops at the end of the grid, so a count larger than the table does not
        // reach past its rows.
        return GridRowLines(p.m_frictionFactorGrid, 1, p.m_nFrictionFactorCount, 1, 2, false);
    };
    s.readLine = [](ProjectDocument& d, int line, const Tokens& tokens) {
        EngineeringPageData& p = Page3(d);
        GridModel& g = p.m_frictionFactorGrid;
        if (p.m_bManualFfIncrement == 1 && line == 1)
            ExpandSensitivityGrid(g, p.m_nFrictionFactorCount, 2);
        // This table does not grow with its lines. In manual mode it has just been given its size,
        // in automatic mode it keeps the rows it had, and lines beyond either are passed over.
        if (line < 1 || line >= g.Rows())
            return;
        g.SetTextMatrix(line, 1, tokens[0]);
        g.SetTextMatrix(line, 2, tokens[1]);
    };
    return s;
}

ProjectFileSection Section19() {
    ProjectFileSection s;
    s.number = 19;
    s.writeLines = [](ProjectDocument& d) {
        Lines lines;
        // All 49 rows are written, blank ones too, so the line number alone says which row of the
        // table a line belongs to. Row 0 and cell 0 of each row are not stored.
        for (size_t row = 1; row <= 49; ++row)
            lines.push_back(TabFieldText(d.m_strPumpLinerTable[row][1]) + "\t" +
                            TabFieldText(d.m_strPumpLinerTable[row][2]) +
                            // A duplex pump's rod OD rides on the first line as a
                            // third field, which older readers pass over.
                            (row == 1 && !d.m_strPumpRodOd.empty() ? "\t" + TabFieldText(d.m_strPumpRodOd) : ""));
        return lines;
    };
    s.readLine = [](ProjectDocument& d, int line, const Tokens& tokens) {
        if (line < 1 || line > 49)
            return;
        d.m_strPumpLinerTable[static_cast<size_t>(line)][1] = tokens[0];
        d.m_strPumpLinerTable[static_cast<size_t>(line)][2] = tokens[1];
        // A first line of two fields clears the rod OD, so that the value of a project read before
        // does not remain with a pump that has none.
        if (line == 1)
            d.m_strPumpRodOd = tokens.size() > 2 ? tokens[2] : std::string();
    };
    return s;
}

ProjectFileSection Section26() {
    ProjectFileSection s;
    s.number = 26;
    s.writeLines = [](ProjectDocument& d) {
        // One word per column of the drilling-data grid, from column 1, telling whether the column
        // is hidden.
        std::string line;
        for (int col = 1; col <= kDrillingDataColumns; ++col)
            line += std::string(Page4(d).m_drillingDataGrid.ColHidden(col) ? "TRUE" : "FALSE") + "\t";
        return Lines{line};
    };
    s.readLine = [](ProjectDocument& d, int, const Tokens& tokens) {
        // Just the exact word "TRUE" hides a column; an empty or different token shows it, so a
        // damaged line cannot make a column vanish.
        for (int col = 1; col <= kDrillingDataColumns; ++col)
            Page4(d).m_drillingDataGrid.SetColHidden(col, tokens[static_cast<size_t>(col - 1)] == "TRUE");
    };
    return s;
}

ProjectFileSection Section30() {
    ProjectFileSection s;
    s.number = 30;
    // The 499 lines are the same in each project and hold nothing of the document. They keep the
    // section's place and shape in the file.
    s.writeLines = [](ProjectDocument&) { return Lines(499, "1\t1\t1\t1\t1\t1\t1\t1\t1\t"); };
    s.readLine = [](ProjectDocument&, int, const Tokens&) {}; // reserved: read by nobody
    return s;
}

ProjectFileSection Section41() {
    ProjectFileSection s;
    s.number = 41;
    s.writeLines = [](ProjectDocument& d) {
        Lines lines;
        // The table is a flat array with five cells to a row, so row 2, column 3 is element 2 * 5
        // + 3 = 13. Row 0 and cell 0 of each row are not stored. All 49 rows are written, since a
        // row is known by its line number.
        for (size_t row = 1; row <= 49; ++row) {
            std::string line;
            for (size_t col = 1; col <= 4; ++col)
                line += TabFieldText(d.m_strYieldLimits[row * 5 + col]) + (col < 4 ? "\t" : "");
            lines.push_back(std::move(line));
        }
        return lines;
    };
    s.readLine = [](ProjectDocument& d, int line, const Tokens& tokens) {
        if (line < 1 || line > 49)
            return;
        // The same index as in the writer, with the token one lower than the column. Each of the
        // four cells is assigned, so an empty token clears a limit that stood there.
        for (size_t col = 1; col <= 4; ++col)
            d.m_strYieldLimits[static_cast<size_t>(line) * 5 + col] = tokens[col - 1];
    };
    return s;
}

ProjectFileSection Section46() {
    // The four texts are copied even when empty. The two selections become -1 when the token names
    // an entry their box does not have: 0 and 1 are kept for the displacement type, 0 to 3 for the
    // hydraulics model.
    return FieldSection(46, {
                                TextField(ZZ_TXT(Page5(d).m_strStringDepth), FieldRead::Copy),
                                ChoiceField(ZZ_INT(Page5(d).m_displacementTypeCombo), FieldRead::Choice, 2),
                                TextField(ZZ_TXT(Page5(d).m_strCementFlowRate), FieldRead::Copy),
                                TextField(ZZ_TXT(Page5(d).m_strPumpOutput), FieldRead::Copy),
                                TextField(ZZ_TXT(Page5(d).m_strStrokeRate), FieldRead::Copy),
                                ChoiceField(ZZ_INT(Page5(d).m_cementHydModelCombo), FieldRead::Choice, 4),
                            });
}

ProjectFileSection Section52() {
    ProjectFileSection s;
    s.number = 52;
    s.writeLines = [](ProjectDocument& d) {
        Lines lines;
        // The count is held to between 0 and 5 before it is used as a bound, because the array is
        // read as five pairs.
        const int classes = std::clamp(d.m_nPipeClassCount, 0, 5);
        for (int k = 0; k < classes; ++k)
            lines.push_back(TabFieldText(d.m_strPipeClasses[static_cast<size_t>(2 * k)]) + "\t" +
                            TabFieldText(d.m_strPipeClasses[static_cast<size_t>(2 * k + 1)]) + "\t");
        return lines;
    };
    s.readLine = [](ProjectDocument& d, int line, const Tokens& tokens) {
        // A class needs both of its texts: a line lacking either one leaves the pair in the
        // document as it was, and lines after the fifth are passed over.
        if (line < 1 || line > 5 || tokens[0].empty() || tokens[1].empty())
            return;
        d.m_strPipeClasses[static_cast<size_t>(2 * (line - 1))] = tokens[0];
        d.m_strPipeClasses[static_cast<size_t>(2 * (line - 1) + 1)] = tokens[1];
    };
    return s;
}

ProjectFileSection Section53() {
    // The order of this list is tied to the reader below, which names the two switches as tokens 0
    // and 1 and the three depths as tokens 2 to 4.
    static const Fields fields{
        IntField(ZZ_INT(d.m_tortuosity.m_bTortuosityOn), FieldRead::Int),
        IntField(ZZ_INT(d.m_tortuosity.m_bTortuosityDepthRange), FieldRead::Int),
        DoubleField(ZZ_DBL(d.m_tortuosity.m_dTortuosityStartDepth), 2, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_tortuosity.m_dTortuosityEndDepth), 2, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_tortuosity.m_dTortuosityPeriod), 2, FieldRead::RealIfSet),
        IntField(ZZ_INT(d.m_tortuosity.m_nTortuosityMethod), FieldRead::Int),
    };
    ProjectFileSection s;
    s.number = 53;
    s.writeLines = [](ProjectDocument& d) { return Lines{JoinFields(d, fields, false)}; };
    s.readLine = [](ProjectDocument& d, int, const Tokens& tokens) {
        // With either of the two switches empty the line is taken as no settings at all. Without
        // this test the switches, read as plain integers, would be set from empty tokens.
        if (tokens[0].empty() || tokens[1].empty())
            return;
        ReadFields(d, fields, tokens);
        // The three depths are always assigned, as atof reads them, an empty
        // token too; one that names no finite number leaves the depth as it
        // was, like every number of the file.
        TortuositySettings& t = d.m_tortuosity;
        // The pairs hold pointers, so the assignment reaches the settings themselves although the
        // list is a temporary. The reference t and the tokens outlive the loop.
        for (auto [token, depth] : {std::pair{&tokens[2], &t.m_dTortuosityStartDepth},
                                    std::pair{&tokens[3], &t.m_dTortuosityEndDepth},
                                    std::pair{&tokens[4], &t.m_dTortuosityPeriod}})
            if (const std::optional<double> value = StoredFileNumber(*token))
                *depth = *value;
    };
    return s;
}

ProjectFileSection Section58() {
    // All ten fields pass over an empty token, so a place left blank keeps the document's value.
    // The line has no TAB after its last field.
    return FieldSection(58,
                        {
                            DoubleField(ZZ_DBL(d.m_dPipeAcceleration), 8, FieldRead::RealIfSet),
                            DoubleField(ZZ_DBL(d.m_dMudCompressibility), 8, FieldRead::RealIfSet),
                            DoubleField(ZZ_DBL(d.m_dGelStrength10m), 8, FieldRead::RealIfSet),
                            DoubleField(ZZ_DBL(d.m_dStandLength), 8, FieldRead::RealIfSet),
                            IntField(ZZ_INT(d.m_bSnsPipeAcceleration), FieldRead::IntIfSet),
                            IntField(ZZ_INT(d.m_bSnsGelStrength), FieldRead::IntIfSet),
                            IntField(ZZ_INT(d.m_bSnsContinuousCirculation), FieldRead::IntIfSet),
                            IntField(ZZ_INT(d.m_bSnsLimitAcceleration), FieldRead::IntIfSet),
                            IntField(ZZ_INT(d.m_bSnsContinuousTripping), FieldRead::IntIfSet),
                            IntField(ZZ_INT(d.m_bSnsBitTfaOpenEnded), FieldRead::IntIfSet),
                        },
                        false);
}

// A text of the BHA sheet's ten entries (cell 1 or 2), which the reset made ten.
TextAt BhaEntryText(size_t entry, size_t cell) {
    return [entry, cell](ProjectDocument& d) -> std::string& {
        // The rows and cells are made on demand, also while a project is being written, so the
        // reference returned has something to point to. It is good until the list is resized
        // again, and the field uses it at once. A row has three cells, so cell must be below 3.
        TextRows& bhas = d.m_bhaSheet.m_bhas;
        if (bhas.size() <= entry)
            bhas.resize(entry + 1, std::vector<std::string>(3));
        if (bhas[entry].size() < 3)
            bhas[entry].resize(3);
        return bhas[entry][cell];
    };
}

ProjectFileSection Section61() {
    Fields f{
        DoubleField(ZZ_DBL(d.m_dTndStepInterval), 8, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_outerString.m_dLength), 8, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_outerString.m_dOd), 8, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_outerString.m_dId), 8, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_outerString.m_dWeight), 8, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_outerString.m_dPickUpFriction), 8, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_outerString.m_dSlackOffFriction), 8, FieldRead::RealIfSet),
        TextField(ZZ_TXT(d.m_outerString.m_strDescription), FieldRead::CopyIfSet),
        TextField(ZZ_TXT(d.m_outerString.m_strGrade), FieldRead::CopyIfSet),
        DoubleField(ZZ_DBL(d.m_outerString.m_dYieldStrength), 2, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_outerString.m_dExpansionFactor), 4, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_outerString.m_dShrinkageFactor), 4, FieldRead::RealIfSet),
    };
    // Cell 1 of all ten entries comes first and cell 2 only after the sheet's texts. With 12
    // fields before them, the first cells take tokens 12 to 21, the 18 sheet texts 22 to 39 and
    // the second cells 40 to 49, so the two texts of one entry lie 28 places apart.
    for (size_t i = 0; i < 10; ++i)
        f.push_back(TextField(BhaEntryText(i, 1), FieldRead::CopyIfSet));
    // The order of this list is the order in the file. A new text put in here would move the
    // second cells and all the fields after them.
    const std::vector<std::string BhaSheetData::*> sheetTexts{
        &BhaSheetData::m_strLinerTally,    &BhaSheetData::m_strInnerStringTally, &BhaSheetData::m_strWorkStringTally,
        &BhaSheetData::m_strCompany,       &BhaSheetData::m_strRep,              &BhaSheetData::m_strLeaseName,
        &BhaSheetData::m_strDate,          &BhaSheetData::m_strCountyState,      &BhaSheetData::m_strWellNumber,
        &BhaSheetData::m_strBtmOfProblem,  &BhaSheetData::m_strTopOfProblem,     &BhaSheetData::m_strTagDepth,
        &BhaSheetData::m_strLsCollarBelow, &BhaSheetData::m_strLsCollarAbove,    &BhaSheetData::m_strUsCollarBelow,
        &BhaSheetData::m_strUsCollarAbove, &BhaSheetData::m_strKbCorrection,     &BhaSheetData::m_strKb};
    // The member pointer is captured by value, as the loop variable is gone by the time the field
    // is used.
    for (auto member : sheetTexts)
        f.push_back(TextField([member](ProjectDocument& d) -> std::string& { return d.m_bhaSheet.*member; },
                              FieldRead::CopyIfSet));
    for (size_t i = 0; i < 10; ++i)
        f.push_back(TextField(BhaEntryText(i, 2), FieldRead::CopyIfSet));
    // Starts at token 50. The last three fields also refuse a token that holds a '#', and then
    // keep the member's value as they do for an empty one.
    Fields tail{
        DoubleField(ZZ_DBL(d.m_outerString.m_dDriftId), 3, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_outerString.m_dExpandedOd), 3, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_outerString.m_dExpandedId), 3, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_outerString.m_dBurst), 3, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_outerString.m_dCollapse), 3, FieldRead::RealIfSet),
        ChoiceField(ZZ_INT(Page2(d).m_nInclinationSourceSelection), FieldRead::ChoiceIfSet, 2),
        // A precision outside 1 to 4 is kept: the surveys page then writes two decimals.
        HashFree(IntField(ZZ_INT(d.m_nSagPrecision), FieldRead::IntIfSet)),
        HashFree(IntField(ZZ_INT(d.m_bAirDrilling), FieldRead::IntIfSet)),
        HashFree(DoubleField(ZZ_DBL(d.m_dAirStandpipePressure), 2, FieldRead::RealIfSet)),
    };
    f.insert(f.end(), tail.begin(), tail.end());
    return FieldSection(61, f);
}

ProjectFileSection Section65() {
    // The two report colours are stored with element 1 ahead of element 0. ColourField looks at
    // its read rule just to decide whether an empty token is passed over, so IntIfSet here and
    // WholeIfSet for the series colours read a colour alike.
    Fields f{
        IntField(ZZ_INT(d.m_nSpareOption), FieldRead::IntIfSet),
        IntField(ZZ_INT(d.m_nIncludeOverpullInStretch), FieldRead::IntIfSet),
        WholeDoubleField(ZZ_DBL(d.m_dFluidLevel), FieldRead::IntIfSet),
        DoubleField(ZZ_DBL(d.m_msaSettings.dDipTol), 4, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_msaSettings.dHlTol), 4, FieldRead::RealIfSet),
        IntField(ZZ_INT(d.m_nSurveyViewChoice), FieldRead::IntIfSet),
        ColourField([](ProjectDocument& d) -> unsigned int& { return d.m_crReportColours[1]; }, FieldRead::IntIfSet),
        ColourField([](ProjectDocument& d) -> unsigned int& { return d.m_crReportColours[0]; }, FieldRead::IntIfSet),
        IntField(ZZ_INT(d.m_bComputePoles), FieldRead::IntIfSet),
    };
    // The index is captured by value, so each field keeps its own element. The four poles take
    // tokens 9 to 12, the line styles further down 16 to 20 and the series colours 21 to 37.
    for (size_t i = 0; i < 4; ++i)
        f.push_back(DoubleField([i](ProjectDocument& d) -> double& { return d.m_givenPoles[i]; }, 2,
                                FieldRead::RealIfSet));
    f.push_back(TextField(ZZ_TXT(d.m_strCustomerLogoFile), FieldRead::CopyIfSet));
    f.push_back(IntField(ZZ_INT(d.m_bAutoChartColours), FieldRead::IntIfSet));
    f.push_back(IntField(ZZ_INT(d.m_bAutoChartLineStyles), FieldRead::IntIfSet));
    for (size_t i = 0; i < 5; ++i)
        f.push_back(IntField([i](ProjectDocument& d) -> int& { return d.m_nDefaultLineStyle[i]; }, FieldRead::IntIfSet));
    for (size_t i = 0; i < 17; ++i)
        f.push_back(ColourField([i](ProjectDocument& d) -> unsigned int& { return d.m_nDefaultSeriesColour[i]; },
                                FieldRead::WholeIfSet));
    // Starts at token 38. bApplyGtWeighting is also a field of section 3; this section stands
    // later in the file, so a token given here has the last word, and an empty one leaves what
    // section 3 brought.
    Fields tail{
        IntField(ZZ_INT(d.m_nAccelUnit), FieldRead::WholeIfSet),
        DoubleField(ZZ_DBL(d.m_dMpdBackPressure), 8, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_dMpdEmwIncrease), 8, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_dSagSetting), 8, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_dMpdTvd), 8, FieldRead::RealIfSet),
        IntField(ZZ_INT(d.m_nInvertZAxis), FieldRead::WholeIfSet),
        IntField(ZZ_INT(d.m_msaSettings.bApplyGtWeighting), FieldRead::WholeIfSet),
        DoubleField(ZZ_DBL(d.m_dRiserBoostRate), 2, FieldRead::RealIfSet),
        IntField(ZZ_INT(d.m_nTorqueUnit), FieldRead::WholeIfSet),
        IntField(ZZ_INT(d.m_nJetSizeUnit), FieldRead::WholeIfSet),
        DoubleField(ZZ_DBL(d.m_dCriticalRpmTolerance), 2, FieldRead::RealIfSet),
    };
    f.insert(f.end(), tail.begin(), tail.end());
    return FieldSection(65, f);
}

ProjectFileSection Section66() {
    using Value = double VibrationSample::*;
    // One list gives the column order to both the writer and the reader, so they cannot disagree
    // about which figure is which. It is static, so neither lambda has to capture it.
    static const std::array<Value, 8> values{&VibrationSample::m_dMd,        &VibrationSample::m_dRpm,
                                             &VibrationSample::m_dLateral,   &VibrationSample::m_dAxial,
                                             &VibrationSample::m_dTorsional, &VibrationSample::m_dStickSlip,
                                             &VibrationSample::m_dWhirl,     &VibrationSample::m_dWob};
    ProjectFileSection s;
    s.number = 66;
    s.endsOwnLines = true;
    s.writeLines = [](ProjectDocument& d) {
        Lines lines;
        for (const VibrationSample& sample : d.m_vibrationSamples) {
            std::string line;
            for (size_t i = 0; i < values.size(); ++i)
                line += StoredFileNumberText(sample.*values[i], 2, 0.0) + (i + 1 < values.size() ? "\t" : "");
            lines.push_back(std::move(line));
        }
        return lines;
    };
    s.readLine = [](ProjectDocument& d, int, const Tokens& tokens) {
        // A line with an empty first token is no sample, which covers an empty closing line. The
        // size test ends the list at one million samples; later lines are passed over.
        if (tokens[0].empty() || d.m_vibrationSamples.size() >= 1000000)
            return;
        // A figure that names no number becomes 0.0 and the rest of the line is still read, so the
        // other figures stay in their own columns. Samples are added to the list as it stands, so
        // the order of the lines is the order of the samples.
        VibrationSample sample;
        for (size_t i = 0; i < values.size(); ++i)
            sample.*values[i] = StoredFileNumber(tokens[i]).value_or(0.0);
        d.m_vibrationSamples.push_back(sample);
    };
    return s;
}

ProjectFileSection Section67() {
    static const Fields fields{
        IntField(ZZ_INT(d.m_bBowSpringForce), FieldRead::Int),
        IntField(ZZ_INT(Page5(d).m_bUseRheometerReadings), FieldRead::Int),
        IntField(ZZ_INT(Page5(d).m_bIncludeSpacer), FieldRead::Int),
        IntField(ZZ_INT(Page5(d).m_bInnerString), FieldRead::Int),
        TextField(ZZ_TXT(Page5(d).m_strShoeToFloat), FieldRead::Copy),
    };
    ProjectFileSection s = FieldSection(67, fields);
    // This replaces the reader FieldSection made, which would take an empty line as values: the
    // Copy field at the end would blank the shoe-to-float text. A line counts when its first token
    // is set. The writer from FieldSection stays.
    s.readLine = [](ProjectDocument& d, int, const Tokens& tokens) {
        if (!tokens[0].empty())
            ReadFields(d, fields, tokens);
    };
    return s;
}

ProjectFileSection Section69() {
    Fields f{
        DoubleField(ZZ_DBL(d.m_dMsaSagMinInc), 2, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_dPackerSettingWeight), 2, FieldRead::RealIfSet),
        DoubleField(ZZ_DBL(d.m_dPackerDistanceFromBottom), 2, FieldRead::RealIfSet),
    };
    // Nine column numbers follow the three figures, as tokens 3 to 11.
    for (size_t i = 0; i < 9; ++i)
        f.push_back(IntField([i](ProjectDocument& d) -> int& { return d.m_nImportColumns[i]; }, FieldRead::IntIfSet));
    f.push_back(IntField(ZZ_INT(d.m_nReportDateWithTime), FieldRead::IntIfSet));
    f.push_back(DoubleField(ZZ_DBL(d.m_dJarSafetyFactor1), 2, FieldRead::RealIfSet));
    f.push_back(DoubleField(ZZ_DBL(d.m_dJarSafetyFactor2), 2, FieldRead::RealIfSet));
    f.push_back(IntField(ZZ_INT(d.m_nJarChoice), FieldRead::IntIfSet));
    // Hole and jar sizes are eighths of an inch (10 5/8 = 10.625): written with
    // two decimals they would come back as 10.62 and change the jar chosen for
    // the hole, so they keep three.
    for (size_t k = 0; k < 12; ++k)
        f.push_back(DoubleField(
            [k](ProjectDocument& d) -> double& {
                // The four rows are made when first asked for, also during a save and in the new
                // project's values, which DoubleField asks for the same element. A list that is
                // longer already is left alone, and its rows after the fourth are not stored.
                if (d.m_jarSizes.size() < 4)
                    d.m_jarSizes.resize(4, {0.0, 0.0, 0.0});
                // The twelve tokens run through the table row by row: k = 7 is row 2, column 1.
                return d.m_jarSizes[k / 3][k % 3];
            },
            3, FieldRead::RealIfSet));
    f.push_back(IntField(ZZ_INT(d.m_nCementFlowAsPumpRate), FieldRead::IntIfSet));
    f.push_back(IntField(ZZ_INT(d.m_nCementingChoice), FieldRead::IntIfSet));
    return FieldSection(69, f);
}

// Unit codes index label and factor tables everywhere: a code a file brings
// that no unit has is replaced by the default unit.
void KeepUnitCodesValid(ProjectDocument& d) {
    // The table holds pointers to the document's own codes, so the loop below corrects them in
    // place. The upper bounds must follow the unit lists: a unit added elsewhere but not here
    // would be set back to 1 on loading.
    struct Range {
        int* code;
        int last;
    } ranges[] = {
        {&d.m_nMudWeightUnit, 6}, {&d.m_nLengthUnit, 3},   {&d.m_nWeightUnit, 3},  {&d.m_nPressureUnit, 3},
        {&d.m_nFlowUnit, 4},      {&d.m_nVolumeUnit, 2},   {&d.m_nDiameterUnit, 2}, {&d.m_nTemperatureUnit, 2},
        {&d.m_nTorqueUnit, 3},    {&d.m_nJetSizeUnit, 2},  {&d.m_nAccelUnit, 2},   {&d.m_nMagUnit, 6},
        {&d.m_nSurveyMethod, 4},
    };
    // A mud-weight code of 0 or 7 becomes 1, while 6 stays. A code of 0 is what the fields of
    // section 3 give for a token that is not all digits, so a garbled unit ends here too.
    for (const Range& r : ranges)
        if (*r.code < 1 || *r.code > r.last)
            *r.code = 1;
    // The axis setting is a sign, not a code from 1 up, so it has its own test: 1 and -1 stay and
    // anything else, 0 included, becomes 1.
    if (d.m_nInvertZAxis != 1 && d.m_nInvertZAxis != -1)
        d.m_nInvertZAxis = 1;
}

std::vector<ProjectFileSection> BuildProjectFileSections() {
    // Turns a lambda without captures into the std::function the section builders take; the grid
    // is looked up in the document at each call, not when the list is built.
    auto gridOf = [](GridModel& (*pick)(ProjectDocument&)) { return std::function<GridModel&(ProjectDocument&)>(pick); };
    std::vector<ProjectFileSection> s;
    s.push_back(Section1());
    s.push_back(Section2());
    s.push_back(Section3());
    // back() is the section just added, so this line has to stay directly behind it. Section 3
    // brings most of the unit codes.
    s.back().afterLoad = KeepUnitCodesValid;
    s.push_back(Section4());
    s.push_back(Section5());
    // Section 6 writes every row of its grid below row 0, while section 7 stops at the page's
    // count. Both read at most 1000 rows.
    s.push_back(CountedGridSection(
        6, gridOf([](ProjectDocument& d) -> GridModel& { return Page1(d).m_wellGeometryGrid; }),
        ZZ_INT(Page1(d).m_nWellGeometryCount), 5, 1000, false));
    s.push_back(CountedGridSection(
        7, gridOf([](ProjectDocument& d) -> GridModel& { return Page1(d).m_additionalFluidsGrid; }),
        ZZ_INT(Page1(d).m_nAdditionalFluidCount), 2, 1000, true));
    s.push_back(Section8());
    s.push_back(FieldSection(9,
                             {
                                 TextField(ZZ_TXT(Page1(d).m_strMudWeight), FieldRead::Copy),
                                 TextField(ZZ_TXT(Page1(d).m_strPlasticViscosity), FieldRead::Copy),
                                 TextField(ZZ_TXT(Page1(d).m_strYieldPoint), FieldRead::Copy),
                             },
                             false));
    s.push_back(FieldSection(10, {
                                     TextField(ZZ_TXT(Page1(d).m_strCuttingsDensity), FieldRead::Copy),
                                     TextField(ZZ_TXT(Page1(d).m_strCuttingsDiameter), FieldRead::Copy),
                                     TextField(ZZ_TXT(Page1(d).m_strCuttingsThickness), FieldRead::Copy),
                                     IntField(ZZ_INT(d.m_nMagUnit), FieldRead::IntIfSet),
                                 }));
    // The three counts in this section are written in the order raw, plan, actual, but the
    // listings follow in the order actual, plan, raw, as sections 12, 13 and 14. The first two
    // have 12 columns and the raw surveys 28.
    s.push_back(Section11());
    s.push_back(ListingSection(12, [](ProjectDocument& d) -> SurveyTable& { return Page2(d).m_actualSurveys; }, 12,
                               true));
    s.push_back(ListingSection(13, [](ProjectDocument& d) -> SurveyTable& { return Page2(d).m_wellPlan; }, 12, true));
    s.push_back(ListingSection(14, [](ProjectDocument& d) -> SurveyTable& { return Page2(d).m_rawSurveys; }, 28,
                               false));
    // Has to stay ahead of the next three sections, whose readers size their tables by the counts
    // and manual flags read here.
    s.push_back(Section15());
    s.push_back(SensitivitySection(16, gridOf([](ProjectDocument& d) -> GridModel& { return Page3(d).m_flowRateGrid; }),
                                   ZZ_INT(Page3(d).m_nFlowRateCount), ZZ_INT(Page3(d).m_bManualFlowIncrement)));
    s.push_back(SensitivitySection(17, gridOf([](ProjectDocument& d) -> GridModel& { return Page3(d).m_tripSpeedGrid; }),
                                   ZZ_INT(Page3(d).m_nTripSpeedCount), ZZ_INT(Page3(d).m_bManualTripIncrement)));
    s.push_back(Section18());
    s.push_back(Section19());
    // The number is worked out from the sections added so far: 19 stand before, so slots 1, 2, 3,
    // 7 and 8 become sections 20 to 24. The slots are not in step with the numbers, and a section
    // added or left out above would renumber these charts while the sections with written-out
    // numbers stayed.
    for (int slot : {1, 2, 3, 7, 8})
        s.push_back(ChartSection(static_cast<int>(s.size()) + 1, slot));
    s.push_back(CountedGridSection(
        25, gridOf([](ProjectDocument& d) -> GridModel& { return Page4(d).m_drillingDataGrid; }),
        ZZ_INT(Page4(d).m_nDrillingDataCount), kDrillingDataColumns, kMaxProjectDrillingDataRows, true));
    s.push_back(Section26());
    // Sections 27 to 29.
    for (int slot : {4, 5, 6})
        s.push_back(ChartSection(static_cast<int>(s.size()) + 1, slot));
    s.push_back(Section30());
    // Slots 10 to 19 become sections 31 to 40.
    for (int slot = 10; slot <= 19; ++slot)
        s.push_back(ChartSection(static_cast<int>(s.size()) + 1, slot));
    s.push_back(Section41());
    // Slots 20 to 23 become sections 42 to 45.
    for (int slot = 20; slot <= 23; ++slot)
        s.push_back(ChartSection(static_cast<int>(s.size()) + 1, slot));
    s.push_back(Section46());
    // The limit of kMaxCementingRows + 1 lets one line more than the table's maximum be read. No
    // typed columns are given for sections 47 and 48, so blank rows at their end stay as the file
    // holds them.
    s.push_back(WholeGridSection(
        47, gridOf([](ProjectDocument& d) -> GridModel& { return Page5(d).m_cementVolumeGrid; }),
        kMaxCementingRows + 1));
    s.push_back(WholeGridSection(
        48, gridOf([](ProjectDocument& d) -> GridModel& { return Page5(d).m_pumpScheduleGrid; }),
        kMaxCementingRows + 1));
    // Sections 49 to 51.
    for (int slot : {24, 25, 26})
        s.push_back(ChartSection(static_cast<int>(s.size()) + 1, slot));
    s.push_back(Section52());
    s.push_back(Section53());
    // Sections 54 and 55.
    for (int slot : {27, 28})
        s.push_back(ChartSection(static_cast<int>(s.size()) + 1, slot));
    // Sections 56, 57 and 59 are lists in which the place of an entry ties it to its casing
    // string, so the three have to be read whole and in order to stay in step with each other.
    s.push_back(StoredListSection(56, [](ProjectDocument& d) -> std::vector<std::string>& {
        return d.m_pressureGradients.m_casingProperties;
    }));
    s.push_back(StoredListSection(57, [](ProjectDocument& d) -> std::vector<std::string>& {
        return d.m_pressureGradients.m_casingLoadData;
    }));
    s.push_back(Section58());
    s.push_back(StoredListSection(59, [](ProjectDocument& d) -> std::vector<std::string>& {
        return d.m_pressureGradients.m_casingDesignFactors;
    }));
    // Slot 9 stands alone here, away from its neighbours 8 and 10, so its number is written out.
    s.push_back(ChartSection(60, 9));
    s.push_back(Section61());
    s.push_back(FieldSection(62, {TextField(ZZ_TXT(d.m_strAnalysisText), FieldRead::CopyIfSet)}));
    s.push_back(FieldSection(63, {
                                     IntField(ZZ_INT(Page1(d).m_bUserDefinedNK), FieldRead::IntIfSet),
                                     DoubleField(ZZ_DBL(d.m_dPumpSafetyFactor), 2, FieldRead::RealIfSet),
                                 }));
    s.push_back(FieldSection(64, {TextField(ZZ_TXT(d.m_strReportNote), FieldRead::CopyIfSet)}));
    s.push_back(Section65());
    // Run for this section as well, because the torque, jet-size and acceleration units and the
    // axis sign arrive with it, long after section 3. A second run changes nothing that is valid
    // already.
    s.back().afterLoad = KeepUnitCodesValid;
    s.push_back(Section66());
    s.push_back(Section67());
    // Unlike the other two cementing grids, this one has columns worked out from the typed ones,
    // so rows at its end that hold no typed text are dropped after loading.
    s.push_back(WholeGridSection(
        68, gridOf([](ProjectDocument& d) -> GridModel& { return Page5(d).m_innerStringGrid; }),
        kMaxCementingRows + 1, kInnerStringTypedColumns));
    s.push_back(Section69());
    return s;
}

#undef ZZ_INT
#undef ZZ_DBL
#undef ZZ_TXT

} // namespace

const std::vector<ProjectFileSection>& ProjectFileSections() {
    // Built on the first call and kept until the program ends, so the reference stays good. The
    // closures hold no document, and one list serves every save and load. Section n stands at
    // index n - 1.
    static const std::vector<ProjectFileSection> sections = BuildProjectFileSections();
    return sections;
}
