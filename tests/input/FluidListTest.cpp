/*
 * Checks the path between a tab-separated fluids library on disk and the fluid list and mud fields
 * of the drill string page, in both directions. A typical test writes the library, fills the list,
 * sets the selection as a user would, then calls the handler and reads back the page or the file.
 * The list is a snapshot of names, so the file can change beneath it before a pick is handled.
 * Expected messages are registered before the call that shows them.
 */
#include "input/FluidList.h"

#include "document/ProjectDocument.h"
#include "input/FluidCatalogFile.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

const char* const kHeading = "Description\tWeight (ppg)\tPV\tYP\t600\t300\t200\t100\t6\t3\t10 Sec Gel (lbf/100ft^2)\t"
                             "10 Min Gel (lbf/100ft^2)\tVis (sec/quart)\tTemp (deg C)\t\r\n";

std::string ThreeFluids() {
    return std::string(kHeading) + "Water Based Mud\t10.0\t20\t15\t55\t35\t28\t20\t6\t5\t5\t9\t45\t49.00\t\r\n" +
           "Sea Water\t8.55\t1\t0\t2\t1\t1\t1\t0\t0\t0\t0\t26\t20.00\t\r\n" +
           "Oil Based Mud\t12.5\t28\t16\t72\t44\t35\t24\t9\t8\t10\t16\t60\t49.00\t\r\n";
}

// Gives a test its own document with both fluid paths set to names from a scratch folder. An empty
// library text writes nothing, so it stands for a missing file, not an empty one. The defaults
// file is not written here; a test that resets must write it first.
struct FluidListFixture {
    ScratchFolder folder;
    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    FluidListFixture(const std::string& library) {
        doc->m_strFluidsCatalogFile = folder.File("Fluids_Catalog.txt");
        doc->m_strDefFluidsFile = folder.File("Def_Fluids.txt");
        if (!library.empty())
            WriteWholeFile(doc->m_strFluidsCatalogFile, library);
    }
    DrillStringPageData& Page() { return doc->m_drillStringPage; }
};

} // namespace

TEST(FluidList, FillsTheNamesInFileOrderWithNothingSelected) {
    TestUserInterface ui;
    FluidListFixture f(ThreeFluids());
    f.Page().m_nFluidSelection = 1;
    FillFluidList(*f.doc);
    EXPECT_EQ(f.Page().m_fluidNames, (std::vector<std::string>{"Water Based Mud", "Sea Water", "Oil Based Mud"}));
    EXPECT_EQ(f.Page().m_nFluidSelection, -1);
}

TEST(FluidList, MissingLibraryGivesAnEmptyList) {
    TestUserInterface ui;
    FluidListFixture f("");
    f.Page().m_fluidNames = {"Stale"};
    ui.ExpectMessage("Error: Fluids library not found");
    FillFluidList(*f.doc);
    EXPECT_TRUE(f.Page().m_fluidNames.empty());
}

TEST(FluidList, PickingAFluidFillsThePageInItsUnit) {
    TestUserInterface ui;
    FluidListFixture f(ThreeFluids());
    f.doc->m_nMudWeightUnit = 2; // sg
    f.doc->m_bProjectSaved = 1;
    FillFluidList(*f.doc);
    f.Page().m_nFluidSelection = 0;
    OnFluidListCloseUp(*f.doc);
    // 10.0 ppg shown in sg is 10.0 / 8.3454 = 1.198; PV and YP carry no conversion.
    EXPECT_EQ(f.Page().m_strMudWeight, "1.198");
    EXPECT_EQ(f.Page().m_strPlasticViscosity, "20");
    EXPECT_EQ(f.Page().m_strYieldPoint, "15");
    const std::vector<std::string> readings{"55", "35", "28", "20", "6", "5"};
    // Grid rows 0 to 5 take the readings from 600 down to 3, in the order of the library's
    // columns.
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(f.Page().m_rheometerGrid.TextMatrix(row, 1), readings[static_cast<std::size_t>(row)]);
    EXPECT_EQ(f.Page().m_nFluidSelection, 0);
    EXPECT_EQ(f.doc->m_bProjectSaved, 0);
    // n and K follow the new readings.
    EXPECT_FALSE(f.Page().m_rheometerGrid.TextMatrix(6, 1).empty());
}

TEST(FluidList, AFluidGoneFromTheLibraryChangesNothing) {
    TestUserInterface ui;
    FluidListFixture f(ThreeFluids());
    FillFluidList(*f.doc);
    // The list still shows three names while the file now holds Sea Water alone. Index 0 meant
    // Water Based Mud but would now hit Sea Water, so the pick has to go by name. The page keeps
    // its values and the list is read again.
    WriteWholeFile(f.doc->m_strFluidsCatalogFile, std::string(kHeading) + "Sea Water\t8.55\t1\t0\t\r\n");
    f.Page().m_strMudWeight = "9.5";
    f.Page().m_strPlasticViscosity = "12";
    f.Page().m_nFluidSelection = 0;
    ui.ExpectMessage("Error: Fluid not found in library");
    OnFluidListCloseUp(*f.doc);
    EXPECT_EQ(f.Page().m_strMudWeight, "9.5");
    EXPECT_EQ(f.Page().m_strPlasticViscosity, "12");
    EXPECT_EQ(f.Page().m_fluidNames, (std::vector<std::string>{"Sea Water"}));
    EXPECT_EQ(f.Page().m_nFluidSelection, -1);
}

TEST(FluidList, AddFluidAppendsUniqueNamesAndReplacesTheFileWhole) {
    TestUserInterface ui;
    FluidListFixture f(ThreeFluids());
    f.doc->m_nMudWeightUnit = 2;
    f.Page().m_strMudWeight = "1.2";
    f.Page().m_strPlasticViscosity = "20";
    f.Page().m_strYieldPoint = "15";
    // Three equal calls must see each other's result in the file, or the names would repeat.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(OnAddFluid(*f.doc));
    FillFluidList(*f.doc);
    EXPECT_EQ(f.Page().m_fluidNames,
              (std::vector<std::string>{"Water Based Mud", "Sea Water", "Oil Based Mud", "New Fluid", "New Fluid(2)",
                                        "New Fluid(3)"}));
    const std::string text = ReadWholeFile(f.doc->m_strFluidsCatalogFile);
    // The old text has to survive byte for byte as the start of the new file.
    EXPECT_EQ(text.substr(0, ThreeFluids().size()), ThreeFluids());
    // 1.2 sg is 10.014 ppg; every field followed by a TAB, CRLF line ends.
    EXPECT_NE(text.find("New Fluid(3)\t10.014\t20\t15\t\t\t\t\t\t\t\t\t\t\t\r\n"), std::string::npos) << text;
}

TEST(FluidList, AddFluidNeverCreatesAMissingLibrary) {
    TestUserInterface ui;
    FluidListFixture f("");
    ui.ExpectMessage(FluidCatalogOpenErrorText(f.doc->m_strFluidsCatalogFile, 2));
    EXPECT_FALSE(OnAddFluid(*f.doc));
    EXPECT_FALSE(std::filesystem::exists(f.doc->m_strFluidsCatalogFile));
}

TEST(FluidList, UniqueNamesKeepTheirBaseBeyondNine) {
    std::vector<std::string> taken{"Mud"};
    // With Mud to Mud(11) taken, the number has grown to two digits; the answer must still be the
    // plain base plus one number.
    for (int i = 2; i <= 11; ++i)
        taken.push_back("Mud(" + std::to_string(i) + ")");
    EXPECT_EQ(UniqueFluidName("Mud", [&](const std::string& name) {
                  return std::find(taken.begin(), taken.end(), name) != taken.end();
              }),
              "Mud(12)");
}

TEST(FluidList, ALineIsReadToItsHundredthField) {
    std::string line;
    for (int i = 0; i < 101; ++i)
        line += "f" + std::to_string(i) + "\t";
    std::vector<std::string> fields;
    SplitLineFields(line, '\t', fields);
    ASSERT_EQ(fields.size(), 100u);
    EXPECT_EQ(fields[0], "f0");
    EXPECT_EQ(fields[99], "f99");
    // The vector still holds the first call's 100 fields. Index 3 lies past this line's three
    // fields and must read empty, not the old f3.
    SplitLineFields("a\t\tc", '\t', fields);
    EXPECT_EQ(fields[1], "");
    EXPECT_EQ(fields[2], "c");
    EXPECT_EQ(fields[3], "");
}

TEST(FluidList, PickFromTheEditorAndResetToDefault) {
    TestUserInterface ui;
    FluidListFixture f(ThreeFluids());
    WriteWholeFile(f.doc->m_strDefFluidsFile, std::string(kHeading) + "Spud Mud\t9.0\t12\t22\t\r\n");
    // No FillFluidList came before, so closing the editor has to load the list itself before index
    // 2 can pick Oil Based Mud, PV 28.
    OnFluidLibraryClosed(*f.doc, 2, 0);
    EXPECT_EQ(f.Page().m_nFluidSelection, 2);
    EXPECT_EQ(f.Page().m_strPlasticViscosity, "28");

    ui.ExpectMessage("Warning: Fluids catalogue reset to default");
    // Here -1 is no pick and 1 asks for the reset, which puts the defaults file's fluids in the
    // list.
    OnFluidLibraryClosed(*f.doc, -1, 1);
    EXPECT_EQ(f.Page().m_fluidNames, (std::vector<std::string>{"Spud Mud"}));
    EXPECT_EQ(f.Page().m_nFluidSelection, -1);
}
