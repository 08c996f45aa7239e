#pragma once
// "Surge & Swab Parameters": mud compressibility (kept per psi, shown per
// the project's pressure unit), 10-minute gel strength, stand length and the
// (hidden) pipe acceleration that the surge-and-swab part of the hydraulics
// run uses. OK writes them and marks the project
// changed; Cancel writes nothing.

#include <QDialog>

#include <string>

class ProjectDocument;
class QLineEdit;

class CSS_Params : public QDialog {
    Q_OBJECT
public:
    explicit CSS_Params(ProjectDocument& doc, QWidget* parent = nullptr);

    QLineEdit* PipeAccelerationEdit() const { return m_pipeAcceleration; }
    QLineEdit* CompressibilityEdit() const { return m_compressibility; }
    QLineEdit* GelStrengthEdit() const { return m_gelStrength; }
    QLineEdit* StandLengthEdit() const { return m_standLength; }

public slots:
    void OnOK();

private:
    ProjectDocument& m_doc;
    QLineEdit* m_pipeAcceleration = nullptr;
    QLineEdit* m_compressibility = nullptr;
    QLineEdit* m_gelStrength = nullptr;
    QLineEdit* m_standLength = nullptr;
    std::string m_strCompressibilityOpened; // the compressibility as first shown
};
