#pragma once
// The texts kept for one drill-string row: copies of the row's grid columns,
// the properties of its component type and, for flow-area components, the
// nozzle rows of the jet editor. Every value is a text as typed or computed;
// numbers are converted where they are used.
//
// Slots: 1..10 the grid columns 1..10 (slot 7 also the type code against which
// a type change is judged); 11 carried by the files only; 12..12+n-1 the n
// properties of the type; 14 the total flow area of Bit, Hole Opener / UR,
// Circ Sub, Liner and Casing / Tubing; 19+i and 40+i size and count of nozzle
// row i (i = 1..20) of bits, hole openers and circulating subs; 61 the number
// of nozzle rows. Liner and Casing / Tubing hold properties in slots 20..30, so
// their float valve keeps only its flow area (slot 14) and slot 61: no nozzle
// row is ever written over those properties.

#include <array>
#include <string>
#include <utility>
#include <vector>

struct ComponentRecord {
    static constexpr int kSlotCount = 62;
    static constexpr int kFirstPropertySlot = 12;
    static constexpr int kLastPropertySlot = 61;
    static constexpr int kFlowAreaSlot = 14;
    static constexpr int kNozzleRowCountSlot = 61;
    static constexpr int kMaxNozzleRows = 20;

    std::array<std::string, kSlotCount> m_strSlots;

    std::string& operator[](int slot) { return m_strSlots[static_cast<std::size_t>(slot)]; }
    const std::string& operator[](int slot) const { return m_strSlots[static_cast<std::size_t>(slot)]; }

    // True when any of the property and nozzle slots 12..61 holds text.
    bool HasPropertyText() const;
    // Empties slots 12..61.
    void ClearProperties();
    // The size and count texts of the nozzle rows (slots 19 + i and 40 + i,
    // as many rows as slot 61 says, at most 20); none for a type whose
    // slots 20.. hold properties (a liner's or casing's float valve).
    std::vector<std::pair<std::string, std::string>> NozzleRows(int typeCode) const;
};

class KeptNumbers;

// A record as the runs read it: every text with a number kept behind it (a
// unit conversion's rounded text) written as that number in full.
ComponentRecord WorkingRecord(const ComponentRecord& record, const KeptNumbers& kept);

// The page keeps 100 records; record r belongs to drill-string row r
// (rows 1..50 are reachable).
inline constexpr int kComponentRecordCount = 100;
using ComponentRecords = std::array<ComponentRecord, kComponentRecordCount>;
