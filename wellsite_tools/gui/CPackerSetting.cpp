/*
 * Lets the user enter a setting weight and a packer distance, runs the calculation on request and
 * shows the results beside a well schematic. The PackerSettingModel works on a snapshot of the
 * project and decides which typed text is kept. Accepted input is written to the document as it is
 * typed, not when the window closes. ShowResults rewrites the note and refits the grid, so it must
 * follow whatever changes the results or the string state.
 */
#include "wellsite_tools/gui/CPackerSetting.h"

#include "document/ProjectDocument.h"
#include "platform/chart/gui/ChartWidget.h"
#include "platform/grid/gui/GridWidget.h"
#include "wellsite_tools/PackerSchematic.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

CPackerSetting::CPackerSetting(ProjectDocument& doc, QWidget* parent, PackerSweepRunner runner)
    : QDialog(parent), m_doc(doc),
      m_model(TakeWellsiteSnapshot(doc), doc.m_dPackerSettingWeight, doc.m_dPackerDistanceFromBottom,
              std::move(runner)) {
    setWindowTitle("Packer Setting Analysis");
    setObjectName("packerSetting");
    // Comes before BuildLayout, which takes the captions and starting texts from the model.
    m_model.OnInitDialog();
    BuildLayout();
    FitResults();
    // The schematic is drawn from the document itself, not from the model's snapshot, and needs
    // the chart that BuildLayout creates.
    m_chart->SetSettings(DrawPackerWellSchematic(m_doc));
}

CPackerSetting::~CPackerSetting() = default;

void CPackerSetting::BuildLayout() {
    auto makeEdit = [this](const std::string& text, const char* name) {
        auto* edit = new QLineEdit(QString::fromStdString(text), this);
        edit->setObjectName(name);
        edit->setMaximumWidth(110);
        return edit;
    };
    m_settingWeight = makeEdit(m_model.SettingWeightText(), "settingWeight");
    m_distance = makeEdit(m_model.DistanceFromBottomText(), "distanceFromBottom");
    m_stringDepth = makeEdit(m_model.StringDepthText(), "stringDepth");
    m_stringDepth->setReadOnly(true);
    m_settingWeightCaption = new QLabel(QString::fromStdString(m_model.SettingWeightCaption()), this);
    m_distanceCaption = new QLabel(QString::fromStdString(m_model.DistanceCaption()), this);
    m_stringDepthCaption = new QLabel(QString::fromStdString(m_model.StringDepthCaption()), this);
    connect(m_settingWeight, &QLineEdit::textEdited, this,
            [this](const QString& typed) { OnEdit(m_settingWeight, true, typed); });
    connect(m_distance, &QLineEdit::textEdited, this,
            [this](const QString& typed) { OnEdit(m_distance, false, typed); });

    m_stringState = new QComboBox(this);
    m_stringState->setObjectName("stringState");
    // Each item carries its state as data, so the handler reads the state from the item and does
    // not rely on the order of the list.
    for (PackerStringState state : {PackerStringState::HungOffBelow, PackerStringState::WholeStringOnHook})
        m_stringState->addItem(PackerStringStateName(state), static_cast<int>(state));
    // activated reports the user's choices only, so filling the list above does not reach the
    // model.
    connect(m_stringState, &QComboBox::activated, this, [this](int index) {
        m_model.SetStringState(static_cast<PackerStringState>(m_stringState->itemData(index).toInt()));
        ShowResults();
    });

    auto* form = new QFormLayout;
    form->addRow(m_settingWeightCaption, m_settingWeight);
    form->addRow(m_distanceCaption, m_distance);
    form->addRow(m_stringDepthCaption, m_stringDepth);
    form->addRow(new QLabel("String State", this), m_stringState);

    m_calculate = new QPushButton("Calculate", this);
    m_calculate->setObjectName("calculate");
    m_calculate->setAutoDefault(false);
    m_close = new QPushButton("Close", this);
    m_close->setObjectName("close");
    m_close->setAutoDefault(false);
    connect(m_calculate, &QPushButton::clicked, this, [this] {
        m_model.OnCalculate();
        ShowResults();
    });
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_calculate);
    buttons->addWidget(m_close);
    buttons->addStretch(1);

    auto* resultsGroup = new QGroupBox("Results", this);
    auto* resultsLayout = new QVBoxLayout(resultsGroup);
    resultsLayout->setContentsMargins(4, 4, 4, 4);
    m_results = new GridWidget(&m_model.ResultsGrid(), resultsGroup);
    m_results->setObjectName("packerResults");
    // Every edit is cancelled before it begins, which makes the results table read-only.
    connect(m_results, &GridWidget::beforeEdit, this, [](int, int, bool* cancel) { *cancel = true; });
    resultsLayout->addWidget(m_results);
    m_note = new QLabel(this);
    m_note->setObjectName("resultsNote");
    m_note->setWordWrap(true);
    resultsLayout->addWidget(m_note);

    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addLayout(buttons);
    left->addWidget(resultsGroup, 1);

    m_chart = new ChartWidget(this);
    m_chart->setObjectName("schematicChart");
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 2);
    layout->addWidget(m_chart, 3);
    resize(1100, 640);
    // Fills the note and sizes the grid for the first time; both widgets have to exist by now.
    ShowResults();
}

void CPackerSetting::ShowResults() {
    // The note names the string the two rows are of, or why there are none.
    const std::string& message = m_model.Message();
    // A message from the model takes precedence over both explanations. Without one,
    // WholeStringOnHook gets the first text and any other state gets the second.
    const std::string note =
        !message.empty() ? message
        : m_model.StringState() == PackerStringState::WholeStringOnHook
            ? "Whole string on the hook, the liner or tail below the packer hanging from it: Hookload is its "
              "slack-off hookload less SO Weight, which puts the setting weight on the packer."
            : "String above the packer, the liner or tail below it hung off (set in its hanger): Hookload is "
              "its slack-off hookload less SO Weight, which puts the setting weight on the packer.";
    m_note->setText(QString::fromStdString(note));
    FitResults();
}

void CPackerSetting::FitResults() {
    // Every friction pair's column in sight: the results take the width
    // they need beside the schematic, whose chart gives way.
    m_results->FitColumnsToText();
    // Room for the vertical scroll bar is counted even while it is hidden, so its appearance does
    // not cover a column. With a frame of 1, a bar of 17 and six columns of 100, the width is 2 +
    // 17 + 600 = 619.
    int width = 2 * m_results->frameWidth() + m_results->verticalScrollBar()->sizeHint().width();
    for (int col = 0; col < m_results->Model()->Cols(); ++col)
        width += m_results->Model()->ColWidth(col);
    // The cap keeps a wide table from squeezing out the chart: eight columns of 100 would need 819
    // in that example, but the minimum stays at 720.
    m_results->setMinimumWidth(std::min(width, 720));
}

// Serves both input fields; weight chooses which of the model's values is changed, read back and
// stored.
void CPackerSetting::OnEdit(QLineEdit* edit, bool weight, const QString& typed) {
    const bool changed = weight ? m_model.OnChangeSettingWeight(typed.toStdString())
                                : m_model.OnChangeDistanceFromBottom(typed.toStdString());
    // Read back whether or not the model reports a change, because a refused entry also has to
    // vanish from the field.
    const QString kept =
        QString::fromStdString(weight ? m_model.SettingWeightText() : m_model.DistanceFromBottomText());
    if (kept != typed) {
        const int cursor = edit->cursorPosition();
        edit->setText(kept);
        // Steps back over the refused character, within the kept text: "12x" with the cursor at 3,
        // kept as "12", leaves it at 2. The upper limit matters when more than one character goes,
        // as after a paste.
        edit->setCursorPosition(std::min(cursor > 0 ? cursor - 1 : 0, static_cast<int>(kept.size())));
    }
    // Input that changes nothing leaves the document alone, so a refused key does not mark the
    // project as unsaved.
    if (!changed)
        return;
    if (weight)
        m_doc.m_dPackerSettingWeight = m_model.SettingWeight();
    else
        m_doc.m_dPackerDistanceFromBottom = m_model.DistanceFromBottom();
    m_doc.m_bProjectSaved = 0;
}
