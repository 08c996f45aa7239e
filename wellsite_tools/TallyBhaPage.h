#pragma once
// The BHA page of the tally window: the tools of one bottom-hole assembly,
// one per row (component type, description, connections, make-up torque,
// diameters, fishing-neck dimensions, length and the running total length),
// for each of the project's ten BHAs, with each BHA's Length Crossovers.
//
// Grid: row 0 headings, column 0 row numbers, the last row a blank entry
// row (none after row 100). Columns 1 Component Type (index into
// TallyBhaPage::ComponentTypes(), stored as text), 2 Description,
// 3 Connection Up, 4 Connection Dn, 5 Torque, 6 OD, 7 ID, 8 Fish Neck OD,
// 9 Fish Neck Length, 10 Length, 11 Total Length (grey, computed).
//
// The table on show belongs to the BHA chosen in the selector; choosing
// another BHA files the table and Length Crossovers shown under the BHA they
// belong to before the next one loads.

#include "platform/grid/GridModel.h"

#include <string>
#include <vector>

class ProjectDocument;

class TallyBhaPage {
public:
    static constexpr int kColumns = 12;
    static constexpr int kComponentTypeCol = 1;
    static constexpr int kDescriptionCol = 2;
    static constexpr int kConnectionUpCol = 3;
    static constexpr int kConnectionDnCol = 4;
    static constexpr int kTorqueCol = 5;
    static constexpr int kOdCol = 6;
    static constexpr int kIdCol = 7;
    static constexpr int kFishNeckOdCol = 8;
    static constexpr int kFishNeckLengthCol = 9;
    static constexpr int kBhaCount = 10;

    // The 43 tool types of the Component Type list, by stored index.
    static const std::vector<std::string>& ComponentTypes();
    // The type name of a Component Type cell (TallyTypeName over the list).
    static std::string ComponentName(const std::string& cell);

    // Fills the selector's names and shows the first BHA.
    void SetUpPage(ProjectDocument& doc, int* saved);
    // Numbering, column sizes, the grey Total Length column, totals, alignment.
    void RefreshGrid();
    // Total Length: the running total of Length on every row whose Length
    // holds text (a Length that is no number adds 0); other rows keep theirs.
    void CalcTotalLengths();
    void WriteHeadings();

    void OnGridAfterEdit(int row, int col);
    // True when the cell may not be edited (grey).
    bool OnGridBeforeEdit(int row, int col) const;
    // The row and clipboard keys (TallyGridKey); true when the key was used.
    bool HandleGridKey(int code);
    // The Length Crossovers field typed.
    void SetLengthCrossovers(const std::string& text);

    // Files the BHA on show (table and Length Crossovers) and shows `index`.
    void SelectBha(int index);
    // Files the BHA on show into the record.
    void StoreSelectedBha();

    // Replaces the table's rows by the drill string of the first input page:
    // description, OD, ID, length, the component type the sheet names the
    // tool by (empty where its list has none) and the connections of each
    // component's type; torque and fishing-neck cells of rows kept stay.
    void ImportBha();

    std::vector<std::string> BhaNames() const;
    int SelectedBha() const { return m_nSelectedBha; }
    // Length Crossovers as a number: the one kept behind a converted text.
    double LengthCrossoversNumber() const;

    GridModel m_grid{2, kColumns};
    std::string m_strLengthCrossovers = "0.0";
    int m_nLengthCol = 10;
    int m_nTotalLengthCol = 11;

private:
    void LoadBha(int index);
    void MarkChanged();

    ProjectDocument* m_pDoc = nullptr;
    int* m_pSaved = nullptr;
    int m_nSelectedBha = 0;
};
