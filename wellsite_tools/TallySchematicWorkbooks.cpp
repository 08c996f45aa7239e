/*
 * Fills two printed schematics, one of the well and one of the liner, from the tally window's
 * pages and the project. Each writer first gathers its figures into a SchematicJob, then lays the
 * shared skeleton, then writes its own depth rows through SchematicRows. The skeleton has to come
 * first, because most later writes keep the cell format it laid. Seal depths are read from the
 * liner grid as they stand, so that page must have worked its rows beforehand. Row numbers are
 * fixed throughout, since the depth rows stand beside features of the drawing.
 */
#include "wellsite_tools/TallySchematicWorkbooks.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "platform/spreadsheet/FormWorkbook.h"
#include "wellsite_tools/TallyGridRules.h"
#include "wellsite_tools/TallySheet.h"
#include "wellsite_tools/TallyWorkbookStyles.h"

namespace {

// Both depths stay 0 when the tally has no joint for this seal, and the sheets then print 0 for
// them.
struct SchematicSeal {
    double top = 0.0, bottom = 0.0;
};

// What both schematics print, worked out from the liner page and the job.
struct SchematicJob {
    LinerTallyTotals totals;
    double expandedLength = 0.0; // the liner's length after expansion
    double settingDepth = 0.0;
    double topOfLiner = 0.0;
    SchematicSeal upperSeal, lowerSeal;
    double topOfProblem = 0.0, btmOfProblem = 0.0;
};

// Takes the seals from the liner grid in row order, which runs from the top of the liner down, so
// the first joint with a seal element is the upper seal and the second the lower. With a single
// such joint the lower seal stays at 0.
SchematicJob WorkSchematicJob(const TallySheet& tally) {
    SchematicJob job;
    const GridModel& grid = tally.m_linerPage.m_grid;
    int seals = 0;
    for (int g = 1; g < grid.Rows(); ++g) {
        const std::string& joint = grid.TextMatrix(g, TallyLinerPage::kJointCol);
        if (joint.empty())
            continue;
        // Later seal elements are passed over once two are found: with them on rows 2, 9 and 14,
        // row 2 is the upper seal, row 9 the lower, and row 14 is ignored.
        if (!TallyLinerPage::HasSealElement(TallyLinerPage::JointName(joint)) || seals >= 2)
            continue;
        // The count is tested before it is raised, so 0 picks the upper seal and 1 the lower.
        SchematicSeal& seal = seals++ == 0 ? job.upperSeal : job.lowerSeal;
        seal.top = TallyNumber(grid.TextMatrix(g, TallyLinerPage::kSealTopCol));
        seal.bottom = TallyNumber(grid.TextMatrix(g, TallyLinerPage::kSealBottomCol));
    }
    // Counted and placed as the liner page does.
    job.totals = tally.m_linerPage.Totals();
    job.expandedLength = job.totals.expandedLength;
    job.settingDepth = TallyNumber(tally.m_strSettingDepth);
    // Needs the setting depth read just above, as the top of the set liner is worked up from it.
    job.topOfLiner = tally.m_linerPage.TopOfLiner(job.settingDepth);
    job.topOfProblem = TallyNumber(tally.m_strTopOfProblem);
    job.btmOfProblem = TallyNumber(tally.m_strBtmOfProblem);
    return job;
}

// Writes the depth rows of one schematic: column 2 the depth, column 3 the
// description, columns 4 to 6 the liner's expanded size where it is named.
class SchematicRows {
public:
    // Only references are held, so the sheet, styles and liner data must outlive this object.
    SchematicRows(Worksheet& sheet, const TallyWorkbookStyles& styles, const OuterStringData& liner)
        : m_sheet(sheet), m_styles(styles), m_liner(liner) {}

    // Style 0 leaves the format the skeleton gave the cell; another letter replaces it with that
    // style from the table.
    void Depth(int row, double depth, char style = 0) {
        if (style)
            m_sheet.WriteNumber(row, 2, depth, m_styles[style]);
        else
            m_sheet.WriteNumberKeepingFormat(row, 2, depth);
    }
    void Text(int row, const std::string& text, char style = 0) {
        if (style)
            m_sheet.WriteText(row, 3, text, m_styles[style]);
        else
            m_sheet.WriteTextKeepingFormat(row, 3, text);
    }
    // Columns 4 to 6 follow the OD, ID and Drift headings the skeleton writes on row 19.
    void Sizes(int row, double od, double id, double drift) {
        m_sheet.WriteNumberKeepingFormat(row, 4, od);
        m_sheet.WriteNumberKeepingFormat(row, 5, id);
        m_sheet.WriteNumberKeepingFormat(row, 6, drift);
    }
    // A depth of the liner itself, with its size after expansion.
    void LinerDepth(int row, double depth, const std::string& text) {
        Depth(row, depth);
        Text(row, text);
        Sizes(row, m_liner.m_dExpandedOd, m_liner.m_dExpandedId, m_liner.m_dDriftId);
    }
    // A distance line: the text with the distance to two decimals.
    void Distance(int row, const std::string& text, double distance, char style = 0) {
        // The distance goes into the description cell as text, leaving the depth column empty on
        // that row. For a seal top at 5012.5 and a collar at 5000 the line ends in "12.50"; a
        // negative figure means the two lie in the opposite order.
        Text(row, text + " " + FormatFixed(distance, 2), style);
    }

private:
    Worksheet& m_sheet;
    const TallyWorkbookStyles& m_styles;
    const OuterStringData& m_liner;
};

// Rows and columns count from 0, and both ends of a run are included.
struct SchematicStyleRun {
    int firstRow, lastRow, firstColumn, lastColumn;
    char style;
};

// The skeleton's styles, in the order they are laid: later runs draw over earlier ones.
const SchematicStyleRun kSchematicStyleRuns[] = {
    {0, 5, 0, 6, 'a'},   {0, 4, 0, 0, 'b'},   {0, 4, 3, 6, 'b'},   {0, 4, 1, 2, 'c'},   {5, 5, 0, 6, 'd'},
    {65, 65, 0, 6, 'd'}, {6, 64, 0, 1, 'd'},  {6, 64, 2, 2, 'e'},  {6, 6, 3, 3, 'f'},   {7, 19, 3, 3, 'g'},
    {20, 20, 3, 3, 'i'}, {20, 20, 4, 4, 'j'}, {20, 20, 5, 5, 'k'}, {20, 20, 6, 6, 'l'}, {7, 7, 4, 4, 'm'},
    {7, 7, 5, 5, 'n'},   {7, 7, 6, 6, 'o'},   {9, 9, 4, 5, 'p'},   {9, 9, 6, 6, 'o'},   {11, 11, 4, 6, 'c'},
    {7, 7, 3, 3, 'h'},   {6, 6, 4, 6, 'd'},   {8, 8, 4, 6, 'd'},   {10, 10, 4, 6, 'd'}, {12, 12, 4, 6, 'd'},
    {19, 19, 4, 6, 'd'}, {21, 64, 3, 3, 'f'}, {21, 64, 4, 4, 'j'}, {21, 64, 5, 5, 'k'}, {21, 64, 6, 6, 'l'},
    {13, 17, 4, 4, 'q'}, {13, 17, 5, 5, 'r'}, {13, 17, 6, 6, 's'}, {18, 18, 4, 4, 't'}, {18, 18, 5, 5, 'u'},
    {18, 18, 6, 6, 'v'},
};

// The sheet both schematics share: sizes, merges, styles, logo, drawing,
// job details and the liner's properties. `solutionBlock` merges the well
// schematic's solution text over rows 7 to 19 of column 3.
void WriteSchematicSkeleton(FormWorkbook& form, const TallySheet& tally, const TallyWorkbookStyles& styles,
                            const SchematicJob& job, bool solutionBlock) {
    const ProjectDocument& doc = tally.Document();
    const OuterStringData& liner = doc.m_outerString;
    Worksheet& sheet = form.Sheet();
    // Folder and file name are joined as they are, so the folder text has to bring its own
    // separator.
    const int drawing = form.Book().AddPicture(doc.m_strBhaImagesFolder + tally.m_strSchematicImage);

    sheet.SetColumnWidth(0, 2, 17);
    sheet.SetColumnWidth(3, 3, 50);
    sheet.SetColumnWidth(4, 6, 11);
    // Rows 0 to 4 are 40 high for the job details and logo, row 5 is 17 for the headings, the rest
    // 15. The drawing is placed once and spans many rows, so changing a height shifts the depth
    // rows against its features.
    for (int r = 0; r <= 65; ++r)
        sheet.SetRowHeight(r, r <= 4 ? 40 : r == 5 ? 17 : 15);

    for (int r = 0; r <= 4; ++r)
        sheet.Merge(r, r, 1, 2);
    sheet.Merge(0, 4, 3, 6);
    sheet.Merge(5, 5, 0, 1);
    // One tall cell beside the depth rows, where the drawing is placed.
    sheet.Merge(6, 64, 0, 1);
    sheet.Merge(65, 65, 1, 6);
    for (int r : {6, 8, 10, 11, 12})
        sheet.Merge(r, r, 4, 6);
    if (solutionBlock)
        sheet.Merge(7, 19, 3, 3);

    // Order matters where runs overlap: row 7 of column 3 first gets 'g' with rows 7 to 19, then
    // 'h' from a later run, and 'h' stays.
    for (const SchematicStyleRun& run : kSchematicStyleRuns)
        for (int r = run.firstRow; r <= run.lastRow; ++r)
            for (int c = run.firstColumn; c <= run.lastColumn; ++c)
                sheet.SetCellFormat(r, c, styles[run.style]);

    sheet.PlacePicture(0, 3, form.Logo(), 2.5, 2, 2, PicturePosition::Absolute);
    // The drawing's features stand level with the depth rows below.
    sheet.PlacePicture(6, 0, drawing, 1.0, 15, 5, PicturePosition::Absolute);

    // Labels and details are matched by position, one pair to each of rows 0 to 4, so a change to
    // one list needs the same change in the other.
    const char* labels[] = {"Company:", "Lease Name:", "Well Number:", "County / State:", "Tarnel Rep:"};
    const std::string* details[] = {&tally.m_strCompany, &tally.m_strLeaseName, &tally.m_strWellNumber,
                                    &tally.m_strCountyState, &tally.m_strRep};
    for (int r = 0; r <= 4; ++r) {
        sheet.WriteTextKeepingFormat(r, 0, labels[r]);
        sheet.WriteTextKeepingFormat(r, 1, *details[r]);
    }

    const std::string diameter = TallyPrintDiameterLabel(doc.m_nDiameterUnit);
    const std::string length = TallyPrintLengthLabel(doc.m_nLengthUnit);
    const std::string pressure = TallyPrintPressureLabel(doc.m_nPressureUnit);
    // Column 1 has no heading because it is merged with column 0 on this row; the loop skips the
    // empty entry.
    const std::string headings[] = {"Drawing", "", "Depth", "Description", "OD" + diameter, "ID" + diameter,
                                    "Length" + length};
    for (int c = 0; c <= 6; ++c)
        if (!headings[c].empty())
            sheet.WriteTextKeepingFormat(5, c, headings[c]);

    sheet.WriteTextKeepingFormat(6, 4, "Pre-Expanded Liner");
    // The liner as tallied; sizes the tally leaves out come from the outer
    // string's properties.
    sheet.WriteNumberKeepingFormat(7, 4, job.totals.od > 0.0 ? job.totals.od : liner.m_dOd);
    sheet.WriteNumberKeepingFormat(7, 5, job.totals.id > 0.0 ? job.totals.id : liner.m_dId);
    // The fallback for length hangs on the joint count, not on the length itself: the outer
    // string's length is used only when the tally has no joints.
    sheet.WriteNumberKeepingFormat(7, 6, job.totals.joints > 0 ? job.totals.length : liner.m_dLength);
    sheet.WriteTextKeepingFormat(8, 4, "Liner (BOL - TOL)");
    // Bottom first, then top, in the order the "BOL - TOL" caption gives.
    sheet.WriteNumberKeepingFormat(9, 4, job.settingDepth);
    sheet.WriteTextKeepingFormat(9, 5, " - ");
    sheet.WriteNumberKeepingFormat(9, 6, job.topOfLiner);
    sheet.WriteTextKeepingFormat(10, 4, "Liner Expanded Length");
    sheet.WriteNumberKeepingFormat(11, 4, job.expandedLength);
    sheet.WriteTextKeepingFormat(12, 4, "Post Expanded Properties");
    const char* properties[] = {"Max OD:", "Liner OD:", "ID:", "Drift:", "Burst:", "Collapse:"};
    const double values[] = {liner.m_dExpandedOd, liner.m_dExpandedOd, liner.m_dExpandedId,
                             liner.m_dDriftId,    liner.m_dBurst,      liner.m_dCollapse};
    // Properties fill rows 13 to 18. The first four are diameters and the last two pressures, so
    // the unit changes at index 4; a property added to the lists has to respect that split and the
    // rows below.
    for (int i = 0; i < 6; ++i) {
        sheet.WriteTextKeepingFormat(13 + i, 4, properties[i]);
        sheet.WriteNumberKeepingFormat(13 + i, 5, values[i]);
        sheet.WriteTextKeepingFormat(13 + i, 6, i < 4 ? diameter : pressure);
    }
    sheet.WriteTextKeepingFormat(19, 4, "OD" + diameter);
    sheet.WriteTextKeepingFormat(19, 5, "ID" + diameter);
    sheet.WriteTextKeepingFormat(19, 6, "Drift" + diameter);
    sheet.WriteTextKeepingFormat(65, 0, "Revision 1.0");
    sheet.WriteTextKeepingFormat(65, 1, "Generic Drawing not to scale");

    sheet.SetPrintArea(0, 67, 0, 6);
    sheet.FitToPages(1, 0);
}

} // namespace

// Lays the skeleton with the merged solution cell, then writes the casing, liner, seal and problem
// depths over it.
void WriteWellSchematicSheet(FormWorkbook& form, const TallySheet& tally) {
    const ProjectDocument& doc = tally.Document();
    const OuterStringData& liner = doc.m_outerString;
    const SchematicJob job = WorkSchematicJob(tally);
    TallyWorkbookStyles styles(form.Book(), TallyForm::Schematic);
    WriteSchematicSkeleton(form, tally, styles, job, true);

    // The casing the liner is set in: the last geometry row with an ID.
    std::string casingOd = "0.0", casingId = "0.0";
    const GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
    // Each row with an ID overwrites the one before, so the last one stands. The sizes are kept as
    // text to print as they were entered, and stay "0.0" when no row has an ID.
    for (int g = 1; g < geometry.Rows(); ++g) {
        if (geometry.TextMatrix(g, kGeometryColId).empty())
            continue;
        casingId = geometry.TextMatrix(g, kGeometryColId);
        casingOd = geometry.TextMatrix(g, kGeometryColOd);
    }
    const std::string casing = casingOd + (doc.m_nDiameterUnit == 2 ? "mm" : "\"") + " Casing";

    Worksheet& sheet = form.Sheet();
    sheet.WriteTextKeepingFormat(6, 3, "Solution:");
    // The wall is half the difference of the outer string's diameters.
    const double wall = (liner.m_dOd - liner.m_dId) / 2.0;
    sheet.WriteTextKeepingFormat(7, 3, "Safely install a " + FormatFixed(liner.m_dOd, 2) + "\"," +
                                           FormatFixed(wall, 2) + " wall, " + FormatFixed(liner.m_dWeight, 2) +
                                           "# MP liner system");

    SchematicRows rows(sheet, styles, liner);
    rows.LinerDepth(34, job.topOfLiner, "Top of liner set in");
    // The casing is named twice, just under the liner's top on row 34 and just under its bottom on
    // row 56.
    for (int row : {35, 57}) {
        rows.Text(row, casing);
        rows.Sizes(row, TallyNumber(casingOd), TallyNumber(casingId), liner.m_dDriftId);
    }
    rows.LinerDepth(40, job.upperSeal.top, "Top of Upper Seal");
    rows.LinerDepth(41, job.upperSeal.bottom, "Bottom of Upper Seal");
    rows.Depth(47, job.topOfProblem, kTallyRedValue);
    rows.Text(47, "Problem Top", kTallyRedLabel);
    rows.Depth(49, job.btmOfProblem);
    rows.Text(49, "Problem Bottom", kTallyRedLabel);
    rows.LinerDepth(54, job.lowerSeal.top, "Top of Lower Seal");
    rows.LinerDepth(55, job.lowerSeal.bottom, "Bottom of Lower Seal");
    rows.LinerDepth(56, job.settingDepth, "Bottom of Liner Set In");
}

// Shares the skeleton and liner depths with the well schematic, but adds the collars and the
// distances between them, the seals and the problem zone, and leaves the cells of column 3
// unmerged.
void WriteLinerSchematicSheet(FormWorkbook& form, const TallySheet& tally) {
    const ProjectDocument& doc = tally.Document();
    const SchematicJob job = WorkSchematicJob(tally);
    TallyWorkbookStyles styles(form.Book(), TallyForm::Schematic);
    WriteSchematicSkeleton(form, tally, styles, job, false);

    // The running tool: the BHA's length less the length down to its cone
    // (the total of the rows above the last cone), the whole BHA without one.
    const GridModel& bha = tally.m_bhaPage.m_grid;
    const int totalCol = tally.m_bhaPage.m_nTotalLengthCol;
    double toCone = 0.0, bhaLength = 0.0;
    // Totals run down the BHA, so the last one read is its length, and the total on the row before
    // a cone is the length down to that cone. With totals 10, 25, 40 and 90 above the blank entry
    // row and a cone on row 3, toCone is 25 and bhaLength 90, so 65 is printed as the running
    // tool.
    for (int g = 1; g < bha.Rows(); ++g) {
        const std::string name = TallyBhaPage::ComponentName(bha.TextMatrix(g, TallyBhaPage::kComponentTypeCol));
        // A later cone replaces an earlier one. With no cone toCone stays 0, and the whole BHA
        // length is printed.
        if (name.find("Cone") != std::string::npos)
            toCone = TallyNumber(bha.TextMatrix(g == 1 ? 1 : g - 1, totalCol));
        const std::string& total = bha.TextMatrix(g, totalCol);
        if (g < bha.Rows() - 1 && !total.empty())
            bhaLength = TallyNumber(total);
    }

    const double usAbove = TallyNumber(tally.m_strUsCollarAbove);
    const double usBelow = TallyNumber(tally.m_strUsCollarBelow);
    const double lsAbove = TallyNumber(tally.m_strLsCollarAbove);
    const double lsBelow = TallyNumber(tally.m_strLsCollarBelow);

    SchematicRows rows(form.Sheet(), styles, doc.m_outerString);
    rows.Depth(37, usAbove, kTallyGreenValue);
    rows.Text(37, "Collar above Upper Seal", kTallyGreenLabel);
    // Depths grow downward, so the shallower one is subtracted: a collar above the seal gives a
    // positive distance.
    rows.Distance(38, "Top Upper Seal->Collar Above", job.upperSeal.top - usAbove, kTallyBlueNote);
    rows.LinerDepth(39, job.topOfLiner, "Top of liner");
    rows.LinerDepth(40, job.upperSeal.top, "Top of Upper Seal");
    rows.LinerDepth(41, job.upperSeal.bottom, "Bottom of Upper Seal");
    // The terms swap sides here because this collar lies below the seal.
    rows.Distance(42, "Bottom Upper Seal->Collar Below", usBelow - job.upperSeal.bottom, kTallyBlueNote);
    rows.Depth(43, usBelow, kTallyGreenValue);
    rows.Text(43, "Collar below Upper Seal", kTallyGreenLabel);
    // Positive while the upper seal ends above the problem zone; the matching line on row 51 is
    // positive while the lower seal starts beneath it.
    rows.Distance(45, "Upper Seal Bottom->Wellbore Problem Top", job.topOfProblem - job.upperSeal.bottom);
    rows.Depth(47, job.topOfProblem, kTallyRedValue);
    rows.Text(47, "Wellbore Problem Top", kTallyRedLabel);
    rows.Depth(49, job.btmOfProblem, kTallyRedValue);
    rows.Text(49, "Wellbore Problem Bottom", kTallyRedLabel);
    rows.Distance(51, "Lower Seal Top->Wellbore Problem Bottom", job.lowerSeal.top - job.btmOfProblem);
    rows.Depth(52, lsAbove, kTallyGreenValue);
    rows.Text(52, "Collar above Lower Seal", kTallyGreenLabel);
    rows.Distance(53, "Top Lower Seal->Collar Above", job.lowerSeal.top - lsAbove, kTallyBlueNote);
    rows.LinerDepth(54, job.lowerSeal.top, "Top of Lower Seal");
    rows.LinerDepth(55, job.lowerSeal.bottom, "Bottom of Lower Seal");
    rows.LinerDepth(56, job.settingDepth, "Bottom of Liner");
    rows.Distance(57, "Bottom Lower Seal->Collar Below", lsBelow - job.lowerSeal.bottom, kTallyBlueNote);
    rows.Distance(58, "Bottom of Liner->Collar Below", lsBelow - job.settingDepth);
    rows.Depth(59, lsBelow, kTallyGreenValue);
    rows.Text(59, "Collar Below Lower Seal", kTallyGreenLabel);
    // The tag row is written only when a tag depth is entered and its text differs from that of
    // the setting depth; otherwise row 60 stays blank.
    if (!tally.m_strTagDepth.empty() && tally.m_strTagDepth != tally.m_strSettingDepth) {
        rows.Depth(60, TallyNumber(tally.m_strTagDepth), kTallyRedValue);
        rows.Text(60, "Tag Depth", kTallyRedLabel);
    }
    rows.Distance(61, "Running Tool Below Liner", bhaLength - toCone);
}
