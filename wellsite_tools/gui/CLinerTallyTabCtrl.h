#pragma once
// The tab control of the tally window: "BHA", "Liner Tally", "Work String
// Tally" and "Inner String Tally", each page showing its table of the
// window's TallySheet. Any tab change, by mouse or keyboard, shows its page.

#include <QTabWidget>

class CLiner_Tab1;
class CLiner_Tab2;
class CLiner_Tab3;
class TallySheet;

class CLinerTallyTabCtrl : public QTabWidget {
    Q_OBJECT
public:
    CLinerTallyTabCtrl(TallySheet& sheet, QWidget* parent = nullptr);

    CLiner_Tab1* m_pBhaPage = nullptr;
    CLiner_Tab2* m_pLinerPage = nullptr;
    CLiner_Tab3* m_pWorkStringPage = nullptr;
    CLiner_Tab3* m_pInnerStringPage = nullptr;
    int m_nCurPage = 0;
};
