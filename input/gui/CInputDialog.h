#pragma once
// A small modal window asking for one value: a caption, a one-line prompt and
// a field holding the current value. The caller fills the three texts, calls
// OnInitDialog, runs the window and reads m_strValue back: OK takes the
// field's text, Cancel and the close box leave the text the caller put in.
// The window does not check the text; the caller converts it.

#include "input/ValuePrompts.h"

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;

class CInputDialog : public QDialog {
    Q_OBJECT
public:
    explicit CInputDialog(QWidget* parent = nullptr);

    std::string m_strPrompt;
    std::string m_strValue;
    std::string m_strTitle;

    // Shows the prompt and the value, and the title as the caption.
    void OnInitDialog();

    QLineEdit* ValueEdit() const { return m_valueEdit; }
    QLabel* PromptLabel() const { return m_promptLabel; }

    // OK: the field's text becomes m_strValue.
    void accept() override;

private:
    QLabel* m_promptLabel = nullptr;
    QLineEdit* m_valueEdit = nullptr;
};

// Runs the window on `prompt` (modally, through RunModal).
void RunValuePrompt(ValuePrompt& prompt, QWidget* parent);
