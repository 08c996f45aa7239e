#pragma once
// One factory per input page: the tab control creates each page through it.

#include "input/gui/MainPageContext.h"

class QWidget;

QWidget* CreateDrillStringPage(const MainPageContext& context);    // "Drill String, Well Geometry and Fluids"
QWidget* CreateSurveysPage(const MainPageContext& context);        // "Surveys"
QWidget* CreateEngineeringPage(const MainPageContext& context);    // "Engineering Parameters"
QWidget* CreateDrillingDataPage(const MainPageContext& context);   // "Drilling Data"
QWidget* CreateCementingPage(const MainPageContext& context);      // "Cementing"
