#pragma once
// The tally window's working state: the job details of the well-site job
// sheet, the four tables (BHA, liner tally, work-string and inner-string
// tallies) and whether everything shown is saved into the project's tally
// record (`ProjectDocument::m_bhaSheet`). The window shows and edits this
// state; the record is written only by Save (and by choosing another BHA,
// which files the BHA table left behind).
//
// Setting Depth is the torque-and-drag calculation depth of the Engineering
// Parameters page, taken at every opening; Problem Int. (Btm - Top of
// Problem) and Corrected KB (KB - KB Correction) are derived, "%.3f", a text
// that is no number reading 0. None of the three is stored.

#include "engines/wellsite_tools/StringTally.h"
#include "wellsite_tools/TallyBhaPage.h"
#include "wellsite_tools/TallyLinerPage.h"
#include "wellsite_tools/TallyPipePage.h"

#include <string>
#include <vector>

class ProjectDocument;

class TallySheet {
public:
    // The job details the engineer may type, in the order of the window.
    enum class Detail {
        Company,
        LeaseName,
        WellNumber,
        Date,
        Rep,
        CountyState,
        BtmOfProblem,
        TopOfProblem,
        TagDepth,
        UsCollarBelow,
        LsCollarBelow,
        LsCollarAbove,
        UsCollarAbove,
        Kb,
        KbCorrection,
    };
    // True for the details that must hold a number (Btm of Problem onward).
    static bool IsNumberDetail(Detail detail);

    // Copies the record into the state and sets up the four pages; the state
    // then counts as saved.
    void Open(ProjectDocument& doc);

    std::string& DetailText(Detail detail);
    // A detail typed: a number detail keeps its previous text when the new
    // one is no number (an empty text is a number here). The window is then
    // unsaved and the derived texts follow. Returns the text the field shows.
    const std::string& ChangeDetail(Detail detail, const std::string& text);

    std::string CalcProblemInterval() const;
    std::string CalcCorrectedKb() const;
    // A number detail's value: the exact number kept behind the project's
    // text while the window shows that text (a converted depth shows five
    // digits), else the text read as a number (0 when it is none).
    double DetailNumber(Detail detail) const;
    // KB less KB Correction, from their numbers.
    double CorrectedKbNumber() const;

    // Writes everything shown into the tally record; the project then has
    // unsaved changes. The window counts as saved.
    void OnSave();
    // File > Exit: true when the window may close. When unsaved, asks
    // "Warning: Data not saved do you wish to save now?": Yes saves and
    // closes, No closes, Cancel stays.
    bool OnExit();
    // "Import BHA": the drill string onto the BHA page.
    void OnImportBha();

    // The Print commands: each writes its workbook into the output folder
    // and opens it; when it cannot be saved the user is told to close the
    // report and nothing is opened (false).
    bool OnPrintBha();
    bool OnPrintLinerTally();
    bool OnPrintWorkStringTally();
    bool OnPrintWorkAndInnerStringTally();
    bool OnPrintInnerStringTally();
    bool WriteStringTally(const std::vector<StringTallyRow>& rows);
    bool OnPrintWellSchematic();
    bool OnPrintLinerSchematic();

    // The running string of the chosen pages, the inner string's joints
    // first: on each page its first n rows, n the count of rows with an
    // Input, less those excluded from the tally, numbered on across both pages, their
    // depths counted from the corrected KB plus the BHA length.
    std::vector<StringTallyRow> BuildStringTally(bool includeWorkString, bool includeInnerString) const;
    // The Total Length of the last BHA row with a component type; 0 when none.
    double BhaLength() const;

    // The project the sheet was opened on.
    ProjectDocument& Document() const { return *m_pDoc; }

    int m_bSaved = 1;
    std::string m_strCompany;
    std::string m_strLeaseName;
    std::string m_strWellNumber;
    std::string m_strDate;
    std::string m_strRep;
    std::string m_strCountyState;
    std::string m_strSettingDepth = "0.0";
    std::string m_strBtmOfProblem = "0.0";
    std::string m_strTopOfProblem = "0.0";
    std::string m_strTagDepth = "0.0";
    std::string m_strProblemInterval = "0.0";
    std::string m_strUsCollarBelow = "0.0";
    std::string m_strLsCollarBelow = "0.0";
    std::string m_strLsCollarAbove = "0.0";
    std::string m_strUsCollarAbove = "0.0";
    std::string m_strKb = "0.0";
    std::string m_strKbCorrection = "0.0";
    std::string m_strCorrectedKb = "0.0";
    // Where the tally workbooks are written: the program's temporary folder.
    std::string m_strOutputFolder;
    std::string m_strSchematicImage = "Vertical Well.bmp";

    TallyBhaPage m_bhaPage;
    TallyLinerPage m_linerPage;
    TallyPipePage m_workStringPage;
    TallyPipePage m_innerStringPage;

private:
    ProjectDocument* m_pDoc = nullptr;
};
