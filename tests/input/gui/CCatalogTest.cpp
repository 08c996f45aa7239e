/*
 * Runs the component catalogue window as a user would, against copies of the fixture catalogues in
 * a scratch folder. Each test installs a script that takes over the modal windows, then opens the
 * catalogue from the drill string page or through RunComponentCatalog. The script must be in place
 * before the window opens, because it does the clicking and supplies the result code. Afterwards
 * the tests read the page, the project document or the catalogue file to see what the window left
 * behind.
 */
#include "input/gui/CCatalog.h"

#include "document/ProjectDocument.h"
#include "input/ComponentCatalog.h"
#include "input/gui/CCompEdit.h"
#include "input/gui/CMainDlg_Tab1.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/gui/RunModal.h"
#include "tests/input/gui/PageTyping.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A project whose working catalogue is the test catalogue (the shipped
// default, a collar of 1,000,000 lbs tensile yield and a stabiliser).
struct CatalogProject {
    // The fixtures are copied so that a test which saves entries changes the scratch copy and
    // leaves the shared fixture files as they are.
    CatalogProject() {
        doc->m_strComponentCatalogFile = folder.File("Component_Catalog.txt");
        doc->m_strDefCatalogFile = folder.File("Def_Catalog.txt");
        WriteWholeFile(doc->m_strComponentCatalogFile, ReadWholeFile(FixturePath("input/Component_Catalog.txt")));
        WriteWholeFile(doc->m_strDefCatalogFile, ReadWholeFile(FixturePath("app/Def_Catalog.txt")));
    }
    ScratchFolder folder;
    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
};

// Drives every modal window with `script` while alive.
class ScriptedWindows {
public:
    // SetModalInterceptor hands back the script that was active before, and the destructor puts it
    // back. Objects of this class must therefore be destroyed in the reverse order of their
    // creation. The scripts below capture local variables by reference, so those locals have to be
    // declared earlier than the object.
    explicit ScriptedWindows(ModalInterceptor script) { m_previous = SetModalInterceptor(std::move(script)); }
    ~ScriptedWindows() { SetModalInterceptor(std::move(m_previous)); }

private:
    ModalInterceptor m_previous;
};

// Shows a window and, with ZZ_SCREENSHOT_DIR set, saves its picture there.
void ShowAndPicture(QDialog& dialog, const QString& name) {
    dialog.show();
    QApplication::processEvents();
    const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        dialog.grab().save(QString::fromLocal8Bit(folder) + "/" + name);
}

// The shown grid row holding `description`.
int RowOf(GridWidget* grid, const std::string& description) {
    // Row 0 holds the headings, so the search starts at 1. The result is -1 when the description
    // is not listed, for example because a filter hides it.
    for (int row = 1; row < grid->Model()->Rows(); ++row)
        if (grid->Model()->TextMatrix(row, 0) == description)
            return row;
    return -1;
}

void ClickRow(GridWidget* grid, int row) {
    // The cell is scrolled into view first, since the click needs a rectangle inside the viewport.
    // A failed ASSERT leaves this helper but not its caller, so the test carries on after it.
    grid->ShowCell(row, 1);
    const QRect cell = grid->CellRect(row, 1);
    ASSERT_FALSE(cell.isEmpty()) << row;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

void Press(QDialog& dialog, const char* name) {
    auto* button = dialog.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    // Qt ignores a click on a disabled button, so without this check a greyed button would show up
    // later as a puzzling wrong result.
    ASSERT_TRUE(button->isEnabled()) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

constexpr const char* kTestCollar = "Test Collar 6 3/4in 1M";

} // namespace

// Follows a library pick from end to end: a collar row is typed on the page, the context menu
// opens the catalogue, and Insert carries the chosen entry back into row 1. The values seen inside
// the window are kept in locals and compared after it has closed.
TEST(CCatalog, TheEngineerFillsACollarRowFromTheDrillStringMenu) {
    TestUserInterface ui;
    CatalogProject project;
    ProjectDocument& doc = *project.doc;
    QWidget window;
    window.resize(1100, 760);
    auto* page = new CMainDlg_Tab1(MainPageContext{&doc, nullptr, &window, 0});
    page->resize(window.size());
    window.show();
    QApplication::processEvents();
    GridWidget* string = page->DrillStringGrid();
    TypeCell(string, 1, kStringColDescription, "collar");
    PickItem(string, 1, kStringColComponent, 9); // Drill Collar
    TypeCell(string, 1, kStringColLength, "90");
    string->Model()->Select(1, kStringColDescription);
    // The signal is emitted by hand so that the slots connected to it have seen row 1 as the
    // current row before the menu opens.
    emit string->rowColChange();

    QString typeShown;
    std::vector<std::string> listed;
    ScriptedWindows windows([&](QDialog& dialog) {
        auto* catalog = qobject_cast<CCatalog*>(&dialog);
        EXPECT_NE(catalog, nullptr) << dialog.windowTitle().toStdString();
        // An ASSERT macro returns without a value and cannot be used in a lambda that returns int,
        // so the null case is checked and left by hand.
        if (!catalog)
            return static_cast<int>(QDialog::Rejected);
        ShowAndPicture(dialog, "component-catalog.png");
        typeShown = catalog->TypeCombo()->currentText();
        for (int row = 1; row < catalog->Grid()->Model()->Rows(); ++row)
            listed.push_back(catalog->Grid()->Model()->TextMatrix(row, kCatalogComponentType));
        ClickRow(catalog->Grid(), RowOf(catalog->Grid(), kTestCollar));
        ShowAndPicture(dialog, "component-catalog-chosen.png");
        Press(dialog, "insertButton");
        return dialog.result();
    });
    // Right click on the row, "Select from Library" from the menu.
    QTimer::singleShot(0, [] {
        // This runs from a zero timer queued ahead of OpenGridMenu. The results are read straight
        // after that call, so the menu has to be answered while the call is still running.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (action->text() == "Select from Library") {
                ASSERT_TRUE(action->isEnabled());
                // Making the action active and pressing Return picks it without depending on where
                // the menu is drawn.
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        ADD_FAILURE() << "no Select from Library";
        // Closing the menu after the failure keeps the test from waiting on an open popup.
        menu->close();
    });
    page->OpenGridMenu(1, string->mapToGlobal(string->CellRect(1, 1).center()));

    EXPECT_EQ(typeShown, "Drill Collar");
    // The type combo started on the type of the clicked row, and the list is already narrowed to
    // that type.
    EXPECT_EQ(listed, (std::vector<std::string>{"Drill Collar", "Drill Collar", "Drill Collar"}));
    const GridModel& grid = doc.m_drillStringPage.m_drillStringGrid;
    EXPECT_EQ(grid.TextMatrix(1, kStringColDescription), kTestCollar);
    EXPECT_EQ(grid.TextMatrix(1, kStringColOd), "6.750");
    EXPECT_EQ(grid.TextMatrix(1, kStringColTotalLength), "30.00");
    // The catalogue's 1,000,000 lbs divided by 1000 gives 1000.00 here.
    EXPECT_EQ(page->DetailsGrid()->Model()->TextMatrix(3, 1), "1000.00"); // tensile yield in klbs
    // Both request fields are back at -1 once the window has closed, and the inserted row has
    // marked the project as unsaved.
    EXPECT_EQ(doc.m_nCatalogCaller, -1);
    EXPECT_EQ(doc.m_nCatalogComponentType, -1);
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

TEST(CCatalog, FromTheToolsMenuTheEngineerFiltersAndExportsButCannotInsert) {
    TestUserInterface ui;
    CatalogProject project;
    const std::string exported = project.folder.File("casing.txt");
    // The answer to the save dialog is set up first because the export inside the script asks for
    // it.
    ui.ExpectSaveFileName(exported, 1);
    ScriptedWindows windows([&](QDialog& dialog) {
        auto* catalog = qobject_cast<CCatalog*>(&dialog);
        EXPECT_NE(catalog, nullptr);
        if (!catalog)
            return static_cast<int>(QDialog::Rejected);
        dialog.show();
        EXPECT_FALSE(catalog->InsertButton()->isEnabled());
        QComboBox* type = catalog->TypeCombo();
        // QComboBox sends activated only for a user's choice, not for setCurrentIndex, so the
        // script emits it to make the filter run. Picking entry 15 leaves the combo showing the
        // shared name for casing and tubing.
        type->setCurrentIndex(15); // Liner
        emit type->activated(15);
        EXPECT_EQ(type->currentText(), "Casing / Tubing");
        QComboBox* grade = catalog->GradeCombo();
        EXPECT_EQ(grade->count(), 3); // None, J-55, L-80
        grade->setCurrentIndex(grade->findText("L-80"));
        emit grade->activated(grade->currentIndex());
        dialog.findChild<QAction*>("exportAction")->trigger();
        dialog.findChild<QAction*>("exitAction")->trigger();
        return dialog.result();
    });
    RunComponentCatalog(*project.doc, nullptr);
    TextRows rows;
    ASSERT_TRUE(ReadComponentCatalogFile(exported, rows));
    // One heading row and one entry: the export holds the rows left by the type and grade filters,
    // not the whole catalogue.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][kCatalogDescription], "9 5/8in 47.00 Casing L-80 BTC");
}

// One script serves two kinds of window. The catalogue opens the details window while its own
// branch is still running, so the script is entered again, nested, once for Add New and once for
// the double-click. The cast at the top tells the two windows apart.
TEST(CCatalog, TheEngineerAddsAndEditsEntriesInTheDetailsWindow) {
    TestUserInterface ui;
    CatalogProject project;
    ScriptedWindows windows([&](QDialog& dialog) {
        if (auto* catalog = qobject_cast<CCatalog*>(&dialog)) {
            dialog.show();
            Press(dialog, "addNewButton");
            ClickRow(catalog->Grid(), RowOf(catalog->Grid(), "4in 14.00 DP S-135 NC38"));
            // The double-click takes its row from the model's current row, which the preceding
            // ClickRow has set.
            QTest::mouseDClick(catalog->Grid()->viewport(), Qt::LeftButton, {},
                               catalog->Grid()->CellRect(catalog->Grid()->Model()->Row(), 1).center());
            return static_cast<int>(QDialog::Accepted);
        }
        auto* details = qobject_cast<CCompEdit*>(&dialog);
        EXPECT_NE(details, nullptr);
        if (!details)
            return static_cast<int>(QDialog::Rejected);
        GridWidget* grid = details->Grid();
        dialog.show();
        // An empty description marks the new entry; an existing one arrives with its name filled
        // in.
        if (grid->Model()->TextMatrix(kCatalogDescription, 1).empty()) { // Add New
            ShowAndPicture(dialog, "component-details.png");
            TypeCell(grid, kCatalogDescription, 1, "6 3/4in Float Sub");
            TypeCell(grid, kCatalogPipeOd, 1, "6 3/4");  // not a number: refused
            EXPECT_EQ(grid->Model()->TextMatrix(kCatalogPipeOd, 1), "0.000"); // as the last edit left it
            TypeCell(grid, kCatalogPipeOd, 1, "6.75");
            TypeCell(grid, kCatalogPipeId, 1, "2.25");
            PickItem(grid, kCatalogComponentType, 1, 14); // Sub
            // The wall thickness is worked out from the diameters: (6.75 - 2.25) / 2 = 2.250.
            EXPECT_EQ(grid->Model()->TextMatrix(kCatalogWallThickness, 1), "2.250");
            Press(dialog, "applyButton");
        } else { // Edit: grey until Edit is pressed
            ShowAndPicture(dialog, "component-details-edit.png");
            grid->Model()->Select(kCatalogGrade, 1);
            // Typing before Edit is pressed must not open a cell editor, which is what keeps an
            // existing entry from being changed by a stray key.
            QTest::keyClicks(grid, "X");
            EXPECT_FALSE(grid->IsEditing());
            Press(dialog, "editButton");
            TypeCell(grid, kCatalogGrade, 1, "X-95");
            Press(dialog, "applyButton");
        }
        Press(dialog, "okButton");
        return dialog.result();
    });
    RunComponentCatalog(*project.doc, nullptr);
    TextRows rows;
    ASSERT_TRUE(ReadComponentCatalogFile(project.doc->m_strComponentCatalogFile, rows));
    // The heading and 14 entries make 15 rows, the new one last at index 14. Row 4 still has its
    // old grade, which shows that the edit reached row 5 and not its neighbour.
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[4][kCatalogGrade], "S-135");
    EXPECT_EQ(rows[5][kCatalogDescription], "4in 14.00 DP S-135 NC38");
    EXPECT_EQ(rows[5][kCatalogGrade], "X-95");
    EXPECT_EQ(rows[14][kCatalogDescription], "6 3/4in Float Sub");
    EXPECT_EQ(rows[14][kCatalogComponentType], "Sub");
}
