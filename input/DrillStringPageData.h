/*
 * Holds the state of the drill-string page in plain members: four grids, mud and cuttings entries
 * kept as text, and a fixed array of component records that runs beside the drill-string grid,
 * indexed by row number.
 */
#pragma once
// TEMPORARY stand-in until the drill-string page lands: only the members the
// project file reads and writes.
#include "platform/grid/GridModel.h"
#include <array>
#include <string>
struct ComponentRecord {
    static constexpr int kSlotCount = 62;
    std::array<std::string, kSlotCount> m_strSlots;
    // std::array does not check this index, so a slot must lie in 0..61.
    std::string& operator[](int slot) { return m_strSlots[static_cast<std::size_t>(slot)]; }
    const std::string& operator[](int slot) const { return m_strSlots[static_cast<std::size_t>(slot)]; }
};
// Larger than the item limit, so that an insert can shift the records one row down and stay inside
// the array.
inline constexpr int kComponentRecordCount = 100;
inline constexpr int kMaxDrillStringItems = 50;
struct DrillStringPageData {
    GridModel m_drillStringGrid{2, 11};
    GridModel m_wellGeometryGrid{2, 6};
    GridModel m_rheometerGrid{8, 2, 0, 1};
    GridModel m_additionalFluidsGrid{2, 3};
    std::string m_strMudWeight, m_strPlasticViscosity, m_strYieldPoint;
    std::string m_strCuttingsDensity = "21.7", m_strCuttingsDiameter = "0.125", m_strCuttingsThickness = "0.125";
    int m_bUserCuttingsDensity = 0, m_bUserCuttingsDiameter = 0, m_bUserCuttingsThickness = 0;
    int m_bUserDefinedNK = 0, m_bAdditionalFluidsEnabled = 0, m_nFluidSelection = -1;
    std::string m_strLastBhaItem = "1";
    int m_bUseLastBhaItem = 0;
    std::array<ComponentRecord, kComponentRecordCount> m_componentRecords;
    int m_nComponentCount = 1, m_nWellGeometryCount = 1, m_nAdditionalFluidCount = 1;
};
