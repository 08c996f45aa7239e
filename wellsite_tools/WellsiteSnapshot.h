#pragma once
// What the well-site tools (jar placement, packer setting, pass-through
// dogleg) read of the project: a copy of the input pages' data taken when a
// window opens or calculates, so that the calculations run on plain values
// and the project cannot change under them.

#include "base/TextRows.h"
#include "document/ComponentRecord.h"
#include "engines/surveys/SurveyStation.h"
#include "engines/surveys/SurveyTable.h"

#include <array>
#include <string>
#include <vector>

class GridModel;
class ProjectDocument;

struct WellsiteSnapshot {
    // Drill string, well geometry and fluids page.
    TextRows m_drillStringGrid;  // whole grid, row 0 the headings
    TextRows m_wellGeometryGrid;
    std::string m_strMudWeight;
    std::vector<ComponentRecord> m_componentRecords; // record r belongs to drill-string row r
    std::array<std::string, 19> m_componentTypeNames; // 1..18
    // Surveys page.
    std::vector<SurveyStation> m_actualStations;
    std::vector<SurveyStation> m_planStations;
    // Engineering parameters page.
    TextRows m_frictionFactorGrid;
    TextRows m_flowRateGrid;
    int m_bManualFlowIncrement = 0;
    std::string m_strWobRotating;
    std::string m_strOverpull;
    std::string m_strBlockWeight;
    std::string m_strTndCalcDepth;
    // Cementing page.
    std::string m_strStringDepth;
    // Unit codes.
    int m_nLengthUnit = 1;
    int m_nMudWeightUnit = 1;
    int m_nWeightUnit = 1;
    int m_nFlowUnit = 1;
    int m_nDiameterUnit = 1;
    int m_nJetSizeUnit = 1;
    int m_nPressureUnit = 1;
    // Jar sizes (maximum hole, jar, minimum hole, in inches), the neutral
    // point chart's two safety factors (percent) and the jar charts'
    // hookload-axis choice.
    std::vector<std::array<double, 3>> m_jarSizes;
    double m_dJarSafetyFactor1 = 5.0;
    double m_dJarSafetyFactor2 = 10.0;
    int m_nJarChoice = 1;

    // The numbers the calculations work: the same page data with every
    // number a unit conversion keeps behind a rounded text written in full
    // (a job converted to metres works the numbers it had, not the five
    // digits it shows). Empty where the snapshot was built by hand: the texts
    // above are then the numbers.
    TextRows m_drillStringNumbers;
    TextRows m_wellGeometryNumbers;
    TextRows m_flowRateNumbers;
    std::vector<ComponentRecord> m_componentNumbers;
    std::string m_strMudWeightNumber;
    std::string m_strWobRotatingNumber;
    std::string m_strOverpullNumber;
    std::string m_strBlockWeightNumber;
    std::string m_strTndCalcDepthNumber;

    // The component record of a drill-string row; an empty one outside the list.
    const ComponentRecord& Record(int row) const;
    // Property k (1-based) of a row's component type, as text.
    const std::string& Property(int row, int k) const;

    // The numbers behind the texts (the texts themselves where none are kept).
    const TextRows& DrillStringNumbers() const;
    const TextRows& WellGeometryNumbers() const;
    const TextRows& FlowRateNumbers() const;
    const ComponentRecord& RecordNumbers(int row) const;
    double PropertyNumber(int row, int k) const;
    double MudWeight() const;
    double WobRotating() const;
    double Overpull() const;
    double BlockWeight() const;
    double TndCalcDepth() const;
};

WellsiteSnapshot TakeWellsiteSnapshot(const ProjectDocument& doc);

// The texts of a grid, row by row.
TextRows GridTextRows(const GridModel& grid);

// Stations of a survey listing: one per data row with an MD text, slots MD,
// inclination, azimuth, TVD, north and east from columns 1 to 6.
std::vector<SurveyStation> LoadSurveyStations(const SurveyTable& listing);

// The stations a well-site calculation runs on: the plan when it reaches
// deeper than the actual surveys or when there are no actual surveys, else
// the actual surveys; with neither, a vertical hole from 0 to `standInDepth`.
// A listing that starts below the surface gets the surface station first.
std::vector<SurveyStation> ChooseCalculationStations(const std::vector<SurveyStation>& actual,
                                                     const std::vector<SurveyStation>& plan, double standInDepth);

// The courses of the well-site tools' string sweeps are 30 ft long in every
// length unit (9.144 m): the sweep's friction and buckling are worked course
// by course, so 30 m courses gave a metric job other answers than the same
// job in feet.
inline constexpr double kWellsiteStationStepFeet = 30.0;

// The stations a well-site sweep runs on: `chosen` resampled every 30 ft
// from its first station to `end` (-9999.25: its last), with a station at
// each of `depths` (the bottom of the string, a packer) that the listing
// reaches, all in the length unit `lengthUnit`. A depth within 5 mm of a
// station is that station's (the station is moved onto it): a string ending
// on a station after a unit conversion ends there, not a hair below it.
std::vector<SurveyStation> WellsiteCalculationStations(const std::vector<SurveyStation>& chosen, int lengthUnit,
                                                       double end, const std::vector<double>& depths);
