#include "engines/surveys/CSurveys.h"

#include "base/LocaleFreeNumbers.h"
#include "platform/grid/GridModel.h"
#include "tests/engines/surveys/ToolFrame.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// A tool in a known attitude inside a known earth field, as its six sensors
// read it. Earth frame north, east, down; the tool's z axis along the hole,
// x and y turned by the gravity tool face from high side and right side. The
// accelerometers read the downward unit vector on each axis (times the
// gravity); the magnetometers read the field, their x and y axes pointing the
// opposite way to the accelerometers'.
struct ToolAttitude {
    double inclination, azimuth, toolFace; // degrees; azimuth magnetic
    double dip, field;                     // degrees, microtesla
    double gravity = 1.0;                  // g
};

struct SensorReadings {
    double g[3];
    double h[3]; // microtesla / 100, tool conventions of magnetics code 1
};

SensorReadings Readings(const ToolAttitude& a) {
    const ToolFrame tool(a.inclination, a.azimuth, a.toolFace);
    const double dip = a.dip * M_PI / 180.0;
    const double f = a.field / 100.0;
    const double b[3] = {f * std::cos(dip), 0.0, f * std::sin(dip)};
    SensorReadings r;
    r.g[0] = a.gravity * tool.x[2];
    r.g[1] = a.gravity * tool.y[2];
    r.g[2] = a.gravity * tool.z[2];
    r.h[0] = -ToolFrame::Along(tool.x, b);
    r.h[1] = -ToolFrame::Along(tool.y, b);
    r.h[2] = ToolFrame::Along(tool.z, b);
    return r;
}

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
                    PutReadings(grid, 2, 2, Columns(Readings(a), magUnit, accelUnit, zSign));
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
    PutReadings(grid, 2, 2, Columns(Readings({30, 359, 20, 70, 50}), 1, 1, 1));
    int row = 2, flag = 1;
    double tac = 3.0;
    surveys.CalcRawSurvey(grid, &row, &flag, &tac, 1, 1, 1);
    EXPECT_EQ(grid.TextMatrix(2, 9), "2.00");
    tac = -5.0;
    PutReadings(grid, 2, 2, Columns(Readings({30, 2, 20, 70, 50}), 1, 1, 1));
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
            PutReadings(grid, 2, 2, Columns(Readings(a), magUnit, 1, 1));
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
    // azimuth is off, the corrected one is back on the true azimuth. A dip
    // below 0.2 rad (8 degrees) starts the search on the other side of zero.
    CSurveys surveys;
    for (const ToolAttitude& a : kAttitudes) {
        SCOPED_TRACE(a.inclination);
        SensorReadings readings = Readings(a);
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
        SensorReadings readings = Readings(a);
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
