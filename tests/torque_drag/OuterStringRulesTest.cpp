// The outer-string window's rules on a project: defaults and the reset of a
// mistyped number, the catalogue, Save, and the shrinkage's checks and result.
#include "torque_drag/OuterStringRules.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/torque_drag/TorqueDragFixtureProject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

class OuterStringRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        FillTorqueDragFixture(doc, folder.Path().string());
        doc.m_bProjectSaved = 1;
    }
    // A 7 in liner of 500 ft with its friction factors.
    void TypeLiner(OuterStringRules& rules) {
        rules.m_strFields[kOuterLength] = "500";
        rules.m_strFields[kOuterOd] = "7";
        rules.m_strFields[kOuterId] = "6.276";
        rules.m_strFields[kOuterWeight] = "26";
        rules.m_strFields[kOuterPickUpFriction] = "0.3";
        rules.m_strFields[kOuterSlackOffFriction] = "0.3";
    }

    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument doc;
};

TEST_F(OuterStringRulesTest, DefaultsAndTheResetOfAMistypedNumber) {
    OuterStringRules rules(doc);
    EXPECT_EQ(rules.m_strFields[kOuterLength], "0.0");
    EXPECT_EQ(rules.m_strFields[kOuterYieldStrength], "100000");
    EXPECT_EQ(rules.m_strFields[kOuterShrinkageFactor], "1");
    EXPECT_EQ(rules.m_strFields[kOuterExpansionFactor], "0.147");
    EXPECT_EQ(rules.m_strFields[kOuterGrade], "");
    EXPECT_EQ(rules.m_strShrinkage, "0.0");
    EXPECT_EQ(rules.m_strTopOfLiner, "0.0");

    const struct {
        int field;
        const char* typed;
        const char* shown;
    } cases[] = {
        {kOuterYieldStrength, "8x", "100000.0"}, {kOuterShrinkageFactor, "k", "1.0"},
        {kOuterExpansionFactor, "e", "0.147"},   {kOuterLength, "a", "0.0"},
        {kOuterCollapse, "1,2,3", "0.0"},        {kOuterBurst, "7500.5", "7500.5"},
        {kOuterGrade, "L-80", "L-80"},           {kOuterDescription, "7in x", "7in x"},
    };
    for (const auto& c : cases) {
        rules.m_strFields[static_cast<size_t>(c.field)] = c.typed;
        rules.OnEdit(c.field);
        EXPECT_EQ(rules.m_strFields[static_cast<size_t>(c.field)], c.shown) << c.typed;
    }
}

TEST_F(OuterStringRulesTest, OpeningFormatsTheRecord) {
    doc.m_outerString.m_dLength = 512.345;
    doc.m_outerString.m_dExpansionFactor = 0.15;
    doc.m_outerString.m_strGrade = "L-80";
    OuterStringRules rules(doc);
    rules.OnOpen();
    EXPECT_EQ(rules.m_strFields[kOuterLength], "512.35");
    EXPECT_EQ(rules.m_strFields[kOuterExpansionFactor], "0.150");
    EXPECT_EQ(rules.m_strFields[kOuterYieldStrength], "100000.00");
    EXPECT_EQ(rules.m_strFields[kOuterGrade], "L-80");
}

// A bar and millimetre project sees the strengths in bar and the drift and
// expanded sizes in mm, while the record keeps psi and inches:
//   80,000 psi / 14.5037738 psi per bar = 5,515.81 bar
//   7,240 psi / 14.5037738              =   499.18 bar
//   6.059 in x 25.4 mm per in           =   153.899 mm
//   100,000 psi (the default yield)     = 6,894.8 bar
// Typed 6,000 bar is 6,000 x 14.5037738 = 87,022.64 psi, typed 155 mm is
// 155 / 25.4 = 6.10236 in; fields left as opened keep the record's values.
TEST_F(OuterStringRulesTest, StrengthsAndSizesInTheProjectsUnits) {
    doc.m_nPressureUnit = 2;
    doc.m_nDiameterUnit = 2;
    OuterStringData& r = doc.m_outerString;
    r.m_dYieldStrength = 80000.0;
    r.m_dBurst = 7240.0;
    r.m_dCollapse = 5410.0;
    r.m_dDriftId = 6.059;
    r.m_dExpandedOd = 7.5;
    OuterStringRules rules(doc);
    rules.OnOpen();
    EXPECT_EQ(rules.m_strFields[kOuterYieldStrength], "5515.81");
    EXPECT_EQ(rules.m_strFields[kOuterBurst], "499.18");
    EXPECT_EQ(rules.m_strFields[kOuterDriftId], "153.899");
    EXPECT_EQ(rules.PressureUnitLabel(), "bar");
    EXPECT_EQ(rules.DiameterUnitLabel(), "mm");

    rules.m_strFields[kOuterYieldStrength] = "8x";
    EXPECT_TRUE(rules.OnEdit(kOuterYieldStrength));
    EXPECT_EQ(rules.m_strFields[kOuterYieldStrength], "6894.8");

    rules.m_strFields[kOuterYieldStrength] = "6000";
    rules.m_strFields[kOuterExpandedOd] = "155";
    rules.OnSave();
    EXPECT_NEAR(r.m_dYieldStrength, 87022.64, 0.01);
    EXPECT_NEAR(r.m_dExpandedOd, 6.10236, 0.00001);
    EXPECT_EQ(r.m_dBurst, 7240.0);
    EXPECT_EQ(r.m_dCollapse, 5410.0);
    EXPECT_EQ(r.m_dDriftId, 6.059);
}

TEST_F(OuterStringRulesTest, CatalogFillsFromTheChoiceAndClearsIt) {
    OuterStringRules rules(doc);
    rules.OnOpen();
    const auto before = rules.m_strFields;
    // Nothing chosen: nothing changes.
    EXPECT_FALSE(rules.OnCatalog([this] {
        EXPECT_EQ(doc.m_nCatalogComponentType, 16);
        EXPECT_EQ(doc.m_nCatalogCaller, 999);
    }));
    EXPECT_EQ(rules.m_strFields, before);

    const std::string analysis = doc.m_strAnalysisText = "kept";
    EXPECT_TRUE(rules.OnCatalog([this] {
        doc.m_strCatalogSelection = {"7", "6.276", "L-80", "40", "26"};
        doc.m_strCatalogSelectionExtra = "7in 26# L-80";
    }));
    EXPECT_EQ(rules.m_strFields[kOuterOd], "7");
    EXPECT_EQ(rules.m_strFields[kOuterId], "6.276");
    EXPECT_EQ(rules.m_strFields[kOuterGrade], "L-80");
    EXPECT_EQ(rules.m_strFields[kOuterLength], "40");
    EXPECT_EQ(rules.m_strFields[kOuterWeight], "26");
    EXPECT_EQ(rules.m_strFields[kOuterDescription], "7in 26# L-80");
    for (const std::string& text : doc.m_strCatalogSelection)
        EXPECT_EQ(text, "");
    EXPECT_EQ(doc.m_strCatalogSelectionExtra, "");
    EXPECT_EQ(doc.m_strAnalysisText, analysis);
}

TEST_F(OuterStringRulesTest, SaveWritesEveryFieldAndMarksTheProjectChanged) {
    OuterStringRules rules(doc);
    TypeLiner(rules);
    rules.m_strFields[kOuterBurst] = "7240abc";
    rules.m_strFields[kOuterCollapse] = "x";
    rules.m_strFields[kOuterGrade] = "L-80";
    rules.OnSave();
    const OuterStringData& r = doc.m_outerString;
    EXPECT_EQ(r.m_dLength, 500.0);
    EXPECT_EQ(r.m_dOd, 7.0);
    EXPECT_EQ(r.m_dPickUpFriction, 0.3);
    EXPECT_EQ(r.m_dYieldStrength, 100000.0);
    EXPECT_EQ(r.m_dBurst, 7240.0);
    EXPECT_EQ(r.m_dCollapse, 0.0);
    EXPECT_EQ(r.m_strGrade, "L-80");
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

TEST_F(OuterStringRulesTest, FailedChecksShowOneMessageAndKeepTheResults) {
    OuterStringRules rules(doc);
    TypeLiner(rules);
    rules.m_strFields[kOuterSlackOffFriction] = "0.0";
    doc.m_drillStringPage.m_componentRecords[2][3] = "";
    doc.m_outerString.m_rows = {{1.0, 2.0}};
    ui.ExpectMessage("One or more BHA components has no ID entered\nIncomplete friction factors\n");
    EXPECT_FALSE(rules.OnCalculateShrinkage());
    EXPECT_EQ(rules.m_strShrinkage, "0.0");
    EXPECT_EQ(rules.m_strTopOfLiner, "0.0");
    EXPECT_EQ(doc.m_outerString.m_rows, (std::vector<std::vector<double>>{{1.0, 2.0}}));
    EXPECT_EQ(doc.m_bProjectSaved, 1);
}

TEST_F(OuterStringRulesTest, ShrinkageFillsTheProfileAndTheTopOfLiner) {
    OuterStringRules rules(doc);
    TypeLiner(rules);
    ASSERT_TRUE(rules.OnCalculateShrinkage());
    // 500 ft of travel below the liner top in 5 ft steps.
    ASSERT_EQ(doc.m_outerString.m_rows.size(), 100u);
    EXPECT_NEAR(doc.m_outerString.m_rows.back()[0], 500.0, 1e-6);
    double shrinkage = 0.0;
    for (const std::vector<double>& row : doc.m_outerString.m_rows)
        shrinkage += 5.0 * row[1];
    EXPECT_EQ(rules.m_strShrinkage, FormatFixed(std::fabs(shrinkage), 2));
    EXPECT_EQ(rules.m_strTopOfLiner, FormatFixed(1500.0 - 500.0 + shrinkage, 2));
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}
