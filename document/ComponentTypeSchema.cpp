#include "document/ComponentTypeSchema.h"

#include "base/LocaleFreeNumbers.h"

#include <initializer_list>

const std::array<const char*, kComponentTypeCount> kComponentTypeNames{
    "Bit",         "Hole Opener / UR", "Circ Sub",          "X/O",         "RSS",   "MWD/LWD",
    "Motor",       "Turbine",          "Stabilizer",        "Drill Collar", "Drill Pipe / HWDP", "Jar",
    "Accelerator", "Sub",              "Liner",             "Casing / Tubing", "Agitator", "Reamer"};

namespace {

using SchemaNames = std::initializer_list<const char*>;

const SchemaNames kSchemaBitNames{"SN", "Gauge OD (in)", "TFA (sq in)", "Connection Top",
                                  "Bit Formation Index (0-1)", "Bit Type", "Tensile Yield (klbs)",
                                  "Torsional Yield (kftlbs)"};
const SchemaNames kSchemaFlowSubNames{"SN", "Gauge OD (in)", "TFA (sq in)", "Connection Top", "Connection Bottom",
                                      "Tensile Yield (klbs)", "Torsional Yield (kftlbs)"};
const SchemaNames kSchemaPlainNames{"SN", "Connection Top", "Connection Bottom", "Tensile Yield (klbs)",
                                    "Torsional Yield (kftlbs)"};
const SchemaNames kSchemaRssNames{"SN", "Stab OD (in)", "Stab Blade Length (in)", "Stab Dist From Bottom (ft)",
                                  "Connection Top", "Connection Bottom", "Pressure Drop (psi)",
                                  "Stab Blade Width (in)", "No. Stab Blades", "Max Dogleg Capability (deg/100)",
                                  "Deflection/Force Setting (%)", "Tensile Yield (klbs)",
                                  "Torsional Yield (kftlbs)"};
const SchemaNames kSchemaMwdNames{"SN", "Stab OD (in)", "Stab Blade Length (in)", "Stab Dist From Bottom (ft)",
                                  "Connection Top", "Connection Bottom", "Pressure Drop (psi)",
                                  "Stab Blade Width (in)", "No. Stab Blades", "Tensile Yield (klbs)",
                                  "Torsional Yield (kftlbs)"};
const SchemaNames kSchemaMotorNames{"SN", "Stab OD (in)", "Stab Blade Length (in)", "Stab Dist From Bottom (ft)",
                                    "Connection Top", "Connection Bottom", "Pressure Drop (psi)",
                                    "Stab Blade Width (in)", "No. Stab Blades", "Bend Angle (deg)",
                                    "Bit to Bend (ft)", "Tensile Yield (klbs)", "Torsional Yield (kftlbs)",
                                    "Differential Pressure (psi)"};
const SchemaNames kSchemaTurbineNames{"SN", "Stab OD (in)", "Stab Blade Length (in)", "Stab Dist From Bottom (ft)",
                                      "Connection Top", "Connection Bottom", "Pressure Drop (psi)",
                                      "Stab Blade Width (in)", "No. Stab Blades", "Bend Angle (deg)",
                                      "Bit to Bend (ft)", "Tensile Yield (klbs)", "Torsional Yield (kftlbs)"};
const SchemaNames kSchemaStabilizerNames{"SN", "Stab OD (in)", "Stab Blade Length (in)",
                                         "Stab Dist From Bottom (ft)", "Connection Top", "Connection Bottom",
                                         "Stab Blade Width (in)", "No. Stab Blades", "Tensile Yield (klbs)",
                                         "Torsional Yield (kftlbs)"};
const SchemaNames kSchemaPipeNames{"Connection Top", "Connection Bottom", "Friction Reduction Sub %", "Class",
                                   "Tensile Yield (klbs)", "Torsional Yield (kftlbs)", "Burst (psi)",
                                   "Collapse (psi)", "Material", "Internal Fluid Wt", "SN", "Range"};
const SchemaNames kSchemaJarNames{"SN", "Connection Top", "Connection Bottom", "Tensile Yield (klbs)",
                                  "Torsional Yield (kftlbs)", "Latch Up (klbs)", "Latch Down (klbs)",
                                  "Impulse (klbs.s)", "Pump Open Area (sqin)", "Stroke Length (in)", "Make", "Model"};
const SchemaNames kSchemaAcceleratorNames{"SN", "Connection Top", "Connection Bottom", "Tensile Yield (klbs)",
                                          "Torsional Yield (kftlbs)", "Stroke Length (in)", "Make", "Model"};
const SchemaNames kSchemaSubNames{"SN", "Has Float", "Connection Top", "Connection Bottom", "Tensile Yield (klbs)",
                                  "Torsional Yield (kftlbs)"};
const SchemaNames kSchemaLinerNames{"Connection Top", "Connection Bottom", "Float TFA (sq in)",
                                    "Centralizer Spacing (ft)", "Centralizer OD (in)", "Centralizer Length (in)",
                                    "Centralizer blade width (in)", "Centralizer blade count", "Internal Fluid Wt",
                                    "Tensile Yield (klbs)", "Torsional Yield (kftlbs)", "Burst (psi)",
                                    "Collapse (psi)", "Bowspring restoring force (klbs)",
                                    "Centralizer Body OD (in)", "Friction Reduction %", "Running Force (klbs)",
                                    "Centralizer Type", "Running Force Restrict. ID (in)"};
const SchemaNames kSchemaAgitatorNames{"SN", "Connection Top", "Connection Bottom", "Reduction in slack off FF (%)",
                                       "Make", "Model", "Pressure Drop (psi)", "Tensile Yield (klbs)",
                                       "Torsional Yield (kftlbs)"};
const SchemaNames kSchemaReamerNames{"SN", "Arm OD (in)", "Arm Length (in)", "Arm Dist From Btm (ft)",
                                     "Connection Top", "Connection Bottom", "Arm Width (in)", "No. Arms",
                                     "Tensile Yield (klbs)", "Torsional Yield (kftlbs)"};

const std::string kSchemaNoName;

} // namespace

void ComponentTypeSchema::FillDefaults() {
    auto fill = [this](int code, const SchemaNames& names, bool toolJoints) {
        auto& record = (*this)[code + 1];
        record.fill(std::string());
        record[0] = FormatInt(static_cast<long long>(names.size()));
        int k = 1;
        for (const char* name : names)
            record[static_cast<std::size_t>(k++)] = name;
        record[kToolJointText] = toolJoints ? "1" : "0";
    };
    fill(kComponentBit, kSchemaBitNames, false);
    fill(kComponentHoleOpener, kSchemaFlowSubNames, false);
    fill(kComponentCircSub, kSchemaFlowSubNames, false);
    fill(kComponentCrossOver, kSchemaPlainNames, false);
    fill(kComponentRss, kSchemaRssNames, false);
    fill(kComponentMwdLwd, kSchemaMwdNames, false);
    fill(kComponentMotor, kSchemaMotorNames, false);
    fill(kComponentTurbine, kSchemaTurbineNames, false);
    fill(kComponentStabilizer, kSchemaStabilizerNames, false);
    fill(kComponentDrillCollar, kSchemaPlainNames, false);
    fill(kComponentDrillPipe, kSchemaPipeNames, true);
    fill(kComponentJar, kSchemaJarNames, false);
    fill(kComponentAccelerator, kSchemaAcceleratorNames, false);
    fill(kComponentSub, kSchemaSubNames, false);
    fill(kComponentLiner, kSchemaLinerNames, true);
    fill(kComponentCasing, kSchemaLinerNames, true);
    fill(kComponentAgitator, kSchemaAgitatorNames, false);
    fill(kComponentReamer, kSchemaReamerNames, false);
}

int ComponentTypeSchema::PropertyCount(int typeCode) const {
    // Compared without adding to the code: a type read from a file may be
    // the largest int, and is then simply unknown.
    if (typeCode < 0 || typeCode >= kRecordCount - 1)
        return 0;
    int n = CAtoi((*this)[typeCode + 1][0]);
    return n < 0 ? 0 : (n > kTextCount - 2 ? kTextCount - 2 : n);
}

const std::string& ComponentTypeSchema::PropertyName(int typeCode, int k) const {
    if (k < 0 || k >= PropertyCount(typeCode))
        return kSchemaNoName;
    return (*this)[typeCode + 1][static_cast<std::size_t>(k + 1)];
}

bool ComponentTypeSchema::HasToolJoints(int typeCode) const {
    if (typeCode < 0 || typeCode >= kRecordCount - 1)
        return false;
    return CAtoi((*this)[typeCode + 1][kToolJointText]) == 1;
}

bool IsFlowAreaComponent(int typeCode) {
    return typeCode == kComponentBit || typeCode == kComponentHoleOpener || typeCode == kComponentCircSub ||
           IsFloatValveComponent(typeCode);
}

bool IsFloatValveComponent(int typeCode) {
    return typeCode == kComponentLiner || typeCode == kComponentCasing;
}
