#pragma once
// "QC Limits": the tolerances against which raw surveys are coloured, for the
// uncorrected and short-collar surveys and for the multi-station surveys.
// Each accepted keystroke is in force at once; OK and Cancel only close.

#include "survey_analysis/QcLimits.h"

#include <QDialog>

#include <map>

class QLineEdit;

class CQCLimits : public QDialog {
    Q_OBJECT
public:
    explicit CQCLimits(ProjectDocument& doc, QWidget* parent = nullptr);

    QLineEdit* Edit(QcLimitField field) const { return m_edits.at(field); }
    QcLimits& Limits() { return m_limits; }

private:
    QcLimits m_limits;
    std::map<QcLimitField, QLineEdit*> m_edits;
};
