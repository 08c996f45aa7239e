#include "document/DrillingDataPageData.h"

#include "base/UnitTexts.h"

const std::array<const char*, kDrillingDataColumns + 1> kDrillingDataHeadings{
    "",
    "MD(ft)",
    "WOB (klbs)",
    "Flow Rate (gpm)",
    "RPM",
    "On Btm Tq (kftlbs)",
    "Off Btm Tq (kftlbs)",
    "On Btm Pressure (psi)",
    "Off Btm Pressure (psi)",
    "ECD (ppg)",
    "MW (ppg)",
    kPlasticViscosityHeading,
    kYieldPointHeading,
    "600",
    "300",
    "200",
    "100",
    "6",
    "3",
    "ROP (m/hr)",
    "Pumps On PU Wt (klbs)",
    "Pumps On Rot Wt (klbs)",
    "Pumps On S/O Wt (Klbs)",
    "Pumps Off P/U Wt (klbs)",
    "Pumps Off Rot Wt (klbs)",
    "Pumps Off S/O wt (klbs)",
    "Comments",
};

DrillingDataPageData::DrillingDataPageData() {
    for (int col = 1; col <= kDrillingDataColumns; ++col)
        m_drillingDataGrid.SetTextMatrix(0, col, kDrillingDataHeadings[static_cast<size_t>(col)]);
    m_drillingDataGrid.SetTextMatrix(1, 0, "1");
}
