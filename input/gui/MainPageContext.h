#pragma once
// What an input page receives when the main tab control creates it: the
// project document whose members it shows and edits in place (unit codes,
// option flags, the saved flag, its own page data), the main window, and the
// widget to create itself in.

class CZevuzaZadodazorirDlg;
class ProjectDocument;
class QWidget;

struct MainPageContext {
    ProjectDocument* doc = nullptr;
    CZevuzaZadodazorirDlg* mainWindow = nullptr;
    QWidget* parent = nullptr;
    int pageIndex = 0;
};

// A page that brings itself up to date when the engineer switches to it
// (the drill-string page recomputes the well-geometry TVDs, the cementing
// page its volume tables).
class IMainPageRefresh {
public:
    virtual ~IMainPageRefresh() = default;
    virtual void RefreshOnShow() = 0;
};
