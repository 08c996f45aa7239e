#pragma once
// TEMPORARY stand-in until the surveys page lands.
#include "platform/grid/GridModel.h"
#include <string>
#include <vector>
using SurveyTableRow = std::vector<std::string>;
using SurveyTable = std::vector<SurveyTableRow>;
inline const std::string& SurveyTableText(const SurveyTableRow& row, int column) {
    static const std::string kEmpty;
    return column >= 0 && static_cast<size_t>(column) < row.size() ? row[static_cast<size_t>(column)] : kEmpty;
}
struct SurveysPageData {
    GridModel m_surveyGrid{2, 29};
    SurveyTable m_actualSurveys{SurveyTableRow(40), SurveyTableRow(40)}, m_wellPlan{SurveyTableRow(40), SurveyTableRow(40)}, m_rawSurveys{SurveyTableRow(40), SurveyTableRow(40)};
    int m_nListingSelection = 0, m_nNorthRefSelection = 0, m_nSagCalcTypeSelection = 0, m_nInclinationSourceSelection = 0;
    std::string m_strTotalFieldRef = "0.00", m_strDipRef = "0.00", m_strTotalAzimuthCorrection = "0.00",
                m_strGridConvergence = "0.00", m_strDeclination = "0.00", m_strLatitude = "0.0";
    std::string m_strVsAzimuth = "0.00", m_strVsOriginNS = "0.00", m_strVsOriginEW = "0.00";
    std::string m_strSurveyOffset = "0.00", m_strIncStart = "0.0", m_strIncStop = "0.0", m_strIncStep = "0.0",
                m_strSagDls = "0.0", m_strSagInc = "0.0", m_strSagToolFace = "0.0";
};
