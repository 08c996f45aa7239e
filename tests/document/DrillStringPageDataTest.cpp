#include "document/DrillStringPageData.h"

#include <gtest/gtest.h>

#include <limits>

TEST(DrillStringPageData, FreshPageHoldsOneBlankRowTheSchemaAndTheDefaults) {
    DrillStringPageData page;
    EXPECT_EQ(page.m_nComponentCount, 1);
    EXPECT_EQ(page.m_nWellGeometryCount, 1);
    EXPECT_EQ(page.m_nAdditionalFluidCount, 1);
    EXPECT_EQ(page.m_drillStringGrid.Rows(), 2);
    EXPECT_EQ(page.m_drillStringGrid.TextMatrix(1, 0), "1");
    EXPECT_EQ(page.m_drillStringGrid.TextMatrix(0, kStringColTotalLength), "Total Length (ft)");
    EXPECT_EQ(page.m_drillStringGrid.CellBackColorAt(1, kStringColTjOd), kGridReadOnlyColor);
    EXPECT_EQ(page.m_drillStringGrid.CellBackColorAt(1, kStringColOd), kGridDefaultColor);
    EXPECT_EQ(page.m_componentDetailsGrid.Rows(), 0);
    EXPECT_EQ(page.m_strCuttingsDensity, "21.7");
    EXPECT_EQ(page.m_strMudWeightLabel, "Mud Weight (ppg)");
    EXPECT_EQ(page.m_rheometerGrid.TextMatrix(7, 0), "k");
    EXPECT_EQ(page.m_rheometerGrid.CellBackColorAt(6, 1), kGridReadOnlyColor);
    EXPECT_EQ(page.m_componentTypeNames[18], "Reamer");
    EXPECT_EQ(page.m_sectionTypeNames[6], "Riser");
    EXPECT_EQ(page.m_drillStringGrid.ColComboList(kStringColComponent).substr(0, 21), "|#0;Bit|#1;Hole Opene");
    for (int slot = 0; slot < ComponentRecord::kSlotCount; ++slot)
        EXPECT_TRUE(page.m_componentRecords[1][slot].empty());
}

struct SchemaCase {
    int code;
    int count;
    bool toolJoints;
    const char* last;
};

TEST(DrillStringPageData, SchemaGivesEachTypeItsPropertiesAndToolJointFlag) {
    DrillStringPageData page;
    const SchemaCase cases[] = {
        {kComponentBit, 8, false, "Torsional Yield (kftlbs)"},
        {kComponentCircSub, 7, false, "Torsional Yield (kftlbs)"},
        {kComponentMotor, 14, false, "Differential Pressure (psi)"},
        {kComponentTurbine, 13, false, "Torsional Yield (kftlbs)"},
        {kComponentDrillPipe, 12, true, "Range"},
        {kComponentLiner, 19, true, "Running Force Restrict. ID (in)"},
        {kComponentCasing, 19, true, "Running Force Restrict. ID (in)"},
        {kComponentReamer, 10, false, "Torsional Yield (kftlbs)"},
    };
    for (const SchemaCase& c : cases) {
        EXPECT_EQ(page.m_componentSchema.PropertyCount(c.code), c.count) << c.code;
        EXPECT_EQ(page.m_componentSchema.HasToolJoints(c.code), c.toolJoints) << c.code;
        EXPECT_EQ(page.m_componentSchema.PropertyName(c.code, c.count - 1), c.last) << c.code;
        if (c.count + 1 < ComponentTypeSchema::kToolJointText) {
            EXPECT_TRUE(page.m_componentSchema[c.code + 1][static_cast<std::size_t>(c.count + 1)].empty());
        }
    }
    EXPECT_EQ(page.m_componentSchema.PropertyName(kComponentDrillPipe, 3), "Class");
    EXPECT_EQ(page.m_componentSchema.PropertyCount(18), 0); // records past the last type stay empty
    EXPECT_EQ(page.m_componentSchema.PropertyCount(99), 0);
    // A type code as large as a file can hold is an unknown type too.
    for (const int code : {std::numeric_limits<int>::max(), std::numeric_limits<int>::max() - 1,
                           std::numeric_limits<int>::min()}) {
        EXPECT_EQ(page.m_componentSchema.PropertyCount(code), 0) << code;
        EXPECT_FALSE(page.m_componentSchema.HasToolJoints(code)) << code;
        EXPECT_EQ(page.m_componentSchema.PropertyName(code, 0), "") << code;
    }
}
