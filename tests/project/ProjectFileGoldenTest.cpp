// Saved project files byte for byte against copies kept in
// tests/fixtures/project/golden/: a new project, a project with every section
// filled, and the same with a 5,000-station survey. Opening each kept file and
// saving it again gives the same bytes, and the survey grid the opened file
// shows is kept too. ZZ_WRITE_GOLDEN=1 writes the copies instead of comparing
// (after a change that is meant to show).

#include "document/ProjectDocument.h"
#include "project/ProjectFile.h"
#include "tests/project/FullProjectFixture.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

std::string GridTexts(const GridModel& grid) {
    std::string texts;
    for (int r = 0; r < grid.Rows(); ++r) {
        for (int c = 0; c < grid.Cols(); ++c)
            texts += (c > 0 ? "\t" : "") + grid.TextMatrix(r, c);
        texts += '\n';
    }
    return texts;
}

void CompareWithKept(const std::string& bytes, const std::string& keptName) {
    const std::string kept = FixturePath("project/golden/" + keptName);
    if (std::getenv("ZZ_WRITE_GOLDEN"))
        WriteWholeFile(kept, bytes);
    EXPECT_TRUE(bytes == ReadWholeFile(kept)) << "differs from " << kept;
}

struct ProjectGoldenCase {
    const char* name;
    std::function<void(ProjectDocument&)> fill;
};

TEST(ProjectFileGolden, SavedAndReopenedProjectsAreTheKeptOnes) {
    const ProjectGoldenCase cases[] = {
        {"new_project", [](ProjectDocument&) {}},
        {"full_project", [](ProjectDocument& d) { FillFullProject(d); }},
        {"full_project_5000_stations", [](ProjectDocument& d) { FillFullProject(d, 5000); }},
    };
    for (const ProjectGoldenCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestUserInterface ui;
        ScratchFolder folder;
        ProjectDocument doc;
        doc.ApplyInitialRecordValues();
        c.fill(doc);
        doc.m_strProjectPath = folder.File("saved.peng");
        ASSERT_TRUE(SaveProjectFile(doc));
        CompareWithKept(ReadWholeFile(doc.m_strProjectPath), std::string(c.name) + ".peng");

        ProjectDocument opened;
        opened.ApplyInitialRecordValues();
        opened.m_strProjectPath = FixturePath(std::string("project/golden/") + c.name + ".peng");
        ASSERT_TRUE(LoadProjectFile(opened));
        CompareWithKept(GridTexts(opened.m_surveysPage.m_surveyGrid), std::string(c.name) + ".grid");
        opened.m_strProjectPath = folder.File("resaved.peng");
        ASSERT_TRUE(SaveProjectFile(opened));
        CompareWithKept(ReadWholeFile(opened.m_strProjectPath), std::string(c.name) + ".reopened.peng");
    }
}

} // namespace
