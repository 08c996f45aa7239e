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

// Every input a run reads marks its results, and only its results, out of
// date: one change at a time to a project on which all four runs were
// recorded; the project left as it was keeps them all current.
TEST(StaleResultsFiles, EachInputMarksTheRunsThatReadIt) {
    using Kind = CalculationKind;
    const struct {
        const char* change;
        void (*apply)(ProjectDocument&);
        bool hydraulics, torqueDrag, sag, magnetics;
    } cases[] = {
        {"nothing", [](ProjectDocument&) {}, false, false, false, false},
        {"a drilling-data cell",
         [](ProjectDocument& d) { d.m_drillingDataPage.m_drillingDataGrid.SetTextMatrix(1, 2, "185.0"); }, true, true,
         false, false},
        {"Use Drilling Data", [](ProjectDocument& d) { d.m_nUseDrillingData = 0; }, true, true, false, false},
        {"a pipe class", [](ProjectDocument& d) { d.m_strPipeClasses[3] = "70"; }, true, true, false, false},
        {"the SAG dogleg severity", [](ProjectDocument& d) { d.m_surveysPage.m_strSagDls = "3.5"; }, false, false,
         true, false},
        {"the SAG tool face", [](ProjectDocument& d) { d.m_surveysPage.m_strSagToolFace = "90"; }, false, false, true,
         false},
        {"the latitude", [](ProjectDocument& d) { d.m_surveysPage.m_strLatitude = "57.5"; }, false, false, false,
         true},
        {"the dip reference", [](ProjectDocument& d) { d.m_surveysPage.m_strDipRef = "72.10"; }, false, false, false,
         true},
        {"the sensor offset, which both survey corrections read",
         [](ProjectDocument& d) { d.m_surveysPage.m_strSurveyOffset = "55.00"; }, false, false, true, true},
        {"a drill-string cell, which every run reads",
         [](ProjectDocument& d) { d.m_drillStringPage.m_drillStringGrid.SetTextMatrix(1, 2, "8.750"); }, true, true,
         true, true},
    };
    for (const auto& c : cases) {
        auto doc = std::make_unique<ProjectDocument>();
        doc->ApplyInitialRecordValues();
        doc->m_drillingDataPage.m_drillingDataGrid.SetTextMatrix(1, 2, "180.0");
        for (Kind kind : {Kind::Hydraulics, Kind::TorqueDrag, Kind::Sag, Kind::Magnetics})
            RecordCalculationInputs(*doc, kind);
        c.apply(*doc);
        EXPECT_EQ(ResultsAreStale(*doc, Kind::Hydraulics), c.hydraulics) << c.change;
        EXPECT_EQ(ResultsAreStale(*doc, Kind::TorqueDrag), c.torqueDrag) << c.change;
        EXPECT_EQ(ResultsAreStale(*doc, Kind::Sag), c.sag) << c.change;
        EXPECT_EQ(ResultsAreStale(*doc, Kind::Magnetics), c.magnetics) << c.change;
        EXPECT_EQ(AnyResultsAreStale(*doc), c.hydraulics || c.sag || c.magnetics) << c.change;
    }
}

// The survey corrections' results files carry the note of their own run.
TEST(StaleResultsFiles, SurveyCorrectionFilesFollowTheirRuns) {
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    doc->m_strTempFolder = "/tmp/results/";
    FormTempFilePaths(*doc);
    RecordCalculationInputs(*doc, CalculationKind::Sag);
    RecordCalculationInputs(*doc, CalculationKind::Magnetics);
    doc->m_surveysPage.m_strSagInc = "45";
    EXPECT_EQ(StaleNoteForResultsFile(*doc, doc->m_strSagResults), kStaleResultsNote);
    EXPECT_EQ(StaleNoteForResultsFile(*doc, doc->m_strSagGraphResults), kStaleResultsNote);
    EXPECT_EQ(StaleNoteForResultsFile(*doc, doc->m_strMagSpacingResults), "");
    doc->m_surveysPage.m_strTotalFieldRef = "50.5";
    EXPECT_EQ(StaleNoteForResultsFile(*doc, doc->m_strMagSpacingResults), kStaleResultsNote);
}

} // namespace
