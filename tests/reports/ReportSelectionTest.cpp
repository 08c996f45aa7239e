// The rules of the report selection window, driven as the engineer uses the
// window: what it shows when it opens, the pre-defined selections, the page
// buttons and the ways out.
#include "reports/ReportSelection.h"

#include "base/TextFiles.h"
#include "document/ProjectDocument.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestBitmaps.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Each test builds its own ReportSelection over doc, calls the window's handlers directly and then
// looks at the window's fields, at doc or at the templates file. The selection keeps working on
// doc after it is built, so doc must outlive it; as a fixture member it does.
class ReportSelectionTest : public ::testing::Test {
protected:
    // Puts the templates file, the logo and the results files into the scratch folder, so each
    // test starts with none of its own runs' output there. Only the logo file is created. The
    // results paths get the folder in front of the names the document starts with, and OnPrint
    // finds none of them until WriteResults runs.
    void SetUp() override {
        doc->m_strReportTemplatesFile = folder.File("Report_Templates.txt");
        doc->m_strLogoFile = folder.File("logo.bmp");
        // Two bytes are enough for the logo option to open ticked. A logo chosen through
        // OnSelectLogo must be a real picture, which is why that test writes a whole bitmap.
        WriteWholeFile(doc->m_strLogoFile, "BM");
        for (std::string* file :
             {&doc->m_strEcdResults, &doc->m_strSppResults, &doc->m_strSsResults, &doc->m_strHydDiagResults,
              &doc->m_strHydResults, &doc->m_strEcdSsResults, &doc->m_strTndWrapsResults, &doc->m_strTndStretchResults,
              &doc->m_strTndSfResults, &doc->m_strTndTqSsResults, &doc->m_strTndHlOnBtmSsResults,
              &doc->m_strTndHlOffBtmSsResults, &doc->m_strSagResults, &doc->m_strSagGraphResults,
              &doc->m_strMagSpacingResults})
            *file = folder.File(*file);
    }

    // A heading row with no data is enough: OnPrint lets a report type through once its files are
    // there in this form.
    void WriteResults(const std::vector<std::string*>& files) {
        for (const std::string* file : files)
            WriteWholeFile(*file, "Depth\r\n");
    }

    // The ticks come in the order in which the page lists its boxes, not by flag index, so the
    // expected vectors below read by position on the page.
    std::vector<int> PageTicks(const ReportSelection& s, int page) {
        std::vector<int> ticks;
        for (const ReportSectionBox& box : ReportPageBoxes(page))
            ticks.push_back(s.m_nBoxes[static_cast<size_t>(box.index)]);
        return ticks;
    }

    TestUserInterface ui;
    ScratchFolder folder;
    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
};

TEST_F(ReportSelectionTest, TheTableHoldsSeventyBoxesOnFivePagesWithTheWindowsTexts) {
    // Box counts by page number: 19 + 38 + 3 + 2 + 4 = 66, and the 4 option boxes checked below
    // bring the table to 70.
    const int perPage[kReportTypeCount] = {19, 38, 3, 2, 4};
    for (int page = 0; page < kReportTypeCount; ++page)
        EXPECT_EQ(ReportPageBoxes(page).size(), static_cast<size_t>(perPage[page])) << ReportPageNames()[page];
    EXPECT_EQ(ReportPageBoxes(kReportOptionsPage).size(), 4u);
    // Each box must sit at the position its index gives. The tests, and the selection's tick
    // array, use one number for both, so a row added out of order would tie a text to another
    // box's tick.
    for (int i = 0; i < kReportFlagCount; ++i)
        EXPECT_EQ(ReportSectionBoxes()[static_cast<size_t>(i)].index, i);
    EXPECT_STREQ(ReportSectionBoxes()[11].text, "Drillstring pressure loss summary");
    EXPECT_STREQ(ReportSectionBoxes()[41].text, "On / Off btm torque chart");
    EXPECT_STREQ(ReportSectionBoxes()[26].text, "Engineering parameters");
}

TEST_F(ReportSelectionTest, OpeningShowsTheStoredTicksButMinFlowAndSaveReportAsEveryTime) {
    doc->m_nReportSections.fill(0);
    // One lone tick among zeros shows that the window opens with the stored values and not with
    // defaults.
    doc->m_nReportSections[7] = 1;
    doc->m_nReportDateWithTime = 0;
    {
        ReportSelection s(*doc);
        // The save flag, the output kind and the report type are set to values the next opening
        // must not show; the tick of box 8 is one it must show.
        s.m_nSaveReport = 1;
        s.m_nOutputKind = kReportOutputExcel;
        s.m_nBoxes[8] = 1;
        s.m_nReportType = kReportSurveys; // needs no results file
        ASSERT_TRUE(s.OnPrint());
    }
    ReportSelection again(*doc);
    EXPECT_EQ(again.m_nBoxes[7], 1);
    EXPECT_EQ(again.m_nBoxes[8], 1);
    // The document held 0 here before the first opening and the test never ticks the box, so the 1
    // comes from opening the window.
    EXPECT_EQ(again.m_nBoxes[ReportFlag::kMinFlowChart], 1);
    EXPECT_EQ(again.m_nBoxes[ReportFlag::kSurveysActual], 0);
    EXPECT_EQ(again.m_nSaveReport, 0);
    EXPECT_EQ(again.m_nOutputKind, kReportOutputPdf);
    EXPECT_EQ(again.m_nReportType, kReportHydraulics);
    EXPECT_EQ(again.m_nIncludeTime, 0);

    // With every tick stored but no logo path, the logo option still opens unticked.
    doc->m_nReportSections.fill(1);
    doc->m_strLogoFile.clear();
    EXPECT_EQ(ReportSelection(*doc).m_nBoxes[ReportFlag::kIncludeLogo], 0);
}

TEST_F(ReportSelectionTest, ExcelOutputGreysTheSummariesWithoutChangingTheirTicks) {
    ReportSelection s(*doc);
    // OnOutputCloseUp reads the output kind, so the kind is set before each call, as a closed
    // drop-down list would leave it.
    s.m_nOutputKind = kReportOutputExcel;
    s.OnOutputCloseUp();
    EXPECT_FALSE(s.m_bSummariesEnabled);
    EXPECT_EQ(s.m_nBoxes[ReportFlag::kHydSummary], 1);
    EXPECT_EQ(s.m_nBoxes[ReportFlag::kTndSummary], 1);
    s.m_nOutputKind = kReportOutputPdf;
    s.OnOutputCloseUp();
    EXPECT_TRUE(s.m_bSummariesEnabled);
}

TEST_F(ReportSelectionTest, SelectAllAndUnselectAllTouchOnlyThePageShowing) {
    doc->m_nReportSections.fill(0);
    ReportSelection s(*doc);
    s.m_nReportType = kReportSurveys;
    s.OnSelectAll();
    // Select All ticks just the first two of the four Surveys boxes. The last two keep the 0 they
    // were opened with.
    EXPECT_EQ(PageTicks(s, kReportSurveys), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(s.m_nBoxes[5], 0); // Hydraulics "BHA Overview"
    s.m_nReportType = kReportTorqueDrag;
    s.OnSelectAll();
    EXPECT_EQ(PageTicks(s, kReportTorqueDrag), std::vector<int>(38, 1));
    s.OnUnselectAll();
    EXPECT_EQ(PageTicks(s, kReportTorqueDrag), std::vector<int>(38, 0));
    // The Surveys ticks made earlier survive both buttons, because these act on the page that
    // m_nReportType names at the time of the call.
    EXPECT_EQ(PageTicks(s, kReportSurveys), (std::vector<int>{1, 1, 0, 0}));
}

TEST_F(ReportSelectionTest, CompanyLogoOptionNeedsALogoFile) {
    ReportSelection s(*doc);
    s.OnClearLogo();
    EXPECT_TRUE(doc->m_strLogoFile.empty());
    EXPECT_EQ(doc->m_bProjectSaved, 0);
    EXPECT_EQ(s.m_nBoxes[ReportFlag::kIncludeLogo], 1); // keeps its state until clicked
    ui.ExpectMessage("Error: No logo file selected", IDOK, "Zaveza Dozudavidiz");
    // The handler runs after the box has changed, as on a click. It finds the box ticked with no
    // logo path, gives the message and takes the tick back.
    s.OnIncludeLogo();
    EXPECT_EQ(s.m_nBoxes[ReportFlag::kIncludeLogo], 0);

    WriteWholeFile(folder.File("new.bmp"), Bitmap24(240, 60));
    ui.ExpectOpenFileName(folder.File("new.bmp"));
    EXPECT_TRUE(s.OnSelectLogo());
    EXPECT_EQ(doc->m_strLogoFile, folder.File("new.bmp"));
    // Ticked again by hand, since the refused click above left it at 0. With a logo chosen, the
    // handler now leaves the tick alone.
    s.m_nBoxes[ReportFlag::kIncludeLogo] = 1;
    s.OnIncludeLogo(); // no message now
    EXPECT_EQ(s.m_nBoxes[ReportFlag::kIncludeLogo], 1);
    ui.ExpectOpenFileName("");
    EXPECT_FALSE(s.OnSelectLogo2());
    EXPECT_TRUE(doc->m_strCustomerLogoFile.empty());
    // A file that is no picture is refused when chosen, with the reason.
    WriteWholeFile(folder.File("notes.bmp"), "not a picture");
    ui.ExpectOpenFileName(folder.File("notes.bmp"));
    ui.ExpectMessage("Error: The picture " + folder.File("notes.bmp") +
                     " is not taken as a logo: it is not a PNG, JPEG, BMP or GIF picture.");
    EXPECT_FALSE(s.OnSelectLogo2());
    EXPECT_TRUE(doc->m_strCustomerLogoFile.empty());
}

TEST_F(ReportSelectionTest, PrintChecksTheResultsFilesOfTheReportType) {
    // Five of the six files a Torque and Drag report needs. The side forces file is left out, so
    // one missing file must be enough to refuse the print.
    WriteResults({&doc->m_strTndWrapsResults, &doc->m_strTndStretchResults, &doc->m_strTndTqSsResults,
                  &doc->m_strTndHlOnBtmSsResults, &doc->m_strTndHlOffBtmSsResults});
    ReportSelection s(*doc);
    // The button's colour reaches m_crInset only when OnPrint succeeds: it is still different
    // after the refusal and equal after the second try.
    s.m_crInsetButton = 0x123456;
    s.m_nReportType = kReportTorqueDrag;
    s.m_nBoxes[27] = 0;
    ui.ExpectMessage("Error: No data generated for selected report type", IDOK, "Zaveza Dozudavidiz");
    EXPECT_FALSE(s.OnPrint());                // side forces missing: the window stays open
    EXPECT_EQ(doc->m_nReportSections[27], 0); // selections already stored
    EXPECT_NE(s.m_crInset, 0x123456u);

    WriteResults({&doc->m_strTndSfResults});
    EXPECT_TRUE(s.OnPrint());
    EXPECT_EQ(s.m_nCancel, 0);
    EXPECT_EQ(s.m_crInset, 0x123456u);

    struct Case {
        int type;
        std::vector<std::string*> files;
    };
    // No file appears in two of these lists or among the Torque and Drag files written above, so
    // what one case leaves in the folder cannot satisfy the next. Surveys has no files and must
    // print at the first try.
    const Case cases[] = {
        {kReportSurveys, {}},
        {kReportNonMagSpacing, {&doc->m_strMagSpacingResults}},
        {kReportBhaSag, {&doc->m_strSagResults, &doc->m_strSagGraphResults}},
        {kReportHydraulics,
         {&doc->m_strEcdResults, &doc->m_strSppResults, &doc->m_strSsResults, &doc->m_strHydDiagResults,
          &doc->m_strHydResults, &doc->m_strEcdSsResults}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ReportSelection t(*doc);
        t.m_nReportType = c.type;
        // The refusal is checked before the files are written, with all of the type's files still
        // absent.
        if (!c.files.empty()) {
            ui.ExpectMessage("Error: No data generated for selected report type");
            EXPECT_FALSE(t.OnPrint());
        }
        WriteResults(c.files);
        EXPECT_TRUE(t.OnPrint());
    }
}

TEST_F(ReportSelectionTest, WaysOutStoreWhatEachStoresAndChangesMarkTheProject) {
    // What each way out keeps: the ordinary ticks, the ticks of the survey listings, and the
    // colours of the buttons.
    struct Case {
        const char* way;
        bool storesBoxes;
        bool storesListings;
        bool takesColours;
    };
    // Exit stores both kinds of tick but takes no colours; the close box takes the colours but
    // leaves the listings out; Esc keeps nothing.
    const Case cases[] = {
        {"Exit", true, true, false},
        {"close box", true, false, true},
        {"Esc", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // Ticks and saved mark are set afresh on each pass, because the pass before may have
        // stored zeros and cleared the mark.
        doc->m_nReportSections.fill(1);
        doc->m_bProjectSaved = 1;
        ReportSelection s(*doc);
        // Box 30 stands for the ordinary ticks and kSurveysActual for the listings. Both go from 1
        // to 0, so a stored change shows as 0 in the document.
        s.m_nBoxes[30] = 0;
        s.m_nBoxes[ReportFlag::kSurveysActual] = 0;
        s.m_crBackButton = 0xABCDEF;
        const std::string way = c.way;
        if (way == "Exit")
            s.OnExit();
        else if (way == "close box")
            s.OnClose();
        else
            s.OnCancel();
        EXPECT_EQ(s.m_nCancel, 1);
        EXPECT_EQ(doc->m_nReportSections[30], c.storesBoxes ? 0 : 1);
        EXPECT_EQ(doc->m_nReportSections[ReportFlag::kSurveysActual], c.storesListings ? 0 : 1);
        EXPECT_EQ(s.m_crBack == 0xABCDEFu, c.takesColours);
        // Storing the changed box 30 clears the saved mark. After Esc nothing was stored and the
        // mark stays 1.
        EXPECT_EQ(doc->m_bProjectSaved, c.storesBoxes ? 0 : 1);
    }
    // A change of a selection that lasts only for the session is no change of the project.
    doc->m_bProjectSaved = 1;
    // The Esc pass left the document's ticks all at 1, so this 0 is a real change. Exit stores it,
    // yet the project still counts as saved.
    ReportSelection s(*doc);
    s.m_nBoxes[ReportFlag::kSurveysActual] = 0;
    s.OnExit();
    EXPECT_EQ(doc->m_bProjectSaved, 1);
}

// ---- Pre-defined selections ----------------------------------------------

TEST_F(ReportSelectionTest, AddedTemplateReadsBackAndAppliesTheSameBoxes) {
    ReportSelection s(*doc);
    s.m_nReportType = kReportTorqueDrag;
    s.OnUnselectAll();
    for (int index : {0, 3, 27, 41, 55, 64})
        s.m_nBoxes[static_cast<size_t>(index)] = 1;
    // An option box, not one of the Torque and Drag page: the options are saved with a template
    // and come back with it.
    s.m_nBoxes[ReportFlag::kIncludeCover] = 0;
    const auto chosen = s.m_nBoxes;
    s.m_strReportName = "T&D daily";
    s.OnAddTemplate();
    EXPECT_EQ(s.TemplateNames(), std::vector<std::string>{"T&D daily"});
    EXPECT_TRUE(s.m_strReportName.empty());

    ReportSelection later(*doc); // a new opening reads the file
    // Starts on another page, so that ApplyTemplate has to switch to the page saved in the
    // template.
    later.m_nReportType = kReportSurveys;
    ASSERT_EQ(later.TemplateNames(), std::vector<std::string>{"T&D daily"});
    later.m_nTemplateSelection = 0;
    later.ApplyTemplate();
    EXPECT_EQ(later.m_nReportType, kReportTorqueDrag);
    EXPECT_EQ(later.m_strReportName, "T&D daily");
    for (const ReportSectionBox& box : ReportPageBoxes(kReportTorqueDrag))
        EXPECT_EQ(later.m_nBoxes[static_cast<size_t>(box.index)], chosen[static_cast<size_t>(box.index)]) << box.text;
    EXPECT_EQ(later.m_nBoxes[ReportFlag::kIncludeCover], 0);
}

TEST_F(ReportSelectionTest, AddRefusesAnExistingNameButNotOneInAnotherCase) {
    ReportSelection s(*doc);
    // Both names are accepted without a message, so names are compared with regard to case; only
    // the repeated "Daily" below is refused.
    for (const char* name : {"Daily", "daily"}) {
        s.m_strReportName = name;
        s.OnAddTemplate();
    }
    s.m_strReportName = "Daily";
    ui.ExpectMessage("Error: Report name already exists select different named", IDOK, "Zaveza Dozudavidiz");
    s.OnAddTemplate();
    EXPECT_EQ(s.TemplateNames(), (std::vector<std::string>{"Daily", "daily"}));
    EXPECT_EQ(s.m_strReportName, "Daily"); // refused: nothing else changes

    s.m_strReportName.clear();
    s.OnAddTemplate(); // kept in memory, left out of the file, gone after the re-read
    EXPECT_EQ(s.TemplateNames(), (std::vector<std::string>{"Daily", "daily"}));
}

TEST_F(ReportSelectionTest, UpdateWritesTheFileAndRenamesTheEntry) {
    ReportSelection s(*doc);
    s.m_strReportName = "First";
    s.OnAddTemplate();
    // The successful Add has emptied m_strReportName, so the Update below runs with no name typed.
    s.m_nTemplateSelection = 0;
    s.OnUpdateTemplate(); // an emptied "Report Name" keeps the entry's name: Update never deletes
    EXPECT_EQ(s.TemplateNames(), std::vector<std::string>{"First"});
    s.m_strReportName = "Renamed";
    s.m_nBoxes[9] = 0;
    s.OnUpdateTemplate();
    EXPECT_EQ(s.TemplateNames(), std::vector<std::string>{"Renamed"});
    EXPECT_EQ(s.m_nTemplateSelection, 0);
    // Esc does not undo an Update, which has already written the file; the next opening finds the
    // new name.
    s.OnCancel(); // the window closes without Add or Delete

    ReportSelection later(*doc);
    ASSERT_EQ(later.TemplateNames(), std::vector<std::string>{"Renamed"});
    later.m_nTemplateSelection = 0;
    later.ApplyTemplate();
    EXPECT_EQ(later.m_nBoxes[9], 0);

    later.m_nTemplateSelection = -1;
    later.OnUpdateTemplate(); // nothing selected: nothing
    later.m_nTemplateSelection = 0;
    later.OnDeleteTemplate();
    EXPECT_TRUE(later.TemplateNames().empty());
    // A fresh opening reads the file again, so this shows that Delete removed the entry there and
    // not just from the list in memory.
    EXPECT_TRUE(ReportSelection(*doc).TemplateNames().empty());
}

TEST_F(ReportSelectionTest, ApplyingSetsOnlyItsOwnPageAndReadsWhatTheLineHolds) {
    // Fields 2..68 all "1" on a Hydraulics line; a short Torque and Drag line;
    // a line of an unknown page; two lines of one name.
    std::string allTicked = "Hyd all\t0\t";
    // A line is the name, the page number and then the flags, parted by tabs. Fields after the
    // last flag are left blank.
    for (int field = kTemplateFirstFlagField; field < kTemplateFieldCount; ++field)
        allTicked += field <= kTemplateLastFlagField ? "1\t" : "\t";
    WriteWholeFile(doc->m_strReportTemplatesFile,
                   allTicked + "\r\n" +
                       "Short\t1\t1\r\n"
                       "Odd page\t7\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t"
                       "0\t0\t0\t0\r\n"
                       "Twin\t4\r\n"
                       "Twin\t3\r\n");
    // With all stored ticks at 0, the ticks that show up on the other pages could only come from
    // the template, whose flags are all "1".
    doc->m_nReportSections.fill(0);
    ReportSelection s(*doc);
    ASSERT_EQ(s.TemplateNames(), (std::vector<std::string>{"Hyd all", "Short", "Odd page", "Twin", "Twin"}));

    s.m_nTemplateSelection = 0;
    s.ApplyTemplate();
    EXPECT_EQ(s.m_nReportType, kReportHydraulics);
    for (const ReportSectionBox& box : ReportPageBoxes(kReportHydraulics))
        EXPECT_EQ(s.m_nBoxes[static_cast<size_t>(box.index)], 1) << box.text;
    for (int page : {kReportTorqueDrag, kReportBhaSag, kReportNonMagSpacing, kReportSurveys})
        for (const ReportSectionBox& box : ReportPageBoxes(page))
            EXPECT_EQ(s.m_nBoxes[static_cast<size_t>(box.index)], 0) << box.text;
    EXPECT_EQ(s.m_nBoxes[ReportFlag::kIncludeFooter], 1);

    // In "Short", field 0 is the name, field 1 the page (1, Torque and Drag) and field 2 its only
    // flag, which lands on kStandoffData. The footer option has no field, so it goes from 1 to 0.
    s.m_nTemplateSelection = 1; // short line: its missing fields read unticked
    s.ApplyTemplate();
    EXPECT_EQ(s.m_nReportType, kReportTorqueDrag);
    EXPECT_EQ(s.m_nBoxes[ReportFlag::kStandoffData], 1);
    EXPECT_EQ(s.m_nBoxes[ReportFlag::kStandoffSummary], 0);
    EXPECT_EQ(s.m_nBoxes[ReportFlag::kIncludeFooter], 0);
    EXPECT_EQ(s.m_nBoxes[5], 1); // Hydraulics page keeps what it shows

    s.m_nTemplateSelection = 2; // page 7: only the name and the options
    // Taken just before applying, so the loop below can show that no box outside the options has
    // moved. The options are skipped there because the line does set them.
    const auto before = s.m_nBoxes;
    s.ApplyTemplate();
    EXPECT_EQ(s.m_strReportName, "Odd page");
    EXPECT_EQ(s.m_nReportType, kReportTorqueDrag);
    for (int i = 0; i < kReportFlagCount; ++i) {
        if (ReportSectionBoxes()[static_cast<size_t>(i)].page != kReportOptionsPage) {
            EXPECT_EQ(s.m_nBoxes[static_cast<size_t>(i)], before[static_cast<size_t>(i)]) << i;
        }
    }
    EXPECT_EQ(s.m_nBoxes[ReportFlag::kIncludeLogo], 0);

    // Entries are picked by position, not by name: item 3 is the "Twin" line with page 4, Surveys,
    // and item 4 the one with page 3.
    for (int item : {3, 4}) {
        s.m_nTemplateSelection = item;
        s.ApplyTemplate();
        EXPECT_EQ(s.m_strReportName, "Twin");
        EXPECT_EQ(s.m_nReportType, item == 3 ? kReportSurveys : kReportNonMagSpacing);
    }
}

// A templates file the window could not read holds selections it does not
// show: Add, Update and Delete tell why again and leave the file as it is,
// until it reads.
TEST_F(ReportSelectionTest, ARefusedTemplatesFileIsNeverWrittenOver) {
    const std::string path = doc->m_strReportTemplatesFile;
    // 17 MB of saved selections: too large to be one.
    std::string line = "Kept\t0\t";
    for (int field = kTemplateFirstFlagField; field < kTemplateFieldCount; ++field)
        line += field <= kTemplateLastFlagField ? "1\t" : "\t";
    line += "\r\n";
    std::string large;
    while (large.size() < (std::size_t{17} << 20))
        large += line;
    // Cuts the text to exactly 17 x 1,048,576 = 17,825,792 bytes, which the expected message gives
    // as 17.0 MB. Whole lines alone would overshoot.
    large.resize(std::size_t{17} << 20);
    WriteWholeFile(path, large);
    const std::string refused = "Can't open templates file " + path +
                                " , error : the file holds 17.0 MB, more than the 1 MB a templates file may hold";

    // Expected before the window is built, because opening it already reads the file and reports
    // the refusal.
    ui.ExpectMessage(refused, IDOK, "Zaveza Dozudavidiz");
    ReportSelection s(*doc);
    EXPECT_TRUE(s.TemplateNames().empty());
    s.m_strReportName = "New";
    for (void (ReportSelection::*button)() :
         {&ReportSelection::OnAddTemplate, &ReportSelection::OnUpdateTemplate, &ReportSelection::OnDeleteTemplate}) {
        // An index is set although the list is empty. With -1, Update would do nothing for want of
        // a selection, and its silence would say nothing about the refused file.
        s.m_nTemplateSelection = 0;
        ui.ExpectMessage(refused, IDOK, "Zaveza Dozudavidiz");
        (s.*button)();
        // Compared inside EXPECT_TRUE, so a failure does not print two texts of 17 MB.
        EXPECT_TRUE(ReadWholeFile(path) == large) << "the file was written over";
    }
    EXPECT_EQ(s.m_strReportName, "New") << "a refused Add keeps what was typed";

    // Shrunk by the engineer to its first selection: the next Add reads it and adds to it.
    WriteWholeFile(path, line);
    // The same window, still holding the typed "New", recovers without being reopened: Add reads
    // the file again before writing it.
    s.OnAddTemplate();
    EXPECT_EQ(s.TemplateNames(), (std::vector<std::string>{"Kept", "New"}));
    // The engineer's own line must come through byte for byte at the start of the file, with the
    // new entry after it.
    EXPECT_EQ(ReadWholeFile(path).substr(0, line.size()), line);
}

TEST_F(ReportSelectionTest, ASurveysTemplateLeavesTheTwoListingsAsTheyWere) {
    ReportSelection s(*doc);
    s.m_nReportType = kReportSurveys;
    s.m_nBoxes[ReportFlag::kSurveysActual] = 0;
    s.m_strReportName = "Surveys";
    s.OnAddTemplate();
    // Both listings are now set by hand after the template was saved with kSurveysActual at 0. If
    // applying it touched them, that box would fall from 1 back to 0.
    s.m_nBoxes[ReportFlag::kSurveysActual] = 1;
    s.m_nBoxes[ReportFlag::kSurveysPlanned] = 0;
    s.m_nTemplateSelection = 0;
    s.ApplyTemplate();
    EXPECT_EQ(s.m_nBoxes[ReportFlag::kSurveysActual], 1);
    EXPECT_EQ(s.m_nBoxes[ReportFlag::kSurveysPlanned], 0);
}

} // namespace
