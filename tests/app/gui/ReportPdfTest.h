#pragma once
// A test of a report written as a PDF by the print kit the application
// installs at start-up. With ZZ_SCREENSHOT_DIR set, Keep copies a PDF there
// (look at it with pdftoppm -png).

#include "app/gui/CZevuzaZadodazorirApp.h"

#include "document/ProjectDocument.h"
#include "tests/support/Fixtures.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <string>

class ReportPdfTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.Prepare({"ZevuzaZadodazorir"}); // installs the print kit
        project.m_strVersion = "1.0.0";
        project.m_nReportDateWithTime = 0;
    }
    void Keep(const std::string& pdf, const std::string& name) {
        if (const QByteArray shots = qgetenv("ZZ_SCREENSHOT_DIR"); !shots.isEmpty())
            WriteWholeFile(shots.toStdString() + "/" + name, ReadWholeFile(pdf));
    }

    CZevuzaZadodazorirApp app;
    ScratchFolder folder;
    ProjectDocument project;
};
