// The recalculation pass of the casing-program grid, the lithologies grid
// and the depth lookups on the survey listing.

#include "casing/CasingProgramModel.h"

#include "base/LocaleFreeNumbers.h"
#include "base/SafeRounding.h"
#include "base/NumberText.h"
#include "base/SharedFormulas.h"
#include "base/UnitTexts.h"
#include "base/Units.h"
#include "document/DepthConversionListing.h"
#include "document/UnplacedDepthNote.h"
#include "document/ProjectDocument.h"
#include "engines/casing/GradientTables.h"
#include "engines/hydraulics/CCementing.h"
#include "engines/hydraulics/CWellControl.h"
#include "engines/hydraulics/KickIntensity.h"
#include "engines/hydraulics/PressurePrognosis.h"
#include "engines/surveys/CSurveys.h"
#include "engines/surveys/TvdOnPath.h"
#include "input/CellExpression.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridRows.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kCasingProgramMaxRows = 100;
constexpr int kCasingLiner = 1;
constexpr double kCasingDiameterClearance = 0.1;

// The value behind a cell the window computed (a TVD, an EMW, a capacity,
// shown rounded), else the typed text.
double CellNumber(const GridModel& grid, int row, int col) { return GridCellNumber(grid, row, col); }

bool CellFilled(const GridModel& grid, int row, int col) { return !grid.TextMatrix(row, col).empty(); }

// A depth or inclination looked up on the listing: shown with `decimals`,
// the value kept behind the text; empty where the listing gave none.
void SetShownValue(GridModel& grid, int row, int col, bool found, double value, int decimals) {
    if (found)
        grid.SetValueMatrix(row, col, value, FormatFixed(value, decimals));
    else
        grid.SetTextMatrix(row, col, std::string());
}

} // namespace

void CasingProgramModel::EvaluateDiameterCell(GridModel& grid, int row, int col) {
    const std::string& text = grid.TextMatrix(row, col);
    // A number typed with a trailing blank is kept as "12.25+", which reads
    // 12.25. Every edit of the grid runs the entry again on every cell, and
    // the '+' alone must not turn that diameter into 0.0 at the next edit.
    if (!text.empty() && text.back() == '+' &&
        ApplyNumberEntryRule(text.substr(0, text.size() - 1) + " ", false) == text)
        return;
    grid.SetTextMatrix(row, col, ApplyNumberEntryRule(text, false));
}

const SurveyTable& CasingProgramModel::SurveyListing() const {
    if (!m_workingListingRead) {
        m_workingListing = DepthConversionWorkingListing(m_doc.m_surveysPage, m_doc.m_pressureGradients.m_nSurveyListing,
                                                         m_doc.m_keptNumbers);
        m_workingListingRead = true;
    }
    return m_workingListing;
}

void CasingProgramModel::TvdAtMd(double* tvd, const double* md, double* inc) const {
    StationAtMd(tvd, md, inc, nullptr);
}

void CasingProgramModel::StationAtMd(double* tvd, const double* md, double* inc, double* azi) const {
    const double factor = m_unitFactors[m_nFactorDepth];
    const double displayMd = *md / factor;
    double displayTvd = *tvd / factor;
    double inclination = m_dNullValue, azimuth = m_dNullValue, north = 0.0, east = 0.0, mdOut = 0.0;
    CSurveys surveys;
    surveys.InterpolateAtMD(SurveyListing(), &displayMd, &inclination, &azimuth, &displayTvd, &north, &east, &mdOut);
    *tvd = displayTvd * factor;
    if (inc)
        *inc = inclination;
    if (azi)
        *azi = azimuth;
}

void CasingProgramModel::MdAtTvd(const double* tvd, double* md, double* inc) const {
    const double factor = m_unitFactors[m_nFactorDepth];
    const double displayTvd = *tvd / factor;
    double displayMd = *md / factor;
    double inclination = m_dNullValue, azimuth = 0.0, tvdOut = 0.0, north = 0.0, east = 0.0;
    CSurveys surveys;
    surveys.InterpolateAtTVD(SurveyListing(), &displayTvd, &inclination, &azimuth, &tvdOut, &north, &east,
                             &displayMd);
    // A search that cannot converge marks every output -999: no depth to scale.
    *md = displayMd == -999.0 ? displayMd : displayMd * factor;
    if (inc)
        *inc = inclination;
}

double CasingProgramModel::TvdOrMd(double md) const {
    double tvd = md;
    TvdAtMd(&tvd, &md, nullptr);
    return tvd;
}

namespace {

// The TVD and inclination at the MD typed in a grid, in the display unit.
// False (outputs untouched) where the listing does not reach the MD.
bool CasingLookUpMd(const SurveyTable& listing, double md, double& tvd, double& inc) {
    double t = -999.25, i = -999.25, azimuth = 0.0, north = 0.0, east = 0.0, mdOut = 0.0;
    CSurveys surveys;
    surveys.InterpolateAtMD(listing, &md, &i, &azimuth, &t, &north, &east, &mdOut);
    if (t == -999.25)
        return false;
    tvd = t;
    inc = i;
    return true;
}

// Within a hundredth of a display unit, the precision the depth cells show,
// two MDs at one TVD are one TVD.
constexpr double kCasingTvdTolerance = 0.005;

// Where a TVD lies on the well path: at one MD, outside the listing (or where
// the search does not converge), or on a stretch where many MDs share it.
enum class CasingTvdPlace { kOneMd, kOutside, kManyMds };

// The MD and inclination at a TVD, only where the path gives one answer: a
// horizontal or dropping stretch holds a TVD at many MDs, and the search
// would put every one of them at the first (the end of the build).
CasingTvdPlace CasingLookUpTvd(const SurveyTable& listing, double tvd, double& md, double& inc) {
    double m = -999.25, i = -999.25, azimuth = 0.0, tvdOut = 0.0, north = 0.0, east = 0.0;
    CSurveys surveys;
    surveys.InterpolateAtTVD(listing, &tvd, &i, &azimuth, &tvdOut, &north, &east, &m);
    if (m == -999.25 || m == -999.0) {
        // A horizontal hole's TVD typed with two decimals can lie a hair
        // beyond the listing's deepest TVD: it is that stretch all the same.
        for (double near : {tvd - kCasingTvdTolerance, tvd + kCasingTvdTolerance}) {
            double nearMd = -999.25;
            surveys.InterpolateAtTVD(listing, &near, &i, &azimuth, &tvdOut, &north, &east, &nearMd);
            if (nearMd != -999.25 && nearMd != -999.0 && !TvdReachedAtOneMd(listing, near, kCasingTvdTolerance))
                return CasingTvdPlace::kManyMds;
        }
        return CasingTvdPlace::kOutside;
    }
    if (!TvdReachedAtOneMd(listing, tvd, kCasingTvdTolerance))
        return CasingTvdPlace::kManyMds;
    md = m;
    inc = i;
    return CasingTvdPlace::kOneMd;
}

// What the engineer is told when a TVD typed without an MD lies where many
// MDs share it: the depth cannot be placed, so the MD is left empty.
void CasingSayTvdOnManyMds(const SurveyTable& listing, const GridModel& grid, int row, int tvdCol, int mdCol,
                           int lengthUnit) {
    double md = 0.0, inc = 0.0;
    const std::string& tvd = grid.TextMatrix(row, tvdCol);
    if (tvd.empty() || !grid.TextMatrix(row, mdCol).empty() ||
        CasingLookUpTvd(listing, CAtof(tvd), md, inc) != CasingTvdPlace::kManyMds)
        return;
    ShowMessage("TVD " + tvd + " " + LengthUnitText(lengthUnit) +
                " is reached at more than one MD along the well (a horizontal or dropping stretch): type the MD");
}

} // namespace

void CasingProgramModel::CheckCasingProgramCell(int r, int c) {
    GridModel& grid = m_gridCasingProgram;
    // The BHA OD is a diameter too: typed as 8 1/2 it reads 8.500, not 0.0
    // (which would make the annulus the whole hole and the kick tolerance
    // that of an empty hole).
    if (c == m_nColHoleID || c == m_nColCsgOD || c == m_nColBhaOD)
        EvaluateDiameterCell(grid, r, c);
    if (!IsNumeric(grid.TextMatrix(r, c)))
        grid.SetTextMatrix(r, c, "0.0");

    // Depth lookups: an empty depth is left alone, and a depth the listing
    // does not reach keeps its typed value with the derived cells empty.
    // Every depth is placed by its MD: a TVD the row's MD gave leaves that
    // MD where it stands (looked back up it would move a shoe typed in a
    // horizontal stretch to the end of the build), and a TVD typed without
    // an MD gives one only where the path reaches it once.
    if (m_bInterpTVD == 1 && c == m_nColMD && CellFilled(grid, r, c)) {
        double tvd = 0.0, inc = 0.0;
        const bool found = CasingLookUpMd(SurveyListing(), CellNumber(grid, r, c), tvd, inc);
        SetShownValue(grid, r, m_nColTVD, found, tvd, 2);
        SetShownValue(grid, r, m_nColInc, found, inc, 2);
    }
    if (m_bInterpTVD == 1 && c == m_nColTVD && CellFilled(grid, r, c)) {
        double tvdOfMd = 0.0, incOfMd = 0.0;
        const bool fromThisMd = CellFilled(grid, r, m_nColMD) &&
                                CasingLookUpMd(SurveyListing(), CellNumber(grid, r, m_nColMD), tvdOfMd, incOfMd) &&
                                FormatFixed(tvdOfMd, 2) == grid.TextMatrix(r, m_nColTVD);
        if (fromThisMd) {
            // Shown with two decimals where that MD is the same point of the
            // well; a typed MD at the listing's last station, rounded up, would
            // fall beyond it, and stays as typed.
            const std::string rounded = FormatFixed(CellNumber(grid, r, m_nColMD), 2);
            double tvdOfRounded = 0.0, incOfRounded = 0.0;
            if (rounded != grid.TextMatrix(r, m_nColMD) &&
                CasingLookUpMd(SurveyListing(), CAtof(rounded), tvdOfRounded, incOfRounded) &&
                FormatFixed(tvdOfRounded, 2) == grid.TextMatrix(r, m_nColTVD))
                grid.SetTextMatrix(r, m_nColMD, rounded);
        } else {
            double md = 0.0, inc = 0.0;
            const bool found =
                CasingLookUpTvd(SurveyListing(), CellNumber(grid, r, c), md, inc) == CasingTvdPlace::kOneMd;
            SetShownValue(grid, r, m_nColMD, found, md, 2);
            SetShownValue(grid, r, m_nColInc, found, inc, 2);
        }
    }

    // The casing passes through the hole and the BHA drills it: each stays
    // 0.1 below the hole size.
    const double holeId = CellNumber(grid, r, m_nColHoleID);
    if (c == m_nColHoleID && CellFilled(grid, r, m_nColCsgOD) && CellNumber(grid, r, m_nColCsgOD) >= holeId)
        grid.SetTextMatrix(r, m_nColHoleID, FormatFixed(CellNumber(grid, r, m_nColCsgOD) + kCasingDiameterClearance, 3));
    if (c == m_nColCsgOD && CellFilled(grid, r, m_nColHoleID) && CellNumber(grid, r, m_nColCsgOD) >= holeId)
        grid.SetTextMatrix(r, m_nColCsgOD, FormatFixed(holeId - kCasingDiameterClearance, 3));
    if (c == m_nColBhaOD && CellFilled(grid, r, m_nColHoleID) && CellNumber(grid, r, m_nColBhaOD) >= holeId)
        grid.SetTextMatrix(r, m_nColBhaOD, FormatFixed(holeId - kCasingDiameterClearance, 3));

    // The first string hangs from the wellhead: it cannot be a liner.
    if (c == m_nColType && r == 1 && CellFilled(grid, r, c) && CellNumber(grid, r, c) == kCasingLiner)
        grid.SetTextMatrix(r, c, "0");

    // A shoe is never shallower than the one above it.
    if (((c == m_nColMD && r > 1) || c == m_nColTVD) && CellFilled(grid, r, m_nColMD) &&
        CellNumber(grid, r - 1, m_nColMD) > CellNumber(grid, r, m_nColMD)) {
        grid.SetTextMatrix(r, m_nColMD, FormatFixed(CellNumber(grid, r - 1, m_nColMD), 4));
        grid.SetTextMatrix(r, m_nColTVD, FormatFixed(CellNumber(grid, r - 1, m_nColTVD), 4));
    }
}

void CasingProgramModel::KickToleranceOfShoe(int r, const PressurePrognosis& prognosis) {
    GridModel& grid = m_gridCasingProgram;
    const double fracEmw = CellNumber(grid, r - 1, m_nColFrac);
    const double mudWeight = CellNumber(grid, r, m_nColMW);
    const double shoeTvd = CellNumber(grid, r - 1, m_nColTVD);
    const double tvd = CellNumber(grid, r, m_nColTVD);
    const double inclination = CellNumber(grid, r, m_nColInc);
    const double capacity = CellNumber(grid, r, m_nColAnnCap);
    double kickIntensity = 0.0, safetyMargin = 0.0, gasGradient = 0.0, kickVolume = 0.0;
    GetKickToleranceInputs(&kickIntensity, &safetyMargin, &gasGradient, nullptr, &kickVolume);

    const bool complete = mudWeight > 0.0 && shoeTvd > 0.0 && tvd > 0.0 && capacity > 0.0 && gasGradient > 0.0 &&
                          kickIntensity > 0.0;
    if (!complete) {
        grid.SetTextMatrix(r - 1, m_nColKTVolume, "");
        grid.SetTextMatrix(r - 1, m_nColKTIntensity, "");
        // A shoe or a next depth the survey listing does not reach has no
        // TVD: the KT volume is left blank, and the note names the depth.
        if (m_bInterpTVD == 1 && CellFilled(grid, r, m_nColMD))
            for (const int row : {r - 1, r}) {
                if (CellFilled(grid, row, m_nColTVD))
                    continue;
                const std::string unplaced = UnplacedDepthNote(
                    "casing row " + std::to_string(row) + " shoe", CellNumber(grid, row, m_nColMD),
                    prognosis.Path(), LengthUnitText(m_doc.m_nLengthUnit),
                    "the KT volume of casing row " + std::to_string(r - 1) + " is not worked");
                if (!unplaced.empty())
                    m_kickNotes.push_back(unplaced);
            }
        return;
    }
    // A shoe the fracture table does not reach: the KT volume says so in
    // words, and the note names where the table ends.
    if (!(fracEmw > 0.0) && m_bInterpFracPore == 1) {
        const std::string end = TableEndNote(
            "casing row " + std::to_string(r - 1) + " shoe", CellNumber(grid, r - 1, m_nColMD), prognosis,
            PrognosisKind::Fracture, LengthUnitText(m_doc.m_nLengthUnit),
            "the KT volume of casing row " + std::to_string(r - 1) + " is not worked");
        if (!end.empty())
            m_kickNotes.push_back(end);
    }
    CWellControl wellControl;
    wellControl.m_nMudWeightUnit = m_doc.m_nMudWeightUnit;
    wellControl.m_nDepthUnit = m_doc.m_nLengthUnit;
    wellControl.m_nPressureUnit = m_doc.m_nPressureUnit;
    wellControl.m_nVolumeUnit = m_doc.m_nVolumeUnit;
    // The same kick tolerance as the well-control panel's: the next section's
    // kick against this shoe, limited at the bottom and again below the shoe
    // (this row's inclination), in this row's annulus for both. Without a
    // fracture gradient at the shoe (none in the table, or the missing-value
    // marker) it says so in words, and the intensity is left empty.
    KickToleranceInputs kick;
    kick.shoeFractureEmw = fracEmw;
    kick.shoeTrueVerticalDepth = shoeTvd;
    kick.shoeInclination = CellNumber(grid, r - 1, m_nColInc);
    kick.safetyMargin = safetyMargin;
    kick.kickTrueVerticalDepth = tvd;
    kick.mudWeight = mudWeight;
    kick.kickIntensity = kickIntensity;
    kick.influxGradient = gasGradient;
    kick.inclination = inclination;
    kick.annularCapacity = capacity;
    kick.openHoleLength = CellNumber(grid, r, m_nColMD) - CellNumber(grid, r - 1, m_nColMD);
    kick.pitGain = kickVolume;
    // The kick at the row's depth is worked with at least the open hole's
    // largest underbalance over this row's mud, as the panel's is: the
    // highest of the Pore column at the shoe and at the row's depth and,
    // while it follows the pore table, every depth of the table between.
    const double shoeMd = CellNumber(grid, r - 1, m_nColMD), md = CellNumber(grid, r, m_nColMD);
    OpenHolePore pore;
    pore.Take(CellNumber(grid, r - 1, m_nColPore), shoeMd);
    if (m_bInterpFracPore == 1) {
        const OpenHolePore along = HighestPoreInOpenHole(prognosis, shoeMd, md);
        pore.Take(along.emw, along.md);
    }
    pore.Take(CellNumber(grid, r, m_nColPore), md);
    kick.poreEmw = pore.Known() ? pore.emw : 0.0;
    const KickTolerance kt = wellControl.KickToleranceAtShoe(kick, 0);
    if (kt.poreGoverns)
        m_kickNotes.push_back(PoreKickNote(pore, mudWeight, MudWeightUnitLabel(m_doc.m_nMudWeightUnit),
                                           FormatFixed(pore.md, 2) + " " + LengthUnitText(m_doc.m_nLengthUnit) +
                                               " MD",
                                           "the KT volume of casing row " + std::to_string(r - 1) + " takes"));
    // A volume keeps the figure behind its two decimals, as the panel's does.
    if (kt.outcome == KickToleranceOutcome::Volume && std::isfinite(kt.volume))
        grid.SetValueMatrix(r - 1, m_nColKTVolume, kt.volume, KickToleranceText(kt));
    else
        grid.SetTextMatrix(r - 1, m_nColKTVolume, KickToleranceText(kt));
    // The intensity, the largest kick the shoe takes, is shown rounded down.
    grid.SetTextMatrix(r - 1, m_nColKTIntensity,
                       std::isfinite(kt.intensity) ? FormatFixed(RoundKickToleranceIntensityDown(kt.intensity), 2) : "");
}

void CasingProgramModel::OnAfterEditCasingProgram(int row, int col) {
    m_bSaved = 0;
    GridModel& grid = m_gridCasingProgram;
    double totalCost = 0.0;
    const double waterDepth = ProjectWaterDepth();
    const double inchesPerDiameter = Units::InchesPerDiameterUnit(m_doc.m_nDiameterUnit);
    const PressurePrognosis prognosis = Prognosis();
    m_kickNotes.clear();

    for (int r = 1; r < grid.Rows(); ++r) {
        for (int c = 1; c < grid.Cols(); ++c)
            CheckCasingProgramCell(r, c);

        // Annular capacity between the hole and the BHA; the formula takes inches.
        if (m_bCalcAnnCap == 1 && CellFilled(grid, r, m_nColHoleID) && CellFilled(grid, r, m_nColBhaOD)) {
            const double capacity = CCementing::AnnularCapacityPerLength(
                CellNumber(grid, r, m_nColBhaOD) * inchesPerDiameter, m_doc.m_nVolumeUnit, m_doc.m_nLengthUnit, 1,
                CellNumber(grid, r, m_nColHoleID) * inchesPerDiameter);
            grid.SetValueMatrix(r, m_nColAnnCap, capacity, FormatFixed(capacity, 4));
        }

        const double md = CellNumber(grid, r, m_nColMD);
        // The prognosis at the shoe as every window reads it: a table typed
        // by MD at the shoe's MD, one typed by TVD at the shoe's TVD (the
        // row's own, or the listing's where the row has none). At a step
        // there (a leak-off at the shoe) the open hole's side: the row's
        // kick tolerance is the next section's, drilled below the shoe.
        const bool tvdKnown = CellFilled(grid, r, m_nColTVD);
        const double tvd = CellNumber(grid, r, m_nColTVD);
        auto emwAt = [&](PressurePrognosis::Curve curve) {
            return tvdKnown ? prognosis.AtDepth(curve, md, tvd, PrognosisSide::OpenHole)
                            : prognosis.AtMd(curve, md, PrognosisSide::OpenHole);
        };
        // The pore EMW is what the mud must reach: shown rounded up, worked
        // as it is.
        if (m_bInterpFracPore == 1) {
            const double pore = emwAt(PressurePrognosis::Curve::Pore);
            grid.SetValueMatrix(r, m_nColPore, pore, FormatFixedUp(pore, 3));
        }
        // The fracture EMW is a limit the mud stays under: shown rounded
        // down, worked as it is.
        const double fracture = emwAt(PressurePrognosis::Curve::Fracture);
        grid.SetValueMatrix(r, m_nColFrac, fracture, FormatFixedDown(fracture, 3));

        // Cost: a liner from the shoe above, every other string from the
        // mudline.
        const bool liner = r > 1 && CellNumber(grid, r, m_nColType) == kCasingLiner;
        const double top = liner ? CellNumber(grid, r - 1, m_nColMD) : waterDepth;
        const double length = std::max(md - top, 0.0);
        if (CellFilled(grid, r, m_nColCostPerLength) && CellFilled(grid, r, m_nColMD) &&
            CellFilled(grid, r, m_nColType)) {
            const double cost = CellNumber(grid, r, m_nColCostPerLength) * length;
            totalCost += cost;
            grid.SetTextMatrix(r, m_nColTotalCost, FormatFixed(cost, 2));
        } else {
            grid.SetTextMatrix(r, m_nColTotalCost, "0.00");
        }

        if (r > 1)
            KickToleranceOfShoe(r, prognosis);
    }
    m_strTotalCost = FormatFixed(totalCost, 2);
    m_strKickNote.clear();
    for (const std::string& note : m_kickNotes)
        m_strKickNote += (m_strKickNote.empty() ? "" : " ") + note;

    // A blank entry row follows the last string as soon as it has its hole,
    // its casing and its depth, whatever else the engineer types or leaves
    // to the window: a next string can always be typed.
    const int last = grid.Rows() - 1;
    if (row == last && last >= 1 && last < kCasingProgramMaxRows && CellFilled(grid, last, m_nColHoleID) &&
        CellFilled(grid, last, m_nColCsgOD) && CellFilled(grid, last, m_nColMD)) {
        grid.AddItem(std::string());
        GridRenumberRows(grid);
    }
    ShadeCasingProgramColumns();
    grid.Select(row, col);
    if (m_bInterpTVD == 1 && col == m_nColTVD && row >= 1 && row < grid.Rows())
        CasingSayTvdOnManyMds(SurveyListing(), grid, row, m_nColTVD, m_nColMD, m_doc.m_nLengthUnit);

    const size_t rows = static_cast<size_t>(grid.Rows());
    for (auto* list : {&m_rowProperties, &m_rowLoadData, &m_rowDesignFactors})
        list->resize(rows);
}

void CasingProgramModel::OnAfterEditLithologies(int row, int col) {
    GridModel& grid = m_gridLithologies;
    constexpr int kMd = 1, kTvd = 2, kDescription = 3;
    if (col != kDescription && !IsNumeric(grid.TextMatrix(row, col)))
        grid.SetTextMatrix(row, col, "0.0");
    if (m_bInterpTVD == 1 && (col == kMd || col == kTvd) && CellFilled(grid, row, col)) {
        double depth = 0.0, inc = 0.0;
        const bool found = col == kMd ? CasingLookUpMd(SurveyListing(), CellNumber(grid, row, col), depth, inc)
                                      : CasingLookUpTvd(SurveyListing(), CellNumber(grid, row, col), depth, inc) ==
                                            CasingTvdPlace::kOneMd;
        grid.SetTextMatrix(row, col == kMd ? kTvd : kMd, found ? FormatFixed(depth, 2) : std::string());
        if (col == kTvd)
            CasingSayTvdOnManyMds(SurveyListing(), grid, row, kTvd, kMd, m_doc.m_nLengthUnit);
    }
    grid.Select(row, col);
    GridKeepBlankRowMasked(grid, std::vector<int>(static_cast<size_t>(grid.Cols()), 0), kCasingProgramMaxRows);
    GridAutoSizeColumns(grid);
    grid.Select(row, col);
    m_bSaved = 0;
}
