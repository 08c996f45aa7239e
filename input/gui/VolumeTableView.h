#pragma once
// A read-only view of one result table of the capacity and volume engine: the
// heading rows with their merged cells and a border line below them, grey
// computed cells, and the totals row with its blue line above. Ctrl+C copies
// the selected cells as spreadsheets take them (TAB between cells, a line
// break between rows).

#include <QTableWidget>

class VolumeTable;

class VolumeTableView : public QTableWidget {
    Q_OBJECT
public:
    explicit VolumeTableView(QWidget* parent = nullptr);

    // Shows `table` again; column widths follow the texts.
    void SetTable(const VolumeTable& table);

    int HeadingRows() const { return m_nHeadingRows; }
    int TotalsRow() const { return m_nTotalsRow; }
    // The selected cells as copied text.
    QString SelectionText() const;
    // Room for every row and column (and a scroll bar below), so the page
    // gives a table no more height than its rows need.
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_nHeadingRows = 0;
    int m_nTotalsRow = -1;
};
