#include "app/DocumentCommands.h"

#include "input/OptionCommands.h"
#include "document/ProjectDocument.h"
#include "input/UnitCommands.h"
#include "input/UnitConversion.h"
#include "update/UpdateCommands.h"

#include <vector>

namespace {

using Doc = ProjectDocument;

// An item that sets `member` to `value` through `run` and is checked while it holds it.
template <typename Member>
DocumentCommand Choice(int id, void (*run)(Doc&), Member member, int value) {
    return {id, run, [member, value](const Doc& d) { return d.*member == value; }, true};
}

// A Units menu item: asks whether the numbers already typed are converted,
// then runs the unit command (input/UnitConversion.h).
template <UnitQuantity quantity, int code>
void FromUnitsMenu(Doc& d) {
    UnitMenuCommand(d, quantity, code);
}

DocumentCommand SetTo(int id, int Doc::*member, int value) {
    return {id, [member, value](Doc& d) { d.*member = value; },
            [member, value](const Doc& d) { return d.*member == value; }, true};
}

DocumentCommand Toggle(int id, int Doc::*member) {
    return {id, [member](Doc& d) { ToggleZeroOne(d.*member); }, [member](const Doc& d) { return d.*member != 0; }};
}

std::vector<DocumentCommand> BuildDocumentCommands() {
    std::vector<DocumentCommand> c{
        Choice(32772, FromUnitsMenu<UnitQuantity::MudWeight, 1>, &Doc::m_nMudWeightUnit, 1),
        Choice(32773, FromUnitsMenu<UnitQuantity::MudWeight, 2>, &Doc::m_nMudWeightUnit, 2),
        Choice(33216, FromUnitsMenu<UnitQuantity::MudWeight, 3>, &Doc::m_nMudWeightUnit, 3),
        Choice(33230, FromUnitsMenu<UnitQuantity::MudWeight, 4>, &Doc::m_nMudWeightUnit, 4),
        Choice(33267, FromUnitsMenu<UnitQuantity::MudWeight, 5>, &Doc::m_nMudWeightUnit, 5),
        Choice(33327, FromUnitsMenu<UnitQuantity::MudWeight, 6>, &Doc::m_nMudWeightUnit, 6),
        Choice(32775, FromUnitsMenu<UnitQuantity::Length, 1>, &Doc::m_nLengthUnit, 1),
        Choice(32776, FromUnitsMenu<UnitQuantity::Length, 2>, &Doc::m_nLengthUnit, 2),
        Choice(32777, FromUnitsMenu<UnitQuantity::Length, 3>, &Doc::m_nLengthUnit, 3),
        Choice(32779, FromUnitsMenu<UnitQuantity::Flow, 1>, &Doc::m_nFlowUnit, 1),
        Choice(32780, FromUnitsMenu<UnitQuantity::Flow, 2>, &Doc::m_nFlowUnit, 2),
        Choice(33328, FromUnitsMenu<UnitQuantity::Flow, 3>, &Doc::m_nFlowUnit, 3),
        Choice(33335, FromUnitsMenu<UnitQuantity::Flow, 4>, &Doc::m_nFlowUnit, 4),
        Choice(32782, FromUnitsMenu<UnitQuantity::Pressure, 1>, &Doc::m_nPressureUnit, 1),
        Choice(32783, FromUnitsMenu<UnitQuantity::Pressure, 2>, &Doc::m_nPressureUnit, 2),
        Choice(33268, FromUnitsMenu<UnitQuantity::Pressure, 3>, &Doc::m_nPressureUnit, 3),
        Choice(32785, FromUnitsMenu<UnitQuantity::Weight, 1>, &Doc::m_nWeightUnit, 1),
        Choice(32786, FromUnitsMenu<UnitQuantity::Weight, 2>, &Doc::m_nWeightUnit, 2),
        Choice(33269, FromUnitsMenu<UnitQuantity::Weight, 3>, &Doc::m_nWeightUnit, 3),
        Choice(33271, FromUnitsMenu<UnitQuantity::Torque, 1>, &Doc::m_nTorqueUnit, 1),
        Choice(33272, FromUnitsMenu<UnitQuantity::Torque, 2>, &Doc::m_nTorqueUnit, 2),
        Choice(33342, FromUnitsMenu<UnitQuantity::Torque, 3>, &Doc::m_nTorqueUnit, 3),
        Choice(32804, FromUnitsMenu<UnitQuantity::Volume, 1>, &Doc::m_nVolumeUnit, 1),
        Choice(32805, FromUnitsMenu<UnitQuantity::Volume, 2>, &Doc::m_nVolumeUnit, 2),
        Choice(33037, FromUnitsMenu<UnitQuantity::Diameter, 1>, &Doc::m_nDiameterUnit, 1),
        Choice(33038, FromUnitsMenu<UnitQuantity::Diameter, 2>, &Doc::m_nDiameterUnit, 2),
        Choice(33099, OnUnitsTempFahrenheit, &Doc::m_nTemperatureUnit, 2),
        Choice(33100, OnUnitsTempCelsius, &Doc::m_nTemperatureUnit, 1),
        Choice(33274, FromUnitsMenu<UnitQuantity::JetSize, 1>, &Doc::m_nJetSizeUnit, 1),
        Choice(33275, FromUnitsMenu<UnitQuantity::JetSize, 2>, &Doc::m_nJetSizeUnit, 2),
        {33259, [](Doc& d) { OnUnitsAccelerometers(d, 1); }, [](const Doc& d) { return d.m_nAccelUnit == 1; }, true},
        {33260, [](Doc& d) { OnUnitsAccelerometers(d, 2); }, [](const Doc& d) { return d.m_nAccelUnit == 2; }, true},
        {33262, OnUnitsInvertZAxis, [](const Doc& d) { return d.m_nInvertZAxis == -1; }},
        {33276, UnitMenuSetApi, {}},
        {33277, UnitMenuSetSi, {}},
        {33278, UnitMenuSetCanadian, {}},

        Choice(32795, OnOptionsToolJointsYes, &Doc::m_nIncludeToolJoints, 1),
        Choice(32796, OnOptionsToolJointsNo, &Doc::m_nIncludeToolJoints, 2),
        Choice(32838, OnOptionsStabilizersYes, &Doc::m_nIncludeStabilizers, 1),
        Choice(32839, OnOptionsStabilizersNo, &Doc::m_nIncludeStabilizers, 0),
        Choice(32849, OnSurveyMethodMinCurvature, &Doc::m_nSurveyMethod, 1),
        Choice(32850, OnSurveyMethodTangential, &Doc::m_nSurveyMethod, 2),
        Choice(32851, OnSurveyMethodAverageAngle, &Doc::m_nSurveyMethod, 3),
        Choice(32852, OnSurveyMethodRadiusOfCurvature, &Doc::m_nSurveyMethod, 4),
        SetTo(32949, &Doc::m_nUseDrillingData, 1),
        SetTo(32950, &Doc::m_nUseDrillingData, 0),
        SetTo(33040, &Doc::m_nMotorBendInBha, 1),
        SetTo(33041, &Doc::m_nMotorBendInBha, 2),
        SetTo(33048, &Doc::m_nViscousDrag, 1),
        SetTo(33049, &Doc::m_nViscousDrag, 2),
        SetTo(33050, &Doc::m_nBucklingFriction, 1),
        SetTo(33051, &Doc::m_nBucklingFriction, 2),
        SetTo(33052, &Doc::m_nContactSurfaceCorrection, 1),
        SetTo(33053, &Doc::m_nContactSurfaceCorrection, 2),
        SetTo(33166, &Doc::m_nCalcCasingWear, 1),
        SetTo(33167, &Doc::m_nCalcCasingWear, 0),
        SetTo(33175, &Doc::m_nBucklingLines, 1),
        SetTo(33176, &Doc::m_nBucklingLines, 2),
        SetTo(33102, &Doc::m_nBucklingModel, 1),
        SetTo(33103, &Doc::m_nBucklingModel, 2),
        Choice(32841, OnOptionsFrSubsYes, &Doc::m_nIncludeFrSubs, 1),
        Choice(32842, OnOptionsFrSubsNo, &Doc::m_nIncludeFrSubs, 0),
        SetTo(33222, &Doc::m_nIncludeOverpullInStretch, 1),
        SetTo(33223, &Doc::m_nIncludeOverpullInStretch, 0),
        {33298, ToggleBowSpringForce, [](const Doc& d) { return d.m_bBowSpringForce == 1; }},
        Toggle(33180, &Doc::m_bSnsGelStrength),
        Toggle(33181, &Doc::m_bSnsPipeAcceleration),
        Toggle(33183, &Doc::m_bSnsContinuousCirculation),
        Toggle(33184, &Doc::m_bSnsLimitAcceleration),
        Toggle(33185, &Doc::m_bSnsContinuousTripping),
        Toggle(33186, &Doc::m_bSnsBitTfaOpenEnded),
        SetTo(33253, &Doc::m_bAutoChartColours, 1),
        SetTo(33254, &Doc::m_bAutoChartColours, 0),
        SetTo(33255, &Doc::m_bAutoChartLineStyles, 1),
        SetTo(33256, &Doc::m_bAutoChartLineStyles, 0),
        {33332, OnCementFlowAsPumpRate, [](const Doc& d) { return d.m_nCementFlowAsPumpRate == 1; }},
        Choice(32818, OnLockWeightColumn, &Doc::m_nWeightColumnMode, 1),
        Choice(32819, OnUnlockWeightColumn, &Doc::m_nWeightColumnMode, 2),
        SetTo(33219, &Doc::m_nSpareOption, 1),
        SetTo(33220, &Doc::m_nSpareOption, 2),
        // Help > Auto check for updates: a setting of the user, kept in the
        // user's "setup.json" rather than in the project.
        {33351, [](Doc& d) { OnAutoCheckForUpdates(GetSetupFilePath(), d.m_bCheckForUpdates); },
         [](const Doc& d) { return d.m_bCheckForUpdates != 0; }},
    };
    // Magnetometer units 1..6.
    const int magIds[] = {33156, 33157, 33158, 33229, 33264, 33266};
    for (int code = 1; code <= 6; ++code)
        c.push_back({magIds[code - 1], [code](Doc& d) { OnUnitsMagnetics(d, code); },
                     [code](const Doc& d) { return d.m_nMagUnit == code; }, true});
    // Drilling-data columns 1..26: checked while the column shows.
    const int columnIds[] = {32910, 32911, 32935, 32912, 32913, 32914, 32915, 32916, 32917,
                             32918, 32919, 32920, 32921, 32922, 32923, 32924, 32925, 32926,
                             32927, 32928, 32929, 32930, 32931, 32932, 32933, 32934};
    for (int col = 1; col <= 26; ++col)
        c.push_back({columnIds[col - 1], [col](Doc& d) { ToggleDrillingDataColumn(d, col); },
                     [col](const Doc& d) { return !d.m_drillingDataPage.m_drillingDataGrid.ColHidden(col); }});
    // Survey precision "0".."6" and SAG precision 1..4.
    static const char* const kDecimals[] = {"0", "1", "2", "3", "4", "5", "6"};
    for (int k = 0; k <= 6; ++k) {
        const char* text = kDecimals[k];
        c.push_back({33239 + k, [text](Doc& d) { SetSurveyPrecision(d, text); },
                     [text](const Doc& d) { return d.m_strSurveyPrecision == text; }, true});
    }
    for (int k = 1; k <= 4; ++k)
        c.push_back({33204 + k, [k](Doc& d) { SetSagPrecision(d, k); },
                     [k](const Doc& d) { return d.m_nSagPrecision == k; }, true});
    return c;
}

} // namespace

std::span<const DocumentCommand> DocumentCommands() {
    static const std::vector<DocumentCommand> commands = BuildDocumentCommands();
    return commands;
}

const DocumentCommand* FindDocumentCommand(int commandId) {
    for (const DocumentCommand& command : DocumentCommands())
        if (command.commandId == commandId)
            return &command;
    return nullptr;
}
