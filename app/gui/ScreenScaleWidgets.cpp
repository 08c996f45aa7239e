#include "app/gui/ScreenScaleWidgets.h"

#include "platform/ui/ScreenScale.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void ScaleDialog(QWidget* window) {
    if (!window)
        return;
    const ScreenScaleMeasurement m = MeasureScreenScale();
    const ScaleRect scaled = ScaleControlRect({0, 0, window->width(), window->height()}, m);
    window->resize(std::max(1, scaled.right), std::max(1, scaled.bottom));
    QRect over;
    if (QWidget* parent = window->parentWidget())
        over = parent->window()->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        over = screen->availableGeometry();
    if (over.isValid())
        window->move(over.center() - QPoint(window->width() / 2, window->height() / 2));
}

void FitComboDropDown(QComboBox* combo) {
    if (!combo)
        return;
    QAbstractItemView* list = combo->view();
    const int itemHeight = list && combo->count() > 0 ? list->sizeHintForRow(0) : combo->fontMetrics().height();
    const QRect box(combo->mapToGlobal(QPoint(0, 0)), combo->size());
    const QScreen* screen = combo->screen();
    const int screenHeight = screen ? screen->geometry().height() : box.bottom() + 1;
    const int height = FitComboDropDownHeight(combo->count(), itemHeight, box.top(), box.bottom() + 1, screenHeight);
    // Qt sizes the list by visible rows.
    combo->setMaxVisibleItems(std::max(1, itemHeight > 0 ? height / itemHeight : 4));
}
