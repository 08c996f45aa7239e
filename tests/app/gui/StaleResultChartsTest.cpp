// A results chart opened after its inputs changed says that its results come
// from an earlier calculation, as the results page does; once the
// calculation has run again it does not.

#include "app/MainMenuLayout.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "charts/gui/CChartResults2.h"
#include "document/ProjectDocument.h"
#include "platform/ui/gui/RunModal.h"
#include "tests/app/gui/ShownMainWindow.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/Screenshots.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <gtest/gtest.h>

#include <string>

namespace {

class StaleResultCharts : public ::testing::Test {
protected:
    void SetUp() override {
        w.m_doc.m_strCommandLineFile = std::string(ZZ_DATA_DIR) + "/Examples/Field_8.5in_Drilling.peng";
        StartAndShowMainWindow(w, program, temp, 1280, 800);
        ASSERT_FALSE(HasFatalFailure());
        Calculate(MainCommand::kHydraulics);
        Calculate(MainCommand::kTorqueAndDrag);
    }
    void Calculate(int command) {
        ui.ExpectMessage(command == MainCommand::kHydraulics ? "Hydraulics calculation complete!"
                                                             : "Torque and Drag calculation complete");
        w.CommandAction(command)->trigger();
        QCoreApplication::processEvents();
    }
    // The note the chart window of `command` shows above its chart ("" when
    // it shows none).
    std::string ChartNote(int command, const char* picture = nullptr) {
        std::string note = "(no chart window)";
        ScriptedModalsGuard guard([&](QDialog& dialog) {
            auto* chart = dynamic_cast<CChartResults2*>(&dialog);
            if (!chart)
                return static_cast<int>(QDialog::Rejected);
            dialog.show();
            if (picture) {
                dialog.resize(1100, 700);
                SaveScreenshot(dialog, picture);
            }
            QLabel* label = chart->NoteLabel();
            note = label && label->isVisibleTo(chart) ? label->text().toStdString() : "";
            dialog.hide();
            return static_cast<int>(QDialog::Rejected);
        });
        w.CommandAction(command)->trigger();
        QCoreApplication::processEvents();
        return note;
    }

    struct ScriptedModalsGuard {
        explicit ScriptedModalsGuard(ModalInterceptor script) : previous(SetModalInterceptor(std::move(script))) {}
        ~ScriptedModalsGuard() { SetModalInterceptor(std::move(previous)); }
        ModalInterceptor previous;
    };

    TestUserInterface ui;
    ScratchFolder program, temp;
    CZevuzaZadodazorirDlg w;
};

constexpr const char* kNote = "Results are from an earlier calculation: recalculate";

TEST_F(StaleResultCharts, ChartsOfResultsOlderThanTheirInputsSaySo) {
    // Charts of each calculation: pump pressures, the CCI profile (from the
    // hydraulics diagnostics), hookloads and the off-bottom tensions snapshot.
    const struct {
        const char* name;
        int command;
        bool hydraulics;
    } charts[] = {{"pump pressure", 32810, true},
                  {"CCI profile", 32907, true},
                  {"hookloads", 32829, false},
                  {"off-bottom tensions", 32832, false}};
    for (const auto& c : charts)
        EXPECT_EQ(ChartNote(c.command), "") << c.name << ": results of the project as it stands";

    // The collars' OD changes: every result of both runs is from the old string.
    GridModel& string = w.m_doc.m_drillStringPage.m_drillStringGrid;
    ASSERT_EQ(string.TextMatrix(2, 2), "6.500");
    string.SetTextMatrix(2, 2, "6.750");
    for (const auto& c : charts)
        EXPECT_EQ(ChartNote(c.command, c.command == 32810 ? "stale-pump-pressure-chart.png" : nullptr), kNote)
            << c.name;

    // The hydraulics run again: its charts are current, torque and drag's are not.
    Calculate(MainCommand::kHydraulics);
    for (const auto& c : charts)
        EXPECT_EQ(ChartNote(c.command), c.hydraulics ? "" : kNote) << c.name << " after the hydraulics run";

    Calculate(MainCommand::kTorqueAndDrag);
    for (const auto& c : charts)
        EXPECT_EQ(ChartNote(c.command), "") << c.name << " after both runs";
}

} // namespace
