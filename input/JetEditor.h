#pragma once
// The nozzles of a bit (or of another flow-area component) as rows of size
// and count, and the total flow area they give; or a flow area typed as it
// stands ("Fixed TFA"). Reads and writes the component's record: slot 14 the
// flow area, 19+i and 40+i size and count of nozzle row i, 61 the number of
// nozzle rows. A Liner's or a Casing's float valve keeps only its flow area,
// typed: its record holds properties where nozzle rows would go.

#include "document/ComponentRecord.h"
#include "platform/grid/GridModel.h"

#include <string>

class JetEditor {
public:
    // Opens the editor on record `row` of `records`; `jetSizeUnit` 1 for
    // sizes in 1/32 in and areas in square inches, 2 for mm and mm^2.
    JetEditor(ComponentRecords& records, int row, int typeCode, int jetSizeUnit);
    JetEditor(const JetEditor&) = delete;
    JetEditor& operator=(const JetEditor&) = delete;

    void OnFixedTfa();
    void OnGridAfterEdit(int row, int col);
    // Only Backspace (8) acts: it empties the selected cells.
    void OnGridKey(int key);
    void UpdateTfa();
    // OK: writes the record.
    void OnOK();

    bool NozzleGridEnabled() const { return m_bFixedTfa != 1; }
    bool TfaEditEnabled() const { return m_bFixedTfa == 1; }
    bool IsFloatValve() const { return m_bFloatValve; }

    GridModel m_nozzleGrid{2, 3}; // number, size, count
    int m_nNozzleRows = 0;
    int m_bFixedTfa = 0;
    std::string m_strTfa;
    double m_dTfa = 0.0;
    std::string m_strAreaUnit = "sqin";

private:
    ComponentRecords& m_records;
    int m_nCurrentRow;
    int m_nJetSizeUnit;
    bool m_bFloatValve;
};
