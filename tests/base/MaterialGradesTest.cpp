/*
 * Loads the steel grades table from scratch files and compares the resulting rows of name, yield
 * and tensile texts. A missing or oversized file gives the built-in grades; a file that is read
 * replaces them wholly, even when it leaves no rows.
 */
#include "base/MaterialGrades.h"

#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

TEST(MaterialGrades, BuiltInTableWhenTheFileIsMissing) {
    ScratchFolder folder;
    // The stale row shows that loading replaces what the caller passed in instead of appending to
    // it.
    TextRows grades{{"old", "1", "2"}};
    LoadMaterialGrades(folder.File("Material Grades.txt"), grades);
    // Fatal on a mismatch, since grades[11] below would otherwise index past the end of a shorter
    // table.
    ASSERT_EQ(grades.size(), 24u);
    EXPECT_EQ(grades.front(), (std::vector<std::string>{"H-40", "40000", "60000"}));
    EXPECT_EQ(grades[11], (std::vector<std::string>{"S-80", "75000", "90000"}));
    EXPECT_EQ(grades.back(), (std::vector<std::string>{"User Defined", "100000", "120000"}));
}

TEST(MaterialGrades, FileReplacesTheBuiltInTable) {
    // The first non-blank line is taken as the heading whatever it says ("h" will do). Rows are
    // then made exactly three cells wide: "B" gains two empty cells and "C\t3\t4\t5" loses its
    // fourth.
    const struct {
        const char* name;
        std::string content;
        TextRows expected;
    } cases[] = {
        {"heading only", "Grade\tYield\tTensile\r\n", {}},
        {"empty file", "", {}},
        {"blank lines before the heading do not count as it",
         "\r\n   \n\tGrade\tYield\tTensile\n\nX-95\t95000\t105000\r\n \r\nZ-140\t140000\t150000\n",
         {{"X-95", "95000", "105000"}, {"Z-140", "140000", "150000"}}},
        {"short and long lines", "Grades\nA\t1\nB\nC\t3\t4\t5\n",
         {{"A", "1", ""}, {"B", "", ""}, {"C", "3", "4"}}},
        {"surrounding blanks trimmed", "h\n  Q-125\t125000\t135000  \n", {{"Q-125", "125000", "135000"}}},
    };
    for (const auto& c : cases) {
        // A new folder for each case keeps one case's file from being read by the next.
        ScratchFolder folder;
        const std::string path = folder.File("Material Grades.txt");
        WriteWholeFile(path, c.content);
        TextRows grades;
        LoadMaterialGrades(path, grades);
        EXPECT_EQ(grades, c.expected) << c.name;
    }
}

// The grades file is read at every start-up, with the other catalogue files'
// bound: 1 MB. A file of one-letter lines just past it (524,289 lines, 2
// bytes each) is refused with its size and the bound named, and the program
// keeps the built-in grades; a file at the bound is read whole.
TEST(MaterialGrades, AFileOverOneMegabyteIsRefusedWithAMessage) {
    ScratchFolder folder;
    const std::string path = folder.File("Material Grades.txt");
    std::string lines;
    // One line more than fills the bound: 1048576 / 2 + 1 = 524289 lines of 2 bytes, 1048578 bytes
    // in all, the size the message must name.
    for (size_t k = 0; k < kMostMaterialGradesBytes / 2 + 1; ++k)
        lines += "a\n";
    WriteWholeFile(path, lines);
    {
        TestUserInterface ui;
        ui.ExpectMessage("Error: The material grades file \"" + path +
                         "\" is 1048578 bytes; a material grades file of more than 1 MB (1048576 bytes) is not read. "
                         "The built-in grades are used.");
        TextRows grades{{"old", "1", "2"}};
        LoadMaterialGrades(path, grades);
        EXPECT_EQ(grades, BuiltInMaterialGrades());
    }
    // Cuts the last "a\n", leaving exactly 1048576 bytes: the bound itself is still accepted.
    lines.resize(kMostMaterialGradesBytes);
    WriteWholeFile(path, lines);
    TestUserInterface quiet;
    TextRows grades;
    LoadMaterialGrades(path, grades);
    // 524288 lines less the first, which counts as the heading, leave 524287 rows.
    EXPECT_EQ(grades.size(), kMostMaterialGradesBytes / 2 - 1) << "every line but the heading";
    EXPECT_EQ(grades.back(), (std::vector<std::string>{"a", "", ""}));
}
