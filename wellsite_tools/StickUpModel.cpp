#include "wellsite_tools/StickUpModel.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "engines/wellsite_tools/StickUp.h"
#include "base/TextRows.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/KeptNumbers.h"
#include "platform/grid/GridAppearance.h"
#include "wellsite_tools/TallyGridRules.h"
#include "wellsite_tools/TallySheet.h"

namespace {

// The rows of a BHA table, from its heading row, as the length walk reads them.
std::vector<BhaLengthRow> StickUpBhaRows(const GridModel& grid, int totalLengthCol, int rowCount) {
    std::vector<BhaLengthRow> rows;
    for (int r = 0; r < rowCount; ++r) {
        const std::string& total = grid.TextMatrix(r, totalLengthCol);
        rows.push_back(BhaLengthRow{TallyBhaPage::ComponentName(grid.TextMatrix(r, TallyBhaPage::kComponentTypeCol)),
                                    !total.empty(), TallyCellNumber(grid, r, totalLengthCol)});
    }
    return rows;
}

} // namespace

void StickUpModel::OnInitDialog(TallySheet& tally) {
    m_pTally = &tally;
    m_strLengthLabel = TallyPrintLengthLabel(tally.Document().m_nLengthUnit);

    m_grid.SetCols(3);
    m_grid.SetRows(5);
    m_grid.SetTextMatrix(0, kJointCol, "Joint #");
    // The heading's spelling is the form's own.
    m_grid.SetTextMatrix(0, kStickUpCol, "Stick Up" + m_strLengthLabel);

    const TallyBhaPage& bha = tally.m_bhaPage;
    const BhaLengths lengths =
        WalkBhaLengths(StickUpBhaRows(bha.m_grid, bha.m_nTotalLengthCol, bha.m_grid.Rows()), true);
    const std::vector<StringTallyRow> inner = tally.BuildStringTally(false, true);

    m_strSettingDepth = tally.m_strSettingDepth;
    m_strCorrectedKb = tally.m_strCorrectedKb;
    m_strTagDepth = tally.m_strTagDepth;
    m_strCrossOvers = bha.m_strLengthCrossovers;
    m_strCrossOversTaken = m_strCrossOvers;
    m_dCrossOvers = bha.LengthCrossoversNumber();
    m_strBhaLength = FormatFixed(lengths.bhaLength, 2);
    m_strConeOffset = FormatFixed(lengths.coneOffset, 2);
    m_bConeInBha = lengths.hasCone;
    m_dBhaLength = lengths.bhaLength;
    m_dConeOffset = lengths.coneOffset;
    m_strInnerString = FormatFixed(inner.empty() ? 0.0 : inner.back().cumulativeDepth, 2);
    CalcStickUp();
}

void StickUpModel::OnBhaSelected(int index) {
    if (!m_pTally || index < 0)
        return;
    const TextRows& bhas = m_pTally->Document().m_bhaSheet.m_bhas;
    if (static_cast<size_t>(index) >= bhas.size())
        return;
    const std::vector<std::string>& entry = bhas[static_cast<size_t>(index)];
    static const std::string kNone;
    const std::string& table = entry.size() > 1 ? entry[1] : kNone;
    const std::string& crossOvers = entry.size() > 2 ? entry[2] : kNone;
    const KeptNumbers& kept = m_pTally->Document().m_keptNumbers;

    BhaLengths lengths;
    if (!table.empty()) {
        GridModel stored(1, TallyBhaPage::kColumns);
        kept.TableToGrid(TablePlace(table), table, stored, 0, 0);
        // The stored table ends with the page's blank entry row, which is not read.
        lengths = WalkBhaLengths(StickUpBhaRows(stored, m_pTally->m_bhaPage.m_nTotalLengthCol, stored.Rows() - 1),
                                 false);
    }
    m_strCrossOvers = crossOvers.empty() ? "0.0" : crossOvers;
    m_strCrossOversTaken = m_strCrossOvers;
    const double* keptCrossOvers = crossOvers.empty() ? nullptr : kept.FieldValue(crossOvers);
    m_dCrossOvers = keptCrossOvers ? *keptCrossOvers : TallyNumber(m_strCrossOvers);
    m_bConeInBha = lengths.hasCone;
    m_dBhaLength = lengths.bhaLength;
    m_dConeOffset = lengths.coneOffset;
    m_strBhaLength = FormatFixed(lengths.bhaLength, 2);
    m_strConeOffset = FormatFixed(lengths.coneOffset, 2);
    CalcStickUp();
}

void StickUpModel::CalcStickUp() {
    if (!m_pTally)
        return;
    StickUpInputs in;
    // The setting depth the liner page works from, the number behind the
    // text shown.
    const std::string& pageDepth = m_pTally->Document().m_engineeringPage.m_strTndCalcDepth;
    in.settingDepth = m_strSettingDepth == pageDepth ? m_pTally->m_linerPage.SettingDepth()
                                                     : TallyNumber(m_strSettingDepth);
    // Each figure from the number behind its text: the BHA's lengths as
    // worked, the tally window's details as kept.
    const TallySheet& tally = *m_pTally;
    auto number = [](const std::string& text, const std::string& shownFor, double value) {
        return text == shownFor ? value : TallyNumber(text);
    };
    in.bhaLength = number(m_strBhaLength, FormatFixed(m_dBhaLength, 2), m_dBhaLength);
    in.coneOffset = number(m_strConeOffset, FormatFixed(m_dConeOffset, 2), m_dConeOffset);
    in.correctedKb = number(m_strCorrectedKb, tally.m_strCorrectedKb, tally.CorrectedKbNumber());
    in.tagDepth = number(m_strTagDepth, tally.m_strTagDepth, tally.DetailNumber(TallySheet::Detail::TagDepth));
    in.crossOvers = number(m_strCrossOvers, m_strCrossOversTaken, m_dCrossOvers);

    const GridModel& liner = m_pTally->m_linerPage.m_grid;
    const LinerTallyTotals totals = m_pTally->m_linerPage.Totals();
    in.linerLength = totals.length;
    in.topOfLiner = m_pTally->m_linerPage.TopOfLiner(in.settingDepth);
    // A BHA listed without a cone runs a conventional liner; no BHA at all
    // (nothing stored) is read as before, the liner not hung below.
    in.linerBelowString = !m_bConeInBha && in.bhaLength > 0.0 && in.linerLength > 0.0;
    for (int row = 1; row < liner.Rows(); ++row) {
        const std::string& joint = liner.TextMatrix(row, TallyLinerPage::kJointCol);
        if (joint.empty())
            continue;
        const std::string name = TallyLinerPage::JointName(joint);
        if (TallyLinerPage::HasSealElement(name))
            in.seals.push_back(StickUpSealJoint{name, TallyCellNumber(liner, row, TallyLinerPage::kSealTopCol),
                                                TallyCellNumber(liner, row, TallyLinerPage::kSealBottomCol)});
    }

    // An event whose depth was never entered has no stick-up: with a depth
    // of 0 the walk would find joint 1 and show its whole length (or more)
    // standing up, a number the driller could act on. The row names what is
    // missing instead.
    std::vector<std::string> missing;
    const auto need = [&missing](bool given, const char* what) {
        if (!given)
            missing.emplace_back(what);
    };
    const bool settingDepth = in.settingDepth > 0.0;
    const bool linerTally = in.linerLength > 0.0;
    const std::vector<StickUpRow> rows = CalcStickUpRows(in, m_pTally->BuildStringTally(true, true));
    m_grid.SetRows(static_cast<int>(rows.size()) + 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        m_grid.SetTextMatrix(r, 0, rows[i].event);
        missing.clear();
        switch (i) {
        case 0: need(linerTally, "liner tally"); break;
        case 1:
            need(in.tagDepth > 0.0, "Tag Depth");
            break;
        case 2: need(settingDepth, "Setting Depth"); break;
        case 3:
            need(settingDepth, "Setting Depth");
            need(linerTally, "liner tally");
            break;
        default: need(settingDepth, "Setting Depth"); break;
        }
        if (!missing.empty()) {
            std::string text;
            for (size_t k = 0; k < missing.size(); ++k)
                text += (k > 0 ? " and " : "") + missing[k];
            m_grid.SetTextMatrix(r, kJointCol, text + kStickUpMissingSuffix);
            m_grid.SetTextMatrix(r, kStickUpCol, std::string());
            continue;
        }
        if (!rows[i].applies) {
            m_grid.SetTextMatrix(r, kJointCol, kStickUpNoCone);
            m_grid.SetTextMatrix(r, kStickUpCol, std::string());
            continue;
        }
        // A string too short for the event reaches no joint: said in words,
        // not as a joint -1 and a negative stick-up.
        const bool reached = rows[i].joint > 0;
        m_grid.SetTextMatrix(r, kJointCol, reached ? FormatInt(rows[i].joint) : kStickUpNotReached);
        m_grid.SetTextMatrix(r, kStickUpCol, reached ? FormatFixed(rows[i].stickUp, 2) : std::string());
    }
    GridAutoSizeColumns(m_grid);
}

std::vector<std::string> StickUpModel::BhaNames() const {
    return m_pTally ? m_pTally->m_bhaPage.BhaNames() : std::vector<std::string>();
}
