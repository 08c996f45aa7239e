#pragma once
// Typing into the input pages' grids as the engineer does, shared by the page
// tests and the main-window tests that drive the pages in their tabs.

#include "platform/grid/gui/GridComboEditor.h"
#include "platform/grid/gui/GridWidget.h"
#include "tests/input/SurveyClips.h"
#include "tests/support/Fixtures.h"

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

// Types `text` into a cell as the engineer does: the first key starts the
// edit, the rest goes to the cell editor, Enter ends it.
inline void TypeCell(GridWidget* grid, int row, int col, const QString& text) {
    grid->Model()->Select(row, col);
    QTest::keyClicks(grid, text.left(1));
    ASSERT_TRUE(grid->IsEditing()) << row << "," << col;
    QTest::keyClicks(grid->TextEditor(), text.mid(1));
    QTest::keyClick(grid->TextEditor(), Qt::Key_Return);
}

// Picks item `index` from the drop-down list of a cell.
inline void PickItem(GridWidget* grid, int row, int col, int index) {
    grid->Model()->Select(row, col);
    grid->StartEdit();
    GridComboEditor* combo = grid->ComboEditor();
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    combo->hidePopup();
    QApplication::processEvents();
}

struct TypedComponent {
    const char* description;
    const char* od;
    const char* id;
    const char* weight;
    int type;
    const char* length;
};

// MD, inclination and azimuth of ISCWSA test well #1, one station a line.
inline std::string SurveysWindowIscwsaClip() {
    return IscwsaWellOneClip(FixturePath("surveys/iscwsa1_survey.csv"));
}
