#pragma once
// "EDR Data Parser": a recorded drilling-data file in a grid, the per-column
// settings (mapping, maximum, minimum, rolling average) in a grid above it
// that scrolls with it, and the buttons that reload, process and export it.

#include <QDialog>

class DataFileParserRules;
class GridWidget;
class ProjectDocument;
class QLineEdit;
class QPushButton;

class CDataFileParser : public QDialog {
    Q_OBJECT
public:
    // Loads the rules' file at once.
    CDataFileParser(DataFileParserRules& rules, ProjectDocument& doc, QWidget* parent = nullptr);

    GridWidget* DataGrid() const { return m_dataGrid; }
    GridWidget* MappingGrid() const { return m_mappingGrid; }
    QLineEdit* StepEdit() const { return m_step; }
    QLineEdit* NullValueEdit() const { return m_nullValue; }

    void OnReloadFile();
    void OnProcessData();
    void OnExportToFile();
    void OnExportToParams();

private:
    void LoadDataFile();
    void AlignMappingColumns();
    void OnStepChange();
    void OnNullValueChange();

    DataFileParserRules& m_rules;
    ProjectDocument& m_doc;
    GridWidget* m_dataGrid = nullptr;
    GridWidget* m_mappingGrid = nullptr;
    QLineEdit* m_step = nullptr;
    QLineEdit* m_nullValue = nullptr;
};

// Tools > EDR Data File Parser.
void RunDataFileParser(ProjectDocument& doc, QWidget* parent);
