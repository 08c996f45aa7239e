/*
 * Copies a block from one grid and pastes it into another through the real clipboard, checking the
 * text in between.
 */
#include "platform/grid/GridClipboard.h"
#include "platform/ui/gui/QtUserInterface.h"

#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

TEST(GridClipboardRoundTrip, CopyThenPasteBetweenTwoGridsThroughTheSystemClipboard)
{
    QtUserInterface qtInterface;
    // The replaced interface is put back at the end, as qtInterface dies with this test.
    IUserInterface* previous = SetUserInterface(&qtInterface);

    GridModel source(4, 4);
    const char* texts[3][3] = {{"100", "2.5", "Drill Pipe"}, {"200", "", "HWDP"}, {"300", "7.25", "Jar"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            source.SetTextMatrix(r, c, texts[r - 1][c - 1]);
    source.Select(2, 1, 3, 3);
    GridCopySelection(source);
    // Tabs part the cells and a lone carriage return the rows, with none after the last; the empty
    // cell leaves two tabs together.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "200\t\tHWDP\r300\t7.25\tJar");

    // There is one row below the heading and two are pasted, so the paste has to add row 2.
    GridModel target(2, 4);
    target.Select(1, 1);
    int counter = 1;
    GridPasteSelection(target, &counter);
    EXPECT_EQ(counter, 3);
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(target.TextMatrix(r, c), texts[r][c - 1]) << r << "," << c;

    SetUserInterface(previous);
}
