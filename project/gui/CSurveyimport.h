#pragma once
// "Import Survey": the file's table with a mapping row above it that names
// the survey quantity of each file column, and the first and last file row to
// import. A view over SurveyImportMapping, which holds the rules; Import
// closes the window only when they accept the choice, Cancel (or Escape, or
// the close box) marks the run cancelled.

#include <QDialog>

class GridWidget;
class QLineEdit;
class QPushButton;
class SurveyImportMapping;

class CSurveyimport : public QDialog {
    Q_OBJECT
public:
    explicit CSurveyimport(SurveyImportMapping& mapping, QWidget* parent = nullptr);

    GridWidget* TableGrid() const { return m_tableGrid; }
    GridWidget* MappingGrid() const { return m_mappingGrid; }
    QLineEdit* StartRowEdit() const { return m_startRow; }
    QLineEdit* EndRowEdit() const { return m_endRow; }
    QPushButton* ImportButton() const { return m_import; }

public slots:
    void OnImport();
    void reject() override; // Cancel, Escape and the close box

private:
    void OnRowEdited(QLineEdit* edit, bool start);

    SurveyImportMapping& m_mapping;
    GridWidget* m_tableGrid = nullptr;
    GridWidget* m_mappingGrid = nullptr;
    QLineEdit* m_startRow = nullptr;
    QLineEdit* m_endRow = nullptr;
    QPushButton* m_import = nullptr;
};

// Runs the dialog modally (through RunModal) over `mapping`.
void RunSurveyImportDialog(SurveyImportMapping& mapping, QWidget* parent);
