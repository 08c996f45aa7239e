#include "cementing/CementingResultsState.h"

#include "cementing/CementingFluids.h"
#include "cementing/CementingSchematic.h"
#include "document/ProjectDocument.h"
#include "input/GridRecordReaders.h"

#include <algorithm>
#include <utility>

unsigned FasterTimerInterval(unsigned interval) {
    if (interval > 100)
        interval -= 50;
    else if (interval >= 20 && interval < 100)
        interval -= 10;
    else
        interval = interval >= 2 ? interval - 2 : 0;
    return interval < kCementingFastestInterval ? kCementingFastestInterval : interval;
}

unsigned SlowerTimerInterval(unsigned interval) {
    interval += interval <= 100 ? 10 : 50;
    return interval > kCementingSlowestInterval ? kCementingSlowestInterval : interval;
}

CementingResultsState::CementingResultsState(ProjectDocument& doc, std::vector<CementJobStep> steps,
                                             std::vector<SurveyStation> stations,
                                             std::vector<GradientPoint> fracPoints,
                                             const ChartChannelGenerator& randomChannel)
    : m_stations(std::move(stations)),
      m_steps(std::move(steps)),
      m_fracPoints(std::move(fracPoints)),
      m_formationColour(kCementingFormationColour),
      m_mudColour(kCementingMudColour),
      m_doc(doc) {
    m_fluidColours = BuildFluidColours(doc.m_cementingPage.m_pumpScheduleGrid, m_mudColour, randomChannel);
}

void CementingResultsState::OnPlay() {
    if (m_bPlaying == 1) {
        m_bPlaying = 0;
        return;
    }
    if (m_nStep >= StepCount() - 1)
        m_nStep = 0;
    m_bPlaying = 1;
}

void CementingResultsState::OnTimer() {
    ++m_nStep;
    if (m_nStep > StepCount() - 1) {
        m_nStep = StepCount() - 1;
        m_bPlaying = 0;
    }
    if (m_nStep < 0)
        m_nStep = 0;
}

void CementingResultsState::OnSliderReleased(int position) {
    m_nStep = position < 0 ? 0 : position > StepCount() - 1 ? std::max(StepCount() - 1, 0) : position;
}

bool CementingResultsState::OnFasterKey() {
    if (m_bPlaying != 1)
        return false;
    m_nTimerInterval = FasterTimerInterval(m_nTimerInterval);
    return true;
}

bool CementingResultsState::OnSlowerKey() {
    if (m_bPlaying != 1)
        return false;
    m_nTimerInterval = SlowerTimerInterval(m_nTimerInterval);
    return true;
}

void CementingResultsState::OnXAxisStrokes() {
    m_doc.m_nCementingChoice = m_doc.m_nCementingChoice == 1 ? 0 : 1;
    m_doc.m_bProjectSaved = 0;
}

bool CementingResultsState::XAxisStrokes() const { return m_doc.m_nCementingChoice == 1; }

void CementingResultsState::OnShowFluidLabels() { m_bShowFluidLabels = m_bShowFluidLabels == 1 ? 0 : 1; }

std::vector<FluidProfilePoint> CementingResultsState::BuildAnnulusFluidIntervals() const {
    return ::BuildAnnulusFluidIntervals(m_steps, m_nStep, m_doc.m_nLengthUnit, m_doc.m_nDiameterUnit);
}

std::vector<FluidProfilePoint> CementingResultsState::BuildPipeFluidIntervals() const {
    return ::BuildPipeFluidIntervals(m_steps, m_nStep, m_doc.m_nLengthUnit, m_doc.m_nDiameterUnit);
}

ChartSettings CementingResultsState::BuildSchematicChart() const {
    SchematicInputs in;
    in.sections = ReadHoleSections(m_doc);
    in.casing = ReadStringComponents(m_doc);
    in.innerString = ReadInnerStringComponents(m_doc, in.casing);
    in.annulus = BuildAnnulusFluidIntervals();
    in.pipe = BuildPipeFluidIntervals();
    in.fluidColours = m_fluidColours;
    in.showFluidLabels = m_bShowFluidLabels == 1;
    in.formationColour = m_formationColour;
    in.mudColour = m_mudColour;
    in.lengthUnit = m_doc.m_nLengthUnit;
    in.diameterUnit = m_doc.m_nDiameterUnit;
    return ::BuildSchematicChart(in);
}

// The schedule and ECD charts show their titles; their curves are not drawn
// yet.
ChartSettings CementingResultsState::BuildScheduleChart() const {
    ChartSettings chart;
    chart.title = "Pumping Schedule";
    return chart;
}

ChartSettings CementingResultsState::BuildEcdChart() const {
    ChartSettings chart;
    chart.title = "ECD Snapshot";
    return chart;
}
