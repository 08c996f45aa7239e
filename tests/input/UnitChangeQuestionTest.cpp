// The question a Units menu command asks before it converts typed numbers:
// the button it offers as the default, and the example it names, written as
// the engineer reads the number (never every digit of the value behind it).

#include "input/UnitConversion.h"

#include "document/ProjectDocument.h"
#include "platform/ui/ChoiceQuestion.h"
#include "tests/input/DrillStringTyping.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the menu handed to the box of the desktop's interface, and the button
// a user who presses Enter takes: the default.
struct AskedChoice {
    std::string text;
    std::vector<std::string> buttons;
    int defaultButton = -1;
    int cancelButton = -1;
};
std::vector<AskedChoice> g_asked;

int PressEnter(const std::string& text, const std::string&, const std::vector<std::string>& buttons,
               int defaultButton, int cancelButton) {
    g_asked.push_back({text, buttons, defaultButton, cancelButton});
    return defaultButton;
}

// A drill collar of 8 1/2 in OD weighing 150 lb/ft, typed on the drill-string page.
void TypeCollar(ProjectDocument& doc) {
    EnsureDrillStringRows(doc, 1);
    TypeDrillStringCell(doc, 1, kStringColComponent, "9");
    TypeDrillStringCell(doc, 1, kStringColOd, "8.5");
    TypeDrillStringCell(doc, 1, kStringColWeight, "150");
    TypeDrillStringCell(doc, 1, kStringColLength, "30");
}

// The line of the question that names the unit `from`.
std::string QuestionLine(const std::string& question, const std::string& from) {
    const size_t at = question.find(" typed in " + from + ":");
    if (at == std::string::npos)
        return "<no line for " + from + ">";
    const size_t start = question.rfind('\n', at) + 1;
    return question.substr(start, question.find('\n', at) - start);
}

} // namespace

TEST(UnitChangeQuestion, EnterConvertsTheTypedNumbers) {
    // The default is Convert: pressing Enter on the question must never leave
    // the numbers as typed under the new unit. Cancel is the box's escape.
    TestUserInterface ui;
    SetChoiceQuestionHandler(&ui, PressEnter);
    g_asked.clear();
    ProjectDocument doc;
    TypeCollar(doc);
    UnitMenuCommand(doc, UnitQuantity::Length, 3);
    SetChoiceQuestionHandler(&ui, nullptr);
    ASSERT_EQ(g_asked.size(), 1u);
    const AskedChoice& asked = g_asked[0];
    ASSERT_EQ(asked.buttons, (std::vector<std::string>{"Convert", "Keep the numbers", "Cancel"}));
    EXPECT_EQ(asked.buttons.at(static_cast<size_t>(asked.defaultButton)), "Convert");
    EXPECT_EQ(asked.buttons.at(static_cast<size_t>(asked.cancelButton)), "Cancel");
    // And Enter did convert: 30 ft x 0.3048 = 9.1440 m.
    EXPECT_EQ(doc.m_nLengthUnit, 3);
    EXPECT_EQ(doc.m_drillStringPage.m_drillStringGrid.TextMatrix(1, kStringColLength), "9.1440");
}

TEST(UnitChangeQuestion, TheExampleReadsAsTheFieldShowsIt) {
    // 8.5 in x 25.4 = 215.90 mm; 150 lb/ft x 0.45359237 kg/lb / 0.3048 m/ft =
    // 223.22 kg/m. Converted back, the example is the number shown (215.90,
    // 223.22), and it goes back to the number typed, not 215.89999999999998
    // and 8.5000.
    TestUserInterface ui;
    SetChoiceQuestionHandler(&ui, PressEnter);
    g_asked.clear();
    ProjectDocument doc;
    TypeCollar(doc);
    const std::string typedOd = doc.m_drillStringPage.m_drillStringGrid.TextMatrix(1, kStringColOd);
    const std::string typedWeight = doc.m_drillStringPage.m_drillStringGrid.TextMatrix(1, kStringColWeight);
    UnitMenuCommand(doc, UnitQuantity::Diameter, 2);
    UnitMenuCommand(doc, UnitQuantity::Diameter, 1);
    UnitMenuCommand(doc, UnitQuantity::Weight, 2);
    UnitMenuCommand(doc, UnitQuantity::Weight, 1);
    SetChoiceQuestionHandler(&ui, nullptr);
    ASSERT_EQ(g_asked.size(), 4u);
    EXPECT_EQ(QuestionLine(g_asked[0].text, "in"), "1 diameter typed in in: " + typedOd + " in is 215.90 mm");
    EXPECT_EQ(QuestionLine(g_asked[1].text, "mm"), "1 diameter typed in mm: 215.90 mm is " + typedOd + " in");
    EXPECT_EQ(QuestionLine(g_asked[2].text, "lb/ft"),
              "1 weight per length typed in lb/ft: " + typedWeight + " lb/ft is 223.22 kg/m");
    EXPECT_EQ(QuestionLine(g_asked[3].text, "kg/m"),
              "1 weight per length typed in kg/m: 223.22 kg/m is " + typedWeight + " lb/ft");
    EXPECT_EQ(doc.m_drillStringPage.m_drillStringGrid.TextMatrix(1, kStringColOd), typedOd);
    EXPECT_EQ(doc.m_drillStringPage.m_drillStringGrid.TextMatrix(1, kStringColWeight), typedWeight);
}

TEST(UnitChangeQuestion, TheExampleNamesTheNumberThatIsConverted) {
    // The well-control panel shows the annulus of an 8 1/2 in hole round
    // 6 3/4 in collars, (8.5^2 - 6.75^2) / 1029.4 = 0.0259253 bbl/ft, as
    // 0.0259 and keeps the number behind the text; in metres it is
    // 0.0259253 x 3.2808399 = 0.085057 bbl/m. The question named the
    // rounded 0.0259 beside the exact number's conversion (0.0259 x
    // 3.2808399 is 0.084974, not 0.085057); it names the number to the five
    // significant digits of its conversion.
    TestUserInterface ui;
    SetChoiceQuestionHandler(&ui, PressEnter);
    g_asked.clear();
    ProjectDocument doc;
    PressureGradientData& g = doc.m_pressureGradients;
    const double capacity = (8.5 * 8.5 - 6.75 * 6.75) / 1029.4;
    g.m_strWellControlTable = "Influx Gradient (psi/ft)|Safety Margin (psi)|Kick IF (ppg)|SW Density (ppg)|"
                              "Ann Cap (bbls/ft)$0.11|0|0.5|8.55|0.0259#";
    doc.m_keptNumbers.Keep({&g.m_strWellControlTable, 0, 2, 5}, {"0.0259", capacity, "0.0259", capacity, false});
    UnitMenuCommand(doc, UnitQuantity::Length, 3);
    SetChoiceQuestionHandler(&ui, nullptr);
    ASSERT_EQ(g_asked.size(), 1u);
    const std::string line = QuestionLine(g_asked[0].text, "bbls/ft");
    EXPECT_NE(line.find(": 0.025925 bbls/ft is 0.085057 bbls/m"), std::string::npos) << line;
}
