#pragma once
// The casing connection selector without its widgets: the coupling tables
// shipped in the folder "Casing Couplings" beside the program, the chosen
// table as a grid in the project's diameter units, and for every pipe size of
// the table the connection's tensile strength and burst pressure from the
// chosen material grade. The window (casing/gui/CCasingConnectionSelector)
// shows this state and calls the handlers below.
//
// A coupling table is a tab-separated text file, one line per record: a
// header line (field 1 the connection type, field 3 the seal type, field 5
// the connection's name), a line of column headings, then one line per pipe
// size of nine fields in inches, square inches and lb/ft. The name chooses
// the family: API round thread ("LTC", "STC") and buttress ("BTC") tables
// give coupling and thread dimensions, API extreme-line ("XL") tables the
// critical areas of box, pin and pipe, any other table the connection's own
// OD, area and efficiencies.
//
// The ratings are computed in inches, psi and lbf and shown in klbs, tonnes
// or kdaN and in psi, bar or kPa.
//
//   CasingConnectionSelectorModel selector(doc);
//   selector.m_strPipeOD = "9.625";
//   selector.m_nPipeGradeIndex = 5;              // N-80 in the built-in grades
//   selector.OnInitDialog();                     // lists and reads the first table
//   selector.OnGridClick(2);                     // the 40 lb/ft row
//   if (selector.OnSelect()) ...                 // true: the window closes accepted

#include "base/TextRows.h"
#include "platform/grid/GridModel.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class ProjectDocument;

// The largest coupling table read: the shipped tables are a few KiB.
inline constexpr std::size_t kMostCouplingTableBytes = 1u << 20;

// Heading of the special-clearance coupling OD column of round-thread and
// buttress tables: the coupling named as the coupling list names it, with no
// blank before the unit label that follows.
inline constexpr const char* kSpecialClearanceOdHeading = "Connection OD - Special Clearance";

class CasingConnectionSelectorModel {
public:
    // The three table families, in the order of their column kinds and headings.
    static constexpr int m_nFamilyOther = 0;
    static constexpr int m_nFamilyApiCoupled = 1;
    static constexpr int m_nFamilyApiExtremeLine = 2;
    static constexpr int m_nGridColumns = 11;
    static constexpr int m_nColTensile = 9;
    static constexpr int m_nColBurst = 10;

    explicit CasingConnectionSelectorModel(const ProjectDocument& doc);
    CasingConnectionSelectorModel(const CasingConnectionSelectorModel&) = delete;
    CasingConnectionSelectorModel& operator=(const CasingConnectionSelectorModel&) = delete;

    // Unit labels and factors, the grade list, the table list, the first
    // table (or the preselected one) and the caller's grade with its ratings.
    void OnInitDialog();
    // The "*.txt" files of the coupling folder by name; the first is chosen.
    void ListCouplingFiles();
    // Reads the chosen table into the grid. A file that cannot be opened says
    // "Error: Could not find file" and leaves grid and texts as they were.
    void ReadCouplingFile();
    void FillCouplingGrid();
    // Columns 9 and 10 of every data row.
    void ComputeRatings();

    // The user's choices; each recomputes what depends on it.
    void OnConnectionChanged(int index);
    void OnMaterialGradeChanged(int index);
    void OnCouplingChanged(int index);
    void OnYieldStrengthChanged(const std::string& text);
    void OnTensileStrengthChanged(const std::string& text);
    // Makes `row` the current row and shades it.
    void OnGridClick(int row);

    // The current data row of the grid; 0 when none is current.
    int CurrentDataRow() const;
    // "Select" is offered only while a data row is current.
    bool CanSelect() const { return CurrentDataRow() > 0; }
    // Fills the outputs from the current row and checks its size against the
    // pipe's. True when the window closes accepted: the sizes agree, or the
    // user answers OK to "Warning: Selected connection size does not match
    // pipe size"; Cancel keeps the window open and nothing accepted.
    bool OnSelect();

    // True when the table's size of `row` is the pipe's: compared in inches
    // to the digits of the typed pipe OD.
    bool PipeSizeMatches(int row) const;
    // The pipe's weight (ppf) from the table row of its OD and ID, "-" when
    // the table has none.
    void ShowPipeWeight();
    // The family of the table now shown (from m_strName).
    int Family() const;
    // True when the coupling choice (Regular / Special Clearance) applies.
    bool CouplingChoiceShown() const;
    bool IsLastGrade(int index) const;

    // ---- the Part's members ----
    int m_nMaterialGrade = -1;       // selection of the grade combo
    int m_nCoupling = 0;             // 0 "Regular", 1 "Special Clearance"
    std::vector<std::string> m_connectionList;
    int m_nConnection = -1;          // selection of the connection list
    // The chosen table; its current row is the row "Select" hands back.
    GridModel m_couplingGrid{1, m_nGridColumns, 1, 0};

    std::string m_strName = "-";
    std::string m_strConnectionType = "-";
    std::string m_strSealType = "-";
    std::string m_strPreselectName;
    std::string m_strYieldCaption = "Yield Strength (psi)";
    std::string m_strTensileCaption = "Tensile Strength (psi)";
    std::string m_strPipeOdCaption = "Selected Pipe OD (in)";
    std::string m_strPipeIdCaption = "Selected Pipe ID (in)";
    std::string m_strPipeWeightCaption = "Selected Pipe Wieght (ppf)";
    std::string m_strYieldStrength = "-";
    std::string m_strTensileStrength = "-";
    std::string m_strPipeOD = "-";
    std::string m_strPipeID = "-";
    std::string m_strPipeWeight = "-";
    std::string m_strConnectionOD = "-";
    std::string m_strConnectionID = "-";
    std::string m_strTensileRating = "-";
    std::string m_strBurstRating = "-";
    // Why the ratings are empty (a grade without a yield strength); empty
    // while the grade rates.
    std::string m_strRatingNote;

    int m_bAccepted = 0;
    int m_nGradeIndex = 0;           // output: the grade chosen here
    int m_nPipeGradeIndex = 0;       // input: the grade of the caller's pipe

    double m_dDiameterFactor = 1.0;  // display diameter per inch
    double m_dAreaFactor = 1.0;      // display area per square inch
    double m_dPressureFactor = 1.0;  // display pressure per psi
    double m_dForceFactor = 1.0;     // display force per klbs
    double m_dWeightFactor = 1.0;    // display weight per length per lb/ft
    std::string m_strDiameterLabel = "(in)";
    std::string m_strAreaLabel = "(sqin)";
    std::string m_strPressureLabel = "(psi)";
    std::string m_strForceLabel = "(klbs)";
    std::string m_strWeightLabel = "(ppf)";

    TextRows m_materialGrades;
    std::array<std::array<std::string, m_nGridColumns>, 3> m_columnKinds;
    std::array<std::array<std::string, m_nGridColumns>, 3> m_columnHeadings;
    std::vector<std::string> m_couplingPaths;
    int m_nCouplingCount = 0;
    TextRows m_couplingRows;

private:
    // The grid's number in inches, square inches or as it stands; false when
    // the cell holds no value ("-" or empty).
    bool GridValue(int row, int col, double& value) const;
    // True when the table's diameter in (row, col) is the typed one.
    bool SizeMatches(int row, int col, const std::string& typed) const;

    const ProjectDocument& m_doc;
    std::string m_strFolder;
};
