#pragma once
// "Generate Reports": the window File > Print Reports shows before it writes
// a report. The engineer picks the output kind, the page options, the logos,
// the report colours and, on five tab pages (one per report type), the
// sections; the page showing when Print is pressed is the report type. The
// window is a view of a ReportSelection (reports/ReportSelection.h), which
// holds the ticks and applies the rules; every control writes its change
// into it at once and every rule is followed by showing it again.

#include <QDialog>

#include <array>
#include <vector>

class CColourPicker;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolBar;
class ReportSelection;

class CReportGenerator : public QDialog {
    Q_OBJECT
public:
    CReportGenerator(ReportSelection& selection, QWidget* parent = nullptr);

    // The controls, by what they show (for the window's tests).
    QCheckBox* SectionBox(int index) const { return m_boxes[static_cast<size_t>(index)]; }
    QCheckBox* SaveReportBox() const { return m_saveReport; }
    QCheckBox* IncludeTimeBox() const { return m_includeTime; }
    QComboBox* OutputList() const { return m_output; }
    QComboBox* TemplateList() const { return m_templates; }
    QLineEdit* ReportNameEdit() const { return m_reportName; }
    QTabWidget* Pages() const { return m_tabs; }
    QPushButton* Button(const QString& text) const;
    QAction* Command(int id) const;
    CColourPicker* InsetButton() const { return m_inset; }
    CColourPicker* BackButton() const { return m_back; }
    QLabel* LogoPreview(int which) const { return which == 1 ? m_logoPreview : m_logo2Preview; }

    // Moves the model's values onto every control.
    void ShowValues();
    // Runs one of the selection's button rules and shows its result. (A
    // member function rather than the buttons' lambdas: calling through a
    // pointer to member inside a lambda trips a false vptr report of the
    // undefined-behaviour sanitizer.)
    void ApplySelectionRule(void (ReportSelection::*rule)());

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void BuildToolBarAndMenu();
    void BuildOptions();
    void BuildTemplates();
    void BuildPages();
    void ChooseUnits();
    QSize UnitSize(int x, int y) const;
    QPoint DialogUnits(int x, int y) const;
    void ShowLogoPreviews();
    void OnPrint();
    void OnExit();

    ReportSelection& m_selection;
    bool m_closingByCloseBox = false;
    double m_unitX = 1.5; // pixels per dialog unit
    double m_unitY = 1.625;
    std::array<QCheckBox*, 70> m_boxes{};
    QToolBar* m_toolBar = nullptr;
    std::vector<QAction*> m_commands;
    QGroupBox* m_logoGroup = nullptr;
    QGroupBox* m_logo2Group = nullptr;
    QLabel* m_logoPreview = nullptr;
    QLabel* m_logo2Preview = nullptr;
    QComboBox* m_output = nullptr;
    QCheckBox* m_saveReport = nullptr;
    QCheckBox* m_includeTime = nullptr;
    QComboBox* m_templates = nullptr;
    QLineEdit* m_reportName = nullptr;
    CColourPicker* m_inset = nullptr;
    CColourPicker* m_back = nullptr;
    QTabWidget* m_tabs = nullptr;
};
