#pragma once
// The data of the cementing page: string depth, pumping inputs, the cement
// volume, pumping schedule and inner string tables, and the volume tables
// computed from the first page's string and well. Choice boxes are held as
// their selected index.

#include "engines/hydraulics/CementVolumeTables.h"
#include "platform/grid/GridModel.h"

#include <string>

struct CementingPageData {
    CementingPageData();
    CementingPageData(const CementingPageData&) = delete;
    CementingPageData& operator=(const CementingPageData&) = delete;

    std::string m_strStringDepth = "0.0";
    int m_displacementTypeCombo = 0; // "Open Ended", "Close Ended"
    std::string m_strCementFlowRate = "0.0";
    std::string m_strPumpOutput = "0.0";
    std::string m_strStrokeRate = "0.0";
    int m_cementHydModelCombo = 0;
    std::string m_strShoeToFloat = "0.0";
    // The bore between shoe and float collar, in the volume unit; empty
    // without a distance or a first-component ID (computed, read-only).
    std::string m_strShoeTrackCapacity;
    int m_bUseRheometerReadings = 1;
    int m_bIncludeSpacer = 1;
    int m_bInnerString = 0;

    // Labels that carry a unit.
    std::string m_strStringDepthLabel = "String Depth (ft)";
    std::string m_strFlowRateLabel = "Flow Rate (gpm)";
    std::string m_strPumpOutputLabel = "Pump Output (bbl/stk)";
    std::string m_strShoeToFloatLabel = "Shoe -> Float Dist (ft)";
    std::string m_strShoeTrackCapacityLabel = "Shoe Track Capacity (bbls)";

    // Number, "Description", "Top (ft)", "Bottom (ft)", "Excess (%)", "Volume (bbls)".
    GridModel m_cementVolumeGrid{2, 6};
    // Number, "Description", "Vol. (bbls)", "Strokes", "Time (min)", "Wt. (ppg)",
    // "Pump Rate. (bbls/min)", six dial readings, "PV (cP)",
    // "YP (lbf/100ft^2)".
    GridModel m_pumpScheduleGrid{2, 15};
    // Number, "Description", "OD (in)", "ID (in)", "Length (ft)", "Cap. (bbls/ft)", "Total Cap. (bbls)".
    GridModel m_innerStringGrid{2, 7};

    // The string, section and circulation tables of the capacity engine, as
    // last built for the page (computed, never stored in the project).
    CementVolumeTables m_volumeTables;
    // The displacement "Create" last wrote, in bbl, unrounded: the volume to
    // the float collar of the string, shoe track and float depth it was made
    // for; below 0 when the schedule is no Create's of this session. Never
    // stored: it only names the cause ("made for another string") in the
    // session that saw it; the displacement itself is checked against what
    // the string holds now, after reopening too.
    double m_dCreatedDisplacementBbl = -1.0;
};

// The most data rows of each cementing table.
inline constexpr int kMaxCementingRows = 100;

// The inner string's columns the user types: description, OD, ID and
// length. The capacities after them are worked out from these.
inline constexpr int kInnerStringTypedColumns = 4;
