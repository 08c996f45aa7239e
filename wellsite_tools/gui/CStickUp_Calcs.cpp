#include "wellsite_tools/gui/CStickUp_Calcs.h"

#include "platform/grid/gui/GridComboEditor.h"
#include "platform/grid/gui/GridWidget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CStickUp_Calcs::CStickUp_Calcs(TallySheet& tally, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Stick Up Calcs");
    setObjectName("stickUpCalcs");
    m_model.OnInitDialog(tally);

    QWidget* figures = BuildFigures();
    m_gridWidget = new GridWidget(&m_model.m_grid, this);
    m_gridWidget->setObjectName("stickUpGrid");
    // Every value is computed: nothing in the table is typed.
    connect(m_gridWidget, &GridWidget::beforeEdit, this, [](int, int, bool* cancel) { *cancel = true; });

    m_ok = new QPushButton("OK", this);
    m_ok->setObjectName("ok");
    m_cancel = new QPushButton("Cancel", this);
    m_cancel->setObjectName("cancel");
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(figures);
    layout->addWidget(m_gridWidget, 1);
    layout->addLayout(buttons);
    ShowFigures();
    resize(540, 470);
}

QWidget* CStickUp_Calcs::BuildFigures() {
    auto* group = new QGroupBox(this);
    auto* grid = new QGridLayout(group);
    m_bhaCombo = new GridComboEditor(group);
    m_bhaCombo->setObjectName("bhaSelector");
    for (const std::string& name : m_model.BhaNames())
        m_bhaCombo->addItem(QString::fromStdString(name));
    m_bhaCombo->setCurrentIndex(0);
    grid->addWidget(new QLabel("BHA", group), 0, 0, Qt::AlignRight);
    grid->addWidget(m_bhaCombo, 0, 1);

    auto figure = [group, grid](const char* label, const char* name, int row, int col) {
        auto* edit = new QLineEdit(group);
        edit->setObjectName(name);
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::ClickFocus);
        edit->setStyleSheet("QLineEdit { background: #f0f0f0; }");
        edit->setAlignment(Qt::AlignRight);
        grid->addWidget(new QLabel(label, group), row, 2 * col, Qt::AlignRight);
        grid->addWidget(edit, row, 2 * col + 1);
        return edit;
    };
    m_settingDepth = figure("Setting Depth", "settingDepth", 1, 0);
    m_bhaLength = figure("BHA Length", "bhaLength", 1, 1);
    m_coneOffset = figure("Cone Offset", "coneOffset", 2, 0);
    m_correctedKb = figure("Corrected KB", "correctedKb", 2, 1);
    m_tagDepth = figure("Tag Depth", "tagDepth", 3, 0);
    m_crossOvers = figure("Cross Overs", "crossOvers", 3, 1);
    m_innerString = figure("Inner String", "innerString", 4, 0);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    // Choosing a BHA, or only opening and closing the list, takes the stored BHA.
    connect(m_bhaCombo, &QComboBox::currentIndexChanged, this, [this] { OnBhaSelected(); });
    connect(m_bhaCombo, &GridComboEditor::popupClosed, this, [this] { OnBhaSelected(); });
    return group;
}

void CStickUp_Calcs::OnBhaSelected() {
    m_model.OnBhaSelected(m_bhaCombo->currentIndex());
    ShowFigures();
}

void CStickUp_Calcs::ShowFigures() {
    const std::pair<QLineEdit*, const std::string*> shown[] = {
        {m_settingDepth, &m_model.m_strSettingDepth}, {m_bhaLength, &m_model.m_strBhaLength},
        {m_coneOffset, &m_model.m_strConeOffset},     {m_correctedKb, &m_model.m_strCorrectedKb},
        {m_tagDepth, &m_model.m_strTagDepth},         {m_crossOvers, &m_model.m_strCrossOvers},
        {m_innerString, &m_model.m_strInnerString},
    };
    for (const auto& [edit, text] : shown)
        edit->setText(QString::fromStdString(*text));
    m_gridWidget->viewport()->update();
}
