#pragma once
// "Tally / BHA data": the well-site engineer's job sheet for a liner or
// work-string run. The "Job Details" group on top (company, lease, well,
// date, rep, county / state, the setting depth of the Engineering Parameters
// page, the problem interval, tag depth, collars and KB), the four tables
// below (BHA, liner tally, work-string and inner-string tallies), and the
// buttons "Import BHA", "Apply" and "Close" at the bottom right.
//
// "Apply" and File > Save write everything into the project's tally record
// (and so make the project unsaved); File > Exit, "Close", the title bar and
// Escape all ask first when something typed or imported is not saved (save,
// discard or stay), so no work is dropped without the engineer's word.
// Print writes the BHA, tallies and schematics as workbooks in the temporary
// folder and opens them; Tools > Calculate Stickup opens the stick-up window.

#include "wellsite_tools/TallySheet.h"

#include <QDialog>

#include <map>

class CLinerTallyTabCtrl;
class ProjectDocument;
class QAction;
class QLineEdit;
class QPushButton;

class CLiner_Tally : public QDialog {
    Q_OBJECT
public:
    explicit CLiner_Tally(ProjectDocument& doc, QWidget* parent = nullptr);

    TallySheet& Sheet() { return m_sheet; }
    CLinerTallyTabCtrl* TabCtrl() const { return m_tabCtrl; }
    QLineEdit* DetailEdit(TallySheet::Detail detail) const { return m_detailEdits.at(detail); }
    QLineEdit* SettingDepthEdit() const { return m_settingDepth; }
    QLineEdit* ProblemIntervalEdit() const { return m_problemInterval; }
    QLineEdit* CorrectedKbEdit() const { return m_correctedKb; }
    QPushButton* ImportBhaButton() const { return m_importBha; }
    QPushButton* ApplyButton() const { return m_apply; }
    QPushButton* CloseButton() const { return m_close; }
    QAction* SaveAction() const { return m_saveAction; }
    QAction* ExitAction() const { return m_exitAction; }

    void OnSave();
    void OnExit();
    // "Close", the title bar and Escape: as File > Exit, but the window ends
    // as cancelled.
    void reject() override;
    void OnImportBha();
    void OnPrintBha();
    void OnPrintLinerTally();
    void OnPrintWorkStringTally();
    void OnPrintWorkAndInnerStringTally();
    void OnPrintInnerStringTally();
    void OnPrintWellSchematic();
    void OnPrintLinerSchematic();
    void OnCalculateStickup();

private:
    void BuildMenus();
    QWidget* BuildJobDetails();
    void OnDetailEdited(TallySheet::Detail detail, const QString& text);
    void ShowDerived();

    TallySheet m_sheet;
    CLinerTallyTabCtrl* m_tabCtrl = nullptr;
    std::map<TallySheet::Detail, QLineEdit*> m_detailEdits;
    QLineEdit* m_settingDepth = nullptr;
    QLineEdit* m_problemInterval = nullptr;
    QLineEdit* m_correctedKb = nullptr;
    QPushButton* m_importBha = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_close = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_exitAction = nullptr;
};
