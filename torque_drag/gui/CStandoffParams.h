#pragma once
// "Standoff Optimisation": the desired centraliser standoff (the engineering
// page's text) and the maximum spacing and minimum step of the spacing
// search, in the project's length unit. OK writes them (the standoff back
// to the page with two decimals) and marks the project changed; Cancel
// writes nothing.

#include <QDialog>

class ProjectDocument;
class QLineEdit;

class CStandoffParams : public QDialog {
    Q_OBJECT
public:
    explicit CStandoffParams(ProjectDocument& doc, QWidget* parent = nullptr);

    QLineEdit* StandoffEdit() const { return m_standoff; }
    QLineEdit* MinStepEdit() const { return m_minStep; }
    QLineEdit* MaxSpacingEdit() const { return m_maxSpacing; }

public slots:
    void OnOK();

private:
    ProjectDocument& m_doc;
    QLineEdit* m_standoff = nullptr;
    QLineEdit* m_minStep = nullptr;
    QLineEdit* m_maxSpacing = nullptr;
};
