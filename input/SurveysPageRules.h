#pragma once
// The rules of the surveys page, on the document: switching the listing shown
// in the survey grid and keeping the three stored listings, the grid's
// read-only shading, cleaning typed cells, the grid's edit, key and row
// commands, and the page's edit fields and buttons. The page's window calls
// these on every user action and then shows the document again.

#include <functional>
#include <string>

class GridModel;
class ProjectDocument;
struct GridPasteReport;
struct SurveysPageData;

// Main-window commands the page's buttons start, and the repaint the main
// window needs after the surveys changed (its well schematic).
struct SurveysPageCommands {
    std::function<void()> addTortuosity;
    std::function<void()> surveyData;
    std::function<void()> multiStationAnalysis;
    std::function<void()> surveysChanged;
};

// The page's edit fields.
enum class SurveyPageField {
    VsAzimuth,
    VsOriginNS,
    VsOriginEW,
    Declination,
    GridConvergence,
    DipRef,
    TotalFieldRef,
    Latitude,
    SurveyOffset,
    IncStart,
    IncStop,
    IncStep,
    SagDls,
    SagInc,
    SagToolFace,
    TotalAzimuthCorrection, // computed, never typed
};

// Key codes of the grid's key-press event.
inline constexpr int kSurveyKeyBackspace = 8;
inline constexpr int kSurveyKeyDelete = 46;
inline constexpr int kSurveyKeySpace = 32;
inline constexpr int kSurveyKeyInsert = 45;
inline constexpr int kSurveyKeyCopy = 3;
inline constexpr int kSurveyKeyPaste = 22;
inline constexpr int kSurveyKeyUndo = 26; // Ctrl+Z: takes the last paste back
inline constexpr int kSurveyKeyTab = 9;

// Insert Before and Insert After stop at this many rows below the heading.
inline constexpr int kSurveyMaxInsertRows = 500;

class SurveysPageRules {
public:
    explicit SurveysPageRules(ProjectDocument& doc, SurveysPageCommands commands = {});

    // ---- listings ----
    // The listing box closed up or changed its selection.
    void OnListingChange(int selection);
    // The grid into the stored table of the listing it holds.
    void StoreGridToListing();
    // Rebuilds the grid from the listing chosen in the box, without storing
    // the grid first. Run it whenever the stored listings were replaced (a
    // project read or reset), so the grid never shows rows of another project
    // that a later store would write over the new listings.
    void ShowSelectedListing();
    // Read-only grey, editable and light-blue cells of the listing shown; renumbers the rows.
    void ShadeReadOnlyColumns();
    // Columns 13-28 are shown only with the raw listing.
    void ShowListingColumns();
    // Empties the grid down to its tie-on row.
    void ClearGridToOneRow();

    // ---- cleaning typed cells ----
    // Blanks trimmed and thousands separators removed ("1,234.5"); a cell
    // with any other comma or that is not a number of its kind, a negative
    // or deeper MD than any well has, an MD above the row above's MD, an
    // inclination over 180 or an azimuth over 360 is emptied, and the reason
    // returned ("" when the cell stands); a number is rewritten with its
    // decimals. `cleaned`, when given, takes the text as it was judged.
    std::string ValidateInputCell(int row, int col, std::string* cleaned = nullptr);
    // Every typed cell; what is emptied is named in `report` when one is given.
    void ValidateAllInputCells(GridPasteReport* report = nullptr);

    // ---- grid events ----
    // True when the edit must be cancelled (a read-only cell).
    bool OnGridBeforeEdit(int row, int col) const;
    void OnGridAfterEdit(int row, int col);
    void OnGridCellChanged(int row, int col);
    // A key typed while no cell is edited. Code 46 deletes and 45 inserts only
    // for the real Delete and Insert keys (OnDeleteKey, OnInsertKey), never for
    // a typed "." or "-".
    void OnGridKeyPress(int key);
    void OnDeleteKey();
    void OnInsertKey();
    void OnGridKeyUp(int key);

    // ---- row commands (buttons and context menu) ----
    void InsertBefore();
    void InsertAfter();
    void DeleteRows();
    void CopySelection();
    void PasteSelection();

    // ---- buttons ----
    void OnTortuosity();
    void OnCalculatedSurveyData();
    void OnMultiStationAnalysis();

    // ---- edit fields and choice boxes ----
    // A field's text changed: it is tested, replaced when it fails, and its
    // follow-up runs. Returns the text the field holds afterwards.
    std::string OnFieldChange(SurveyPageField field, const std::string& text);
    const std::string& FieldText(SurveyPageField field) const;
    // Whether the field can be typed in, by the SAG calculation type.
    bool IsFieldEnabled(SurveyPageField field) const;
    void OnNorthRefChange(int selection);
    void OnSagCalcTypeChange(int selection);
    void OnInclinationSourceChange(int selection);

    // ---- after the main window's commands changed a setting the page uses ----
    // Magnetometer type, accelerometer unit or Z-axis sign: the raw listing's
    // readings are evaluated again and its wellpath recomputed.
    void AfterSensorSettingsChange();
    // Survey precision: every typed cell of every listing is rewritten with
    // the new decimals and the listings are recomputed from them.
    void AfterSurveyPrecisionChange();
    // The survey method, the length unit (the dogleg course length) or the
    // precision changed how computed cells are made or shown: every stored
    // listing is rebuilt from its entered values (cleaned first when
    // `cleanInputs`), recomputed and stored, and the grid shows the chosen
    // listing again, so no listing mixes cells of two settings. The grid is
    // stored first: never run this while the grid shows rows of a project
    // other than the stored listings' (during a project read).
    void RecomputeAllListings(bool cleanInputs = false);
    // SAG precision or QC limits: the raw listing's QC colours and SAG column.
    void AfterQcSettingsChange();

private:
    // Why a typed or pasted text is not kept in a station's cell, against the
    // grid's rows above as they stand; "" when it is. `text` comes back
    // trimmed and without thousands separators.
    std::string CellRefusal(int row, int col, std::string& text) const;
    std::string& FieldMember(SurveyPageField field);
    void FillGridFromListing(int listing);
    // Fills the grid from a stored listing, recomputes it as a project load
    // does and stores it back; the listing becomes the one chosen.
    void RebuildListing(int listing, bool cleanInputs);
    void PasteAtCurrentCell();
    // "Warning: The raw surveys' tie-on ..." when the raw listing below a
    // tie-on under the surface is positioned from TVD, NS and EW 0 there
    // (the tie-on's position left empty reads 0.00). The callers tell it when
    // an edit or a paste first works out the station below the tie-on.
    void TellOfRawTieOnWithoutPosition() const;
    // The grid as it was before the last paste; false when there is none to take back.
    bool UndoPaste();
    void RecalculateAfterRowCommand();
    void MarkChanged();

    ProjectDocument& m_doc;
    SurveysPageData& m_page;
    GridModel& m_grid;
    SurveysPageCommands m_commands;
};
