#pragma once
// A cemented well for the results window's tests and benchmarks: 9 5/8 in
// casing (8.835 in ID) to 3000 ft over 8 1/2 in open hole, 7 in casing
// (6.276 in ID) run to 8000 ft, 10 ppg mud, a spacer, lead and tail cement
// and the displacement pumped at 0.1 bbl per stroke. The job is calculated
// by the cementing page, a step for every 10 strokes (1 bbl).

#include "document/ProjectDocument.h"
#include "engines/hydraulics/CementJob.h"
#include "input/CementingPageRules.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/UserInterface.h"
#include "tests/engines/hydraulics/CementJobGrids.h"

#include <string>
#include <vector>

// The schedule's volumes add up to `totalBarrels`: the spacer and cements
// fixed, the displacement the rest.
inline void EnterCementingFixtureWell(ProjectDocument& doc, double totalBarrels = 400.0) {
    DrillStringPageData& pageOne = doc.m_drillStringPage;
    CementJobRow(pageOne.m_wellGeometryGrid, 1, {"1", "3000", "", "8.835", "9.625"});
    CementJobRow(pageOne.m_wellGeometryGrid, 2, {"0", "8100", "", "8.5", ""});
    CementJobRow(pageOne.m_drillStringGrid, 1, {"Casing", "7", "6.276", "7", "6.276", "26", "10", "8000"});
    pageOne.m_strMudWeight = "10";
    pageOne.m_strPlasticViscosity = "20";
    pageOne.m_strYieldPoint = "10";
    CementingPageData& page = doc.m_cementingPage;
    page.m_strStringDepth = "8000";
    page.m_strPumpOutput = "0.1";
    GridModel& schedule = page.m_pumpScheduleGrid;
    const std::string displacement = std::to_string(static_cast<int>(totalBarrels) - 100);
    CementJobRow(schedule, 1, {"Lead Spacer", "20", "", "", "12", "5", "", "", "", "", "", "", "15", "8"});
    CementJobRow(schedule, 2, {"Lead Cement", "50", "", "", "13.5", "5", "", "", "", "", "", "", "40", "15"});
    CementJobRow(schedule, 3, {"Tail Cement", "30", "", "", "15.8", "4", "", "", "", "", "", "", "60", "20"});
    CementJobRow(schedule, 4, {"Displacement", displacement, "", "", "10", "6", "", "", "", "", "", "", "20", "10"});
}

// Answers Yes to the page's question before it pumps a displacement that
// does not match the string (the fixture's is whatever its total leaves:
// 300 bbl of the 306.11 the casing holds, by default) and hands every other
// question to the interface in force.
class PumpFixtureScheduleAsItStands final : public IUserInterface {
public:
    PumpFixtureScheduleAsItStands() : m_inner(UserInterface()) { m_previous = SetUserInterface(this); }
    ~PumpFixtureScheduleAsItStands() override { SetUserInterface(m_previous); }
    PumpFixtureScheduleAsItStands(const PumpFixtureScheduleAsItStands&) = delete;
    PumpFixtureScheduleAsItStands& operator=(const PumpFixtureScheduleAsItStands&) = delete;

    int ShowMessage(const std::string& text, const std::string& caption, MessageButtons buttons,
                    MessageIcon icon) override {
        const std::string question = "Pump the schedule as it stands?";
        if (text.size() >= question.size() && text.compare(text.size() - question.size(), question.size(), question) == 0)
            return IDYES;
        return m_inner.ShowMessage(text, caption, buttons, icon);
    }
    std::string AskOpenFileName(const std::string& title, const std::string& filter, const std::string& folder,
                                int* filterIndex) override {
        return m_inner.AskOpenFileName(title, filter, folder, filterIndex);
    }
    std::string AskSaveFileName(const std::string& title, const std::string& filter, const std::string& defaultName,
                                const std::string& folder, int* filterIndex) override {
        return m_inner.AskSaveFileName(title, filter, defaultName, folder, filterIndex);
    }
    std::string AskFolder(const std::string& title, const std::string& folder) override {
        return m_inner.AskFolder(title, folder);
    }
    std::string GetClipboardText() override { return m_inner.GetClipboardText(); }
    void SetClipboardText(const std::string& text) override { m_inner.SetClipboardText(text); }
    bool OpenWithDesktop(const std::string& pathOrUrl) override { return m_inner.OpenWithDesktop(pathOrUrl); }
    void SetStatusText(const std::string& text) override { m_inner.SetStatusText(text); }
    void SetProgress(int percent) override { m_inner.SetProgress(percent); }

private:
    IUserInterface& m_inner;
    IUserInterface* m_previous = nullptr;
};

// The job as the cementing page's Calculate pumps it (no window installed),
// its schedule as it stands.
inline std::vector<CementJobStep> CalculateCementingFixtureJob(ProjectDocument& doc) {
    const CementingResultsViewer before = SetCementingResultsViewer({});
    PumpFixtureScheduleAsItStands pumpAsItStands;
    std::vector<CementJobStep> steps = CementingPageRules(doc).OnCalculate().m_steps;
    SetCementingResultsViewer(before);
    return steps;
}
