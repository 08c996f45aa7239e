#pragma once
// What the report selection window ("Generate Reports") holds and the rules
// of its buttons, without the window: the ticks of the 70 section boxes and
// page options, the output kind, the report type (the page showing), the
// pre-defined selections of the templates file, and the values it hands the
// combined report when it closes. The Qt window shows these members and
// calls these rules; tests drive them as a user would.
//
// The selections live in the project (ProjectDocument::m_nReportSections);
// the window takes them when it opens and stores them back on Print, Exit
// and the close box, never on Esc. A stored change of a selection the
// project file keeps marks the project changed.

#include "reports/ReportSectionBoxes.h"
#include "reports/ReportTemplatesFile.h"

#include <array>
#include <string>
#include <vector>

class ProjectDocument;

// The output kinds of the window's list.
enum ReportOutputKind : int { kReportOutputPdf = 0, kReportOutputExcel = 1 };

class ReportSelection {
public:
    // The window opening: the project's ticks on every box except "Min Flow
    // Chart" (ticked at every opening), "Save Report" unticked, "PDF Report",
    // the Hydraulics page, "Include company logo" unticked without a logo
    // file, the project's Include Time and colours, the templates file read.
    explicit ReportSelection(ProjectDocument& doc);

    ProjectDocument& Document() { return m_doc; }

    // The ticks by m_nReportSections index (1 ticked); 21 to 24 are the page options.
    std::array<int, kReportFlagCount> m_nBoxes{};
    int m_nSaveReport = 0;
    int m_nIncludeTime = 0;
    int m_nOutputKind = kReportOutputPdf;
    int m_nReportType = kReportHydraulics; // the page showing
    // "Hyd. Summary" and "T D Summary" can be ticked (not while the Excel
    // report was chosen when the output list last closed).
    bool m_bSummariesEnabled = true;

    // "Pre-Defined Reports": the records in file order (list item i is record
    // i), the item selected (-1 none) and the "Report Name" text.
    std::vector<ReportTemplateRecord> m_templates;
    int m_nTemplateSelection = -1;
    // The templates file read when last tried (a missing file reads as
    // empty); while it does not, Add, Update and Delete write nothing.
    bool m_bTemplatesFileRead = false;
    std::string m_strReportName;

    // The colours the two buttons show (Inset, Back) and the window's copies,
    // which the combined report takes back (m_crReportColours[1] and [0]):
    // the copies follow the buttons after Print and the close box only.
    unsigned int m_crInsetButton = 0;
    unsigned int m_crBackButton = 0;
    unsigned int m_crInset = 0;
    unsigned int m_crBack = 0;

    // 0 only after Print found what the report needs: a window that ends any
    // other way (Exit, Esc, the close box, or never shown) writes nothing.
    int m_nCancel = 1;

    // The names of the records, list order.
    std::vector<std::string> TemplateNames() const;

    // Templates file.
    void ReadTemplatesFile();
    void WriteTemplatesFile();
    void FillTemplateRecord(int index);
    void OnAddTemplate();
    void OnUpdateTemplate();
    void OnDeleteTemplate();
    void ApplyTemplate();

    // Ticks or clears the boxes of the page showing (on the Surveys page
    // only "BHA Overview" and "Raw surveys").
    void OnSelectAll();
    void OnUnselectAll();
    // "Include company logo" was clicked: refused without a logo file.
    void OnIncludeLogo();
    // The output list closed: the two summary boxes follow the kind chosen.
    void OnOutputCloseUp();
    // The logo commands (the company logo and the customer's second logo).
    // Select asks for a bitmap; true when a path was chosen.
    bool OnSelectLogo();
    bool OnSelectLogo2();
    // True when the image library reads the picture at `path` and it can be
    // placed; otherwise says why and false.
    static bool LogoPictureReadable(const std::string& path);
    void OnClearLogo();
    void OnClearLogo2();

    // Ways out. OnPrint stores the selections and checks that the results
    // files of the report type exist: true when the window may close (the
    // colours then taken from the buttons); false after the message, the
    // window staying open. OnExit stores and cancels; OnClose (the close box)
    // stores all but the Surveys page's "Actual surveys" and "Planned
    // surveys", takes the colours and cancels; OnCancel (Esc) only cancels.
    bool OnPrint();
    void OnExit();
    void OnClose();
    void OnCancel();

private:
    void StoreSelections(bool withSurveyListings);
    bool TemplatesFileWritable();
    void SetPageBoxes(int value);
    void SetLogoFile(std::string& member, const std::string& path);

    ProjectDocument& m_doc;
};
