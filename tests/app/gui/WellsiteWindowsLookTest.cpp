// The well-site windows, the chart windows beside them and the jar report on
// both example jobs, each in its own units and in the other set: every
// window opens on the job without a message box, under its own title, with
// data in its charts or grids. Run under Xvfb at 1280 x 800 with
// ZZ_SCREENSHOT_DIR set, the test keeps a picture of each window and of the
// jar report's pages for the eye.

#include "app/MainMenuLayout.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "document/ComponentRecord.h"
#include "document/ProjectDocument.h"
#include "platform/chart/gui/ChartWidget.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/printkit/gui/QtPrintKit.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "tests/support/KeepNumbersUserInterface.h"
#include "platform/ui/gui/RunModal.h"
#include "tests/app/gui/ShownMainWindow.h"
#include "tests/support/Fixtures.h"
#include "tests/support/gui/Screenshots.h"

#include <QAction>
#include <QByteArray>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kSetApiUnits = 33276;
constexpr int kSetSiUnits = 33277;

std::string ExampleJob(const char* name) { return std::string(ZZ_DATA_DIR) + "/Examples/" + name; }

void Click(QDialog& window, const char* text) {
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == text) {
            button->click();
            return;
        }
    ADD_FAILURE() << "no button " << text << " in " << window.metaObject()->className();
}

void Trigger(QDialog& window, const char* text) {
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == text) {
            action->trigger();
            return;
        }
    ADD_FAILURE() << "no action " << text << " in " << window.metaObject()->className();
}

// The title each window of these commands opens under.
std::string ExpectedTitle(const std::string& cls) {
    static const std::map<std::string, std::string> titles = {
        {"CPackerSetting", "Packer Setting Analysis"}, {"CPassThroughDogleg", "Pass Through Dogleg"},
        {"CLiner_Tally", "Tally / BHA data"},          {"CStickUp_Calcs", "Stick Up Calcs"},
        {"CJarPlacement", "Jar Placement"},            {"CCasingProgram", "Casing Design"},
        {"CCasingResultsChart", "Casing Deign Results"}, {"CChartResults2", "Chart Result"}};
    const auto it = titles.find(cls);
    return it == titles.end() ? "(a window this test does not know: " + cls + ")" : it->second;
}

// True when a chart of the window draws a point, a grid holds a filled cell
// below its headings or, where `fieldsCount` (the tally of a job without a
// tally shows its job details only), a field holds a value.
bool ShowsData(const QDialog& window, bool fieldsCount) {
    for (const QLineEdit* field : window.findChildren<QLineEdit*>())
        if (fieldsCount && !field->text().trimmed().isEmpty())
            return true;
    for (const ChartWidget* chart : window.findChildren<ChartWidget*>())
        for (const ChartSeries& series : chart->Settings().series)
            for (std::size_t k = 0; series.shown && k < series.x.size() && k < series.y.size(); ++k)
                if (std::isfinite(series.x[k]) && std::isfinite(series.y[k]) && series.y[k] != -999.25 &&
                    series.x[k] != -999.25)
                    return true;
    for (const GridWidget* grid : window.findChildren<GridWidget*>()) {
        const GridModel* model = grid->Model();
        for (int row = model ? model->FixedRows() : 0; model && row < model->Rows(); ++row)
            for (int col = model->FixedCols(); col < model->Cols(); ++col)
                if (!model->TextMatrix(row, col).empty())
                    return true;
    }
    return false;
}

// A metric job with a jar: the liner job's string replaced by a jarring BHA
// in millimetres, kilograms per metre and tonnes, the jar's pump-open area
// stored (as the project keeps it) in square inches.
void MakeMetricJarJob(CZevuzaZadodazorirDlg& w) {
    w.CommandAction(33038)->trigger(); // diameters in millimetres
    ProjectDocument& doc = w.m_doc;
    GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
    const char* sizes[][2] = {{"220.50", "244.48"}, {"215.90", "215.90"}};
    for (int r = 1; r <= 2; ++r) {
        geometry.SetTextMatrix(r, 4, sizes[r - 1][0]);
        geometry.SetTextMatrix(r, 5, sizes[r - 1][1]);
    }
    const std::vector<std::vector<std::string>> rows = {
        {"8 1/2 PDC bit", "215.900", "63.500", "", "", "148.800", "0", "0.300", "0.30"},
        {"6 1/2 drill collars", "165.100", "71.400", "", "", "136.900", "9", "91.440", "91.74"},
        {"6 1/2 hydraulic jar", "165.100", "69.850", "", "", "136.900", "11", "9.140", "100.88"},
        {"6 1/2 drill collars", "165.100", "71.400", "", "", "136.900", "9", "36.580", "137.46"},
        {"5 HWDP", "127.000", "76.200", "", "", "73.400", "10", "182.880", "320.34"},
        {"5 DP 19.5 S-135", "127.000", "108.600", "168.300", "82.600", "29.020", "10", "2679.660", "3000.00"}};
    GridModel& string = doc.m_drillStringPage.m_drillStringGrid;
    string.SetRows(static_cast<int>(rows.size()) + 2);
    for (int r = 1; r < string.Rows(); ++r) {
        doc.m_drillStringPage.m_componentRecords[static_cast<std::size_t>(r)] = ComponentRecord{};
        for (int c = 1; c < string.Cols(); ++c)
            string.SetTextMatrix(r, c, "");
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t c = 0; c < rows[i].size(); ++c)
            string.SetTextMatrix(static_cast<int>(i) + 1, static_cast<int>(c) + 1, rows[i][c]);
    auto property = [&doc](int row, int k, const char* text) {
        doc.m_drillStringPage.m_componentRecords[static_cast<std::size_t>(row)][ComponentRecord::kFirstPropertySlot - 1 + k] =
            text;
    };
    property(1, 3, "0.4510");
    // The drilling flow rate the pump open force needs (row 1 typed, row 3
    // with automatic increments), in the project's flow unit.
    GridModel& flows = doc.m_engineeringPage.m_flowRateGrid;
    if (flows.Rows() < 4)
        flows.SetRows(4);
    for (int row : {1, 3})
        flows.SetTextMatrix(row, 1, "1500");
    const std::pair<int, const char*> jar[] = {{1, "J-6512"}, {2, "4 1/2 IF"}, {3, "4 1/2 IF"}, {6, "54.4"},
                                               {7, "27.2"},   {9, "20"},       {10, "203.2"},   {11, "Acme"},
                                               {12, "HJ-65"}};
    for (const auto& [k, text] : jar)
        property(3, k, text);
}

class WellsiteWindowsLook : public ::testing::Test {
protected:
    void Open(const char* name, int units) {
        w.m_doc.m_strCommandLineFile = ExampleJob(name);
        StartAndShowMainWindow(w, program, temp, 1280, 800);
        ASSERT_FALSE(HasFatalFailure());
        Run(units);
    }
    void Run(int command) {
        w.CommandAction(command)->trigger();
        QCoreApplication::processEvents();
    }
    // Runs `command` and returns the classes of the windows it opened (and
    // the windows those opened), in order; each is pictured as
    // <prefix>-<class>.png and closed unchanged.
    std::vector<std::string> Opened(int command, const std::string& prefix) {
        std::vector<std::string> opened;
        std::map<std::string, int> seen;
        m_messagesBefore = ui.Shown().size();
        const ModalInterceptor previous = SetModalInterceptor([&](QDialog& dialog) {
            const std::string cls = dialog.metaObject()->className();
            opened.push_back(cls);
            EXPECT_EQ(ui.Shown().size(), m_messagesBefore) << cls << " opened after a message: " << ui.Shown().back();
            EXPECT_EQ(dialog.windowTitle().toStdString(), ExpectedTitle(cls));
            const int n = seen[cls]++;
            const std::string picture = prefix + "-" + cls + (n ? "-" + std::to_string(n) : "") + ".png";
            dialog.show();
            QCoreApplication::processEvents();
            if (cls == "CPackerSetting") {
                Click(dialog, "Calculate");
            } else if (cls == "CCasingProgram") {
                Click(dialog, "Calculate");
                SaveScreenshot(dialog, picture.c_str());
                m_messagesBefore = ui.Shown().size();
                Click(dialog, "View Chart");
            } else if (cls == "CLiner_Tally") {
                if (auto* pages = dialog.findChild<QTabWidget*>())
                    for (int page = 0; page < pages->count(); ++page) {
                        pages->setCurrentIndex(page);
                        QCoreApplication::processEvents();
                        SaveScreenshot(dialog, (prefix + "-tally-page" + std::to_string(page) + ".png").c_str());
                    }
                m_messagesBefore = ui.Shown().size();
                Trigger(dialog, "Calculate Stickup");
            } else if (cls == "CJarPlacement") {
                SaveScreenshot(dialog, picture.c_str());
                Trigger(dialog, "Print Report");
                if (!ui.m_openedWithDesktop.empty())
                    KeepReport(ui.m_openedWithDesktop.back(), prefix + "-jar-report");
            }
            QCoreApplication::processEvents();
            EXPECT_TRUE(ShowsData(dialog, cls == "CLiner_Tally")) << cls << " shows neither a chart line nor a filled grid cell";
            SaveScreenshot(dialog, picture.c_str());
            dialog.hide();
            return static_cast<int>(QDialog::Rejected);
        });
        Run(command);
        SetModalInterceptor(previous);
        return opened;
    }
    static void KeepReport(const std::string& pdf, const std::string& name) {
        const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        const std::string out = folder.toStdString() + "/" + name;
        std::filesystem::copy_file(pdf, out + ".pdf", std::filesystem::copy_options::overwrite_existing);
        [[maybe_unused]] const int rc = std::system(("pdftoppm -r 60 -png '" + out + ".pdf' '" + out + "'").c_str());
    }

    // Messages are answered OK and logged; none may come before a window opens.
    // The units relabel the job's numbers rather than convert them.
    std::size_t m_messagesBefore = 0;
    KeepNumbersUserInterface ui{[](const std::string& what) { std::printf("message: %s\n", what.c_str()); }};
    QtPrintKit printKit;
    ScratchFolder program, temp;
    CZevuzaZadodazorirDlg w;
};

struct Look {
    const char* job;
    int units;
    const char* prefix;
};

// The parameter interface comes first: UBSan checks a base's vptr only within
// 1 MB of the object's start, and the fixture's main window is larger.
class WellsiteWindowsLookIn : public ::testing::WithParamInterface<Look>, public WellsiteWindowsLook {};

TEST_P(WellsiteWindowsLookIn, EveryWindowOpensOnTheJob) {
    const Look look = GetParam();
    Open(look.job, look.units);
    const std::string p = look.prefix;
    EXPECT_EQ(Opened(MainCommand::kToolsPackerSetting, p), std::vector<std::string>{"CPackerSetting"});
    EXPECT_EQ(Opened(MainCommand::kToolsPassThroughDogleg, p), std::vector<std::string>{"CPassThroughDogleg"});
    EXPECT_EQ(Opened(MainCommand::kCreateTallySheet, p), (std::vector<std::string>{"CLiner_Tally", "CStickUp_Calcs"}));
    Opened(MainCommand::kToolsJarPlacement, p);
    const std::vector<std::string> casing = Opened(MainCommand::kCasingDesign, p);
    EXPECT_FALSE(casing.empty());
    Run(MainCommand::kHydraulics);
    Opened(32810, p + "-hydraulics");
    Run(MainCommand::kTorqueAndDrag);
    Opened(32829, p + "-tad");
}

// The jar window, its charts and report in a metric job with a jar
// (millimetres, tonnes, metres, bar).
TEST_F(WellsiteWindowsLook, TheJarWindowInAMetricJob) {
    Open("Metric_7in_Liner.peng", kSetSiUnits);
    MakeMetricJarJob(w);
    EXPECT_EQ(Opened(MainCommand::kToolsJarPlacement, "metric-jar"), std::vector<std::string>{"CJarPlacement"});
}

INSTANTIATE_TEST_SUITE_P(Jobs, WellsiteWindowsLookIn,
                         ::testing::Values(Look{"Field_8.5in_Drilling.peng", kSetApiUnits, "field-api"},
                                           Look{"Field_8.5in_Drilling.peng", kSetSiUnits, "field-si"},
                                           Look{"Metric_7in_Liner.peng", kSetSiUnits, "liner-si"},
                                           Look{"Metric_7in_Liner.peng", kSetApiUnits, "liner-api"}));

} // namespace
