// The casing design calculation of the current string: the sections in base
// units, the depth points, the load case's pressure profiles, the string
// tension and the design check, written to the casing-loads results file.

#include "casing/CasingProgramModel.h"

#include "base/DepthPlacement.h"
#include "base/LocaleFreeNumbers.h"
#include "base/SafeRounding.h"
#include "base/TextFiles.h"
#include "base/UnitTexts.h"
#include "base/Units.h"
#include "charts/ResultsTableContent.h"
#include "document/DrillStringPageData.h"
#include "document/ProjectDocument.h"
#include "engines/casing/CasingDesignCalculation.h"
#include "engines/casing/CasingLoadCases.h"
#include "engines/casing/GradientTables.h"
#include "engines/casing/InternalProfiles.h"
#include "engines/hydraulics/CCementing.h"
#include "engines/hydraulics/DepthOrderedTables.h"
#include "platform/grid/GridRows.h"
#include "platform/grid/KeptNumbers.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

namespace {

constexpr double kSurveyNull = -999.25;
constexpr const char* kNotRatedText = "not rated";
// "Overpull force - Axial", "Pre Cement Static Load - Axial" and "Running
// In Hole - Axial" in the load-case table.
constexpr int kRunningInHoleCase = 4;
// "Compression" and "Triaxial" in the design-factors grid.
constexpr int kCompressionFactorRow = 4;
constexpr int kTriaxialFactorRow = 5;
// "Service Loads - Axial" in the load-case table.
constexpr int kServiceLoadsCase = 5;
// What a check that needs the yield strength shows without one.
constexpr const char* kNoYieldText = "no yield: not checked";
// The compression factor of a record the load leaves without compression.
constexpr const char* kNoCompressionText = "no compression";
// The note of a record whose axial stress has reached yield.
constexpr const char* kYieldedInTensionNote = "YIELDED IN TENSION: collapse rating 0";
// The note of a collapse run whose limits are worked at a pressure inside.
constexpr const char* kCollapseAtInternalPressureNote = "collapse limits at each depth's internal pressure";
// The start of the note of a kick worked where no pore table reaches the
// influx; the status line carries it too, so no kick load is worked so
// without a word in sight.
constexpr const char* kKickWithoutPoreNote = "the pore pressure table does not reach the influx at ";

// A results-file number; a value that is no number is written as the null
// value, never as "nan".
std::string ResultText(double value, int decimals) {
    return FormatFixed(std::isfinite(value) ? value : kSurveyNull, decimals);
}

// A limit the loads must stay under (a rating, a calculated design factor),
// written rounded down: a design factor of 0.9996 reads 0.999, never 1.000.
std::string LimitText(double value, int decimals) {
    return std::isfinite(value) ? FormatFixedDown(value, decimals) : ResultText(value, decimals);
}

} // namespace

// A depth as a message names it: whole units, with ',' between the groups
// of three digits (2900 -> "2,900").
std::string DepthMessageText(double depth) {
    std::string text = FormatFixed(depth, 0);
    if (!std::isfinite(depth))
        return text;
    const size_t begin = text.front() == '-' ? 1 : 0;
    for (size_t end = text.size(); end > begin + 3;) {
        end -= 3;
        text.insert(end, ",");
    }
    return text;
}

void CasingProgramModel::SetUnitFactors() {
    const int weightUnit = m_doc.m_nWeightUnit;
    m_unitFactors[m_nFactorMudWeight] = Units::MudWeightToPpg(1.0, m_doc.m_nMudWeightUnit);
    m_unitFactors[m_nFactorPressure] = Units::PsiPerPressureUnit(m_doc.m_nPressureUnit);
    m_unitFactors[m_nFactorDepth] = Units::FeetPerLengthUnit(m_doc.m_nLengthUnit);
    m_unitFactors[m_nFactorForce] = Units::PoundsPerForceCaption(weightUnit);
    m_unitFactors[m_nFactorWeightPerLength] =
        weightUnit == 2 || weightUnit == 3 ? 1.0 / Units::kKilogramsPerMetrePerPoundPerFoot : 1.0;
    m_unitFactors[m_nFactorDiameter] = Units::InchesPerDiameterUnit(m_doc.m_nDiameterUnit);
    m_unitFactors[m_nFactorVolume] = Units::BarrelsPerVolumeUnit(m_doc.m_nVolumeUnit);
}

bool CasingProgramModel::BuildStringRecords() {
    m_stringRecords.clear();
    const double depth = m_unitFactors[m_nFactorDepth];
    const double psi = m_unitFactors[m_nFactorPressure];
    const double lbf = m_unitFactors[m_nFactorForce];
    const double diameter = m_unitFactors[m_nFactorDiameter];
    auto number = [this](int row, int col) { return GridCellNumber(m_gridCasingProperties, row, col); };
    // A connection rating left empty (or "-", the selector's unrated mark)
    // is no rating at all: no number, so its design factor reads "not rated",
    // never a factor of 0 that would read as a failure.
    auto rating = [this, &number](int row, int col) {
        const std::string& text = m_gridCasingProperties.TextMatrix(row, col);
        return text.empty() || text == "-" ? std::numeric_limits<double>::quiet_NaN() : number(row, col);
    };
    double top = 0.0;
    for (int r = 1; r < m_gridCasingProperties.Rows(); ++r) {
        if (m_gridCasingProperties.TextMatrix(r, 1).empty() && m_gridCasingProperties.TextMatrix(r, m_nColPropOD).empty())
            break;
        CasingStringRecord s;
        s.topMd = top;
        s.bottomMd = number(r, m_nColPropMD) * depth;
        s.topTvd = TvdOrMd(s.topMd);
        s.bottomTvd = TvdOrMd(s.bottomMd);
        s.unitWeight = number(r, m_nColWeight) * m_unitFactors[m_nFactorWeightPerLength];
        // Ratings are compared in psi and lbf, whatever unit the grid shows.
        s.pipeBurst = number(r, m_nColPipeBurst) * psi;
        s.pipeCollapse = number(r, m_nColPipeCollapse) * psi;
        s.pipeTension = number(r, m_nColPipeTension) * lbf;
        s.connectionBurst = rating(r, m_nColConnBurst) * psi;
        s.connectionCollapse = s.pipeCollapse;
        s.connectionTension = rating(r, m_nColConnTension) * lbf;
        s.od = number(r, m_nColPropOD) * diameter;
        s.id = number(r, m_nColPropID) * diameter;
        s.yieldStrength = number(r, m_nColYield) * psi; // shown in the pressure unit
        m_stringRecords.push_back(s);
        top = s.bottomMd;
    }
    return !m_stringRecords.empty();
}

CasingTemperatureInputs CasingProgramModel::TemperatureInputs() const {
    const TemperatureGradientData& t = m_doc.m_tempGradients;
    CasingTemperatureInputs in;
    // A profile converted to the other temperature unit works its exact
    // values, not the "%.2f" texts it shows.
    in.surfaceTemperature = m_kept.Number(t.m_strSurfaceTemp);
    in.gradient = m_kept.Number(t.m_strTempGradient);
    in.waterDepth = m_kept.Number(t.m_strWaterDepth);
    in.waterGradient = m_kept.Number(t.m_strWaterGradient);
    in.multipleGradients = t.m_bMultipleGradients != 0;
    // The gradient table replaces the single gradient and its sea-water
    // section, as in the temperature window.
    in.offshore = t.m_bOffshore != 0 && !in.multipleGradients;
    int rows = 0;
    in.gradientTable = m_kept.WorkingTable(TablePlace(t.m_strGradientTable), t.m_strGradientTable, rows);
    // The layers are summed from the surface down: a table stored out of
    // depth order is read in depth order.
    SortByDepth(in.gradientTable, 1, static_cast<int>(in.gradientTable.size()) - 1, DepthTableLayout{{1}, {2}});
    in.lengthUnit = m_doc.m_nLengthUnit;
    in.celsius = m_doc.m_nTemperatureUnit == 1;
    return in;
}

bool CasingProgramModel::OnCalculate(const std::string& loadCaseName) {
    // A past run never stands in for this one, whether or not this one
    // gets as far as writing.
    std::error_code error;
    std::filesystem::remove(m_doc.m_strCasingLoads, error);
    m_depthRecords.clear();
    const bool written = CalculateAndWrite(loadCaseName);
    m_strCalculationStatus = written ? CalculationStatusText(loadCaseName)
                                     : (loadCaseName.empty() ? std::string("Calculate") : loadCaseName) +
                                           ": no results";
    if (written)
        for (const std::string& note : m_resultsNotes)
            if (note.rfind(kKickWithoutPoreNote, 0) == 0)
                m_strCalculationStatus += "; " + note;
    return written;
}

bool CasingProgramModel::CalculateAndWrite(const std::string& loadCaseName) {
    int loadCase = -1;
    for (size_t i = 0; i < m_loadCases.size(); ++i)
        if (m_loadCases[i].name == loadCaseName)
            loadCase = static_cast<int>(i);
    if (loadCase < 0 || loadCaseName.empty())
        return false;
    // A collapse case on a burst-only profile (nothing behind the pipe where
    // no pore table reaches) would pass a pipe that fails; a burst case on a
    // collapse-only one likewise. Neither is worked.
    if (const std::string refusal = ExternalProfileRefusal(loadCase); !refusal.empty()) {
        ShowMessage(refusal);
        return false;
    }
    SetUnitFactors();
    if (m_gridCasingProgram.Row() < 1 || !BuildStringRecords())
        return false;
    double shoeMd = -99999.0;
    for (const CasingStringRecord& s : m_stringRecords)
        shoeMd = std::max(shoeMd, s.bottomMd);

    double shoeTvd = 0.0, inclination = 0.0;
    TvdAtMd(&shoeTvd, &shoeMd, &inclination);
    m_bVerticalWell = inclination == kSurveyNull ? 1 : 0;
    if (m_bVerticalWell == 1)
        ShowMessage("Shoe depth outwith survey range, assume vertical well");

    // The load inputs of this string, read before the load case sets its end
    // force and the key depths, running speed and derating are used.
    m_depthRecords.clear();
    ReadLoadInputs();
    const LoadCaseProfiles profiles = ProfilesForLoadCase(loadCase);
    // A gas kick of no volume (or a negative one, from a file or a paste)
    // sizes no gas column: its load would lie below the formation pressure
    // that drives the kick. Nothing is worked from it.
    constexpr int kGasKickProfile = 5;
    if (profiles.internalProfile == kGasKickProfile && !(m_profileWork.kickVolume > 0.0)) {
        ShowMessage(KickVolumeMessage());
        return false;
    }

    m_depthRecords = CasingDepthGrid(shoeMd);
    AddKeyDepths(m_depthRecords, m_stringRecords, m_profileWork);
    const CasingTemperatureInputs temperature = TemperatureInputs();
    CasingDepthValueInputs values;
    if (m_bVerticalWell == 0)
        values.stationAt = [this](double md) {
            CasingStation st;
            StationAtMd(&st.tvd, &md, &st.inclination, &st.azimuth);
            return st;
        };
    values.poreTable = &m_poreTable;
    values.fracTable = &m_fracTable;
    values.feetPerDepth = m_unitFactors[m_nFactorDepth];
    values.ppgPerEmw = m_unitFactors[m_nFactorMudWeight];
    values.tablesTypedByTvd = TablesTypedByTvd();
    values.runningSpeed = m_profileWork.runningSpeed;
    values.temperatureDerating = m_profileWork.includeTemperatureDerating != 0;
    values.temperatureProfile = profiles.temperatureProfile;
    values.temperature = &temperature;
    FillDepthValues(m_depthRecords, m_stringRecords, values);

    // A pore or fracture pressure the tables do not give is no number, so a
    // load that needs one is no number either: no placeholder enters a sum.
    const std::vector<CasingDepthRecord> filled = m_depthRecords;
    m_dMissingPoreEmw = m_dMissingFracEmw = std::numeric_limits<double>::quiet_NaN();
    ComputeLoads(loadCase, profiles, temperature);
    if (LoadsAreNumbers()) {
        m_strResultsLoadType = m_loadCases[static_cast<size_t>(loadCase)].type;
        return WriteResultsFile();
    }

    // Which table lacks what the load case needs: the same loads again with
    // the missing fracture pressures as 0 tell the pore table from it.
    m_depthRecords = filled;
    m_dMissingFracEmw = 0.0;
    ComputeLoads(loadCase, profiles, temperature);
    const bool poreMissing = !LoadsAreNumbers();
    m_dMissingPoreEmw = m_dMissingFracEmw = m_dNullValue;
    m_depthRecords = filled;
    ShowMessage(MissingPressureMessage(poreMissing));
    return false;
}

void CasingProgramModel::MarkMissing(PoreFracturePressures& at) const {
    if (at.poreEmw == m_dNullValue || !std::isfinite(at.poreEmw)) {
        at.poreEmw = m_dMissingPoreEmw;
        at.porePressure = at.poreEmw; // 0 or no number, as the EMW
    }
    if (at.fracEmw == m_dNullValue || !std::isfinite(at.fracEmw)) {
        at.fracEmw = m_dMissingFracEmw;
        at.fracPressure = at.fracEmw;
    }
}

void CasingProgramModel::AddResultsNote(const std::string& note) {
    if (std::find(m_resultsNotes.begin(), m_resultsNotes.end(), note) == m_resultsNotes.end())
        m_resultsNotes.push_back(note);
}

void CasingProgramModel::ComputeLoads(int loadCase, const LoadCaseProfiles& profiles,
                                      const CasingTemperatureInputs& temperature) {
    m_resultsNotes.clear();
    for (CasingDepthRecord& r : m_depthRecords) {
        PoreFracturePressures at{r.porePressure, r.poreEmw, r.fracPressure, r.fracEmw};
        MarkMissing(at);
        r.poreEmw = at.poreEmw;
        r.porePressure = at.porePressure;
        r.fracEmw = at.fracEmw;
        r.fracPressure = at.fracPressure;
    }
    // The kick depth follows the pore pressures of the depth points.
    ReadLoadInputs();
    // A string is run in the mud its hole was drilled with, its row's own
    // MW. Hanging in that mud until it is cemented, it is buoyed by it while
    // run, pulled on and landed, and it is installed with it inside; in
    // service it carries the mud the next section is drilled with, so the
    // service case's change of internal pressure is from the one mud to the
    // service profile's in the other.
    const bool serviceLoads = loadCase == kServiceLoadsCase;
    for (PoreFracturePressures* at : {&m_profileWork.atShoe, &m_profileWork.atInflux, &m_profileWork.atMudLosses,
                                      &m_profileWork.atPerforation, &m_profileWork.atPriorShoe})
        MarkMissing(*at);
    BuildExternalProfile(profiles.externalProfile, m_loadCases[static_cast<size_t>(loadCase)].type);
    BuildInternalProfile(profiles.internalProfile);
    if (serviceLoads) {
        const std::vector<CasingDepthRecord> kept = m_depthRecords;
        m_profileWork.mudWeight = NextSectionMudWeight(m_profileWork);
        BuildInternalProfile(::ProfilesForLoadCase(m_profileWork.serviceLoadCase, m_profileWork).internalProfile);
        for (size_t i = 0; i < m_depthRecords.size(); ++i) {
            CasingDepthRecord& r = m_depthRecords[i];
            r.serviceInternalPressure = r.internalPressure;
            r.serviceInternalEmw = r.internalEmw;
            r.serviceInternalDensity = r.internalDensity;
            r.internalPressure = kept[i].internalPressure;
            r.internalEmw = kept[i].internalEmw;
            r.internalDensity = kept[i].internalDensity;
            r.internalFluid = kept[i].internalFluid;
            r.externalPressure = kept[i].externalPressure;
            r.externalEmw = kept[i].externalEmw;
            r.externalDensity = kept[i].externalDensity;
            r.externalFluid = kept[i].externalFluid;
        }
    }
    ApplyBuoyancy(m_depthRecords);
    // The string is held at the wellhead and at the top of the cement: the
    // lead's top, else the tail's, else the shoe.
    ServiceLoadTerms service{&temperature};
    const LoadProfileWork& w = m_profileWork;
    service.topOfCementMd = w.leadPresent != 0 && w.tocMd > 0.0       ? w.tocMd
                            : w.tailPresent != 0 && w.tailTopMd > 0.0 ? w.tailTopMd
                                                                      : w.shoeMd;
    SumStringTension(m_depthRecords, m_dEndForce, serviceLoads ? &service : nullptr);
    CasingLoadOptions options;
    options.temperatureDerating = m_profileWork.includeTemperatureDerating != 0;
    options.bending = m_profileWork.includeBending != 0;
    options.buckling = m_profileWork.includeBuckling != 0;
    options.runningShock = loadCase == kRunningInHoleCase;
    ApplyLoadOptions(m_depthRecords, options, BoreAtMd());
    RateUnderTension(m_depthRecords, options.temperatureDerating);

    const std::string& type = m_loadCases[static_cast<size_t>(loadCase)].type;
    const int factorRow = type == "TENSION" ? 3 : type == "BURST" ? 2 : 1;
    // A collapse load is checked against a limit worked at the pressure
    // inside the pipe at each depth: the results say so wherever there is one.
    if (factorRow == 1 && std::any_of(m_depthRecords.begin(), m_depthRecords.end(), [](const CasingDepthRecord& r) {
            return r.yieldStrength > 0.0 && r.internalPressure > 0.0;
        }))
        AddResultsNote(kCollapseAtInternalPressureNote);
    // Every load case is also checked against the pipe body's triaxial factor.
    CheckDesign(m_depthRecords, type, GridCellNumber(m_gridDesignFactors, factorRow, 1),
                GridCellNumber(m_gridDesignFactors, factorRow, 2), options,
                GridCellNumber(m_gridDesignFactors, kTriaxialFactorRow, 1),
                GridCellNumber(m_gridDesignFactors, kCompressionFactorRow, 1));
    // The sections that could not be checked for want of a yield strength.
    for (const std::string& note : UncheckedSectionNotes())
        AddResultsNote(note);
    m_bServiceResults = serviceLoads ? 1 : 0;
}

bool CasingProgramModel::LoadsAreNumbers() const {
    for (const CasingDepthRecord& r : m_depthRecords)
        if (!std::isfinite(r.internalPressure) || !std::isfinite(r.externalPressure) ||
            !std::isfinite(r.stringTension) || !std::isfinite(r.loadLine))
            return false;
    return true;
}

std::string CasingProgramModel::MissingPressureMessage(bool pore) const {
    // The shallowest place the load case reads that the table does not
    // reach: the shoe, the next shoe below it, or a depth point.
    const GridStringTable& table = pore ? m_poreTable : m_fracTable;
    const double depth = m_unitFactors[m_nFactorDepth];
    auto missingAt = [&](double md) {
        return InterpolateGradientAt(table, TablesTypedByTvd(), md / depth, TvdOrMd(md) / depth,
                                     pore ? PrognosisKind::Pore : PrognosisKind::Fracture,
                                     DepthTolerance(m_doc.m_nLengthUnit)) == m_dNullValue;
    };
    const double shoeMd = m_profileWork.shoeMd;
    double md = shoeMd;
    if (!missingAt(shoeMd)) {
        if (missingAt(m_profileWork.nextShoeMd))
            md = m_profileWork.nextShoeMd;
        for (const CasingDepthRecord& r : m_depthRecords)
            if (missingAt(r.md)) {
                md = r.md;
                break;
            }
    }
    const std::string where = DepthMessageText(md / depth) + " " + LengthUnitText(m_doc.m_nLengthUnit);
    return pore ? "Pore pressure missing at " + where + ": enter the pore pressure table or the load data"
                : "Fracture pressure missing at " + where + ": enter the fracture pressure table or the load data";
}

CasingBoreAtMd CasingProgramModel::BoreAtMd() const {
    // The open hole of this string below the shoe before, the bore of the
    // string before above it (its section at that depth, or its deepest).
    const int row = DesignedStringRow();
    const double diameter = m_unitFactors[m_nFactorDiameter];
    const double depth = m_unitFactors[m_nFactorDepth];
    const double hole = GridCellNumber(m_gridCasingProgram, row, m_nColHoleID) * diameter;
    std::vector<std::pair<double, double>> prior; // bottom MD (ft), ID (in)
    const size_t before = static_cast<size_t>(row - 1);
    if (row >= 2 && before < m_rowProperties.size()) {
        int rows = 0;
        const GridStringTable table = m_kept.WorkingTable(
            TablePlace(&m_doc.m_pressureGradients.m_casingProperties, static_cast<int>(before)),
            m_rowProperties[before], rows);
        for (int r = 1; r <= rows && static_cast<size_t>(r) < table.size(); ++r) {
            const std::vector<std::string>& cells = table[static_cast<size_t>(r)];
            if (static_cast<size_t>(m_nColPropMD) >= cells.size() || cells[static_cast<size_t>(m_nColPropID)].empty())
                continue;
            prior.emplace_back(CAtof(cells[static_cast<size_t>(m_nColPropMD)]) * depth,
                               CAtof(cells[static_cast<size_t>(m_nColPropID)]) * diameter);
        }
    }
    const double priorShoe = m_profileWork.priorShoeMd;
    return [hole, prior, priorShoe](double md) {
        if (prior.empty() || md > priorShoe)
            return hole;
        for (const auto& [bottom, id] : prior)
            if (md <= bottom)
                return id;
        return prior.back().second;
    };
}

CasingProgramModel::KickAnnulus CasingProgramModel::KickAnnulusAt(double md) const {
    // Diameters go to the capacity formula in inches: typed in mm they are
    // converted first (read as inches a 311 x 203 mm annulus holds 54 bbl/ft
    // and the gas column is a few inches high).
    const double inches = Units::InchesPerDiameterUnit(m_doc.m_nDiameterUnit);
    const double depth = Units::FeetPerLengthUnit(m_doc.m_nLengthUnit);
    auto annulus = [](double hole, double bha) { return hole > 0.0 && bha > 0.0 && bha < hole; };
    const GridModel& program = m_gridCasingProgram;
    // The string whose section holds the depth: the first shoe at or below
    // it. A kick at or below this shoe is taken while the next section is
    // drilled and comes from the next string's hole, even where the pore
    // table put it at this shoe.
    const int current = DesignedStringRow();
    const int first = md >= m_profileWork.shoeMd ? current + 1 : 1;
    for (int r = first; r < program.Rows(); ++r) {
        // A shoe holds a depth within 5 mm of it (typed with more decimals
        // than the grid's two).
        if (program.TextMatrix(r, m_nColMD).empty() ||
            !DepthReaches(GridCellNumber(program, r, m_nColMD), md / depth, DepthTolerance(m_doc.m_nLengthUnit)))
            continue;
        const double hole = GridCellNumber(program, r, m_nColHoleID) * inches;
        const double bha = GridCellNumber(program, r, m_nColBhaOD) * inches;
        if (annulus(hole, bha))
            return {hole, bha, false};
        break;
    }
    // The well as the drill string page describes it: the first geometry
    // section whose bottom is at or below the depth, around the bottom-hole
    // assembly (the components from the bit up to the drill pipe). The bit,
    // hole openers, stabilisers and reamers are full gauge and a few feet
    // long: the gas stands around the collars and tools between them.
    const DrillStringPageData& page = m_doc.m_drillStringPage;
    double hole = 0.0;
    for (int r = 1; r < page.m_wellGeometryGrid.Rows(); ++r) {
        const std::string& id = page.m_wellGeometryGrid.TextMatrix(r, kGeometryColId);
        const std::string& bottom = page.m_wellGeometryGrid.TextMatrix(r, kGeometryColMd);
        // A bottom within the depth tolerance of the depth reaches it: a
        // kick taken at the pore table's last row, a hair below the hole's
        // bottom as the table is known, stands in that hole.
        if (id.empty() || bottom.empty() ||
            !DepthReaches(GridCellNumber(page.m_wellGeometryGrid, r, kGeometryColMd), md / depth,
                          DepthTolerance(m_doc.m_nLengthUnit)))
            continue;
        hole = GridCellNumber(page.m_wellGeometryGrid, r, kGeometryColId) * inches;
        break;
    }
    double bha = 0.0;
    for (int r = 1; r < page.m_drillStringGrid.Rows(); ++r) {
        const std::string& od = page.m_drillStringGrid.TextMatrix(r, kStringColOd);
        if (od.empty())
            continue;
        const int type = CAtoi(page.m_drillStringGrid.TextMatrix(r, kStringColComponent));
        if (type == kComponentDrillPipe)
            break;
        if (type != kComponentBit && type != kComponentHoleOpener && type != kComponentStabilizer &&
            type != kComponentReamer)
            bha = std::max(bha, GridCellNumber(page.m_drillStringGrid, r, kStringColOd) * inches);
    }
    if (annulus(hole, bha))
        return {hole, bha, false};
    const int row = DesignedStringRow();
    return {GridCellNumber(program, row, m_nColHoleID) * inches, GridCellNumber(program, row, m_nColBhaOD) * inches,
            true};
}

void CasingProgramModel::BuildInternalProfile(int profile) {
    // The gas column of a kick stands in the annulus at the influx depth
    // (Bourgoyne et al., Applied Drilling Engineering, ch. 4 and 7): its
    // height is the kick volume over that annulus's capacity, in bbl/ft.
    const KickAnnulus kick = KickAnnulusAt(m_profileWork.influxMd);
    const double capacity = CCementing::AnnularCapacityPerLength(kick.bha, 1, 1, 1, kick.hole);
    constexpr int kGasKickProfile = 5;
    if (profile == kGasKickProfile && kick.ownHole)
        AddResultsNote("kick annulus: this section's hole");
    // The profiles that take the kick at the influx depth (the displacement
    // to gas, the gas kick, the gas over mud).
    const bool kickLoad = profile == 2 || profile == kGasKickProfile || profile == 12;
    const LoadProfileWork& w = m_profileWork;
    const double depth = m_unitFactors[m_nFactorDepth];
    const std::string unit = " " + LengthUnitText(m_doc.m_nLengthUnit);
    const bool influxTyped = LoadDataValue(depth, m_nRowInfluxDepth) > 0.0;
    if (kickLoad && !influxTyped)
        // Where the kick was taken when the engineer did not say.
        AddResultsNote(m_bInfluxAtShoe != 0 ? std::string("influx at the shoe: the pore table holds nothing deeper")
                                            : "influx at " + DepthMessageText(w.influxMd / depth) + unit + " MD, " +
                                                  DepthMessageText(w.influxTvd / depth) + unit +
                                                  " TVD: the highest formation pressure below the shoe");
    // Every kick load works the kick alike where the pore table does not
    // reach the influx, and says so.
    if (kickLoad && !std::isfinite(w.atInflux.porePressure))
        AddResultsNote(kKickWithoutPoreNote + DepthMessageText(w.influxMd / depth) + unit +
                       " MD: the kick is worked from the next section's mud weight plus the kick intensity");
    InternalProfileInputs inputs{.work = w};
    inputs.testPressure = m_dTestPressure;
    inputs.annularCapacity = capacity;
    PoreFracturePressures atNextShoe = PorePressuresAt(m_poreTable, m_fracTable, w.nextShoeMd, w.nextShoeTvd,
                                                       m_unitFactors[m_nFactorDepth], m_unitFactors[m_nFactorMudWeight],
                                                       TablesTypedByTvd());
    MarkMissing(atNextShoe);
    inputs.porePressureAtNextShoe = atNextShoe.porePressure;
    inputs.sections = &m_stringRecords;
    if (m_bVerticalWell == 0)
        inputs.tvdAtMd = [this](double md) { return TvdOrMd(md); };
    inputs.realGas = m_bRealGas != 0;
    ::BuildInternalProfile(profile, inputs, m_depthRecords);
}

bool CasingProgramModel::WriteResultsFile() const {
    TextRows table;
    table.push_back({"MD (ft)", "TVD (ft)", "Inc (deg)", "Pore Press (EMW)", "Frac Press (EWM)",
                     "Pore Press (psi)", "Frac Press (psi)", "Weight (ppf)", "OD (in)", "ID (in)",
                     "Pipe Burst Limit (psi)", "Pipe Collapse Limit (psi)", "Pipe Tension Limit (klbs)",
                     "Internal Press (psi)", "External Press (psi)", "Interval Weight (klbs)",
                     "String Tension (klbs)", "Temp (degF)", "F Bending (klbs)", "F Shock (klbs)", "Load Line",
                     "Design Line Pipe", "Design Line Conn", "Calc DF Pipe", "Calc DF Conn", "DF Pipe", "DF Conn",
                     "Triaxial DF", "DF Triaxial", "Compression DF", "DF Compression"});
    // Service loads: what the added force comes from, beside it.
    const bool service = m_bServiceResults != 0;
    if (service)
        for (const char* heading : {"Installed Temp (degF)", "Service Temp (degF)", "Service Internal Press (psi)",
                                    "Service Force (klbs)"})
            table.front().push_back(heading);
    // A last column names the helically buckled depths (with buckling
    // included) and those that fail the triaxial factor.
    const bool buckling = m_profileWork.includeBuckling != 0;
    bool failed = false;
    for (const CasingDepthRecord& r : m_depthRecords)
        failed = failed || r.triaxialFailed || r.compressionFailed || r.yieldedInTension || !r.externalNote.empty();
    const bool note = buckling || failed || !m_resultsNotes.empty();
    if (note)
        table.front().push_back("Note");
    // What the calculation says of the whole string stands beside its first
    // depth point.
    std::string stringNote;
    for (const std::string& text : m_resultsNotes)
        stringNote += (stringNote.empty() ? "" : "; ") + text;
    // Every value in the units of the headings: the ratings as compared, in
    // psi and klbs, whatever units the casing-properties grid shows.
    for (const CasingDepthRecord& r : m_depthRecords) {
        // A connection without a rating has no design factor: "not rated".
        const std::string connectionFactor = std::isnan(r.calculatedConnectionDesignFactor)
                                                 ? std::string(kNotRatedText)
                                                 : LimitText(r.calculatedConnectionDesignFactor, 3);
        table.push_back({ResultText(r.md, 2), ResultText(r.tvd, 2), ResultText(r.inclination, 2),
                         ResultText(r.poreEmw, 2), ResultText(r.fracEmw, 2), ResultText(r.porePressure, 2),
                         ResultText(r.fracPressure, 2), ResultText(r.unitWeight, 2), ResultText(r.od, 2),
                         ResultText(r.id, 2), LimitText(r.pipeBurst, 2), LimitText(r.pipeCollapse, 2),
                         LimitText(r.pipeTension / 1000.0, 2), ResultText(r.internalPressure, 2),
                         ResultText(r.externalPressure, 2), ResultText(r.intervalWeight / 1000.0, 2),
                         ResultText(r.stringTension / 1000.0, 2), ResultText(r.temperature, 2),
                         ResultText(r.bendingForce / 1000.0, 0), ResultText(r.shockForce / 1000.0, 0),
                         ResultText(r.loadLine, 2), ResultText(r.pipeDesignLine, 2),
                         ResultText(r.connectionDesignLine, 2), LimitText(r.calculatedPipeDesignFactor, 3),
                         connectionFactor, ResultText(r.pipeDesignFactor, 3),
                         ResultText(r.connectionDesignFactor, 3),
                         r.noYield ? kNoYieldText : LimitText(r.triaxialDesignFactor, 3),
                         ResultText(r.triaxialRequiredFactor, 3),
                         r.noYield                                ? kNoYieldText
                         : std::isnan(r.compressionDesignFactor) ? kNoCompressionText
                                                                  : LimitText(r.compressionDesignFactor, 3),
                         ResultText(r.compressionRequiredFactor, 3)});
        if (service)
            for (const std::string& text :
                 {ResultText(r.installedTemperature, 2), ResultText(r.serviceTemperature, 2),
                  ResultText(r.serviceInternalPressure, 2), ResultText(r.serviceForce / 1000.0, 2)})
                table.back().push_back(text);
        if (note) {
            std::string text = &r == &m_depthRecords.front() ? stringNote : std::string();
            if (!r.externalNote.empty())
                text += text.empty() ? r.externalNote : "; " + r.externalNote;
            if (r.buckled)
                text += text.empty() ? "BUCKLED" : "; BUCKLED";
            if (r.triaxialFailed)
                text += text.empty() ? "TRIAXIAL FAIL" : " TRIAXIAL FAIL";
            if (r.compressionFailed)
                text += text.empty() ? "COMPRESSION FAIL" : " COMPRESSION FAIL";
            if (r.yieldedInTension)
                text += text.empty() ? kYieldedInTensionNote : std::string("; ") + kYieldedInTensionNote;
            table.back().push_back(text);
        }
    }
    return WriteTabbedFile(table, m_doc.m_strCasingLoads);
}

std::vector<std::string> CasingProgramModel::UncheckedSectionNotes() const {
    std::vector<std::string> notes;
    for (size_t i = 0; i < m_stringRecords.size(); ++i)
        if (!(m_stringRecords[i].yieldStrength > 0.0))
            notes.push_back("section " + std::to_string(i + 1) + ": " + kNoYieldText);
    return notes;
}

std::string CasingProgramModel::CalculationStatusText(const std::string& loadCaseName) const {
    // A section without a yield strength was not checked (triaxial and
    // compression): the line names it and never says that all records pass.
    std::string unchecked;
    for (const std::string& note : UncheckedSectionNotes())
        unchecked += "; " + note;
    bool connectionUnrated = false;
    for (const CasingDepthRecord& r : m_depthRecords) {
        const bool connectionRated = !std::isnan(r.calculatedConnectionDesignFactor);
        connectionUnrated = connectionUnrated || !connectionRated;
        std::string why;
        // A pipe whose axial stress has reached yield fails whatever this
        // load case asks of it.
        if (r.yieldedInTension)
            why = "the pipe has yielded in tension";
        else if (r.calculatedPipeDesignFactor < r.pipeDesignFactor)
            why = "pipe design factor " + FormatFixedDown(r.calculatedPipeDesignFactor, 2) + " below " +
                  FormatFixed(r.pipeDesignFactor, 2);
        else if (connectionRated && r.calculatedConnectionDesignFactor < r.connectionDesignFactor)
            why = "connection design factor " + FormatFixedDown(r.calculatedConnectionDesignFactor, 2) + " below " +
                  FormatFixed(r.connectionDesignFactor, 2);
        else if (r.triaxialFailed)
            why = "triaxial design factor " + FormatFixedDown(r.triaxialDesignFactor, 2) + " below " +
                  FormatFixed(r.triaxialRequiredFactor, 2);
        else if (r.compressionFailed)
            why = "compression design factor " + FormatFixedDown(r.compressionDesignFactor, 2) + " below " +
                  FormatFixed(r.compressionRequiredFactor, 2);
        if (!why.empty()) {
            const double depth = m_unitFactors[m_nFactorDepth];
            return loadCaseName + ": first failing record at " + DepthMessageText(r.md / depth) + " " +
                   LengthUnitText(m_doc.m_nLengthUnit) + " MD, " + why +
                   (connectionUnrated ? "; connection not rated" : "") + unchecked;
        }
    }
    // A check whose load is nowhere above zero tested nothing: it is no pass.
    const bool burst = m_strResultsLoadType == "BURST", collapse = m_strResultsLoadType == "COLLAPSE";
    if ((burst || collapse) && !m_depthRecords.empty() &&
        std::none_of(m_depthRecords.begin(), m_depthRecords.end(), [burst](const CasingDepthRecord& r) {
            return (burst ? r.internalPressure - r.externalPressure : r.externalPressure - r.internalPressure) > 0.0;
        }))
        return loadCaseName + ": no " + (burst ? "burst" : "collapse") + " load at any depth (the pressure " +
               (burst ? "inside is nowhere above the pressure outside" : "outside is nowhere above the pressure inside") +
               "): nothing was checked; see the load data's external profile" + unchecked;
    if (!unchecked.empty())
        return loadCaseName + ": no record fails the checks made" + (connectionUnrated ? " (connection not rated)" : "") +
               unchecked;
    return loadCaseName + ": all records pass" + (connectionUnrated ? " (connection not rated)" : "");
}

bool CasingProgramModel::CanViewReport() const {
    std::error_code error;
    return std::filesystem::is_regular_file(m_doc.m_strCasingLoads, error);
}

void CasingProgramModel::OnViewReport() {
    if (!CanViewReport()) {
        ShowMessage(kNoResultsMessage);
        return;
    }
    ShowResultsTable(m_doc, m_doc.m_strCasingLoads);
}
