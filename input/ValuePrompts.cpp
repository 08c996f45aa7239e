#include "input/ValuePrompts.h"

#include "base/LocaleFreeNumbers.h"
#include "base/UnitTexts.h"
#include "document/ProjectDocument.h"

namespace {

void AskForMember(ProjectDocument& doc, double& member, std::string title, std::string prompt,
                  const ValuePromptRunner& ask) {
    ValuePrompt window{std::move(title), std::move(prompt), FormatFixed(member, 2)};
    if (ask)
        ask(window);
    const double value = CAtof(window.m_strValue);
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

void OnRiserBoostRate(ProjectDocument& doc, const ValuePromptRunner& ask) {
    AskForMember(doc, doc.m_dRiserBoostRate, "Enter Riser Boost Rate",
                 "Boost Rate (" + FlowUnitText(doc.m_nFlowUnit) + ")", ask);
}
