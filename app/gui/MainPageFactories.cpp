#include "app/gui/MainPageFactories.h"

#include "app/gui/CMainPageFrame.h"
#include "input/gui/CMainDlg_Tab1.h"
#include "input/gui/CMainDlg_Tab2.h"

QWidget* CreateDrillStringPage(const MainPageContext& context) { return CreateDrillStringPageWindow(context); }
QWidget* CreateSurveysPage(const MainPageContext& context) { return new CMainDlg_Tab2(*context.doc, context.parent); }
QWidget* CreateEngineeringPage(const MainPageContext& context) { return new CMainPageFrame(context); }
QWidget* CreateDrillingDataPage(const MainPageContext& context) { return new CMainPageFrame(context); }
QWidget* CreateCementingPage(const MainPageContext& context) { return new CMainPageFrame(context); }
