// A report saved as a workbook or as a PDF, by a member of a well team as
// themselves, into the team's shared folder where another member replaced a
// folder of the path by a link: such a link is never followed, only the
// saver's own.

#include "base/FileSave.h"
#include "base/SaveMessages.h"
#include "platform/printkit/gui/QtPrintKit.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/spreadsheet/Workbook.h"
#include "tests/support/Fixtures.h"
#include "tests/support/OtherUsers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// The team's folder team/ (any member may write it, real/ in it) and the
// saver's private folder private/ with his own report of the same name. The
// colleague puts a link jobs -> private/ in team/; the saver's own link mine
// -> real/ is there too. A workbook and a PDF saved through jobs/ are refused
// with the message naming team/jobs, the saver's own report stays byte for
// byte and nothing is left beside it; saved through mine/, they land in
// real/.
TEST(ReportSaves, AWorkbookOrPdfIsNeverSavedThroughAnotherUsersFolderLink) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make links owned by other users here";
    QtPrintKit kit;
    const std::string own = "his own report, 31 bytes long\r\n";
    struct Case {
        const char* what;
        const char* name; // the report's file name
        const char* via;  // the folder of team/ the path goes through
        bool refused;
        const char* starts; // how the saved file starts where it is followed
    };
    const Case cases[] = {
        {"a workbook through another user's link", "report.xlsx", "jobs", true, "PK"},
        {"a PDF through another user's link", "report.pdf", "jobs", true, "%PDF"},
        {"a workbook through the saver's own link", "report.xlsx", "mine", false, "PK"},
        {"a PDF through the saver's own link", "report.pdf", "mine", false, "%PDF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch;
        ASSERT_EQ(::chmod(scratch.Path().c_str(), 0755), 0);
        const std::string team = scratch.File("team") + "/";
        const std::string priv = scratch.File("private") + "/";
        std::filesystem::create_directories(team + "real");
        std::filesystem::create_directory(priv);
        // team/ is open to every member with the sticky bit: anyone may plant
        // a link there, no one may move another's; so is real/, where no one
        // may replace the saver's report (a save into a folder of root's
        // that anyone may replace files in would ask first).
        ASSERT_EQ(::chmod(team.c_str(), 01777), 0);
        ASSERT_EQ(::chmod((team + "real").c_str(), 01777), 0);
        WriteWholeFile(priv + c.name, own);
        Own(priv + c.name, kSaver);
        Own(priv, kSaver);
        ASSERT_EQ(::chmod(priv.c_str(), 0700), 0);
        PlantLink(scratch.File("private"), team + "jobs", kColleague);
        PlantLink(team + "real", team + "mine", kSaver);
        const std::string path = team + c.via + "/" + c.name;
        const std::string message =
            team + "jobs is a link owned by another user: the file was not saved there. Use Save As to choose a file.";
        const bool workbook = std::string(c.name).find(".xlsx") != std::string::npos;
        const int code = InChildProcess([&] {
            if (::setgid(kSaver) != 0 || ::setuid(kSaver) != 0)
                return kCannotArrange;
            if (workbook) {
                Workbook book;
                book.AddSheet("Hookloads")->WriteNumber(0, 0, 182.5);
                const bool saved = book.Save(path);
                if (saved == c.refused)
                    return 10;
                if (c.refused && (!book.LastSaveRefused() || book.LastError() != message))
                    return 11;
                return 0;
            }
            PrintDocument document("Hookloads");
            document.Write(2.0, 2.0, PrintPos::kFree, PrintPos::kFree, "Hookload 182.5 klbs");
            const bool saved = document.Write(path);
            if (saved == c.refused)
                return 20;
            if (c.refused && (LastFileReplace().link != team + "jobs" || FileSaveFailureMessage(path, "") != message))
                return 21;
            return 0;
        });
        if (code == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user here";
        EXPECT_EQ(code, 0);
        EXPECT_EQ(ReadWholeFile(priv + c.name), own) << "byte for byte as it was";
        EXPECT_EQ(FolderNames(priv), std::vector<std::string>{c.name}) << "nothing left beside it";
        const std::string real = ReadWholeFile(team + "real/" + c.name);
        if (c.refused)
            EXPECT_EQ(FolderNames(team + "real"), std::vector<std::string>{});
        else
            EXPECT_EQ(real.substr(0, std::string(c.starts).size()), c.starts);
    }
}
