// The Qt measurer keeps what it learns about fonts and texts (metrics,
// number glyphs, sizes of texts that come back): whatever it has measured
// before, and in whatever order the fonts come, a text measures the same.
#include "platform/printkit/gui/QtPrintMeasurer.h"

#include "base/LocaleFreeNumbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct MeasureCase {
    PrintFont font;
    std::string text;
    double wrapWidth;
};

TEST(QtPrintMeasurer, ATextMeasuresTheSameWhateverWasMeasuredBefore) {
    const PrintFont body{"Liberation Sans", 10.0, false};
    const PrintFont heading{"Liberation Sans", 10.0, true};
    const PrintFont small{"Liberation Sans", 8.0, false, false, true};
    const std::vector<MeasureCase> cases = {
        {body, "1111.11", 0.0},      {heading, "1111.11", 0.0},
        {body, "DLS deg/100", 0.0},  {heading, "DLS deg/100", 0.0},
        {small, "Page 12", 0.0},     {body, "", 0.0},
        {small, "-0.07", 0.0},       {body, "Annular velocity below the critical velocity", 3.0},
        {heading, "12.5\n3.25", 0.0}};
    // Each text on its own, in a measurer that has seen nothing else.
    std::vector<PrintSize> alone;
    for (const MeasureCase& c : cases) {
        QtPrintMeasurer fresh;
        alone.push_back(fresh.MeasureText(c.text, c.font, c.wrapWidth));
    }
    // All of them in one measurer, fonts changing from text to text, three
    // times over, with more other texts between the rounds than it keeps.
    QtPrintMeasurer measurer;
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(cases[i].text + " round " + std::to_string(round));
            const PrintSize size = measurer.MeasureText(cases[i].text, cases[i].font, cases[i].wrapWidth);
            EXPECT_EQ(size.width, alone[i].width);
            EXPECT_EQ(size.height, alone[i].height);
        }
        for (int other = 0; other < 5000; ++other)
            measurer.MeasureText("Station " + FormatInt(other), other % 2 ? body : small, 0.0);
    }
}

} // namespace
