// The metric liner job opened in every window the menus and pages reach:
// each window's captions (labels, headings, chart and axis titles, window
// titles, messages) and values are read off the screen, and none may carry a
// field unit in a project that works in metres, millimetres, sg, bar, lpm,
// Tons, kNm, m3 and degrees Celsius. Windows that start from values of their
// own show them converted from their field-unit starting values.

#include "app/MainMenuLayout.h"
#include "app/gui/CMainTabCtrl.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/UnitTexts.h"
#include "document/ProjectDocument.h"
#include "input/CalculationInputs.h"
#include "input/SurveysPageRules.h"
#include "input/UnitCommands.h"
#include "platform/chart/ChartSettings.h"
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

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <regex>
#include <span>
#include <string>
#include <vector>

namespace {

std::string ExampleJob(const char* name) { return std::string(ZZ_DATA_DIR) + "/Examples/" + name; }

// What a window shows: its captions (texts that name a quantity and its
// unit) and its values (numbers and texts typed or computed), by the name of
// the widget that shows them.
struct ShownTexts {
    std::vector<std::string> captions;
    std::map<std::string, std::string> values; // object name -> text
    std::vector<std::string> cells;             // grid cells below the headings
};

void AddCaption(ShownTexts& shown, const QString& text) {
    if (!text.trimmed().isEmpty())
        shown.captions.push_back(text.toStdString());
}

void CollectChart(const ChartWidget& chart, ShownTexts& shown) {
    const ChartSettings s = chart.Settings();
    AddCaption(shown, QString::fromStdString(s.title));
    AddCaption(shown, QString::fromStdString(s.subtitle));
    AddCaption(shown, QString::fromStdString(s.xAxis.title));
    AddCaption(shown, QString::fromStdString(s.yAxis.title));
    for (const ChartAxisSettings& axis : s.extraYAxes)
        AddCaption(shown, QString::fromStdString(axis.title));
    if (s.secondaryScale.shown)
        AddCaption(shown, QString::fromStdString(s.secondaryScale.title));
    for (const ChartSeries& series : s.series)
        AddCaption(shown, QString::fromStdString(series.name));
    for (const ChartAnnotation& annotation : s.annotations)
        AddCaption(shown, QString::fromStdString(annotation.text));
}

void CollectGrid(const GridModel& grid, ShownTexts& shown) {
    for (int row = 0; row < grid.Rows(); ++row)
        for (int col = 0; col < grid.Cols(); ++col) {
            const std::string text = grid.TextMatrix(row, col);
            if (text.empty())
                continue;
            if (row < grid.FixedRows() || col < grid.FixedCols())
                shown.captions.push_back(text);
            else
                shown.cells.push_back(text);
        }
}

// Everything `root` shows now (hidden widgets are left out).
ShownTexts Collect(QWidget& root) {
    ShownTexts shown;
    AddCaption(shown, root.windowTitle());
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&root))
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            AddCaption(shown, label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            AddCaption(shown, button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            AddCaption(shown, group->title());
        else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                AddCaption(shown, tabs->tabText(i));
        } else if (auto* combo = qobject_cast<QComboBox*>(widget))
            AddCaption(shown, combo->currentText());
        else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            if (!widget->objectName().isEmpty())
                shown.values[widget->objectName().toStdString()] = edit->text().toStdString();
        } else if (auto* text = qobject_cast<QTextEdit*>(widget))
            shown.cells.push_back(text->toPlainText().toStdString());
        else if (auto* table = qobject_cast<QTableWidget*>(widget)) {
            for (int col = 0; col < table->columnCount(); ++col)
                if (QTableWidgetItem* item = table->horizontalHeaderItem(col))
                    AddCaption(shown, item->text());
            for (int row = 0; row < table->rowCount(); ++row) {
                if (QTableWidgetItem* item = table->verticalHeaderItem(row))
                    AddCaption(shown, item->text());
                for (int col = 0; col < table->columnCount(); ++col)
                    if (QTableWidgetItem* item = table->item(row, col))
                        shown.cells.push_back(item->text().toStdString());
            }
        } else if (auto* grid = dynamic_cast<GridWidget*>(widget)) {
            if (grid->Model())
                CollectGrid(*grid->Model(), shown);
        } else if (auto* chart = dynamic_cast<ChartWidget*>(widget))
            CollectChart(*chart, shown);
    }
    return shown;
}

// A field unit named in a caption: feet, inches (also the inch mark after a
// number), pounds, gallons, barrels, psi, ppg, foot-pounds, square inches,
// degrees Fahrenheit.
const std::regex& FieldUnitInCaption() {
    static const std::regex unit(
        R"(\b(ppg|psi|psig|psia|klbs?|kips|lbs?|lbf|lbm|gpm|gal|bbls?|bpm|sqin|sq in|kftlbs|ftlbs|degF|usft|ppf|scfm)\b)",
        std::regex::icase);
    return unit;
}

// Feet, inches and degrees Fahrenheit as written in a caption ("(ft)",
// "ft/s", "(in)", "1/32 in", "9.625\"", "deg F"); case counts, so that
// "(Trip In)" is no inch.
const std::regex& LengthOrTemperatureInCaption() {
    static const std::regex unit(R"((^|[^A-Za-z])(ft|FT|Ft|feet|Feet)([^A-Za-z]|$)|)"
                                 R"(\(in\b|\bin\)|\bin\^|\bin2\b|\bin/|/32 in\b|/in\b|\binch(es)?\b|[0-9]"|)"
                                 R"(°F|\bdeg ?F\b|\(F\)|\bFahrenheit\b)");
    return unit;
}

// In grid cells (where the descriptions of components stand, "7 in liner")
// only the unmistakable units count.
const std::regex& FieldUnitInCell() {
    static const std::regex unit(R"(\b(ppg|psi|klbs|gpm|bbls?|sqin|kftlbs|ftlbs|degF)\b|\(ft\)|\(in\)|ft/s|ft/min)",
                                 std::regex::icase);
    return unit;
}

// The surveys page a command needs showing: none, a listing of stations,
// the raw surveys.
enum class SurveysShown { No, Listing, Raw };

struct WindowCase {
    const char* name;
    int command;       // the menu command that opens it
    const char* shown; // the class of the window opened ("": a message may stand in for it)
    SurveysShown surveys = SurveysShown::No;
};

// Every window of the menus that shows quantities. Windows that only ask for
// a file, open the desktop or show the program's own details are left out.
const WindowCase kWindows[] = {
    {"Print Reports", MainCommand::kFilePrintReports, "CReportGenerator"},
    {"Add tortuosity", MainCommand::kAddTortuosity, "CTortuosity", SurveysShown::Listing},
    {"Raw Survey QC Limits", MainCommand::kRawSurveyQcLimits, "CQCLimits", SurveysShown::Raw},
    {"Pipe Tensile Yield Limits", MainCommand::kPipeTensileYieldLimits, ""},
    {"Pressure Gradients", MainCommand::kPressureGradients, "CPressureGrads"},
    {"Temperature Gradients", MainCommand::kTemperatureGradients, "CTemp_Grads"},
    {"Outer String Properties", MainCommand::kOuterStringProperties, ""},
    {"Step Interval", MainCommand::kTndStepInterval, ""},
    {"Air Drilling Options", MainCommand::kAirDrillingOptions, ""},
    {"Fluid Level", MainCommand::kFluidLevel, ""},
    {"Surge and Swab Parameters", MainCommand::kSurgeSwabParameters, "CSS_Params"},
    {"Pump Pressure Safety Factor", MainCommand::kPumpSafetyFactor, ""},
    {"MPD Data", MainCommand::kMpdData, "CMPDdata"},
    {"Riser Boost Rate", MainCommand::kRiserBoostRate, ""},
    {"Pump Pressure Data", 32807, ""},
    {"Surge and Swab Data", 32808, ""},
    {"ECD Data", 32809, ""},
    {"Minimum Flowrate Data", 33082, ""},
    {"Survey Data", MainCommand::kSurveyData, "", SurveysShown::Listing},
    {"Pump Pressure Chart", 32810, "CChartResults2"},
    {"Surge and Swab Chart", 32811, "CChartResults2"},
    {"ECD Chart", 32812, "CChartResults2"},
    {"Annular Velocity Profile", 32906, "CChartResults2"},
    {"CCI", 32907, "CChartResults2"},
    {"Cuttings %", 32908, "CChartResults2"},
    {"Minimum Flowrate", 33079, "CChartResults2"},
    {"Hydraulics Summary", MainCommand::kHydraulicsSummary, ""},
    {"Hookloads Data", 32983, ""},
    {"Torques Data", 32984, ""},
    {"Reaming Hookloads Data", 32985, ""},
    {"Reaming Torques Data", 32986, ""},
    {"Pipe Stretch Data", 32987, ""},
    {"Pipe Twist Data", 32988, ""},
    {"Apparent WOB Data", 33013, ""},
    {"Apparent OP Data", 33014, ""},
    {"Expandable Liners Data", 33188, ""},
    {"Buckling Detection", 33322, ""},
    {"Off Bottom Tensions Data", 32989, ""},
    {"On Bottom Tensions Data", 32990, ""},
    {"Snapshot Torques Data", 32991, ""},
    {"Sideforces Data", 32992, ""},
    {"Snapshot Apparent WOB Data", 33015, ""},
    {"Snapshot Apparent OP Data", 33016, ""},
    {"Casing Wear Data", 33083, ""},
    {"Drill Pipe Fatigue Data", 33086, ""},
    {"Pressure Data", 33092, ""},
    {"Casing Standoff Data", 33105, ""},
    {"Hookloads Chart", 32829, "CChartResults2"},
    {"Torques Chart", 32830, "CChartResults2"},
    {"Reaming Hookloads Chart", 32831, "CChartResults2"},
    {"Reaming Torques Chart", 32979, "CChartResults2"},
    {"Pipe Stretch Chart", 32980, "CChartResults2"},
    {"Pipe Twist Chart", 32981, "CChartResults2"},
    {"Apparent WOB Chart", 33017, "CChartResults2"},
    {"Apparent OP Chart", 33018, "CChartResults2"},
    {"Expandable Liners Chart", 33187, "CChartResults2"},
    {"Off Bottom Tensions Chart", 32832, "CChartResults2"},
    {"On Bottom Tensions Chart", 32833, "CChartResults2"},
    {"Snapshot Torques Chart", 32834, "CChartResults2"},
    {"Sideforce Chart", 32982, "CChartResults2"},
    {"Snapshot Apparent WOB Chart", 33019, "CChartResults2"},
    {"Snapshot Apparent OP Chart", 33020, "CChartResults2"},
    {"Casing Wear Chart", 33084, "CChartResults2"},
    {"Drill Pipe Fatigue Chart", 33085, "CChartResults2"},
    {"Pressure Data Chart", 33093, "CChartResults2"},
    {"Casing Standoff Chart", 33106, ""}, // no standoff run
    {"Dogleg Chart", MainCommand::kDoglegChart, ""},
    {"Stress Data", MainCommand::kStressData, ""},
    {"TAD Summary", MainCommand::kTndSummary, ""},
    {"Standoff Summary", MainCommand::kStandoffSummary, ""},
    {"Wellpath magnetics", MainCommand::kWellpathMagneticsResults, ""},
    {"BHA Analysis / SAG Correction", MainCommand::kBhaSagResults, ""},
    {"Plan View", MainCommand::kPlanView, ""},
    {"Section View", MainCommand::kSectionView, ""},
    {"3D View", MainCommand::k3DView, ""},
    {"Quick Bit Hydraulics", MainCommand::kQuickBitHydraulics, ""},
    {"Pump Data", MainCommand::kPumpData, ""},
    {"Pipe Length Calculator", MainCommand::kPipeLengthCalculator, ""},
    {"Tubular Properties Calculator", MainCommand::kTubularCalculator, ""},
    {"Component Catalog", MainCommand::kToolsComponentCatalog, ""},
    {"Pipe Class Editor", MainCommand::kPipeClassEditor, ""},
    {"Standoff Optimisation Parameters", MainCommand::kStandoffParameters, ""},
    {"Well Schematic", MainCommand::kToolsWellSchematic, ""},
    {"Multi-Station Analysis", MainCommand::kMultiStationAnalysis, "", SurveysShown::Raw},
    {"Casing Design", MainCommand::kCasingDesign, "CCasingProgram"},
    {"Create Tally / BHA Sheet", MainCommand::kCreateTallySheet, "CLiner_Tally"},
    {"Jar Placement", MainCommand::kToolsJarPlacement, ""}, // the liner string has no jar
    {"Auto Fill Pump Out Force", MainCommand::kAutoFillForce, "CAutoFillForce"},
    {"Packer Setting Analysis", MainCommand::kToolsPackerSetting, "CPackerSetting"},
    {"Pass Through Dogleg", MainCommand::kToolsPassThroughDogleg, ""},
    {"Mud / Buoyancy Factor Calcs", MainCommand::kMudCalculations, "CMudCalculations"},
    {"Wellpath magnetic interference", MainCommand::kWellpathMagneticInterference, ""},
    {"BHA Analysis and SAG Correction", MainCommand::kBhaSagCorrection, ""},
    {"BHA Sensitivity Analysis", MainCommand::kBhaSensitivityAnalysis, ""},
};

// A job opened in the main window, calculated, with every window of the menus
// at hand.
class JobWindows : public ::testing::Test {
protected:
    void Open(const char* job) {
        w.m_doc.m_strCommandLineFile = ExampleJob(job);
        StartAndShowMainWindow(w, program, temp, 1280, 800);
    }
    void Calculate() {
        Run(MainCommand::kHydraulics);
        Run(MainCommand::kTorqueAndDrag);
    }
    void Run(int command) {
        w.CommandAction(command)->trigger();
        QCoreApplication::processEvents();
    }
    // Runs `command` and returns what the window it opened shows, and its class.
    ShownTexts OpenedWindow(int command, std::string& opened, const char* picture) {
        ShownTexts shown;
        const ModalInterceptor previous = SetModalInterceptor([&](QDialog& dialog) {
            if (!opened.empty()) // a window the first one opens as it starts
                return static_cast<int>(QDialog::Rejected);
            opened = dialog.metaObject()->className();
            dialog.show();
            QCoreApplication::processEvents();
            shown = Collect(dialog);
            SaveScreenshot(dialog, picture);
            dialog.hide();
            return static_cast<int>(QDialog::Rejected);
        });
        const std::size_t messages = ui.Shown().size();
        Run(command);
        SetModalInterceptor(previous);
        for (std::size_t i = messages; i < ui.Shown().size(); ++i)
            shown.captions.push_back(ui.Shown()[i]);
        return shown;
    }

    // Opens the window of `c` as the user would reach it (the surveys page
    // showing where the command needs it) and returns what it shows; its
    // picture is `prefix`-<command>.png.
    ShownTexts ShowWindow(const WindowCase& c, std::string& opened, const std::string& prefix) {
        // The raw surveys chosen in the page's listing box, as the user does.
        const int listing = w.m_doc.m_surveysPage.m_nListingSelection;
        if (c.surveys == SurveysShown::Raw)
            SurveysPageRules(w.m_doc).OnListingChange(2);
        w.TabCtrl()->ShowPage(c.surveys == SurveysShown::No ? 0 : 1);
        QCoreApplication::processEvents();
        const std::string picture = prefix + "-" + std::to_string(c.command) + ".png";
        ShownTexts shown = OpenedWindow(c.command, opened, picture.c_str());
        if (c.surveys == SurveysShown::Raw)
            SurveysPageRules(w.m_doc).OnListingChange(listing);
        if (qEnvironmentVariableIsSet("ZZ_DUMP_TEXTS"))
            for (const std::string& caption : shown.captions)
                std::printf("%s (%s): %s\n", c.name, opened.c_str(), caption.c_str());
        return shown;
    }

    // Messages are part of what is shown: they are read, not scripted.
    // The job's numbers are relabelled by the units, not converted.
    class ReadingUserInterface : public KeepNumbersUserInterface {
    public:
        ReadingUserInterface() : KeepNumbersUserInterface([](const std::string&) {}) {}
    };

    ReadingUserInterface ui;
    QtPrintKit printKit;
    ScratchFolder program, temp;
    CZevuzaZadodazorirDlg w;
};

// The metric liner job in the SI set, with diameters in millimetres, volumes
// in cubic metres, torques in kNm, temperatures in Celsius and jets in mm.
class MetricWindows : public JobWindows {
protected:
    void SetUp() override {
        Open("Metric_7in_Liner.peng");
        ASSERT_FALSE(HasFatalFailure());
        for (int command : {33277, 33038, 32805, 33272, 33100, 33275})
            Run(command);
        const ProjectDocument& doc = w.m_doc;
        ASSERT_EQ((std::vector<int>{doc.m_nLengthUnit, doc.m_nMudWeightUnit, doc.m_nFlowUnit, doc.m_nPressureUnit,
                                    doc.m_nWeightUnit, doc.m_nTorqueUnit, doc.m_nVolumeUnit, doc.m_nDiameterUnit,
                                    doc.m_nTemperatureUnit, doc.m_nJetSizeUnit}),
                  (std::vector<int>{3, 2, 2, 2, 2, 2, 2, 2, 1, 2}));
        // A unit command converts no number: the job's diameters, typed in
        // inches, are typed again in millimetres.
        auto inMillimetres = [](GridModel& grid, std::initializer_list<int> columns) {
            for (int row = 1; row < grid.Rows(); ++row)
                for (int col : columns)
                    if (!grid.TextMatrix(row, col).empty())
                        grid.SetTextMatrix(row, col, FormatFixed(CAtof(grid.TextMatrix(row, col)) * 25.4, 2));
        };
        inMillimetres(w.m_doc.m_drillStringPage.m_drillStringGrid, {2, 3, 4, 5});
        inMillimetres(w.m_doc.m_drillStringPage.m_wellGeometryGrid, {4, 5});
        Calculate();
    }
};

// The field drilling job as shipped.
class FieldWindows : public JobWindows {
protected:
    void SetUp() override {
        Open("Field_8.5in_Drilling.peng");
        ASSERT_FALSE(HasFatalFailure());
        Calculate();
    }
};

std::string FieldUnits(const ShownTexts& shown) {
    std::string found;
    for (const std::string& caption : shown.captions) {
        // The yield point is read in lbf/100ft^2 in every unit system, and
        // its label says so.
        if (caption == std::string("YP (") + kYieldPointUnitText + ")")
            continue;
        if (std::regex_search(caption, FieldUnitInCaption()) ||
            std::regex_search(caption, LengthOrTemperatureInCaption()))
            found += "\n  caption \"" + caption + "\"";
    }
    for (const std::string& cell : shown.cells)
        if (std::regex_search(cell, FieldUnitInCell()))
            found += "\n  cell \"" + cell + "\"";
    return found;
}

// What a window must show: a caption (widget "") or the text of the edit of
// that object name.
struct Shows {
    int command;
    const char* widget;
    const char* text;
};

bool HasShown(const ShownTexts& shown, const Shows& s) {
    if (!*s.widget)
        return std::find(shown.captions.begin(), shown.captions.end(), s.text) != shown.captions.end();
    const auto value = shown.values.find(s.widget);
    return value != shown.values.end() && value->second == s.text;
}

// Opens every window of the job and checks what `expected` names in it;
// returns what each window showed, by command.
std::map<int, ShownTexts> OpenEveryWindow(const std::function<ShownTexts(const WindowCase&, std::string&)>& show,
                                          std::span<const Shows> expected, const std::function<bool()>& stale = {}) {
    std::map<int, ShownTexts> all;
    bool wasStale = stale && stale();
    for (const WindowCase& c : kWindows) {
        std::string opened;
        all[c.command] = show(c, opened);
        if (*c.shown) {
            EXPECT_EQ(opened, c.shown) << c.name;
        }
        // Looking at a window changes no input of the calculations.
        const bool nowStale = stale && stale();
        if (nowStale && !wasStale)
            ADD_FAILURE() << c.name << " (" << opened << ") made the results stale";
        wasStale = nowStale;
    }
    for (const Shows& s : expected)
        EXPECT_TRUE(HasShown(all[s.command], s)) << s.command << " " << s.widget << " \"" << s.text << "\"";
    return all;
}

TEST_F(MetricWindows, NoWindowShowsAFieldUnit) {
    // The windows that start from values of their own start from the field
    // values converted: the auto-fill device's 2 in ball, 3 in bore and
    // 2 in slots are 50.8, 76.2 and 50.8 mm; 200 gpm is 757.1 lpm at
    // 3.785411784 litres a US gallon; 10 ppg is 10 / 8.3454 = 1.198 sg.
    // The unit captions are the project's.
    const Shows expected[] = {
        {MainCommand::kAutoFillForce, "ballDiameter", "50.8"},
        {MainCommand::kAutoFillForce, "autoFillId", "76.2"},
        {MainCommand::kAutoFillForce, "slotWidth", "50.8"},
        {MainCommand::kAutoFillForce, "flowRate", "757.1"},
        {MainCommand::kAutoFillForce, "mudWeight", "1.20"},
        {MainCommand::kAutoFillForce, "", "Diameter of Ball (mm)"},
        {MainCommand::kQuickBitHydraulics, "", "Bit HHP / sqcm"},
        {MainCommand::kQuickBitHydraulics, "", "Bit Jet Veolocity (m/sec)"},
        {MainCommand::kQuickBitHydraulics, "", "Jet Impact Force (kg)"},
        {MainCommand::kPumpData, "", "Liner size (mm)"},
        {MainCommand::kSurgeSwabParameters, "", "Mud Compressibility (1/bar)"},
        {MainCommand::kOuterStringProperties, "", "bar"},
        // the outer string's 100,000 psi yield: / 14.5037738 = 6,894.76 bar
        {MainCommand::kOuterStringProperties, "yieldStrength", "6894.76"},
        {32980, "", "Pipe Stretch (mm)"},
    };
    const std::map<int, ShownTexts> all = OpenEveryWindow(
        [this](const WindowCase& c, std::string& opened) { return ShowWindow(c, opened, "metric"); }, expected,
        [this] { return AnyResultsAreStale(w.m_doc); });
    for (const WindowCase& c : kWindows)
        EXPECT_EQ(FieldUnits(all.at(c.command)), "") << c.name;
}

// The same windows in the field job keep their field captions and values.
TEST_F(FieldWindows, WindowsShowFieldUnits) {
    const Shows expected[] = {
        {MainCommand::kAutoFillForce, "ballDiameter", "2.0"},
        {MainCommand::kAutoFillForce, "flowRate", "200.0"},
        {MainCommand::kAutoFillForce, "mudWeight", "10.0"},
        {MainCommand::kAutoFillForce, "", "Diameter of Ball (in)"},
        {MainCommand::kQuickBitHydraulics, "", "Bit HHP / sqin"},
        {MainCommand::kQuickBitHydraulics, "", "Bit Jet Veolocity (ft/sec)"},
        {MainCommand::kQuickBitHydraulics, "", "Jet Impact Force / sqin"},
        {MainCommand::kPumpData, "", "Liner size (in)"},
        {MainCommand::kSurgeSwabParameters, "", "Mud Compressibility (1/psi)"},
        {MainCommand::kOuterStringProperties, "", "psi"},
        {32980, "", "Pipe Stretch (in)"},
    };
    OpenEveryWindow([this](const WindowCase& c, std::string& opened) { return ShowWindow(c, opened, "field"); },
                    expected, [this] { return AnyResultsAreStale(w.m_doc); });
}

TEST_F(MetricWindows, NoPageShowsAFieldUnit) {
    for (int page = 0; page < 5; ++page) {
        w.TabCtrl()->ShowPage(page);
        QCoreApplication::processEvents();
        QWidget* shownPage = w.TabCtrl()->Page(page);
        ASSERT_NE(shownPage, nullptr);
        SaveScreenshot(w, (std::string("metric-page-") + std::to_string(page) + ".png").c_str());
        EXPECT_EQ(FieldUnits(Collect(*shownPage)), "") << "page " << page;
    }
}

} // namespace
