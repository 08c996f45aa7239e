// What stands behind the pipe, through the casing design window: three
// strings of a vertical well (a 13 3/8 in surface string whose prior shoe is
// the surface, a 9 5/8 in intermediate string, a 7 in string below it),
// every external profile of the load data and every load case that takes
// the chosen profile, in field and metric units. Each depth's external
// pressure is checked against a column of fluid worked by hand from the
// typed inputs, and each design factor against the API TR 5C3 (ISO 10400)
// rating worked here over the load from that column.

#include "casing/CasingProgramModel.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "engines/casing/CasingLoadCases.h"
#include "tests/casing/CasingModelFixture.h"
#include "tests/casing/CasingResultRows.h"
#include "tests/casing/CasingTestProject.h"
#include "tests/engines/hydraulics/ApiCollapseReference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Row = CasingProgramModel;
constexpr double kHydrostatic = 0.052; // psi per ft per ppg

// The typed prognosis (ppg at ft, vertical well), read between its rows.
struct Curve {
    std::vector<std::pair<double, double>> rows;
    double At(double ft) const {
        for (size_t i = 1; i < rows.size(); ++i)
            if (ft <= rows[i].first) {
                const auto& [d0, v0] = rows[i - 1];
                const auto& [d1, v1] = rows[i];
                return v0 + (v1 - v0) * (ft - d0) / (d1 - d0);
            }
        return rows.back().second;
    }
};
const Curve kPore{{{0.0, 8.6}, {2000.0, 8.8}, {8000.0, 9.5}, {12000.0, 10.5}}};
const Curve kFrac{{{0.0, 12.0}, {2000.0, 13.0}, {8000.0, 15.0}, {12000.0, 16.0}}};
constexpr double kWaterDepth = 300.0; // ft
constexpr double kSeaWater = 8.6, kLead = 13.5, kTail = 15.8, kMixWater = 8.6, kGas = 0.1; // ppg, psi/ft

// One string of the program: its pipe (API), its hole and its load data.
struct StringCase {
    const char* name;
    int row;
    double od, id, weight; // in, in, lb/ft
    int grade;             // of the built-in list
    double yield;          // psi
    double shoe, mud, priorShoe, priorMud, toc, tailLength, isolation; // ft, ppg
};
const StringCase kStrings[] = {
    {"13 3/8 in 68 lb/ft K-55", 1, 13.375, 12.415, 68.0, 2, 55000.0, 2000.0, 9.0, 0.0, 9.0, 500.0, 300.0, 1500.0},
    {"9 5/8 in 47 lb/ft N-80", 2, 9.625, 8.681, 47.0, 4, 80000.0, 8000.0, 10.0, 2000.0, 9.0, 5000.0, 500.0, 6000.0},
    {"7 in 29 lb/ft P-110", 3, 7.0, 6.184, 29.0, 9, 110000.0, 12000.0, 11.5, 8000.0, 10.0, 7000.0, 1000.0,
     10000.0},
};

// API TR 5C3 collapse of a grade of yield `yp` (psi) at D/t.
double ApiCollapse(double yp, double dt) { return ApiCollapseReference(yp, dt).psi; }

// The collapse rating under an axial stress `sa` with `pi` inside (API TR
// 5C3: the equivalent grade of (Sa + pi) / Yp; compression earns nothing).
double ApiCollapseUnderLoad(const StringCase& s, double sa, double pi) {
    const double r = std::max(sa + std::max(pi, 0.0), 0.0) / s.yield;
    return ApiCollapse(EllipseGrade(s.yield, r), s.od / ((s.od - s.id) / 2.0));
}

double ApiBurst(const StringCase& s) { return 0.875 * 2.0 * s.yield * ((s.od - s.id) / 2.0) / s.od; }

// One depth of a results file, in its ft, psi and klbs.
struct Depth {
    double md, poreEmw, fracEmw, internal, external, tension, calculatedDf;
};

// The column behind the pipe at a depth (ft, vertical well), by hand from
// the typed inputs: each profile a fluid column from a known pressure at a
// known depth gaining pressure downwards, never below the atmosphere.
// `depths` are the run's records (the profiles that take the lowest pore
// or fracture EMW of the open hole look along them, on the typed curves).
double HandColumn(int profile, const StringCase& s, double md, const std::vector<Depth>& depths) {
    const double k = kHydrostatic;
    const double sp = s.priorShoe, toc = s.toc, tt = s.shoe - s.tailLength;
    const double pore = k * kPore.At(md) * md;
    const double mud = k * s.mud * md;
    const bool cementAbovePriorShoe = sp > toc;
    double p = 0.0;
    switch (profile) {
    case 1: // mud, lead and tail slurries
        p = md <= toc  ? mud
            : md <= tt ? k * (s.mud * toc + kLead * (md - toc))
                       : k * (s.mud * toc + kLead * (tt - toc) + kTail * (md - tt));
        break;
    case 2: { // mix water above the prior shoe on the open hole's lowest pore pressure
        double lowest = 1e9;
        for (const Depth& d : depths)
            if (d.md >= sp - 1e-6 && d.md <= s.shoe + 1e-6)
                lowest = std::min(lowest, kPore.At(d.md));
        p = md < sp ? k * (lowest * sp - (sp - md) * kMixWater) : k * lowest * md;
        break;
    }
    case 3: p = md < toc ? k * s.priorMud * md : pore; break;
    case 4: // no mud drop and no open-hole EMW asked for: the mud
        p = cementAbovePriorShoe && md >= toc ? (md < sp ? k * (s.mud * toc + kMixWater * (md - toc)) : mud) : mud;
        break;
    case 5:
    case 6: // no permeable zone marked, no drop: mud, then the cement's mix water
        p = md < toc ? mud : k * (s.mud * toc + kMixWater * (md - toc));
        break;
    case 7: p = md < kWaterDepth ? k * kSeaWater * md : pore; break;
    case 8:
        p = !cementAbovePriorShoe ? pore
            : md < toc            ? k * s.priorMud * md
            : md < sp             ? k * (s.priorMud * toc + kMixWater * (md - toc))
                                  : pore;
        break;
    case 9: { // the prior shoe fractured: gas above it, the mud below
        const double fractured = k * kFrac.At(sp) * sp;
        p = md <= sp ? fractured - kGas * (sp - md) : fractured + k * s.mud * (md - sp);
        break;
    }
    case 10: {
        if (sp > s.isolation || sp > toc) {
            p = md > sp ? pore : md > s.isolation ? k * s.priorMud * md : mud;
            break;
        }
        // The weakest formation of the open hole, the shallowest of equals.
        double weakMd = s.shoe, weakest = 1e9;
        for (const Depth& d : depths)
            if (d.md >= sp - 1e-6 && d.md <= s.shoe + 1e-6 && kFrac.At(d.md) < weakest) {
                weakest = kFrac.At(d.md);
                weakMd = d.md;
            }
        const double fractured = k * kFrac.At(sp) * sp;
        p = md < weakMd                             ? fractured - k * s.mud * (weakMd - md)
            : md > weakMd && weakMd < s.isolation ? fractured + k * s.mud * (md - weakMd)
                                                    : pore;
        break;
    }
    default: ADD_FAILURE() << "no hand column for profile " << profile;
    }
    return std::max(p, 0.0);
}

struct ExternalColumns : CasingModelFixture {
    void Open(bool inMetric) {
        metric = inMetric;
        doc = NewCasingTestProject(metric);
        doc->m_strCasingLoads = scratch.File("Casing_Loads0.txt");
        SetListing({{0.0, 0.0, 0.0}, {14000.0, 0.0, 14000.0}});
        PressureGradientData& g = doc->m_pressureGradients;
        g.m_bDepthByMd = 0;
        g.m_strPoreTable = VerticalTable({{0.0, 8.6}, {2000.0, 8.8}, {8000.0, 9.5}, {12000.0, 10.5}});
        g.m_strFracTable = VerticalTable({{0.0, 12.0}, {2000.0, 13.0}, {8000.0, 15.0}, {12000.0, 16.0}});
        g.m_strWaterDepth = Text(L(kWaterDepth));
        model = std::make_unique<CasingProgramModel>(*doc);
        model->OnInitDialog();
        TypeProgramRows({{17.5, 13.375, 9.5, 2000.0, 9.0}, {12.25, 9.625, 8.0, 8000.0, 10.0},
                         {8.5, 7.0, 6.75, 12000.0, 11.5}});
        SetProgramKick();
        model->m_gridKickTolerance.SetTextMatrix(1, Row::m_nColSeawaterDensity, Text(Mw(kSeaWater)));
    }

    // The string shown and its pipe and load data typed.
    void Show(const StringCase& s) {
        model->OnCurrentStringChange(model->m_nShownString, s.row);
        model->m_gridCasingProgram.Select(s.row, 1);
        TypeProperty(1, 1, s.name);
        TypeProperty(1, Row::m_nColPropOD, Text(D(s.od)));
        TypeProperty(1, Row::m_nColPropID, Text(D(s.id)));
        TypeProperty(1, Row::m_nColWeight, Text(metric ? s.weight * 1.488164 : s.weight));
        TypeProperty(1, Row::m_nColPipeGrade, std::to_string(s.grade));
        TypeProperty(1, Row::m_nColPropMD, Text(L(s.shoe)));
        model->m_gridCasingProperties.Select(1, 1);
        SetGasKickLoads(std::string());
        SetLoad(Row::m_nRowTocLead, Text(L(s.toc)));
        SetLoad(Row::m_nRowLeadSlurryWt, Text(Mw(kLead)));
        SetLoad(Row::m_nRowTailLength, Text(L(s.tailLength)));
        SetLoad(Row::m_nRowTailSlurryWt, Text(Mw(kTail)));
        SetLoad(Row::m_nRowMixWaterWt, Text(Mw(kMixWater)));
        SetLoad(Row::m_nRowIsolationDepth, Text(L(s.isolation)));
        SetLoad(Row::m_nRowCasingEvacuation, "100");
        SetLoad(Row::m_nRowGasMudInterface, "0");
        for (int row : {Row::m_nRowMinEmwPrevShoe, Row::m_nRowMinEmwToc, Row::m_nRowAllowMudDrop,
                        Row::m_nRowGoodCementJob, Row::m_nRowIncBuckling, Row::m_nRowIncBending,
                        Row::m_nRowTempDerating, Row::m_nRowAllowPackerFluidDrop})
            SetLoad(row, "NO");
        SetLoad(Row::m_nRowLimitToFrac, "YES");
    }

    std::vector<Depth> Results() const {
        const auto rows = CasingResultRows(doc->m_strCasingLoads);
        std::vector<Depth> depths;
        auto cell = [&](const std::vector<std::string>& row, const char* heading) {
            return CAtof(CasingResultCell(rows, row, heading));
        };
        for (size_t i = 1; i < rows.size(); ++i)
            depths.push_back({cell(rows[i], "MD (ft)"), cell(rows[i], "Pore Press (EMW)"),
                              cell(rows[i], "Frac Press (EWM)"), cell(rows[i], "Internal Press (psi)"),
                              cell(rows[i], "External Press (psi)"), cell(rows[i], "String Tension (klbs)") * 1000.0,
                              cell(rows[i], "Calc DF Pipe")});
        return depths;
    }
};

// The external profile number of each name of the list, as the load data
// read it.
int ProfileOfListItem(size_t item) {
    constexpr int kProfiles[] = {2, 3, 4, 5, 6, 7, 8, 9, 1, 10};
    return kProfiles[item];
}

TEST_F(ExternalColumns, EveryProfileIsAHandColumnAndEveryDesignFactorTheApiRatingOverItsLoad) {
    for (bool inMetric : {false, true}) {
        Open(inMetric);
        for (const StringCase& s : kStrings) {
            Show(s);
            const double as = 3.14159265358979 / 4.0 * (s.od * s.od - s.id * s.id);
            for (size_t item = 0; item < model->m_externalProfiles.size(); ++item) {
                const std::string& profileName = model->m_externalProfiles[item];
                const int profile = ProfileOfListItem(item);
                SetLoad(Row::m_nRowExternalProfile, profileName);
                const ExternalProfileUse use = ExternalProfileUseOf(profile);
                for (size_t c = 0; c < model->m_loadCases.size(); ++c) {
                    if (!LoadCaseTakesChosenExternalProfile(static_cast<int>(c)))
                        continue;
                    const CasingLoadCase& loadCase = model->m_loadCases[c];
                    const bool collapse = loadCase.type == "COLLAPSE";
                    SCOPED_TRACE(std::string(inMetric ? "metric, " : "field, ") + s.name + ", " + profileName + ", " +
                                 loadCase.name);
                    const bool refused = (collapse && use == ExternalProfileUse::BurstOnly) ||
                                         (!collapse && use == ExternalProfileUse::CollapseOnly);
                    // A refusal is said in a message naming the case.
                    if (refused)
                        ui.ExpectMessage("");
                    const bool worked = model->OnCalculate(loadCase.name);
                    if (refused) {
                        EXPECT_FALSE(worked);
                        EXPECT_NE(ui.Shown().back().find(loadCase.name), std::string::npos) << ui.Shown().back();
                        continue;
                    }
                    ASSERT_TRUE(worked) << model->m_strCalculationStatus;
                    const std::vector<Depth> depths = Results();
                    ASSERT_GT(depths.size(), 10u);
                    for (const Depth& d : depths) {
                        const double behind = HandColumn(profile, s, d.md, depths);
                        ASSERT_NEAR(d.external, behind, 0.01) << "at " << d.md << " ft";
                        // The design factor: the API rating over the load of
                        // the hand column and the pressure inside.
                        double load = 0.0, rating = 0.0;
                        if (collapse) {
                            load = behind - (s.id / s.od) * d.internal;
                            rating = ApiCollapseUnderLoad(s, d.tension / as, d.internal);
                        } else {
                            load = d.internal - behind;
                            rating = ApiBurst(s);
                        }
                        if (load < 50.0)
                            continue;
                        const double factor = rating / load;
                        EXPECT_NEAR(d.calculatedDf, factor, 0.0011 + 1e-3 * factor) << "at " << d.md << " ft";
                    }
                }
            }
        }
    }
}

// The three strings under full evacuation on "Fracture at Prior
// Shoe w/Gas above": the mud below the fractured prior shoe gains pressure
// downwards, F + 0.052 x MW x (TVD - TVDsp):
// - surface string, prior shoe at the surface: 0.052 x 9.0 x 2,000 = 936 psi;
// - intermediate: 0.052 x 13.0 x 2,000 = 1,352 + 0.052 x 10 x 6,000 = 4,472;
// - 7 in: 0.052 x 15.0 x 8,000 = 6,240 + 0.052 x 11.5 x 4,000 = 8,632 psi,
//   above the 29 lb/ft P-110's API collapse (plastic, about 8,530 psi): the
//   design factor at the shoe is about 0.988 and the string fails from the
//   first depth whose load passes the rating, 8,530 = 6,240 + 0.598 x
//   (TVD - 8,000), about 11,830 ft. The column losing pressure downwards
//   read 3,848 psi there and passed the string at 2.22.
TEST_F(ExternalColumns, AFracturedPriorShoesMudGainsPressureDownwardsAndTheSevenInchStringFails) {
    for (bool inMetric : {false, true}) {
        SCOPED_TRACE(inMetric ? "metric" : "field");
        Open(inMetric);
        model->m_gridDesignFactors.SetTextMatrix(1, 1, "1.00");
        const double atShoe[] = {936.0, 4472.0, 8632.0};
        for (size_t i = 0; i < 3; ++i) {
            const StringCase& s = kStrings[i];
            Show(s);
            SetLoad(Row::m_nRowExternalProfile, "Fracture at Prior Shoe w/Gas above (Collapse Only)");
            ASSERT_TRUE(model->OnCalculate("Full Evacuation - Collapse")) << model->m_strCalculationStatus;
            const std::vector<Depth> depths = Results();
            const Depth& shoe = depths.back();
            EXPECT_NEAR(shoe.md, s.shoe, 0.01);
            EXPECT_NEAR(shoe.external, atShoe[i], 0.006) << s.name;
            EXPECT_NEAR(shoe.internal, 0.0, 1e-9);
            for (const Depth& d : depths)
                EXPECT_GE(d.external, 0.0) << s.name << " at " << d.md;
        }
        // The 7 in string: 8,533.6 psi (API plastic collapse of P-110 at D/t
        // 17.157) over 8,632 psi.
        const double rating = ApiCollapse(110000.0, 7.0 / 0.408);
        EXPECT_NEAR(rating, 8530.0, 10.0) << "API tabulates 8,530 psi";
        const double firstFailing = 8000.0 + (rating - 6240.0) / (0.052 * 11.5);
        const std::vector<Depth> depths = Results();
        EXPECT_NEAR(depths.back().calculatedDf, rating / 8632.0, 0.0011);
        EXPECT_LT(depths.back().calculatedDf, 1.0);
        double failingMd = 0.0;
        for (const Depth& d : depths)
            if (d.md > firstFailing) {
                failingMd = d.md;
                break;
            }
        const std::string status = model->m_strCalculationStatus;
        EXPECT_NE(status.find("first failing record at " + DepthMessageText(L(failingMd)) + (metric ? " m" : " ft") +
                              " MD, pipe design factor 0.9"),
                  std::string::npos)
            << status;
    }
}

// No top of cement typed: the mud stands to the shoe, and at the shoe a
// collapse load takes the higher of the mud column and the pore pressure
// (0.052 x 9.0 x 2,000 = 936 psi behind the surface string's shoe, where
// the pore pressure read 0.052 x 8.8 x 2,000 = 915.2); the run says so.
TEST_F(ExternalColumns, ABlankTopOfCementIsSaidAndTheMudStandsToTheShoe) {
    Open(false);
    Show(kStrings[0]);
    SetLoad(Row::m_nRowTocLead, "");
    SetLoad(Row::m_nRowExternalProfile, "Fluid Gradients w/Pore Pressure");
    ASSERT_TRUE(model->OnCalculate("Full Evacuation - Collapse")) << model->m_strCalculationStatus;
    const std::vector<Depth> depths = Results();
    EXPECT_NEAR(depths.back().external, 936.0, 0.006);
    for (const Depth& d : depths)
        EXPECT_NEAR(d.external, 0.052 * 9.0 * d.md, 0.006) << d.md;
    // 13 3/8 in 68 lb/ft K-55: API transition collapse 1,950 psi over 936.
    EXPECT_NEAR(depths.back().calculatedDf, ApiCollapse(55000.0, 13.375 / 0.48) / 936.0, 0.0011);
    // Said at the shoe, where the cement's top was placed.
    const auto rows = CasingResultRows(doc->m_strCasingLoads);
    const std::string atShoe = CasingResultCell(rows, rows.back(), "Note");
    EXPECT_NE(atShoe.find("no top of cement"), std::string::npos) << atShoe;
}

// Profile 2 with no pore pressure between the prior shoe and the shoe (a
// pore table that stops above it): the sea water stands for it, and the
// results say so rather than fill it silently.
TEST_F(ExternalColumns, ASeaWaterFallbackIsSaid) {
    Open(false);
    doc->m_pressureGradients.m_strPoreTable = VerticalTable({{0.0, 8.6}, {1500.0, 8.7}});
    model = std::make_unique<CasingProgramModel>(*doc);
    model->OnInitDialog();
    model->m_gridKickTolerance.SetTextMatrix(1, Row::m_nColSeawaterDensity, Text(Mw(kSeaWater)));
    Show(kStrings[1]);
    SetLoad(Row::m_nRowExternalProfile, "Above / Below Prior Shoe (Burst Only)");
    ASSERT_TRUE(model->OnCalculate("Drill Ahead - Burst")) << model->m_strCalculationStatus;
    const std::vector<Depth> depths = Results();
    EXPECT_NEAR(depths.back().external, 0.052 * 8.6 * 8000.0, 0.006);
    EXPECT_NE(NoteAtSurface().find("sea water taken"), std::string::npos) << NoteAtSurface();
}

} // namespace
