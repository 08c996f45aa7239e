#include "reports/gui/CReportGenerator.h"

#include "charts/gui/CColourPicker.h"
#include "charts/gui/ChartToolIcons.h"
#include "document/ProjectDocument.h"
#include "reports/ReportSectionBoxes.h"
#include "reports/ReportSelection.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

constexpr unsigned int kColourBits = 0x00FFFFFFu;

// The tool-bar pictures of the logo commands, drawn by the program (32 x 32):
// a framed picture marked 1 (company) or 2 (customer), crossed out to clear.
QIcon LogoCommandIcon(int which, bool clear) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(60, 60, 60), 1.5));
    painter.setBrush(QColor(225, 238, 252));
    painter.drawRect(QRectF(3, 5, 26, 22));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 190, 40));
    painter.drawEllipse(QPointF(10, 11), 3, 3);
    painter.setBrush(QColor(70, 140, 70));
    painter.drawPolygon(
        QPolygonF({QPointF(4, 26), QPointF(13, 15), QPointF(19, 21), QPointF(23, 17), QPointF(28, 26)}));
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(20, 60, 140));
    painter.drawText(QRectF(17, 4, 12, 13), Qt::AlignCenter, QString::number(which));
    if (clear) {
        painter.setPen(QPen(QColor(200, 30, 30), 3.0, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(6, 8), QPointF(26, 26));
        painter.drawLine(QPointF(26, 8), QPointF(6, 26));
    }
    painter.end();
    return QIcon(pixmap);
}

} // namespace

CReportGenerator::CReportGenerator(ReportSelection& selection, QWidget* parent)
    : QDialog(parent), m_selection(selection) {
    setObjectName("ReportGenerator");
    setWindowTitle("Generate Reports");
    ChooseUnits();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildToolBarAndMenu();
    layout->setMenuBar(findChild<QMenuBar*>());
    layout->addWidget(m_toolBar);
    auto* body = new QWidget(this);
    body->setObjectName("body");
    body->setFixedSize(UnitSize(337, 377));
    layout->addWidget(body);

    m_logoGroup = new QGroupBox("Logo", body);
    m_logo2Group = new QGroupBox("Logo 2", body);
    m_logoPreview = new QLabel(m_logoGroup);
    m_logo2Preview = new QLabel(m_logo2Group);
    m_logoPreview->setObjectName("logoPreview");
    m_logo2Preview->setObjectName("logo2Preview");
    const struct {
        QGroupBox* group;
        int x, y, w, h;
    } groups[] = {{m_logoGroup, 7, 7, 136, 48}, {m_logo2Group, 7, 59, 136, 45}};
    for (const auto& g : groups)
        g.group->setGeometry(QRect(DialogUnits(g.x, g.y), UnitSize(g.w, g.h)));
    BuildOptions();
    BuildTemplates();
    BuildPages();
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    ShowValues();
}

// The window is laid out in dialog units of its font: a quarter of the
// average character width across and an eighth of the line height down.
// The section texts were placed for a narrower font than the desktop's, so
// the unit across grows until every text ends before the box to its right
// (and before the page's edge) and the five tab titles fit across the pages.
void CReportGenerator::ChooseUnits() {
    const QFontMetrics metrics = fontMetrics();
    m_unitX = metrics.averageCharWidth() / 4.0;
    m_unitY = metrics.height() / 8.0;
    QCheckBox probe;
    auto boxWidth = [&probe](const char* text) {
        probe.setText(QString::fromUtf8(text));
        return probe.sizeHint().width() + 6;
    };
    constexpr int kPageWidth = 309;
    for (int page = 0; page < kReportTypeCount; ++page) {
        const std::vector<ReportSectionBox> boxes = ReportPageBoxes(page);
        for (const ReportSectionBox& box : boxes) {
            int room = kPageWidth - box.x;
            for (const ReportSectionBox& other : boxes)
                if (other.x > box.x && std::abs(other.y - box.y) < 10)
                    room = std::min(room, other.x - box.x);
            m_unitX = std::max(m_unitX, static_cast<double>(boxWidth(box.text)) / room);
        }
    }
    int tabs = 0;
    for (const std::string& name : ReportPageNames())
        tabs += metrics.horizontalAdvance(QString::fromStdString(name)) + 28;
    m_unitX = std::max(m_unitX, (tabs + 20) / 323.0);
}

QSize CReportGenerator::UnitSize(int x, int y) const {
    return {static_cast<int>(x * m_unitX), static_cast<int>(y * m_unitY)};
}

QPoint CReportGenerator::DialogUnits(int x, int y) const {
    const QSize size = UnitSize(x, y);
    return {size.width(), size.height()};
}

QPushButton* CReportGenerator::Button(const QString& text) const {
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

QAction* CReportGenerator::Command(int id) const {
    for (QAction* action : m_commands)
        if (action->data().toInt() == id)
            return action;
    return nullptr;
}

void CReportGenerator::BuildToolBarAndMenu() {
    auto* menuBar = new QMenuBar(this);
    QMenu* file = menuBar->addMenu("&File");
    m_toolBar = new QToolBar(this);
    m_toolBar->setIconSize(QSize(32, 32));
    m_toolBar->setFixedHeight(60);
    struct CommandEntry {
        int id;
        const char* menuText;
        const char* tip;
        QIcon icon;
        std::function<void()> run;
    };
    const CommandEntry commands[] = {
        {33027, "&Select logo", "Select Primary Logo", LogoCommandIcon(1, false),
         [this] {
             if (m_selection.OnSelectLogo())
                 ShowValues();
         }},
        {33231, "Select logo 2", "Select secondary logo", LogoCommandIcon(2, false),
         [this] {
             if (m_selection.OnSelectLogo2())
                 ShowValues();
         }},
        {33232, "Clear logo", "Clear primary logo", LogoCommandIcon(1, true),
         [this] {
             m_selection.OnClearLogo();
             ShowValues();
         }},
        {33233, "Clear logo 2", "Clear secondary logo", LogoCommandIcon(2, true),
         [this] {
             m_selection.OnClearLogo2();
             ShowValues();
         }},
        {33042, "&Print", "Print Report", ChartToolIcon(ChartToolPicture::Print), [this] { OnPrint(); }},
        {33029, "&Exit", "", QIcon(), [this] { OnExit(); }},
    };
    for (const CommandEntry& command : commands) {
        QAction* action = file->addAction(command.menuText);
        action->setData(command.id);
        action->setObjectName(QString("command%1").arg(command.id));
        if (!command.icon.isNull())
            action->setIcon(command.icon);
        action->setToolTip(command.tip);
        action->setStatusTip(command.tip);
        connect(action, &QAction::triggered, this, command.run);
        m_commands.push_back(action);
    }
    // The tool bar: Print first, then the four logo commands.
    for (const int id : {33042, 33027, 33231, 33232, 33233})
        m_toolBar->addAction(Command(id));
}

void CReportGenerator::BuildOptions() {
    QWidget* body = findChild<QWidget*>("body");
    auto place = [this](QWidget* widget, int x, int y, int w = 0, int h = 0) {
        const QSize hint = widget->sizeHint();
        const QSize size = w > 0 ? UnitSize(w, h) : hint;
        widget->setGeometry(QRect(DialogUnits(x, y), QSize(size.width(), std::max(size.height(), hint.height()))));
    };
    auto* options = new QGroupBox("Options", body);
    place(options, 146, 7, 184, 97);
    options->lower();
    m_output = new QComboBox(body);
    m_output->setObjectName("outputKind");
    m_output->addItems({"PDF Report", "Excel Report"});
    place(m_output, 153, 20, 100, 12);
    connect(m_output, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        m_selection.m_nOutputKind = index;
        m_selection.OnOutputCloseUp();
        ShowValues();
    });
    for (const ReportSectionBox& box : ReportPageBoxes(kReportOptionsPage)) {
        auto* check = new QCheckBox(QString::fromUtf8(box.text), body);
        place(check, box.x, box.y - 1);
        m_boxes[static_cast<size_t>(box.index)] = check;
    }
    m_saveReport = new QCheckBox("Save Report", body);
    place(m_saveReport, 157, 78);
    m_includeTime = new QCheckBox("Include Time", body);
    place(m_includeTime, 157, 88);
    connect(m_saveReport, &QCheckBox::clicked, this, [this](bool on) { m_selection.m_nSaveReport = on ? 1 : 0; });
    connect(m_includeTime, &QCheckBox::clicked, this, [this](bool on) { m_selection.m_nIncludeTime = on ? 1 : 0; });
    const struct {
        const char* text;
        int y;
        void (ReportSelection::*rule)();
    } pageButtons[] = {{"Select All", 60, &ReportSelection::OnSelectAll},
                       {"Unselect All", 75, &ReportSelection::OnUnselectAll}};
    for (const auto& b : pageButtons) {
        auto* button = new QPushButton(b.text, body);
        place(button, 273, b.y, 50, 14);
        connect(button, &QPushButton::clicked, this, [this, rule = b.rule] { ApplySelectionRule(rule); });
    }
}

void CReportGenerator::ApplySelectionRule(void (ReportSelection::*rule)()) {
    (m_selection.*rule)();
    ShowValues();
}

void CReportGenerator::BuildTemplates() {
    QWidget* body = findChild<QWidget*>("body");
    auto place = [this](QWidget* widget, int x, int y, int w, int h) {
        const QSize size = UnitSize(w, h);
        widget->setGeometry(
            QRect(DialogUnits(x, y), QSize(size.width(), std::max(size.height(), widget->sizeHint().height()))));
    };
    auto* group = new QGroupBox("Pre-Defined Reports", body);
    place(group, 7, 108, 323, 49);
    group->lower();
    m_templates = new QComboBox(body);
    m_templates->setObjectName("templates");
    place(m_templates, 14, 120, 143, 12);
    connect(m_templates, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        m_selection.m_nTemplateSelection = index;
        m_selection.ApplyTemplate();
        ShowValues();
    });
    const struct {
        const char* text;
        int x;
        void (ReportSelection::*rule)();
    } buttons[] = {{"Add", 163, &ReportSelection::OnAddTemplate},
                   {"Update", 216, &ReportSelection::OnUpdateTemplate},
                   {"Delete", 269, &ReportSelection::OnDeleteTemplate}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(b.text, body);
        place(button, b.x, 119, 50, 14);
        connect(button, &QPushButton::clicked, this, [this, rule = b.rule] { ApplySelectionRule(rule); });
    }
    // A label ends just before the control it names.
    auto label = [&](const char* text, QWidget* control) {
        auto* shown = new QLabel(text, body);
        const QSize hint = shown->sizeHint();
        const QRect named = control->geometry();
        shown->setGeometry(named.left() - hint.width() - 4, named.center().y() - hint.height() / 2, hint.width(),
                           hint.height());
    };
    m_back = new CColourPicker(body);
    m_back->setObjectName("backColour");
    place(m_back, 31, 136, 40, 14);
    label("Back", m_back);
    m_inset = new CColourPicker(body);
    m_inset->setObjectName("insetColour");
    place(m_inset, 106, 136, 40, 14);
    label("Inset", m_inset);
    connect(m_back, &CColourPicker::colourChanged, this,
            [this](ChartColour colour) { m_selection.m_crBackButton = colour & kColourBits; });
    connect(m_inset, &CColourPicker::colourChanged, this,
            [this](ChartColour colour) { m_selection.m_crInsetButton = colour & kColourBits; });
    m_reportName = new QLineEdit(body);
    m_reportName->setObjectName("reportName");
    place(m_reportName, 217, 137, 102, 12);
    label("Report Name", m_reportName);
    connect(m_reportName, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_selection.m_strReportName = text.toStdString(); });
}

void CReportGenerator::BuildPages() {
    QWidget* body = findChild<QWidget*>("body");
    m_tabs = new QTabWidget(body);
    m_tabs->setObjectName("reportPages");
    m_tabs->setGeometry(QRect(DialogUnits(7, 159), UnitSize(323, 211)));
    for (int type = 0; type < kReportTypeCount; ++type) {
        auto* page = new QWidget;
        page->setObjectName(QString("page%1").arg(type));
        for (const ReportSectionBox& box : ReportPageBoxes(type)) {
            auto* check = new QCheckBox(QString::fromUtf8(box.text), page);
            check->move(DialogUnits(box.x, box.y - 1));
            check->resize(check->sizeHint());
            m_boxes[static_cast<size_t>(box.index)] = check;
        }
        m_tabs->addTab(page, QString::fromStdString(ReportPageNames()[static_cast<size_t>(type)]));
    }
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) { m_selection.m_nReportType = index; });
    for (int index = 0; index < kReportFlagCount; ++index) {
        QCheckBox* check = m_boxes[static_cast<size_t>(index)];
        check->setObjectName(QString("section%1").arg(index));
        connect(check, &QCheckBox::clicked, this, [this, index](bool on) {
            m_selection.m_nBoxes[static_cast<size_t>(index)] = on ? 1 : 0;
            if (index == ReportFlag::kIncludeLogo) {
                m_selection.OnIncludeLogo();
                ShowValues();
            }
        });
    }
}

void CReportGenerator::ShowValues() {
    const QSignalBlocker blockTabs(m_tabs);
    const QSignalBlocker blockTemplates(m_templates);
    for (int index = 0; index < kReportFlagCount; ++index)
        m_boxes[static_cast<size_t>(index)]->setChecked(m_selection.m_nBoxes[static_cast<size_t>(index)] == 1);
    for (const int summary : {ReportFlag::kHydSummary, ReportFlag::kTndSummary})
        m_boxes[static_cast<size_t>(summary)]->setEnabled(m_selection.m_bSummariesEnabled);
    m_output->setCurrentIndex(m_selection.m_nOutputKind);
    m_saveReport->setChecked(m_selection.m_nSaveReport == 1);
    m_includeTime->setChecked(m_selection.m_nIncludeTime == 1);
    // The list is refilled only when the names changed: a file of many
    // selections is listed once, not at every click.
    QStringList names;
    for (const std::string& name : m_selection.TemplateNames())
        names.append(QString::fromStdString(name));
    bool same = names.size() == m_templates->count();
    for (int i = 0; same && i < names.size(); ++i)
        same = m_templates->itemText(i) == names[i];
    if (!same) {
        m_templates->clear();
        m_templates->addItems(names);
    }
    m_templates->setCurrentIndex(m_selection.m_nTemplateSelection);
    m_reportName->setText(QString::fromStdString(m_selection.m_strReportName));
    m_inset->SetColour(m_selection.m_crInsetButton);
    m_back->SetColour(m_selection.m_crBackButton);
    if (m_selection.m_nReportType >= 0 && m_selection.m_nReportType < kReportTypeCount)
        m_tabs->setCurrentIndex(m_selection.m_nReportType);
    ShowLogoPreviews();
}

// Each logo is fitted into its group box, 10 pixels inside its sides and
// below its title, centred, in proportion; a path without a readable
// picture shows nothing.
void CReportGenerator::ShowLogoPreviews() {
    const ProjectDocument& doc = m_selection.Document();
    const struct {
        QGroupBox* group;
        QLabel* preview;
        const std::string& path;
    } logos[] = {{m_logoGroup, m_logoPreview, doc.m_strLogoFile},
                 {m_logo2Group, m_logo2Preview, doc.m_strCustomerLogoFile}};
    for (const auto& logo : logos) {
        const QPixmap picture = logo.path.empty() ? QPixmap() : QPixmap(QString::fromStdString(logo.path));
        if (picture.isNull()) {
            logo.preview->clear();
            logo.preview->hide();
            continue;
        }
        const int width = logo.group->width() - 20;
        const int height = logo.group->height() - 20;
        const double scale =
            std::min(static_cast<double>(width) / picture.width(), static_cast<double>(height) / picture.height());
        const int w = static_cast<int>(scale * picture.width());
        const int h = static_cast<int>(scale * picture.height());
        logo.preview->setPixmap(picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        logo.preview->setGeometry(5 + static_cast<int>(0.5 * width - 0.5 * w),
                                  10 + static_cast<int>(0.5 * height - 0.5 * h), w, h);
        logo.preview->show();
    }
}

void CReportGenerator::OnPrint() {
    if (m_selection.OnPrint())
        accept();
    else
        ShowValues();
}

void CReportGenerator::OnExit() {
    m_selection.OnExit();
    accept();
}

void CReportGenerator::closeEvent(QCloseEvent* event) {
    if (result() == QDialog::Rejected && !m_closingByCloseBox) {
        m_closingByCloseBox = true;
        m_selection.OnClose();
    }
    QDialog::closeEvent(event);
}

void CReportGenerator::reject() {
    if (!m_closingByCloseBox)
        m_selection.OnCancel();
    QDialog::reject();
}

// Enter does nothing: only Print writes a report.
void CReportGenerator::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
