#pragma once
// The component details editor's data and rules, without the window: one
// catalogue row as a vertical list (row i = catalogue column i, the heading
// in column 0, the value in column 1, in the catalogue's display units), the
// checks of the diameters after each edit, and Apply and OK, which store the
// values in the catalogue's rows.
//
// In edit mode the values are grey (read-only) until "Edit"; Apply stores an
// edited entry as a new row directly below the entry it was opened for, so
// the original stays as it was.

#include "input/ComponentCatalogFile.h"
#include "platform/grid/GridModel.h"

#include <string>

class ComponentCatalog;

class ComponentDetailsEditor {
public:
    static constexpr int kEditMode = 0;
    static constexpr int kAddMode = 1;

    ComponentDetailsEditor(ComponentCatalog& catalog, int mode);
    ComponentDetailsEditor(const ComponentDetailsEditor&) = delete;
    ComponentDetailsEditor& operator=(const ComponentDetailsEditor&) = delete;

    // Fills the list from the catalogue's current row.
    void OnOpen();
    // "Edit": the values become editable.
    void OnEditButton();
    // Before an edit of (row, col): true when it must be refused (a grey
    // cell). The type row offers the type names as a list.
    bool OnBeforeEdit(int row, int col);
    // After an edit: a numeric row refuses text, the diameters are checked,
    // and the numbers and the wall thickness are rewritten.
    void OnAfterEdit(int row, int col);
    // "Apply": true when the values were stored in the catalogue.
    bool OnApply();
    // "OK": with changes pending, asks whether to store them (unchecked) in
    // the catalogue's current row.
    void OnOk();

    static bool IsTextRow(int row);

    GridModel m_grid{kCatalogColumnCount, 2, 0, 1};
    ComponentCatalog& m_catalog;
    int m_nMode = kEditMode;
    int m_bSaved = 1;
    std::string m_strEditText;

private:
    double Number(int row) const;
    void SetNumber(int row, double value);
    // The two tool-joint rules; true (after the message) when one applies.
    bool ToolJointRuleApplies(double od, double id, double tjOd, double tjId, bool correct);
};
