#include "hydraulics/gui/CalculatorEdits.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

QLineEdit* NewCalculatorInput(QWidget* parent, const char* name, const char* text, const char* toolTip,
                              std::function<void()> changed) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setToolTip(toolTip);
    edit->setMaximumWidth(110);
    edit->setProperty("previous", edit->text());
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, changed = std::move(changed)] {
        // Hundreds of digits are no number either: they overflow a double.
        if (!IsFiniteNumeric(edit->text().toStdString(), false)) {
            const int cursor = edit->cursorPosition();
            edit->setText(edit->property("previous").toString());
            edit->setCursorPosition(std::max(0, cursor - 1));
        }
        edit->setProperty("previous", edit->text());
        changed();
    });
    return edit;
}

QLineEdit* NewCalculatorResult(QWidget* parent, const char* name, const char* toolTip) {
    auto* edit = new QLineEdit("0.0", parent);
    edit->setObjectName(name);
    edit->setToolTip(toolTip);
    edit->setReadOnly(true);
    edit->setMaximumWidth(110);
    return edit;
}

QString CalculatorResultText(double value, int decimals) {
    return std::isfinite(value) ? QString::fromStdString(FormatFixed(value, decimals)) : QString();
}
