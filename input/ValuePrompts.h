#pragma once
// The one-value prompts of the Options menu: Pump Pressure Safety Factor,
// Fluid Level and Riser Boost Rate. Each shows its member as a "%.2f" text,
// lets the engineer change it, and stores the text read back as a number
// whichever button closed the prompt: a cancelled prompt hands back the text
// it was given, so the member keeps its value cut to two decimals; a text
// that is no number (or one too large for a double) stores 0. A member that
// changes marks the project changed.

#include <functional>
#include <string>

class ProjectDocument;

// The three texts of the prompt window: its caption, the question and the
// value (in: as the caller formatted it; out: what the engineer accepted).
struct ValuePrompt {
    std::string m_strTitle;
    std::string m_strPrompt;
    std::string m_strValue;
};

// Shows the prompt and leaves the accepted text in m_strValue.
using ValuePromptRunner = std::function<void(ValuePrompt&)>;

// Options > Hydraulics Model Options > Pump Pressure Safety Factor.
void OnPumpSafetyFactor(ProjectDocument& doc, const ValuePromptRunner& ask);
// Options > Torque and Drag Model > Fluid Level.
void OnFluidLevel(ProjectDocument& doc, const ValuePromptRunner& ask);
// Options > Hydraulics Model Options > Riser Boost Rate, asked in the flow unit.
void OnRiserBoostRate(ProjectDocument& doc, const ValuePromptRunner& ask);
