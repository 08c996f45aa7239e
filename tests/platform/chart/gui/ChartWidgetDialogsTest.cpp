/*
 * Runs the chart widget's customise and export dialogs without a user and checks what they leave
 * behind. Each test installs a ScriptedModals handler that receives the dialog, fills its fields
 * by object name, closes it and returns its result. Expected messages and file names are
 * registered on a TestUserInterface before the dialog runs. Afterwards the test looks at the
 * return value, the widget's settings or the picture written to disk.
 */
#include "platform/chart/gui/ChartWidget.h"

#include "platform/chart/gui/ChartCustomizeDialog.h"
#include "platform/chart/gui/ChartExportDialog.h"
#include "platform/ui/gui/RunModal.h"
#include "tests/platform/chart/gui/ChartTestPictures.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/ScriptedModals.h"

#include <QChart>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {


// The lookup needs both the object name and a matching widget class. When either is wrong the
// result is null, and the expectation prints the name before the caller uses the pointer.
template <class T> T* Field(QDialog& dialog, const char* name)
{
    T* field = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(field, nullptr) << name;
    return field;
}

ChartSettings DepthChart()
{
    ChartSettings settings;
    settings.title = "Hookload";
    settings.xAxis.title = "Hookload (klbs)";
    settings.yAxis.title = "Depth (ft)";
    settings.yAxis.inverted = true;
    for (int i = 0; i < 2; ++i) {
        ChartSeries series;
        series.name = i == 0 ? "PU @ 0.25 OH" : "SO @ 0.25 OH";
        series.x = {0, 100 + 20.0 * i, 220};
        // Depths are stored as negative numbers; with the inverted axis they are shown as positive
        // ones, which is why the edited range below changes sign on its way back.
        series.y = {0, -4000, -9000};
        series.colour = i == 0 ? 0xFFFF0000u : 0xFF0000FFu;
        series.lineStyle = 9;
        settings.series.push_back(series);
    }
    return settings;
}

} // namespace

TEST(ChartWidgetDialogs, CustomiseEditsReadBack)
{
    ShownChart chart(DepthChart());
    int colourPickers = 0;
    ScriptedModals modals([&](QDialog& dialog) {
        // Clicking the colour button opens a second dialog while the first is still being filled
        // in, and it arrives at this same handler. The class of the dialog tells the two apart.
        if (auto* picker = qobject_cast<QColorDialog*>(&dialog)) {
            ++colourPickers;
            picker->setCurrentColor(QColor(0, 128, 0));
            picker->accept();
            return picker->result();
        }
        EXPECT_NE(qobject_cast<ChartCustomizeDialog*>(&dialog), nullptr);
        Field<QLineEdit>(dialog, "title")->setText(QStringLiteral("Edited Hookload"));
        Field<QCheckBox>(dialog, "yAutomatic")->setChecked(false);
        // The depth range as the axis writes it: 0 at the top, 2000 at the bottom.
        Field<QLineEdit>(dialog, "yMin")->setText(QStringLiteral("0"));
        Field<QLineEdit>(dialog, "yMax")->setText(QStringLiteral("2000"));
        Field<QPushButton>(dialog, "colour1")->click();
        Field<QCheckBox>(dialog, "shown0")->setChecked(false);
        Field<QComboBox>(dialog, "style1")->setCurrentText(QStringLiteral("Thick Dash"));
        Field<QCheckBox>(dialog, "gridLines")->setChecked(false);
        dialog.accept();
        return dialog.result();
    });
    ASSERT_TRUE(chart.widget->RunCustomizeDialog());
    EXPECT_EQ(colourPickers, 1);

    const ChartSettings shown = chart.widget->Settings();
    EXPECT_EQ(shown.title, "Edited Hookload");
    EXPECT_EQ(shown.series[1].colour, 0xFF008000u);
    EXPECT_EQ(shown.series[0].colour, 0xFFFF0000u);
    EXPECT_EQ(shown.series[1].lineStyle, 28);
    EXPECT_EQ(shown.series[0].lineStyle, 9);
    EXPECT_FALSE(shown.series[0].shown);
    EXPECT_FALSE(shown.yAxis.autoRange);
    // The fields held 0 and 2000 as shown on the axis. In the caller's units these are 0 and
    // -2000, so negating also swaps which end is the minimum.
    EXPECT_EQ(shown.yAxis.min, -2000.0);
    EXPECT_EQ(shown.yAxis.max, 0.0);
    EXPECT_TRUE(shown.xAxis.autoRange);
    EXPECT_EQ(shown.gridMode, kChartGridLinesOff);
    // The Qt axis itself works in the shown, positive numbers, unlike the settings checked above.
    auto* axis = qobject_cast<QValueAxis*>(chart.widget->Chart()->axes(Qt::Vertical).front());
    EXPECT_EQ(axis->max(), 2000.0);
}

TEST(ChartWidgetDialogs, CustomiseRefusesABadRangeAndCancelChangesNothing)
{
    ShownChart chart(DepthChart());
    const ChartSettings before = chart.widget->Settings();
    TestUserInterface ui;
    ui.ExpectMessage("Enter numbers for the X axis range, the minimum below the maximum.");
    ScriptedModals modals([&](QDialog& dialog) {
        Field<QLineEdit>(dialog, "title")->setText(QStringLiteral("Not kept"));
        Field<QCheckBox>(dialog, "xAutomatic")->setChecked(false);
        Field<QLineEdit>(dialog, "xMin")->setText(QStringLiteral("abc"));
        dialog.accept(); // refused: the dialog stays open
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        // After the refusal the dialog has to be closed by cancelling, and the title typed earlier
        // must be dropped with the bad range.
        dialog.reject();
        return dialog.result();
    });
    EXPECT_FALSE(chart.widget->RunCustomizeDialog());
    EXPECT_EQ(chart.widget->Settings().title, before.title);
    EXPECT_EQ(chart.widget->Settings().xAxis.autoRange, true);
}

TEST(ChartWidgetDialogs, ExportWritesThePictureChosen)
{
    ScratchFolder folder;
    ShownChart chart(DepthChart());
    TestUserInterface ui;
    // The name is given without an extension; the file read back below ends in .jpg, following the
    // format picked in the dialog.
    ui.ExpectSaveFileName(folder.File("hookload"));
    ScriptedModals modals([&](QDialog& dialog) {
        EXPECT_NE(qobject_cast<ChartExportDialog*>(&dialog), nullptr);
        Field<QComboBox>(dialog, "format")->setCurrentIndex(1);
        Field<QSpinBox>(dialog, "width")->setValue(640);
        Field<QSpinBox>(dialog, "height")->setValue(480);
        Field<QPushButton>(dialog, "browse")->click();
        dialog.accept();
        return dialog.result();
    });
    ASSERT_TRUE(chart.widget->RunExportDialog());
    const QImage written(QString::fromStdString(folder.File("hookload.jpg")));
    EXPECT_EQ(written.size(), QSize(640, 480));
    // The size typed for the export stays in the chart's settings afterwards.
    EXPECT_EQ(chart.widget->Settings().pictureWidth, 640);
}

TEST(ChartWidgetDialogs, ExportIntoAMissingFolderSaysSo)
{
    ScratchFolder folder;
    ShownChart chart(DepthChart());
    const std::string path = folder.File("missing/chart.bmp");
    TestUserInterface ui;
    ui.ExpectMessage("Error: Could not save the chart picture " + path);
    ScriptedModals modals([&](QDialog& dialog) {
        // The path is typed straight into its field, so no file name is asked for and the failure
        // comes from the writing itself.
        Field<QLineEdit>(dialog, "path")->setText(QString::fromStdString(path));
        dialog.accept();
        return dialog.result();
    });
    EXPECT_FALSE(chart.widget->RunExportDialog());
}
