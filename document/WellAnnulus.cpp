/*
 * Works the annular capacity from the well geometry and drill string grids, and tells whether a
 * stored text is that worked figure. A capacity of 0 means none could be worked, and
 * ShowsWorkedCapacity relies on this to reject it.
 */
#include "document/WellAnnulus.h"

#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"
#include "document/DrillStringPageData.h"
#include "engines/hydraulics/CCementing.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"

#include <cmath>

int DeepestGeometrySection(const GridModel& wellGeometry) {
    return GridLastEntryRow(wellGeometry,
                            [&](int row) { return !wellGeometry.TextMatrix(row, kGeometryColMd).empty(); });
}

double WellAnnularCapacity(const GridModel& wellGeometry, const GridModel& drillString, int diameterUnit,
                           int volumeUnit, int lengthUnit) {
    constexpr int kComponentAboveBit = 2;
    const int section = DeepestGeometrySection(wellGeometry);
    // Row 2 must exist before it is read below, so a drill string of two rows or fewer gives 0.
    if (section < 1 || drillString.Rows() <= kComponentAboveBit)
        return 0.0;
    const double hole = Units::DiameterToInches(GridCellNumber(wellGeometry, section, kGeometryColId), diameterUnit);
    const double pipe =
        Units::DiameterToInches(GridCellNumber(drillString, kComponentAboveBit, kStringColOd), diameterUnit);
    // Also false when either diameter is NaN, so only a positive pipe inside a larger hole goes
    // on.
    if (!(hole > pipe && pipe > 0.0))
        return 0.0;
    const double capacity =
        CCementing::AnnularCapacityPerLength(pipe, volumeUnit == 2 ? 2 : 1, lengthUnit, 1, hole);
    return std::isfinite(capacity) ? capacity : 0.0;
}

bool ShowsWorkedCapacity(const std::string& text, double capacity) {
    return capacity > 0.0 && ShowsRounded(text, capacity);
}
