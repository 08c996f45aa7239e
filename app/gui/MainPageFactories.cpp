#include "app/gui/MainPageFactories.h"

#include "input/gui/CMainDlg_Tab1.h"
#include "input/gui/CMainDlg_Tab2.h"
#include "input/gui/CMainDlg_Tab3.h"
#include "input/gui/CMainDlg_Tab4.h"
#include "input/gui/CMainDlg_Tab5.h"

QWidget* CreateDrillStringPage(const MainPageContext& context) { return CreateDrillStringPageWindow(context); }
QWidget* CreateSurveysPage(const MainPageContext& context) { return new CMainDlg_Tab2(*context.doc, context.parent); }
QWidget* CreateEngineeringPage(const MainPageContext& context) { return new CMainDlg_Tab3(*context.doc, context.parent); }
QWidget* CreateDrillingDataPage(const MainPageContext& context) { return new CMainDlg_Tab4(*context.doc, context.parent); }
QWidget* CreateCementingPage(const MainPageContext& context) { return new CMainDlg_Tab5(*context.doc, context.parent); }
