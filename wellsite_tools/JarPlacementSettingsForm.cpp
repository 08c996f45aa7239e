#include "wellsite_tools/JarPlacementSettingsForm.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "document/ProjectDocument.h"

#include <algorithm>

namespace {
constexpr int kJarSizeTableRows = 4;
} // namespace

JarPlacementSettingsForm::JarPlacementSettingsForm(const ProjectDocument& doc)
    : m_strSafetyFactor1(FormatFixed(doc.m_dJarSafetyFactor1, 2)),
      m_strSafetyFactor2(FormatFixed(doc.m_dJarSafetyFactor2, 2)), m_bHookloadAxis(doc.m_nJarChoice) {
    GridModel& grid = m_jarSizeGrid;
    grid.SetFixedCols(0);
    grid.SetRows(kJarSizeTableRows + 1);
    grid.SetCols(3);
    const char* headings[3] = {"Max Hole Size", "Jar Size", "Min Hole Size"};
    for (int c = 0; c < 3; ++c) {
        grid.SetTextMatrix(0, c, headings[c]);
        grid.SetCellFontBoldAt(0, c, true);
        for (int r = 0; r < grid.Rows(); ++r)
            grid.SetCellAlignmentAt(r, c, kGridAlignCenterCenter);
    }
    for (int i = 0; i < kJarSizeTableRows && i < static_cast<int>(doc.m_jarSizes.size()); ++i)
        for (int j = 0; j < 3; ++j)
            grid.SetTextMatrix(i + 1, j, FormatFixed(doc.m_jarSizes[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)], 3));
    grid.AutoSize(0);
}

void JarPlacementSettingsForm::OnSafetyFactorChange(int edit, const std::string& typed) {
    std::string& text = edit == 1 ? m_strSafetyFactor1 : m_strSafetyFactor2;
    text = TypedNumberText(typed, text, IsNumeric);
}

void JarPlacementSettingsForm::OnJarSizeAfterEdit(int row, int col) {
    if (row < 1 || row >= m_jarSizeGrid.Rows() || col < 0 || col >= m_jarSizeGrid.Cols())
        return;
    const std::string text = m_jarSizeGrid.TextMatrix(row, col);
    if (text.empty() || !IsNumeric(text))
        m_jarSizeGrid.SetTextMatrix(row, col, "0.0");
}

void JarPlacementSettingsForm::OnApply(ProjectDocument& doc) const {
    const double a = TextToDouble(m_strSafetyFactor1);
    const double b = TextToDouble(m_strSafetyFactor2);
    doc.m_dJarSafetyFactor1 = std::min(a, b);
    doc.m_dJarSafetyFactor2 = std::max(a, b);
    doc.m_nJarChoice = m_bHookloadAxis;
    if (doc.m_jarSizes.size() < static_cast<std::size_t>(kJarSizeTableRows))
        doc.m_jarSizes.resize(kJarSizeTableRows, {0.0, 0.0, 0.0});
    for (int i = 0; i < kJarSizeTableRows; ++i)
        for (int j = 0; j < 3; ++j)
            doc.m_jarSizes[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                TextToDouble(m_jarSizeGrid.TextMatrix(i + 1, j));
    doc.m_bProjectSaved = 0;
}
