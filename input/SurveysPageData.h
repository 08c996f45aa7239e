#pragma once
// The data of the surveys page that the project file keeps: the three stored
// listings, the reference and SAG texts and the selections of its boxes.

#include "engines/surveys/SurveyTable.h"
#include "platform/grid/GridModel.h"

#include <string>

struct SurveysPageData {
    GridModel m_surveyGrid{2, 29};
    SurveyTable m_actualSurveys{SurveyTableRow(40), SurveyTableRow(40)};
    SurveyTable m_wellPlan{SurveyTableRow(40), SurveyTableRow(40)};
    SurveyTable m_rawSurveys{SurveyTableRow(40), SurveyTableRow(40)};
    int m_nDoglegLength = 100;             // rates per 100 (ft, US ft) or per 30 (m)
    std::string m_strSurveyOffsetUnit = "(ft)";
    int m_nListingSelection = 0;           // "Actual Surveys", "Well Plan", "Raw Surveys"
    int m_nNorthRefSelection = 0;          // "Grid", "True"
    int m_nSagCalcTypeSelection = 0;       // "Single", "Inc Range", "Surveys"
    int m_nInclinationSourceSelection = 0; // "SAG Corrected Inc", "Raw Inc"
    std::string m_strTotalFieldRef = "0.00";
    std::string m_strDipRef = "0.00";
    std::string m_strTotalAzimuthCorrection = "0.00";
    std::string m_strGridConvergence = "0.00";
    std::string m_strDeclination = "0.00";
    std::string m_strLatitude = "0.0";
    std::string m_strVsAzimuth = "0.00";
    std::string m_strVsOriginNS = "0.00";
    std::string m_strVsOriginEW = "0.00";
    std::string m_strSurveyOffset = "0.00";
    std::string m_strIncStart = "0.0";
    std::string m_strIncStop = "0.0";
    std::string m_strIncStep = "0.0";
    std::string m_strSagDls = "0.0";
    std::string m_strSagInc = "0.0";
    std::string m_strSagToolFace = "0.0";
};
