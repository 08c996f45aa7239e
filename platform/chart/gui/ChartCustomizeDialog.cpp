/*
 * Lets the user edit a chart's titles, axis ranges, grid lines and series styles on a private copy
 * of its settings. The constructor fills the widgets from the settings, and the edits stay in the
 * widgets and in m_seriesColours until OK is pressed. accept() then checks the axes, gathers
 * everything into a second copy and stores it in m_result; Cancel leaves m_result as it was given.
 * Table rows, the per-row widget lists and the series share one index, so they must stay in the
 * same order.
 */
#include "platform/chart/gui/ChartCustomizeDialog.h"

#include "base/LocaleFreeNumbers.h"
#include "platform/chart/ChartLineStyles.h"
#include "platform/chart/ChartScale.h"
#include "platform/chart/gui/ChartPens.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/gui/RunModal.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

ChartCustomizeDialog::ChartCustomizeDialog(const ChartSettings& settings, QWidget* parent)
    : QDialog(parent), m_result(settings)
{
    setWindowTitle(QStringLiteral("Chart Properties"));
    auto* layout = new QVBoxLayout(this);

    auto* titles = new QGroupBox(QStringLiteral("Titles"));
    auto* titleForm = new QFormLayout(titles);
    m_title = new QLineEdit(QString::fromStdString(settings.title));
    m_title->setObjectName(QStringLiteral("title"));
    m_subtitle = new QLineEdit(QString::fromStdString(settings.subtitle));
    m_subtitle->setObjectName(QStringLiteral("subtitle"));
    titleForm->addRow(QStringLiteral("Main title"), m_title);
    titleForm->addRow(QStringLiteral("Subtitle"), m_subtitle);
    layout->addWidget(titles);

    auto* axes = new QHBoxLayout;
    axes->addWidget(AxisGroup(QStringLiteral("X Axis"), QStringLiteral("x"), settings.xAxis, m_x));
    axes->addWidget(AxisGroup(QStringLiteral("Y Axis"), QStringLiteral("y"), settings.yAxis, m_y));
    layout->addLayout(axes);

    m_gridLines = new QCheckBox(QStringLiteral("Grid lines"));
    m_gridLines->setObjectName(QStringLiteral("gridLines"));
    // Only kChartGridLinesOn ticks the box; any other mode shows as off.
    m_gridLines->setChecked(settings.gridMode == kChartGridLinesOn);
    layout->addWidget(m_gridLines);

    const int count = static_cast<int>(settings.series.size());
    m_series = new QTableWidget(count, 4);
    m_series->setObjectName(QStringLiteral("series"));
    m_series->setHorizontalHeaderLabels(
        {QStringLiteral("Series"), QStringLiteral("Colour"), QStringLiteral("Line Style"), QStringLiteral("Shown")});
    m_series->verticalHeader()->setVisible(false);
    m_series->setSelectionMode(QAbstractItemView::NoSelection);
    for (int row = 0; row < count; ++row) {
        const ChartSeries& series = settings.series[row];
        auto* name = new QTableWidgetItem(QString::fromStdString(series.name));
        // Leaving out the editable flag makes the name read-only, as accept() does not read it
        // back.
        name->setFlags(Qt::ItemIsEnabled);
        m_series->setItem(row, 0, name);

        // The colour and its button must both be in their lists before ShowSeriesColour(row) runs,
        // since it looks up both by row.
        m_seriesColours.push_back(series.colour);
        auto* colour = new QPushButton;
        colour->setObjectName(QStringLiteral("colour%1").arg(row));
        // row is captured by value because the loop variable is gone by the time the button is
        // clicked.
        connect(colour, &QPushButton::clicked, this, [this, row] { ChooseSeriesColour(row); });
        m_colourButtons.push_back(colour);
        m_series->setCellWidget(row, 1, colour);
        ShowSeriesColour(row);

        auto* style = new QComboBox;
        style->setObjectName(QStringLiteral("style%1").arg(row));
        for (const ChartLineStyle& lineStyle : ChartLineStyles())
            style->addItem(QString::fromUtf8(lineStyle.name), lineStyle.code);
        // findData gives -1 when the code is not in the list; the max turns that into the first
        // entry, so a style is selected whenever the list has one.
        style->setCurrentIndex(std::max(0, style->findData(ChartLineStyleOf(series.lineStyle).code)));
        m_styleLists.push_back(style);
        m_series->setCellWidget(row, 2, style);

        auto* shown = new QCheckBox;
        shown->setObjectName(QStringLiteral("shown%1").arg(row));
        shown->setChecked(series.shown);
        m_shownBoxes.push_back(shown);
        m_series->setCellWidget(row, 3, shown);
    }
    m_series->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_series->resizeColumnsToContents();
    m_series->setMinimumHeight(160);
    layout->addWidget(m_series, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // accept is virtual, so this connection reaches the version below, which checks the input
    // before closing.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(640, 520);
}

// Builds the editor for one axis and leaves its widgets in `fields`, from which ReadAxis later
// takes the values. The prefix keeps the object names of the two axes apart, as in "xMin" and
// "yMin".
QWidget* ChartCustomizeDialog::AxisGroup(const QString& caption, const QString& prefix, const ChartAxisSettings& axis,
                                         AxisFields& fields)
{
    auto* group = new QGroupBox(caption);
    auto* form = new QFormLayout(group);
    // The range is edited as the axis writes it: depths positive on an inverted axis.
    const ChartRange shown = ShownRange(axis.min, axis.max, axis.inverted);
    fields.title = new QLineEdit(QString::fromStdString(axis.title));
    fields.title->setObjectName(prefix + QStringLiteral("Title"));
    fields.automatic = new QCheckBox(QStringLiteral("Automatic range"));
    fields.automatic->setObjectName(prefix + QStringLiteral("Automatic"));
    fields.automatic->setChecked(axis.autoRange);
    // Adding 0.0 turns a negative zero into plain zero. An inverted axis from -1000 to 0 is shown
    // as -0 to 1000, and the minimum would otherwise carry a minus sign.
    fields.min = new QLineEdit(QString::fromStdString(FormatShortest(shown.min + 0.0)));
    fields.min->setObjectName(prefix + QStringLiteral("Min"));
    fields.max = new QLineEdit(QString::fromStdString(FormatShortest(shown.max + 0.0)));
    fields.max->setObjectName(prefix + QStringLiteral("Max"));
    // Copies the widget pointers, so it has to be created after all the fields it uses are set.
    auto enable = [fields](bool automatic) {
        fields.min->setEnabled(!automatic);
        fields.max->setEnabled(!automatic);
    };
    // The box was ticked before the signal was connected, and toggled fires only on a change, so
    // the starting state has to be applied by hand.
    enable(axis.autoRange);
    connect(fields.automatic, &QCheckBox::toggled, this, enable);
    form->addRow(QStringLiteral("Title"), fields.title);
    form->addRow(QString(), fields.automatic);
    form->addRow(QStringLiteral("Minimum"), fields.min);
    form->addRow(QStringLiteral("Maximum"), fields.max);
    return group;
}

void ChartCustomizeDialog::ShowSeriesColour(int row)
{
    // A swatch as the button's icon: a style sheet would be washed out by the button's own shading.
    QPixmap swatch(40, 14);
    swatch.fill(ToQColor(OpaqueChartColour(m_seriesColours[row])));
    m_colourButtons[row]->setIcon(QIcon(swatch));
    m_colourButtons[row]->setIconSize(swatch.size());
}

// Changes only the dialog's own colour list and the swatch. Cancelling the picker keeps the
// previous colour, and the series itself gets the new one in accept().
void ChartCustomizeDialog::ChooseSeriesColour(int row)
{
    QColorDialog picker(ToQColor(m_seriesColours[row]), this);
    picker.setWindowTitle(QStringLiteral("Series Colour"));
    if (RunModal(picker) != QDialog::Accepted)
        return;
    m_seriesColours[row] = FromQColor(picker.currentColor());
    ShowSeriesColour(row);
}

// Writes the title and the automatic flag before the range is checked, so after a false result
// `axis` may be partly changed; the caller must pass a copy it can discard.
bool ChartCustomizeDialog::ReadAxis(const AxisFields& fields, const char* name, ChartAxisSettings& axis) const
{
    axis.title = fields.title->text().toStdString();
    axis.autoRange = fields.automatic->isChecked();
    // The disabled range fields are not parsed, so leftover text in them cannot block OK, and the
    // axis keeps its earlier min and max.
    if (axis.autoRange)
        return true;
    double min = 0.0;
    double max = 0.0;
    // Equal ends are refused too. The numbers are compared as typed, in shown units, before any
    // negation.
    if (!ParseWholeDouble(fields.min->text().toStdString(), min) ||
        !ParseWholeDouble(fields.max->text().toStdString(), max) || !(min < max)) {
        ShowMessage(std::string("Enter numbers for the ") + name + " range, the minimum below the maximum.");
        return false;
    }
    const ChartRange range = ShownRange(min, max, axis.inverted); // negating back is the same operation
    // Typing 0 and 1000 on an inverted axis gives -1000 and -0 here; adding 0.0 stores the latter
    // as plain 0.
    axis.min = range.min + 0.0;
    axis.max = range.max + 0.0;
    return true;
}

void ChartCustomizeDialog::accept()
{
    ChartSettings result = m_result;
    // Returning without calling QDialog::accept keeps the dialog open with the user's entries
    // intact. The || stops at the first bad axis, so only one message appears at a time.
    if (!ReadAxis(m_x, "X axis", result.xAxis) || !ReadAxis(m_y, "Y axis", result.yAxis))
        return;
    result.title = m_title->text().toStdString();
    result.subtitle = m_subtitle->text().toStdString();
    result.gridMode = m_gridLines->isChecked() ? kChartGridLinesOn : kChartGridLinesOff;
    for (std::size_t i = 0; i < result.series.size(); ++i) {
        ChartSeries& series = result.series[i];
        series.colour = m_seriesColours[i];
        // A code the list does not hold stays as it was unless another style is chosen.
        const int chosen = m_styleLists[i]->currentData().toInt();
        if (chosen != ChartLineStyleOf(series.lineStyle).code)
            series.lineStyle = chosen;
        series.shown = m_shownBoxes[i]->isChecked();
    }
    // Stored before the base class closes the dialog, so code responding to its acceptance already
    // finds the new settings.
    m_result = std::move(result);
    QDialog::accept();
}
