#include "input/WellGeometryEdits.h"

#include "base/InputLimits.h"
#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/TextFields.h"
#include "document/DrillStringPageData.h"
#include "document/ProjectDocument.h"
#include "input/CellExpression.h"
#include "input/EngineeringPageRules.h"
#include "platform/grid/PageGrid.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridRows.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace {

bool GeometryHasNoDiameters(int code) { return code == kSectionAirGap || code == kSectionOpenWater; }

void GeometryShadeDiameters(GridModel& grid, int row, int code) {
    const bool editable = !GeometryHasNoDiameters(code);
    PageGrid::ShadeCells(editable, row, row, kGeometryColId, grid);
    PageGrid::ShadeCells(editable, row, row, kGeometryColOd, grid);
}

// The message that refuses `picked` on `row`, or nullptr when it is accepted.
const char* GeometryRefusal(const GridModel& grid, int row, int counter, int picked) {
    const bool hasAbove = row <= counter;
    const int above = hasAbove ? SectionTypeCode(grid, row - 1) : -1;
    if (picked == kSectionAirGap)
        return row == 1 ? nullptr : "Error: Cannot select item";
    if (row == 2 && above == kSectionAirGap)
        return picked == kSectionOpenWater ? nullptr : "Error: If Air Gap selected line must be open water";
    if (row != 2 && picked == kSectionOpenWater)
        return "Error: Cannot select item";
    if (picked == kSectionLiner && row == 1)
        return "Error: Cannot select item, liner cannot be first item";
    if (picked == kSectionRiser)
        return row == 1 ? nullptr : "Error: Cannot select item, riser must be first item";
    if (row == 3 && above == kSectionOpenWater)
        return picked == kSectionOpenHole || picked == kSectionCasing
                   ? nullptr
                   : "Error: Cannot select item, use open hole or casing after open water";
    if (row == 1)
        return nullptr;
    if (above == kSectionOpenHole)
        return picked == kSectionOpenHole ? nullptr : "Error: Cannot select item, use open hole only";
    if (above == kSectionRiser)
        return picked == kSectionCasing ? nullptr : "Error: Cannot select item, must have casing after riser";
    if (above == kSectionLiner)
        return picked == kSectionLiner || picked == kSectionOpenHole
                   ? nullptr
                   : "Error: Cannot select item, must have open hole or liner after liner";
    return nullptr;
}

// An air gap in row 1 and open water in row 2 go together.
bool GeometryIsRiserlessPair(const DrillStringPageData& page) {
    const GridModel& grid = page.m_wellGeometryGrid;
    return page.m_nWellGeometryCount > 1 && SectionTypeCode(grid, 1) == kSectionAirGap &&
           SectionTypeCode(grid, 2) == kSectionOpenWater;
}

// Row 1 holding an air gap or a riser, or row 2 holding open water, takes no
// row before it.
bool GeometryRefusesInsertBefore(const GridModel& grid, int row) {
    const int code = SectionTypeCode(grid, row);
    return row < 1 || (row == 1 && (code == kSectionAirGap || code == kSectionRiser)) ||
           (row == 2 && code == kSectionOpenWater);
}

void GeometryDeleteSelection(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_wellGeometryGrid;
    if ((grid.Row() == 1 || grid.Row() == 2) && GeometryIsRiserlessPair(page))
        grid.Select(1, grid.Col(), 2, grid.ColSel());
    if (grid.Row() < 1)
        return;
    const PageGrid::RowDeletion deletion = PageGrid::DeleteSelectedRows(grid, page.m_nWellGeometryCount);
    if (deletion.removed || deletion.emptiedFirstRow)
        doc.m_bProjectSaved = 0;
}

double GeometryNumber(const std::string& text) { return IsNumeric(text) == 1 ? TextToDouble(text) : 0.0; }

constexpr const char* kGeometryNotANumber = "not a number";
constexpr const char* kGeometryIdWiderThanAbove = "larger than the ID of the row above";

// Whether a typed or pasted MD is kept: the reason it is not (no number, a
// negative depth, one deeper than any well), else "". A number's decimal
// comma becomes a point in `text`.
std::string GeometryMdRefusal(std::string& text, int lengthUnit) {
    std::string number = TypedNumberText(text, "", IsSignedNumeric);
    if (number.empty())
        return kGeometryNotANumber;
    text = std::move(number);
    if (std::string why = DepthLimitReason(text, lengthUnit); !why.empty())
        return why;
    return IsFiniteNumeric(text, false) == 1 ? std::string() : kGeometryNotANumber;
}

// The sections go down the well in order: an MD (not 0) above the MD of
// the nearest row above that has one is out of order. A row above without
// an MD (one a paste left out) is passed over, so a shallower MD below it
// is refused as it would be beside that row, and a paste lands the same
// whatever the rows held before it.
bool GeometryMdOutOfOrder(const GridModel& grid, int row, double md) {
    if (row <= 1 || md == 0.0)
        return false;
    for (int above = row - 1; above >= 1; --above) {
        const std::string& text = grid.TextMatrix(above, kGeometryColMd);
        if (!text.empty())
            return GeometryNumber(text) > md;
    }
    return false;
}

// A pipe section whose ID is not below its OD is no pipe (an open hole's OD
// is its ID): the row's type with an ID and an OD as the cells hold them.
bool GeometryIdNotBelowOd(const GridModel& grid, int row, const std::string& id, const std::string& od) {
    return SectionTypeCode(grid, row) != kSectionOpenHole && !id.empty() && !od.empty() && GeometryNumber(od) > 0.0 &&
           GeometryNumber(id) >= GeometryNumber(od);
}

bool GeometryIdNotBelowOd(const GridModel& grid, int row) {
    return GeometryIdNotBelowOd(grid, row, grid.TextMatrix(row, kGeometryColId), grid.TextMatrix(row, kGeometryColOd));
}

constexpr const char* kGeometryOdNotAboveId = "OD not above the ID of a pipe section";

// The warning of a row whose new pipe type finds an OD not above its ID.
std::string GeometryPipeOdMessage(const GridModel& grid, int row) {
    const int code = SectionTypeCode(grid, row);
    const std::string type = code >= 0 && code < static_cast<int>(kHoleSectionTypeNames.size())
                                 ? kHoleSectionTypeNames[static_cast<size_t>(code)]
                                 : "a pipe";
    return "Warning: Geometry row " + FormatInt(row) + " is now " + type + ": its OD (" +
           grid.TextMatrix(row, kGeometryColOd) + ") is not above its ID (" + grid.TextMatrix(row, kGeometryColId) +
           ") and is emptied; type the OD of the " + type;
}

// A section is run or drilled through the one above it: its ID is no
// larger than that one's (when it has one).
bool GeometryIdWiderThanAbove(const GridModel& grid, int row) {
    const double aboveId = row > 1 ? GeometryNumber(grid.TextMatrix(row - 1, kGeometryColId)) : 0.0;
    return aboveId != 0.0 && GeometryNumber(grid.TextMatrix(row, kGeometryColId)) > aboveId;
}

// A typed type and MD complete a row: the computed TVD (empty until surveys
// are entered) and the diameters are not waited for.
const std::vector<int> kGeometryBlankRowMask{0, 0, 0, 1, 1, 1};

// The TVD is computed from the surveys: grey on every row, the entry row too.
void GeometryShadeTvdColumn(GridModel& grid) {
    PageGrid::ShadeCells(false, 1, grid.Rows() - 1, kGeometryColTvd, grid);
}

// Whether the well-geometry grid takes a copied text into a cell. A type
// follows the section order rules and an MD the bounds and order of a typed
// one, against the row above as pasted; the diameters are judged once the
// pasted types have shaded them and both of a row's diameters have landed.
std::string GeometryPasteRule(const GridModel& grid, int lengthUnit, int row, int col, std::string& text,
                              bool readOnly) {
    text = TrimBlanks(text);
    if (text.empty())
        return std::string();
    switch (col) {
    case kGeometryColType: {
        if (GridPasteStandardRule(grid, row, col, text, false).empty() && IsAllDigits(text) == 1) {
            const char* refusal = GeometryRefusal(grid, row, grid.Rows() - 1, TextToInt(text));
            if (refusal == nullptr)
                return std::string();
            std::string reason = refusal;
            if (reason.rfind("Error: ", 0) == 0)
                reason.erase(0, 7);
            return reason;
        }
        return "not a section type";
    }
    case kGeometryColMd: {
        const std::string why = GeometryMdRefusal(text, lengthUnit);
        if (why.empty() && GeometryMdOutOfOrder(grid, row, GeometryNumber(text)))
            return kMdOutOfOrderReason;
        return why;
    }
    case kGeometryColTvd: return "computed from the surveys";
    case kGeometryColId:
    case kGeometryColOd:
        if (std::optional<std::string> kept = AcceptedNumberEntry(text, true)) {
            text = *kept;
            return std::string();
        }
        return "not a size";
    default: return readOnly ? "read-only there" : std::string();
    }
}

void GeometryPaste(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_wellGeometryGrid;
    GridPasteDeferredCells diameters(grid, {kGeometryColId, kGeometryColOd});
    GridPasteOptions options;
    options.maxLastRow = kMaxGeometryRows;
    options.withCounter = true;
    options.rule = diameters.Watch([&grid, &doc](int row, int col, std::string& text, bool readOnly) {
        return GeometryPasteRule(grid, doc.m_nLengthUnit, row, col, text, readOnly);
    });
    GridPasteReport report = GridPasteTable(grid, options);
    if (report.pasted)
        page.m_nWellGeometryCount = std::min(grid.Rows() - 1, kMaxGeometryRows);
    for (int row = 1; row <= page.m_nWellGeometryCount && row < grid.Rows(); ++row)
        GeometryShadeDiameters(grid, row, SectionTypeCode(grid, row));
    diameters.LeaveOutGreyCells(grid, report, [](int) { return "an air gap or open water has no diameters"; });
    // A pasted ID is judged by the OD its row ends with. An OD the paste did
    // not write, in a pasted row whose ID before the paste was already not
    // below it (an open hole's copy of its size under a pasted pipe type),
    // goes whatever ID the row keeps: it goes first, so it refuses no pasted
    // ID and the paste lands whole the first time.
    for (int row = report.top; report.pasted && row < report.top + report.linesPasted && row < grid.Rows(); ++row) {
        const std::string* idBefore = diameters.TextBefore(row, kGeometryColId);
        if (idBefore == nullptr || !diameters.Holds(row, kGeometryColId) || diameters.Holds(row, kGeometryColOd))
            continue;
        if (GeometryIdNotBelowOd(grid, row, *idBefore, grid.TextMatrix(row, kGeometryColOd))) {
            report.Emptied(row, kGeometryColOd, grid.TextMatrix(row, kGeometryColOd), kGeometryOdNotAboveId);
            grid.SetTextMatrix(row, kGeometryColOd, std::string());
        }
    }
    diameters.LeaveOutDisagreeingPairs(
        grid, report, kGeometryColOd, kGeometryColId, [&grid](int row) { return GeometryIdNotBelowOd(grid, row); },
        kInnerDiameterReason);
    diameters.LeaveOutCells(grid, report, [&grid](int row, int col) -> std::string {
        return col == kGeometryColId && GeometryIdWiderThanAbove(grid, row) ? kGeometryIdWiderThanAbove : "";
    });
    ReprocessWellGeometryRows(doc, report.pasted ? &report : nullptr);
    doc.m_bProjectSaved = 0;
    if (const std::string message = GridPasteLeftOutMessage(grid, report); !message.empty())
        ShowMessage(message, kProductCaption, MessageButtons::Ok, MessageIcon::Warning);
}

} // namespace

int SectionTypeCode(const GridModel& grid, int row) { return TextToInt(grid.TextMatrix(row, kGeometryColType)); }

void OnWellGeometryListClosed(ProjectDocument& doc, int row, int picked) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_wellGeometryGrid;
    if (picked < 0 || row < 1 || row >= grid.Rows())
        return;
    if (const char* refusal = GeometryRefusal(grid, row, page.m_nWellGeometryCount, picked)) {
        ShowMessage(refusal);
        grid.SetTextMatrix(row, kGeometryColType, std::string());
        return;
    }
    grid.SetTextMatrix(row, kGeometryColType, FormatInt(picked));
    GeometryShadeDiameters(grid, row, picked);
    // An open hole's OD is its ID: turned into a pipe, the row would keep an
    // OD not above its ID, which no pipe has and the page refuses when typed.
    // The OD, the open hole's copy of its size, is emptied for the pipe's own.
    if (GeometryIdNotBelowOd(grid, row)) {
        ShowMessage(GeometryPipeOdMessage(grid, row), kProductCaption, MessageButtons::Ok, MessageIcon::Warning);
        grid.SetTextMatrix(row, kGeometryColOd, std::string());
    }
    doc.m_bProjectSaved = 0;
}

void OnWellGeometryCellChanged(ProjectDocument& doc, int row, int col) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_wellGeometryGrid;
    const bool pairRow = (row == 1 && SectionTypeCode(grid, 1) == kSectionAirGap) ||
                         (row == 2 && SectionTypeCode(grid, 2) == kSectionOpenWater);
    if (page.m_nWellGeometryCount > 1 && pairRow && !grid.TextMatrix(row, kGeometryColId).empty()) {
        if (ShowMessage("Warning: Do you wish to change item?", kProductCaption, MessageButtons::YesNo,
                        MessageIcon::Warning) != IDYES)
            return;
        grid.SetTextMatrix(row, kGeometryColId, std::string());
        doc.m_bProjectSaved = 0;
    }
    for (int i = 1; i <= page.m_nWellGeometryCount && i < grid.Rows(); ++i)
        GeometryShadeDiameters(grid, i, SectionTypeCode(grid, i));
    grid.Select(row, col);
}

void OnWellGeometryAfterEdit(ProjectDocument& doc, int row, int col, std::string_view textBeforeEdit) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_wellGeometryGrid;
    if (row < 1 || row >= grid.Rows())
        return;
    const int code = SectionTypeCode(grid, row);
    const bool sizeColumn = col == kGeometryColId || col == kGeometryColOd;
    const std::string typed = grid.TextMatrix(row, col);
    // A typed number keeps its decimal comma as a point; a text the cell
    // refuses (a sign, a letter, arithmetic that gives no number) leaves the
    // cell as it was before the edit rather than a depth or a size of 0.
    if ((col == kGeometryColMd || sizeColumn) && !typed.empty()) {
        if (sizeColumn) {
            const std::optional<std::string> kept =
                AcceptedNumberEntry(TypedNumberText(typed, typed, IsNumeric), false);
            grid.SetTextMatrix(row, col, kept ? *kept : std::string(textBeforeEdit));
            // An ID not below the OD: told, and the cell keeps what it held.
            if (GeometryIdNotBelowOd(grid, row)) {
                ShowMessage(InnerDiameterMessage("geometry row " + FormatInt(row)));
                grid.SetTextMatrix(row, col, std::string(textBeforeEdit));
            }
            GridFormatNumberCell(grid, row, col, "3");
            if (code == kSectionOpenHole) // an open hole's OD is its ID
                grid.SetTextMatrix(row, kGeometryColOd, grid.TextMatrix(row, kGeometryColId));
        } else {
            // A negative depth, or one no well reaches, is told; like any
            // other refused text it leaves the cell as it was.
            std::string md = typed;
            if (GeometryMdRefusal(md, doc.m_nLengthUnit).empty()) {
                grid.SetTextMatrix(row, col, md);
            } else {
                if (const std::string why = DepthLimitMessage(md, doc.m_nLengthUnit, "MD"); !why.empty())
                    ShowMessage(why);
                grid.SetTextMatrix(row, col, std::string(textBeforeEdit));
            }
            GridFormatNumberCell(grid, row, col, "2");
            if (GeometryMdOutOfOrder(grid, row, GeometryNumber(grid.TextMatrix(row, kGeometryColMd)))) {
                ShowMessage("Error: Error MD less than previous item");
                grid.SetTextMatrix(row, kGeometryColMd, std::string());
                doc.m_bProjectSaved = 0;
                return;
            }
            UpdateGeometryTvd(doc, row);
        }
    }
    grid.Select(row, col);
    GridKeepBlankRowMasked(grid, kGeometryBlankRowMask, kMaxGeometryRows);
    GeometryShadeTvdColumn(grid); // a row just added has no shading of its own
    page.m_nWellGeometryCount = grid.Rows() - 1;
    doc.m_bProjectSaved = 0;
    EstimateBitTorque(doc); // the bit torque follows the smallest hole
}

bool OnWellGeometryBeforeEdit(const DrillStringPageData& page, int row, int col) {
    return GridIsCellReadOnly(page.m_wellGeometryGrid, row, col);
}

bool OnWellGeometryKey(ProjectDocument& doc, int key) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_wellGeometryGrid;
    const int row = grid.Row();
    const int col = grid.Col();
    if (row < 1)
        return key != 32 && key != 45;
    if (key == 8 || key == 46) {
        if (std::abs(grid.ColSel() - col) == kGeometryColOd - kGeometryColType) {
            if ((row == 1 || row == 2) && GeometryIsRiserlessPair(page))
                grid.Select(1, grid.Col(), 2, grid.ColSel());
            const PageGrid::RowDeletion deletion = PageGrid::DeleteSelectedRows(grid, page.m_nWellGeometryCount);
            if (deletion.removed || deletion.emptiedFirstRow)
                doc.m_bProjectSaved = 0;
        } else {
            PageGrid::ClearSelection(grid);
            const int skipId = GridIsCellReadOnly(grid, row, kGeometryColId) ? kGeometryColId : 0;
            PageGrid::KeepBlankRow(grid, page.m_nWellGeometryCount, row, col, kGeometryColType, kGeometryColTvd,
                                   skipId, true, kMaxGeometryRows);
            doc.m_bProjectSaved = 0;
        }
    } else if (key == 32 || key == 45) {
        if (GeometryRefusesInsertBefore(grid, row))
            return false;
        if (PageGrid::InsertRowBefore(grid, page.m_nWellGeometryCount))
            doc.m_bProjectSaved = 0;
    } else if (key == 3) {
        GridCopySelection(grid);
    } else if (key == 22) {
        GeometryPaste(doc);
    } else if (key == kGridCharUndo) {
        // Ctrl+Z after a paste: the geometry as it was before it.
        if (!grid.RestoreUndoState())
            return false;
        RefreshWellGeometryRows(doc);
        doc.m_bProjectSaved = 0;
    }
    return true;
}

void ReprocessWellGeometryRows(ProjectDocument& doc, GridPasteReport* report) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_wellGeometryGrid;
    GridRenumberRows(grid);
    const int lastRow = std::min(page.m_nWellGeometryCount, grid.Rows() - 1);
    PageGrid::ShadeCells(false, 1, lastRow, kGeometryColTvd, grid);
    for (int row = 1; row <= lastRow; ++row) {
        GridFormatNumberCell(grid, row, kGeometryColMd, "2");
        GridFormatNumberCell(grid, row, kGeometryColId, "3");
        GridFormatNumberCell(grid, row, kGeometryColOd, "3");
        const auto empty = [&](int col, const char* why) {
            if (report)
                report->Emptied(row, col, grid.TextMatrix(row, col), why);
            grid.SetTextMatrix(row, col, std::string());
        };
        if (GeometryMdOutOfOrder(grid, row, GeometryNumber(grid.TextMatrix(row, kGeometryColMd))))
            empty(kGeometryColMd, kMdOutOfOrderReason);
        if (GeometryIdWiderThanAbove(grid, row))
            empty(kGeometryColId, kGeometryIdWiderThanAbove);
        // A pasted type that makes a row a pipe whose OD (an open hole's
        // copy of its size) is not above its ID: the OD goes, named.
        if (report && row >= report->top && row < report->top + report->linesPasted &&
            GeometryIdNotBelowOd(grid, row))
            empty(kGeometryColOd, kGeometryOdNotAboveId);
    }
    for (int row = 1; row <= lastRow; ++row)
        UpdateGeometryTvd(doc, row);
}

void RefreshWellGeometryRows(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_wellGeometryGrid;
    GridRenumberRows(grid);
    const int last = grid.Rows() - 1;
    if (last >= 1 && last < kMaxGeometryRows && !grid.TextMatrix(last, kGeometryColType).empty() &&
        !grid.TextMatrix(last, kGeometryColMd).empty()) {
        const int row = grid.Row(), col = grid.Col();
        grid.Select(last, kGeometryColMd);
        GridKeepBlankRowMasked(grid, kGeometryBlankRowMask, kMaxGeometryRows);
        grid.Select(row, col);
    }
    page.m_nWellGeometryCount = std::max(grid.Rows() - 1, 1);
    GeometryShadeTvdColumn(grid);
    for (int row = 1; row < grid.Rows(); ++row)
        GeometryShadeDiameters(grid, row, SectionTypeCode(grid, row));
    RecomputeWellGeometryTvds(doc);
}

void RecomputeWellGeometryTvds(ProjectDocument& doc) {
    const GridModel& grid = doc.m_drillStringPage.m_wellGeometryGrid;
    // The row count kept by the page, but never past the grid itself.
    const int last = std::min(doc.m_drillStringPage.m_nWellGeometryCount, grid.Rows() - 1);
    for (int row = 1; row <= last; ++row)
        if (!grid.TextMatrix(row, kGeometryColMd).empty())
            UpdateGeometryTvd(doc, row);
}

void OnGeometryInsertBefore(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_wellGeometryGrid;
    if (GeometryRefusesInsertBefore(grid, grid.Row()))
        return;
    if (PageGrid::InsertRowBefore(grid, page.m_nWellGeometryCount))
        doc.m_bProjectSaved = 0;
}

void OnGeometryInsertAfter(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_wellGeometryGrid;
    const int row = grid.Row();
    if (row < 1 || (row == 1 && SectionTypeCode(grid, 1) == kSectionAirGap))
        return;
    if (PageGrid::InsertRowAfter(grid, page.m_nWellGeometryCount))
        doc.m_bProjectSaved = 0;
}

void OnGeometryDelete(ProjectDocument& doc) { GeometryDeleteSelection(doc); }

void UpdateGeometryTvd(ProjectDocument& doc, int row) {
    GridModel& grid = doc.m_drillStringPage.m_wellGeometryGrid;
    if (row < 1 || row >= grid.Rows())
        return;
    double tvd = 0.0;
    if (GeometryTvdAtMd(doc, CAtof(grid.TextMatrix(row, kGeometryColMd)), tvd))
        grid.SetTextMatrix(row, kGeometryColTvd, FormatFixed(tvd, 3));
    else
        grid.SetTextMatrix(row, kGeometryColTvd, std::string());
}
