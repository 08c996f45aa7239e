#include "input/DrillStringEntry.h"

#include "base/InputLimits.h"
#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "document/ProjectDocument.h"
#include "input/CellExpression.h"
#include "input/ComponentProperties.h"
#include "platform/grid/PageGrid.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridRows.h"
#include "platform/grid/KeptNumbers.h"
#include "input/StringWeight.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>

namespace {

bool DrillStringIsSizeColumn(int col) { return col >= kStringColOd && col <= kStringColTjId; }

bool DrillStringIsTextColumn(int col) {
    return col == kStringColDescription || col == kStringColComponent || col == kStringColNonMagnetic;
}

std::string DrillStringTrimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

void CopyDrillStringRowsToRecords(DrillStringPageData& page, bool withComponent) {
    const GridModel& grid = page.m_drillStringGrid;
    const int lastRow = std::min(grid.Rows() - 1, kComponentRecordCount - 1);
    for (int row = 1; row <= lastRow; ++row)
        for (int col = kStringColDescription; col <= kStringColNonMagnetic; ++col)
            if (withComponent || col != kStringColComponent)
                page.m_componentRecords[static_cast<std::size_t>(row)][col] = grid.TextMatrix(row, col);
}

void OnDrillStringAfterEdit(ProjectDocument& doc, int row, int col) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_drillStringGrid;
    if (row < 1 || row >= grid.Rows())
        return;
    if (DrillStringIsSizeColumn(col))
        grid.SetTextMatrix(row, col, ApplyNumberEntryRule(grid.TextMatrix(row, col), true));
    // A negative length, or one longer than any well is deep, is told and
    // not kept.
    if (col == kStringColLength) {
        const std::string why = DepthLimitMessage(grid.TextMatrix(row, col), doc.m_nLengthUnit, "Length");
        if (!why.empty()) {
            ShowMessage(why);
            grid.SetTextMatrix(row, col, std::string());
        }
    }
    if (!DrillStringIsTextColumn(col))
        GridFormatNumberCell(grid, row, col, "3");
    if (DrillStringIsSizeColumn(col)) {
        // An ID not below its OD is no pipe: told, and the typed size emptied.
        if (CheckDiameterPairs(page, row, col) == 0)
            ShowMessage(InnerDiameterMessage("row " + FormatInt(row)));
        CalcComponentWeight(doc, row);
    }
    UpdateTotalLengths(page);
    UpdateBhaWeightText(doc);

    page.m_bDrillStringChanged = 0;
    PageGrid::KeepBlankRow(grid, page.m_nComponentCount, row, col, kStringColDescription, kStringColComponent,
                           kStringColNonMagnetic, true, kMaxDrillStringItems);
    grid.AutoSize(0);
    CopyDrillStringRowsToRecords(page, false);
    page.m_bDrillStringChanged = 1;
    doc.m_bProjectSaved = 0;
}

bool DiameterPairFails(const GridModel& grid, int row, int innerCol) {
    const std::string& outer = grid.TextMatrix(row, innerCol - 1);
    const std::string& inner = grid.TextMatrix(row, innerCol);
    return !outer.empty() && !inner.empty() && TextToDouble(inner) >= TextToDouble(outer);
}

int CheckDiameterPairs(DrillStringPageData& page, int row, int col) {
    GridModel& grid = page.m_drillStringGrid;
    if (DiameterPairFails(grid, row, kStringColId) || DiameterPairFails(grid, row, kStringColTjId)) {
        grid.SetTextMatrix(row, col, std::string());
        return 0;
    }
    return 1;
}

void UpdateTotalLengths(DrillStringPageData& page) {
    GridModel& grid = page.m_drillStringGrid;
    double total = 0.0;
    // The running total is worked from the lengths' own numbers (a length
    // converted to another unit is kept exactly behind its five digits) and
    // kept behind its two decimals, so that converting it again starts from
    // the total, not from the text (0.98 ft read back as 0.29870 m for a
    // 0.30 m bit).
    for (int row = 1; row < grid.Rows(); ++row) {
        const std::string& length = grid.TextMatrix(row, kStringColLength);
        total += GridCellNumber(grid, row, kStringColLength);
        if (!length.empty())
            grid.SetValueMatrix(row, kStringColTotalLength, total, FormatFixed(total, 2));
    }
}

void ShadeToolJointCells(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_drillStringGrid;
    for (int row = 1; row < grid.Rows(); ++row) {
        const int code = TextToInt(grid.TextMatrix(row, kStringColComponent));
        if (page.m_componentSchema.HasToolJoints(code)) {
            if (doc.m_nIncludeToolJoints == 1) {
                PageGrid::ShadeCells(true, row, row, kStringColTjOd, grid);
                PageGrid::ShadeCells(true, row, row, kStringColTjId, grid);
            }
        } else {
            PageGrid::ShadeCells(false, row, row, kStringColTjOd, grid);
            PageGrid::ShadeCells(false, row, row, kStringColTjId, grid);
        }
    }
}

void OnDrillStringCellChanged(ProjectDocument& doc, int row, int col) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_drillStringGrid;
    const int currentRow = grid.Row();
    const int currentCol = grid.Col();
    auto restoreCurrentCell = [&] { grid.Select(currentRow, currentCol); };

    if (col == kStringColComponent) {
        // A Bit may only stand on row 1.
        bool emptied = false;
        for (int i = 1; i <= page.m_nComponentCount && i < grid.Rows(); ++i) {
            const std::string& type = grid.TextMatrix(i, kStringColComponent);
            if (!type.empty() && CAtoi(type) == kComponentBit && i != 1) {
                grid.SetTextMatrix(i, kStringColComponent, std::string());
                emptied = true;
            }
        }
        restoreCurrentCell();
        if (emptied || row < 1 || row >= kComponentRecordCount)
            return;

        ComponentRecord& record = page.m_componentRecords[static_cast<std::size_t>(row)];
        const std::string newType = grid.TextMatrix(row, kStringColComponent);
        const std::string oldType = record[kStringColComponent];
        if (oldType != newType && !oldType.empty() && page.m_bRowOperation == 0 && record.HasPropertyText()) {
            if (ShowMessage("Warning: Current component has properties change component?", kProductCaption,
                            MessageButtons::YesNo, MessageIcon::Warning) != IDYES) {
                grid.SetTextMatrix(row, kStringColComponent, oldType);
                return;
            }
            record.ClearProperties();
        }
        record[kStringColComponent] = newType;
        if (page.m_bDrillStringChanged == 1)
            ShowComponentProperties(page);
    } else if (row > 0 && col > 0 && col <= kStringColNonMagnetic && row < kComponentRecordCount) {
        page.m_componentRecords[static_cast<std::size_t>(row)][col] = grid.TextMatrix(row, col);
    }
    ShadeToolJointCells(doc);
    restoreCurrentCell();
}

bool OnDrillStringBeforeEdit(const DrillStringPageData& page, int row, int col) {
    return GridIsCellReadOnly(page.m_drillStringGrid, row, col);
}

void ReprocessDrillStringRows(ProjectDocument& doc, GridPasteReport* report) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_drillStringGrid;
    const int lastRow = std::min(page.m_nComponentCount, grid.Rows() - 1);
    for (int row = 1; row <= lastRow; ++row) {
        for (int col = kStringColDescription; col <= kStringColNonMagnetic; ++col) {
            // A converted figure keeps its text and the number behind it:
            // only what was typed or pasted is completed.
            if (grid.ValueMatrix(row, col))
                continue;
            if (DrillStringIsSizeColumn(col))
                grid.SetCompletedText(row, col,
                                      ApplyNumberEntryRule(DrillStringTrimmed(grid.TextMatrix(row, col)), true));
            if (!DrillStringIsTextColumn(col))
                GridFormatNumberCell(grid, row, col, "3");
            if (DrillStringIsSizeColumn(col)) {
                const std::string size = grid.TextMatrix(row, col);
                if (CheckDiameterPairs(page, row, col) == 0 && report && !size.empty())
                    report->Emptied(row, col, size, kInnerDiameterReason);
            }
        }
    }
    GridRenumberRows(grid);
    ShadeToolJointCells(doc);
    PageGrid::ShadeCells(true, 1, lastRow, kStringColWeight, grid);
    PageGrid::ShadeCells(false, 1, lastRow, kStringColTotalLength, grid);
    UpdateTotalLengths(page);
}

void RefreshDrillStringRows(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_drillStringGrid;
    page.m_nComponentCount = std::max(grid.Rows() - 1, 1);
    const int last = grid.Rows() - 1;
    GridRenumberRows(grid);
    PageGrid::ShadeCells(false, 1, last, kStringColTotalLength, grid);
    PageGrid::ShadeCells(doc.m_nWeightColumnMode != 1, 1, last, kStringColWeight, grid);
    ShadeToolJointCells(doc);
    if (doc.m_nIncludeToolJoints != 1) { // without tool joints no row takes them
        PageGrid::ShadeCells(false, 1, last, kStringColTjOd, grid);
        PageGrid::ShadeCells(false, 1, last, kStringColTjId, grid);
    }
    for (int row = 1; row <= last; ++row)
        CalcComponentWeight(doc, row); // only while the weight column is computed
    UpdateTotalLengths(page);
    // The blank entry row typing adds when the last row is complete: the rule
    // run for a number cell of that row, which then leaves every text alone.
    if (last >= 1 && last < kMaxDrillStringItems && IsNumeric(grid.TextMatrix(last, kStringColLength)) == 1)
        PageGrid::KeepBlankRow(grid, page.m_nComponentCount, last, kStringColLength, kStringColDescription,
                               kStringColComponent, kStringColNonMagnetic, true, kMaxDrillStringItems);
}

void OnAdjustLength(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_drillStringGrid;
    const int current = grid.Row();
    if (grid.Rows() < 2 || current < 1)
        return;
    // The depths and lengths as the runs take them: the numbers behind
    // converted texts, in full.
    const KeptNumbers& kept = doc.m_keptNumbers;
    const double target = std::max(kept.Number(doc.m_engineeringPage.m_strHydCalcDepth),
                                   kept.Number(doc.m_engineeringPage.m_strTndCalcDepth));
    double others = 0.0;
    for (int row = 1; row < grid.Rows(); ++row)
        if (row != current)
            others += GridCellNumber(grid, row, kStringColLength);
    const double length = target - others;
    if (length < 0.0) {
        ShowMessage("Error: Cannot adjust length of current component to less than zero", "Adjust length");
        return;
    }
    // The length shown to two decimals, the string reaching the depth
    // exactly behind it: in the grid and in the row's record the runs read.
    const std::string text = FormatFixed(length, 2);
    grid.SetValueMatrix(current, kStringColLength, length, text);
    OnDrillStringAfterEdit(doc, grid.Rows() - 1, kStringColDescription);
    if (current < kComponentRecordCount) {
        const std::string& slot = page.m_componentRecords[static_cast<size_t>(current)][kStringColLength];
        if (CAtof(slot) == length)
            doc.m_keptNumbers.ForgetField(slot);
        else if (slot == text)
            doc.m_keptNumbers.Keep(KeptNumbers::FieldPlace(slot), {text, length, text, length, false});
    }
}
