#pragma once
// "TnD Step Interval": the distance between the bit depths of a
// torque-and-drag run, in the project's length unit. Apply writes it (an
// empty text writes nothing) and marks the project changed; closing the
// window otherwise writes nothing.

#include <QDialog>

class ProjectDocument;
class QLineEdit;

class CTnd_Interval : public QDialog {
    Q_OBJECT
public:
    explicit CTnd_Interval(ProjectDocument& doc, QWidget* parent = nullptr);

    QLineEdit* IntervalEdit() const { return m_interval; }

public slots:
    void OnApply();

private:
    ProjectDocument& m_doc;
    QLineEdit* m_interval = nullptr;
};
