#include "platform/ui/ScreenScale.h"
#include "app/gui/ScreenScaleWidgets.h"

#include <QComboBox>
#include <QDialog>
#include <gtest/gtest.h>

TEST(ScreenScaleWidgets, WindowGrowsWithTheScreen) {
    const struct {
        ScreenMetrics screen;
        QSize size;
    } cases[] = {
        {{1600, 900, 96, 96}, {400, 300}},
        {{1920, 1080, 96, 96}, {480, 360}},
        {{3840, 2160, 192, 192}, {480, 360}},
    };
    for (const auto& c : cases) {
        ScreenMetricsSource previous = SetScreenMetricsSource([c] { return c.screen; });
        QDialog dialog;
        dialog.resize(400, 300);
        ScaleDialog(&dialog);
        SetScreenMetricsSource(previous);
        EXPECT_EQ(dialog.size(), c.size) << c.screen.width;
    }
}

TEST(ScreenScaleWidgets, DropDownShowsEveryItemWhenThereIsRoom) {
    QComboBox combo;
    for (int i = 0; i < 6; ++i)
        combo.addItem(QString("Item %1").arg(i));
    combo.move(100, 300);
    FitComboDropDown(&combo);
    EXPECT_EQ(combo.maxVisibleItems(), 8) << "the items and two more rows";
    QComboBox few;
    few.addItem("One");
    FitComboDropDown(&few);
    EXPECT_EQ(few.maxVisibleItems(), 4);
}
