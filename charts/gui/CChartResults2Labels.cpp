// The chart window's data labels and mouse tools: the label editor, labels
// added with the mouse, labels on and off, series labels, buckling shading,
// dragging annotations, the screen reader and zooming with equal scales.
#include "charts/gui/CChartResults2.h"

#include "charts/DataLabels.h"
#include "charts/gui/CDataLabelEdit.h"
#include "charts/gui/CMouseLabelAdd.h"
#include "platform/chart/gui/ChartWidget.h"
#include "platform/ui/gui/RunModal.h"

#include <QAction>

namespace {

// Screen reader colours (as the records keep colours).
constexpr ChartColour kReaderTitleColour = 0xFFFF8E8Eu;
constexpr ChartColour kReaderAxisColour = 0xFF8E8E8Eu;
constexpr ChartColour kReaderValueColour = 0xFFFF0000u;

bool DraggedKind(ChartAnnotationKind kind)
{
    return kind == ChartAnnotationKind::Text || kind == ChartAnnotationKind::LineStart;
}

} // namespace

void CChartResults2::BindLabelTools()
{
    Bind(kEditDataLabels, [this] { OnEditDataLabels(); });
    Bind(kAddDataLabel, [this] { OnAddDataLabel(); });
    Bind(kLabelsOnOff, [this] { OnLabelsOnOff(); });
    Bind(kShowSeriesLabels, [this] { OnShowSeriesLabels(); });
    Bind(kShadeBuckling, [this] { OnShadeBuckling(); });
    Bind(kScreenReader, [this] { OnScreenReader(); });
    for (int command : {kAddDataLabel, kScreenReader})
        if (QAction* action = CommandAction(command))
            action->setCheckable(true);
    connect(m_chart, &ChartWidget::annotationClicked, this, &CChartResults2::OnAnnotationClicked);
    connect(m_chart, &ChartWidget::clickedElsewhere, this, &CChartResults2::OnClickedElsewhere);
    connect(m_chart, &ChartWidget::mouseMoved, this, &CChartResults2::OnChartMouseMoved);
    connect(m_chart, &ChartWidget::buttonReleased, this, &CChartResults2::OnChartButtonReleased);
    connect(m_chart, &ChartWidget::zoomed, this, &CChartResults2::OnChartZoomed);
    connect(m_chart, &ChartWidget::zoomUndone, this, &CChartResults2::OnChartZoomUndone);
}

void CChartResults2::OnEditDataLabels()
{
    if (!m_pFormat)
        return;
    ReadBackChartSettings();
    CDataLabelEdit editor(*m_pFormat, m_nXSign, m_nYSign, this);
    RunModal(editor);
    BuildChart();
}

void CChartResults2::OnAddDataLabel()
{
    m_bAddLabelMode = !m_bAddLabelMode;
    if (QAction* action = CommandAction(kAddDataLabel))
        action->setChecked(m_bAddLabelMode);
}

void CChartResults2::OnLabelsOnOff()
{
    if (!m_pFormat)
        return;
    int& shown = m_pFormat->m_nExtra[ChartOption::kLabelsShown];
    shown = shown == 1 ? 0 : 1;
    ChartDisplaySettings display = m_chart->Settings().display;
    display.annotationDisplay[0] = shown;
    m_chart->SetDisplaySettings(display);
    ReadBackChartSettings();
    BuildChart();
}

void CChartResults2::OnShowSeriesLabels()
{
    m_state.m_bSeriesLabels = m_state.m_bSeriesLabels == 1 ? 0 : 1;
    ReadBackChartSettings();
    BuildChart();
}

void CChartResults2::OnShadeBuckling()
{
    m_state.m_bBucklingShaded = m_state.m_bBucklingShaded == 1 ? 0 : 1;
    if (m_state.m_bBucklingShaded == 1) {
        ChartDisplaySettings display = m_chart->Settings().display;
        display.annotationDisplay[0] = 1;
        m_chart->SetDisplaySettings(display);
    }
    ReadBackChartSettings();
    BuildChart();
}

void CChartResults2::OnScreenReader()
{
    m_bScreenReader = !m_bScreenReader;
    if (QAction* action = CommandAction(kScreenReader))
        action->setChecked(m_bScreenReader);
    if (m_bScreenReader)
        ShowScreenReaderTable(std::string(8, ' '), std::string(8, ' '));
    else
        m_chart->SetTable(ChartTableAnnotation{});
}

void CChartResults2::ShowScreenReaderTable(const std::string& xValue, const std::string& yValue)
{
    const ChartSettings& shown = m_build.settings;
    ChartTableAnnotation table;
    table.shown = true;
    table.x = std::min(m_chart->XRange().min, m_chart->XRange().max);
    table.y = std::max(m_chart->YRange().min, m_chart->YRange().max);
    table.rows = {{{"Screen Reader", kReaderTitleColour}, {"", kReaderValueColour}},
                  {{shown.xAxis.title, kReaderAxisColour}, {xValue, kReaderValueColour}},
                  {{shown.yAxis.title, kReaderAxisColour}, {yValue, kReaderValueColour}}};
    m_chart->SetTable(table);
}

void CChartResults2::OnAnnotationClicked(int index, ChartAnnotationKind kind)
{
    // A tether line's end stands for the label it leads to.
    if (kind == ChartAnnotationKind::LineEnd && m_chart->Annotation(index + 1)) {
        ++index;
        kind = m_chart->Annotation(index)->kind;
    }
    const ChartAnnotation* clicked = m_chart->Annotation(index);
    if (!clicked)
        return;
    if (m_nSelectedAnnotation >= 0)
        m_chart->SetAnnotationColour(m_nSelectedAnnotation, m_selectedColour);
    m_nSelectedAnnotation = index;
    m_selectedColour = clicked->colour;
    m_chart->SetAnnotationColour(index, SelectedAnnotationColour(m_selectedColour));
    m_bDragging = DraggedKind(kind);
}

void CChartResults2::OnClickedElsewhere(double x, double y)
{
    if (m_nSelectedAnnotation >= 0)
        m_chart->SetAnnotationColour(m_nSelectedAnnotation, m_selectedColour);
    m_nSelectedAnnotation = -1;
    m_bDragging = false;
    if (!m_bAddLabelMode || !m_pFormat)
        return;
    CMouseLabelAdd prompt(this);
    if (RunModal(prompt) != QDialog::Accepted)
        return; // the mode stays on
    ReadBackChartSettings();
    AddDataLabelAt(*m_pFormat, x, y, prompt.Text(), m_chart->XRange());
    m_bAddLabelMode = false;
    if (QAction* action = CommandAction(kAddDataLabel))
        action->setChecked(false);
    BuildChart();
}

void CChartResults2::OnChartMouseMoved(double x, double y)
{
    if (m_bScreenReader)
        ShowScreenReaderTable(ScreenReaderValue(x, m_nXSign, m_chart->XRange()),
                              ScreenReaderValue(y, m_nYSign, m_chart->YRange()));
    if (!m_bDragging || m_nSelectedAnnotation < 0 || !m_pFormat)
        return;
    const int index = m_nSelectedAnnotation;
    const ChartAnnotation* moved = m_chart->Annotation(index);
    if (!moved)
        return;
    x = HoldInsideRange(x, m_chart->XRange());
    y = HoldInsideRange(y, m_chart->YRange());
    m_chart->MoveAnnotation(index, x, y);
    m_bEdited = true;
    if (m_pFormat->m_nExtra[ChartOption::kLabelTetherLines] != 1 || moved->kind == ChartAnnotationKind::LineStart)
        return;
    // The tether follows the label, and the label turns to stand away from
    // the line's other end.
    const ChartAnnotation* lineEnd = m_chart->Annotation(index - 1);
    const ChartAnnotation* lineStart = m_chart->Annotation(index - 2);
    if (!lineEnd || !lineStart || lineEnd->kind != ChartAnnotationKind::LineEnd ||
        lineStart->kind != ChartAnnotationKind::LineStart)
        return;
    m_chart->MoveAnnotation(index - 1, x, y);
    m_chart->SetAnnotationText(index, RecodedLabelText(moved->text, x, y, lineStart->x, lineStart->y));
}

void CChartResults2::OnChartButtonReleased() { m_bDragging = false; }

void CChartResults2::OnChartZoomed(double xMin, double xMax, double yMin, double yMax)
{
    m_bEdited = true; // the ranges zoomed to are kept
    if (m_state.m_bEqualAspect == 1)
        m_dAspect = ZoomedAspect({xMin, xMax}, {yMin, yMax});
}

void CChartResults2::OnChartZoomUndone()
{
    if (m_state.m_bEqualAspect != 1)
        return;
    // Back to the view the build made, whatever the zoom steps before.
    m_chart->ResetZoom(m_build.xExtent, m_build.yExtent);
    m_dAspect = m_build.aspect;
}
