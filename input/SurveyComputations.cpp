#include "input/SurveyComputations.h"

#include "base/LocaleFreeNumbers.h"
#include "base/SharedFormulas.h"
#include "document/ProjectDocument.h"
#include "engines/surveys/CSurveys.h"
#include "engines/surveys/SurveyAngles.h"
#include "engines/surveys/SurveyCorrections.h"
#include "engines/surveys/WellpathFormulas.h"
#include "document/SurveyGridColumns.h"
#include "document/SurveysPageData.h"
#include "platform/grid/GridModel.h"

#include <algorithm>


namespace {

// A value exactly on a QC limit is inside it; the slack absorbs the rounding
// of the four-decimal texts so "on the limit" does not depend on the last bit.
constexpr double kSurveyQcLimitSlack = 1e-9;

} // namespace

SurveyComputations::SurveyComputations(ProjectDocument& doc)
    : m_doc(doc), m_page(doc.m_surveysPage), m_grid(doc.m_surveysPage.m_surveyGrid) {}

void SurveyComputations::ComputeRows(int firstRow, int lastRow, int validity) {
    const int listing = m_page.m_nListingSelection;
    const int useSagInclination =
        m_page.m_nInclinationSourceSelection == 0 || m_page.m_nInclinationSourceSelection < 0 ? 1 : 0;
    const double vsAzimuth = CAtof(m_page.m_strVsAzimuth);
    const double vsOriginNorth = CAtof(m_page.m_strVsOriginNS);
    const double vsOriginEast = CAtof(m_page.m_strVsOriginEW);
    const int perLength = m_page.m_nDoglegLength;
    // A method outside 1-4 (a damaged project file) computes as radius of
    // curvature, as the project reader reads it, never as no method at all.
    const int method = m_doc.m_nSurveyMethod >= 1 && m_doc.m_nSurveyMethod <= 3 ? m_doc.m_nSurveyMethod : 4;
    CSurveys surveys;
    surveys.CalcWellpathRows(vsAzimuth, vsOriginNorth, vsOriginEast, perLength, m_grid, method, firstRow, lastRow,
                             listing, validity, useSagInclination,
                             [this, listing](int row) { return IsSurveyRowCompleteForWellpath(m_grid, row, listing); });
}

void SurveyComputations::RecalculateFromCurrentRow() {
    const int last = m_grid.Rows() - 1;
    const int current = m_grid.Row();
    if (last <= 1) return;
    int first = current <= 1 ? 2 : current;
    if (current == last) first = last;
    // The positions are stepped down from the tie-on row through the rows
    // above `first`; a gap there breaks the chain and empties every row below.
    ComputeRows(first, last, 1);
    FormatComputedColumns(first, last);
}

void SurveyComputations::RecalculateAllRows() {
    const int listing = m_page.m_nListingSelection;
    const bool raw = listing == kRawSurveysListing;
    for (int c = raw ? 24 : 9; c <= (raw ? 28 : 12); ++c) m_grid.SetTextMatrix(1, c, "");
    ComputeRows(2, m_grid.Rows() - 1, 1);
    FormatComputedColumns(2, m_grid.Rows() - 1);
}

void SurveyComputations::FormatComputedColumns(int computedFirst, int computedLast) {
    const int listing = m_page.m_nListingSelection;
    const int p = SurveyPositionColumn(listing);
    for (int row = 1; row < m_grid.Rows(); ++row) {
        if (row >= computedFirst && row <= computedLast) continue; // written with two decimals already
        if (!IsSurveyRowCompleteForWellpath(m_grid, row, listing)) continue;
        for (int c = p; c <= p + 3; ++c) {
            const std::string& text = m_grid.TextMatrix(row, c);
            if (row > 1 && text.empty()) continue;
            m_grid.SetTextMatrix(row, c, FormatFixed(CAtof(text), 2));
        }
    }
}

void SurveyComputations::CalcRawSurveyRows(int firstRow, int lastRow) {
    const double azimuthCorrection = CAtof(m_page.m_strTotalAzimuthCorrection);
    CSurveys surveys;
    for (int row = std::max(firstRow, 1); row <= lastRow && row < m_grid.Rows(); ++row) {
        const int computeFlag = IsSurveyRowCompleteForSensors(m_grid, row) ? 1 : 0;
        surveys.CalcRawSurvey(m_grid, &row, &computeFlag, &azimuthCorrection, m_doc.m_nMagUnit, m_doc.m_nAccelUnit,
                              m_doc.m_nInvertZAxis);
    }
}

void SurveyComputations::ApplyShortCollarCorrection(int firstRow, int lastRow) {
    // Without both magnetic references the corrected columns keep what they hold.
    const std::string& totalFieldText = m_page.m_strTotalFieldRef;
    const std::string& dipText = m_page.m_strDipRef;
    if (totalFieldText.empty() || totalFieldText == "0.00" || dipText.empty() || dipText == "0.00") return;
    const double totalFieldRef = CAtof(totalFieldText);
    const double dipRef = CAtof(dipText);
    const double azimuthCorrection = CAtof(m_page.m_strTotalAzimuthCorrection);
    CSurveys surveys;
    for (int row = std::max(firstRow, 1); row <= lastRow && row < m_grid.Rows(); ++row) {
        const int computeFlag = IsSurveyRowCompleteForSensors(m_grid, row) ? 1 : 0;
        surveys.CalcShortCollarCorrection(m_grid, &row, &computeFlag, &totalFieldRef, &dipRef, &azimuthCorrection,
                                          m_doc.m_nMagUnit, m_doc.m_nAccelUnit, m_doc.m_nInvertZAxis);
    }
}

int SurveyComputations::ApplyQcLimitsToAllRows() {
    for (int row = 1; row < m_grid.Rows(); ++row) ApplyQcLimitsToRow(row);
    return m_grid.Rows() - 1;
}

void SurveyComputations::ApplyQcLimitsToRow(int row) {
    if (m_page.m_nListingSelection != kRawSurveysListing || row < 1 || row >= m_grid.Rows()) return;
    const double totalField = CAtof(m_page.m_strTotalFieldRef);
    const double dip = CAtof(m_page.m_strDipRef);
    const bool sensorsComplete = IsSurveyRowCompleteForSensors(m_grid, row);
    for (int c = 12; c <= 16; ++c) {
        double reference = totalField, tolerance = m_doc.m_dQcHlTol;
        if (c == 13 || c == 16) {
            reference = dip;
            tolerance = m_doc.m_dQcDipTol;
        } else if (c == 15) {
            reference = m_doc.m_dQcRefGravity;
            tolerance = m_doc.m_dQcGtTol;
        }
        const std::string& text = m_grid.TextMatrix(row, c);
        bool outside = false;
        if (!text.empty() && sensorsComplete) {
            const double value = CAtof(text);
            outside = !WithinQcTolerance(value, reference, tolerance, kSurveyQcLimitSlack);
        }
        m_grid.SetCellBackColorAt(row, c, outside ? kSurveyQcFailBackColor : kGridReadOnlyColor);
        m_grid.SetCellForeColorAt(row, c, outside ? kSurveyQcFailTextColor : kGridDefaultColor);
    }
    // Magnetometer readings whose total field no earth field has are read in
    // another unit than the one chosen.
    const bool outOfRange =
        sensorsComplete && MagnetometerReadingsOutsideEarthField(CAtof(m_grid.TextMatrix(row, 5)),
                                                                 CAtof(m_grid.TextMatrix(row, 6)),
                                                                 CAtof(m_grid.TextMatrix(row, 7)), m_doc.m_nMagUnit);
    for (int c = 5; c <= 7; ++c)
        m_grid.SetCellBackColorAt(row, c, outOfRange ? kMagnetometerRangeColor : kGridDefaultColor);
    for (int c = 10; c <= 11; ++c) {
        m_grid.SetCellBackColorAt(row, c, kSurveyCorrectionColor);
        m_grid.SetCellForeColorAt(row, c, kGridDefaultColor);
    }
    // A short-collar azimuth near horizontal east-west is shown, marked as
    // ill-conditioned; the azimuth is judged magnetic, without the correction.
    const std::string& sccAzimuth = m_grid.TextMatrix(row, 11);
    if (sensorsComplete && !sccAzimuth.empty() &&
        ShortCollarIllConditioned(CAtof(m_grid.TextMatrix(row, 8)),
                                  CAtof(sccAzimuth) - CAtof(m_page.m_strTotalAzimuthCorrection)))
        m_grid.SetCellBackColorAt(row, 11, kShortCollarIllConditionedColor);
    const std::string& sagInclination = m_grid.TextMatrix(row, 10);
    if (!sagInclination.empty()) {
        const int precision = m_doc.m_nSagPrecision;
        m_grid.SetTextMatrix(row, 10, FormatFixed(CAtof(sagInclination), precision >= 1 && precision <= 4 ? precision : 2));
    }
}

void SurveyComputations::UpdateTotalAzimuthCorrection() {
    const double declination = CAtof(m_page.m_strDeclination);
    if (m_page.m_nNorthRefSelection == 0)
        m_page.m_strTotalAzimuthCorrection = FormatFixed(declination - CAtof(m_page.m_strGridConvergence), 3);
    else if (m_page.m_nNorthRefSelection == 1)
        m_page.m_strTotalAzimuthCorrection = FormatFixed(declination, 3);
}

void SurveyComputations::ApplyVerticalSectionChange() {
    if (m_grid.Rows() - 1 > 1) {
        const int row = m_grid.Row(), col = m_grid.Col();
        m_grid.Select(2, col);
        RecalculateFromCurrentRow();
        m_grid.Select(row, col);
    }
    const auto recalc = [this](SurveyTable& table, int p) {
        RecalcListingVerticalSection(&table, m_page.m_strVsAzimuth, m_page.m_strVsOriginNS, m_page.m_strVsOriginEW, p);
    };
    switch (m_page.m_nListingSelection) {
    case kActualSurveysListing:
        recalc(m_page.m_wellPlan, 4);
        recalc(m_page.m_rawSurveys, 20);
        break;
    case kWellPlanListing:
        recalc(m_page.m_actualSurveys, 4);
        recalc(m_page.m_rawSurveys, 20);
        break;
    case kRawSurveysListing:
        recalc(m_page.m_wellPlan, 4);
        recalc(m_page.m_actualSurveys, 4);
        break;
    default:
        break;
    }
    m_doc.m_bProjectSaved = 0;
}

void SurveyComputations::RecalcListingVerticalSection(SurveyTable* table, const std::string& azimuth,
                                                      const std::string& originNS, const std::string& originEW,
                                                      int p) {
    if (table == nullptr || table->size() < 2) return;
    const double sectionAzimuth = CAtof(azimuth) * kDegToRad;
    const double originNorth = CAtof(originNS);
    const double originEast = CAtof(originEW);
    for (size_t r = 1; r < table->size(); ++r) {
        SurveyTableRow& row = (*table)[r];
        const std::string north = SurveyTableText(row, p + 1);
        const std::string east = SurveyTableText(row, p + 2);
        if (north.empty() && east.empty()) continue;
        if (row.size() < static_cast<size_t>(p + 4)) row.resize(static_cast<size_t>(p + 4));
        row[static_cast<size_t>(p + 3)] = FormatFixed(
            VerticalSectionOf(CAtof(north), CAtof(east), originNorth, originEast, sectionAzimuth), 3);
    }
}
