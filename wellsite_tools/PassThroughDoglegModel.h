#pragma once
// "Pass Through Dogleg": the hole size, tool OD and tool length the engineer
// checks, and the chart of the well's dogleg severity, the critical dogleg
// severity of the tool and the longest tool that passes each station, along
// measured depth. Opening takes the smallest hole ID of the well geometry and
// the largest string OD that fits in it; every accepted edit redraws.

#include "engines/wellsite_tools/PassThroughDogleg.h"
#include "platform/chart/ChartSettings.h"
#include "wellsite_tools/WellsiteSnapshot.h"

#include <string>

class PassThroughDoglegModel {
public:
    // `toolLength`: the tool length last typed in this session, in the
    // length unit (0: none yet, the window starts at 3.0).
    explicit PassThroughDoglegModel(WellsiteSnapshot snapshot, double toolLength = 0.0);

    // Captions, the default inputs from the well geometry and drill string,
    // and the first chart.
    void OnInitDialog();

    // A typed text that is no number is replaced by the text before the edit;
    // the chart is then rebuilt.
    void OnChangeToolOD(const std::string& typed);
    void OnChangeToolLength(const std::string& typed);
    void OnChangeHoleSize(const std::string& typed);

    // Rebuilds the chart from the current texts.
    void CalcCriticalDogleg();

    const ChartSettings& Chart() const { return m_chart; }
    // The figures beside the chart: the tool's critical dogleg severity
    // (not limited to the chart's 90) and the well's largest dogleg
    // severity with its MD ("Critical DLS (deg/100ft): 18.06 / Largest
    // DLS (deg/100ft): 2.00 at 4000.00 ft").
    const std::string& ResultText() const { return m_strResult; }
    // The tool length worked: the number typed, or the one kept.
    double ToolLength() const { return m_dToolLength; }
    const DoglegProfile& Profile() const { return m_profile; }
    const std::string& ToolODText() const { return m_strToolOD; }
    const std::string& ToolLengthText() const { return m_strToolLength; }
    const std::string& HoleSizeText() const { return m_strHoleSize; }
    const std::string& ToolODCaption() const { return m_strToolODCaption; }
    const std::string& ToolLengthCaption() const { return m_strToolLengthCaption; }
    const std::string& HoleSizeCaption() const { return m_strHoleSizeCaption; }
    double MinIdDepth() const { return m_dMinIdDepth; }

private:
    void ReadWellGeometry();
    std::string ResultFigures(const PassThroughInputs& inputs) const;

    WellsiteSnapshot m_snapshot;
    double m_dMinIdDepth = 0.0;
    double m_dMinHoleId = 9999999.0;
    double m_dMaxToolOD = -999999.0;
    std::string m_strToolODCaption;
    std::string m_strToolLengthCaption;
    std::string m_strHoleSizeCaption;
    std::string m_strToolOD = "8.0";
    std::string m_strToolLength = "1.0";
    std::string m_strHoleSize = "12.25";
    std::string m_strResult;
    double m_dToolLength = 3.0;
    double m_dKeptToolLength = 0.0;
    DoglegProfile m_profile;
    ChartSettings m_chart;
};
