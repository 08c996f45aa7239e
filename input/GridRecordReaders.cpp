/*
 * Turns the rows of the well-geometry and drill-string grids into plain records, parsing cell text
 * into numbers and skipping incomplete rows. The document overloads pick the grids and the string
 * depth and hand over to the grid versions, which do the work. Records come out in grid order, and
 * string components also carry a running length from the first row on.
 */
#include "input/GridRecordReaders.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "document/DrillStringPageData.h"
#include "engines/hydraulics/StringGridRows.h"

// The rules every reader of the first page's grids shares read the page's
// own columns.
static_assert(kStringRowsOd == kStringColOd && kStringRowsId == kStringColId &&
              kStringRowsWeight == kStringColWeight && kStringRowsLength == kStringColLength);
static_assert(kGeometryRowsType == kGeometryColType && kGeometryRowsMd == kGeometryColMd &&
              kGeometryRowsId == kGeometryColId && kGeometryRowsAirGap == kSectionAirGap &&
              kGeometryRowsOpenWater == kSectionOpenWater);

std::vector<HoleSection> ReadHoleSections(const GridModel& wellGeometryGrid) {
    std::vector<HoleSection> sections;
    for (int row = 1; row < wellGeometryGrid.Rows(); ++row) {
        const std::string& id = wellGeometryGrid.TextMatrix(row, kGeometryColId);
        const std::string& type = wellGeometryGrid.TextMatrix(row, kGeometryColType);
        if (id.empty() || type.empty())
            continue;
        HoleSection section;
        section.m_dInnerDiameter = CAtof(id);
        section.m_dBottomDepth = CAtof(wellGeometryGrid.TextMatrix(row, kGeometryColMd));
        const int code = CAtoi(type);
        // A code outside the name table keeps the cell's own text: with names for codes 0 to 5,
        // "2" takes the third name and "7" stays "7". The lower bound keeps a negative code from
        // indexing the table.
        section.m_strTypeName = code >= 0 && code < static_cast<int>(kHoleSectionTypeNames.size())
                                    ? kHoleSectionTypeNames[static_cast<std::size_t>(code)]
                                    : type;
        sections.push_back(std::move(section));
    }
    return sections;
}

std::vector<StringComponent> ReadStringComponents(const GridModel& drillStringGrid, const std::string& stringDepth) {
    std::vector<StringComponent> components;
    for (int row = 1; row < drillStringGrid.Rows(); ++row) {
        if (!StringRowHoldsComponent(drillStringGrid, row))
            continue;
        auto cell = [&](int col) -> const std::string& { return drillStringGrid.TextMatrix(row, col); };
        StringComponent component;
        component.m_strTexts[0] = cell(kStringColDescription);
        component.m_dValues[StringComponent::kToolJointOd] = CAtof(cell(kStringColTjOd));
        component.m_dValues[StringComponent::kToolJointId] = CAtof(cell(kStringColTjId));
        component.m_dValues[StringComponent::kOd] = CAtof(cell(kStringColOd));
        component.m_dValues[StringComponent::kId] = CAtof(cell(kStringColId));
        const double length = CAtof(cell(kStringColLength));
        component.m_dValues[StringComponent::kLength] = length;
        // Adds to the last kept component's total, so skipped rows count for nothing: lengths 30,
        // 200 and 9000 give 30, 230 and 9230.
        component.m_dValues[StringComponent::kCumulativeLength] =
            components.empty() ? length : components.back().m_dValues[StringComponent::kCumulativeLength] + length;
        components.push_back(std::move(component));
    }
    // The adjustment below reads back(), which an empty vector does not have.
    if (components.empty())
        return components;

    const double depth = CAtof(stringDepth);
    const double below = components.size() > 1
                             ? components[components.size() - 2].m_dValues[StringComponent::kCumulativeLength]
                             : 0.0;
    // With 230 below the top component, a depth of 10000 makes it 9770 long, ending at 10000; a
    // depth of 200 leaves 9000 and 9230. Length and running length change together so that they
    // still agree.
    if (depth > below) {
        StringComponent& top = components.back();
        top.m_dValues[StringComponent::kCumulativeLength] = depth;
        top.m_dValues[StringComponent::kLength] = depth - below;
    }
    return components;
}

std::vector<HoleSection> ReadHoleSections(const ProjectDocument& doc) {
    return ReadHoleSections(doc.m_drillStringPage.m_wellGeometryGrid);
}

std::vector<StringComponent> ReadStringComponents(const ProjectDocument& doc) {
    return ReadStringComponents(doc.m_drillStringPage.m_drillStringGrid, doc.m_cementingPage.m_strStringDepth);
}
