// The source tree keeps its layers: every include of every file is checked
// against cmake/FolderLayers.txt, and the check itself is shown to catch the
// includes that break them.
#include "tests/build/FolderLayers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace {

// A file that cannot be opened yields an empty string, not a failure, so callers must notice an
// empty table themselves.
std::string ReadTable() {
    std::ifstream in(std::string(ZZ_SOURCE_DIR) + "/cmake/FolderLayers.txt");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Comparing the joined text with "" makes a failing test print the problems themselves instead of
// just their number.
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
    // An empty text parses without errors, so the check on `errors` alone would pass if the table
    // file were not found. The minimum layer count catches that.
    EXPECT_GE(table.layers.size(), 5u);
}

// Circles between the files of one folder that the tree held when that
// check came in, each still to be broken; no other may appear. The unit
// commands and the Units menu's conversion are not among them: the menu
// calls the commands, never the other way.
const std::set<std::string> kKnownFileCircles = {
    "document/SurveyGridColumns", "document/SurveysPageData",
    "project/ProjectCommands", "project/ProjectFile",
    "platform/spreadsheet/Workbook", "platform/spreadsheet/XlsxWorkbookWriter",
    "hydraulics/gui/CPressureGrads", "hydraulics/gui/HydraulicsWindows",
    "platform/printkit/FixedPitchPrintMeasurer", "platform/printkit/PrintMeasurer",
    "platform/printkit/gui/QtPrintGlyphTable", "platform/printkit/gui/QtPrintGlyphTables",
    "platform/printkit/gui/QtPrintMeasurer",
    "wellsite_tools/LinerTallyWorkbook", "wellsite_tools/StringTallyWorkbook", "wellsite_tools/TallyBhaWorkbook",
    "wellsite_tools/TallySchematicWorkbooks", "wellsite_tools/TallySheet",
};

// Picks the two unit names out of a message built by `CheckFolderLayers`, so the wording there and
// the search strings here must change together. Circles between folders read "closes a circle: "
// without "inside" and are therefore never excused.
bool IsKnownFileCircle(const std::string& problem) {
    const size_t at = problem.find(" closes a circle inside ");
    if (at == std::string::npos)
        return false;
    // The search starts at `at` because the message already has a ": " after the file path. If
    // nothing is found, the next search starts at npos and also finds nothing, so one test
    // afterwards covers both.
    const size_t back = problem.find(": ", at);
    const size_t from = problem.find(" includes back from ", back);
    if (back == std::string::npos || from == std::string::npos)
        return false;
    const std::string target = problem.substr(back + 2, from - back - 2);
    // 20 is the length of " includes back from ", spaces included; the rest of the message is the
    // including unit.
    const std::string source = problem.substr(from + 20);
    // Both ends must be listed. A known unit that forms a circle with an unlisted one is still
    // reported.
    return kKnownFileCircles.count(target) > 0 && kKnownFileCircles.count(source) > 0;
}

TEST(FolderLayers, EveryIncludeOfTheTreeKeepsTheLayers) {
    std::vector<std::string> errors;
    const FolderLayerTable table = ParseFolderLayerTable(ReadTable(), errors);
    const std::vector<SourceFile> files = ReadSourceTree(ZZ_SOURCE_DIR);
    // With a wrong root or too strict a filter there would be few includes to check and the test
    // would pass for nothing; the lower bound stops that.
    ASSERT_GT(files.size(), 100u);
    std::vector<std::string> problems = CheckFolderLayers(table, files);
    // `remove_if` only moves the kept problems to the front, and `erase` then drops the rest, so
    // whatever is left is a new break.
    problems.erase(std::remove_if(problems.begin(), problems.end(), IsKnownFileCircle), problems.end());
    EXPECT_EQ(Lines(problems), "");
}

// Each case is checked as a tree of one file. No circle can arise from these includes, so a case
// shows a single rule at work.
TEST(FolderLayers, BrokenIncludesAreNamedWithTheirFile) {
    const struct {
        const char* name;
        SourceFile file;
        // The text is searched for inside the message, so a case may give just the part that tells
        // its rule from the others.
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
    // Stops here if the small table itself is faulty, since the cases below would then fail for
    // the wrong reason.
    ASSERT_EQ(Lines(errors), "");
    for (const auto& c : cases) {
        const std::vector<std::string> problems = CheckFolderLayers(table, {c.file});
        if (std::string(c.expected).empty()) {
            EXPECT_EQ(Lines(problems), "") << c.name;
        } else {
            // Must be an ASSERT: `problems[0]` is read next and does not exist when nothing was
            // reported. The exact count also shows that one broken include does not set off
            // further messages.
            ASSERT_EQ(problems.size(), 1u) << c.name << "\n" << Lines(problems);
            EXPECT_NE(problems[0].find(c.expected), std::string::npos) << c.name << "\n" << problems[0];
        }
    }
}

// input and charts share the features layer, so neither include runs upward and only the circle
// rule can catch the pair. Both includes are named, since either could be the one to remove.
TEST(FolderLayers, TwoFeatureFoldersIncludingEachOtherCloseACircle) {
    std::vector<std::string> errors;
    const FolderLayerTable table = ParseFolderLayerTable(kSmallTable, errors);
    const std::vector<std::string> problems =
        CheckFolderLayers(table, {{"input/Page.cpp", "#include \"charts/Chart.h\"\n"},
                                  {"charts/Chart.cpp", "#include \"input/Page.h\"\n"}});
    // The text is searched instead of counted because there are three problems: the two circle
    // lines, and one more because the uses of charts do not reach input.
    const std::string text = Lines(problems);
    EXPECT_NE(text.find("charts/Chart.cpp: #include \"input/Page.h\" closes a circle"), std::string::npos) << text;
    EXPECT_NE(text.find("input/Page.cpp: #include \"charts/Chart.h\" closes a circle"), std::string::npos) << text;
}

TEST(FolderLayers, TwoFilesOfAFolderIncludingEachOtherCloseACircle) {
    // The Units menu's conversion calls the unit commands and the commands
    // called the conversion back: a circle inside one folder.
    std::vector<std::string> errors;
    const FolderLayerTable table = ParseFolderLayerTable(kSmallTable, errors);
    // UnitCommands.h includes nothing of the project; the way back lies in UnitCommands.cpp. The
    // circle shows only because header and source are one unit: UnitConversion leads to
    // UnitCommands, which leads to UnitConversion. The include of its own header adds no edge.
    const std::vector<std::string> problems =
        CheckFolderLayers(table, {{"input/UnitConversion.cpp", "#include \"input/UnitCommands.h\"\n"},
                                  {"input/UnitCommands.h", "#include <string>\n"},
                                  {"input/UnitCommands.cpp", "#include \"input/UnitCommands.h\"\n"
                                                             "#include \"input/UnitConversion.h\"\n"}});
    const std::string text = Lines(problems);
    EXPECT_NE(text.find("input/UnitCommands.cpp: #include \"input/UnitConversion.h\" closes a circle inside input: "
                        "input/UnitConversion includes back from input/UnitCommands"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("input/UnitConversion.cpp: #include \"input/UnitCommands.h\" closes a circle inside input"),
              std::string::npos)
        << text;
    // One way only, through a third file too, is no circle.
    EXPECT_EQ(Lines(CheckFolderLayers(table, {{"input/UnitConversion.cpp", "#include \"input/UnitCommands.h\"\n"},
                                              {"input/UnitCommands.cpp", "#include \"input/UnitCommands.h\"\n"
                                                                         "#include \"input/Labels.h\"\n"},
                                              {"input/Labels.cpp", "#include \"input/Labels.h\"\n"}})),
              "");
    // A circle through three files is named too.
    const std::string three = Lines(CheckFolderLayers(table, {{"input/A.cpp", "#include \"input/B.h\"\n"},
                                                              {"input/B.cpp", "#include \"input/C.h\"\n"},
                                                              {"input/C.cpp", "#include \"input/A.h\"\n"}}));
    // From input/A the includes lead to B, then C, then A again, so C's include of A is reported
    // although A never includes C directly.
    EXPECT_NE(three.find("input/C.cpp: #include \"input/A.h\" closes a circle inside input"), std::string::npos)
        << three;
}

// Every table breaks one rule of `ParseFolderLayerTable`. In the first, "low" returns after "high"
// has begun; in the second, a in layer 0 uses b in layer 1.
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
        // The returned table is dropped, as only the messages matter here.
        ParseFolderLayerTable(c.table, errors);
        // A substring search, because one fault can give several lines: with a and b using each
        // other, both folders are reported as coming back to themselves.
        EXPECT_NE(Lines(errors).find(c.expected), std::string::npos) << c.table << "\n" << Lines(errors);
    }
}
