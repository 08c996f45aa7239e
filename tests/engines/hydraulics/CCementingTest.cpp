#include "engines/hydraulics/CCementing.h"

#include "platform/grid/GridModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A grid with a heading row and column 0 for row numbers; cells from column 1.
std::unique_ptr<GridModel> FilledGrid(int cols, const std::vector<std::vector<std::string>>& rows) {
    auto grid = std::make_unique<GridModel>(1, cols);
    for (const auto& cells : rows) {
        grid->SetRows(grid->Rows() + 1);
        for (size_t col = 0; col < cells.size(); ++col)
            grid->SetTextMatrix(grid->Rows() - 1, static_cast<int>(col) + 1, cells[col]);
    }
    return grid;
}

// Drill-string grid rows: Description, OD, ID, TJ OD, TJ ID, Weight, Component, Length.
std::unique_ptr<GridModel> StringGrid(const std::vector<std::vector<std::string>>& rows) { return FilledGrid(9, rows); }

// Well-geometry grid rows: Type, MD, TVD, ID, OD.
std::unique_ptr<GridModel> GeometryGrid(const std::vector<std::vector<std::string>>& rows) {
    return FilledGrid(6, rows);
}

// 9 5/8 in casing (8.835 in ID) to 2000 ft, 8 1/2 in open hole to 5000 ft;
// 500 ft of 6 1/2 in collars under 5 in drill pipe at 5000 ft; the last
// string row is the grid's empty entry row.
std::unique_ptr<GridModel> ExampleWell() {
    return GeometryGrid({{"1", "2000", "2000", "8.835", "9.625"}, {"0", "5000", "5000", "8.5", ""}});
}
std::unique_ptr<GridModel> ExampleString() {
    return StringGrid({{"Drill Collar", "6.5", "2.81", "6.5", "2.81", "91", "5", "500"},
                       {"Drill Pipe", "5", "4.276", "6.625", "3.25", "19.5", "6", "1000"},
                       {}});
}

} // namespace

TEST(CCementingTest, CapacityPerLength) {
    struct Case {
        double second, diameter;
        int volumeUnit, lengthUnit, blend;
        double expected;
    } cases[] = {
        {0.0, 8.5, 1, 1, 2, 0.0701865164},              // 8.5^2 / 1029.4 bbl/ft
        {0.0, 8.5, 1, 3, 2, 0.0701865164 / 0.3048},     // per metre (0.3048 m a foot)
        {0.0, 8.5, 1, 2, 2, 0.0701865164 * 1200.0 / 3937.0 / 0.3048}, // per US ft (1200/3937 m)
        {0.0, 8.5, 2, 1, 2, 0.0701865164 * 0.158987},   // m^3/ft
        {0.0, 8.5, 3, 1, 2, 0.0701865164 * 0.158987},   // any volume unit but 1 is m^3
        {0.0, 5.0, 1, 1, 1, 25.0 / 1029.4},             // blend without a second diameter
        {3.25, 4.276, 1, 1, 1, (0.87 * 4.276 + 0.13 * 3.25) * (0.87 * 4.276 + 0.13 * 3.25) / 1029.4},
        {3.25, 4.276, 1, 1, 0, 4.276 * 4.276 / 1029.4}, // only flag 1 blends
        {3.25, 0.0, 1, 1, 1, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CCementing::CapacityPerLength(c.second, c.diameter, c.volumeUnit, c.lengthUnit, c.blend),
                    c.expected, 1e-10)
            << c.diameter << " " << c.volumeUnit << " " << c.lengthUnit << " " << c.blend;
}

TEST(CCementingTest, CapacityVolumeAndAnnularCapacity) {
    EXPECT_NEAR(CCementing::CapacityVolume(1, 1, 1000.0, 8.5), 70.1865164, 1e-6);
    EXPECT_NEAR(CCementing::CapacityVolume(2, 3, 1000.0, 8.5), 70.1865164 * 0.158987 / 0.3048, 1e-6);
    // only volume unit 2 converts here
    EXPECT_NEAR(CCementing::CapacityVolume(3, 1, 1000.0, 8.5), 70.1865164, 1e-6);
    EXPECT_EQ(CCementing::CapacityVolume(1, 1, 0.0, 8.5), 0.0);
    EXPECT_EQ(CCementing::CapacityVolume(1, 1, 1000.0, 0.0), 0.0);

    struct Case {
        double inner;
        int mode;
        double outer, expected;
    } cases[] = {
        {5.0, 1, 8.5, (72.25 - 25.0) / 1029.4},
        {5.0, 2, 8.5, 72.25 / 1029.4}, // the whole bore
        {0.0, 1, 8.5, 0.0},            // a zero pipe gives 0 in every mode ...
        {0.0, 2, 8.5, 0.0},            // ... also the whole-bore mode
        {5.0, 1, 0.0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CCementing::AnnularCapacityPerLength(c.inner, 1, 1, c.mode, c.outer), c.expected, 1e-12)
            << c.inner << " " << c.mode << " " << c.outer;
    EXPECT_NEAR(CCementing::AnnularCapacityPerLength(5.0, 2, 3, 1, 8.5), (72.25 - 25.0) / 1029.4 * 0.158987 / 0.3048,
                1e-12);
}

TEST(CCementingTest, IntervalOverlap) {
    struct Case {
        double top1, bottom1, top2, bottom2, expected;
    } cases[] = {
        {0, 100, 50, 300, 50},   {50, 300, 0, 100, 50}, {0, 100, 100, 200, 0}, {20, 40, 0, 100, 20},
        {0, 100, 20, 40, 20},    {0, 100, 200, 300, 0}, {0, 100, 0, 100, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCementing::IntervalOverlap(c.top1, c.bottom1, c.top2, c.bottom2), c.expected)
            << c.top1 << "-" << c.bottom1 << " " << c.top2 << "-" << c.bottom2;
}

TEST(CCementingTest, CapacityUnitLabel) {
    EXPECT_EQ(CCementing::GetCapacityUnitLabel(1, 1), "(bbls/ft)");
    EXPECT_EQ(CCementing::GetCapacityUnitLabel(1, 2), "(bbls/usft)");
    EXPECT_EQ(CCementing::GetCapacityUnitLabel(2, 3), "(m^3/m)");
    EXPECT_EQ(CCementing::GetCapacityUnitLabel(0, 0), "(m^3/ft)");
}

TEST(CCementingTest, CementVolumeOfAnIntervalUsesTheComponentStandingThere) {
    auto well = ExampleWell();
    auto string = ExampleString();
    struct Case {
        const char* top;
        const char* bottom;
        const char* excess;
        double expected;
    } cases[] = {
        // the bottom 500 ft hold the collars: 500 x (8.5^2 - 6.5^2) / 1029.4
        {"4500", "5000", "0", 14.5715951},
        {"4500", "5000", "10", 14.5715951 * 1.1},
        // across the shoe: 500 ft of pipe in casing, 500 ft in open hole
        {"1500", "2500", "0", 48.7212090},
        {"5000", "6000", "0", 0.0},
        {"abc", "", "0", 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CCementing::CalcCementVolumes(*string, *well, 1, 1, 0, 1, 1, "5000", c.top, c.bottom, c.excess),
                    c.expected, 1e-6)
            << c.top << "-" << c.bottom;
}

TEST(CCementingTest, CementVolumeRules) {
    auto well = ExampleWell();
    // no components or no sections: 0
    EXPECT_EQ(CCementing::CalcCementVolumes(*StringGrid({{"", "", ""}}), *well, 1, 1, 0, 1, 1, "5000", "0", "5000", "0"),
              0.0);
    EXPECT_EQ(CCementing::CalcCementVolumes(*ExampleString(), *GeometryGrid({{"1", "", "", ""}}), 1, 1, 0, 1, 1, "5000",
                                            "0", "5000", "0"),
              0.0);

    // the only component reaches from the string depth to surface, whatever its length says
    auto single = StringGrid({{"Casing", "7", "6.276", "", "", "26", "8", "10"}});
    EXPECT_NEAR(CCementing::CalcCementVolumes(*single, *well, 1, 1, 0, 1, 1, "5000", "0", "5000", "0"),
                2000 * (8.835 * 8.835 - 49) / 1029.4 + 3000 * (72.25 - 49) / 1029.4, 1e-6);

    // air gap and open water hold no annular volume
    auto offshore = GeometryGrid({{"3", "80", "80", "0"}, {"4", "1080", "1080", "0"}, {"0", "3000", "3000", "8.5"}});
    EXPECT_EQ(CCementing::CalcCementVolumes(*single, *offshore, 1, 1, 0, 1, 1, "3000", "0", "1080", "0"), 0.0);
    EXPECT_NEAR(CCementing::CalcCementVolumes(*single, *offshore, 1, 1, 0, 1, 1, "3000", "0", "3000", "0"),
                1920 * (72.25 - 49) / 1029.4, 1e-6);

    // tool joints blend the OD when the option is on; a bit's OD is cut by 0.5 in
    auto jointed = StringGrid({{"Drill Pipe", "5", "4.276", "6.625", "3.25", "19.5", "6", "1000"}});
    const double blended = 0.87 * 5 + 0.13 * 6.625;
    EXPECT_NEAR(CCementing::CalcCementVolumes(*jointed, *well, 1, 1, 1, 1, 1, "5000", "4000", "5000", "0"),
                1000 * (72.25 - blended * blended) / 1029.4, 1e-6);
    EXPECT_NEAR(CCementing::CalcCementVolumes(*jointed, *well, 1, 1, 0, 1, 1, "5000", "4000", "5000", "0"),
                1000 * (72.25 - 25) / 1029.4, 1e-6);
    auto bit = StringGrid(
        {{"Bit", "8.5", "0", "", "", "120", "0", "1"}, {"Drill Pipe", "5", "4.276", "", "", "19.5", "6", "1"}});
    EXPECT_NEAR(CCementing::CalcCementVolumes(*bit, *well, 1, 1, 0, 1, 1, "5000", "4999", "5000", "0"),
                (72.25 - 64.0) / 1029.4, 1e-9);

    // a type cell that is no list index is a plain section or component
    auto oddTypes = StringGrid({{"Casing", "7", "6.276", "", "", "26", "1e30", "10"}});
    auto oddWell = GeometryGrid({{"-4", "5000", "5000", "8.5"}});
    EXPECT_NEAR(CCementing::CalcCementVolumes(*oddTypes, *oddWell, 1, 1, 0, 1, 1, "5000", "0", "5000", "0"),
                5000 * (72.25 - 49) / 1029.4, 1e-6);

    // millimetres in, the same volume out
    auto metric = StringGrid({{"Casing", "177.8", "159.41", "", "", "38.69", "8", "10"}});
    auto metricWell = GeometryGrid({{"0", "5000", "5000", "215.9"}});
    EXPECT_NEAR(CCementing::CalcCementVolumes(*metric, *metricWell, 1, 1, 0, 2, 1, "5000", "0", "5000", "0"),
                5000 * (72.25 - 49) / 1029.4, 1e-6);
}

TEST(CCementingTest, StringTable) {
    const CementVolumeTables tables =
        CCementing::BuildVolumeTables(*ExampleString(), *ExampleWell(), 1, 1, 0, 1, kDisplacementOpenEnded, "5000",
                                      "420", "60");
    const VolumeTable& table = tables.m_stringTable;
    // two components (the empty entry row does not count), two sections
    ASSERT_EQ(table.Rows(), 2 + 3);
    ASSERT_EQ(table.Cols(), 2 + 6);
    const std::vector<std::vector<std::string>> expected = {
        {"", "Capacities & Displacements", "Capacities & Displacements", "Capacities & Displacements",
         "Capacities & Displacements", "Capacities & Displacements", "Ann. Cap. bbls/ft", "Ann. Cap. bbls/ft"},
        {"", "Description", "Capacity bbls/ft", "Tot Capacity bbls", "Displacement bbls/ft", "Tot Displacement bbls",
         "Casing 8.835\"", "Open Hole 8.5\""},
        // Volumes are the capacities as computed times the lengths, the
        // shown four decimals being display only: collars 2.81^2 / 1029.4 =
        // 0.0076706 bbl/ft x 500 ft = 3.8353 bbl, displacement (6.5^2 -
        // 2.81^2) / 1029.4 = 0.0333727 x 500 = 16.6864 bbl;
        {"1", "Drill Collar", "0.0077", "3.8353", "0.0334", "16.6864", "0.0348", "0.0291"},
        // the drill pipe reaches surface, 4500 ft in the hole: 4.276^2 /
        // 1029.4 = 0.0177620 x 4500 = 79.9289 bbl, (25 - 4.276^2) / 1029.4 =
        // 0.0065240 x 4500 = 29.3581 bbl
        {"2", "Drill Pipe", "0.0178", "79.9289", "0.0065", "29.3581", "0.0515", "0.0459"},
        {"Totals", "", "", "83.7642", "", "46.0445", "", ""},
    };
    for (int row = 0; row < table.Rows(); ++row)
        for (int col = 0; col < table.Cols(); ++col)
            EXPECT_EQ(table.Text(row, col), expected[static_cast<size_t>(row)][static_cast<size_t>(col)])
                << row << "," << col;
    ASSERT_EQ(table.HeadingSpans().size(), 2u);
    EXPECT_EQ(table.HeadingSpans()[0].m_nFirstCol, 1);
    EXPECT_EQ(table.HeadingSpans()[0].m_nLastCol, 5);
    EXPECT_EQ(table.HeadingSpans()[1].m_nFirstCol, 6);
    EXPECT_EQ(table.HeadingSpans()[1].m_nLastCol, 7);
    EXPECT_EQ(table.m_nHeadingRows, 2);
    EXPECT_EQ(table.m_nTotalsRow, 4);
    for (int row = 0; row < table.Rows(); ++row) {
        EXPECT_FALSE(table.IsGrey(row, 0));
        for (int col = 1; col < table.Cols(); ++col)
            EXPECT_TRUE(table.IsGrey(row, col));
    }

    // closed-ended displacement is the whole OD
    const CementVolumeTables closed = CCementing::BuildVolumeTables(
        *ExampleString(), *ExampleWell(), 1, 1, 0, 1, kDisplacementCloseEnded, "5000", "420", "60");
    EXPECT_EQ(closed.m_stringTable.Text(2, 4), "0.0410");
}

TEST(CCementingTest, SectionHeadingsNameMillimetresWithoutAnInchMark) {
    // The inch mark follows a diameter in inches only.
    auto metric = StringGrid({{"Casing", "177.8", "159.41", "", "", "38.69", "8", "10"}});
    auto metricWell = GeometryGrid({{"0", "5000", "5000", "215.9"}});
    const CementVolumeTables inMillimetres = CCementing::BuildVolumeTables(
        *metric, *metricWell, 1, 1, 0, 2, kDisplacementOpenEnded, "5000", "420", "60");
    EXPECT_EQ(inMillimetres.m_sectionTable.Text(1, 1), "Open Hole 215.9 mm");
    const CementVolumeTables inInches = CCementing::BuildVolumeTables(*ExampleString(), *ExampleWell(), 1, 1, 0, 1,
                                                                      kDisplacementOpenEnded, "5000", "420", "60");
    EXPECT_EQ(inInches.m_sectionTable.Text(1, 1), "Casing 8.835\"");
}

TEST(CCementingTest, SectionAndCirculationTables) {
    const CementVolumeTables tables =
        CCementing::BuildVolumeTables(*ExampleString(), *ExampleWell(), 1, 1, 0, 1, kDisplacementOpenEnded, "5000",
                                      "420", "60");
    const std::vector<std::vector<std::string>> sections = {
        {"", "Description", "Capacity bbls/ft", "Tot Capacity bbls", "Annular Volume bbls", "String Capacity bbls",
         "Steel Displacement bbls"},
        // 8.835^2 / 1029.4 x 2000 ft = 151.6558 bbl, 8.5^2 / 1029.4 x 3000 ft
        // = 210.5595 bbl
        {"1", "Casing 8.835\"", "0.0758", "151.6558", "103.0838", "35.5239", "13.0480"},
        {"2", "Open Hole 8.5\"", "0.0702", "210.5595", "129.3229", "48.2402", "32.9964"},
        {"Totals", "", "", "362.2153", "232.4067", "83.7642", "46.0445"},
    };
    ASSERT_EQ(tables.m_sectionTable.Rows(), 4);
    ASSERT_EQ(tables.m_sectionTable.Cols(), 7);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 7; ++col)
            EXPECT_EQ(tables.m_sectionTable.Text(row, col), sections[static_cast<size_t>(row)][static_cast<size_t>(col)])
                << row << "," << col;
    EXPECT_EQ(tables.m_sectionTable.m_nTotalsRow, 3);

    // 420 gpm is 10 bbl/min
    const std::vector<std::vector<std::string>> circulation = {
        {"", "Time (min)", "Strokes"},
        {"Top down", "8.38", "502.59"},
        {"Bottoms Up", "23.24", "1394.44"},
        {"Full Circulation", "31.62", "1897.03"},
    };
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(tables.m_circulationTable.Text(row, col),
                      circulation[static_cast<size_t>(row)][static_cast<size_t>(col)])
                << row << "," << col;
    EXPECT_EQ(tables.m_circulationTable.m_nTotalsRow, -1);
}

TEST(CCementingTest, CirculationFollowsTheFlowAndVolumeUnits) {
    struct Case {
        const char* flow;
        int flowUnit, volumeUnit;
        const char* topDown;
    } cases[] = {
        {"0", 1, 1, "0.00"},
        {"-5", 1, 1, "0.00"},
        {"", 1, 1, "0.00"},
        // 1590 lpm = 419.76 gpm
        {"1590", 2, 1, "8.38"},
        // m^3 volumes against a rate in m^3/min: the same time
        {"420", 1, 2, "8.38"},
    };
    for (const Case& c : cases) {
        const CementVolumeTables tables = CCementing::BuildVolumeTables(
            *ExampleString(), *ExampleWell(), c.volumeUnit, 1, 0, 1, kDisplacementOpenEnded, "5000", c.flow, "60",
            c.flowUnit);
        EXPECT_EQ(tables.m_circulationTable.Text(1, 1), c.topDown) << c.flow << " " << c.flowUnit;
    }
}

TEST(CCementingTest, MetricLabelsAndEmptyGrids) {
    const CementVolumeTables metric = CCementing::BuildVolumeTables(
        *ExampleString(), *ExampleWell(), 2, 3, 0, 1, kDisplacementOpenEnded, "5000", "420", "60");
    EXPECT_EQ(metric.m_stringTable.Text(1, 2), "Capacity m^3/m");
    EXPECT_EQ(metric.m_stringTable.Text(0, 6), "Ann. Cap. m^3/m");
    EXPECT_EQ(metric.m_sectionTable.Text(0, 4), "Annular Volume m^3");

    GridModel noRows(1, 9);
    const CementVolumeTables empty =
        CCementing::BuildVolumeTables(noRows, noRows, 1, 1, 0, 1, kDisplacementOpenEnded, "", "", "");
    EXPECT_EQ(empty.m_stringTable.Rows(), 3);
    EXPECT_EQ(empty.m_stringTable.Text(2, 0), "Totals");
    EXPECT_EQ(empty.m_stringTable.Text(2, 3), "0.0000");
    EXPECT_EQ(empty.m_sectionTable.Rows(), 2);
    EXPECT_EQ(empty.m_circulationTable.Text(3, 2), "0.00");
}
