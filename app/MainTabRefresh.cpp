#include "app/MainTabRefresh.h"

#include "document/ProjectDocument.h"
#include "input/WellGeometryEdits.h"

#include <algorithm>

void RecomputeWellGeometryTvds(ProjectDocument& doc) {
    const GridModel& grid = doc.m_drillStringPage.m_wellGeometryGrid;
    // The row count kept by the page, but never past the grid itself.
    const int last = std::min(doc.m_drillStringPage.m_nWellGeometryCount, grid.Rows() - 1);
    for (int row = 1; row <= last; ++row)
        if (!grid.TextMatrix(row, kGeometryColMd).empty())
            UpdateGeometryTvd(doc, row);
}
