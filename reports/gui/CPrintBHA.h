#pragma once
// "Print BHA": the job data printed in the header of the BHA sheet (operator,
// well, BHA and bit numbers, depths and dates, bit grades, the sensor
// offsets), the fill colour of the report sheets and whether the BHA is
// printed bottom-up. "Print" keeps the data and writes the sheet; the close
// box keeps the data without printing; Escape keeps nothing.

#include "platform/grid/GridModel.h"

#include <QDialog>

#include <string>

class GridWidget;
class ProjectDocument;
class QCheckBox;
class QComboBox;
class QPushButton;

class CPrintBHA : public QDialog {
    Q_OBJECT
public:
    // The data column's rows 1 to 22, as the sheet reads them.
    static constexpr int kFieldCount = 22;

    // `header` is the data column as stored (GridCellText), `fillColour` an
    // index into the report fill colour list, `inverted` the caller's
    // variable that receives the Print Inverted box.
    CPrintBHA(std::string header, int fillColour, int* inverted, QWidget* parent = nullptr);

    GridWidget* DataGrid() const { return m_gridWidget; }
    QComboBox* FillColourList() const { return m_fillColourList; }
    QCheckBox* PrintInvertedBox() const { return m_printInvertedBox; }
    QPushButton* PrintButton() const { return m_printButton; }

    std::string m_strHeader;
    int m_nFillColour = 6;
    int m_bPrinted = 0;
    int* m_pInverted = nullptr;
    int m_bPrintInverted = 0;

public slots:
    void OnPrint();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void OnInitDialog();
    // The grid's data column, the chosen colour and the box into the members.
    void StoreValues();

    GridModel m_grid{16, 2};
    GridWidget* m_gridWidget = nullptr;
    QComboBox* m_fillColourList = nullptr;
    QCheckBox* m_printInvertedBox = nullptr;
    QPushButton* m_printButton = nullptr;
    bool m_bCancelling = false;
};

// File > Print BHA: runs the window on the project's stored data column and
// fill colour, keeps what the window stored (a changed value marks the
// project changed) and writes the BHA sheet when Print was pressed.
void OnPrintBha(ProjectDocument& doc, QWidget* parent);
