// The data files a user reads through a path another member of the team can
// reach (the component catalogue, the fluids library, the report templates):
// where a folder of the path is that member's link, each command says which
// link stopped it and that nothing was read.

#include "document/ProjectDocument.h"
#include "input/ComponentCatalog.h"
#include "input/FluidList.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "reports/ReportTemplatesFile.h"
#include "tests/support/Fixtures.h"
#include "tests/support/OtherUsers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The team's folder team/ holds the colleague's link lib -> the reader's
// private folder, where the reader keeps his own file of the name read. Each
// command, run by the reader on team/lib/<file>, shows one message naming
// team/lib and what was not read, and leaves his file byte for byte.
TEST(DataFileLinkMessages, EachReadNamesTheLinkOfAnotherUserThatStoppedIt) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make links owned by other users here";
    struct Case {
        const char* file;
        const char* what; // as the message names it
        std::function<void(ProjectDocument& doc, const std::string& path)> read;
    };
    const Case cases[] = {
        {"Component_Catalog.txt", "the catalogue",
         [](ProjectDocument& doc, const std::string& path) {
             doc.m_strComponentCatalogFile = path;
             RunComponentCatalogCommand(doc, [](ComponentCatalog&) { ::_exit(91); });
         }},
        {"Fluids_Catalog.txt", "the fluids library",
         [](ProjectDocument& doc, const std::string& path) {
             doc.m_strFluidsCatalogFile = path;
             if (OnAddFluid(doc))
                 ::_exit(92);
         }},
        {"Report_Templates.txt", "the templates file",
         [](ProjectDocument&, const std::string& path) {
             std::vector<ReportTemplateRecord> records;
             if (ReadReportTemplates(path, records) || !records.empty())
                 ::_exit(93);
         }},
    };
    const std::string own = "Name\tValue\r\nhis own line\t1\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ScratchFolder scratch;
        ASSERT_EQ(::chmod(scratch.Path().c_str(), 0755), 0);
        const std::string team = scratch.File("team") + "/";
        const std::string priv = scratch.File("private") + "/";
        std::filesystem::create_directory(team);
        std::filesystem::create_directory(priv);
        ASSERT_EQ(::chmod(team.c_str(), 0777), 0);
        WriteWholeFile(priv + c.file, own);
        Own(priv + c.file, kSaver);
        Own(priv, kSaver);
        ASSERT_EQ(::chmod(priv.c_str(), 0700), 0);
        PlantLink(scratch.File("private"), team + "lib", kColleague);
        const std::string defaults = scratch.File("Def_Catalog.txt");
        WriteWholeFile(defaults, "the default\r\n");
        const int code = InChildProcess([&] {
            if (::setgid(kSaver) != 0 || ::setuid(kSaver) != 0)
                return kCannotArrange;
            ScriptedUserInterface ui([](const std::string&) { ::_exit(90); });
            ui.ExpectMessage(team + "lib is a link owned by another user: " + c.what + " was not read.", IDOK,
                             kProductCaption);
            ProjectDocument doc;
            doc.m_strDefCatalogFile = defaults;
            c.read(doc, team + "lib/" + c.file);
            return ui.Pending() == 0 ? 0 : 10;
        });
        if (code == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user here";
        EXPECT_EQ(code, 0);
        EXPECT_EQ(ReadWholeFile(priv + c.file), own) << "byte for byte as it was";
        EXPECT_EQ(FolderNames(priv), std::vector<std::string>{c.file}) << "nothing left beside it";
    }
}
