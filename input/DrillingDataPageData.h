#pragma once
// The data of the drilling data page: its grids and the texts of its
// edit fields and choice boxes. The page's window shows this data and calls
// the core handlers on it; the project file reads and writes it here.

struct DrillingDataPageData {
};
