#pragma once
// "Component Catalog": the catalogue in a read-only grid with its type and
// value filters, Add New / Edit / Delete / Reset to Defaults, File > Export,
// and Insert into Drillstring. A view of a ComponentCatalog; every rule is
// there.

#include <QDialog>

class ComponentCatalog;
class GridWidget;
class ProjectDocument;
class QComboBox;
class QPushButton;

class CCatalog : public QDialog {
    Q_OBJECT
public:
    CCatalog(ComponentCatalog& catalog, QWidget* parent = nullptr);

    GridWidget* Grid() const { return m_grid; }
    QComboBox* TypeCombo() const { return m_typeCombo; }
    QComboBox* OdCombo() const { return m_odCombo; }
    QComboBox* GradeCombo() const { return m_gradeCombo; }
    QComboBox* WeightCombo() const { return m_weightCombo; }
    QPushButton* InsertButton() const { return m_insert; }

    void OnInsert();
    void OnAddNew();
    void OnEdit();
    void OnDelete();
    void OnResetToDefaults();
    void OnExport();

private:
    void ShowFilters();
    // Column widths from the contents, between 500 and 5000 twips.
    void FitColumns();
    bool RunEditor(ComponentCatalog& catalog, int mode);

    ComponentCatalog& m_catalog;
    GridWidget* m_grid = nullptr;
    QComboBox* m_typeCombo = nullptr;
    QComboBox* m_odCombo = nullptr;
    QComboBox* m_gradeCombo = nullptr;
    QComboBox* m_weightCombo = nullptr;
    QPushButton* m_insert = nullptr;
};

// The catalogue command with its window: Tools > Component Catalog and every
// window that asks the catalogue for a component (after setting the caller).
void RunComponentCatalog(ProjectDocument& doc, QWidget* parent);
