#pragma once
// "Outer String": the expandable liner's properties, filled by hand or from
// the component catalogue, its friction factors and the liner shrinkage with
// the resulting top of liner. Save writes the record and marks the project
// changed; Cancel writes nothing. A view of OuterStringRules.

#include "torque_drag/OuterStringRules.h"

#include <QDialog>

#include <array>
#include <functional>

class ProjectDocument;
class QLabel;
class QLineEdit;

class COuter_String : public QDialog {
    Q_OBJECT
public:
    explicit COuter_String(ProjectDocument& doc, QWidget* parent = nullptr);

    QLineEdit* FieldEdit(int field) const { return m_edits[static_cast<size_t>(field)]; }
    QLineEdit* ShrinkageEdit() const { return m_shrinkage; }
    QLineEdit* TopOfLinerEdit() const { return m_topOfLiner; }

    // The component catalogue the Catalog button runs (the catalogue window
    // unless replaced).
    void SetCatalogRunner(std::function<void()> runner) { m_runCatalog = std::move(runner); }

public slots:
    void OnSave();
    void OnCatalog();
    void OnCalculateShrinkage();

private:
    void ShowFields();
    void ReadFields();

    ProjectDocument& m_doc;
    OuterStringRules m_rules;
    std::array<QLineEdit*, kOuterFieldCount> m_edits{};
    QLineEdit* m_shrinkage = nullptr;
    QLineEdit* m_topOfLiner = nullptr;
    std::function<void()> m_runCatalog;
};
