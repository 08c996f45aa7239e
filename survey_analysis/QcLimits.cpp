/*
 * Keeps two forms of each QC limit in step: the text shown in the window and the number held in
 * the project. The constructor derives the texts from the project; Edit then works the other way,
 * from text to project, and clears the project's saved flag when the number moves. AfterClose
 * hands over to the surveys page rules once editing ends.
 */
#include "survey_analysis/QcLimits.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "document/ProjectDocument.h"
#include "input/SurveysPageRules.h"

namespace {

// What a field holds after a text that is no number.
constexpr std::array<const char*, kQcLimitFieldCount> kQcLimitDefaults{"0.5", "0.3", "0.005", "1.00", "0.25", "0.3"};

size_t QcLimitIndex(QcLimitField field) {
    return static_cast<size_t>(field);
}

} // namespace

QcLimits::QcLimits(ProjectDocument& doc) : m_doc(doc) {
    for (int i = 0; i < kQcLimitFieldCount; ++i)
        m_texts[static_cast<size_t>(i)] = FormatFixed(Value(static_cast<QcLimitField>(i)), 4);
}

double& QcLimits::Value(QcLimitField field) {
    switch (field) {
    case QcLimitField::DipTol: return m_doc.m_dQcDipTol;
    case QcLimitField::HlTol: return m_doc.m_dQcHlTol;
    case QcLimitField::GtTol: return m_doc.m_dQcGtTol;
    case QcLimitField::RefGravity: return m_doc.m_dQcRefGravity;
    case QcLimitField::MsaDipTol: return m_doc.m_msaSettings.dDipTol;
    case QcLimitField::MsaHlTol: break;
    }
    return m_doc.m_msaSettings.dHlTol;
}

const std::string& QcLimits::Edit(QcLimitField field, const std::string& text) {
    std::string& stored = m_texts[QcLimitIndex(field)];
    stored = IsFiniteNumeric(text, false) ? text : kQcLimitDefaults[QcLimitIndex(field)];
    double& value = Value(field);
    const double typed = CAtof(stored);
    // Numbers are compared, not texts: retyping 0.5 as 0.50 changes the shown text but leaves the
    // project's saved flag alone.
    if (typed != value) {
        value = typed;
        m_doc.m_bProjectSaved = 0;
    }
    return stored;
}

const std::string& QcLimits::Text(QcLimitField field) const {
    return m_texts[QcLimitIndex(field)];
}

void QcLimits::AfterClose() {
    SurveysPageRules(m_doc).AfterQcSettingsChange();
}
