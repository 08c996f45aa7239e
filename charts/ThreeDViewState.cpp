/*
 * Holds the interaction state of a view over three well paths and changes it on keys, menu items
 * and timer ticks. Menu items switch the step or animation mode through SetMode, and the mode
 * decides what Up, Down, Space and a tick do. They share one station index, which counts within
 * the reference series, so changing that series starts it again at 0. HighlightShown guards the
 * index before the readout and caption use it.
 */
#include "charts/ThreeDViewState.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double kHighlightStep = 0.05;
constexpr double kSmallestHighlight = 0.05;
constexpr double kLargestHighlight = 3.0;
// Sizes are counted in steps of 0.05 from 0.07: allow for the rounding of
// the sums so that the ends are met exactly.
constexpr double kHighlightTolerance = 1e-9;

} // namespace

// The reference is computed from m_series, not from the parameter, which has been moved from by
// then. This relies on m_series being declared before m_nReference.
ThreeDViewState::ThreeDViewState(ThreeDSeriesList series, int lengthUnit)
    : m_series(std::move(series)), m_nLengthUnit(lengthUnit), m_nReference(ThreeDReferenceSeries(m_series)) {}

int ThreeDViewState::ReferenceCount() const {
    return static_cast<int>(m_series[static_cast<size_t>(m_nReference)].m_stations.size());
}

bool ThreeDViewState::OnKey(ThreeDKey key) {
    switch (key) {
    case ThreeDKey::BracketClose:
        if (m_dHighlightSize < kLargestHighlight - kHighlightTolerance)
            m_dHighlightSize = std::min(kLargestHighlight, m_dHighlightSize + kHighlightStep);
        return true;
    case ThreeDKey::BracketOpen:
        // One step down from the opening 0.07 would give 0.02, so the size stops at 0.05. The key
        // counts as used even at an end.
        if (m_dHighlightSize > kSmallestHighlight + kHighlightTolerance)
            m_dHighlightSize = std::max(kSmallestHighlight, m_dHighlightSize - kHighlightStep);
        return true;
    case ThreeDKey::Plus:
        Zoom(1);
        return true;
    case ThreeDKey::Minus:
        Zoom(-1);
        return true;
    case ThreeDKey::Up:
    case ThreeDKey::Down:
        if (m_bAnimationMode) {
            if (key == ThreeDKey::Up) {
                // Up shortens the interval from 100 to 90, 80 and so on down to 20, where it
                // stays. Down lengthens it from 100 to 110, then 160, with no upper bound.
                if (m_nTimerInterval > 100)
                    m_nTimerInterval -= 50;
                else if (m_nTimerInterval > 20)
                    m_nTimerInterval -= 10;
            } else {
                m_nTimerInterval += m_nTimerInterval > 100 ? 50 : 10;
            }
            m_bTimerRunning = true;
            return true;
        }
        if (m_bStepMode) {
            // An empty reference series would give -1 here, and std::clamp needs its upper bound
            // to be no less than the lower.
            const int last = std::max(0, ReferenceCount() - 1);
            m_nStation = std::clamp(m_nStation + (key == ThreeDKey::Down ? 1 : -1), 0, last);
            return true;
        }
        return false;
    case ThreeDKey::Space:
        if (!m_bAnimationMode)
            return false;
        m_bPaused = !m_bPaused;
        return true;
    case ThreeDKey::Right:
    case ThreeDKey::Left:
        // Adding 2 modulo 3 steps back by one without going negative: Left from entry 0 gives 2.
        // Empty entries are not skipped; nothing is highlighted on them.
        m_nReference = (m_nReference + (key == ThreeDKey::Right ? 1 : kThreeDSeriesEntries - 1)) % kThreeDSeriesEntries;
        m_nStation = 0;
        return true;
    }
    return false;
}

void ThreeDViewState::SetMode(bool step, bool on) {
    bool& mode = step ? m_bStepMode : m_bAnimationMode;
    if (on) {
        // The two modes exclude each other.
        m_bStepMode = false;
        m_bAnimationMode = false;
        mode = true;
        m_nStation = 0;
        m_bPaused = false;
        // The animation runs as soon as it is turned on; Up and Down only
        // change its speed.
        m_bTimerRunning = !step;
        // Zoom in on the highlighted station: notches forward while the zoom
        // read before the notch was below 5.
        int before;
        // The loop tests the count read before the notch, so it goes from 0 to 6, and a view
        // already at 8 still moves one notch to 9.
        do {
            before = m_nZoomNotches;
            ++m_nZoomNotches;
        } while (before < 5);
        return;
    }
    mode = false;
    m_bTimerRunning = false;
    m_bPaused = false;
    int before;
    // Counts the same way backward: from 6 the zoom ends at -21.
    do {
        before = m_nZoomNotches;
        --m_nZoomNotches;
    } while (before > -20);
}

void ThreeDViewState::OnMenuItem(int item) {
    if (item == kThreeDStepMenuItem)
        SetMode(true, !m_bStepMode);
    else if (item == kThreeDAnimateMenuItem)
        SetMode(false, !m_bAnimationMode);
}

void ThreeDViewState::OnTimer() {
    // Pausing does not stop the timer; its ticks are ignored here, so the station is kept until
    // Space resumes.
    if (!m_bAnimationMode || m_bPaused)
        return;
    ++m_nStation;
    if (m_nStation > ReferenceCount() - 1 || m_nStation < 0)
        m_nStation = 0;
}

bool ThreeDViewState::HighlightShown() const {
    return (m_bStepMode || m_bAnimationMode) && m_nStation >= 0 && m_nStation < ReferenceCount();
}

std::string ThreeDViewState::Annotation() const {
    // With five stations the texts appear at indices 0 to 3, while index 4 is highlighted without
    // them.
    if (!HighlightShown() || m_nStation >= ReferenceCount() - 1)
        return {};
    return ThreeDStationAnnotation(m_series[static_cast<size_t>(m_nReference)].m_stations[static_cast<size_t>(m_nStation)],
                                   m_nLengthUnit);
}

std::string ThreeDViewState::ReferenceCaption() const {
    if (!HighlightShown() || m_nStation >= ReferenceCount() - 1)
        return {};
    return ThreeDReferenceCaption(m_series[static_cast<size_t>(m_nReference)].m_strName);
}
