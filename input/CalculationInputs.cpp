#include "input/CalculationInputs.h"

#include "document/ProjectDocument.h"

#include <cstring>

namespace {

// FNV-1a over the texts and numbers in a fixed order; each text ends with a
// byte no text holds, so "ab" + "c" and "a" + "bc" differ.
class InputsDigest {
public:
    void Add(const std::string& text) {
        for (unsigned char c : text)
            Byte(c);
        Byte(0xFF);
    }
    void Add(int value) { Bytes(&value, sizeof value); }
    void Add(double value) { Bytes(&value, sizeof value); }
    void Add(const GridModel& grid, int firstRow = 1) {
        Add(grid.Rows());
        Add(grid.Cols());
        for (int r = firstRow; r < grid.Rows(); ++r)
            for (int c = 1; c < grid.Cols(); ++c)
                Add(grid.TextMatrix(r, c));
    }
    void Add(const SurveyTable& table) {
        Add(static_cast<int>(table.size()));
        for (const SurveyTableRow& row : table)
            for (const std::string& cell : row)
                Add(cell);
    }
    std::uint64_t Value() const { return m_nValue == 0 ? 1 : m_nValue; } // 0 means "no run"

private:
    void Byte(unsigned char c) {
        m_nValue ^= c;
        m_nValue *= 0x100000001B3ull;
    }
    void Bytes(const void* data, size_t size) {
        unsigned char bytes[sizeof(double)];
        std::memcpy(bytes, data, size);
        for (size_t i = 0; i < size; ++i)
            Byte(bytes[i]);
    }
    std::uint64_t m_nValue = 0xCBF29CE484222325ull;
};

} // namespace

std::uint64_t CalculationInputsDigest(const ProjectDocument& doc) {
    InputsDigest d;
    for (int code : {doc.m_nLengthUnit, doc.m_nMudWeightUnit, doc.m_nPressureUnit, doc.m_nFlowUnit, doc.m_nWeightUnit,
                     doc.m_nTorqueUnit, doc.m_nVolumeUnit, doc.m_nDiameterUnit, doc.m_nTemperatureUnit,
                     doc.m_nJetSizeUnit})
        d.Add(code);
    for (int option : {doc.m_nIncludeToolJoints, doc.m_nIncludeStabilizers, doc.m_nIncludeFrSubs,
                       doc.m_nBucklingFriction, doc.m_nContactSurfaceCorrection, doc.m_nViscousDrag,
                       doc.m_nBucklingModel, doc.m_nBucklingLines, doc.m_nSurveyMethod, doc.m_nCalcCasingWear,
                       doc.m_nIncludeOverpullInStretch, doc.m_bBowSpringForce, doc.m_bAirDrilling, doc.m_nPumpChoice,
                       doc.m_bSnsGelStrength, doc.m_bSnsPipeAcceleration, doc.m_bSnsContinuousCirculation,
                       doc.m_bSnsLimitAcceleration, doc.m_bSnsContinuousTripping, doc.m_bSnsBitTfaOpenEnded})
        d.Add(option);
    for (double value : {doc.m_dStandLength, doc.m_dPipeAcceleration, doc.m_dGelStrength10m,
                         doc.m_dMudCompressibility, doc.m_dTndStepInterval, doc.m_dPumpSafetyFactor,
                         doc.m_dRiserBoostRate, doc.m_dAirStandpipePressure, doc.m_dMpdBackPressure,
                         doc.m_dMpdEmwIncrease, doc.m_dMpdTvd, doc.m_dFluidLevel, doc.m_dStandoffMaxSpacing,
                         doc.m_dStandoffMinStep})
        d.Add(value);
    for (const std::string& text : doc.m_strPumpValues)
        d.Add(text);
    for (const auto& row : doc.m_strPumpLinerTable)
        for (const std::string& text : row)
            d.Add(text);

    // The tortuosity's settings count only while it is applied: the window
    // fills in the listing's depths when it opens, which changes no run.
    const TortuositySettings& t = doc.m_tortuosity;
    d.Add(t.m_bTortuosityOn);
    if (t.m_bTortuosityOn) {
        d.Add(t.m_bTortuosityDepthRange);
        d.Add(t.m_dTortuosityStartDepth);
        d.Add(t.m_dTortuosityEndDepth);
        d.Add(t.m_dTortuosityPeriod);
        d.Add(t.m_nTortuosityMethod);
    }

    const OuterStringData& o = doc.m_outerString;
    for (double value : {o.m_dLength, o.m_dOd, o.m_dId, o.m_dWeight, o.m_dSlackOffFriction, o.m_dPickUpFriction})
        d.Add(value);

    const DrillStringPageData& p1 = doc.m_drillStringPage;
    d.Add(p1.m_drillStringGrid);
    d.Add(p1.m_nComponentCount);
    for (int row = 1; row <= p1.m_nComponentCount && row < static_cast<int>(p1.m_componentRecords.size()); ++row)
        for (int slot = 0; slot < ComponentRecord::kSlotCount; ++slot)
            d.Add(p1.m_componentRecords[static_cast<size_t>(row)][slot]);
    d.Add(p1.m_wellGeometryGrid);
    d.Add(p1.m_rheometerGrid, 0);
    d.Add(p1.m_additionalFluidsGrid);
    for (const std::string* text : {&p1.m_strMudWeight, &p1.m_strPlasticViscosity, &p1.m_strYieldPoint,
                                    &p1.m_strCuttingsDensity, &p1.m_strCuttingsDiameter, &p1.m_strCuttingsThickness,
                                    &p1.m_strLastBhaItem})
        d.Add(*text);
    for (int flag : {p1.m_bUserCuttingsDensity, p1.m_bUserCuttingsDiameter, p1.m_bUserCuttingsThickness,
                     p1.m_bUserDefinedNK, p1.m_bAdditionalFluidsEnabled, p1.m_bUseLastBhaItem})
        d.Add(flag);

    const SurveysPageData& p2 = doc.m_surveysPage;
    d.Add(p2.m_actualSurveys);
    d.Add(p2.m_wellPlan);
    for (const std::string* text : {&p2.m_strVsAzimuth, &p2.m_strVsOriginNS, &p2.m_strVsOriginEW})
        d.Add(*text);

    const EngineeringPageData& p3 = doc.m_engineeringPage;
    for (int choice : {p3.m_hydraulicsModelCombo, p3.m_surgeSwabPipeCombo, p3.m_surgeSwabRefCombo,
                       p3.m_bUserSurgeSwabDepth, p3.m_bManualFlowIncrement, p3.m_bManualTripIncrement,
                       p3.m_surveySelectionCombo, p3.m_bUseWobSlide, p3.m_bMeasuredPickUp, p3.m_bMeasuredSlackOff,
                       p3.m_bManualBitTorque, p3.m_bUserSideForceLength, p3.m_bOptimiseStandoff,
                       p3.m_bManualFfIncrement, p3.m_nFlowRateCount, p3.m_nTripSpeedCount,
                       p3.m_nFrictionFactorCount})
        d.Add(choice);
    for (const std::string* text :
         {&p3.m_strSurgeSwabDepth, &p3.m_strHydRop, &p3.m_strHydRpm, &p3.m_strEcdAdjust, &p3.m_strSeaWaterDensity,
          &p3.m_strSurfacePressLoss, &p3.m_strHydCalcDepth, &p3.m_strTndCalcDepth, &p3.m_strTndRpm,
          &p3.m_strPipeSpeed, &p3.m_strWobRotating, &p3.m_strWobSlide, &p3.m_strOverpull, &p3.m_strBlockWeight,
          &p3.m_strPickUpWeight, &p3.m_strSlackOffWeight, &p3.m_strBitTorque, &p3.m_strSideForceLength,
          &p3.m_strCasingWearFactor, &p3.m_strTndRop, &p3.m_strStandoffValue})
        d.Add(*text);
    d.Add(p3.m_flowRateGrid);
    d.Add(p3.m_tripSpeedGrid);
    d.Add(p3.m_frictionFactorGrid);

    // The drilling data the runs compare with and draw beside their results,
    // and the pipe classes that wear the string's strength down.
    d.Add(doc.m_nUseDrillingData);
    d.Add(doc.m_drillingDataPage.m_drillingDataGrid);
    d.Add(doc.m_drillingDataPage.m_nDrillingDataCount);
    d.Add(doc.m_nPipeClassCount);
    for (const std::string& text : doc.m_strPipeClasses)
        d.Add(text);
    return d.Value();
}

namespace {

// The surveys of the listing chosen on the surveys page, as the survey
// analysis runs take them.
void AddChosenListing(InputsDigest& d, const SurveysPageData& page) {
    d.Add(page.m_nListingSelection);
    d.Add(page.m_nListingSelection == kWellPlanListing     ? page.m_wellPlan
          : page.m_nListingSelection == kRawSurveysListing ? page.m_rawSurveys
                                                           : page.m_actualSurveys);
}

void AddDrillString(InputsDigest& d, const DrillStringPageData& p1) {
    d.Add(p1.m_drillStringGrid);
    d.Add(p1.m_nComponentCount);
    for (int row = 1; row <= p1.m_nComponentCount && row < static_cast<int>(p1.m_componentRecords.size()); ++row)
        for (int slot = 0; slot < ComponentRecord::kSlotCount; ++slot)
            d.Add(p1.m_componentRecords[static_cast<size_t>(row)][slot]);
}

// What the BHA sag run reads.
std::uint64_t SagInputsDigest(const ProjectDocument& doc) {
    InputsDigest d;
    for (int code : {doc.m_nMudWeightUnit, doc.m_nWeightUnit, doc.m_nLengthUnit, doc.m_nDiameterUnit,
                     doc.m_nMotorBendInBha})
        d.Add(code);
    AddDrillString(d, doc.m_drillStringPage);
    d.Add(doc.m_drillStringPage.m_wellGeometryGrid);
    d.Add(doc.m_drillStringPage.m_strMudWeight);
    d.Add(doc.m_engineeringPage.m_strWobRotating);
    const SurveysPageData& p2 = doc.m_surveysPage;
    d.Add(p2.m_nSagCalcTypeSelection);
    for (const std::string* text : {&p2.m_strSurveyOffset, &p2.m_strIncStart, &p2.m_strIncStop, &p2.m_strIncStep,
                                    &p2.m_strSagDls, &p2.m_strSagInc, &p2.m_strSagToolFace})
        d.Add(*text);
    AddChosenListing(d, p2);
    return d.Value();
}

// What the wellpath magnetic-interference run reads.
std::uint64_t MagneticsInputsDigest(const ProjectDocument& doc) {
    InputsDigest d;
    d.Add(doc.m_nLengthUnit);
    d.Add(doc.m_nDiameterUnit);
    AddDrillString(d, doc.m_drillStringPage);
    const SurveysPageData& p2 = doc.m_surveysPage;
    d.Add(p2.m_nNorthRefSelection);
    for (const std::string* text : {&p2.m_strTotalFieldRef, &p2.m_strDipRef, &p2.m_strDeclination,
                                    &p2.m_strGridConvergence, &p2.m_strLatitude, &p2.m_strSurveyOffset})
        d.Add(*text);
    AddChosenListing(d, p2);
    // The pole override is not counted: only the results window changes it,
    // and it runs the calculation again with the poles it then stores.
    return d.Value();
}

} // namespace

std::uint64_t CalculationInputsDigest(const ProjectDocument& doc, CalculationKind kind) {
    switch (kind) {
    case CalculationKind::Sag: return SagInputsDigest(doc);
    case CalculationKind::Magnetics: return MagneticsInputsDigest(doc);
    default: return CalculationInputsDigest(doc);
    }
}

void RecordCalculationInputs(ProjectDocument& doc, CalculationKind kind) {
    doc.m_resultsDigests[static_cast<size_t>(kind)] = CalculationInputsDigest(doc, kind);
}

void ForgetCalculationInputs(ProjectDocument& doc, CalculationKind kind) {
    doc.m_resultsDigests[static_cast<size_t>(kind)] = 0;
}

bool ResultsAreStale(const ProjectDocument& doc, CalculationKind kind) {
    const std::uint64_t recorded = doc.m_resultsDigests[static_cast<size_t>(kind)];
    return recorded != 0 && recorded != CalculationInputsDigest(doc, kind);
}

bool AnyResultsAreStale(const ProjectDocument& doc) {
    for (int kind = 0; kind < kCalculationKindCount; ++kind)
        if (ResultsAreStale(doc, static_cast<CalculationKind>(kind)))
            return true;
    return false;
}

std::string StaleNoteForResultsFile(const ProjectDocument& doc, const std::string& path) {
    if (path.empty())
        return {};
    using File = std::string ProjectDocument::*;
    // The files a hydraulics run writes: pump pressures, surge and swab, ECD
    // and the hole-cleaning profiles.
    static const File kHydraulicsFiles[] = {
        &ProjectDocument::m_strSppResults,   &ProjectDocument::m_strSsResults,  &ProjectDocument::m_strEcdResults,
        &ProjectDocument::m_strEcdSsResults, &ProjectDocument::m_strHydResults, &ProjectDocument::m_strHydDiagResults,
        &ProjectDocument::m_strHoleCleaningResults,
    };
    // The files a torque-and-drag run writes: the drilling sweeps and the
    // snapshot at the calculation depth.
    static const File kTorqueDragFiles[] = {
        &ProjectDocument::m_strTndHlResults,         &ProjectDocument::m_strTndTqResults,
        &ProjectDocument::m_strTndCombHlResults,     &ProjectDocument::m_strTndCombTqResults,
        &ProjectDocument::m_strTndCombHlSsResults,   &ProjectDocument::m_strTndCombTqSsResults,
        &ProjectDocument::m_strTndHlOffBtmSsResults, &ProjectDocument::m_strTndHlOnBtmSsResults,
        &ProjectDocument::m_strTndTqSsResults,       &ProjectDocument::m_strTndSfResults,
        &ProjectDocument::m_strTndStretchResults,    &ProjectDocument::m_strTndWrapsResults,
        &ProjectDocument::m_strTndApOpResults,       &ProjectDocument::m_strTndApOpSsResults,
        &ProjectDocument::m_strTndApWobResults,      &ProjectDocument::m_strTndApWobSsResults,
        &ProjectDocument::m_strTndExpandLinersResults, &ProjectDocument::m_strTndParametersResults,
        &ProjectDocument::m_strCasingWearResults,    &ProjectDocument::m_strFatigueResults,
        &ProjectDocument::m_strPresureGradData,      &ProjectDocument::m_strStandoffData,
    };
    auto writes = [&](const auto& files) {
        for (File file : files)
            if (doc.*file == path)
                return true;
        return false;
    };
    static const File kSagFiles[] = {&ProjectDocument::m_strSagResults, &ProjectDocument::m_strSagGraphResults};
    static const File kMagneticsFiles[] = {&ProjectDocument::m_strMagSpacingResults};
    if ((writes(kHydraulicsFiles) && ResultsAreStale(doc, CalculationKind::Hydraulics)) ||
        (writes(kTorqueDragFiles) && ResultsAreStale(doc, CalculationKind::TorqueDrag)) ||
        (writes(kSagFiles) && ResultsAreStale(doc, CalculationKind::Sag)) ||
        (writes(kMagneticsFiles) && ResultsAreStale(doc, CalculationKind::Magnetics)))
        return kStaleResultsNote;
    return {};
}
