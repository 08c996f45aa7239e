#include "document/ProjectDocument.h"
#include "document/TempFileNames.h"
#include "input/CalculationInputs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A chart or table names the results file it is drawn from; the note follows
// the run that writes that file, and only that run.
TEST(StaleResultsFiles, TheNoteFollowsTheRunThatWroteTheFile) {
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    doc->m_strTempFolder = "/tmp/results/";
    FormTempFilePaths(*doc);
    const std::string note = kStaleResultsNote;
    const struct {
        const char* name;
        std::string path;
        bool hydraulics; // written by the hydraulics run, else by torque and drag
    } files[] = {
        {"pump pressures", doc->m_strSppResults, true},
        {"ECD", doc->m_strEcdResults, true},
        {"hole-cleaning profiles", doc->m_strHydDiagResults, true},
        {"hookloads", doc->m_strTndHlResults, false},
        {"off-bottom tensions", doc->m_strTndHlOffBtmSsResults, false},
        {"casing wear", doc->m_strCasingWearResults, false},
    };
    for (const auto& f : files)
        ASSERT_FALSE(f.path.empty()) << f.name;

    // No run recorded: nothing is stale.
    for (const auto& f : files)
        EXPECT_EQ(StaleNoteForResultsFile(*doc, f.path), "") << f.name;

    RecordCalculationInputs(*doc, CalculationKind::Hydraulics);
    RecordCalculationInputs(*doc, CalculationKind::TorqueDrag);
    doc->m_drillStringPage.m_drillStringGrid.SetTextMatrix(1, 2, "8.750");
    for (const auto& f : files)
        EXPECT_EQ(StaleNoteForResultsFile(*doc, f.path), note) << f.name << " after the string changed";

    // The hydraulics recalculated: only torque and drag's files stay stale.
    RecordCalculationInputs(*doc, CalculationKind::Hydraulics);
    for (const auto& f : files)
        EXPECT_EQ(StaleNoteForResultsFile(*doc, f.path), f.hydraulics ? "" : note) << f.name;

    // A file neither run writes, and none, carry no note.
    EXPECT_EQ(StaleNoteForResultsFile(*doc, "/tmp/results/Survey_Analysis.txt"), "");
    EXPECT_EQ(StaleNoteForResultsFile(*doc, ""), "");
}

// Settings that no run reads while they are off change no result: the
// tortuosity window fills in the listing's depths as it opens.
TEST(StaleResultsFiles, TortuositySettingsCountOnlyWhileApplied) {
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    doc->m_tortuosity.m_bTortuosityOn = 0;
    RecordCalculationInputs(*doc, CalculationKind::Hydraulics);
    doc->m_tortuosity.m_dTortuosityStartDepth = 450.0;
    doc->m_tortuosity.m_dTortuosityEndDepth = 3000.0;
    EXPECT_FALSE(ResultsAreStale(*doc, CalculationKind::Hydraulics));

    doc->m_tortuosity.m_bTortuosityOn = 1;
    EXPECT_TRUE(ResultsAreStale(*doc, CalculationKind::Hydraulics)) << "tortuosity applied";
    RecordCalculationInputs(*doc, CalculationKind::Hydraulics);
    doc->m_tortuosity.m_dTortuosityPeriod = 50.0;
    EXPECT_TRUE(ResultsAreStale(*doc, CalculationKind::Hydraulics)) << "its period changed while applied";
}

} // namespace
