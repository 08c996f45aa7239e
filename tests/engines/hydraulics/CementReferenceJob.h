#pragma once
// The small cement job the engine's and the results window's tests check by
// hand: one 7 in casing to 1000 ft in 8.5 in hole, vertical.

#include "engines/hydraulics/CHydraulics.h"
#include "engines/hydraulics/CementJob.h"
#include "engines/hydraulics/FluidStage.h"
#include "platform/grid/GridModel.h"
#include "tests/engines/hydraulics/CementJobGrids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Open hole 8.5 in, casing 7 x 6.276 in to 1000 ft, 0.1 bbl/stroke; one
// stage "Cement" of 20 bbl, 15.8 ppg at 5 bbl/min, PV 100, YP 20; mud 10 ppg,
// PV 20, YP 10; model 0.
struct ReferenceJob {
    GridModel geometry{2, 6};
    GridModel string{2, 11};
    GridModel schedule{2, 15};
    GridModel inner{2, 7};
    CementJobInputs inputs;

    ReferenceJob() {
        CementJobRow(geometry, 1, {"0", "1000", "", "8.5"});
        CementJobRow(string, 1, {"Casing", "7", "6.276", "7", "6.276", "26", "10", "1000"});
        SetStages({{"Cement", "20", "15.8", "5", "100", "20"}});
        inputs.m_wellGeometry = &geometry;
        inputs.m_drillString = &string;
        inputs.m_pumpSchedule = &schedule;
        inputs.m_innerString = &inner;
        inputs.m_dPumpOutput = 0.1;
        inputs.m_dStringDepth = 1000.0;
        inputs.m_mud = NewCementFluidStage();
        inputs.m_mud[kStageDensity] = 10.0;
        inputs.m_mud[kStagePlasticViscosity] = 20.0;
        inputs.m_mud[kStageYieldPoint] = 10.0;
    }
    // Rows of name, volume, weight, pump rate, PV, YP.
    void SetStages(const std::vector<std::vector<std::string>>& rows) {
        schedule.SetRows(1);
        for (size_t k = 0; k < rows.size(); ++k) {
            const auto& r = rows[k];
            CementJobRow(schedule, static_cast<int>(k) + 1,
                     {r[0], r[1], "", "", r[2], r[3], "", "", "", "", "", "", r[4], r[5]});
        }
    }
    CementJobResult Run(double backPressurePsi = 0.0) const {
        CHydraulics engine;
        engine.m_dMpdBackPressure = backPressurePsi;
        return engine.CalcCementJob(inputs);
    }
    std::vector<CementJobStep> Steps() const {
        CementJobResult result = Run();
        EXPECT_TRUE(result.m_errors.empty()) << result.m_errors.front();
        return result.m_steps;
    }
};
