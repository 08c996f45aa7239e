/*
 * Drives a shown grid widget with simulated keys and mouse events, then checks what the model
 * holds and which signals were raised. Most tests go through GridUnderTest, which ties a model to
 * a widget and logs the signals as strings, so that their exact order can be compared. A typical
 * test puts the cursor on a cell through the model, sends the first key to the widget, and sends
 * the rest to the text or list editor that this key opened. Where a list is closed, pending events
 * are run before the outcome is read. Mouse positions are viewport coordinates taken from the cell
 * rectangles, so the widget must be laid out first.
 */
#include "platform/grid/gui/GridWidget.h"

#include "platform/grid/GridKeys.h"
#include "platform/grid/gui/GridComboEditor.h"
#include "platform/grid/gui/SetComboDropHeight.h"
#include "tests/support/TestUserInterface.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A shown grid that writes down every event it raises, in order.
struct GridUnderTest {
    // Declared before the widget, which is given its address: members are destroyed in reverse
    // order, so the widget goes before its model.
    GridModel model;
    GridWidget widget;
    // Holds the signals connected in the constructor. validateEdit and mouseDown are not among
    // them, so they never show in a compared list; tests that need them connect handlers of their
    // own.
    std::vector<std::string> events;

    explicit GridUnderTest(int rows = 6, int cols = 4)
        : model(rows, cols), widget(&model)
    {
        // Row 0 is the heading row, so the numbers start at row 1. They are written before the log
        // is connected and leave no events behind.
        for (int r = 1; r < rows; ++r)
            model.SetTextMatrix(r, 0, std::to_string(r));
        auto log = [this](std::string text) { events.push_back(std::move(text)); };
        // Slots run in the order they were connected, so this one sees the flag before any handler
        // a test adds later. "(cancelled)" therefore tells what the grid itself decided, not what
        // the test's handler did to it.
        QObject::connect(&widget, &GridWidget::beforeEdit, [log](int r, int c, bool* cancel) {
            log("beforeEdit " + std::to_string(r) + " " + std::to_string(c) + (*cancel ? " (cancelled)" : ""));
        });
        QObject::connect(&widget, &GridWidget::afterEdit,
                         [log](int r, int c) { log("afterEdit " + std::to_string(r) + " " + std::to_string(c)); });
        QObject::connect(&widget, &GridWidget::cellChanged,
                         [log](int r, int c) { log("cellChanged " + std::to_string(r) + " " + std::to_string(c)); });
        // The last number tells how the list closed: 1 when an item was taken, 0 when it was left
        // or the typed name was refused.
        QObject::connect(&widget, &GridWidget::comboCloseUp, [log](int r, int c, bool finish) {
            log("comboCloseUp " + std::to_string(r) + " " + std::to_string(c) + " " + std::to_string(finish));
        });
        QObject::connect(&widget, &GridWidget::keyPress, [log](int code) { log("keyPress " + std::to_string(code)); });
        QObject::connect(&widget, &GridWidget::keyDown,
                         [log](int code, int) { log("keyDown " + std::to_string(code)); });
        QObject::connect(&widget, &GridWidget::keyUp, [log](int code, int) { log("keyUp " + std::to_string(code)); });
        QObject::connect(&widget, &GridWidget::rowColChange, [log] { log("rowColChange"); });
        QObject::connect(&widget, &GridWidget::selChange, [log] { log("selChange"); });
        QObject::connect(&widget, &GridWidget::click, [log] { log("click"); });
        QObject::connect(&widget, &GridWidget::dblClick, [log] { log("dblClick"); });
        QObject::connect(&widget, &GridWidget::cellButtonClick, [log](int r, int c) {
            log("cellButtonClick " + std::to_string(r) + " " + std::to_string(c));
        });
        QObject::connect(&widget, &GridWidget::rowMoved, [log](int from, int to) {
            log("rowMoved " + std::to_string(from) + " " + std::to_string(to));
        });
        QObject::connect(&widget, &GridWidget::afterScroll, [log](int oldTop, int oldLeft, int top, int left) {
            log("afterScroll " + std::to_string(oldTop) + " " + std::to_string(oldLeft) + " " + std::to_string(top) +
                " " + std::to_string(left));
        });
        // A fixed size keeps the number of visible rows and columns the same for each test; the
        // fill column test also comes back to these 500 pixels.
        widget.resize(500, 300);
        widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }

    // Gives viewport coordinates, so the click has to be sent to widget.viewport(). The cell must
    // be in view, since a hidden one has an empty rectangle.
    QPoint Centre(int row, int col) const { return widget.CellRect(row, col).center(); }
};

// Sends one mouse event and returns once it has been handled, so that a press, a move and a
// release can come from different places. The buttons argument is what is held down after the
// event: the left one for a press or a move, none for a release.
void SendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

TEST(GridWidget, TypingEditsACellAndRaisesTheEventsInOrder)
{
    GridUnderTest grid;
    grid.model.Select(2, 1);
    // This key goes to the grid, which opens the editor with "5" already in it; the editor then
    // gets ".25", which makes "5.25".
    QTest::keyClick(&grid.widget, Qt::Key_5, Qt::NoModifier);
    ASSERT_TRUE(grid.widget.IsEditing());
    QTest::keyClicks(grid.widget.TextEditor(), ".25");
    QTest::keyClick(grid.widget.TextEditor(), Qt::Key_Return);
    EXPECT_FALSE(grid.widget.IsEditing());
    EXPECT_EQ(grid.model.TextMatrix(2, 1), "5.25");
    // The release of the opening key is logged before the edit ends. The keys typed into the
    // editor leave no key events of the grid, so the list goes straight on to the two events of
    // the commit.
    EXPECT_EQ(grid.events, (std::vector<std::string>{"keyDown 53", "keyPress 53", "beforeEdit 2 1", "keyUp 53",
                                                     "cellChanged 2 1", "afterEdit 2 1"}));
}

TEST(GridWidget, EscapeRestoresTheCellAndAnUnchangedEditRaisesNoCellChanged)
{
    GridUnderTest grid;
    grid.model.SetTextMatrix(1, 2, "old");
    grid.model.Select(1, 2);
    QTest::keyClick(&grid.widget, Qt::Key_X);
    QTest::keyClick(grid.widget.TextEditor(), Qt::Key_Escape);
    EXPECT_EQ(grid.model.TextMatrix(1, 2), "old");

    grid.events.clear();
    // F2 opens the editor on the present text. It has no character, so a key-down (113) is logged
    // without a key-press.
    QTest::keyClick(&grid.widget, Qt::Key_F2);
    QTest::keyClick(grid.widget.TextEditor(), Qt::Key_Return);
    // Return on an unchanged text still ends the edit with afterEdit; cellChanged alone is left
    // out.
    EXPECT_EQ(grid.events, (std::vector<std::string>{"keyDown 113", "beforeEdit 1 2", "keyUp 113", "afterEdit 1 2"}));
}

TEST(GridWidget, GreyCellCannotBeEdited)
{
    GridUnderTest grid;
    // The back colour is what makes the cell read-only; no other flag is set here.
    grid.model.SetCellBackColorAt(2, 2, kGridReadOnlyColor);
    grid.model.Select(2, 2);
    QTest::keyClick(&grid.widget, Qt::Key_7);
    EXPECT_FALSE(grid.widget.IsEditing());
    // A double click is another way into an edit and has to meet the same refusal as a key.
    QTest::mouseDClick(grid.widget.viewport(), Qt::LeftButton, {}, grid.Centre(2, 2));
    EXPECT_FALSE(grid.widget.IsEditing());
    EXPECT_EQ(grid.model.TextMatrix(2, 2), "");
    // Entries 0 and 1 are the key-down and key-press of the 7, so the attempt to edit is entry 2.
    EXPECT_EQ(grid.events[2], "beforeEdit 2 2 (cancelled)");

    // A window's before-edit handler may let an edit through, or stop any other.
    QObject::connect(&grid.widget, &GridWidget::beforeEdit, [](int, int col, bool* cancel) { *cancel = col == 1; });
    // The handler just added sets the flag outright for each cell. Column 2 gives false, which
    // lifts the grid's own refusal of the grey cell, while column 1 gives true and stops a white
    // one.
    QTest::keyClick(&grid.widget, Qt::Key_7);
    EXPECT_TRUE(grid.widget.IsEditing());
    QTest::keyClick(grid.widget.TextEditor(), Qt::Key_Return);
    EXPECT_EQ(grid.model.TextMatrix(2, 2), "7");
    grid.model.Select(3, 1);
    QTest::keyClick(&grid.widget, Qt::Key_7);
    EXPECT_FALSE(grid.widget.IsEditing());
}

// A name typed on a drop-down cell chooses its item as the list does, case
// and blanks aside; a name of no item is refused with a message naming the
// cell by its heading and row, and the cell keeps its item.
TEST(GridWidget, ANameTypedOnADropDownCellChoosesItsItemOrIsRefused)
{
    // Declared before the grid, so it outlives the widget that raises the message.
    TestUserInterface ui;
    GridUnderTest grid;
    grid.model.SetTextMatrix(0, 2, "Grade");
    // The cell stores the number after "#", not the name: "0" is H-40 and "1" is P-110.
    grid.model.SetColComboList(2, "|#0;H-40|#1;P-110|#2;Q-125");
    grid.model.SetTextMatrix(1, 2, "0");
    // The first character goes to the grid and opens the editor, the others go to the editor, and
    // Tab commits. A failed ASSERT_TRUE leaves this lambda, not the whole test.
    const auto type = [&](const QString& text) {
        grid.events.clear();
        grid.model.Select(1, 2);
        grid.widget.setFocus();
        QTest::keyClicks(&grid.widget, text.left(1));
        ASSERT_TRUE(grid.widget.IsEditing());
        QTest::keyClicks(grid.widget.TextEditor(), text.mid(1));
        QTest::keyClick(grid.widget.TextEditor(), Qt::Key_Tab);
    };
    // The edit's own events, as a choice from the list raises them.
    const auto editEvents = [&] {
        // Tab also moves the cursor and the keys log events of their own, so just the entries that
        // name cell 1 2 are kept.
        std::vector<std::string> kept;
        for (const std::string& event : grid.events)
            if (event.find(" 1 2") != std::string::npos)
                kept.push_back(event);
        return kept;
    };
    // Without its blanks and in capitals this reads P-110, so the cell gets "1".
    type("p - 110");
    EXPECT_EQ(grid.model.TextMatrix(1, 2), "1");
    EXPECT_EQ(editEvents(), (std::vector<std::string>{"beforeEdit 1 2", "comboCloseUp 1 2 1", "cellChanged 1 2",
                                                      "afterEdit 1 2"}));
    // The message and its answer are announced before the typing that raises it. The hyphen counts
    // for a name typed on the cell, so "P110" matches no item, although a list opened by a click
    // does find it.
    ui.ExpectMessage("Error: Grade, row 1: \"P110\" is not an item of the list; the cell keeps \"P-110\"", IDOK);
    type("P110");
    EXPECT_EQ(grid.model.TextMatrix(1, 2), "1");
    // A refused name closes the list with 0, and neither cellChanged nor afterEdit follows.
    EXPECT_EQ(editEvents(), (std::vector<std::string>{"beforeEdit 1 2", "comboCloseUp 1 2 0"}));
}

// A list opened by a click finds what is typed into it by the name, case,
// blanks and hyphens aside: "p110" points at P-110, not at the first grade
// that begins with "p" (P-105), where a search by the items' first letters
// left it; Enter takes the item shown.
TEST(GridWidget, NamesTypedIntoAListOpenedByAClickFindTheirItem)
{
    GridUnderTest grid;
    grid.model.SetTextMatrix(0, 2, "Grade");
    grid.model.SetColComboList(2, "|#0;H-40|#1;N-80|#2;P-105|#3;P-110|#4;Q-125");
    grid.model.SetTextMatrix(1, 2, "0");
    // The beginning of a name is enough: "n-8" finds N-80 and stores "1", and "q" finds Q-125 and
    // stores "4".
    const struct Case {
        const char* typed;
        const char* stored; // the item chosen with Enter
    } cases[] = {{"p110", "3"}, {"P 105", "2"}, {"q", "4"}, {"n-8", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from H-40 with the cursor on another cell, so an item chosen by the
        // case before cannot pass for this one, and one click has to both move the cursor and open
        // the list.
        grid.model.SetTextMatrix(1, 2, "0");
        grid.model.Select(1, 1);
        QTest::mouseClick(grid.widget.viewport(), Qt::LeftButton, {}, grid.Centre(1, 2));
        GridComboEditor* combo = grid.widget.ComboEditor();
        ASSERT_NE(combo, nullptr);
        ASSERT_TRUE(combo->view()->isVisible()) << "the click opens the list";
        // The open list takes the keys, so they are sent to its view and not to the combo box.
        QTest::keyClicks(combo->view(), c.typed);
        QTest::keyClick(combo->view(), Qt::Key_Return);
        // Runs what closing the list may have queued, so that the cell is read after the edit has
        // ended.
        QApplication::processEvents();
        EXPECT_EQ(grid.model.TextMatrix(1, 2), c.stored);
        EXPECT_FALSE(grid.widget.IsEditing());
    }
}

// Ctrl+V on a list cell whose list a click has opened pastes into the grid
// from that cell: the list closes with the cell as it was and the grid gets
// the key.
TEST(GridWidget, APasteOnAListJustOpenedReachesTheGrid)
{
    GridUnderTest grid;
    grid.model.SetColComboList(1, "|#0;Open Hole|#1;Casing");
    grid.model.SetTextMatrix(2, 1, "0");
    QTest::mouseClick(grid.widget.viewport(), Qt::LeftButton, {}, grid.Centre(2, 1));
    ASSERT_NE(grid.widget.ComboEditor(), nullptr);
    ASSERT_TRUE(grid.widget.ComboEditor()->view()->isVisible());
    // Drops the events of the opening click, so that the key-press looked for below can come from
    // Ctrl+V alone.
    grid.events.clear();
    QTest::keyClick(grid.widget.ComboEditor()->view(), Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(grid.widget.IsEditing());
    EXPECT_EQ(grid.model.TextMatrix(2, 1), "0");
    // Ctrl+V arrives as its control character, 22, because V is the 22nd letter.
    EXPECT_NE(std::find(grid.events.begin(), grid.events.end(), "keyPress 22"), grid.events.end())
        << "the page's paste runs on the key";
    // The cursor is still on the list cell, which is where a paste begins.
    EXPECT_EQ(grid.model.Row(), 2);
    EXPECT_EQ(grid.model.Col(), 1);
}

// A number typed over a cell replaces the value kept behind its text even
// where it reads the same; opening and closing the edit without typing
// keeps it; a refused edit gives the value back.
TEST(GridWidget, ATypedTextReplacesTheValueKeptBehindTheCell)
{
    GridUnderTest grid;
    // The number and its text differ on purpose: 0.0248835 is kept behind "0.025", so a test of
    // the value can tell an untouched cell from one where "0.025" was typed.
    grid.model.SetValueMatrix(1, 2, 0.0248835, "0.025");
    grid.model.Select(1, 2);
    grid.widget.setFocus();
    QTest::keyClick(&grid.widget, Qt::Key_F2);
    ASSERT_TRUE(grid.widget.IsEditing());
    QTest::keyClick(grid.widget.TextEditor(), Qt::Key_Return);
    ASSERT_NE(grid.model.ValueMatrix(1, 2), nullptr) << "F2 and Enter typed nothing";
    EXPECT_EQ(*grid.model.ValueMatrix(1, 2), 0.0248835);

    // Types over the cell from the grid, first key to the widget and the rest to the editor, so
    // the new text replaces the old one instead of being added to it.
    const auto type = [&grid](const QString& text) {
        grid.model.Select(1, 2);
        QTest::keyClicks(&grid.widget, text.left(1));
        ASSERT_TRUE(grid.widget.IsEditing());
        QTest::keyClicks(grid.widget.TextEditor(), text.mid(1));
        QTest::keyClick(grid.widget.TextEditor(), Qt::Key_Return);
    };
    // The handler holds this by reference, so one connection refuses the first edit and lets the
    // second through.
    bool refuse = true;
    QObject::connect(&grid.widget, &GridWidget::validateEdit, [&refuse](int, int, bool* cancel) { *cancel = refuse; });
    type("0.025");
    // The text is "0.025" before and after, so the kept number is what shows that the refusal
    // undid the edit.
    ASSERT_NE(grid.model.ValueMatrix(1, 2), nullptr) << "a refused edit keeps the value";
    EXPECT_EQ(*grid.model.ValueMatrix(1, 2), 0.0248835);
    EXPECT_EQ(grid.model.TextMatrix(1, 2), "0.025");

    refuse = false;
    type("0.025");
    EXPECT_EQ(grid.model.TextMatrix(1, 2), "0.025");
    // A null pointer means that no number is kept and the text stands for itself.
    EXPECT_EQ(grid.model.ValueMatrix(1, 2), nullptr) << "the typed 0.025 is what the cell holds";
}

TEST(GridWidget, DropDownListShowsItemTextsAndStoresItemNumbers)
{
    GridUnderTest grid;
    // The leading bar adds no item of its own: the list below has two entries, A and B.
    grid.model.SetColComboList(2, "|#0;A|#1;B");
    grid.model.SetTextMatrix(1, 2, "0");
    grid.model.Select(1, 2);
    // Opened from code, so no key or mouse events come before beforeEdit in the log.
    grid.widget.StartEdit();
    GridComboEditor* combo = grid.widget.ComboEditor();
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), "A");
    EXPECT_EQ(combo->itemText(1), "B");
    EXPECT_EQ(combo->currentIndex(), 0) << "the list opens on the cell's item";
    combo->setCurrentIndex(1);
    // setCurrentIndex does not raise activated, which Qt keeps for a choice made by the user, so
    // the test raises it itself. Without it the closing list would count as left without a choice.
    emit combo->activated(1);
    combo->hidePopup();
    QApplication::processEvents();
    EXPECT_EQ(grid.model.TextMatrix(1, 2), "1");
    EXPECT_EQ(grid.events,
              (std::vector<std::string>{"beforeEdit 1 2", "comboCloseUp 1 2 1", "cellChanged 1 2", "afterEdit 1 2"}));

    // Closing the list without a choice changes nothing.
    grid.events.clear();
    grid.widget.StartEdit();
    // The editor is asked for again, as the pointer above belongs to the edit that has ended.
    grid.widget.ComboEditor()->hidePopup();
    QApplication::processEvents();
    EXPECT_EQ(grid.model.TextMatrix(1, 2), "1");
    EXPECT_EQ(grid.events, (std::vector<std::string>{"beforeEdit 1 2", "comboCloseUp 1 2 0"}));
    EXPECT_FALSE(grid.widget.IsEditing());
}

TEST(GridWidget, CheckBoxCellReadsMinusOneWhenTicked)
{
    GridUnderTest grid;
    grid.model.SetColCellType(3, GridCellType::CheckBox);
    // One click both makes the cell current and ticks it. The cell was empty, which counts as not
    // ticked, so it turns to "-1".
    QTest::mouseClick(grid.widget.viewport(), Qt::LeftButton, {}, grid.Centre(2, 3));
    EXPECT_EQ(grid.model.TextMatrix(2, 3), "-1");
    // Space works on the current cell, which the click has set. Unticking stores "0" and does not
    // bring back the empty text.
    QTest::keyClick(&grid.widget, Qt::Key_Space);
    EXPECT_EQ(grid.model.TextMatrix(2, 3), "0");
    EXPECT_NE(std::find(grid.events.begin(), grid.events.end(), "cellChanged 2 3"), grid.events.end());

    grid.model.SetCellBackColorAt(3, 3, kGridReadOnlyColor);
    QTest::mouseClick(grid.widget.viewport(), Qt::LeftButton, {}, grid.Centre(3, 3));
    // The text is still empty and not "0", which shows that the cell was not written at all.
    EXPECT_EQ(grid.model.TextMatrix(3, 3), "") << "a grey check box does not toggle";
}

TEST(GridWidget, KeyPressCarriesCharacterCodesAndKeyDownTellsDeleteFromAPoint)
{
    // One key with the codes it must give. A character key has a key-down code for the key and a
    // key-press code for the character, so A gives 65 and then 'a', which is 97.
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int keyDown;
        int keyPress; // 0: no key-press event
    } cases[] = {
        {"letter", Qt::Key_A, Qt::NoModifier, 65, 'a'},
        {"digit", Qt::Key_4, Qt::NoModifier, 52, '4'},
        {"decimal point", Qt::Key_Period, Qt::NoModifier, kGridKeyPeriod, '.'},
        {"minus", Qt::Key_Minus, Qt::NoModifier, kGridKeyMinus, '-'},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, kGridKeyBackspace, kGridCharBackspace},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, 67, kGridCharCopy},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, 86, kGridCharPaste},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, kGridKeyDelete, 0},
        {"Insert", Qt::Key_Insert, Qt::NoModifier, kGridKeyInsert, 0},
    };
    for (const Case& c : cases) {
        // A new grid for each key, so that the log holds the events of this key alone.
        GridUnderTest grid;
        grid.model.Select(1, 1);
        // Keep the grid out of edit mode, so every key reaches the grid itself.
        QObject::connect(&grid.widget, &GridWidget::beforeEdit, [](int, int, bool* cancel) { *cancel = true; });
        QTest::keyClick(&grid.widget, c.key, c.modifiers);
        // With a modifier the test library presses and releases Ctrl around the key, which adds an
        // entry with code 17 at each end.
        const bool ctrl = c.modifiers & Qt::ControlModifier;
        std::vector<std::string> expected;
        if (ctrl)
            expected.push_back("keyDown 17"); // the Ctrl key itself
        expected.push_back("keyDown " + std::to_string(c.keyDown));
        if (c.keyPress)
            expected.push_back("keyPress " + std::to_string(c.keyPress));
        // Printable characters, from 32 up, and Backspace try to start an edit. The control
        // characters of Ctrl+C and Ctrl+V do not, nor do Delete and Insert, which have no
        // character here. The entry lacks "(cancelled)" because the log runs before the handler
        // that cancels.
        if (c.keyPress >= 32 || c.keyPress == kGridCharBackspace)
            expected.push_back("beforeEdit 1 1");
        expected.push_back("keyUp " + std::to_string(c.keyDown));
        if (ctrl)
            expected.push_back("keyUp 17");
        EXPECT_EQ(grid.events, expected) << c.name;
    }
}

TEST(GridWidget, TypedPointAndMinusStartAnEditLikeAnyCharacter)
{
    GridUnderTest grid;
    grid.model.Select(1, 1);
    // The opening character has to stay in the editor: "-" and then "5" must give "-5". The text
    // is stored as typed, so the point below gives ".5" without a leading zero.
    QTest::keyClick(&grid.widget, Qt::Key_Minus);
    ASSERT_TRUE(grid.widget.IsEditing());
    QTest::keyClicks(grid.widget.TextEditor(), "5");
    QTest::keyClick(grid.widget.TextEditor(), Qt::Key_Return);
    grid.model.Select(2, 1);
    QTest::keyClick(&grid.widget, Qt::Key_Period);
    QTest::keyClicks(grid.widget.TextEditor(), "5");
    QTest::keyClick(grid.widget.TextEditor(), Qt::Key_Return);
    EXPECT_EQ(grid.model.TextMatrix(1, 1), "-5");
    EXPECT_EQ(grid.model.TextMatrix(2, 1), ".5");
}

TEST(GridWidget, MouseDownReportsTheCellUnderTheMouseBeforeTheCursorMoves)
{
    GridUnderTest grid;
    // The cell values start at -1, so a signal that was never raised cannot look like a hit on row
    // 0.
    int mouseRow = -1, mouseCol = -1, currentRowAtMouseDown = -1, button = 0;
    // The handler reads the model while the press is being handled: the mouse cell is already 4, 2
    // while the current row is still 1. After the click the cursor has followed.
    QObject::connect(&grid.widget, &GridWidget::mouseDown, [&](int b, int, int, int) {
        button = b;
        mouseRow = grid.model.MouseRow();
        mouseCol = grid.model.MouseCol();
        currentRowAtMouseDown = grid.model.Row();
    });
    grid.model.Select(1, 1);
    QTest::mouseClick(grid.widget.viewport(), Qt::LeftButton, {}, grid.Centre(4, 2));
    EXPECT_EQ(button, kGridLeftButton);
    EXPECT_EQ(mouseRow, 4);
    EXPECT_EQ(mouseCol, 2);
    EXPECT_EQ(currentRowAtMouseDown, 1);
    EXPECT_EQ(grid.model.Row(), 4);
    EXPECT_EQ(grid.model.Col(), 2);
    // The cursor moves on the press, so its two events come before the click.
    EXPECT_EQ(grid.events, (std::vector<std::string>{"rowColChange", "selChange", "click"}));

    // The heading is pressed with the right button, so the mouse cell changes to row 0 while the
    // current row stays 4.
    QTest::mouseClick(grid.widget.viewport(), Qt::RightButton, {}, grid.Centre(0, 3));
    EXPECT_EQ(button, kGridRightButton);
    EXPECT_EQ(mouseRow, 0) << "headings are cells too";
    EXPECT_EQ(grid.model.Row(), 4) << "a right click does not move the cursor";
}

TEST(GridWidget, ClickOnANumberSelectsTheRowAndShiftClickExtends)
{
    GridUnderTest grid;
    // Column 0 holds the row numbers. A click there selects columns 1 to 3 of the row, without the
    // number itself, and the Shift click stretches that from row 2 to row 4.
    QTest::mouseClick(grid.widget.viewport(), Qt::LeftButton, {}, grid.Centre(2, 0));
    QTest::mouseClick(grid.widget.viewport(), Qt::LeftButton, Qt::ShiftModifier, grid.Centre(4, 0));
    EXPECT_EQ(grid.model.SelectionTop(), 2);
    EXPECT_EQ(grid.model.SelectionBottom(), 4);
    EXPECT_EQ(grid.model.SelectionLeft(), 1);
    EXPECT_EQ(grid.model.SelectionRight(), 3);
}

TEST(GridWidget, DraggingARowByItsNumberReturnsTheNewIndex)
{
    GridUnderTest grid(7, 3);
    for (int r = 1; r < 7; ++r)
        grid.model.SetTextMatrix(r, 1, "row" + std::to_string(r));
    int newIndex = -1;
    // DragRow is called from inside the press and returns when the button is released, so newIndex
    // is set before the press has finished.
    QObject::connect(&grid.widget, &GridWidget::mouseDown, [&](int, int, int, int) {
        if (grid.model.MouseCol() == 0)
            newIndex = grid.model.DragRow(grid.model.MouseRow());
    });
    QWidget* viewport = grid.widget.viewport();
    // Worked out before the drag starts, while row 5 is still in its first place.
    const QPoint target = grid.Centre(5, 0);
    // The move and the release have to be queued before the press is sent: SendMouse does not
    // return until the drag is over, so events sent after it would come too late. The timer fires
    // while DragRow is handling events.
    QTimer::singleShot(0, [&] {
        SendMouse(viewport, QEvent::MouseMove, target, Qt::LeftButton);
        SendMouse(viewport, QEvent::MouseButtonRelease, target, Qt::NoButton);
    });
    SendMouse(viewport, QEvent::MouseButtonPress, grid.Centre(2, 0), Qt::LeftButton);
    EXPECT_EQ(newIndex, 5);
    std::vector<std::string> order;
    for (int r = 1; r < 7; ++r)
        order.push_back(grid.model.TextMatrix(r, 1));
    // Row 2 now sits at index 5, and rows 3 to 5 have each moved up by one.
    EXPECT_EQ(order, (std::vector<std::string>{"row1", "row3", "row4", "row5", "row2", "row6"}));
    EXPECT_EQ(grid.events, (std::vector<std::string>{"rowMoved 2 5"})) << "the press was used up by the drag";
    // The cursor goes with the dragged row.
    EXPECT_EQ(grid.model.Row(), 5);
}

// The button shows on the current cell only: the first click where it would
// be makes the cell current, the next one on the button raises the event.
TEST(GridWidget, EllipsisCellsRaiseTheCellButtonEventFromTheirButtonOnly)
{
    GridUnderTest grid;
    // A list text of "..." gives the column a button instead of a drop-down list.
    grid.model.SetColComboList(2, "...");
    const QRect cell = grid.widget.CellRect(3, 2);
    // Three pixels inside the right edge, where the button is drawn once the cell is current.
    const QPoint onButton(cell.right() - 3, cell.center().y());
    QTest::mouseClick(grid.widget.viewport(), Qt::LeftButton, {}, onButton);
    QTest::mouseClick(grid.widget.viewport(), Qt::LeftButton, {}, onButton);
    // The same cell near its left edge: it is current, but the button is not under the mouse.
    QTest::mouseClick(grid.widget.viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 3, cell.center().y()));
    // The first click moves the cursor and ends with click. The second raises cellButtonClick and
    // then click as well. The third raises click alone.
    EXPECT_EQ(grid.events, (std::vector<std::string>{"rowColChange", "selChange", "click", "cellButtonClick 3 2",
                                                     "click", "click"}));
}

TEST(GridWidget, RedrawOffPaintsNothingUntilItIsOnAgain)
{
    GridUnderTest grid(200, 5);
    // Counts the paint events and returns false, so that each one still goes on to the viewport.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    } counter;
    // The cells are painted on the viewport, so the filter sits there and not on the grid widget.
    grid.widget.viewport()->installEventFilter(&counter);
    // Lets the paints left over from showing the window happen first; otherwise they would be
    // counted against the time with redraw off.
    QApplication::processEvents();
    counter.paints = 0;
    grid.model.SetRedraw(false);
    for (int r = 1; r < 200; ++r)
        grid.model.SetTextMatrix(r, 2, "x" + std::to_string(r));
    grid.model.AddItem("new");
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    grid.model.SetRedraw(true);
    QApplication::processEvents();
    // Qt may join several updates into one paint, so at least one is asked for and no exact
    // number.
    EXPECT_GE(counter.paints, 1);
    EXPECT_GT(grid.widget.verticalScrollBar()->maximum(), 150) << "the new row count reached the scroll bar";
}

TEST(GridWidget, ScrollingByTheUserRaisesAfterScrollAndKeepsFixedRowsInPlace)
{
    GridUnderTest grid(100, 4);
    grid.model.SetTextMatrix(0, 1, "Heading");
    // Moving the bar stands for a scroll by the user. The bar counts from 0 while the first
    // scrolling row is 1, so 10 on the bar puts row 11 on top.
    grid.widget.verticalScrollBar()->setValue(10);
    EXPECT_EQ(grid.model.TopRow(), 11);
    // The old top row and left column come first, then the new ones: the rows went from 1 to 11
    // and the columns stayed at 1.
    EXPECT_EQ(grid.events, (std::vector<std::string>{"afterScroll 1 1 11 1"}));
    EXPECT_EQ(grid.widget.RowAt(2), 0) << "the heading row stays on top";
    // Two pixels below the heading row lies the first scrolled row.
    EXPECT_EQ(grid.widget.RowAt(grid.widget.RowHeight() + 2), 11);

    grid.events.clear();
    // The other way round: top row 40 sets the bar to 39. Moving the bar from code must not be
    // taken for a scroll by the user, so no event is logged.
    grid.model.SetTopRow(40);
    EXPECT_EQ(grid.widget.verticalScrollBar()->value(), 39) << "the view follows the model";
    EXPECT_TRUE(grid.events.empty()) << "a scroll from code raises no event";
}

TEST(GridWidget, ArrowKeysMoveTheCursorAndShiftExtendsTheSelection)
{
    GridUnderTest grid;
    grid.model.SetColHidden(2, true);
    grid.model.Select(1, 1);
    QTest::keyClick(&grid.widget, Qt::Key_Right);
    EXPECT_EQ(grid.model.Col(), 3) << "a hidden column is stepped over";
    // With Shift the cursor stays at row 1 and just the far end of the selection moves, to row 3
    // after two steps.
    QTest::keyClick(&grid.widget, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&grid.widget, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid.model.Row(), 1);
    EXPECT_EQ(grid.model.RowSel(), 3);
    // Pressed at row 1, directly below the heading, so there is nowhere to go up to.
    QTest::keyClick(&grid.widget, Qt::Key_Up);
    EXPECT_EQ(grid.model.Row(), 1) << "the cursor never enters the heading row";
}

TEST(GridWidget, AutoSizeMeasuresTheTextsWithTheGridFont)
{
    GridUnderTest grid;
    grid.model.SetTextMatrix(0, 1, "Tripping Speed (ft/min)");
    grid.model.SetTextMatrix(2, 2, "1");
    grid.model.AutoSize(1, 2);
    const QFontMetrics metrics(grid.widget.font());
    // Pixel widths depend on the font of the machine, so the columns are compared with each other
    // and with a loose limit.
    EXPECT_GT(grid.model.ColWidth(1), grid.model.ColWidth(2));
    EXPECT_LT(grid.model.ColWidth(2), 30);
}

TEST(GridWidget, DropDownListOfFortyItemsOpensThirtyRowsTall)
{
    struct Case {
        int items, visible;
    } cases[] = {{40, 30}, {3, 3}};
    for (const Case& c : cases) {
        QComboBox combo;
        for (int i = 0; i < c.items; ++i)
            combo.addItem(QString::number(i));
        // Longer lists are cut to 30 visible rows; a list of 3 shows its 3 rows and no empty ones.
        SetComboDropHeight(&combo, c.items);
        EXPECT_EQ(combo.maxVisibleItems(), c.visible);
        combo.show();
        combo.showPopup();
        QApplication::processEvents();
        // Measured with the list open, so that both heights come from the same layout.
        const int rowHeight = combo.view()->sizeHintForRow(0);
        ASSERT_GT(rowHeight, 0);
        const double shownRows = static_cast<double>(combo.view()->viewport()->height()) / rowHeight;
        // Frames and margins may cost part of a row, but a whole missing or extra row fails.
        EXPECT_NEAR(shownRows, c.visible, 0.9) << c.items << " items";
        combo.hidePopup();
    }
}

TEST(GridWidget, AModelThatGoesAwayLeavesAnEmptyViewBehind)
{
    // Held by pointer so that it can be destroyed while the widget is still on the screen.
    auto model = std::make_unique<GridModel>(5, 3);
    GridWidget widget(model.get());
    widget.resize(300, 200);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    model->Select(1, 1);
    QTest::keyClick(&widget, Qt::Key_5);
    // The model goes while an edit is open, so the widget has to drop the editor as well as the
    // model.
    ASSERT_TRUE(widget.IsEditing());
    model.reset();
    EXPECT_EQ(widget.Model(), nullptr);
    // Keys, a click and a full paint through grab must all get by without a model.
    QTest::keyClick(&widget, Qt::Key_Down);
    QTest::mouseClick(widget.viewport(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_FALSE(widget.grab().isNull());
}

// Headings and drop-down entries are never cut: a column narrower than its
// texts is widened (wider ones keep their width), and the list opens wide
// enough for its longest entry.
TEST(GridWidget, ColumnsAreNeverNarrowerThanTheirHeadingsAndListEntries)
{
    GridUnderTest grid(4, 4);
    // Two columns start too narrow and one wide enough, so both widening and leaving alone are
    // tried.
    grid.model.SetColWidth(1, 20);
    grid.model.SetColWidth(2, 20);
    grid.model.SetColWidth(3, 400);
    grid.model.SetTextMatrix(0, 1, "Total Length (ft)");
    grid.model.SetTextMatrix(0, 2, "Type");
    grid.model.SetTextMatrix(0, 3, "Weight (Kg/m)");
    grid.model.SetColComboList(2, "|#0;Drill Pipe / HWDP|#1;Casing / Tubing");
    grid.model.SetTextMatrix(2, 1, "12345678.125"); // a number shows whole
    grid.model.SetTextMatrix(1, 3, std::string(200, 'x')); // a long text may end in "..."
    grid.widget.FitColumnsToText();
    const QFontMetrics metrics(grid.widget.font());
    // The widest text decides: the same column has to hold both the number in row 2 and its
    // heading.
    EXPECT_GT(grid.model.ColWidth(1), metrics.horizontalAdvance("12345678.125"));
    EXPECT_GT(grid.model.ColWidth(1), metrics.horizontalAdvance("Total Length (ft)"));
    EXPECT_GT(grid.model.ColWidth(2), metrics.horizontalAdvance("Drill Pipe / HWDP"));
    EXPECT_EQ(grid.model.ColWidth(3), 400) << "a wide column keeps its width";

    // A heading rewritten later (a unit command) widens its column again.
    grid.model.SetColWidth(3, 20);
    grid.model.SetTextMatrix(0, 3, "Weight (kdaN/m)");
    // The width is read after pending events have run, so the widening need not happen within
    // SetTextMatrix.
    QApplication::processEvents();
    EXPECT_GT(grid.model.ColWidth(3), metrics.horizontalAdvance("Weight (kdaN/m)"));

    grid.model.Select(1, 2);
    grid.widget.StartEdit();
    ASSERT_NE(grid.widget.ComboEditor(), nullptr);
    // The popup is asked for its own minimum width, which must fit the longest entry whatever the
    // width of the cell.
    EXPECT_GT(grid.widget.ComboEditor()->view()->minimumWidth(), metrics.horizontalAdvance("Drill Pipe / HWDP"));
    grid.widget.ComboEditor()->hidePopup();
}

// Cells draw in the window's font, so a grid reads at the size of the labels
// beside it; a fill column takes the width the others leave.
TEST(GridWidget, CellsUseTheWindowFontAndAFillColumnTakesTheRest)
{
    GridUnderTest grid(4, 2);
    // Without fixed columns the names in column 0 are an ordinary scrolling column, so the left
    // column has to start at 0 as well.
    grid.model.SetFixedCols(0);
    grid.model.SetLeftCol(0);
    // Together 750 pixels in a grid 500 wide, so the fill column first has to shrink.
    grid.model.SetColWidth(0, 150);
    grid.model.SetColWidth(1, 600);
    QFont font = grid.widget.font();
    font.setPixelSize(20);
    grid.widget.setFont(font);
    // A row is the height of the font plus 6 pixels, so it follows the new font.
    EXPECT_EQ(grid.widget.RowHeight(), QFontMetrics(font).height() + 6);
    grid.widget.SetFillColumn(1);
    const int viewport = grid.widget.viewport()->width();
    // The sum is compared with the viewport and not the widget, since the frame and a scroll bar
    // take room from the columns.
    EXPECT_EQ(grid.model.ColWidth(0) + grid.model.ColWidth(1), viewport);
    grid.widget.resize(grid.widget.width() - 100, grid.widget.height());
    EXPECT_EQ(grid.model.ColWidth(0) + grid.model.ColWidth(1), grid.widget.viewport()->width());
    // Short of room the names give up what their texts do not use.
    grid.model.SetTextMatrix(1, 0, "Bit Type");
    grid.widget.resize(260, grid.widget.height());
    EXPECT_LT(grid.model.ColWidth(0), 150);
    EXPECT_GT(grid.model.ColWidth(0), QFontMetrics(font).horizontalAdvance("Bit Type"));
    EXPECT_EQ(grid.model.ColWidth(0) + grid.model.ColWidth(1), grid.widget.viewport()->width());
    // The narrowed width must hold over further rounds of events; a fit that worked from its own
    // last result could go on shrinking.
    const int narrowed = grid.model.ColWidth(0);
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        EXPECT_EQ(grid.model.ColWidth(0), narrowed) << "the fit settles";
    }
    // With room again the names get their width back.
    grid.widget.resize(500, grid.widget.height());
    // The names return to the 150 they were given, so narrowing them must not overwrite the width
    // they asked for.
    EXPECT_EQ(grid.model.ColWidth(0), 150);
    // Clicking a value keeps the names in view.
    QTest::mouseClick(grid.widget.viewport(), Qt::LeftButton, {}, grid.Centre(2, 1));
    // Column 1 is partly a matter of leftover width, and making it current must not scroll column
    // 0 away.
    EXPECT_EQ(grid.model.LeftCol(), 0);
    EXPECT_FALSE(grid.widget.CellRect(2, 0).isEmpty());
}

// Tab and Shift+Tab move the current cell along the rows, hidden columns
// skipped, and leave the grid past its last cell; Alt+Down and a click open a
// drop-down cell's list.
TEST(GridWidget, TabMovesBetweenCellsAndListsOpenOnAltDownAndClick)
{
    QWidget window;
    // The three children are made in the order field, grid, field, which is also the order in
    // which Tab visits them in the window.
    auto* before = new QLineEdit(&window);
    GridModel model(3, 4);
    auto* widget = new GridWidget(&model, &window);
    auto* after = new QLineEdit(&window);
    before->setGeometry(0, 0, 100, 20);
    widget->setGeometry(0, 30, 400, 200);
    after->setGeometry(0, 240, 100, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    model.SetColHidden(2, true);
    model.Select(1, 1);
    widget->setFocus();
    // Each move starts where the one before ended, from 1, 1. Column 2 is hidden, so Tab goes to
    // 1, 3 and then wraps to 2, 1; Shift+Tab wraps back. Right does not wrap and stays on 1, 3,
    // while Left skips the hidden column and lands on 2, 1.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row, col;
    } moves[] = {{Qt::Key_Tab, {}, 1, 3},           {Qt::Key_Tab, {}, 2, 1},
                 {Qt::Key_Backtab, Qt::ShiftModifier, 1, 3}, {Qt::Key_Right, {}, 1, 3},
                 {Qt::Key_Down, {}, 2, 3},          {Qt::Key_Left, {}, 2, 1}};
    for (const auto& m : moves) {
        QTest::keyClick(widget, m.key, m.modifiers);
        EXPECT_EQ(model.Row(), m.row) << m.key;
        EXPECT_EQ(model.Col(), m.col) << m.key;
        EXPECT_TRUE(widget->hasFocus());
    }
    // While a cell is edited Tab ends the edit and moves on.
    QTest::keyClicks(widget, "7");
    ASSERT_TRUE(widget->IsEditing());
    QTest::keyClick(widget->TextEditor(), Qt::Key_Tab);
    EXPECT_FALSE(widget->IsEditing());
    EXPECT_EQ(model.TextMatrix(2, 1), "7");
    // The edit ended at 2, 1 and Tab went on past the hidden column to 2, 3, the last cell.
    EXPECT_EQ(model.Col(), 3);
    QTest::keyClick(widget, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus()) << "past the last cell Tab leaves the grid";

    // Read-only cells are passed over both ways.
    model.SetCellBackColorAt(1, 3, kGridReadOnlyColor);
    model.Select(1, 1);
    widget->setFocus();
    // Column 2 is hidden and 1, 3 is now grey, so the next cell that Tab may stop on is 2, 1;
    // going back passes the same two.
    QTest::keyClick(widget, Qt::Key_Tab);
    EXPECT_EQ(std::make_pair(model.Row(), model.Col()), std::make_pair(2, 1));
    QTest::keyClick(widget, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(std::make_pair(model.Row(), model.Col()), std::make_pair(1, 1));

    model.SetColComboList(1, "|#0;Casing|#1;Open Hole");
    model.Select(1, 1);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(widget->IsEditing());
    ASSERT_NE(widget->ComboEditor(), nullptr);
    widget->ComboEditor()->hidePopup();
    QApplication::processEvents();
    EXPECT_FALSE(widget->IsEditing());
    // The cursor is on 1, 1, so this click both moves it to 2, 1 and opens the list.
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->CellRect(2, 1).center());
    EXPECT_TRUE(widget->IsEditing()) << "a click opens the list";
    widget->ComboEditor()->hidePopup();
    QApplication::processEvents();
    // Column 3 has no list, so a single click there must not start an edit.
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->CellRect(2, 3).center());
    EXPECT_FALSE(widget->IsEditing()) << "a plain cell only becomes current";
}

TEST(GridWidget, HiddenRowTakesNoRoomAndKeysStepOverIt)
{
    GridUnderTest grid(6, 3);
    // Taken before row 3 is hidden, as the position row 4 has to move up from.
    const int heightBefore = grid.widget.CellRect(4, 1).top();
    grid.model.SetRowHidden(3, true);
    EXPECT_TRUE(grid.widget.CellRect(3, 1).isEmpty());
    EXPECT_EQ(grid.widget.CellRect(4, 1).top(), heightBefore - grid.widget.RowHeight());
    // Finding the row at a height must agree with the rectangles, or clicks below a hidden row
    // would hit the wrong one.
    EXPECT_EQ(grid.widget.RowAt(grid.widget.CellRect(4, 1).center().y()), 4);
    grid.model.Select(2, 1);
    QTest::keyClick(&grid.widget, Qt::Key_Down);
    EXPECT_EQ(grid.model.Row(), 4);
    QTest::keyClick(&grid.widget, Qt::Key_Up);
    EXPECT_EQ(grid.model.Row(), 2);
}

TEST(GridWidget, MergedHeadingAndBlockBorderAreDrawn)
{
    GridModel model(4, 4, 0, 0);
    // The heading cells all get the same text and the same colour, and merging is switched on for
    // the row and the columns, so that they are drawn as one.
    for (int c = 0; c < 4; ++c) {
        model.SetTextMatrix(0, c, "Jarring Up");
        model.SetCellBackColorAt(0, c, 0xF0F0F0);
        model.SetMergeCol(c, true);
        model.SetColWidth(c, 80);
    }
    model.SetMergeRow(0, true);
    model.SetMergeCells(1);
    // The lowest byte of a model colour is red: 0x0000FF is expected as 255, 0, 0 in the picture.
    model.AddBlockBorder({0, 0, 3, 3, 0x0000FF, 1}); // red frame
    GridWidget widget(&model);
    widget.resize(400, 200);
    const QImage image = widget.viewport()->grab().toImage();
    // No grid line between the joined heading cells, a red frame at the left.
    const QRect first = widget.CellRect(0, 0);
    // A point on the right edge of the first cell, where the line to its neighbour would run.
    const QColor between = image.pixelColor(first.right(), first.center().y() + first.height() / 3);
    EXPECT_NE(between, widget.palette().color(QPalette::Mid));
    const QColor frame = image.pixelColor(0, widget.CellRect(2, 0).center().y());
    EXPECT_EQ(frame, QColor(255, 0, 0));
}

TEST(GridWidget, ValidateEditSeesTheNewTextAndMayRefuseIt)
{
    GridUnderTest grid;
    std::vector<std::string> seen;
    // While the handler runs the model already holds the new text, so it is read from there.
    // Setting the flag brings the old text back.
    QObject::connect(&grid.widget, &GridWidget::validateEdit, [&grid, &seen](int r, int c, bool* cancel) {
        seen.push_back(grid.model.TextMatrix(r, c));
        *cancel = grid.model.TextMatrix(r, c) == "bad";
    });
    grid.model.SetTextMatrix(1, 1, "old");
    grid.model.Select(1, 1);
    QTest::keyClick(&grid.widget, Qt::Key_O);
    QTest::keyClicks(grid.widget.TextEditor(), "k");
    QTest::keyClick(grid.widget.TextEditor(), Qt::Key_Return);
    EXPECT_EQ(grid.model.TextMatrix(1, 1), "ok");
    EXPECT_EQ(grid.events.back(), "afterEdit 1 1");

    grid.events.clear();
    QTest::keyClick(&grid.widget, Qt::Key_B);
    QTest::keyClicks(grid.widget.TextEditor(), "ad");
    QTest::keyClick(grid.widget.TextEditor(), Qt::Key_Return);
    EXPECT_EQ(grid.model.TextMatrix(1, 1), "ok") << "a refused edit leaves the cell as it was";
    // 66 is the code of the B key and 98 the character 'b'. The list stops at the key's release: a
    // refused edit raises neither cellChanged nor afterEdit.
    EXPECT_EQ(grid.events, (std::vector<std::string>{"keyDown 66", "keyPress 98", "beforeEdit 1 1", "keyUp 66"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"ok", "bad"}));
}

// A frozen first column stays beside the row numbers however far the others
// scroll, and is edited like any other cell.
TEST(GridWidget, AFrozenColumnStaysInPlaceWhileTheOthersScroll)
{
    GridUnderTest grid(4, 12);
    // Eleven columns of 80 pixels make 880 in a grid 400 wide, so the last one cannot show without
    // scrolling.
    for (int c = 1; c < 12; ++c)
        grid.model.SetColWidth(c, 80);
    grid.widget.resize(400, 200);
    grid.widget.SetFrozenColumns(1);
    QApplication::processEvents();
    // Kept from before the scroll, to compare with the place of the frozen cell afterwards.
    const QRect description = grid.widget.CellRect(2, 1);
    ASSERT_FALSE(description.isEmpty());
    grid.widget.ShowCell(2, 11);
    EXPECT_GT(grid.model.LeftCol(), 2) << "the grid scrolled to the last column";
    EXPECT_EQ(grid.widget.CellRect(2, 1), description) << "the frozen column did not move";
    EXPECT_TRUE(grid.widget.CellRect(2, 2).isEmpty()) << "the first scrolled column is out of sight";
    EXPECT_FALSE(grid.widget.CellRect(2, 11).isEmpty());
    EXPECT_EQ(grid.widget.ColAt(description.center().x()), 1);
    grid.widget.horizontalScrollBar()->setValue(0);
    // The left column counts from the first one that can scroll, so 2 means not scrolled at all
    // once column 1 is frozen.
    EXPECT_EQ(grid.model.LeftCol(), 2) << "scrolled back, the first column after the frozen one shows";

    // Scrolled away again, so that the frozen cell is edited while the columns next to it are out
    // of sight.
    grid.widget.ShowCell(2, 11);
    grid.model.Select(2, 1);
    grid.widget.setFocus();
    QTest::keyClicks(&grid.widget, "C");
    ASSERT_TRUE(grid.widget.IsEditing());
    // An editor placed by the scroll position alone would have no room here; it has to sit on the
    // frozen cell.
    EXPECT_FALSE(grid.widget.TextEditor()->geometry().isEmpty());
    QTest::keyClicks(grid.widget.TextEditor(), "ollar");
    QTest::keyClick(grid.widget.TextEditor(), Qt::Key_Return);
    EXPECT_EQ(grid.model.TextMatrix(2, 1), "Collar");
}

// Space opens a drop-down cell's list as Enter does; with read-only stops on,
// Tab walks a grey column in its place instead of jumping over it.
TEST(GridWidget, SpaceOpensAListAndTabMayStopOnAGreyColumn)
{
    GridUnderTest grid(3, 4);
    grid.widget.resize(400, 200);
    grid.model.SetColComboList(1, "|#0;Casing|#1;Open Hole");
    grid.model.Select(1, 1);
    grid.widget.setFocus();
    QTest::keyClick(&grid.widget, Qt::Key_Space);
    ASSERT_TRUE(grid.widget.IsEditing());
    ASSERT_NE(grid.widget.ComboEditor(), nullptr);
    grid.widget.ComboEditor()->hidePopup();
    QApplication::processEvents();
    EXPECT_EQ(grid.model.TextMatrix(1, 1), "") << "nothing chosen, nothing stored";

    // Both data rows are grey in column 2, so Tab finds no cell to stop on there.
    for (int r = 1; r < 3; ++r)
        grid.model.SetCellBackColorAt(r, 2, kGridReadOnlyColor);
    grid.model.Select(1, 1);
    QTest::keyClick(&grid.widget, Qt::Key_Tab);
    EXPECT_EQ(grid.model.Col(), 3) << "by default Tab passes over grey cells";
    // This changes where Tab stops and nothing else: the typing below must still be refused.
    grid.widget.SetTabStopsOnReadOnly(true);
    grid.model.Select(1, 1);
    QTest::keyClick(&grid.widget, Qt::Key_Tab);
    EXPECT_EQ(grid.model.Col(), 2);
    QTest::keyClicks(&grid.widget, "9");
    EXPECT_FALSE(grid.widget.IsEditing()) << "a grey cell takes no typing";
    EXPECT_EQ(grid.model.TextMatrix(1, 2), "");
    QTest::keyClick(&grid.widget, Qt::Key_Tab);
    EXPECT_EQ(grid.model.Col(), 3);
}

// With two-line headings a heading breaks at a space or after a hyphen where
// its longer line is the shortest, so its column needs that line's width
// (plus the cell margins, 3 pixels a side and the 2 pixel grid line); the
// heading row is two lines tall and a click on it still lands on row 0.
TEST(GridWidget, TwoLineHeadingsNeedOnlyTheirLongerLine)
{
    GridUnderTest grid(3, 5);
    // Each heading with the longer of its two lines, which alone sets the width. "Total Length
    // (ft)" breaks after "Total", as the other break would leave the longer "Total Length".
    const struct {
        const char* heading;
        const char* longerLine;
    } cases[] = {{"Total Length (ft)", "Length (ft)"}, // not "Total Length" over "(ft)"
                 {"Non-Magnetic", "Magnetic"},
                 {"Weight (Kg/m)", "Weight"},
                 {"Description", "Description"}}; // one word stays whole
    for (int c = 1; c <= 4; ++c)
        grid.model.SetTextMatrix(0, c, cases[c - 1].heading);
    grid.widget.SetTwoLineHeadings(true);
    const QFontMetrics metrics(grid.widget.font());
    // The width is that line plus 3 + 3 + 2 = 8 pixels.
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(grid.widget.TextWidthNeeded(c), metrics.horizontalAdvance(cases[c - 1].longerLine) + 8)
            << cases[c - 1].heading;
    const QRect heading = grid.widget.CellRect(0, 1);
    // Two lines of text take one font height and one line spacing, plus the same 6 pixels that a
    // single row adds.
    EXPECT_EQ(heading.height(), metrics.height() + metrics.lineSpacing() + 6);
    // The bottom of a QRect is its last pixel inside, so the next row starts one pixel further
    // down.
    EXPECT_EQ(grid.widget.CellRect(1, 1).top(), heading.bottom() + 1);
    EXPECT_EQ(grid.widget.RowAt(heading.bottom()), 0);
    EXPECT_EQ(grid.widget.RowAt(heading.bottom() + 1), 1);
}
