// The drilling hydraulics compare the ECD snapshot with the fracture gradient
// in open hole, below the deepest shoe (API RP 13D; Bourgoyne et al., Applied
// Drilling Engineering ch. 6), and name every interval where it passes.

#include "hydraulics/HydraulicsCommand.h"

#include "document/ProjectDocument.h"
#include "platform/grid/GridModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

void GeometryRow(GridModel& grid, int row, const char* type, const char* md) {
    if (grid.Rows() <= row)
        grid.SetRows(row + 1);
    grid.SetTextMatrix(row, 1, type);
    grid.SetTextMatrix(row, 2, md);
}

} // namespace

TEST(HydraulicsFractureNotes, AnOpenHoleEcdAboveTheFractureGradientIsNamed) {
    // Riser to 1,500 ft, 13 3/8 in casing to 6,000 ft, 9 5/8 in casing to
    // 12,000 ft, 8 1/2 in hole to 14,000 ft. The ECD at 500 gpm: 16.80 at
    // 1,500 ft (behind the riser, above the 16.0 line there: not counted),
    // 17.12 at the 9 5/8 in shoe against 17.0, 17.20 at 14,000 ft against
    // 17.5. By hand, the margin falls from +0.12 to -0.30 over the 2,000 ft
    // below the shoe and crosses 0 at 12,000 + 2,000 x 0.12 / 0.42 =
    // 12,571.43 ft; the excess is largest at the shoe, 0.12 ppg. At 400 gpm
    // the ECD is 16.90 at the shoe and stays below.
    ProjectDocument doc;
    GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
    GeometryRow(geometry, 1, "5", "1500");
    GeometryRow(geometry, 2, "1", "6000");
    GeometryRow(geometry, 3, "1", "12000");
    GeometryRow(geometry, 4, "0", "14000");
    doc.m_pressureGradients.m_strFracTable = "1500|1500|1248|16.0$12000|12000|10608|17.0$14000|14000|12740|17.5#";
    const TextRows snapshot = {{"Depth", "ECD Snapshot @ 400.00(gpm)", "ECD Snapshot @ 500.00(gpm)"},
                               {"1500.00", "16.7000", "16.8000"},
                               {"6000.00", "16.8000", "16.9000"},
                               {"12000.00", "16.9000", "17.1200"},
                               {"14000.00", "17.0000", "17.2000"}};
    EXPECT_EQ(HydraulicsFractureNotes(doc, snapshot, {}),
              std::vector<std::string>({"Warning: ECD Snapshot @ 500.00(gpm) passes the fracture gradient in open hole "
                                        "from 12000.00 to 12571.43 ft MD by up to 0.12 ppg"}));

    // A fracture table that stops at 13,000 ft says so.
    doc.m_pressureGradients.m_strFracTable = "12000|12000|10608|17.3$13000|13000|11492|17.4#";
    EXPECT_EQ(HydraulicsFractureNotes(doc, snapshot, {}),
              std::vector<std::string>({"Note: fracture table ends at 13000.00 ft MD: not compared below"}));

    // A table that starts at 15,000 ft, below the 14,000 ft bit, compares
    // nothing and says where it starts; with the bit inside the 9 5/8 in
    // casing (snapshot to 12,000 ft) there is no open hole to compare.
    doc.m_pressureGradients.m_strFracTable = "15000|15000|13650|17.5$16000|16000|14560|17.5#";
    EXPECT_EQ(HydraulicsFractureNotes(doc, snapshot, {}),
              std::vector<std::string>({"Note: fracture table starts at 15000.00 ft MD: not compared above"}));
    doc.m_pressureGradients.m_strFracTable = "1500|1500|1248|16.0$12000|12000|10608|17.0$14000|14000|12740|17.5#";
    const TextRows inCasing(snapshot.begin(), snapshot.end() - 1);
    EXPECT_EQ(HydraulicsFractureNotes(doc, inCasing, {}),
              std::vector<std::string>({"Note: no open hole below the deepest shoe at 12000.00 ft MD: ECD not "
                                        "compared with the fracture gradient"}));

    // Without a fracture table nothing is said.
    doc.m_pressureGradients.m_strFracTable.clear();
    EXPECT_TRUE(HydraulicsFractureNotes(doc, snapshot, {}).empty());
}

TEST(HydraulicsFractureNotes, TheDirtyEcdAtTheBitIsComparedLikeTheCleanOne) {
    // 9 5/8 in casing to 5,000 ft, 8 1/2 in hole to 10,000 ft, a fracture
    // EMW of 10.75 ppg all the way down. At 300 gpm the clean ECD stays
    // below it (10.3443 ppg at TD) while the dirty ECD at the bit, with the
    // cuttings' weight, reads 10.70 at 6,000 ft, 10.95 at 8,000 ft and
    // 11.1461 at 10,000 ft. By hand it crosses 10.75 at 6,000 + 2,000 x
    // 0.05 / 0.25 = 6,400 ft and stays above to TD, by up to 11.1461 -
    // 10.75 = 0.40 ppg. At 50 gpm the hole does not clean: its dirty cells
    // say so and no line is drawn through them.
    ProjectDocument doc;
    GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
    GeometryRow(geometry, 1, "1", "5000");
    GeometryRow(geometry, 2, "0", "10000");
    doc.m_pressureGradients.m_strFracTable = "5000|5000|2795|10.75$10000|10000|5590|10.75#";
    const TextRows snapshot = {{"Depth", "ECD Snapshot @ 300.00(gpm)", "ECD Snapshot @ 50.00(gpm)"},
                               {"6000.00", "10.2100", "10.0500"},
                               {"8000.00", "10.2900", "10.0700"},
                               {"10000.00", "10.3443", "10.0900"}};
    const TextRows summary = {
        {"2", "0", "300.00", "", "", "", "", "50.00", "", "", "", ""},
        {"", "Depth", "SPP", "cECD", "dECD", "Surge", "Swab", "SPP", "cECD", "dECD", "Surge", "Swab"},
        {"", "6000.00", "1500.00", "10.2100", "10.7000", "", "", "90.00", "10.0500", "not clean", "", ""},
        {"", "8000.00", "1800.00", "10.2900", "10.9500", "", "", "110.00", "10.0700", "not clean", "", ""},
        {"", "10000.00", "2100.00", "10.3443", "11.1461", "", "", "130.00", "10.0900", "not clean", "", ""},
        {},
    };
    EXPECT_EQ(HydraulicsFractureNotes(doc, snapshot, summary),
              std::vector<std::string>({"Warning: Dirty ECD @ 300.00(gpm) passes the fracture gradient in open hole "
                                        "from 6400.00 to 10000.00 ft MD by up to 0.40 ppg"}));
    // Without the dirty line only the clean one is compared: nothing passes.
    EXPECT_TRUE(HydraulicsFractureNotes(doc, snapshot, {}).empty());
}
