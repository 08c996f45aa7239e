#pragma once
// The six raw-survey QC values as the "QC Limits" window edits them: the
// tolerances of the uncorrected and short-collar surveys (dip in degrees,
// total field in microtesla, total gravity in g), the reference gravity (g)
// and the two tolerances of the multi-station surveys. Every accepted keystroke
// goes straight into the project; closing the window undoes nothing.

#include <array>
#include <string>

class ProjectDocument;

enum class QcLimitField { DipTol, HlTol, GtTol, RefGravity, MsaDipTol, MsaHlTol };
inline constexpr int kQcLimitFieldCount = 6;

class QcLimits {
public:
    // The texts show the project's values with four decimals.
    explicit QcLimits(ProjectDocument& doc);

    // A typed text: one that is no unsigned number is replaced by the field's
    // default text; the number of the text is written into the project at
    // once (an empty text writes 0) and the project counts as changed when
    // the value moved. Returns the text the edit shows now.
    const std::string& Edit(QcLimitField field, const std::string& text);
    const std::string& Text(QcLimitField field) const;

    // After the window closes, however it closed: the raw listing recoloured
    // with the values in force.
    void AfterClose();

private:
    double& Value(QcLimitField field);

    ProjectDocument& m_doc;
    std::array<std::string, kQcLimitFieldCount> m_texts;
};
