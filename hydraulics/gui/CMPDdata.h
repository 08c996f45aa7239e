#pragma once
// "MPD Data": the managed-pressure-drilling surface back pressure that the
// hydraulics run adds, and a calculator of the back pressure that raises the
// equivalent mud weight at a true vertical depth by a desired amount.
// "Apply" (also Enter) stores the three values and keeps the window open; the
// close box stores them and closes; "Close" (and Escape) closes without
// storing.

#include <QDialog>

class ProjectDocument;
class QLineEdit;

class CMPDdata : public QDialog {
    Q_OBJECT
public:
    explicit CMPDdata(ProjectDocument& doc, QWidget* parent = nullptr);

    QLineEdit* BackPressureEdit() const { return m_backPressure; }
    QLineEdit* EmwIncreaseEdit() const { return m_emwIncrease; }
    QLineEdit* TvdEdit() const { return m_tvd; }
    QLineEdit* RequiredEdit() const { return m_required; }

public slots:
    void OnApply();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Recompute();

    ProjectDocument& m_doc;
    QLineEdit* m_backPressure = nullptr;
    QLineEdit* m_emwIncrease = nullptr;
    QLineEdit* m_tvd = nullptr;
    QLineEdit* m_required = nullptr;
};
