#include "input/ValuePrompts.h"

#include "document/ProjectDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A prompt the engineer closes with OK after typing `typed`, or with Cancel
// (nullptr), recording what it showed.
struct ScriptedPrompt {
    const char* typed = nullptr;
    ValuePrompt shown;
    int runs = 0;
    // The returned callable holds a pointer to this object, so the object must outlive it and stay
    // in place.
    ValuePromptRunner Runner() {
        return [this](ValuePrompt& prompt) {
            // Copied before the typed text goes in, so that shown keeps the value the command
            // offered.
            shown = prompt;
            ++runs;
            if (typed)
                prompt.m_strValue = typed;
        };
    }
};

TEST(ValuePrompts, EachPromptShowsItsMemberAndStoresTheTextReadBack) {
    const struct {
        void (*command)(ProjectDocument&, const ValuePromptRunner&);
        double ProjectDocument::*member;
        double before;
        const char* typed; // nullptr: Cancel
        const char* title;
        const char* prompt;
        const char* shownValue;
        // Cancel still reads the shown text back: 12.345 is shown as "12.35", so 12.35 is stored,
        // while 5.0 survives as "5.00". Text that is no number, such as "abc", stores 0.
        double after;
    } cases[] = {
        {OnFluidLevel, &ProjectDocument::m_dFluidLevel, 12.345, nullptr, "Torque and Drag Fluid level", "Fluid Level",
         "12.35", 12.35},
        {OnFluidLevel, &ProjectDocument::m_dFluidLevel, 100.0, "250.5", "Torque and Drag Fluid level", "Fluid Level",
         "100.00", 250.5},
        {OnPumpSafetyFactor, &ProjectDocument::m_dPumpSafetyFactor, 10.0, "abc", "Enter SPP Safety Factor",
         "Safety Factor (%)", "10.00", 0.0},
        {OnPumpSafetyFactor, &ProjectDocument::m_dPumpSafetyFactor, 5.0, nullptr, "Enter SPP Safety Factor",
         "Safety Factor (%)", "5.00", 5.0},
        {OnRiserBoostRate, &ProjectDocument::m_dRiserBoostRate, 300.0, "450", "Enter Riser Boost Rate",
         "Boost Rate (gpm)", "300.00", 450.0},
        // Too large for a double: no number, rather than an infinite rate.
        {OnRiserBoostRate, &ProjectDocument::m_dRiserBoostRate, 300.0, "1e999", "Enter Riser Boost Rate",
         "Boost Rate (gpm)", "300.00", 0.0},
    };
    for (const auto& c : cases) {
        ProjectDocument doc;
        doc.*c.member = c.before;
        // Starts at 1 so that a command clearing it to 0 can be seen.
        doc.m_bProjectSaved = 1;
        ScriptedPrompt prompt;
        prompt.typed = c.typed;
        c.command(doc, prompt.Runner());
        EXPECT_EQ(prompt.runs, 1);
        EXPECT_EQ(prompt.shown.m_strTitle, c.title);
        EXPECT_EQ(prompt.shown.m_strPrompt, c.prompt);
        EXPECT_EQ(prompt.shown.m_strValue, c.shownValue);
        EXPECT_DOUBLE_EQ(doc.*c.member, c.after) << c.title;
        // The project is changed exactly when the member is.
        EXPECT_EQ(doc.m_bProjectSaved, c.after == c.before ? 1 : 0) << c.title << " " << c.before;
    }
}

TEST(ValuePrompts, TheRiserBoostRateIsAskedInTheFlowUnit) {
    const struct {
        int flowUnit;
        const char* prompt;
    } cases[] = {{1, "Boost Rate (gpm)"}, {2, "Boost Rate (lpm)"}, {3, "Boost Rate (m3/min)"}, {4, "Boost Rate (SCFM)"}};
    for (const auto& c : cases) {
        ProjectDocument doc;
        doc.m_nFlowUnit = c.flowUnit;
        // With typed left null the prompt closes as Cancel; just the unit in its label matters
        // here.
        ScriptedPrompt prompt;
        OnRiserBoostRate(doc, prompt.Runner());
        EXPECT_EQ(prompt.shown.m_strPrompt, c.prompt);
    }
}

} // namespace
