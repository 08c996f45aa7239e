#include "engines/surveys/CSurveys.h"

#include "base/LocaleFreeNumbers.h"
#include "engines/surveys/SurveyCorrections.h"
#include "platform/grid/GridModel.h"
#include "tests/engines/surveys/ToolFrame.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The six grid columns as a tool of the given magnetics and accelerometer
// unit code and Z-axis sign reports them.
std::array<double, 6> Columns(const SensorReadings& r, int magUnit, int accelUnit, int zSign) {
    const double ga = accelUnit == 2 ? 1000.0 : 1.0;
    double gx = r.g[0] * ga, gy = r.g[1] * ga, gz = r.g[2] * ga * zSign;
    double h1 = r.h[0], h2 = r.h[1], h3 = r.h[2];
    switch (magUnit) {
    case 2: return {gx, gy, gz, -100 * h1, -100 * h2, 100 * h3};
    case 3: return {gx, gy, gz, -1e5 * h1, -1e5 * h2, 1e5 * h3};
    case 4: return {gx, gy, gz, 1e5 * h1, 1e5 * h2, 1e5 * h3};
    case 5: return {r.g[2] * ga, r.g[0] * ga, r.g[1] * ga * zSign, h3, -h1, -h2}; // axes exchanged
    case 6: return {gx, gy, gz, h1, -h2, h3};
    default: return {gx, gy, gz, h1, h2, h3};
    }
}

GridModel RawGrid(int rows) { return GridModel(rows + 1, 29); }

void PutReadings(GridModel& grid, int row, int firstColumn, const std::array<double, 6>& columns) {
    grid.SetTextMatrix(row, 1, FormatInt(row * 100));
    for (int k = 0; k < 6; ++k)
        grid.SetTextMatrix(row, firstColumn + k, FormatFixed(columns[static_cast<size_t>(k)], 10));
}

double Cell(const GridModel& grid, int row, int col) { return CAtof(grid.TextMatrix(row, col)); }

const ToolAttitude kAttitudes[] = {
    {35.25, 123.45, 47.5, 72.0, 50.0},  {90.0, 10.0, 300.0, 58.0, 48.0}, {120.0, 250.5, 10.0, -20.0, 30.0},
    {5.0, 359.75, 180.0, 72.0, 50.0},  {60.0, 250.5, 10.0, 8.0, 30.0},
};

} // namespace

TEST(CSurveysRawSensors, ReadingsConvertBackToTheAttitudeForEveryToolConvention) {
    CSurveys surveys;
    for (int magUnit = 1; magUnit <= 6; ++magUnit) {
        for (int accelUnit : {1, 2}) {
            for (int zSign : {1, -1}) {
                for (const ToolAttitude& a : kAttitudes) {
                    SCOPED_TRACE(testing::Message() << "code " << magUnit << " accel " << accelUnit << " z "
                                                    << zSign << " inc " << a.inclination << " azi " << a.azimuth);
                    GridModel grid = RawGrid(2);
                    PutReadings(grid, 2, 2, Columns(SensorReadingsOf(a), magUnit, accelUnit, zSign));
                    int row = 2, flag = 1;
                    double tac = 0.0;
                    surveys.CalcRawSurvey(grid, &row, &flag, &tac, magUnit, accelUnit, zSign);
                    EXPECT_NEAR(Cell(grid, 2, 8), a.inclination, 1e-4);
                    EXPECT_NEAR(Cell(grid, 2, 9), a.azimuth, 1e-4);
                    EXPECT_NEAR(Cell(grid, 2, 14), a.field, 1e-4);
                    EXPECT_NEAR(Cell(grid, 2, 15), a.gravity, 1e-4);
                    EXPECT_NEAR(Cell(grid, 2, 16), a.dip, 1e-4);
                    EXPECT_NEAR(Cell(grid, 2, 17), a.toolFace, 1e-4);
                }
            }
        }
    }
}

TEST(CSurveysRawSensors, CellTexts) {
    struct Case {
        const char* what;
        std::array<double, 6> columns;
        int magUnit, accelUnit;
        double tac;
        int col;
        const char* text;
    } cases[] = {
        {"straight down", {0, 0, 1, 0.2, 0, 0.4}, 1, 1, 0, 8, "0.00"},
        {"straight up", {0, 0, -1, 0.2, 0, 0.4}, 1, 1, 0, 8, "180.00"},
        {"milli-g", {0, 0, 1000, 0.2, 0, 0.4}, 1, 2, 0, 15, "1.0000"},
        {"field in microtesla", {0, 0, 1, -30, -40, 0}, 2, 1, 0, 14, "50.0000"},
        {"field in nanotesla", {0, 0, 1, -30000, -40000, 0}, 3, 1, 0, 14, "50.0000"},
    };
    CSurveys surveys;
    for (const Case& c : cases) {
        GridModel grid = RawGrid(2);
        PutReadings(grid, 2, 2, c.columns);
        int row = 2, flag = 1;
        surveys.CalcRawSurvey(grid, &row, &flag, &c.tac, c.magUnit, c.accelUnit, 1);
        EXPECT_EQ(grid.TextMatrix(2, c.col), c.text) << c.what;
    }
}

TEST(CSurveysRawSensors, AzimuthCorrectionWrapsThroughNorth) {
    CSurveys surveys;
    GridModel grid = RawGrid(2);
    PutReadings(grid, 2, 2, Columns(SensorReadingsOf({30, 359, 20, 70, 50}), 1, 1, 1));
    int row = 2, flag = 1;
    double tac = 3.0;
    surveys.CalcRawSurvey(grid, &row, &flag, &tac, 1, 1, 1);
    EXPECT_EQ(grid.TextMatrix(2, 9), "2.00");
    tac = -5.0;
    PutReadings(grid, 2, 2, Columns(SensorReadingsOf({30, 2, 20, 70, 50}), 1, 1, 1));
    surveys.CalcRawSurvey(grid, &row, &flag, &tac, 1, 1, 1);
    EXPECT_EQ(grid.TextMatrix(2, 9), "357.00");
}

TEST(CSurveysRawSensors, RowWithoutAllReadingsIsEmptiedButTheTieOnKeepsItsAngles) {
    CSurveys surveys;
    for (int row : {1, 2}) {
        GridModel grid = RawGrid(2);
        for (int col = 8; col <= 17; ++col)
            grid.SetTextMatrix(row, col, "9.99");
        int flag = 0;
        double tac = 0.0;
        surveys.CalcRawSurvey(grid, &row, &flag, &tac, 1, 1, 1);
        EXPECT_EQ(grid.TextMatrix(row, 8), row == 1 ? "9.99" : "");
        EXPECT_EQ(grid.TextMatrix(row, 9), row == 1 ? "9.99" : "");
        for (int col = 10; col <= 17; ++col)
            EXPECT_EQ(grid.TextMatrix(row, col), "") << row << " " << col;
    }
}

TEST(CSurveysRawSensors, ZeroReadingsLeaveEmptyCellsNotNotANumber) {
    CSurveys surveys;
    GridModel grid = RawGrid(2);
    PutReadings(grid, 2, 2, {0, 0, 0, 0, 0, 0});
    int row = 2, flag = 1;
    double tac = 0.0, field = 50.0, dip = 70.0;
    surveys.CalcRawSurvey(grid, &row, &flag, &tac, 1, 1, 1);
    surveys.CalcShortCollarCorrection(grid, &row, &flag, &field, &dip, &tac, 1, 1, 1);
    for (int col = 8; col <= 19; ++col) {
        EXPECT_EQ(grid.TextMatrix(2, col).find("nan"), std::string::npos) << col;
        EXPECT_EQ(grid.TextMatrix(2, col).find("inf"), std::string::npos) << col;
    }
    EXPECT_EQ(grid.TextMatrix(2, 8), "");
    EXPECT_EQ(grid.TextMatrix(2, 11), "");
}

TEST(CSurveysRawSensors, ShortCollarCorrectionOnReadingsThatMatchTheReferences) {
    CSurveys surveys;
    for (int magUnit = 1; magUnit <= 6; ++magUnit) {
        for (const ToolAttitude& a : kAttitudes) {
            SCOPED_TRACE(testing::Message() << "code " << magUnit << " inc " << a.inclination);
            GridModel grid = RawGrid(2);
            PutReadings(grid, 2, 2, Columns(SensorReadingsOf(a), magUnit, 1, 1));
            int row = 2, flag = 1;
            double tac = 0.0, field = a.field, dip = a.dip;
            surveys.CalcRawSurvey(grid, &row, &flag, &tac, magUnit, 1, 1);
            surveys.CalcShortCollarCorrection(grid, &row, &flag, &field, &dip, &tac, magUnit, 1, 1);
            // The search ends one 1e-6 step off the best axial value; over
            // the weak horizontal field of the upward hole in the southern
            // hemisphere (inclination 120, dip -20, 30 microtesla) that step
            // is worth 0.0002 degrees of azimuth, elsewhere under 0.0001.
            EXPECT_NEAR(Cell(grid, 2, 19), 0.0, a.inclination > 90 ? 3e-4 : 1e-4);
            EXPECT_NEAR(Cell(grid, 2, 11), a.azimuth, 0.005);
            EXPECT_NEAR(Cell(grid, 2, 12), a.field, 1e-3);
            EXPECT_NEAR(Cell(grid, 2, 13), a.dip, 1e-3);
        }
    }
}

TEST(CSurveysRawSensors, ShortCollarCorrectionRemovesAnAxialMagnetisation) {
    // The drill string adds 2 microtesla along the tool axis: the measured
    // azimuth is off, the corrected one is back on the true azimuth.
    CSurveys surveys;
    for (const ToolAttitude& a : kAttitudes) {
        SCOPED_TRACE(a.inclination);
        SensorReadings readings = SensorReadingsOf(a);
        readings.h[2] += 0.02;
        GridModel grid = RawGrid(2);
        PutReadings(grid, 2, 2, Columns(readings, 1, 1, 1));
        int row = 2, flag = 1;
        double tac = 0.0, field = a.field, dip = a.dip;
        surveys.CalcRawSurvey(grid, &row, &flag, &tac, 1, 1, 1);
        surveys.CalcShortCollarCorrection(grid, &row, &flag, &field, &dip, &tac, 1, 1, 1);
        double corrected = Cell(grid, 2, 11);
        EXPECT_NEAR(std::remainder(corrected - a.azimuth, 360.0), 0.0, 0.006);
        EXPECT_NEAR(Cell(grid, 2, 19), Cell(grid, 2, 9) - corrected, 0.005); // column 11 has two decimals
    }
}

// Readings made from a known attitude and field (the tool-frame model of
// ToolFrame.h) with an axial magnetisation larger than the earth's axial field
// and of the other sign: the measured axial reading has the wrong sign. Of
// the two axial values that fit the reference total field, the one whose dip
// fits the reference dip is the earth's (Russell and Roesler, SPE 13476):
// the corrected azimuth is the true one and the corrected dip the reference.
// Earth's axial field B (cos d sin I cos A + sin d cos I), by hand:
TEST(CSurveysRawSensors, ShortCollarTakesTheAxialValueWhoseDipFitsWhenTheSignFlips) {
    struct Case {
        ToolAttitude attitude;
        double interference; // microtesla along the tool axis
    } cases[] = {
        // 50 (cos 65 sin 60 cos 100 + sin 65 cos 60) = +19.48 uT, measured -10.52
        {{60.0, 100.0, 47.5, 65.0, 50.0}, -30.0},
        // 50 (cos 72 sin 35 cos 200 + sin 72 cos 35) = +30.62 uT, measured -14.38
        {{35.0, 200.0, 120.0, 72.0, 50.0}, -45.0},
        // southern hemisphere: 45 (cos(-40) sin 70 cos 30 + sin(-40) cos 70) = +18.16 uT
        {{70.0, 30.0, 300.0, -40.0, 45.0}, -30.0},
        // 50 (cos 30 sin 40 cos 160 + sin 30 cos 40) = -7.00 uT, measured +13.00
        {{40.0, 160.0, 200.0, 30.0, 50.0}, 20.0},
        // Horizontal (no axial gravity): both axial values give the same dip,
        // so the measured sign decides; 50 cos 60 cos 30 = +21.65 uT stays positive.
        {{90.0, 30.0, 10.0, 60.0, 50.0}, 5.0},
    };
    CSurveys surveys;
    for (const Case& c : cases) {
        const ToolAttitude& a = c.attitude;
        SCOPED_TRACE(testing::Message() << "inc " << a.inclination << " azi " << a.azimuth);
        SensorReadings readings = SensorReadingsOf(a);
        readings.h[2] += c.interference / 100.0;
        // MSA grid: columns 3-8 readings, 13 the measured dip, 14 the gravity.
        GridModel msa(3, 19);
        PutReadings(msa, 1, 3, Columns(readings, 1, 1, 1));
        msa.SetTextMatrix(1, 14, "1.0000");
        GridModel grid = RawGrid(2);
        PutReadings(grid, 2, 2, Columns(readings, 1, 1, 1));
        int row = 2, flag = 1, msaRow = 1;
        double tac = 0.0, field = a.field, dip = a.dip;
        surveys.CalcRawSurvey(grid, &row, &flag, &tac, 1, 1, 1);
        msa.SetTextMatrix(1, 13, grid.TextMatrix(2, 16));
        surveys.CalcShortCollarCorrection(grid, &row, &flag, &field, &dip, &tac, 1, 1, 1);
        surveys.CalcMsaShortCollar(msa, &msaRow, &field, &dip, &tac, 1, 1, 1);
        EXPECT_GT(std::fabs(std::remainder(Cell(grid, 2, 9) - a.azimuth, 360.0)), 1.0) << "the measured azimuth is off";
        EXPECT_NEAR(std::remainder(Cell(grid, 2, 11) - a.azimuth, 360.0), 0.0, 0.006);
        EXPECT_NEAR(Cell(grid, 2, 12), a.field, 1e-3);
        EXPECT_NEAR(Cell(grid, 2, 13), a.dip, 1e-3);
        EXPECT_NEAR(std::remainder(Cell(msa, 1, 15) - a.azimuth, 360.0), 0.0, 0.006);
        EXPECT_NEAR(Cell(msa, 1, 17), a.dip, 1e-3);
        EXPECT_NEAR(Cell(msa, 1, 18), SensorReadingsOf(a).h[2], 2e-5) << "the earth's axial field";
    }
}

// The correction cannot tell the azimuth where the hole runs near horizontal
// magnetic east-west (the axial field is near zero whatever the azimuth):
// inside 15 degrees of that line, |sin I sin A| >= cos 15 = 0.9659.
TEST(CSurveysRawSensors, NearHorizontalEastWestIsIllConditioned) {
    struct Case {
        double inclination, magneticAzimuth;
        bool illConditioned;
    } cases[] = {
        {88.0, 85.0, true},   // sin 88 sin 85 = 0.9956
        {90.0, 270.0, true},  // due west, horizontal
        {92.0, 100.0, true},  // just past horizontal, 10 deg off east
        {80.0, 80.0, true},   // 0.9698
        {75.0, 75.0, false},  // 0.9330: outside the cone
        {90.0, 60.0, false},  // 0.8660
        {60.0, 90.0, false},  // 0.8660
        {88.0, 5.0, false},   // horizontal, north
        {0.0, 90.0, false},   // vertical
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortCollarIllConditioned(c.inclination, c.magneticAzimuth), c.illConditioned)
            << c.inclination << " / " << c.magneticAzimuth;
}

TEST(CSurveysRawSensors, ShortCollarWithoutAllReadingsEmptiesItsColumns) {
    CSurveys surveys;
    GridModel grid = RawGrid(2);
    for (int col : {11, 12, 13, 19})
        grid.SetTextMatrix(2, col, "1.0");
    int row = 2, flag = 0;
    double tac = 0.0, field = 50.0, dip = 70.0;
    surveys.CalcShortCollarCorrection(grid, &row, &flag, &field, &dip, &tac, 1, 1, 1);
    for (int col : {11, 12, 13, 19})
        EXPECT_EQ(grid.TextMatrix(2, col), "") << col;
    // A grid too narrow for the raw listing is left alone.
    GridModel narrow(3, 13);
    narrow.SetTextMatrix(2, 11, "1.0");
    flag = 1;
    surveys.CalcShortCollarCorrection(narrow, &row, &flag, &field, &dip, &tac, 1, 1, 1);
    EXPECT_EQ(narrow.TextMatrix(2, 11), "1.0");
}

TEST(CSurveysRawSensors, MultiStationRowSearch) {
    // Readings in columns 3 to 8, measured dip in 13 and total gravity in 14.
    CSurveys surveys;
    for (const ToolAttitude& a : kAttitudes) {
        SCOPED_TRACE(a.inclination);
        SensorReadings readings = SensorReadingsOf(a);
        const double trueAxial = readings.h[2];
        readings.h[2] += 0.02;
        GridModel grid(3, 19);
        PutReadings(grid, 1, 3, Columns(readings, 1, 1, 1));
        grid.SetTextMatrix(1, 13, FormatFixed(a.dip, 4));
        grid.SetTextMatrix(1, 14, "1.0000");
        int row = 1;
        double tac = 0.0, field = a.field, dip = a.dip;
        surveys.CalcMsaShortCollar(grid, &row, &field, &dip, &tac, 1, 1, 1);
        EXPECT_NEAR(std::remainder(Cell(grid, 1, 15) - a.azimuth, 360.0), 0.0, 0.006);
        EXPECT_NEAR(Cell(grid, 1, 16), a.field, 1e-3);
        EXPECT_NEAR(Cell(grid, 1, 17), a.dip, 1e-3);
        EXPECT_NEAR(Cell(grid, 1, 18), trueAxial, 2e-5);
    }
}
