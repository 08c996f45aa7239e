// The torque-and-drag run spread over threads gives, bit for bit, the tables
// of the run on the calling thread alone, reports its progress depth by depth
// on the calling thread, and stops at the same bit depth when a component
// does not fit the hole.
#include "engines/torque_drag/CTorqueandDrag.h"

#include "engines/torque_drag/TorqueDragRun.h"
#include "tests/engines/torque_drag/TorqueDragBenchmarkWell.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Every number of a run's result as its bits (so that a NaN matches itself
// and -0 does not match 0), and every text.
struct RunCells {
    std::vector<std::uint64_t> numbers;
    std::vector<std::string> texts;
    std::vector<std::pair<int, int>> progress;
    bool progressOnCallingThread = true;

    void Add(double value) { numbers.push_back(std::bit_cast<std::uint64_t>(value)); }
    void Add(const TextRows& rows) {
        for (const std::vector<std::string>& row : rows) {
            texts.insert(texts.end(), row.begin(), row.end());
            texts.push_back("\n");
        }
    }
};

RunCells RunWithThreads(TorqueDragInputs in, int threads) {
    RunCells cells;
    const std::thread::id caller = std::this_thread::get_id();
    in.m_callbacks.progress = [&](int position, int positions) {
        cells.progress.emplace_back(position, positions);
        cells.progressOnCallingThread = cells.progressOnCallingThread && std::this_thread::get_id() == caller;
    };
    CTorqueandDrag engine;
    engine.m_bBowSpringForce = 1;
    engine.m_nThreads = threads;
    const TorqueDragRunResult result = engine.RunTorqueAndDrag(in);
    cells.Add(result.m_bSuccess);
    cells.texts.push_back(result.m_strErrorMessage);
    const TorqueDragResults& r = result.m_results;
    for (const TorqueDragDepthRow& row : r.m_depths) {
        for (double v : {row.m_dBitDepth, row.m_dRotatingOffBottom, row.m_dRotatingOnBottom,
                         row.m_dMinWeightToHelicalTripIn, row.m_dMaxPullAtBottom})
            cells.Add(v);
        for (const TorqueDragPairSurface& p : row.m_pairs) {
            for (double v : {p.m_dPickUp, p.m_dSlackOff, p.m_dSliding, p.m_dReamingOut, p.m_dReamingIn,
                             p.m_dInnerPickUp, p.m_dInnerSlackOff, p.m_dNominalExpansion, p.m_dOffBottomTorque,
                             p.m_dOnBottomTorque, p.m_dReamingOutTorque, p.m_dReamingInTorque, p.m_dApparentWob,
                             p.m_dApparentOverpull, p.m_dStretchPickUp, p.m_dWrapsOffBottom})
                cells.Add(v);
            cells.texts.push_back(p.m_strBuckling);
        }
    }
    for (const TorqueDragProfileRow& row : r.m_profile) {
        for (double v : {row.m_dTopDepth, row.m_dDepth, row.m_dRotatingOffBottom, row.m_dRotatingOnBottom,
                         row.m_dSinusoidalBuckling, row.m_dHelicalBuckling, row.m_dTensileLimit,
                         row.m_dTorsionalLimit, row.m_dTensionWithOverpull, row.m_dSideForceRotating,
                         row.m_dToolFaceSlackOff, row.m_dToolFaceRotating, row.m_dToolFacePickUp,
                         row.m_dInternalPressure, row.m_dExternalPressure, row.m_dOd, row.m_dId, row.m_dInclination,
                         row.m_dAzimuthChange, row.m_dEffectiveWeight, row.m_dDogleg, row.m_dHoleId})
            cells.Add(v);
        for (const TorqueDragPairProfile& p : row.m_pairs)
            for (double v : {p.m_dPickUp, p.m_dSlackOff, p.m_dSliding, p.m_dReamingOut, p.m_dReamingIn,
                             p.m_dOffBottomTorque, p.m_dOnBottomTorque, p.m_dReamingOutTorque, p.m_dReamingInTorque,
                             p.m_dSideForcePickUp, p.m_dSideForceSlackOff})
                cells.Add(v);
    }
    for (const std::vector<TorqueDragApparentRow>* apparent : {&r.m_apparentOverpull, &r.m_apparentWob})
        for (const TorqueDragApparentRow& row : *apparent) {
            cells.Add(row.m_dActual);
            for (double v : row.m_apparent)
                cells.Add(v);
        }
    cells.Add(r.m_dSurfaceInternalPressure);
    cells.Add(r.m_dSurfaceExternalPressure);
    for (const TextRows* table : {&r.m_tndSummary, &r.m_tndComponentDepths, &r.m_fatigue, &r.m_casingWear,
                                  &r.m_standoff, &r.m_tndCentralizers})
        cells.Add(*table);
    cells.texts.insert(cells.texts.end(),
                       {r.m_strTndSinBucklingMargin, r.m_strTndHelBucklingMargin, r.m_strTensileWarning});
    // The elements of the last bit depth reached and where the centralisers
    // were placed for it.
    cells.Add(result.m_elements.m_nBitStation);
    for (const TorqueDragRow& row : result.m_elements.m_table)
        for (double v : row)
            cells.Add(v);
    for (const CentralizerInterval& cz : result.m_setup.m_centralizers) {
        cells.Add(cz.m_dDepthFrom);
        cells.Add(cz.m_dDepthTo);
    }
    return cells;
}

// The full run with a centralised casing as the string's top component: the
// bow springs drag where the centralisers are at each bit depth.
TorqueDragInputs CentralisedCasingInputs() {
    TorqueDragInputs in = TorqueDragFullRunInputs();
    MakeCentralisedCasing(in.m_components[6]);
    return in;
}

// A collar wider than the open hole below the 12,000 ft shoe.
TorqueDragInputs CollarWiderThanTheOpenHole() {
    TorqueDragInputs in = TorqueDragBenchmarkInputs();
    in.m_components[4][2] = "8.75";
    return in;
}

// The centralised casing run with the open hole narrowed to 3 in over its
// last 9 ft: the string fits at every bit depth but the last, after the
// centralisers have been placed at every other.
TorqueDragInputs HoleNarrowedAtTheLastBitDepth() {
    TorqueDragInputs in = CentralisedCasingInputs();
    in.m_wellGeometry[2][2] = "30991";
    in.m_wellGeometry[3] = {"3", "0", "31000", "", "3"};
    in.m_wellGeometry.push_back({"4", "", "", "", ""});
    return in;
}

TEST(CTorqueandDragThreads, EveryThreadCountGivesTheTablesOfTheRunOnTheCallingThread) {
    const struct {
        const char* name;
        std::function<TorqueDragInputs()> inputs;
        bool succeeds;
    } cases[] = {{"30,000 ft benchmark well", TorqueDragBenchmarkInputs, true},
                 {"31,000 ft with every option on", TorqueDragFullRunInputs, true},
                 {"centralised casing", CentralisedCasingInputs, true},
                 {"collar wider than the open hole", CollarWiderThanTheOpenHole, false},
                 {"hole narrowed at the last bit depth", HoleNarrowedAtTheLastBitDepth, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TorqueDragInputs in = c.inputs();
        const RunCells serial = RunWithThreads(in, 1);
        ASSERT_EQ(serial.numbers.front(), std::bit_cast<std::uint64_t>(c.succeeds ? 1.0 : 0.0));
        ASSERT_FALSE(serial.progress.empty());
        for (int threads : {2, 8}) {
            SCOPED_TRACE(threads);
            const RunCells spread = RunWithThreads(in, threads);
            EXPECT_TRUE(spread.numbers == serial.numbers);
            EXPECT_EQ(spread.texts, serial.texts);
            // Progress: 1, 2, ... in order, up to the depth before the one
            // that stopped the run, all from the calling thread.
            EXPECT_EQ(spread.progress, serial.progress);
            EXPECT_TRUE(spread.progressOnCallingThread);
        }
        for (size_t k = 0; k < serial.progress.size(); ++k)
            ASSERT_EQ(serial.progress[k].first, static_cast<int>(k) + 1);
        if (std::string(c.name) == "hole narrowed at the last bit depth") {
            EXPECT_EQ(serial.progress.size(), 3099u);
        }
    }
}

} // namespace
