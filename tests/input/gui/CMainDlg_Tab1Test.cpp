#include "input/gui/CMainDlg_Tab1.h"

#include "base/NumberText.h"
#include "base/UnitTexts.h"
#include "document/ProjectDocument.h"
#include "input/DrillStringEntry.h"
#include "input/GridRecordReaders.h"
#include "input/UnitCommands.h"
#include "input/gui/CJets.h"
#include "platform/grid/gui/GridComboEditor.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/gui/RunModal.h"
#include "tests/input/gui/PageTyping.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/Screenshot.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The page in a window of its own, on a document of its own.
struct PageUnderTest {
    PageUnderTest() {
        window.resize(1100, 760);
        page = new CMainDlg_Tab1(MainPageContext{doc.get(), nullptr, &window, 0});
        page->resize(window.size());
        window.show();
        QApplication::processEvents();
    }

    // Clicks the drill string's button with `text`.
    void Click(const char* text) {
        for (QPushButton* button : page->findChildren<QPushButton*>())
            if (button->text() == text) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no button " << text;
    }

    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    QWidget window;
    CMainDlg_Tab1* page = nullptr;
};

} // namespace

TEST(CMainDlg_Tab1, EngineerTypesAFiveComponentStringAndSeesTotalsAndWeights) {
    TestUserInterface ui;
    PageUnderTest t;
    GridWidget* grid = t.page->DrillStringGrid();
    QTest::keyClicks(t.page->MudWeightEdit(), "10");
    EXPECT_EQ(t.doc->m_drillStringPage.m_strMudWeight, "10");

    const TypedComponent string[] = {
        {"8 1/2 PDC", "8 1/2", "2", "100", 0, "1"},     {"Motor", "6 3/4", "4", "90", 6, "30"},
        {"Collars", "6 1/2", "2 13/16", "91", 9, "90"}, {"Jar", "6 1/2", "2 3/4", "90", 11, "32"},
        {"HWDP", "5", "3", "49.3", 10, "900"},
    };
    int row = 1;
    for (const TypedComponent& c : string) {
        if (row > 1)
            t.Click("Insert After");
        TypeCell(grid, row, kStringColDescription, c.description);
        TypeCell(grid, row, kStringColOd, c.od);
        TypeCell(grid, row, kStringColId, c.id);
        TypeCell(grid, row, kStringColWeight, c.weight);
        PickItem(grid, row, kStringColComponent, c.type);
        TypeCell(grid, row, kStringColLength, c.length);
        ++row;
    }
    const GridModel& model = t.doc->m_drillStringPage.m_drillStringGrid;
    EXPECT_EQ(model.TextMatrix(1, kStringColOd), "8.500");
    EXPECT_EQ(model.TextMatrix(3, kStringColId), "2.812"); // 2.8125 rounded as printf does
    const char* totals[] = {"1.00", "31.00", "121.00", "153.00", "1053.00"};
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(model.TextMatrix(r, kStringColTotalLength), totals[r - 1]) << r;
    EXPECT_EQ(t.page->BhaWeightLabel()->text().toStdString(),
              "BHA Weight (Buoyed) 49.35 klbs (Vertical), Weight Below Jar (Buoyed) 9.31 klbs (Vertical)");
    EXPECT_TRUE(t.page->LastBhaItemCheck()->isVisible());
    EXPECT_EQ(t.doc->m_drillStringPage.m_componentRecords[5][kStringColComponent], "10");
    EXPECT_EQ(t.doc->m_bProjectSaved, 0);

    // The pipe row shows its properties; a Bit typed on row 3 is refused.
    grid->Model()->Select(5, 2);
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(t.page->DetailsGrid()->Model()->Rows(), 12);
    EXPECT_EQ(t.page->DetailsGrid()->Model()->TextMatrix(3, 0), "Class");
    PickItem(grid, 3, kStringColComponent, 0);
    EXPECT_EQ(model.TextMatrix(3, kStringColComponent), "");

    // A typed "." starts an edit; the Delete key empties the cell.
    grid->Model()->Select(4, kStringColLength);
    QTest::keyClick(grid, Qt::Key_Period);
    EXPECT_TRUE(grid->IsEditing());
    QTest::keyClick(grid->TextEditor(), Qt::Key_Escape);
    EXPECT_EQ(model.TextMatrix(4, kStringColLength), "32.000");
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(model.TextMatrix(4, kStringColLength), "");
    EXPECT_EQ(model.TextMatrix(5, kStringColTotalLength), "1021.00");
}

TEST(CMainDlg_Tab1, BitFlowAreaOpensTheJetEditor) {
    TestUserInterface ui;
    PageUnderTest t;
    GridWidget* grid = t.page->DrillStringGrid();
    PickItem(grid, 1, kStringColComponent, 0);
    GridWidget* details = t.page->DetailsGrid();
    ASSERT_EQ(details->Model()->Rows(), 8);
    details->Model()->Select(2, 1);
    emit details->rowColChange();
    EXPECT_EQ(details->Model()->ColComboList(1), "...");

    SetModalInterceptor([](QDialog& dialog) {
        auto& jets = dynamic_cast<CJets&>(dialog);
        jets.show();
        TypeCell(jets.NozzleGrid(), 1, 1, "12");
        TypeCell(jets.NozzleGrid(), 1, 2, "3");
        EXPECT_EQ(jets.TfaEdit()->text(), "0.3313");
        jets.OnOK();
        return static_cast<int>(QDialog::Accepted);
    });
    emit details->cellButtonClick(2, 1);
    SetModalInterceptor({});
    EXPECT_EQ(details->Model()->TextMatrix(2, 1), "0.3313");
    EXPECT_EQ(t.doc->m_drillStringPage.m_componentRecords[1][61], "2");
}

TEST(CMainDlg_Tab1, EngineerTypesAnOffshoreGeometryAndAMud) {
    TestUserInterface ui;
    PageUnderTest t;
    GridWidget* grid = t.page->WellGeometryGrid();
    struct Section {
        int type;
        const char* md;
        const char* id;
    };
    const Section sections[] = {{3, "80", nullptr}, {4, "1500", nullptr}, {1, "4500", "12.415"}, {0, "9000", "8 1/2"}};
    int row = 1;
    for (const Section& s : sections) {
        PickItem(grid, row, kGeometryColType, s.type);
        TypeCell(grid, row, kGeometryColMd, s.md);
        if (s.id)
            TypeCell(grid, row, kGeometryColId, s.id);
        ++row;
    }
    const GridModel& model = t.doc->m_drillStringPage.m_wellGeometryGrid;
    EXPECT_EQ(model.Rows(), 6); // a type and an MD complete a row: a blank row follows
    EXPECT_EQ(model.TextMatrix(2, kGeometryColType), "4");
    EXPECT_EQ(model.CellBackColorAt(2, kGeometryColId), kGridReadOnlyColor);
    EXPECT_EQ(model.TextMatrix(4, kGeometryColId), "8.500");
    EXPECT_EQ(model.TextMatrix(4, kGeometryColOd), "8.500");

    // Tab passes over the computed TVD both ways.
    grid->Model()->Select(3, kGeometryColMd);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(model.Col(), kGeometryColId);
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(model.Col(), kGeometryColMd);
    EXPECT_EQ(model.Row(), 3);

    // Open water on row 4 is refused.
    ui.ExpectMessage("Error: Cannot select item");
    PickItem(grid, 4, kGeometryColType, 4);
    EXPECT_EQ(model.TextMatrix(4, kGeometryColType), "");

    // The mud: PV and YP give n and K of the Bingham model chosen by default.
    QTest::keyClicks(t.page->MudWeightEdit(), "9.5");
    QTest::keyClicks(t.page->PvEdit(), "20");
    QTest::keyClicks(t.page->YpEdit(), "20");
    EXPECT_FALSE(t.doc->m_drillStringPage.m_rheometerGrid.TextMatrix(6, 1).empty());
    QTest::mouseClick(t.page->UserDefinedNKCheck(), Qt::LeftButton);
    EXPECT_FALSE(t.page->PvEdit()->isEnabled());
    TypeCell(t.page->RheometerGrid(), 6, 1, "0.6");
    EXPECT_EQ(t.doc->m_drillStringPage.m_rheometerGrid.TextMatrix(6, 1), "0.6");
}

// An open hole picked as casing in the grid's type list: its OD, the hole
// size the open hole copied, goes with a warning, in field and in metric
// units; the ID typed stays, and the row shows an empty OD to type.
TEST(CMainDlg_Tab1, AnOpenHolePickedAsCasingShowsItsOdToType) {
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "field");
        TestUserInterface ui;
        PageUnderTest t;
        if (metric) {
            OnUnitsSetCanadian(*t.doc);
            t.page->ShowDocument();
        }
        GridWidget* grid = t.page->WellGeometryGrid();
        PickItem(grid, 1, kGeometryColType, kSectionOpenHole);
        TypeCell(grid, 1, kGeometryColMd, metric ? "900" : "3000");
        TypeCell(grid, 1, kGeometryColId, metric ? "311" : "12 1/4");
        const char* size = metric ? "311.000" : "12.250";
        ui.ExpectMessage(std::string("Warning: Geometry row 1 is now Casing: its OD (") + size +
                             ") is not above its ID (" + size + ") and is emptied; type the OD of the Casing",
                         IDOK, "Zaveza Dozudavidiz");
        PickItem(grid, 1, kGeometryColType, kSectionCasing);
        const GridModel& model = t.doc->m_drillStringPage.m_wellGeometryGrid;
        EXPECT_EQ(model.TextMatrix(1, kGeometryColType), "1");
        EXPECT_EQ(model.TextMatrix(1, kGeometryColId), size);
        EXPECT_EQ(model.TextMatrix(1, kGeometryColOd), "");
        SaveScreenshot(t.window, metric ? "tab1-open-hole-to-casing-metric.png" : "tab1-open-hole-to-casing-field.png");
    }
}

TEST(CMainDlg_Tab1, TypedNumbersShowWhatIsComputedAndARefusedKeyLosesNothing) {
    const struct {
        const char* first;
        const char* then; // typed key by key after `first`
        const char* shown;
    } cases[] = {{"12,5", "", "12.5"}, {"12.5", "abc", "12.5"}, {"1e9", "", "19"}, {"10", ",5", "10.5"}};
    for (const auto& c : cases) {
        TestUserInterface ui;
        PageUnderTest t;
        QLineEdit* mud = t.page->MudWeightEdit();
        QTest::keyClicks(mud, c.first);
        QTest::keyClicks(mud, c.then);
        EXPECT_EQ(mud->text().toStdString(), c.shown) << c.first << c.then;
        EXPECT_EQ(t.doc->m_drillStringPage.m_strMudWeight, c.shown);
    }

    // A cell typed over keeps its text when the new one is refused; a
    // negative depth is told.
    TestUserInterface ui;
    PageUnderTest t;
    GridWidget* geometry = t.page->WellGeometryGrid();
    PickItem(geometry, 1, kGeometryColType, 0);
    TypeCell(geometry, 1, kGeometryColMd, "12000");
    ui.ExpectMessage("Error: MD -12000 is negative: the value is not kept.");
    TypeCell(geometry, 1, kGeometryColMd, "-12000");
    TypeCell(geometry, 1, kGeometryColId, "8,5");
    const GridModel& model = t.doc->m_drillStringPage.m_wellGeometryGrid;
    EXPECT_EQ(model.TextMatrix(1, kGeometryColMd), "12000.00");
    EXPECT_EQ(model.TextMatrix(1, kGeometryColId), "8.500");
    EXPECT_EQ(model.TextMatrix(1, kGeometryColOd), "8.500");
}

namespace {

// A press on a row's number and its release on the same spot, as a click:
// the page starts a row drag on every press there, which the release ends.
void ClickRowNumber(GridWidget* grid, int row, Qt::KeyboardModifiers modifiers) {
    QWidget* viewport = grid->viewport();
    const QPoint at = grid->CellRect(row, 0).center();
    auto send = [viewport, at, modifiers](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), viewport->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, modifiers);
        QApplication::sendEvent(viewport, &event);
    };
    QTimer::singleShot(0, [send] { send(QEvent::MouseButtonRelease, Qt::NoButton); });
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    QApplication::processEvents();
}

// A bit on row 1 and components C2 to C<rows> of lengths 2 to <rows> below
// it, each record with the serial "SN<row>", and the blank entry row; the
// current cell on `currentRow`.
void FillStringWithBit(PageUnderTest& t, int rows, int currentRow) {
    DrillStringPageData& page = t.doc->m_drillStringPage;
    GridModel& model = page.m_drillStringGrid;
    model.SetRows(rows + 2);
    for (int row = 1; row <= rows; ++row) {
        model.SetTextMatrix(row, kStringColDescription, row == 1 ? "Bit" : "C" + FormatInt(row));
        model.SetTextMatrix(row, kStringColComponent, row == 1 ? "0" : "9");
        model.SetTextMatrix(row, kStringColLength, FormatInt(row));
        page.m_componentRecords[static_cast<std::size_t>(row)][ComponentRecord::kFirstPropertySlot] =
            "SN" + FormatInt(row);
    }
    page.m_nComponentCount = rows + 1;
    CopyDrillStringRowsToRecords(page, true);
    model.Select(currentRow, kStringColDescription);
    t.page->ShowDocument();
    QApplication::processEvents();
}

} // namespace

TEST(CMainDlg_Tab1, ABlockOfRowsChosenByTheirNumbersIsDeletedWithOneQuestion) {
    // A bit and eight components C2 to C9 of lengths 2 to 9: the engineer
    // clicks the first row's number, Shift+clicks the last one's and presses
    // "Delete". The block goes, the rows below move up with their records,
    // and the bit stays on row 1 (a click on a number once counted as a drag
    // from that row to the current one, "undone" by moving the bit down).
    struct Case {
        const char* where;
        int first, last;
    };
    const Case cases[] = {{"below the bit", 2, 7}, {"in the middle", 4, 6}, {"at the end", 7, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        TestUserInterface ui;
        PageUnderTest t;
        DrillStringPageData& page = t.doc->m_drillStringPage;
        GridModel& model = page.m_drillStringGrid;
        FillStringWithBit(t, 9, 1);
        GridWidget* grid = t.page->DrillStringGrid();

        ClickRowNumber(grid, c.first, Qt::NoModifier);
        ClickRowNumber(grid, c.last, Qt::ShiftModifier);
        EXPECT_EQ(model.SelectionTop(), c.first);
        EXPECT_EQ(model.SelectionBottom(), c.last);
        EXPECT_EQ(model.TextMatrix(1, kStringColDescription), "Bit") << "no row moved";
        ui.ExpectMessage("Delete selected rows ?", IDYES);
        t.Click("Delete");

        const int removed = c.last - c.first + 1;
        EXPECT_EQ(model.TextMatrix(1, kStringColDescription), "Bit");
        EXPECT_EQ(model.TextMatrix(1, kStringColComponent), "0");
        for (int row = 2; row <= 9 - removed; ++row) {
            const int was = row < c.first ? row : row + removed;
            EXPECT_EQ(model.TextMatrix(row, kStringColDescription), "C" + FormatInt(was)) << row;
            EXPECT_EQ(page.m_componentRecords[static_cast<std::size_t>(row)][ComponentRecord::kFirstPropertySlot],
                      "SN" + FormatInt(was))
                << row;
        }
        EXPECT_EQ(model.TextMatrix(10 - removed, kStringColDescription), "") << "nothing left below";
        EXPECT_EQ(page.m_nComponentCount, 10 - removed);
    }
}

TEST(CMainDlg_Tab1, ABlockOfRowsWithTheBitIsChosenByTheirNumbersAndDeletedWithoutTheBitMessage) {
    // The bit's number is clicked and the fourth row's Shift+clicked: the
    // block is chosen with no word (choosing moves nothing), "Delete" asks
    // once and the four rows go; C5 and C6 move up with their records. The
    // scripted user interface fails on any other message.
    TestUserInterface ui;
    PageUnderTest t;
    DrillStringPageData& page = t.doc->m_drillStringPage;
    GridModel& model = page.m_drillStringGrid;
    FillStringWithBit(t, 6, 2);
    GridWidget* grid = t.page->DrillStringGrid();

    ClickRowNumber(grid, 1, Qt::NoModifier);
    ClickRowNumber(grid, 4, Qt::ShiftModifier);
    EXPECT_EQ(model.SelectionTop(), 1);
    EXPECT_EQ(model.SelectionBottom(), 4);
    EXPECT_EQ(model.TextMatrix(1, kStringColDescription), "Bit") << "no row moved";
    ui.ExpectMessage("Delete selected rows ?", IDYES);
    t.Click("Delete");
    EXPECT_EQ(model.TextMatrix(1, kStringColDescription), "C5");
    EXPECT_EQ(model.TextMatrix(2, kStringColDescription), "C6");
    EXPECT_EQ(page.m_componentRecords[1][ComponentRecord::kFirstPropertySlot], "SN5");
    EXPECT_EQ(page.m_nComponentCount, 3);

    // The bit dragged off row 1 by its number goes back, with the message.
    model.SetTextMatrix(1, kStringColComponent, "0");
    const QPoint from = grid->CellRect(1, 0).center();
    const QPoint to = grid->CellRect(2, 0).center();
    QWidget* viewport = grid->viewport();
    auto send = [viewport](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), viewport->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    ui.ExpectMessage("Error: Cannot move bit from line 1");
    QTimer::singleShot(0, [&] {
        send(QEvent::MouseMove, to, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    });
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(model.TextMatrix(1, kStringColDescription), "C5");
    EXPECT_EQ(model.TextMatrix(2, kStringColDescription), "C6");
}

TEST(CMainDlg_Tab1, APasteThatStartsOnTheGeometryTypeCellLandsInTheGrid) {
    // A click on the Type cell opens its list; Ctrl+V there closes it and
    // pastes the copied sections from that cell, names and all.
    TestUserInterface ui;
    PageUnderTest t;
    GridWidget* grid = t.page->WellGeometryGrid();
    GridModel& model = t.doc->m_drillStringPage.m_wellGeometryGrid;
    ui.SetClipboardText("Casing\t1500\t\t12.415\t13.375\r\nOpen Hole\t3000\t\t12.25\t\r\n");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(1, kGeometryColType).center());
    ASSERT_NE(grid->ComboEditor(), nullptr);
    ASSERT_TRUE(grid->ComboEditor()->view()->isVisible()) << "the click opens the list";
    QTest::keyClick(grid->ComboEditor()->view(), Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(model.TextMatrix(1, kGeometryColType), "1");
    EXPECT_EQ(model.TextMatrix(1, kGeometryColMd), "1500.00");
    EXPECT_EQ(model.TextMatrix(1, kGeometryColId), "12.415");
    EXPECT_EQ(model.TextMatrix(2, kGeometryColType), "0");
    EXPECT_EQ(model.TextMatrix(2, kGeometryColMd), "3000.00");
    EXPECT_EQ(model.TextMatrix(2, kGeometryColId), "12.250");
}

TEST(CMainDlg_Tab1, TheYieldPointNamesTheUnitItIsReadInWhateverTheProjectsUnits) {
    PageUnderTest t;
    QLabel* label = t.page->findChild<QLabel*>("ypLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), std::string("YP (") + kYieldPointUnitText + ")");
    EXPECT_TRUE(label->isVisible());
}


// A table pasted with Ctrl+V lands whole and Ctrl+Z takes it back; Space on
// the Component column opens its list and on any cell inserts no row.
TEST(CMainDlg_Tab1, SpaceOpensTheTypeListAndCtrlZTakesAPasteBack) {
    TestUserInterface ui;
    PageUnderTest t;
    GridWidget* grid = t.page->DrillStringGrid();
    GridModel& model = t.doc->m_drillStringPage.m_drillStringGrid;
    grid->setFocus();
    ui.SetClipboardText("PDC bit\t8 1/2\t3\t\t\t100\tBit\t1\r\nMotor\t6 3/4\t4\t\t\t90\tMotor\t30\r\n");
    model.Select(1, kStringColDescription);
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(model.TextMatrix(2, kStringColWeight), "90.000");
    EXPECT_EQ(model.TextMatrix(2, kStringColComponent), "6");
    EXPECT_EQ(model.TextMatrix(2, kStringColTotalLength), "31.00");
    const int rows = model.Rows();

    model.Select(2, kStringColComponent);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_TRUE(grid->IsEditing()) << "Space opens the list";
    ASSERT_NE(grid->ComboEditor(), nullptr);
    EXPECT_TRUE(grid->ComboEditor()->isVisible());
    grid->ComboEditor()->hidePopup();
    QApplication::processEvents();
    EXPECT_EQ(model.Rows(), rows);
    EXPECT_EQ(model.TextMatrix(2, kStringColDescription), "Motor") << "no row was inserted";

    model.Select(2, kStringColLength);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_TRUE(grid->IsEditing()) << "Space on a number cell is typing";
    QTest::keyClick(grid->TextEditor(), Qt::Key_Escape);
    EXPECT_EQ(model.Rows(), rows);
    EXPECT_EQ(model.TextMatrix(2, kStringColLength), "30.000");

    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(model.Rows(), 2);
    EXPECT_EQ(model.TextMatrix(1, kStringColDescription), "");
    EXPECT_EQ(model.TextMatrix(1, kStringColComponent), "");
}
