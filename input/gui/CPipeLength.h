#pragma once
// "Pipe Length Calculator": the length of one joint times a number of joints.
// A text that is not a number is emptied; nothing is given back.

#include <QDialog>

class QLineEdit;

class CPipeLength : public QDialog {
    Q_OBJECT
public:
    explicit CPipeLength(QWidget* parent = nullptr);

    QLineEdit* JointLengthEdit() const { return m_jointLength; }
    QLineEdit* JointCountEdit() const { return m_jointCount; }
    QLineEdit* TotalLengthEdit() const { return m_totalLength; }

private:
    void OnInputChanged(QLineEdit* edit);

    QLineEdit* m_jointLength = nullptr;
    QLineEdit* m_jointCount = nullptr;
    QLineEdit* m_totalLength = nullptr;
};
