// A project saved while the casing design window kept its own copy of the
// water depth opens with the project's one water depth; where the two
// disagreed the engineer is told, since the casing loads move with it.

#include "document/ProjectDocument.h"
#include "project/ProjectFile.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct OldCopyCase {
    const char* name;
    const char* projectDepth; // the pressure-gradients window's water depth
    const char* casingCopy;   // the casing design window's copy (kick grid cell 6)
    const char* expectedDepth;
    const char* expectedWarning; // empty: no message
};

} // namespace

TEST(CasingWaterDepthFile, AnOldCasingCopyGivesWayToTheProjectsWaterDepthAndADisagreementIsTold) {
    const OldCopyCase cases[] = {
        {"only the casing window had one", "0", "1000", "1000", ""},
        {"both the same", "1000", "1000", "1000", ""},
        {"no copy", "800", "", "800", ""},
        {"the two disagree", "800", "1000", "800",
         "Warning: the casing design held its own water depth of 1000 ft, and the pressure gradients 800 ft. "
         "The casing loads now use the project's one water depth, 800 ft: calculate the casing design again "
         "to see its loads under it."},
    };
    for (const OldCopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectDocument source;
        source.ApplyInitialRecordValues();
        source.m_pressureGradients.m_strWaterDepth = c.projectDepth;
        // Kick intensity, KT volume, safety margin, gas gradient, sea water,
        // water depth: the casing window's saved kick grid of the old form.
        source.m_pressureGradients.m_strCasingKickTolerance =
            std::string("0.5|50|100|0.11|8.55|") + c.casingCopy + "#";
        const std::string written = ProjectFileText(source);

        TestUserInterface ui;
        if (*c.expectedWarning)
            ui.ExpectMessage(c.expectedWarning);
        ProjectDocument opened;
        opened.ApplyInitialRecordValues();
        ASSERT_TRUE(ReadProjectFileText(opened, written));
        EXPECT_EQ(opened.m_pressureGradients.m_strWaterDepth, c.expectedDepth);
        // The copy is gone: nothing is left to stand against a later change.
        EXPECT_EQ(opened.m_pressureGradients.m_strCasingKickTolerance, "0.5|50|100|0.11|8.55|#");
    }
}
