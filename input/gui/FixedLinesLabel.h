#pragma once
// A label that wraps its text inside a fixed number of lines: its height
// follows its font, never its text, so a layout around it does not move while
// the text appears, grows or wraps.

#include <QLabel>

class QEvent;

class FixedLinesLabel : public QLabel {
public:
    FixedLinesLabel(int lines, QWidget* parent);

    // A word-wrapping label asks its layout for a height that depends on its
    // width; this one's height is fixed.
    bool hasHeightForWidth() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void KeepLines();

    int m_nLines;
};
