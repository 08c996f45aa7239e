#pragma once
// A new project for the casing tests in field units (ft, psi, ppg, in, bbl)
// or metric ones (m, kPa, kg/m3, mm, m3), with the built-in material grades.

#include "base/MaterialGrades.h"
#include "document/ProjectDocument.h"
#include "input/UnitCommands.h"

#include <memory>

inline std::unique_ptr<ProjectDocument> NewCasingTestProject(bool metric) {
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    doc->m_materialGrades = BuiltInMaterialGrades();
    if (metric) {
        OnUnitsSetSi(*doc);
        OnUnitsDiameterMm(*doc);
        OnUnitsPressure(*doc, 3);
        OnUnitsMudWeight(*doc, 5);
        OnUnitsVolume(*doc, 2);
    } else {
        OnUnitsSetApi(*doc);
    }
    return doc;
}
