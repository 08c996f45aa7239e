#pragma once
// Capacities, displacements, annular volumes and circulation times of a string
// inside a well. The engine holds no data: every operation computes from its
// arguments only, so any instance (or none) serves.
//
// Diameters are inches; depths and lengths stay in the project's length unit;
// capacities come out per that unit and volumes in the project's volume unit
// (1 bbl, 2 m^3). Length units: 1 ft, 2 US ft, 3 m.

#include "engines/hydraulics/CementVolumeTables.h"

#include <string>

class GridModel;

// Displacement types of the cementing page.
inline constexpr int kDisplacementOpenEnded = 1;
inline constexpr int kDisplacementCloseEnded = 2;

class CCementing {
public:
    virtual ~CCementing();

    // Capacity of a bore per unit length. blendFlag 1 blends the diameter
    // with secondDiameter as a tool joint does (0.87 / 0.13); 0 when the
    // diameter is 0. Any volume unit but 1 gives m^3.
    static double CapacityPerLength(double secondDiameter, double diameter, int volumeUnit, int lengthUnit,
                                    int blendFlag);
    // The bore a string component's contents fill, inches: with tool joints
    // included (includeToolJoints 1) and a tool-joint ID above 0, a joint is
    // 87 % body and 13 % tool joint, 0.87 ID + 0.13 TJ ID; otherwise the
    // body's ID. The cementing page's tables, its "Create" displacement and
    // the cement job all take the string's capacity from this bore, so the
    // displacement the page writes is the volume the job pumps to the float.
    static double StringBore(double id, double tjId, int includeToolJoints);
    // Capacity of a length of bore; 0 when the diameter or the length is 0.
    static double CapacityVolume(int volumeUnit, int lengthUnit, double length, double diameter);
    // Annular capacity per unit length between a bore of outerDiameter and a
    // pipe of innerDiameter; mode 2 takes the whole bore (closed-ended
    // displacement when the bore is a pipe's OD). 0 when either diameter is 0.
    static double AnnularCapacityPerLength(double innerDiameter, int volumeUnit, int lengthUnit, int mode,
                                           double outerDiameter);
    // Length that [top1, bottom1] and [top2, bottom2] share.
    static double IntervalOverlap(const double& top1, const double& bottom1, const double& top2,
                                  const double& bottom2);
    // "(bbls/ft)", "(m^3/m)", "(bbls/usft)" ...
    static std::string GetCapacityUnitLabel(int volumeUnit, int lengthUnit);

    // Cement volume between the texts top and bottom around the string
    // standing at stringDepth, with excess percent added.
    static double CalcCementVolumes(const GridModel& drillString, const GridModel& wellGeometry, int volumeUnit,
                                    int lengthUnit, int toolJointOption, int diameterUnit, int displacementType,
                                    const std::string& stringDepth, const std::string& top,
                                    const std::string& bottom, const std::string& excess);

    // The cementing page's three result tables. flowRate is read in the flow
    // unit flowUnit (1 gpm, 2 lpm, 3 m3/min) and strokeRate in strokes/min.
    static CementVolumeTables BuildVolumeTables(const GridModel& drillString, const GridModel& wellGeometry,
                                                int volumeUnit, int lengthUnit, int toolJointOption,
                                                int diameterUnit, int displacementType,
                                                const std::string& stringDepth, const std::string& flowRate,
                                                const std::string& strokeRate, int flowUnit = 1);
};
