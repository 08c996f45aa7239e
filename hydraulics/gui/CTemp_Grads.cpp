#include "hydraulics/gui/CTemp_Grads.h"

#include "document/ProjectDocument.h"
#include "input/gui/PageGridKeys.h"
#include "platform/chart/gui/ChartWidget.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/UserInterface.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Shows a text without moving the cursor of an edit the user is typing in.
void ShowTempText(QLineEdit* edit, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    if (edit->text() == shown)
        return;
    const int cursor = edit->cursorPosition();
    edit->setText(shown);
    edit->setCursorPosition(std::min(cursor, static_cast<int>(shown.size())));
}

QLineEdit* TempEdit(QWidget* parent, const char* name, const char* tip) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setToolTip(tip);
    edit->setMaximumWidth(90);
    return edit;
}

} // namespace

CTemp_Grads::~CTemp_Grads() {
    // Hiding takes the focus from an edit, which would report a finished
    // edit to a window already half destroyed.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

CTemp_Grads::CTemp_Grads(ProjectDocument& doc, QWidget* parent) : QDialog(parent), m_doc(doc) {
    setWindowTitle("Temperature Profiles");
    setObjectName("temperatureProfiles");
    LoadTempGradsState(doc, m_state);
    const QString temperature = QString::fromStdString(TempUnitText(m_state));
    const QString length = QString::fromStdString(TempLengthText(m_state));
    const QString gradient = QString::fromStdString(TempGradientText(m_state));

    // Inputs.
    auto* inputs = new QGroupBox("Temperature Data", this);
    auto* inputLayout = new QGridLayout(inputs);
    m_surfaceTemp = TempEdit(inputs, "surfaceTemp", "Mean surface (or sea surface) temperature");
    m_waterDepth = TempEdit(inputs, "waterDepth", "Depth of the sea water above the formation");
    m_waterGradient = TempEdit(inputs, "waterGradient", "Temperature gradient of the sea water (cooling downwards)");
    m_tempGradient = TempEdit(inputs, "tempGradient", "Geothermal gradient of the formation");
    m_offshore = new QCheckBox("Offshore", inputs);
    m_offshore->setObjectName("offshore");
    m_offshore->setToolTip("A sea-water section lies above the formation");
    m_multipleGradients = new QCheckBox("Multiple Gradients", inputs);
    m_multipleGradients->setObjectName("multipleGradients");
    m_multipleGradients->setToolTip("Type gradients by TVD in the table instead of one gradient");
    auto addRow = [inputs, inputLayout](int row, const QString& caption, QLineEdit* edit, const QString& unit) {
        inputLayout->addWidget(new QLabel(caption, inputs), row, 0);
        inputLayout->addWidget(edit, row, 1);
        inputLayout->addWidget(new QLabel(unit, inputs), row, 2);
    };
    addRow(0, "Surface Temp", m_surfaceTemp, temperature);
    inputLayout->addWidget(m_offshore, 1, 0, 1, 3);
    addRow(2, "Water Depth", m_waterDepth, length);
    addRow(3, "Water Gradient", m_waterGradient, gradient);
    addRow(4, "Temp Gradient", m_tempGradient, gradient);
    inputLayout->addWidget(m_multipleGradients, 5, 0, 1, 3);

    m_gradientGrid = new GridWidget(&m_state.m_gradientGrid, this);
    m_gradientGrid->setObjectName("gradientGrid");
    m_gradientGrid->setToolTip("Temperature gradient below each TVD, down to the TVD of the next row");
    m_state.m_gradientGrid.SetColWidth(0, 30);
    m_state.m_gradientGrid.SetColWidth(1, 80);
    m_state.m_gradientGrid.SetColWidth(2, 170);
    m_gradientGrid->setMinimumWidth(30 + 80 + 170 + 24);

    // Interpolation.
    auto* interpolation = new QGroupBox("Interpolation", this);
    auto* interpLayout = new QGridLayout(interpolation);
    m_mdRadio = new QRadioButton("MD", interpolation);
    m_mdRadio->setObjectName("mdRadio");
    m_tvdRadio = new QRadioButton("TVD", interpolation);
    m_tvdRadio->setObjectName("tvdRadio");
    m_md = TempEdit(interpolation, "interpMd", "Measured depth of the temperatures");
    m_tvd = TempEdit(interpolation, "interpTvd", "True vertical depth of the temperatures");
    interpLayout->addWidget(m_mdRadio, 0, 0);
    interpLayout->addWidget(m_md, 0, 1);
    interpLayout->addWidget(new QLabel(length, interpolation), 0, 2);
    interpLayout->addWidget(m_tvdRadio, 1, 0);
    interpLayout->addWidget(m_tvd, 1, 1);
    interpLayout->addWidget(new QLabel(length, interpolation), 1, 2);
    const char* names[4] = {"staticTemp", "drillingTemp", "cementingTemp", "productionTemp"};
    const char* captions[4] = {"Static", "Drilling", "Cementing", "Production"};
    const char* tips[4] = {"Undisturbed formation temperature", "Mud temperature while drilling",
                           "Temperature while cementing", "Temperature while producing"};
    for (int i = 0; i < 4; ++i) {
        m_results[i] = TempEdit(interpolation, names[i], tips[i]);
        m_results[i]->setReadOnly(true);
        interpLayout->addWidget(new QLabel(captions[i], interpolation), 2 + i, 0);
        interpLayout->addWidget(m_results[i], 2 + i, 1);
        interpLayout->addWidget(new QLabel(temperature, interpolation), 2 + i, 2);
    }

    // The chart.
    auto* graph = new QGroupBox("Temp Graph", this);
    m_chart = new ChartWidget(graph);
    m_chart->setObjectName("temperatureChart");
    auto* graphLayout = new QVBoxLayout(graph);
    graphLayout->addWidget(m_chart);

    m_apply = new QPushButton("Apply", this);
    m_apply->setObjectName("apply");
    m_cancel = new QPushButton("Cancel", this);
    m_cancel->setObjectName("cancel");
    m_apply->setAutoDefault(false);
    m_cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_apply);
    buttons->addWidget(m_cancel);

    auto* left = new QVBoxLayout;
    left->addWidget(inputs);
    left->addWidget(m_gradientGrid, 1);
    left->addWidget(interpolation);
    auto* layout = new QGridLayout(this);
    layout->addLayout(left, 0, 0);
    layout->addWidget(graph, 0, 1);
    layout->addLayout(buttons, 1, 0, 1, 2);
    layout->setColumnStretch(1, 1);

    // Wiring.
    const std::pair<QLineEdit*, TempField> fields[] = {
        {m_surfaceTemp, TempField::SurfaceTemp}, {m_waterDepth, TempField::WaterDepth},
        {m_waterGradient, TempField::WaterGradient}, {m_tempGradient, TempField::TempGradient},
        {m_md, TempField::InterpMd}, {m_tvd, TempField::InterpTvd}};
    for (const auto& [edit, field] : fields) {
        connect(edit, &QLineEdit::textEdited, this, [this, edit, field] { OnFieldEdited(edit, field, false); });
        if (field == TempField::WaterGradient)
            connect(edit, &QLineEdit::editingFinished, this, [this, edit, field] { OnFieldEdited(edit, field, true); });
    }
    connect(m_offshore, &QCheckBox::clicked, this, &CTemp_Grads::OnOffshore);
    connect(m_multipleGradients, &QCheckBox::clicked, this, &CTemp_Grads::OnMultipleGradients);
    connect(m_mdRadio, &QRadioButton::clicked, this, &CTemp_Grads::OnInterpolationMode);
    connect(m_tvdRadio, &QRadioButton::clicked, this, &CTemp_Grads::OnInterpolationMode);
    connect(m_gradientGrid, &GridWidget::beforeEdit, this, [this](int row, int col, bool* cancel) {
        if (GridIsCellReadOnly(m_state.m_gradientGrid, row, col))
            *cancel = true;
    });
    connect(m_gradientGrid, &GridWidget::afterEdit, this, [this](int row, int col) {
        if (TempGradientAfterEdit(m_state, row, col))
            Refresh();
    });
    new PageGridKeys(m_gradientGrid, [this](int code) {
        if (!TempGradientKeyPress(m_state, code))
            return false;
        Refresh();
        return true;
    });
    connect(m_apply, &QPushButton::clicked, this, [this] {
        StoreTempGradients();
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_state.m_bSaved = 1;
        reject();
    });

    Refresh();
    resize(1200, 720);
    m_state.m_bSaved = 1; // opening the window is no change
}

void CTemp_Grads::Refresh(bool chart, bool interpolate) {
    ShowTempText(m_surfaceTemp, m_state.m_strSurfaceTemp);
    ShowTempText(m_waterDepth, m_state.m_strWaterDepth);
    ShowTempText(m_waterGradient, m_state.m_strWaterGradient);
    ShowTempText(m_md, m_state.m_strInterpMd);
    ShowTempText(m_tvd, m_state.m_strInterpTvd);
    m_offshore->setChecked(m_state.m_bOffshore == 1);
    m_multipleGradients->setChecked(m_state.m_bMultipleGradients == 1);
    m_waterDepth->setEnabled(m_state.m_bOffshore == 1);
    m_waterGradient->setEnabled(m_state.m_bOffshore == 1);
    m_tempGradient->setEnabled(m_state.m_bMultipleGradients == 0);
    m_offshore->setEnabled(m_state.m_bMultipleGradients == 0);
    m_mdRadio->setChecked(m_state.m_bInterpByMd == 1);
    m_tvdRadio->setChecked(m_state.m_bInterpByMd != 1);
    m_md->setEnabled(m_state.m_bInterpByMd == 1);
    m_tvd->setEnabled(m_state.m_bInterpByMd != 1);
    if (chart)
        m_chart->SetSettings(UpdateTemperatureChart(m_state));
    ShowTempText(m_tempGradient, m_state.m_strTempGradient);
    if (interpolate)
        InterpolateTemperatures(m_state);
    const std::string* results[4] = {&m_state.m_strStaticTemp, &m_state.m_strDrillingTemp,
                                     &m_state.m_strCementingTemp, &m_state.m_strProductionTemp};
    for (int i = 0; i < 4; ++i)
        ShowTempText(m_results[i], *results[i]);
    m_gradientGrid->viewport()->update();
}

void CTemp_Grads::OnFieldEdited(QLineEdit* edit, TempField field, bool finished) {
    const std::string shown = TempFieldEdited(m_state, field, edit->text().toStdString(), finished);
    ShowTempText(edit, shown);
    // The interpolation depth moves no profile.
    Refresh(field != TempField::InterpMd && field != TempField::InterpTvd);
}

void CTemp_Grads::OnOffshore() {
    TempOffshoreClicked(m_state, m_offshore->isChecked());
    // Only the enabling and the water gradient text change until the next edit.
    Refresh(false, false);
}

void CTemp_Grads::OnMultipleGradients() {
    TempMultipleGradientsClicked(m_state, m_multipleGradients->isChecked());
    Refresh();
}

void CTemp_Grads::OnInterpolationMode() {
    m_state.m_bInterpByMd = m_mdRadio->isChecked() ? 1 : 0;
    m_state.m_bSaved = 0;
    Refresh(false);
}

void CTemp_Grads::StoreTempGradients() { ::StoreTempGradients(m_state, m_doc); }

void CTemp_Grads::closeEvent(QCloseEvent* event) {
    if (m_state.m_bSaved == 0 &&
        ShowMessage("Warning: Changes not saved, do you wish to save now?", kProductCaption, MessageButtons::YesNo) ==
            IDYES) {
        StoreTempGradients();
        event->accept();
        accept();
        return;
    }
    event->accept();
    reject();
}
