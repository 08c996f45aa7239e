#include "input/InputPageRefresh.h"

#include "document/ProjectDocument.h"
#include "input/CementingPageRules.h"
#include "input/ComponentProperties.h"
#include "input/DrillStringEntry.h"
#include "input/FluidInputs.h"
#include "input/StringWeight.h"
#include "input/WellGeometryEdits.h"
#include "platform/grid/GridRows.h"

void RefreshInputPages(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    RefreshDrillStringRows(doc);
    RefreshWellGeometryRows(doc);
    RefreshFluidInputs(doc);

    GridRenumberRows(doc.m_drillingDataPage.m_drillingDataGrid);
    RefreshCementingPage(doc);

    // A project starts at the top left of every grid, not where the last one
    // was scrolled to.
    for (const ProjectDocument::NamedPageGrid& named : doc.PageGrids()) {
        named.grid->SetTopRow(named.grid->FixedRows());
        named.grid->SetLeftCol(named.grid->FixedCols());
    }
    // The first page's grids start on their first data cell, and the
    // properties shown are those of the first component.
    for (GridModel* grid :
         {&page.m_drillStringGrid, &page.m_wellGeometryGrid, &page.m_rheometerGrid, &page.m_additionalFluidsGrid})
        grid->Select(grid->FixedRows(), grid->FixedCols());
    ShowComponentProperties(page);
    // Last of all: the BHA weight line and an unticked last BHA item follow
    // the string as it now stands.
    UpdateBhaWeightText(doc);
}
