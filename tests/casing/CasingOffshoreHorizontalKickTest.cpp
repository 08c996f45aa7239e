// The gas kick of an offshore horizontal well's 9 5/8 in intermediate string,
// entered as an engineer enters it: the casing program of four rows pasted
// from a spreadsheet, the pore and fracture prognosis typed by TVD, the kick
// inputs in the kick-tolerance grid and the influx depth typed in the load
// data. The 12 1/4 in hole builds at 3 deg/100 ft from 7,500 ft to 89.40 deg
// at the shoe, 10,480 ft MD (TVD 9,409.75 ft); the 8 1/2 in horizontal hole
// below it, drilled with 10.9 ppg mud and a 6 3/4 in BHA, undulates to TD at
// 16,000 ft MD (TVD 9,423.02 ft), 0.18 ft of TVD below the shoe at
// 13,500 ft MD. Pore pressure 10.6 ppg there; kick intensity 0.5 ppg, 50 bbl,
// gas 0.11 psi/ft; 350 ft of sea water. Field (ft, psi, ppg, in, bbl) and
// metric (m, kPa, kg/m3, mm, m3) projects.

#include "casing/CasingProgramModel.h"

#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"
#include "document/ProjectDocument.h"
#include "tests/casing/CasingModelFixture.h"
#include "tests/casing/CasingResultRows.h"
#include "tests/casing/CasingTestProject.h"
#include "tests/casing/TextbookUnits.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Row = CasingProgramModel;

using namespace textbook_units;

// The textbook's annular capacity, (D^2 - d^2) / 1029.4 bbl/ft, of the
// 8 1/2 in hole around the 6 3/4 in BHA.
constexpr double kKickCapacity = (8.5 * 8.5 - 6.75 * 6.75) / 1029.4;

// The gas kick worked independently of the program (Bourgoyne et al.,
// Applied Drilling Engineering, ch. 7): the formation pressure at the
// influx (TVD D) is the larger of the pore pressure and the kick's mud plus
// the intensity; at a TVD x above the influx the top of the gas stands at
// Boyle's law on absolute pressures (a = 14.696 psi, Fa = F + a):
// B/2 + sqrt(B^2/4 + Gm Fa h / Ca) - a, B = Fa - Gm (D - x), but never
// above F less the gas column from the influx up to x (gas cannot stand
// below the hole); below the influx's TVD the mud stands between.
struct HandKick {
    double poreEmw, mud, intensity, volume, gas, influxTvd;
    double Formation() const {
        return std::max(0.052 * poreEmw * influxTvd, 0.052 * (mud + intensity) * influxTvd);
    }
    double At(double x) const {
        const double f = Formation();
        const double gm = 0.052 * mud;
        if (x > influxTvd)
            return f + gm * (x - influxTvd);
        const double a = 14.696;
        const double b = f + a - gm * (influxTvd - x);
        const double boyle = b / 2.0 + std::sqrt(b * b / 4.0 + gm * (f + a) * volume / kKickCapacity) - a;
        return std::min(boyle, f - gas * (influxTvd - x));
    }
};

// The inclination (deg) at the end of a minimum-curvature course of
// `course` ft from 89.40 deg that changes the TVD by `drop` ft: TVD change =
// course / 2 (cos i1 + cos i2) x RF, RF = tan(dl / 2) / (dl / 2), found by
// bisection.
double InclinationToDrop(double drop, double course) {
    const double i1 = 89.40 * M_PI / 180.0;
    auto tvdChange = [&](double i2) {
        const double dl = std::fabs(i2 - i1);
        const double rf = dl > 1e-12 ? std::tan(dl / 2.0) / (dl / 2.0) : 1.0;
        return course / 2.0 * (std::cos(i1) + std::cos(i2)) * rf;
    };
    double low = 60.0 * M_PI / 180.0, high = 120.0 * M_PI / 180.0; // the change falls as i2 grows
    for (int k = 0; k < 200; ++k) {
        const double mid = 0.5 * (low + high);
        (tvdChange(mid) > drop ? low : high) = mid;
    }
    return 0.5 * (low + high) * 180.0 / M_PI;
}

struct OffshoreHorizontal : CasingModelFixture {
    static constexpr double kShoeMd = 10480.0;
    static constexpr double kShoeTvd = 9409.75;

    // A depth with its decimals in the project's unit.
    static std::string Fixed(double v) { return FormatFixed(v, 6); }

    // The listing: vertical to 7,500 ft, the build to the shoe, then the
    // horizontal hole through the given (MD, inclination, TVD) stations.
    void TypeSurveys(const std::vector<std::array<double, 3>>& horizontal) {
        // Radius 5,729.58 / 3 = 1,909.86 ft: 7,500 + R sin 89.40 deg.
        std::vector<Station> stations{{0.0, 0.0, 0.0}, {7500.0, 0.0, 7500.0}, {kShoeMd, 89.40, kShoeTvd}};
        for (const auto& [md, inc, tvd] : horizontal)
            stations.push_back({md, inc, tvd});
        SetListing(stations);
    }

    // A prognosis typed by TVD: (TVD ft, EMW ppg) rows; the MD column holds
    // the MD the pressure-gradients window gives a TVD reached once.
    std::string Prognosis(std::initializer_list<std::array<double, 3>> rows) const {
        std::string text;
        for (const auto& [md, tvd, ppg] : rows)
            text += (md > 0.0 ? Text(L(md)) : std::string()) + "|" + Text(L(tvd)) + "||" + Text(Mw(ppg)) + "|$";
        return text + "||||#";
    }

    // The program as the engineer's spreadsheet holds it, hole, casing, BHA,
    // MD and then the mud of each row's hole in the MW column, pasted at the
    // first cell of the empty grid.
    void PasteProgram(double nextMud) {
        auto line = [&](double hole, double casing, double bha, double md, double mw) {
            std::string text = Text(D(hole)) + "\t" + Text(D(casing)) + "\t" + Text(D(bha)) + "\t" + Text(L(md));
            for (int col = Row::m_nColTVD; col < Row::m_nColMW; ++col)
                text += "\t";
            return text + "\t" + Text(Mw(mw)) + "\r\n";
        };
        ui.SetClipboardText(line(26.0, 20.0, 9.5, 1500.0, 9.0) + line(17.5, 13.375, 9.5, 5000.0, 9.6) +
                            line(12.25, 9.625, 8.0, kShoeMd, 9.8) + line(8.5, 5.5, 6.75, 16000.0, nextMud));
        model->m_gridCasingProgram.Select(1, 1);
        model->SetMenuTarget(Row::m_nTargetProgram);
        model->PasteIntoGrid();
    }

    // Opens the window on the well, pastes the program, chooses the 9 5/8 in
    // row as the engineer clicks it and types its string and the influx.
    void Open(bool inMetric, double influxMd, double nextMud = 10.9, double intensity = 0.5,
              const std::vector<std::array<double, 3>>& horizontal = {{13500.0, 90.593, 9409.93},
                                                                       {16000.0, 88.807, 9423.02}},
              double poreAtTd = 10.6) {
        metric = inMetric;
        doc = NewCasingTestProject(metric);
        doc->m_strCasingLoads = scratch.File("Casing_Loads0.txt");
        TypeSurveys(horizontal);
        PressureGradientData& g = doc->m_pressureGradients;
        g.m_bDepthByMd = 0; // the prognosis comes by TVD
        // The water depth is the project's one, typed in the pressure gradients.
        g.m_strWaterDepth = Text(L(350.0));
        // 9,000 ft TVD is reached in the build at 7,500 + 100 x asin(1,500 /
        // 1,909.86) / 3 = 9,225.40 ft MD; the deepest rows lie below the well.
        g.m_strPoreTable = Prognosis({{1500.0, 1500.0, 8.6}, {5000.0, 5000.0, 9.2}, {9225.40, 9000.0, 10.6},
                                      {0.0, 9500.0, poreAtTd}, {0.0, 9700.0, poreAtTd}});
        g.m_strFracTable = Prognosis({{1500.0, 1500.0, 12.5}, {5000.0, 5000.0, 14.0}, {9225.40, 9000.0, 15.5},
                                      {0.0, 9500.0, 15.6}, {0.0, 9700.0, 15.6}});
        model = std::make_unique<CasingProgramModel>(*doc);
        model->OnInitDialog();

        PasteProgram(nextMud);
        // The engineer clicks the 9 5/8 in row: the window shows its grids.
        model->m_gridCasingProgram.Select(3, 1);
        model->OnCurrentStringChange(model->m_nShownString, model->m_gridCasingProgram.Row());
        TypeNinePointFiveEighthsL80(kShoeMd);
        // Then the kick inputs of the kick-tolerance grid, cell by cell:
        // intensity, volume, gas gradient and sea water. Each
        // edit runs the casing program's pass again (its kick tolerances).
        GridModel& kick = model->m_gridKickTolerance;
        const std::pair<int, std::string> typed[] = {
            {Row::m_nColKickIntensity, Text(Mw(intensity))},
            {Row::m_nColKickVolume, Text(V(50.0))},
            {Row::m_nColGasGradient, Text(metric ? 0.11 / kPsiPerKpa / kMetresPerFoot : 0.11)},
            {Row::m_nColSeawaterDensity, Text(Mw(8.6))}};
        for (const auto& [col, text] : typed) {
            kick.SetTextMatrix(1, col, text);
            model->OnAfterEditKickTolerance(1, col);
        }
        // The load data of the string take the kick inputs as the engineer
        // types them there too.
        SetLoad(Row::m_nRowKickIntensity, Text(Mw(intensity)));
        SetLoad(Row::m_nRowKickVolume, Text(V(50.0)));
        SetLoad(Row::m_nRowGasGradient, Text(metric ? 0.11 / kPsiPerKpa / kMetresPerFoot : 0.11));
        SetLoad(Row::m_nRowInfluxDepth, Text(L(influxMd)));
        model->OnAfterEditLoadData(Row::m_nRowInfluxDepth, 1);
    }

    std::vector<std::string> ResultAtFeet(double ft) const {
        const auto rows = CasingResultRows(doc->m_strCasingLoads);
        std::vector<std::string> row = CasingResultAtFeet(rows, ft);
        if (row.empty()) {
            ADD_FAILURE() << "no results row at " << ft << " ft";
            row.resize(40);
        }
        return row;
    }
    double InternalAt(double ft) const { return CAtof(ResultAtFeet(ft)[13]); }

    // The shoe's section typed with 6,865.45 psi burst and 4,750 psi
    // collapse, pulled with an overpull of `lbf`, ratings derated by
    // temperature or not, and the overpull case run: true when it ran.
    bool PullTheShoe(double lbf, bool derating) {
        const double kpa = metric ? 1.0 / kPsiPerKpa : 1.0;
        GridModel& props = model->m_gridCasingProperties;
        props.SetTextMatrix(1, Row::m_nColPipeBurst, Text(6865.45 * kpa));
        props.SetTextMatrix(1, Row::m_nColPipeCollapse, Text(4750.0 * kpa));
        SetLoad(Row::m_nRowOverpull, Text(lbf / Units::PoundsPerForceCaption(doc->m_nWeightUnit)));
        SetLoad(Row::m_nRowTempDerating, derating ? "YES" : "NO");
        return model->OnCalculate("Overpull force - Axial");
    }
};

// Field and metric, the influx typed 0.18 ft of TVD below the shoe
// (13,500 ft MD) and at TD (16,000 ft MD). Worked by hand (HandKick):
//  - 13,500 ft, D = 9,409.93: pore 0.052 x 10.6 x D = 5,186.75 psi; the
//    kick's F = 0.052 x 11.4 x D = 5,578.21. Shoe (x = 9,409.75): Boyle's
//    law puts 6,514.18 there, above F less 0.18 ft of gas: 5,578.19.
//    Surface, on absolute pressures: Fa = 5,592.90, B = 5,592.90 - 0.5668 x
//    9,409.93 = 259.35, Gm Fa h / Ca = 0.5668 x 5,592.90 x 50 / 0.0259253 =
//    6,113,830: 2,605.69 psia, 2,591.00 psi (gauge Boyle's law, which the
//    gas does not obey, would give 2,594.72).
//  - 16,000 ft, D = 9,423.02: F = 5,585.97; shoe 5,585.97 - 0.11 x 13.27 =
//    5,584.51; surface 2,592.89 (gauge: 2,596.62).
// With the pore pressure alone standing for F (5,186.75 and 5,194.17 psi)
// the shoe read 5,186.73 and 5,192.51: 7.0 % light.
TEST_F(OffshoreHorizontal, TheShoeLevelWithTheInfluxSeesTheKicksFormationPressure) {
    struct Case {
        double influxMd, influxTvd, shoe, surface;
    } cases[] = {
        {13500.0, 9409.93, 5578.19, 2591.00},
        {16000.0, 9423.02, 5584.51, 2592.89},
    };
    for (bool inMetric : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(inMetric ? "metric" : "field") + ", influx at " + std::to_string(c.influxMd));
            Open(inMetric, c.influxMd);
            const HandKick hand{10.6, 10.9, 0.5, 50.0, 0.11, c.influxTvd};
            EXPECT_NEAR(hand.At(kShoeTvd), c.shoe, 0.005);
            EXPECT_NEAR(hand.At(0.0), c.surface, 0.005);
            ASSERT_TRUE(model->OnCalculate("Gas Kick Profile - Burst")) << model->m_strCalculationStatus;
            // Psi to two decimals in either project; the metric inputs carry
            // their conversions (a hundredth of a psi or so).
            const double tolerance = inMetric ? 0.02 : 0.01;
            EXPECT_NEAR(InternalAt(kShoeMd), c.shoe, tolerance);
            EXPECT_NEAR(InternalAt(0.0), c.surface, tolerance);
        }
}

// The influx at TD, its TVD swept from 200 ft above the shoe's (a hole that
// climbs to TD) to 200 ft below it, with the next section's mud plus the
// intensity above the 10.6 ppg pore pressure (10.9 + 0.5) and below it
// (9.8 + 0.5, where the pore pressure drives the kick): at every depth of
// the string the load is the hand-worked kick (one formation pressure, the
// gas never below the hole, the mud between where the influx stands above).
TEST_F(OffshoreHorizontal, EveryInfluxTvdAroundTheShoeTakesOneFormationPressure) {
    for (bool inMetric : {false, true})
        for (double nextMud : {10.9, 9.8})
            for (double offset : {-200.0, -100.0, -50.0, -0.18, 0.0, 0.18, 50.0, 100.0, 200.0}) {
                SCOPED_TRACE(std::string(inMetric ? "metric" : "field") + ", next mud " + std::to_string(nextMud) +
                             ", influx " + std::to_string(offset) + " ft below the shoe's TVD");
                // One station at TD whose inclination takes the hole from
                // 89.40 deg at the shoe to the influx's TVD over 5,520 ft by
                // minimum curvature (the listing is a consistent survey).
                const double influxTvd = kShoeTvd + offset;
                const double inc = InclinationToDrop(offset, 16000.0 - kShoeMd);
                Open(inMetric, 16000.0, nextMud, 0.5, {{16000.0, inc, influxTvd}});
                ASSERT_TRUE(model->OnCalculate("Gas Kick Profile - Burst")) << model->m_strCalculationStatus;
                const HandKick hand{10.6, nextMud, 0.5, 50.0, 0.11, influxTvd};
                const auto rows = CasingResultRows(doc->m_strCasingLoads);
                ASSERT_GT(rows.size(), 100u);
                for (size_t i = 1; i < rows.size(); ++i) {
                    const double tvd = CAtof(rows[i][1]);
                    const double expected = hand.At(tvd);
                    EXPECT_NEAR(CAtof(rows[i][13]), expected, inMetric ? 0.03 : 0.015)
                        << "at " << rows[i][0] << " ft MD, " << rows[i][1] << " ft TVD";
                }
            }
}

// The ratings the design run compares at the shoe of the 9 5/8 in 47 lb/ft
// L-80 string (As 13.57236 in^2, 80,000 psi; 6,865.45 psi burst and 4,750
// collapse typed) pulled with an overpull of r x As x Yp, field and metric.
// Worked by hand on the API ellipse (API 5C3 / TR 5C3): r 0.9, with the
// string's own 9.8 ppg mud inside, 0.052 x 9.8 x 9,409.75 = 4,795.21 psi at
// the shoe, collapse is rated at (Sa + pi) / Yp = 0.9 + 0.059940 = 0.959940
// (API TR 5C3 / ISO 10400): reduced yield 6,064.42, whose regime limits have
// lost their order, so the yield-strength collapse 2 x 6,064.42 x 19.3919 /
// 20.3919^2 = 565.62 psi (1,316.93 of the tension alone would be 2.3 times
// that), which takes the typed 4,750 (the API table's rounding of 4,754.04)
// down to 4,750 x 565.62 / 4,754.04 = 565.14; burst as typed (the ellipse would credit the tension with 7.6 %, which the
// design does not take); r 1.0, collapse 0, burst 6,865.45; r 1.1, collapse
// 0, burst 6,865.45 x (sqrt(0.0925) + 0.55) = 5,864.05; r 1.2, both 0. From
// r 1.0 the shoe says the pipe has yielded. Above the shoe the buoyed
// weight of the string (about 376 klbs) puts the top beyond yield in every
// case, and the status line says so.
TEST_F(OffshoreHorizontal, RatingsOfAPipePulledToAndBeyondYield) {
    struct Case {
        double ratio, collapse, burst;
    } cases[] = {{0.9, 565.14, 6865.45}, {1.0, 0.0, 6865.45}, {1.1, 0.0, 5864.05}, {1.2, 0.0, 0.0}};
    const double steel = 3.141592654 / 4.0 * (9.625 * 9.625 - 8.681 * 8.681);
    for (bool inMetric : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(inMetric ? "metric" : "field") + ", Sa/Yp " + std::to_string(c.ratio));
            Open(inMetric, 16000.0);
            // A thousandth of a pound more than r x As x Yp: the typed
            // overpull's last digit never rounds it below yield.
            const double lbf = c.ratio * 80000.0 * steel + 0.001;
            ASSERT_TRUE(PullTheShoe(lbf, false)) << model->m_strCalculationStatus;
            const auto rows = CasingResultRows(doc->m_strCasingLoads);
            const std::vector<std::string> shoe = CasingResultAtFeet(rows, kShoeMd);
            ASSERT_FALSE(shoe.empty());
            EXPECT_NEAR(CAtof(shoe[16]), lbf / 1000.0, 0.01) << "the shoe carries the overpull";
            EXPECT_NEAR(CAtof(shoe[11]), c.collapse, inMetric ? 0.05 : 0.01);
            EXPECT_NEAR(CAtof(shoe[10]), c.burst, inMetric ? 0.05 : 0.015);
            const bool yielded = c.ratio >= 1.0;
            EXPECT_EQ(CasingResultCell(rows, shoe, "Note").find("YIELDED IN TENSION") != std::string::npos, yielded);
            const std::string top = std::string("first failing record at 0 ") + (inMetric ? "m" : "ft") +
                                    " MD, the pipe has yielded in tension";
            EXPECT_NE(model->m_strCalculationStatus.find(top), std::string::npos)
                << model->m_strCalculationStatus;
        }
}

// The same pipe hot: 50 degF at the surface and 4 degF per 100 ft, ratings
// derated by 1 - 0.0003 (T - 68). The ellipse is that of the derated yield
// (API TR 5C3 / ISO 10400 take the yield at temperature): pulled to 0.9 of
// its cold yield, the pipe at the shoe (about 426 degF, yield x 0.8925) is
// at r = 0.9 / 0.8925 = 1.008 of its hot yield: yielded, collapse 0 (the
// cold ellipse scaled by the derating showed 1,316.93 x 0.8925 = 1,175
// psi), burst on the upper branch 0.5 r + sqrt(1 - 0.75 r^2) < 1. The
// derating is worked here from the temperature the file shows.
TEST_F(OffshoreHorizontal, AHotPipeIsRatedOnTheEllipseOfItsDeratedYield) {
    const double steel = 3.141592654 / 4.0 * (9.625 * 9.625 - 8.681 * 8.681);
    for (bool inMetric : {false, true}) {
        SCOPED_TRACE(inMetric ? "metric" : "field");
        Open(inMetric, 16000.0);
        doc->m_nTemperatureUnit = 2;
        doc->m_tempGradients.m_strSurfaceTemp = "50";
        doc->m_tempGradients.m_strTempGradient = "4";
        ASSERT_TRUE(PullTheShoe(0.9 * 80000.0 * steel, true)) << model->m_strCalculationStatus;
        const auto rows = CasingResultRows(doc->m_strCasingLoads);
        const std::vector<std::string> shoe = CasingResultAtFeet(rows, kShoeMd);
        ASSERT_FALSE(shoe.empty());
        const double derate = 1.0 - (CAtof(CasingResultCell(rows, shoe, "Temp (degF)")) - 68.0) * 0.0003;
        const double r = 0.9 / derate;
        ASSERT_GT(r, 1.0) << "the case is beyond the hot yield";
        EXPECT_NEAR(CAtof(shoe[11]), 0.0, 0.005);
        EXPECT_NEAR(CAtof(shoe[10]), 6865.45 * derate * (0.5 * r + std::sqrt(1.0 - 0.75 * r * r)),
                    inMetric ? 0.05 : 0.015);
        EXPECT_NE(CasingResultCell(rows, shoe, "Note").find("YIELDED IN TENSION"), std::string::npos);
    }
}

} // namespace
