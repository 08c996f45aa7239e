#pragma once
// The edits of the small calculator windows: a number input that puts its
// previous text back when a typed text is not a number, and a read-only
// result.

#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

// An input edit starting with `text`; after each accepted change `changed` runs.
QLineEdit* NewCalculatorInput(QWidget* parent, const char* name, const char* text, const char* toolTip,
                              std::function<void()> changed);
// A read-only result edit starting with "0.0".
QLineEdit* NewCalculatorResult(QWidget* parent, const char* name, const char* toolTip);
// A result "%.<decimals>f"; empty when inputs too large for a double leave
// no finite result, rather than "inf" or "nan".
QString CalculatorResultText(double value, int decimals);
