#pragma once
// Per drill-string component type: how many properties it has, their names
// (with unit labels) and whether the type has tool joints. A property is
// identified by its type and its position; the schema is the only place that
// gives it a meaning.
//
// 21 records of 21 texts, record index = type code + 1 (records 1..18 used).
// Text 0 is the property count n as decimal text, texts 1..n the names, text
// 20 the tool-joint flag "1" or "0".

#include <array>
#include <string>

enum ComponentTypeCode : int {
    kComponentBit = 0,
    kComponentHoleOpener = 1,
    kComponentCircSub = 2,
    kComponentCrossOver = 3,
    kComponentRss = 4,
    kComponentMwdLwd = 5,
    kComponentMotor = 6,
    kComponentTurbine = 7,
    kComponentStabilizer = 8,
    kComponentDrillCollar = 9,
    kComponentDrillPipe = 10,
    kComponentJar = 11,
    kComponentAccelerator = 12,
    kComponentSub = 13,
    kComponentLiner = 14,
    kComponentCasing = 15,
    kComponentAgitator = 16,
    kComponentReamer = 17,
};
inline constexpr int kComponentTypeCount = 18;

struct ComponentTypeSchema {
    static constexpr int kRecordCount = 21;
    static constexpr int kTextCount = 21;
    static constexpr int kToolJointText = 20;

    std::array<std::array<std::string, kTextCount>, kRecordCount> m_strRecords;

    std::array<std::string, kTextCount>& operator[](int record) {
        return m_strRecords[static_cast<std::size_t>(record)];
    }
    const std::array<std::string, kTextCount>& operator[](int record) const {
        return m_strRecords[static_cast<std::size_t>(record)];
    }

    // Fills records 1..18 with the property names at the default units.
    void FillDefaults();

    // Property count of a type code (0 outside the table).
    int PropertyCount(int typeCode) const;
    // Name of property k (from 0) of a type code; empty outside the table.
    const std::string& PropertyName(int typeCode, int k) const;
    // True when the type has tool joints (text 20 reads 1).
    bool HasToolJoints(int typeCode) const;
};

// "Bit", "Hole Opener / UR", ... in code order.
extern const std::array<const char*, kComponentTypeCount> kComponentTypeNames;

// True for the types whose third property is a flow area opened in the jet
// editor: Bit, Hole Opener / UR, Circ Sub, Liner, Casing / Tubing.
bool IsFlowAreaComponent(int typeCode);
// True for Liner and Casing / Tubing, whose float valve keeps only a flow area.
bool IsFloatValveComponent(int typeCode);
