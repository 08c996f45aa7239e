#include "hydraulics/gui/HydraulicsWindows.h"

#include "document/ProjectDocument.h"
#include "hydraulics/HydraulicsCommand.h"
#include "hydraulics/gui/CAutoFillForce.h"
#include "hydraulics/gui/CBitHydraulics.h"
#include "hydraulics/gui/CMPDdata.h"
#include "hydraulics/gui/CMudCalculations.h"
#include "hydraulics/gui/CPressureGrads.h"
#include "hydraulics/gui/CPumps.h"
#include "hydraulics/gui/CSS_Params.h"
#include "hydraulics/gui/CTemp_Grads.h"
#include "platform/ui/gui/RunModal.h"
#include "platform/ui/gui/WaitCursor.h"

bool RunHydraulicsCommand(ProjectDocument& doc) {
    WaitCursor wait;
    return OnHydraulics(doc);
}

void OnQuickBitHydraulics(const ProjectDocument& doc, QWidget* parent) {
    CBitHydraulics window(doc.m_nJetSizeUnit, doc.m_nDiameterUnit, doc.m_nFlowUnit, doc.m_nMudWeightUnit,
                          doc.m_nPressureUnit, doc.m_nLengthUnit, doc.m_nWeightUnit, parent);
    RunModal(window);
}

void OnPumpData(ProjectDocument& doc, QWidget* parent) {
    CPumps window(doc, parent);
    RunModal(window);
}

void OnSurgeSwabParameters(ProjectDocument& doc, QWidget* parent) {
    CSS_Params window(doc, parent);
    RunModal(window);
}

void OnMpdData(ProjectDocument& doc, QWidget* parent) {
    CMPDdata window(doc, parent);
    RunModal(window);
    doc.m_bProjectSaved = 0;
}

void OnPressureGradients(ProjectDocument& doc, QWidget* parent) {
    CPressureGrads window(doc, parent);
    RunModal(window);
}

void OnMudCalculations(const ProjectDocument& doc, QWidget* parent) {
    CMudCalculations window(doc, parent);
    RunModal(window);
}

void OnAutoFillForce(const ProjectDocument& doc, QWidget* parent) {
    CAutoFillForce window(doc, parent);
    RunModal(window);
}

void OnTemperatureGradients(ProjectDocument& doc, QWidget* parent) {
    CTemp_Grads window(doc, parent);
    RunModal(window);
}

namespace {

CasingDesignLauncher& InstalledCasingDesignLauncher() {
    static CasingDesignLauncher launcher;
    return launcher;
}

} // namespace

CasingDesignLauncher SetCasingDesignLauncher(CasingDesignLauncher launcher) {
    CasingDesignLauncher previous = std::move(InstalledCasingDesignLauncher());
    InstalledCasingDesignLauncher() = std::move(launcher);
    return previous;
}

void LaunchCasingDesign(ProjectDocument& doc, QWidget* parent) {
    if (const CasingDesignLauncher& launcher = InstalledCasingDesignLauncher())
        launcher(doc, parent);
}
