#pragma once
// Watches a grid and remembers the most rows it ever had, so a test can tell
// that a grid never grew past a limit, not even for a moment.

#include "platform/grid/GridModel.h"

#include <algorithm>

class GridRowsHighWater : public GridModelObserver {
public:
    explicit GridRowsHighWater(GridModel& grid) : m_grid(grid), most(grid.Rows()) { m_grid.SetObserver(this); }
    ~GridRowsHighWater() override { m_grid.SetObserver(nullptr); }
    GridRowsHighWater(const GridRowsHighWater&) = delete;
    GridRowsHighWater& operator=(const GridRowsHighWater&) = delete;

    void GridModelChanged(GridChange) override { most = std::max(most, m_grid.Rows()); }
    int GridDragRow(int row) override { return row; }
    void GridAutoSize(int, int) override {}

private:
    GridModel& m_grid;

public:
    int most;
};
