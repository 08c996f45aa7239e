/*
 * Asks a question with named buttons through the registered handler, or else as a standard message
 * box whose answer is turned back into a button index.
 */
#include "platform/ui/ChoiceQuestion.h"

#include "platform/ui/UserInterface.h"

namespace {
const IUserInterface* g_choiceOwner = nullptr;
ChoiceQuestionHandler g_choiceHandler = nullptr;
} // namespace

void SetChoiceQuestionHandler(const IUserInterface* owner, ChoiceQuestionHandler handler) {
    g_choiceOwner = handler ? owner : nullptr;
    g_choiceHandler = handler;
}

int AskChoice(const std::string& text, const std::string& caption, const std::vector<std::string>& buttons,
              int defaultButton, int cancelButton) {
    // The owner is only compared by address, so another interface installed over it bypasses the
    // handler until the owner is in force again.
    if (g_choiceHandler && g_choiceOwner == &UserInterface())
        return g_choiceHandler(text, caption, buttons, defaultButton, cancelButton);
    if (buttons.empty() || buttons.size() > 3)
        return cancelButton;
    const MessageButtons set = buttons.size() == 1   ? MessageButtons::Ok
                               : buttons.size() == 2 ? MessageButtons::YesNo
                                                     : MessageButtons::YesNoCancel;
    const int answer = ShowMessage(text, caption, set, MessageIcon::Question);
    switch (answer) {
    case IDOK:
    case IDYES: return 0;
    case IDNO: return 1;
    // With three buttons, IDCANCEL gives index 2 whatever cancelButton says.
    default: return buttons.size() == 3 ? 2 : cancelButton;
    }
}
