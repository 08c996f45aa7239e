/*
 * Edits single numbers of the project document through a caller-supplied prompt; the commands
 * differ only in member and wording and share one helper that formats, asks, parses and stores.
 */
#include "input/ValuePrompts.h"

#include "base/LocaleFreeNumbers.h"
#include "base/UnitTexts.h"
#include "document/ProjectDocument.h"

#include <cmath>

namespace {

void AskForMember(ProjectDocument& doc, double& member, std::string title, std::string prompt,
                  const ValuePromptRunner& ask) {
    ValuePrompt window{std::move(title), std::move(prompt), FormatFixed(member, 2)};
    if (ask)
        ask(window);
    // A number too large for a double is no number either.
    const double read = CAtof(window.m_strValue);
    const double value = std::isfinite(read) ? read : 0.0;
    // Compared before the store, against the unrounded member: 7.126 is shown as 7.13, so even an
    // untouched prompt marks the project changed.
    if (value != member)
        doc.m_bProjectSaved = 0;
    member = value;
}

} // namespace

void OnPumpSafetyFactor(ProjectDocument& doc, const ValuePromptRunner& ask) {
    AskForMember(doc, doc.m_dPumpSafetyFactor, "Enter SPP Safety Factor", "Safety Factor (%)", ask);
}

void OnFluidLevel(ProjectDocument& doc, const ValuePromptRunner& ask) {
    AskForMember(doc, doc.m_dFluidLevel, "Torque and Drag Fluid level", "Fluid Level", ask);
}

// The flow unit only labels the question; the number is stored as typed, without conversion.
void OnRiserBoostRate(ProjectDocument& doc, const ValuePromptRunner& ask) {
    AskForMember(doc, doc.m_dRiserBoostRate, "Enter Riser Boost Rate",
                 "Boost Rate (" + FlowUnitText(doc.m_nFlowUnit) + ")", ask);
}
