#include "input/EngineeringPageRules.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "document/ProjectDocument.h"
#include "base/Units.h"

void EstimateBitTorque(ProjectDocument& doc) {
    EngineeringPageData& page = doc.m_engineeringPage;
    if (page.m_bManualBitTorque != 0)
        return;
    double wobLbs = CAtof(page.m_strWobRotating);
    switch (doc.m_nWeightUnit) {
    case 2: wobLbs *= Units::kPoundsPerTonne; break;
    case 3: wobLbs *= Units::kPoundsPerKdaN; break;
    default: wobLbs *= Units::kPoundsPerKip; break;
    }
    const GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
    double smallest = 999999.0;
    bool found = false;
    for (int row = 1; row < geometry.Rows(); ++row) {
        const std::string& id = geometry.TextMatrix(row, 4);
        if (id.empty())
            continue;
        found = true;
        const double value = IsNumeric(id) ? CAtof(id) : 0.0;
        if (value < smallest)
            smallest = value;
    }
    double torque = 0.0;
    if (found) {
        double diameter = doc.m_nDiameterUnit == 2 ? smallest / 25.4 : smallest;
        diameter *= Units::kFeetPerInchEstimate;
        if (diameter > 0.0)
            torque = diameter * wobLbs * 0.25 / 1000.0;
    }
    if (doc.m_nTorqueUnit == 2)
        torque *= Units::kKiloNewtonMetresPerKiloFootPoundEstimate;
    else if (doc.m_nTorqueUnit == 3)
        torque *= 1000.0;
    page.m_strBitTorque = FormatFixed(torque, 2);
}
