#include "engines/surveys/GridDepthIndex.h"

#include "base/DepthPlacement.h"
#include "base/LocaleFreeNumbers.h"

#include <algorithm>
#include <limits>

GridDepthIndex::GridDepthIndex(const GridModel& grid, int col) {
    const int rows = grid.Rows();
    m_reached.reserve(rows > 1 ? static_cast<size_t>(rows - 1) : 0u);
    double reached = -std::numeric_limits<double>::infinity();
    for (int r = 1; r < rows; ++r) {
        const double value = CAtof(grid.TextMatrix(r, col));
        m_dSmallest = std::min(m_dSmallest, value);
        m_dLargest = std::max(m_dLargest, value);
        if (value > reached)
            reached = value;
        m_reached.push_back(reached);
    }
}

int GridDepthIndex::FirstReaching(double target) const {
    const auto at = std::lower_bound(m_reached.begin(), m_reached.end(), target);
    return at == m_reached.end() ? 0 : static_cast<int>(at - m_reached.begin()) + 1;
}

bool GridDepthIndex::Place(double& target) const { return PlaceDepth(target, m_dSmallest, m_dLargest); }
