#include "app/gui/MainPageFactories.h"

#include "app/gui/CMainPageFrame.h"

QWidget* CreateDrillStringPage(const MainPageContext& context) { return new CMainPageFrame(context); }
QWidget* CreateSurveysPage(const MainPageContext& context) { return new CMainPageFrame(context); }
QWidget* CreateEngineeringPage(const MainPageContext& context) { return new CMainPageFrame(context); }
QWidget* CreateDrillingDataPage(const MainPageContext& context) { return new CMainPageFrame(context); }
QWidget* CreateCementingPage(const MainPageContext& context) { return new CMainPageFrame(context); }
