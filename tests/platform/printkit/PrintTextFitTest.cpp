#include "platform/printkit/PrintTextFit.h"

#include "platform/printkit/FixedPitchPrintMeasurer.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/ScopedPrintMeasurer.h"

#include <gtest/gtest.h>

namespace {

// At 0.2 cm a character, 2.0 cm hold ten: a longer text keeps seven and
// "...".
TEST(TextFittedToWidth, WholeWhenItFitsElseTheLongestStartAndAnEllipsis) {
    FixedPitchPrintMeasurer measurer(0.2, 0.4);
    ScopedPrintMeasurer scope(measurer);
    PrintDocument document;
    const struct {
        const char* text;
        const char* fitted;
    } cases[] = {
        {"Well 7", "Well 7"},
        {"Well 7 A-1", "Well 7 A-1"},          // exactly ten
        {"Sidetrack north", "Sidetra..."},     // seven and the ellipsis
        {"Lap in 9 5/8 casing", "Lap in..."}, // the blank before the cut dropped
        {"abcdef\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9Fx", "abcdef\xC3\xA4..."}, // never half a two-byte character
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextFittedToWidth(document, c.text, 2.0), c.fitted) << c.text;
    for (const PrintPage& page : document.Pages())
        EXPECT_TRUE(page.objects.empty()) << "measuring places nothing";
}

} // namespace
