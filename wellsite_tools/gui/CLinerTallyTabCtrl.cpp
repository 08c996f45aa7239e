#include "wellsite_tools/gui/CLinerTallyTabCtrl.h"

#include "wellsite_tools/TallySheet.h"
#include "wellsite_tools/gui/CLiner_Tab1.h"
#include "wellsite_tools/gui/CLiner_Tab2.h"
#include "wellsite_tools/gui/CLiner_Tab3.h"

CLinerTallyTabCtrl::CLinerTallyTabCtrl(TallySheet& sheet, QWidget* parent) : QTabWidget(parent) {
    setObjectName("tallyTabs");
    m_pBhaPage = new CLiner_Tab1(sheet.m_bhaPage, this);
    m_pLinerPage = new CLiner_Tab2(sheet.m_linerPage, this);
    m_pWorkStringPage = new CLiner_Tab3(sheet.m_workStringPage, this);
    m_pInnerStringPage = new CLiner_Tab3(sheet.m_innerStringPage, this);
    addTab(m_pBhaPage, "BHA");
    addTab(m_pLinerPage, "Liner Tally");
    addTab(m_pWorkStringPage, "Work String Tally");
    addTab(m_pInnerStringPage, "Inner String Tally");
    setCurrentIndex(0);
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        m_nCurPage = index;
        if (QWidget* page = widget(index))
            page->setFocus();
    });
}
