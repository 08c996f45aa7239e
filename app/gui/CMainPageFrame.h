#pragma once
// The empty frame that holds an input page's place in the tab control until
// the page itself is built; it counts the refreshes a page switch asks of it.

#include "input/gui/MainPageContext.h"

#include <QFrame>

class CMainPageFrame : public QFrame, public IMainPageRefresh {
    Q_OBJECT
public:
    explicit CMainPageFrame(const MainPageContext& context);

    void RefreshOnShow() override { ++m_nRefreshCount; }
    int m_nRefreshCount = 0;
};
