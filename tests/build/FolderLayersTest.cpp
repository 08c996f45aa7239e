// The source tree keeps its layers: every include of every file is checked
// against cmake/FolderLayers.txt, and the check itself is shown to catch the
// includes that break them.
#include "tests/build/FolderLayers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string ReadTable() {
    std::ifstream in(std::string(ZZ_SOURCE_DIR) + "/cmake/FolderLayers.txt");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// A small tree in the project's shape.
const char* const kSmallTable = R"(
# layer     folder           uses
foundation  platform/ui
foundation  base             platform/ui
engines     engines/surveys  base
engines     engines/hydraulics base
document    document         base engines/surveys
features    charts           document
features    input            document charts
app         app              input
)";

} // namespace

TEST(FolderLayers, TheTableIsSound) {
    std::vector<std::string> errors;
    const FolderLayerTable table = ParseFolderLayerTable(ReadTable(), errors);
    EXPECT_EQ(Lines(errors), "");
    EXPECT_GE(table.layers.size(), 5u);
}

TEST(FolderLayers, EveryIncludeOfTheTreeKeepsTheLayers) {
    std::vector<std::string> errors;
    const FolderLayerTable table = ParseFolderLayerTable(ReadTable(), errors);
    const std::vector<SourceFile> files = ReadSourceTree(ZZ_SOURCE_DIR);
    ASSERT_GT(files.size(), 100u);
    EXPECT_EQ(Lines(CheckFolderLayers(table, files)), "");
}

TEST(FolderLayers, BrokenIncludesAreNamedWithTheirFile) {
    const struct {
        const char* name;
        SourceFile file;
        const char* expected; // a part of the one problem reported; empty: none
    } cases[] = {
        {"down a layer", {"input/Page.cpp", "#include \"engines/surveys/CSurveys.h\"\n"}, ""},
        {"own layer, declared", {"input/Page.cpp", "#include \"charts/ChartFormat.h\"\n"}, ""},
        {"base to document", {"base/Units.cpp", "#include \"document/ProjectDocument.h\"\n"},
         "base/Units.cpp: #include \"document/ProjectDocument.h\" runs up from layer foundation to layer document"},
        {"engine to document", {"engines/surveys/CSurveys.cpp", "  #  include \"document/ProjectDocument.h\"\n"},
         "engines/surveys/CSurveys.cpp: #include \"document/ProjectDocument.h\" runs up"},
        {"engine test to document", {"tests/engines/surveys/CSurveysTest.cpp", "#include \"document/X.h\"\n"},
         "runs up from layer engines to layer document"},
        {"feature to app", {"input/Page.cpp", "#include \"app/MainMenu.h\"\n"}, "runs up"},
        {"declared through base", {"engines/surveys/CSurveys.cpp", "#include \"platform/ui/UserInterface.h\"\n"}, ""},
        {"not declared", {"engines/surveys/CSurveys.cpp", "#include \"engines/hydraulics/CHydraulics.h\"\n"},
         "which the uses of engines/surveys in cmake/FolderLayers.txt do not"},
        {"core to gui", {"input/Page.cpp", "#include \"input/gui/Window.h\"\n"}, "brings a gui/ header into core code"},
        {"gui to lower gui", {"input/gui/Window.cpp", "#include \"charts/gui/Chart.h\"\n"}, ""},
        {"no folder", {"stray/File.cpp", ""}, "stray/File.cpp: lies in no folder"},
    };
    std::vector<std::string> errors;
    const FolderLayerTable table = ParseFolderLayerTable(kSmallTable, errors);
    ASSERT_EQ(Lines(errors), "");
    for (const auto& c : cases) {
        const std::vector<std::string> problems = CheckFolderLayers(table, {c.file});
        if (std::string(c.expected).empty()) {
            EXPECT_EQ(Lines(problems), "") << c.name;
        } else {
            ASSERT_EQ(problems.size(), 1u) << c.name << "\n" << Lines(problems);
            EXPECT_NE(problems[0].find(c.expected), std::string::npos) << c.name << "\n" << problems[0];
        }
    }
}

TEST(FolderLayers, TwoFeatureFoldersIncludingEachOtherCloseACircle) {
    std::vector<std::string> errors;
    const FolderLayerTable table = ParseFolderLayerTable(kSmallTable, errors);
    const std::vector<std::string> problems =
        CheckFolderLayers(table, {{"input/Page.cpp", "#include \"charts/Chart.h\"\n"},
                                  {"charts/Chart.cpp", "#include \"input/Page.h\"\n"}});
    const std::string text = Lines(problems);
    EXPECT_NE(text.find("charts/Chart.cpp: #include \"input/Page.h\" closes a circle"), std::string::npos) << text;
    EXPECT_NE(text.find("input/Page.cpp: #include \"charts/Chart.h\" closes a circle"), std::string::npos) << text;
}

// The project file's reading and writing stand below the File menu's
// commands: a save reports what happened and the command decides what to
// offer, so no file of the folder calls back into the one that calls it.
TEST(FolderLayers, TheProjectAndBaseFoldersHaveNoCircleOfFiles) {
    EXPECT_EQ(Lines(CheckFileCircles(ReadSourceTree(ZZ_SOURCE_DIR), {"base", "project"})), "");
}

TEST(FolderLayers, TwoFilesOfAFolderIncludingEachOtherCloseACircle) {
    const std::vector<SourceFile> files{
        {"project/ProjectFile.cpp", "#include \"project/ProjectFile.h\"\n#include \"project/ProjectCommands.h\"\n"},
        {"project/ProjectCommands.cpp", "#include \"project/ProjectFile.h\"\n"},
        {"project/BhaFile.cpp", "#include \"project/ProjectFile.h\"\n#include \"input/Page.h\"\n"},
        // Through a third file of the folder.
        {"base/A.cpp", "#include \"base/B.h\"\n"},
        {"base/B.h", "#include \"base/C.h\"\n"},
        {"base/C.cpp", "#include \"base/A.h\"\n"},
    };
    EXPECT_EQ(Lines(CheckFileCircles(files, {"project", "base"})),
              "base/A <-> base/B closes a circle of files\n"
              "base/A <-> base/C closes a circle of files\n"
              "base/B <-> base/C closes a circle of files\n"
              "project/ProjectCommands <-> project/ProjectFile closes a circle of files\n");
    EXPECT_EQ(Lines(CheckFileCircles(files, {"input"})), "") << "only the folders asked for";
}

TEST(FolderLayers, AFaultyTableIsRefused) {
    const struct {
        const char* table;
        const char* expected;
    } cases[] = {
        {"low a\nhigh b a\nlow c\n", "layer low appears again"},
        {"low a b\nhigh b\n", "a uses b of a higher layer"},
        {"one a b\none b a\n", "come back to it"},
        {"one a z\n", "a uses z, which is no folder"},
        {"one a\none a\n", "folder a listed twice"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        ParseFolderLayerTable(c.table, errors);
        EXPECT_NE(Lines(errors).find(c.expected), std::string::npos) << c.table << "\n" << Lines(errors);
    }
}
