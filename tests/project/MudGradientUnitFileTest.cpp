// Mud-weight unit 3 is the mud's pressure gradient in psi/ft (0.052 psi/ft
// per ppg: a 10 ppg mud is 0.52 psi/ft, 5,200 psi at 10,000 ft). Projects
// saved before wrote that unit's figures as ppg x 0.01925, a "psi/ft3" that is
// no unit; they open with the densities they were saved with.

#include "document/ProjectDocument.h"
#include "project/ProjectFile.h"
#include "project/ProjectFileSections.h"
#include "platform/grid/GridModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The project text with section 3's first field (the mud-weight unit) set
// to `code` and its first spare field to `marker`, as a file of that form.
std::string WithMudWeightUnit(std::string text, const std::string& code, const std::string& marker) {
    // Section 3 is the line after the second separator line.
    const std::string separator = kProjectFileSeparator;
    size_t at = 0;
    for (int separators = 0; separators < 2;) {
        const size_t end = text.find('\n', at);
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        at = end + 1;
        if (line == separator)
            ++separators;
    }
    size_t end = text.find('\n', at);
    if (end > at && text[end - 1] == '\r')
        --end;
    const std::string line = text.substr(at, end - at);
    std::vector<std::string> fields;
    for (size_t from = 0;;) {
        const size_t tab = line.find('\t', from);
        fields.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
        if (tab == std::string::npos)
            break;
        from = tab + 1;
    }
    fields[0] = code;
    fields[20] = marker; // the first spare field, after the 20 settings fields
    std::string joined;
    for (size_t i = 0; i < fields.size(); ++i)
        joined += (i ? "\t" : "") + fields[i];
    return text.replace(at, end - at, joined);
}

} // namespace

TEST(MudGradientUnitFile, OldPsiFt3FiguresOpenWithTheirDensities) {
    // Saved before: 10 ppg as 10 x 0.01925 = 0.1925, an 18 ppg tail cement
    // as 0.3465; now 10 x 0.052 = 0.52 and 18 x 0.052 = 0.936 psi/ft.
    ProjectDocument source;
    source.ApplyInitialRecordValues();
    source.m_drillStringPage.m_strMudWeight = "0.1925";
    source.m_cementingPage.m_pumpScheduleGrid.SetTextMatrix(1, 5, "0.3465");
    const std::string written = ProjectFileText(source);

    ProjectDocument old;
    old.ApplyInitialRecordValues();
    ASSERT_TRUE(ReadProjectFileText(old, WithMudWeightUnit(written, "3", "1")));
    EXPECT_EQ(old.m_nMudWeightUnit, 3);
    EXPECT_EQ(old.m_drillStringPage.m_strMudWeight, "0.5200");
    EXPECT_EQ(old.m_cementingPage.m_pumpScheduleGrid.TextMatrix(1, 5), "0.9360");

    // Saved now in psi/ft, the figures come back as they were.
    ProjectDocument reread;
    reread.ApplyInitialRecordValues();
    ASSERT_TRUE(ReadProjectFileText(reread, ProjectFileText(old)));
    EXPECT_EQ(reread.m_drillStringPage.m_strMudWeight, "0.5200");
    EXPECT_EQ(reread.m_cementingPage.m_pumpScheduleGrid.TextMatrix(1, 5), "0.9360");

    // Another unit's figures are never touched.
    ProjectDocument sg;
    sg.ApplyInitialRecordValues();
    ASSERT_TRUE(ReadProjectFileText(sg, WithMudWeightUnit(written, "2", "1")));
    EXPECT_EQ(sg.m_drillStringPage.m_strMudWeight, "0.1925");
}
