#pragma once
// A radio button of a pair that its window flips itself (a click on either
// button swaps the pair), so Qt must not check or uncheck it on its own.

class QRadioButton;
class QWidget;

QRadioButton* PairRadio(const char* text, const char* objectName, QWidget* parent);
