/*
 * Presents a MagneticsResultsState as a window: a fixed-width panel with picture, texts and pole
 * edits beside a read-only results table. The state holds the data and does the calculating; the
 * widgets pass edits to it and ShowState copies its values back. A pole edit or the override box
 * changes the state at once, but the panel is refreshed only after Recalculate. Export receives a
 * callback that renders the panel into a picture file at the path the state passes.
 */
#include "survey_analysis/gui/CNMSpacingResults.h"

#include "platform/chart/gui/ChartWidget.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/gui/WaitCursor.h"
#include "survey_analysis/AnalysisGridExport.h"
#include "survey_analysis/WellpathMagnetics.h"
#include "survey_analysis/gui/MagneticsConfigurationPicture.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

// The window keeps a reference to the state and hands the grid widget a pointer to the state's
// grid, so the state must outlive the window.
CNMSpacingResults::CNMSpacingResults(MagneticsResultsState& state, QWidget* parent)
    : QDialog(parent), m_state(state) {
    setWindowTitle("Wellpath Magnetics Results");
    setObjectName("magneticsResults");

    auto* menuBar = new QMenuBar(this);
    QMenu* file = menuBar->addMenu("&File");
    m_export = file->addAction("&Export");
    m_exit = file->addAction("&Exit");
    connect(m_export, &QAction::triggered, this,
            [this] { m_state.Export([this](const std::string& path) { return WritePanelPicture(path); }); });
    connect(m_exit, &QAction::triggered, this, [this] { accept(); });

    // Picture, texts and pole edits share this one parent because WritePanelPicture grabs the
    // whole widget; a control placed outside it would be missing from the exported picture.
    m_panel = new QWidget(this);
    m_panel->setObjectName("configurationPanel");
    m_picture = new MagneticsConfigurationPicture(m_panel);
    auto* texts = new QGridLayout;
    auto label = [this](const char* name) {
        auto* text = new QLabel(m_panel);
        text->setObjectName(name);
        return text;
    };
    m_field = label("hl");
    m_dip = label("dip");
    m_sensorOffset = label("sensorOffset");
    texts->addWidget(m_field, 0, 0);
    texts->addWidget(m_dip, 0, 1);
    for (int i = 0; i < 7; ++i) {
        m_distances[static_cast<size_t>(i)] = label("");
        m_distances[static_cast<size_t>(i)]->setObjectName(QString("l%1").arg(i + 1));
        // Distances fill rows 1 to 4 in pairs: i = 5 lands in row 3, column 1, and i = 6 in row 4,
        // column 0. The poles therefore start at row 5 and the sensor offset takes row 7; a change
        // in either count must move the rows below it.
        texts->addWidget(m_distances[static_cast<size_t>(i)], 1 + i / 2, i % 2);
    }
    for (int i = 0; i < 4; ++i) {
        m_poles[static_cast<size_t>(i)] = label("");
        m_poles[static_cast<size_t>(i)]->setObjectName(QString("p%1").arg(i + 1));
        texts->addWidget(m_poles[static_cast<size_t>(i)], 5 + i / 2, i % 2);
    }
    texts->addWidget(m_sensorOffset, 7, 0, 1, 2);

    auto* poles = new QGridLayout;
    m_override = new QCheckBox("Override Pole", m_panel);
    m_override->setObjectName("overridePole");
    poles->addWidget(m_override, 0, 0, 1, 4);
    for (int i = 0; i < 4; ++i) {
        auto* caption = new QLabel(QString("P%1 (uWb)").arg(i + 1), m_panel);
        auto* edit = new QLineEdit(m_panel);
        edit->setObjectName(QString("poleEdit%1").arg(i + 1));
        edit->setMaximumWidth(90);
        m_poleEditLabels[static_cast<size_t>(i)] = caption;
        m_poleEdits[static_cast<size_t>(i)] = edit;
        // Each pole takes two columns, caption then edit: i = 3 puts the caption in row 2, column
        // 2 and the edit in column 3. That is why the check box and the button span four columns.
        poles->addWidget(caption, 1 + i / 2, (i % 2) * 2);
        poles->addWidget(edit, 1 + i / 2, (i % 2) * 2 + 1);
        // A text that is no number goes back to the one before it.
        connect(edit, &QLineEdit::textEdited, this, [this, i, edit](const QString& text) {
            if (!m_state.SetPoleText(i, text.toStdString())) {
                const int cursor = edit->cursorPosition();
                edit->setText(QString::fromStdString(m_state.PoleTexts()[static_cast<size_t>(i)]));
                // Setting the text moves the cursor to the end, so it is put back to where it
                // stood before the rejected character. Typing x after the 1 of 1.2 leaves the
                // cursor at 2; the text returns to 1.2 and the cursor to 1. The lower bound of 0
                // covers an edit at the very start.
                edit->setCursorPosition(std::max(0, cursor - 1));
            }
        });
    }
    m_recalculate = new QPushButton("Recalculate", m_panel);
    m_recalculate->setObjectName("recalculate");
    m_recalculate->setAutoDefault(false);
    poles->addWidget(m_recalculate, 3, 0, 1, 4);

    auto* panelLayout = new QVBoxLayout(m_panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(m_picture, 1);
    panelLayout->addLayout(texts);
    panelLayout->addSpacing(8);
    panelLayout->addLayout(poles);
    m_panel->setFixedWidth(330);

    m_gridWidget = new GridWidget(&m_state.Grid(), this);
    m_gridWidget->setObjectName("magneticsGrid");
    // Cancelling each edit before it begins keeps the table read-only while cells can still be
    // selected and copied.
    connect(m_gridWidget, &GridWidget::beforeEdit, this, [](int, int, bool* cancel) { *cancel = true; });
    connect(m_gridWidget, &GridWidget::keyPress, this,
            [this](int code) { OnResultsGridCopyKey(m_state.Grid(), code); });

    auto* body = new QHBoxLayout;
    body->setContentsMargins(10, 10, 10, 10);
    body->setSpacing(20);
    body->addWidget(m_panel);
    body->addWidget(m_gridWidget, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar);
    // Results older than their inputs say so above the table.
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("staleResults"));
    m_note->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold; padding: 4px;"));
    layout->addWidget(m_note);
    layout->addLayout(body);

    // Set before the signal is connected, so opening the window does not write the override back
    // into the state. The edits get their matching enabled state from ShowState below.
    m_override->setChecked(m_state.Override());
    connect(m_override, &QCheckBox::toggled, this, [this](bool on) {
        m_state.SetOverride(on);
        for (QLineEdit* edit : m_poleEdits)
            edit->setEnabled(on);
    });
    connect(m_recalculate, &QPushButton::clicked, this, [this] {
        {
            WaitCursor wait;
            m_state.Recalculate();
        }
        ShowState();
    });
    ShowState();
    resize(1100, 760);
}

// Copies the state into the widgets; run once at construction and again after each recalculation.
// Setting the text of a line edit from code does not emit textEdited, so filling the pole edits
// here does not feed back into SetPoleText. Distances, poles and pole edits have visibility flags
// of their own, so a value the panel does not show still has its text set but stays hidden.
void CNMSpacingResults::ShowState() {
    const std::string note = m_state.StaleNote();
    m_note->setText(QString::fromStdString(note));
    m_note->setVisible(!note.empty());
    const MagneticsPanel panel = m_state.Panel();
    m_picture->SetConfiguration(panel.picture);
    m_field->setText(QString::fromStdString(panel.totalField));
    m_dip->setText(QString::fromStdString(panel.dip));
    m_sensorOffset->setText(QString::fromStdString(panel.sensorOffset));
    for (size_t i = 0; i < 7; ++i) {
        m_distances[i]->setText(QString::fromStdString(panel.distances[i]));
        m_distances[i]->setVisible(panel.distanceShown[i]);
    }
    for (size_t i = 0; i < 4; ++i) {
        m_poles[i]->setText(QString::fromStdString(panel.poles[i]));
        m_poles[i]->setVisible(panel.poleShown[i]);
        m_poleEdits[i]->setText(QString::fromStdString(m_state.PoleTexts()[i]));
        m_poleEdits[i]->setVisible(panel.poleEditShown[i]);
        m_poleEditLabels[i]->setVisible(panel.poleEditShown[i]);
        m_poleEdits[i]->setEnabled(m_state.Override());
    }
}

bool CNMSpacingResults::WritePanelPicture(const std::string& path) const {
    // Rendered from the widgets: the same picture whether or not the window
    // is covered.
    const QPixmap picture = m_panel->grab();
    // An empty grab fails before the file is written; otherwise the result is that of saving the
    // picture.
    return !picture.isNull() && ChartWidget::SavePicture(picture.toImage(), path);
}

void CNMSpacingResults::keyPressEvent(QKeyEvent* event) {
    // Enter never closes the window; Esc does, as the close box.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
