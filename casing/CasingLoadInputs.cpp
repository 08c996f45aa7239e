// The load inputs of the current casing string, read into base units for the
// pressure profiles.

#include "casing/CasingProgramModel.h"

#include "base/DepthPlacement.h"
#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "engines/casing/ExternalProfiles.h"
#include "engines/casing/GradientTables.h"
#include "engines/casing/InternalProfiles.h"
#include "engines/hydraulics/KickIntensity.h"
#include "platform/grid/GridRows.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double kCasingTestAreaFactor = 0.7853981635; // pi / 4

} // namespace

double CasingProgramModel::LoadDataValue(double factor, int row) const {
    return GridCellNumber(m_gridLoadData, row, 1) * factor;
}

int CasingProgramModel::LoadDataFlag(int row) const {
    const std::string& text = m_gridLoadData.TextMatrix(row, 1);
    return text == "YES" || text == "0" ? 1 : 0;
}

int CasingProgramModel::BothCellsFilled(int row1, int row2) const {
    return !m_gridLoadData.TextMatrix(row1, 1).empty() && !m_gridLoadData.TextMatrix(row2, 1).empty() ? 1 : 0;
}

int CasingProgramModel::ExternalProfileType(int row) const {
    return ::ExternalProfileType(m_gridLoadData.TextMatrix(row, 1), m_externalProfiles);
}

LoadCaseProfiles CasingProgramModel::ProfilesForLoadCase(int loadCase) {
    const LoadCaseProfiles profiles = ::ProfilesForLoadCase(loadCase, m_profileWork);
    m_dEndForce = profiles.endForce;
    m_dTestPressure = profiles.testPressure;
    return profiles;
}

void CasingProgramModel::BuildExternalProfile(int profile, const std::string& loadType) {
    ExternalProfileInputs inputs{m_profileWork,
                                       m_poreTable,
                                       [this](double tvd) {
                                           double md = 0.0;
                                           MdAtTvd(&tvd, &md, nullptr);
                                           return md;
                                       },
                                       m_unitFactors[m_nFactorDepth],
                                       m_unitFactors[m_nFactorPressure],
                                       m_unitFactors[m_nFactorMudWeight]};
    inputs.side = loadType == "COLLAPSE" ? ExternalLoadSide::Collapse
                  : loadType == "BURST"  ? ExternalLoadSide::Burst
                                         : ExternalLoadSide::Any;
    for (const std::string& note : ::BuildExternalProfile(profile, inputs, m_depthRecords))
        AddResultsNote(note);
}

void CasingProgramModel::ReadLoadInputs() {
    LoadProfileWork& w = m_profileWork;
    const double mwFactor = m_unitFactors[m_nFactorMudWeight];
    const double pFactor = m_unitFactors[m_nFactorPressure];
    const double dFactor = m_unitFactors[m_nFactorDepth];
    const double fFactor = m_unitFactors[m_nFactorForce];
    const double vFactor = m_unitFactors[m_nFactorVolume];
    auto value = [this](double factor, int row) { return LoadDataValue(factor, row); };

    w.seawaterDensity = GridCellNumber(m_gridKickTolerance, 1, m_nColSeawaterDensity) * mwFactor;
    w.waterDepth = ProjectWaterDepth() * dFactor;
    w.tocMd = value(dFactor, m_nRowTocLead);
    w.leadSlurryWeight = value(mwFactor, m_nRowLeadSlurryWt);
    w.tailSlurryWeight = value(mwFactor, m_nRowTailSlurryWt);
    w.mixWaterWeight = value(mwFactor, m_nRowMixWaterWt);
    w.displacementFluidWeight = value(mwFactor, m_nRowDisplacementFluid);
    w.packerFluidWeight = value(mwFactor, m_nRowPackerFluidWt);
    w.packerMd = value(dFactor, m_nRowPackerDepth);
    w.floatCollarMd = value(dFactor, m_nRowFloatCollarDepth);
    w.drillingEcd = value(mwFactor, m_nRowDrillingEcd);
    w.perforationMd = value(dFactor, m_nRowPerforationDepth);
    w.mudLossesMd = value(dFactor, m_nRowMudLossesDepth);
    w.kickVolume = value(vFactor, m_nRowKickVolume);
    w.kickIntensity = value(mwFactor, m_nRowKickIntensity);
    // A gradient is a pressure per length: both factors apply.
    w.gasGradient = value(pFactor, m_nRowGasGradient) / dFactor;
    w.surfacePressure = value(pFactor, m_nRowSurfacePressure);
    w.shutInWellheadPressure = value(pFactor, m_nRowShutInWhp);
    w.overpull = value(fFactor, m_nRowOverpull);
    w.runningSpeed = value(dFactor, m_nRowRunningSpeed);
    w.appliedForce = value(fFactor, m_nRowAppliedForce);
    w.mudWaterInterfaceMd = value(dFactor, m_nRowMudWaterInterface);
    w.injectionPressure = value(pFactor, m_nRowInjectionPressure);
    w.injectionFluidWeight = value(mwFactor, m_nRowInjectionFluid);
    w.isolationMd = value(dFactor, m_nRowIsolationDepth);
    w.casingEvacuation = value(1.0, m_nRowCasingEvacuation);
    w.tubingEvacuation = value(1.0, m_nRowTubingEvacuation);
    w.gasMudInterfaceMd = value(dFactor, m_nRowGasMudInterface);
    w.oilGasWeight = value(mwFactor, m_nRowOilGasWt);
    w.belowPackerFluidWeight = value(mwFactor, m_nRowFluidBelowPackerWt);
    w.flowingBottomHolePressure = value(pFactor, m_nRowFlowingBhp);
    w.plugMd = value(dFactor, m_nRowPlugDepth);
    w.surfaceForce = value(fFactor, m_nRowSurfaceForce);

    w.goodCementJob = LoadDataFlag(m_nRowGoodCementJob);
    w.limitToFracAtShoe = LoadDataFlag(m_nRowLimitToFrac);
    w.includeBuckling = LoadDataFlag(m_nRowIncBuckling);
    w.includeBending = LoadDataFlag(m_nRowIncBending);
    w.includeTemperatureDerating = LoadDataFlag(m_nRowTempDerating);
    w.leadPresent = BothCellsFilled(m_nRowTocLead, m_nRowLeadSlurryWt);
    w.tailPresent = BothCellsFilled(m_nRowTailLength, m_nRowTailSlurryWt);
    w.packerPresent = BothCellsFilled(m_nRowPackerFluidWt, m_nRowPackerDepth);
    w.allowMudDrop = LoadDataFlag(m_nRowAllowMudDrop);
    w.minEmwFromPriorShoe = LoadDataFlag(m_nRowMinEmwPrevShoe);
    w.minEmwFromToc = LoadDataFlag(m_nRowMinEmwToc);
    w.allowPackerFluidDrop = LoadDataFlag(m_nRowAllowPackerFluidDrop);
    w.externalProfile = ExternalProfileType(m_nRowExternalProfile);
    w.serviceLoadCase = std::max(MatchingListIndex(m_gridLoadData.TextMatrix(m_nRowServiceProfile, 1), m_loadCaseNames), 0);

    // The shoe is the deepest section of the string.
    w.shoeMd = 0.0;
    for (const CasingStringRecord& section : m_stringRecords)
        w.shoeMd = std::max(w.shoeMd, section.bottomMd);
    // The tail slurry fills the annulus from the shoe up over the typed
    // "Tail Length"; its top is the shoe less that length. (Read as the tail
    // top's MD, a 300 m tail put its top near the surface, above the top of
    // cement, and the external pressure at a 3,600 m shoe 10 % high.) A tail
    // longer than the cement column reaches no higher than the top of cement.
    w.tailTopMd = std::max(w.shoeMd - value(dFactor, m_nRowTailLength), 0.0);
    if (w.leadPresent != 0)
        w.tailTopMd = std::max(w.tailTopMd, w.tocMd);
    w.pressureTestEndForce =
        m_stringRecords.empty() ? 0.0
                                : w.surfacePressure * kCasingTestAreaFactor * m_stringRecords.back().id *
                                      m_stringRecords.back().id;

    // The strings around the current one in the casing program.
    const GridModel& program = m_gridCasingProgram;
    const int r = DesignedStringRow();
    w.mudWeight = GridCellNumber(program, r, m_nColMW) * mwFactor;
    w.nextMudWeight = w.mudWeight;
    w.nextShoeMd = w.shoeMd;
    if (r < program.Rows() - 1) {
        if (!program.TextMatrix(r + 1, m_nColMW).empty())
            w.nextMudWeight = GridCellNumber(program, r + 1, m_nColMW) * mwFactor;
        if (!program.TextMatrix(r + 1, m_nColMD).empty())
            w.nextShoeMd = GridCellNumber(program, r + 1, m_nColMD) * dFactor;
    }
    w.priorShoeMd = r >= 2 ? GridCellNumber(program, r - 1, m_nColMD) * dFactor : 0.0;
    w.priorMudWeight = r >= 2 ? GridCellNumber(program, r - 1, m_nColMW) * mwFactor : w.mudWeight;
    if (w.mudWaterInterfaceMd == 0.0)
        w.mudWaterInterfaceMd = w.priorShoeMd;

    w.tocTvd = TvdOrMd(w.tocMd);
    w.tailTopTvd = TvdOrMd(w.tailTopMd);
    w.packerTvd = TvdOrMd(w.packerMd);
    w.floatCollarTvd = TvdOrMd(w.floatCollarMd);
    w.perforationTvd = TvdOrMd(w.perforationMd);
    w.mudLossesTvd = TvdOrMd(w.mudLossesMd);
    w.nextShoeTvd = TvdOrMd(w.nextShoeMd);
    w.shoeTvd = TvdOrMd(w.shoeMd);
    w.mudWaterInterfaceTvd = TvdOrMd(w.mudWaterInterfaceMd);
    w.priorShoeTvd = TvdOrMd(w.priorShoeMd);
    w.isolationTvd = TvdOrMd(w.isolationMd);
    w.plugTvd = TvdOrMd(w.plugMd);
    w.cementAbovePriorShoe = w.priorShoeMd > w.tocMd ? 1 : 0;

    // The weakest open hole the annulus may be balanced against.
    // Without a pore pressure in the interval the sea water stands for it,
    // and the profile says so.
    w.minOpenHoleEmwFromSeawater = 0;
    auto smallestPoreEmw = [&](double from, double to) {
        double smallest = std::numeric_limits<double>::max();
        for (const CasingDepthRecord& record : m_depthRecords)
            if (record.md >= from && record.md <= to && std::isfinite(record.poreEmw))
                smallest = std::min(smallest, record.poreEmw);
        if (smallest != std::numeric_limits<double>::max())
            return smallest;
        w.minOpenHoleEmwFromSeawater = 1;
        return w.seawaterDensity;
    };
    if (w.minEmwFromPriorShoe == 1)
        w.minOpenHoleEmw = smallestPoreEmw(w.priorShoeMd, w.shoeMd);
    else if (w.minEmwFromToc == 1)
        w.minOpenHoleEmw = smallestPoreEmw(w.priorShoeMd, w.tocMd);
    else
        w.minOpenHoleEmw = w.mudWeight;

    // The kick is taken where the engineer says it is: the typed influx
    // depth, usually the deepest point of the next hole section. Without one
    // it is taken where the next open hole holds its highest pore pressure.
    const double typedInflux = value(dFactor, m_nRowInfluxDepth);
    m_bInfluxAtShoe = 0;
    if (typedInflux > 0.0) {
        w.influxMd = typedInflux;
        w.influxTvd = TvdOrMd(typedInflux);
    } else {
        DefaultInfluxDepth(r < program.Rows() - 1 && !program.TextMatrix(r + 1, m_nColMD).empty());
    }

    // The shoe, the influx and the losses stand in the open hole below the
    // shoe: at a step of the prognosis there, the deeper row.
    constexpr PrognosisSide openHole = PrognosisSide::OpenHole;
    w.atShoe = PorePressuresAt(m_poreTable, m_fracTable, w.shoeMd, w.shoeTvd, dFactor, mwFactor, TablesTypedByTvd(),
                               openHole);
    const PoreFracturePressures defaultInflux = w.atInflux;
    w.atInflux = PorePressuresAt(m_poreTable, m_fracTable, w.influxMd, w.influxTvd, dFactor, mwFactor, TablesTypedByTvd(),
                                 openHole);
    if (typedInflux <= 0.0 && m_bInfluxAtShoe == 0) {
        // The pore pressure the default was chosen by, not a second look-up
        // that the depth's round trip through the units could put a hair
        // past the table's last row.
        w.atInflux.porePressure = defaultInflux.porePressure;
        w.atInflux.poreEmw = defaultInflux.poreEmw;
    }
    // The kick at the influx is taken with at least the largest
    // underbalance of the open hole from the shoe down to it, as the panel
    // and the casing program take the kick at the open hole's bottom.
    const OpenHolePore openHolePore =
        HighestPoreInOpenHole(Prognosis(), w.shoeMd / dFactor, w.influxMd / dFactor);
    w.openHolePoreEmw = openHolePore.Known() ? openHolePore.emw * mwFactor : 0.0;
    w.atMudLosses = PorePressuresAt(m_poreTable, m_fracTable, w.mudLossesMd, w.mudLossesTvd, dFactor, mwFactor, TablesTypedByTvd(),
                                    openHole);
    w.atPerforation = PorePressuresAt(m_poreTable, m_fracTable, w.perforationMd, w.perforationTvd, dFactor, mwFactor, TablesTypedByTvd());
    w.atPriorShoe = PorePressuresAt(m_poreTable, m_fracTable, w.priorShoeMd, w.priorShoeTvd, dFactor, mwFactor, TablesTypedByTvd(),
                                    openHole);
}

void CasingProgramModel::DefaultInfluxDepth(bool nextRow) {
    // Where the next open hole presses hardest on a kick, along the hole
    // below this shoe (by MD: a horizontal hole at the shoe's TVD is hole
    // below it all the same) down to the next shoe, or to the deepest point
    // of the pore table when no string follows; of equal pressures the
    // shallowest. The depth is chosen by the formation pressure the kick
    // load takes there, in psi, not as an EMW: the next section's mud plus
    // the kick intensity, raised to the pore pressure there and to the
    // highest pore EMW of the open hole above it (Bourgoyne et al., Applied
    // Drilling Engineering ch. 7; Rabia, Well Engineering and Construction,
    // kick tolerance), so a pore pressure the deeper hole's mud outweighs
    // does not draw the kick up to a lighter load. The rows, the two ends
    // and a point every 100 ft cover the highest value.
    LoadProfileWork& w = m_profileWork;
    const double dFactor = m_unitFactors[m_nFactorDepth];
    const double mwFactor = m_unitFactors[m_nFactorMudWeight];
    // The prognosis as every window reads it: below this shoe down to the
    // next shoe, or without one as deep along the hole as the pore table
    // is known (a prognosis typed by TVD with rows below TD: to TD).
    const PressurePrognosis prognosis = Prognosis();
    const double from = w.shoeMd / dFactor;
    double tdMd = 0.0, tdTvd = 0.0;
    if (!prognosis.Td(tdMd, tdTvd))
        tdMd = from;
    // A table typed by MD may run below the listing: its rows are hole too.
    if (!prognosis.CurveOf(PressurePrognosis::Curve::Pore).ReadByTvd())
        tdMd = std::max(tdMd, prognosis.CurveOf(PressurePrognosis::Curve::Pore).DeepestDepth());
    const double deepest = prognosis.KnownDownTo(PressurePrognosis::Curve::Pore, from, std::max(from, tdMd));
    const double to = nextRow ? w.nextShoeMd / dFactor : deepest == kPrognosisMissing ? from : deepest;
    std::vector<double> candidates{to};
    for (const PrognosisPoint& point : prognosis.AlongHole(PressurePrognosis::Curve::Pore, from, to))
        candidates.push_back(point.md);
    for (double md = from + 100.0 / dFactor; md < to; md += 100.0 / dFactor)
        candidates.push_back(md);
    std::sort(candidates.begin(), candidates.end());

    w.influxMd = w.shoeMd;
    w.influxTvd = w.shoeTvd;
    w.atInflux = PoreFracturePressures{};
    double highest = std::numeric_limits<double>::lowest();
    // Each depth's kick takes at least the largest underbalance of the open
    // hole from the shoe down to it: its highest pore EMW, the curve being
    // highest at one of the depths walked.
    OpenHolePore openHolePore;
    openHolePore.Take(prognosis.PoreAtMd(from, PrognosisSide::OpenHole), from);
    for (double md : candidates) {
        if (md <= from || md > to)
            continue;
        const double tvd = TvdOrMd(md * dFactor);
        // Every depth here is open hole below the shoe: at a step, the
        // deeper row (the next shoe's own included).
        const double emw = prognosis.AtDepth(PressurePrognosis::Curve::Pore, md, tvd / dFactor, PrognosisSide::OpenHole);
        if (emw == m_dNullValue)
            continue;
        openHolePore.Take(emw, md);
        w.openHolePoreEmw = openHolePore.emw * mwFactor;
        const double pressure = 0.052 * emw * mwFactor * tvd;
        const double formation = KickFormationPressureAt(w, tvd, pressure);
        if (formation > highest) {
            highest = formation;
            w.influxMd = md * dFactor;
            w.influxTvd = tvd;
            w.atInflux.poreEmw = emw * mwFactor;
            w.atInflux.porePressure = pressure;
        }
    }
    m_bInfluxAtShoe = highest == std::numeric_limits<double>::lowest() ? 1 : 0;
}

int CasingProgramModel::DesignedStringRow() const {
    if (m_nShownString >= 1 && m_nShownString < m_gridCasingProgram.Rows())
        return m_nShownString;
    return std::max(m_gridCasingProgram.Row(), 1);
}

bool CasingProgramModel::TablesTypedByTvd() const { return m_doc.m_pressureGradients.m_bDepthByMd != 1; }

PressurePrognosis CasingProgramModel::Prognosis() const {
    return PressurePrognosis(m_poreTable, m_fracTable, TablesTypedByTvd(), SurveyListing(),
                             DepthTolerance(m_doc.m_nLengthUnit));
}
