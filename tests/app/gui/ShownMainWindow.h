#pragma once
// Starts a main window with its program folder (holding the shipped default
// catalogues) and temporary folder in scratch folders, and shows it at a size.

#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "tests/support/Fixtures.h"

#include <QTest>
#include <gtest/gtest.h>

#include <string>

// Initialises the main window without showing it.
inline void StartMainWindow(CZevuzaZadodazorirDlg& w, const ScratchFolder& program, const ScratchFolder& temp) {
    for (const char* name : {"Def_Catalog.txt", "Def_Fluids.txt"})
        WriteWholeFile(program.File(name), ReadWholeFile(FixturePath(std::string("app/") + name)));
    w.m_doc.m_strProgramFolder = program.Path().string() + "/";
    w.m_doc.m_strTempFolder = temp.Path().string() + "/";
    ASSERT_TRUE(w.OnInitDialog());
}

inline void StartAndShowMainWindow(CZevuzaZadodazorirDlg& w, const ScratchFolder& program, const ScratchFolder& temp,
                                   int width, int height) {
    StartMainWindow(w, program, temp);
    if (::testing::Test::HasFatalFailure())
        return;
    w.resize(width, height);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
}
