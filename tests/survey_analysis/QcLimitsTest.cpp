/*
 * Checks that the QC limit fields show the project's tolerances and that every edit is written
 * straight into the document. Edit returns the text to show next: the typed one if accepted,
 * otherwise the field's default.
 */
#include "survey_analysis/QcLimits.h"

#include "document/ProjectDocument.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <string>

TEST(QcLimits, ShowsTheValuesWithFourDecimals) {
    ProjectDocument doc;
    const QcLimits limits(doc);
    EXPECT_EQ(limits.Text(QcLimitField::DipTol), "0.5000");
    EXPECT_EQ(limits.Text(QcLimitField::GtTol), "0.0050");
    EXPECT_EQ(limits.Text(QcLimitField::RefGravity), "1.0000");
    EXPECT_EQ(limits.Text(QcLimitField::MsaDipTol), "0.2500");
}

TEST(QcLimits, EachKeystrokeGoesIntoTheProjectOrGivesTheFieldsDefault) {
    const std::string huge(400, '9');
    struct Case {
        QcLimitField field;
        const char* typed;
        const char* shown;
        double value;
        bool changed;
    } cases[] = {{QcLimitField::GtTol, "0.00a", "0.005", 0.005, false},
                 {QcLimitField::RefGravity, "x", "1.00", 1.0, false},
                 {QcLimitField::HlTol, "-0.3", "0.3", 0.3, false},
                 {QcLimitField::DipTol, "0.75", "0.75", 0.75, true},
                 {QcLimitField::MsaHlTol, "", "", 0.0, true},
                 {QcLimitField::MsaDipTol, "0.1.", "0.25", 0.25, false},
                 {QcLimitField::MsaDipTol, "0.12", "0.12", 0.12, true},
                 // Too large for a double: no number.
                 {QcLimitField::HlTol, huge.c_str(), "0.3", 0.3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ProjectDocument doc;
        doc.m_bProjectSaved = 1;
        QcLimits limits(doc);
        EXPECT_EQ(limits.Edit(c.field, c.typed), c.shown);
        // Indexed by the field's enumerator, so the order must match QcLimitField. The last two
        // values live in the analysis settings, not in the document itself.
        const double values[] = {doc.m_dQcDipTol, doc.m_dQcHlTol, doc.m_dQcGtTol, doc.m_dQcRefGravity,
                                 doc.m_msaSettings.dDipTol, doc.m_msaSettings.dHlTol};
        EXPECT_DOUBLE_EQ(values[static_cast<int>(c.field)], c.value);
        EXPECT_EQ(doc.m_bProjectSaved, c.changed ? 0 : 1) << "a changed value changes the project";
    }
}
