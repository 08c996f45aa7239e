/*
 * Turns a drill-string grid and a well-geometry grid into cementing volumes, capacity tables and
 * circulation times. Both grids are first read into depth intervals with diameters in inches: hole
 * sections run down from 0, string components are stacked up from the string depth.
 * IntervalOverlap then finds how much of each component stands in each section, and those lengths
 * times the capacities per length give the volumes. Depths stay in the display length unit
 * throughout, so the capacity functions return values per that unit. Only the local variables and
 * the returned tables carry results from step to step.
 */
#include "engines/hydraulics/CCementing.h"

#include "engines/hydraulics/StringGridRows.h"

#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Well-geometry grid columns and section types.
constexpr int kCementGeometryType = 1;
constexpr int kCementGeometryMd = 2;
constexpr int kCementGeometryId = 4;
// These two are positions in kCementSectionNames, so reordering that list means changing them as
// well.
constexpr int kCementAirGap = 3;
constexpr int kCementOpenWater = 4;
constexpr std::array<const char*, 6> kCementSectionNames = {"Open Hole", "Casing", "Liner",
                                                           "Air Gap", "Open Water", "Riser"};

// Drill-string grid columns and the component types whose OD is cut back.
constexpr int kCementStringDescription = 1;
constexpr int kCementStringOd = 2;
constexpr int kCementStringId = 3;
constexpr int kCementStringTjOd = 4;
constexpr int kCementStringTjId = 5;
constexpr int kCementStringType = 7;
constexpr int kCementStringLength = 8;
// Only membership of this list counts: a type cell that gives index 0, 1 or 2 has its OD cut back,
// and other values leave the OD alone.
constexpr std::array<const char*, 3> kCementReducedOdTypes = {"Bit", "Hole Opener / UR", "Circ Sub"};

// The last component reaches from its bottom to surface and above.
constexpr double kCementTopComponentLength = 999999.0;

// One stretch of hole, with depths in the display length unit. The zero diameter is what makes the
// capacity functions return 0 for an air gap or open water, so such sections need no special case
// later.
struct CementSection {
    double top = 0.0;
    double bottom = 0.0;
    double diameter = 0.0; // inches; 0 for air gap and open water
    std::string heading;   // type name, ID as typed and an inch mark
};

// One stretch of string. Diameters already include the tool-joint blend and the cut for the listed
// types, so later code must not blend them again. The top of the highest component is normally far
// below zero, and overlapping with the sections trims it.
struct CementComponent {
    std::string description;
    double od = 0.0; // effective, inches
    double id = 0.0;
    double top = 0.0;
    double bottom = 0.0;
};

// Per foot to per length unit: 1 ft, 3 m, anything else US ft.
double CementFeetPerLengthUnit(int lengthUnit) {
    // A capacity per foot is multiplied by this factor, the feet in one length unit: a metre holds
    // more feet than one, so the figure per metre is larger.
    if (lengthUnit == 1)
        return 1.0;
    if (lengthUnit == 3)
        return Units::kFeetPerMetre;
    return Units::kFeetPerUsSurveyFoot;
}

const char* CementVolumeLabel(int volumeUnit) { return volumeUnit == 1 ? "bbls" : "m^3"; }

const char* CementLengthLabel(int lengthUnit) {
    if (lengthUnit == 2)
        return "usft";
    if (lengthUnit == 3)
        return "m";
    return "ft";
}

// A list cell holds the index of its entry; a name typed in full is taken too.
template <size_t N>
int CementListIndex(const std::string& text, const std::array<const char*, N>& names) {
    double value = 0.0;
    // Text that parses as a number is never compared with the names: "3" gives 3, while "3.5",
    // "-1" and "100" give -1. The result can still lie beyond the end of the list, for example 7
    // in a list of 6, so callers check it against the list size before using it.
    if (ParseWholeDouble(text, value))
        return value >= 0.0 && value < 100.0 && value == std::floor(value) ? static_cast<int>(value) : -1;
    for (size_t i = 0; i < N; ++i)
        if (text == names[i])
            return static_cast<int>(i);
    return -1;
}

// The rows that hold a hole section, top first, each from the MD of the
// section above it (0 for the first) to its own.
std::vector<CementSection> CementReadSections(const GridModel& geometry, int diameterUnit) {
    std::vector<CementSection> sections;
    // Rows without a section leave this unchanged, so the next section starts where the last one
    // held ended. Bottoms of 500 and 3000 give the stretches 0 to 500 and 500 to 3000.
    double previousMd = 0.0;
    for (int row = 1; row < geometry.Rows(); ++row) {
        if (!GeometryRowHoldsSection(geometry, row))
            continue;
        CementSection section;
        const std::string& typeText = geometry.TextMatrix(row, kCementGeometryType);
        const int type = CementListIndex(typeText, kCementSectionNames);
        section.top = previousMd;
        section.bottom = GridCellNumber(geometry, row, kCementGeometryMd);
        section.diameter = (type == kCementAirGap || type == kCementOpenWater)
                               ? 0.0
                               : Units::DiameterToInches(GridCellNumber(geometry, row, kCementGeometryId),
                                                         diameterUnit);
        // A type that is not in the list keeps the text of its cell as the name, so the heading
        // still shows what was entered.
        const std::string typeName = type >= 0 && type < static_cast<int>(kCementSectionNames.size())
                                         ? kCementSectionNames[static_cast<size_t>(type)]
                                         : typeText;
        // The inch mark belongs to inches only: a diameter in millimetres is
        // headed with its unit ("Casing 315.300 mm").
        section.heading = typeName + " " + geometry.TextMatrix(row, kCementGeometryId) +
                          (diameterUnit == 2 ? " mm" : "\"");
        previousMd = section.bottom;
        sections.push_back(section);
    }
    return sections;
}

// The rows that hold a string component, bottom first, stacked up from the
// string depth; the last of them (the top one) reaches to surface and above.
std::vector<CementComponent> CementReadComponents(const GridModel& string, int toolJointOption, int diameterUnit,
                                                  double stringDepth) {
    std::vector<CementComponent> components;
    // Runs upward as the components are stacked: with a string depth of 10000 and a first length
    // of 600, the first component spans 9400 to 10000 and the next one ends at 9400.
    double bottom = stringDepth;
    int top = 0;
    // The top component has to be known before stacking starts, because its length is replaced.
    // Each match overwrites the last, leaving the highest row number; with no match it stays 0 and
    // the loop below does not run.
    for (int row = 1; row < string.Rows(); ++row)
        if (StringRowHoldsComponent(string, row))
            top = row;
    for (int row = 1; row <= top; ++row) {
        if (!StringRowHoldsComponent(string, row))
            continue;
        CementComponent component;
        component.description = string.TextMatrix(row, kCementStringDescription);
        double od = GridCellNumber(string, row, kCementStringOd);
        double id = GridCellNumber(string, row, kCementStringId);
        // a joint of pipe is 87 % body and 13 % tool joint
        if (GridCellFilled(string, row, kCementStringTjOd) && toolJointOption == 1)
            od = 0.87 * od + 0.13 * GridCellNumber(string, row, kCementStringTjOd);
        // The bore is blended in the unit of the grid, before conversion, as the OD is. The
        // weights are the same, so the two stay consistent.
        id = CCementing::StringBore(id, GridCellNumber(string, row, kCementStringTjId), toolJointOption);
        component.od = Units::DiameterToInches(od, diameterUnit);
        component.id = Units::DiameterToInches(id, diameterUnit);
        const int type = CementListIndex(string.TextMatrix(row, kCementStringType), kCementReducedOdTypes);
        // The cut is half an inch, so it comes after the conversion to inches; before it, a grid
        // in millimetres would lose half a millimetre instead.
        if (type >= 0 && type < static_cast<int>(kCementReducedOdTypes.size()))
            component.od -= 0.5;
        // The length typed for the top component is ignored, so the string always reaches surface
        // even when the typed lengths add up to less than the string depth.
        const double length =
            row == top ? kCementTopComponentLength : GridCellNumber(string, row, kCementStringLength);
        component.bottom = bottom;
        component.top = bottom - length;
        bottom = component.top;
        components.push_back(component);
    }
    return components;
}

std::string CementNumber(double value) { return FormatFixed(value, 4); }

} // namespace

CCementing::~CCementing() = default;

// Diameters are in inches. The squared diameter over the constant gives barrels per foot, which is
// then converted to the volume unit and the length unit. With blendFlag 1, diameters of 5 and 6
// act as 0.87 x 5 + 0.13 x 6 = 5.13; a second diameter of 0 counts as equal to the first, so the
// blend changes nothing. The tables here pass flag 2, since their diameters were blended when the
// grid was read.
double CCementing::CapacityPerLength(double secondDiameter, double diameter, int volumeUnit, int lengthUnit,
                                     int blendFlag) {
    if (diameter == 0.0)
        return 0.0;
    double d = diameter;
    if (blendFlag == 1)
        d = 0.87 * diameter + 0.13 * (secondDiameter == 0.0 ? diameter : secondDiameter);
    double capacity = d * d / Units::kDiameterSquaredFeetPerBarrel;
    if (volumeUnit != 1)
        capacity *= Units::kCubicMetresPerBarrel;
    return capacity * CementFeetPerLengthUnit(lengthUnit);
}

// Needs both the option set to 1 and a tool-joint bore above 0; otherwise a blank joint cell would
// shrink the bore by 13 %. An ID of 4 with a joint of 3 gives 3.48 + 0.39 = 3.87.
double CCementing::StringBore(double id, double tjId, int includeToolJoints) {
    return includeToolJoints == 1 && tjId > 0.0 ? 0.87 * id + 0.13 * tjId : id;
}

// The diameter is in inches and the length in the given length unit, so the conversion factor is
// applied to the capacity and not to the length.
double CCementing::CapacityVolume(int volumeUnit, int lengthUnit, double length, double diameter) {
    if (diameter == 0.0 || length == 0.0)
        return 0.0;
    double capacity = diameter * diameter / Units::kDiameterSquaredFeetPerBarrel;
    if (volumeUnit == 2)
        capacity *= Units::kCubicMetresPerBarrel;
    return capacity * CementFeetPerLengthUnit(lengthUnit) * length;
}

// The meaning depends on the pair passed in: a component OD inside a section diameter gives the
// annulus, an ID inside an OD gives the steel. Mode 2 drops the inner diameter and gives the full
// closed-ended area of the outer one. A zero in either diameter returns 0 in both modes, so the
// inner diameter matters even in mode 2.
double CCementing::AnnularCapacityPerLength(double innerDiameter, int volumeUnit, int lengthUnit, int mode,
                                            double outerDiameter) {
    if (outerDiameter == 0.0 || innerDiameter == 0.0)
        return 0.0;
    const double inner = mode == 2 ? 0.0 : innerDiameter;
    double capacity = (outerDiameter * outerDiameter - inner * inner) / Units::kDiameterSquaredFeetPerBarrel;
    if (volumeUnit == 2)
        capacity *= Units::kCubicMetresPerBarrel;
    return capacity * CementFeetPerLengthUnit(lengthUnit);
}

// For intervals whose top is not below their bottom, this is the smaller bottom minus the larger
// top, worked out case by case. 0 to 5000 against 4000 to 9000 gives 1000. Intervals that only
// touch give 0, so a depth shared by two neighbours is not counted twice.
double CCementing::IntervalOverlap(const double& top1, const double& bottom1, const double& top2,
                                   const double& bottom2) {
    if (top1 >= bottom2 || top2 >= bottom1)
        return 0.0;
    if (top1 >= top2 && bottom2 >= bottom1)
        return bottom1 - top1;
    if (top2 >= top1 && bottom1 >= bottom2)
        return bottom2 - top2;
    if (top1 >= top2 && bottom2 >= top1 && bottom1 >= bottom2)
        return bottom2 - top1;
    if (top2 >= top1 && bottom1 >= top2 && bottom2 >= bottom1)
        return bottom1 - top2;
    // With ordinary numbers one of the cases above has already returned; a not-a-number depth
    // fails the comparisons and ends here as 0.
    return 0.0;
}

std::string CCementing::GetCapacityUnitLabel(int volumeUnit, int lengthUnit) {
    return std::string("(") + CementVolumeLabel(volumeUnit) + "/" + CementLengthLabel(lengthUnit) + ")";
}

// Top, bottom and string depth are texts in the display length unit, and excess is a percentage.
// The result is in the volume unit, or 0 if either grid yields nothing.
double CCementing::CalcCementVolumes(const GridModel& drillString, const GridModel& wellGeometry, int volumeUnit,
                                     int lengthUnit, int toolJointOption, int diameterUnit, int displacementType,
                                     const std::string& stringDepth, const std::string& top,
                                     const std::string& bottom, const std::string& excess) {
    const std::vector<CementSection> sections = CementReadSections(wellGeometry, diameterUnit);
    const std::vector<CementComponent> components =
        CementReadComponents(drillString, toolJointOption, diameterUnit, CAtof(stringDepth));
    if (components.empty() || sections.empty())
        return 0.0;

    // Each section-component pair is the depth stretch where the component
    // stands in the section; the cement between top and bottom fills the
    // annulus of every pair it reaches.
    const double cementTop = CAtof(top);
    const double cementBottom = CAtof(bottom);
    double volume = 0.0;
    // Depths below the string's bottom or the deepest section belong to no pair, so cement there
    // adds nothing to the volume.
    for (const CementSection& section : sections) {
        for (const CementComponent& component : components) {
            const double length = IntervalOverlap(section.top, section.bottom, component.top, component.bottom);
            if (length <= 0.0)
                continue;
            // The overlap function returns only a length, so the depths of the stretch are rebuilt
            // from the lower of the two tops. A section of 0 to 5000 and a component of 4000 to
            // 9000 give 4000 to 5000; cement from 4500 to 8000 then fills 500 of it.
            const double pairTop = std::max(section.top, component.top);
            const double pairBottom = pairTop + length;
            const double capacity =
                AnnularCapacityPerLength(component.od, volumeUnit, lengthUnit, 1, section.diameter);
            volume += IntervalOverlap(cementTop, cementBottom, pairTop, pairBottom) * capacity;
        }
    }
    // The excess applies to the whole sum, cased sections included: 20 multiplies it by 1.2.
    return volume * (1.0 + CAtof(excess) / 100.0);
}

// The overlap lengths are worked out once and shared by the string and section tables. The
// circulation table uses the totals that the section loop adds up, so it has to be filled last.
CementVolumeTables CCementing::BuildVolumeTables(const GridModel& drillString, const GridModel& wellGeometry,
                                                 int volumeUnit, int lengthUnit, int toolJointOption,
                                                 int diameterUnit, int displacementType,
                                                 const std::string& stringDepth, const std::string& flowRate,
                                                 const std::string& strokeRate, int flowUnit) {
    const std::vector<CementSection> sections = CementReadSections(wellGeometry, diameterUnit);
    const std::vector<CementComponent> components =
        CementReadComponents(drillString, toolJointOption, diameterUnit, CAtof(stringDepth));

    // overlap[k][g]: length of component k inside section g
    std::vector<std::vector<double>> overlap(components.size(), std::vector<double>(sections.size(), 0.0));
    // Sections start at 0, so the sum trims the top component's nominal length to the part that is
    // really in the hole.
    std::vector<double> lengthInHole(components.size(), 0.0);
    for (size_t k = 0; k < components.size(); ++k)
        for (size_t g = 0; g < sections.size(); ++g) {
            overlap[k][g] =
                IntervalOverlap(sections[g].top, sections[g].bottom, components[k].top, components[k].bottom);
            lengthInHole[k] += overlap[k][g];
        }

    const std::string volumeLabel = CementVolumeLabel(volumeUnit);
    const std::string perLength = volumeLabel + "/" + CementLengthLabel(lengthUnit);
    CementVolumeTables tables;

    // Capacities and displacements per component.
    const int nK = static_cast<int>(components.size());
    const int nS = static_cast<int>(sections.size());
    VolumeTable& strings = tables.m_stringTable;
    // Rows are two headings, one per component and the totals at nK + 2. Columns are the number,
    // five fixed ones and one per section, which is why section g goes in column 5 + g.
    strings = VolumeTable(nK + 3, nS + 6);
    for (int col = 1; col <= 5; ++col)
        strings.SetText(0, col, "Capacities & Displacements");
    strings.SetText(1, 1, "Description");
    strings.SetText(1, 2, "Capacity " + perLength);
    strings.SetText(1, 3, "Tot Capacity " + volumeLabel);
    strings.SetText(1, 4, "Displacement " + perLength);
    strings.SetText(1, 5, "Tot Displacement " + volumeLabel);
    for (int g = 1; g <= nS; ++g) {
        strings.SetText(0, 5 + g, "Ann. Cap. " + perLength);
        strings.SetText(1, 5 + g, sections[static_cast<size_t>(g - 1)].heading);
    }
    double totalCapacity = 0.0;
    double totalDisplacement = 0.0;
    for (int k = 1; k <= nK; ++k) {
        const CementComponent& component = components[static_cast<size_t>(k - 1)];
        const double inHole = lengthInHole[static_cast<size_t>(k - 1)];
        // Volumes are the capacities as computed times the lengths: the four
        // decimals a table shows are for display only.
        const double capacity = CapacityPerLength(0.0, component.id, volumeUnit, lengthUnit, 2);
        // Here displacementType serves as the mode: 2 gives the closed-ended displacement, other
        // values the steel alone. The section table below does not depend on it.
        const double displacement =
            AnnularCapacityPerLength(component.id, volumeUnit, lengthUnit, displacementType, component.od);
        strings.SetText(k + 1, 0, FormatInt(k));
        strings.SetText(k + 1, 1, component.description);
        strings.SetText(k + 1, 2, CementNumber(capacity));
        strings.SetText(k + 1, 3, CementNumber(capacity * inHole));
        strings.SetText(k + 1, 4, CementNumber(displacement));
        strings.SetText(k + 1, 5, CementNumber(displacement * inHole));
        totalCapacity += capacity * inHole;
        totalDisplacement += displacement * inHole;
        // The annular capacity is given for every section, whether or not the component reaches
        // it; only the total columns depend on the length in hole.
        for (int g = 1; g <= nS; ++g)
            strings.SetText(k + 1, 5 + g,
                            CementNumber(AnnularCapacityPerLength(component.od, volumeUnit, lengthUnit, 1,
                                                                  sections[static_cast<size_t>(g - 1)].diameter)));
    }
    tables.m_dStringCapacity = totalCapacity;
    strings.SetText(nK + 2, 0, "Totals");
    strings.SetText(nK + 2, 3, CementNumber(totalCapacity));
    strings.SetText(nK + 2, 5, CementNumber(totalDisplacement));
    strings.MergeEqualNeighbours(0);
    strings.m_nHeadingRows = 2;
    strings.m_nTotalsRow = nK + 2;
    strings.ShadeFromColumnOne();

    // Volumes per hole section.
    VolumeTable& sectionTable = tables.m_sectionTable;
    sectionTable = VolumeTable(nS + 2, 7);
    sectionTable.SetText(0, 1, "Description");
    sectionTable.SetText(0, 2, "Capacity " + perLength);
    sectionTable.SetText(0, 3, "Tot Capacity " + volumeLabel);
    sectionTable.SetText(0, 4, "Annular Volume " + volumeLabel);
    sectionTable.SetText(0, 5, "String Capacity " + volumeLabel);
    sectionTable.SetText(0, 6, "Steel Displacement " + volumeLabel);
    double totalHole = 0.0;
    for (int g = 1; g <= nS; ++g) {
        const CementSection& section = sections[static_cast<size_t>(g - 1)];
        const double capacity = CapacityPerLength(0.0, section.diameter, volumeUnit, lengthUnit, 2);
        double annular = 0.0;
        double stringCapacity = 0.0;
        double steel = 0.0;
        // Closed-ended less open-ended leaves the bore: for an OD of 5 and an ID of 4, 25 - 9 =
        // 16, the square of the ID. In a hole of 12 the squares are 119 for the annulus, 16 for
        // the bore and 9 for the steel, which add up to 144.
        for (size_t k = 0; k < components.size(); ++k) {
            const double length = overlap[k][static_cast<size_t>(g - 1)];
            const CementComponent& component = components[k];
            const double openEnded =
                AnnularCapacityPerLength(component.id, volumeUnit, lengthUnit, 1, component.od);
            const double closedEnded =
                AnnularCapacityPerLength(component.id, volumeUnit, lengthUnit, 2, component.od);
            annular += length * AnnularCapacityPerLength(component.od, volumeUnit, lengthUnit, 1, section.diameter);
            stringCapacity += length * (closedEnded - openEnded);
            steel += length * openEnded;
        }
        sectionTable.SetText(g, 0, FormatInt(g));
        sectionTable.SetText(g, 1, section.heading);
        sectionTable.SetText(g, 2, CementNumber(capacity));
        // This covers the full section length, while the next three columns cover only the part
        // where the string stands. They add up to this figure only if the string runs through the
        // whole section.
        sectionTable.SetText(g, 3, CementNumber(capacity * (section.bottom - section.top)));
        sectionTable.SetText(g, 4, CementNumber(annular));
        sectionTable.SetText(g, 5, CementNumber(stringCapacity));
        sectionTable.SetText(g, 6, CementNumber(steel));
        totalHole += capacity * (section.bottom - section.top);
        tables.m_dTotalAnnularVolume += annular;
        tables.m_dTotalStringCapacity += stringCapacity;
        tables.m_dTotalSteelDisplacement += steel;
    }
    sectionTable.SetText(nS + 1, 0, "Totals");
    sectionTable.SetText(nS + 1, 3, CementNumber(totalHole));
    sectionTable.SetText(nS + 1, 4, CementNumber(tables.m_dTotalAnnularVolume));
    sectionTable.SetText(nS + 1, 5, CementNumber(tables.m_dTotalStringCapacity));
    sectionTable.SetText(nS + 1, 6, CementNumber(tables.m_dTotalSteelDisplacement));
    sectionTable.m_nTotalsRow = nS + 1;
    sectionTable.ShadeFromColumnOne();

    // Circulation times and strokes.
    VolumeTable& circulation = tables.m_circulationTable;
    circulation = VolumeTable(4, 3);
    circulation.SetText(0, 1, "Time (min)");
    circulation.SetText(0, 2, "Strokes");
    circulation.SetText(1, 0, "Top down");
    circulation.SetText(2, 0, "Bottoms Up");
    circulation.SetText(3, 0, "Full Circulation");
    // Flow goes to gallons per minute, then barrels per minute, then the display volume unit, so
    // that dividing a volume by it gives minutes. At 42 gallons to the barrel, 420 gpm is 10
    // bbl/min, and an annulus of 500 bbl takes 50 minutes.
    const double pumpRate =
        Units::BarrelsToVolume(Units::FlowToGpm(CAtof(flowRate), flowUnit) / Units::kGallonsPerBarrel, volumeUnit);
    double topDown = 0.0;
    double bottomsUp = 0.0;
    // Without a positive rate the times stay 0, which avoids a division by zero and shows zeros in
    // the table.
    if (pumpRate > 0.0) {
        topDown = tables.m_dTotalStringCapacity / pumpRate;
        bottomsUp = tables.m_dTotalAnnularVolume / pumpRate;
    }
    const double strokesPerMinute = CAtof(strokeRate);
    // The order must match the row labels set above, as row r takes entry r - 1. A full
    // circulation is the string volume followed by the annulus.
    const double times[] = {topDown, bottomsUp, topDown + bottomsUp};
    for (int row = 1; row <= 3; ++row) {
        circulation.SetText(row, 1, FormatFixed(times[row - 1], 2));
        // Strokes come from the unrounded time, so they can differ slightly from the displayed
        // minutes times the stroke rate.
        circulation.SetText(row, 2, FormatFixed(times[row - 1] * strokesPerMinute, 2));
    }
    circulation.ShadeFromColumnOne();
    return tables;
}
