#pragma once
// The data of the drilling data page: one row of real-time measurements per
// depth, 26 data columns (25 numbers and a comment).

#include "platform/grid/GridModel.h"

#include <array>

inline constexpr int kDrillingDataColumns = 26;
extern const std::array<const char*, kDrillingDataColumns + 1> kDrillingDataHeadings;

struct DrillingDataPageData {
    DrillingDataPageData();
    DrillingDataPageData(const DrillingDataPageData&) = delete;
    DrillingDataPageData& operator=(const DrillingDataPageData&) = delete;

    GridModel m_drillingDataGrid{2, kDrillingDataColumns + 1};
    int m_nDrillingDataCount = 1;
};
