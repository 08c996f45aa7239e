#pragma once
// "Enter text": the text of a label added with the mouse.

#include <QDialog>
#include <string>

class QPlainTextEdit;

class CMouseLabelAdd : public QDialog {
    Q_OBJECT
public:
    explicit CMouseLabelAdd(QWidget* parent = nullptr);

    QPlainTextEdit* TextEdit() const { return m_edit; }
    // The text typed, lines joined by "\n".
    std::string Text() const;

private:
    QPlainTextEdit* m_edit = nullptr;
};
