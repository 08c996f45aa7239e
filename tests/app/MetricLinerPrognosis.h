#pragma once
// The liner job the program ships (metric: 9 5/8 in shoe at 2,000 m MD,
// 1,845.68 m TVD; 8 1/2 in hole to 3,000 m, the listing's last station;
// 1.30 sg mud), opened as File > Open does, with a prognosis typed in sg by
// MD: pore 1.10 and 1.25, fracture 1.60 and 1.75 sg at 2,000 and 3,000 m;
// the pressure gradients window opened and closed with OK, so that the
// well-control panel's inputs are the job's, not each unit's own round
// defaults.

#include "document/ProjectDocument.h"
#include "hydraulics/PressureGradients.h"
#include "tests/hydraulics/WellControlFixtureProject.h"
#include "project/ProjectFile.h"

#include <memory>
#include <string>

// `dataFolder`: the program's data folder (ZZ_DATA_DIR).
inline std::unique_ptr<ProjectDocument> OpenMetricLinerWithPrognosis(const std::string& dataFolder) {
    auto doc = std::make_unique<ProjectDocument>();
    doc->m_strProjectPath = dataFolder + "/Examples/Metric_7in_Liner.peng";
    if (!LoadProjectFile(*doc))
        return nullptr;
    TypeLinerJobPrognosis(*doc);
    SaveWellControlPanel(*doc);
    return doc;
}
