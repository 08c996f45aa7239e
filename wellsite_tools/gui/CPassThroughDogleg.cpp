/*
 * Takes a hole size, a tool diameter and a tool length and shows the model's chart and result text
 * for them, renewed at every keystroke. The three fields share one handler, set up by ConnectEdit,
 * which passes the typed text to the model, restores what the model kept and redraws. The model
 * works from a snapshot of the project, and of the three inputs only the tool length is written
 * back to the document.
 */
#include "wellsite_tools/gui/CPassThroughDogleg.h"

#include "document/ProjectDocument.h"
#include "platform/chart/gui/ChartWidget.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CPassThroughDogleg::CPassThroughDogleg(ProjectDocument& doc, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_model(TakeWellsiteSnapshot(doc), doc.m_dPassThroughToolLength) {
    setWindowTitle("Pass Through Dogleg");
    setObjectName("passThroughDogleg");
    // Must run before BuildLayout, which copies the model's captions and texts into the widgets;
    // the chart and result label can be filled only after that.
    m_model.OnInitDialog();
    BuildLayout();
    m_chart->SetSettings(m_model.Chart());
    m_result->setText(QString::fromStdString(m_model.ResultText()));
}

CPassThroughDogleg::~CPassThroughDogleg() = default;

void CPassThroughDogleg::BuildLayout() {
    auto makeEdit = [this](const std::string& caption, const std::string& text, const char* name, QLabel** label) {
        *label = new QLabel(QString::fromStdString(caption), this);
        // The starting text is given to the constructor before anything is connected, so it does
        // not count as an edit.
        auto* edit = new QLineEdit(QString::fromStdString(text), this);
        edit->setObjectName(name);
        edit->setMaximumWidth(90);
        return edit;
    };
    m_holeSize = makeEdit(m_model.HoleSizeCaption(), m_model.HoleSizeText(), "holeSize", &m_holeSizeCaption);
    m_toolOD = makeEdit(m_model.ToolODCaption(), m_model.ToolODText(), "toolMaxOD", &m_toolODCaption);
    m_toolLength =
        makeEdit(m_model.ToolLengthCaption(), m_model.ToolLengthText(), "toolLength", &m_toolLengthCaption);
    // Each field is tied to a pair of model methods: one that takes the typed text and one that
    // returns the text kept. The pair must belong to the same value, or the field would be
    // overwritten with another one's text.
    ConnectEdit(m_toolOD, &PassThroughDoglegModel::OnChangeToolOD, &PassThroughDoglegModel::ToolODText);
    ConnectEdit(m_toolLength, &PassThroughDoglegModel::OnChangeToolLength, &PassThroughDoglegModel::ToolLengthText);
    ConnectEdit(m_holeSize, &PassThroughDoglegModel::OnChangeHoleSize, &PassThroughDoglegModel::HoleSizeText);

    auto* inputs = new QHBoxLayout;
    // The pairs copy the pointers, so all the labels and fields must have been created by now. The
    // order here is the order on screen.
    for (auto [label, edit] : {std::pair{m_holeSizeCaption, m_holeSize}, std::pair{m_toolODCaption, m_toolOD},
                               std::pair{m_toolLengthCaption, m_toolLength}}) {
        inputs->addWidget(label);
        inputs->addWidget(edit);
        inputs->addSpacing(16);
    }
    inputs->addStretch(1);
    m_close = new QPushButton("Close", this);
    m_close->setObjectName("close");
    m_close->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    inputs->addWidget(m_close);

    m_result = new QLabel(this);
    m_result->setObjectName("doglegFigures");
    // Lets the user select the figures with the mouse and copy them.
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* group = new QGroupBox("Chart", this);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(4, 4, 4, 4);
    m_chart = new ChartWidget(group);
    m_chart->setObjectName("doglegChart");
    groupLayout->addWidget(m_chart);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addWidget(m_result);
    layout->addWidget(group, 1);
    resize(900, 700);
}

// The two member pointers stand for the only difference between the fields, so one handler does
// for all three. For the tool diameter they are OnChangeToolOD and ToolODText.
void CPassThroughDogleg::ConnectEdit(QLineEdit* edit, void (PassThroughDoglegModel::*change)(const std::string&),
                                     const std::string& (PassThroughDoglegModel::*text)() const) {
    connect(edit, &QLineEdit::textEdited, this, [this, edit, change, text](const QString& typed) {
        (m_model.*change)(typed.toStdString());
        const QString kept = QString::fromStdString((m_model.*text)());
        if (kept != typed) {
            // Read before setText, which would move it to the end. If "45x" comes back as "45",
            // the cursor goes from 3 to 2; the limit to the kept length covers text that shrinks
            // by more than one character.
            const int cursor = edit->cursorPosition();
            edit->setText(kept);
            edit->setCursorPosition(std::min(cursor > 0 ? cursor - 1 : 0, static_cast<int>(kept.size())));
        }
        // Chart and figures are taken from the model again after every edit, whichever field it
        // came from, so the two stay in step.
        m_chart->SetSettings(m_model.Chart());
        m_result->setText(QString::fromStdString(m_model.ResultText()));
        // The length typed is the project's until it is typed again.
        m_doc.m_dPassThroughToolLength = m_model.ToolLength();
    });
}
