#pragma once
// A question answered by one of a few buttons named for what they do
// ("Convert", "Keep the numbers", "Cancel") rather than Yes / No / Cancel.
// Core code asks it here; the desktop's interface registers how it shows
// such a box. Where the interface in force registered none (the scripted
// stand-in of the tests, a command-line tool), a question of up to three
// buttons is asked as a Yes / No / Cancel message: Yes for the first
// button, No for the second, Cancel for the third.

#include <string>
#include <vector>

class IUserInterface;

// Shows `text` with `buttons` (the one at `defaultButton` the default) and
// returns the index of the button chosen; `cancelButton` when the box is
// closed or the question cannot be asked.
using ChoiceQuestionHandler = int (*)(const std::string& text, const std::string& caption,
                                      const std::vector<std::string>& buttons, int defaultButton, int cancelButton);

int AskChoice(const std::string& text, const std::string& caption, const std::vector<std::string>& buttons,
              int defaultButton, int cancelButton);

// Registers `handler` for the questions asked while `owner` is the
// interface in force (nullptr handler: none).
void SetChoiceQuestionHandler(const IUserInterface* owner, ChoiceQuestionHandler handler);
