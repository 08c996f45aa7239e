/*
 * Reads small LAS well-log texts with ParseLasData and checks the curves, rows and error text that
 * come back. A shared header declares five curves and leaves the wrap flag open, so the same steps
 * can be parsed once as plain lines and once wrapped, and the two row tables compared. The refusal
 * cases call the parser directly, because the Parse helper expects success.
 */
#include "base/LasText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The data lines in the tests must follow this curve order, five values a step. The %s is filled
// by Header, and NULL sets the value that reads as an empty cell.
const char* const kHeader = "~Version Information\n"
                            " VERS.   2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n"
                            " WRAP.   %s : LINES PER STEP\n"
                            "~Well Information\n"
                            " NULL.   -999.25 : NULL VALUE\n"
                            "~Curve Information\n"
                            " DEPT.M          : Measured depth\n"
                            " TQ  .KN.M       : Surface torque\n"
                            " WOB .KDAN       : Weight on bit\n"
                            " SPP .BAR        : Standpipe pressure\n"
                            " RPM .           : Rotary speed\n"
                            "~Parameter Information\n"
                            " BS.IN  12.25 : Bit size\n"
                            "~A\n";

std::string Header(const char* wrap) {
    std::string text = kHeader;
    // A plain text replacement of the first "%s", so any other percent sign in the header would
    // stay as it is.
    text.replace(text.find("%s"), 2, wrap);
    return text;
}

LasData Parse(const std::string& text) {
    LasData data;
    std::string error;
    // EXPECT does not stop the test, so after a failed parse the caller still gets data; the
    // ASSERTs on sizes guard the indexing that follows.
    EXPECT_TRUE(ParseLasData(text, data, error, 1000, 100000)) << error;
    return data;
}

} // namespace

TEST(LasText, CurvesKeepTheirUnitsAndAWrappedFileReadsAsItsTwin) {
    const LasData plain = Parse(Header("NO") + "1500.00 17.65 10.2 185.0 120\n"
                                               "1500.50 -999.25 10.4 186.5 121\n");
    ASSERT_EQ(plain.curves.size(), 5u);
    EXPECT_EQ(plain.curves[1].mnemonic, "TQ");
    EXPECT_EQ(plain.curves[1].unit, "KN.M");
    EXPECT_EQ(plain.curves[4].unit, "");
    EXPECT_EQ(LasCurveHeading(plain.curves[1]), "TQ (KN.M)");
    EXPECT_EQ(LasCurveHeading(plain.curves[4]), "RPM");
    EXPECT_FALSE(plain.wrapped);
    ASSERT_EQ(plain.rows.size(), 2u);
    // The second step's torque is the header's NULL value -999.25 and becomes an empty text, while
    // the other cells keep their text as written ("1500.50", not 1500.5).
    EXPECT_EQ(plain.rows[1], (std::vector<std::string>{"1500.50", "", "10.4", "186.5", "121"}));

    // The same steps wrapped: the depth on a line of its own, the values over
    // the next lines.
    const LasData wrapped = Parse(Header("YES") + "1500.00\n 17.65 10.2\n 185.0 120\n"
                                                  "1500.50\n -999.25 10.4 186.5\n 121\n");
    EXPECT_TRUE(wrapped.wrapped);
    EXPECT_EQ(wrapped.rows, plain.rows);
}

TEST(LasText, AWrappedFileCutShortOrWithoutCurvesIsRefused) {
    LasData data;
    std::string error;
    // The step has its depth and two values, 3 of the 5 the header's curves call for.
    EXPECT_FALSE(ParseLasData(Header("YES") + "1500.00\n 17.65 10.2\n", data, error, 1000, 100000));
    EXPECT_EQ(error, "Error: The last step of the wrapped LAS file (at 1500.00) holds 3 values, not one per curve: the "
                     "file is cut short");
    // The two complete-looking lines leave no partial step behind in rows.
    EXPECT_TRUE(data.rows.empty());
    EXPECT_FALSE(ParseLasData("~V\n WRAP. YES :\n~A\n1 2 3\n", data, error, 1000, 100000));
    EXPECT_EQ(error, "Error: The wrapped LAS file has no curves in its ~C section");
    EXPECT_FALSE(ParseLasData("1000 55\n", data, error, 1000, 100000));
    EXPECT_EQ(error, "Error: The file is not a LAS file (no ~A section)");
}
