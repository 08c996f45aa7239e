// The results files of Calculate > Torque and Drag, byte for byte, against
// copies kept in tests/fixtures/torque_drag/golden/<case>/: the fixture
// project as it is, with every option on, with an expandable liner, with a
// centralised casing in metres, and the 30,000 ft benchmark well (3,000 bit
// depths). Any change in what the engine works out shows here as a changed
// digit; a new order of its additions moves only the last bits of a double,
// far below the digits the files print, and must leave them as they are.

#include "torque_drag/TorqueDragCommand.h"

#include "document/ProjectDocument.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "tests/support/Fixtures.h"
#include "tests/torque_drag/TorqueDragFixtureProject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace {

struct GoldenCase {
    const char* name;
    std::function<void(ProjectDocument&, const std::string&)> fill;
};

void FillEveryOption(ProjectDocument& doc, const std::string& folder) {
    FillTorqueDragFixture(doc, folder);
    doc.m_nBucklingFriction = 1;
    doc.m_nContactSurfaceCorrection = 1;
    doc.m_nViscousDrag = 1;
    doc.m_nCalcCasingWear = 1;
    doc.m_nIncludeOverpullInStretch = 1;
    doc.m_nBucklingLines = 2;
    doc.m_dFluidLevel = 200.0;
    EngineeringPageData& p3 = doc.m_engineeringPage;
    p3.m_strPipeSpeed = "90";
    p3.m_strOverpull = "50";
    p3.m_strBitTorque = "3";
    p3.m_strSideForceLength = "30";
    p3.m_strTndRop = "60";
    p3.m_strCasingWearFactor = "5";
    // A light string that buckles while sliding: helical friction and the
    // buckling columns carry numbers.
    p3.m_strWobSlide = "60";
}

void FillExpandableLiner(ProjectDocument& doc, const std::string& folder) {
    FillTorqueDragFixture(doc, folder);
    doc.m_outerString.m_dLength = 800.0;
    doc.m_outerString.m_dOd = 7.625;
    doc.m_outerString.m_dId = 6.875;
    doc.m_outerString.m_dWeight = 29.7;
}

void FillCentralisedCasingInMetres(ProjectDocument& doc, const std::string& folder) {
    FillTorqueDragFixture(doc, folder);
    doc.m_nLengthUnit = 3;
    MakeCentralisedCasing(doc.m_drillStringPage.m_componentRecords[5]);
}

std::set<std::string> FileNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file())
            names.insert(entry.path().filename().string());
    return names;
}

TEST(TorqueDragGoldenFiles, ResultsFilesAreByteForByteTheKeptOnes) {
    const GoldenCase cases[] = {{"fixture", FillTorqueDragFixture},
                                {"every_option", FillEveryOption},
                                {"expandable_liner", FillExpandableLiner},
                                {"centralised_casing_metres", FillCentralisedCasingInMetres},
                                {"benchmark_well", FillTorqueDragBenchmarkWell}};
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Warnings are part of some cases; the files are what is compared.
        ScriptedUserInterface ui([](const std::string&) {});
        ScratchFolder folder;
        ProjectDocument doc;
        c.fill(doc, folder.Path().string());
        ASSERT_TRUE(OnTorqueAndDrag(doc));
        ASSERT_FALSE(ui.Shown().empty());
        EXPECT_EQ(ui.Shown().back(), "Zaveza Dozudavidiz: Torque and Drag calculation complete");

        const std::filesystem::path golden =
            std::filesystem::path(FixturePath("torque_drag/golden")) / c.name;
        const std::set<std::string> written = FileNames(folder.Path());
        ASSERT_FALSE(written.empty());
        EXPECT_EQ(written, FileNames(golden));
        for (const std::string& name : written)
            EXPECT_TRUE(ReadWholeFile(folder.File(name)) == ReadWholeFile((golden / name).string())) << name;
    }
}

} // namespace
