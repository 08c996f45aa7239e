#pragma once
// The "Surveys" page: the survey grid with the listing chosen in "Survey
// Selection", the vertical-section, magnetic-reference and SAG-correction
// fields, and the row and tool buttons. The page only shows the document's
// surveys page and hands every user action to its core rules.

#include "input/gui/MainPageContext.h"
#include "input/SurveysPageRules.h"

#include <QWidget>

#include <functional>
#include <map>
#include <utility>

class GridWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ProjectDocument;

class CMainDlg_Tab2 : public QWidget, public IMainPageRefresh {
    Q_OBJECT
public:
    explicit CMainDlg_Tab2(ProjectDocument& doc, QWidget* parent = nullptr);

    // Shows the document's fields, choices and enabled states again (after a
    // command changed them from outside the page).
    void RefreshFromDocument();
    void RefreshOnShow() override { RefreshFromDocument(); }

    GridWidget* SurveyGrid() const { return m_surveyGridWidget; }
    QComboBox* ListingCombo() const { return m_listingCombo; }
    QComboBox* NorthRefCombo() const { return m_northRefCombo; }
    QComboBox* SagCalcTypeCombo() const { return m_sagCalcTypeCombo; }
    QComboBox* InclinationSourceCombo() const { return m_inclinationSourceCombo; }
    QLineEdit* FieldEdit(SurveyPageField field) const { return m_fieldEdits.at(field); }
    QPushButton* Button(const QString& text) const;
    // The command the "MSA" button runs while the raw surveys are shown.
    void SetMultiStationAnalysisCommand(std::function<void()> command) { m_multiStationAnalysis = std::move(command); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* AddField(SurveyPageField field, const QString& tooltip);
    void BuildLayout();
    void ConnectGrid();
    void OnFieldEdited(SurveyPageField field);
    void ShowGridMenu(const QPoint& position);

    ProjectDocument& m_doc;
    SurveysPageRules m_rules;
    GridWidget* m_surveyGridWidget = nullptr;
    QComboBox* m_listingCombo = nullptr;
    QComboBox* m_northRefCombo = nullptr;
    QComboBox* m_sagCalcTypeCombo = nullptr;
    QComboBox* m_inclinationSourceCombo = nullptr;
    QLabel* m_surveyOffsetUnitLabel = nullptr;
    std::map<SurveyPageField, QLineEdit*> m_fieldEdits;
    std::function<void()> m_multiStationAnalysis;
};
