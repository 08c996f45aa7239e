#include "cementing/CementingResultsLayout.h"

namespace {

// `bottomGap` is how far above B the charts end, `controlsGap` how far above
// B the button and the slider end; both are 48 pixels high.
CementingResultsLayout CementingLayout(const CementingRect& c, int bottomGap, int controlsGap) {
    const int middle = c.top + static_cast<int>((c.bottom - c.top) * 0.5);
    const double split = c.right - (c.right - c.left) / 3.0;
    const int chartsEnd = c.bottom - bottomGap;
    CementingResultsLayout layout;
    layout.schematic = {c.left, c.top, static_cast<int>(split), middle};
    layout.schedule = {c.left, middle + 10, static_cast<int>(split), chartsEnd};
    layout.ecd = {static_cast<int>(split + 10), c.top, c.right, chartsEnd};
    const int controlsEnd = c.bottom - controlsGap;
    layout.playButton = {c.left + 10, controlsEnd - 48, c.left + 58, controlsEnd};
    layout.slider = {c.left + 68, controlsEnd - 48, c.right - 10, controlsEnd};
    return layout;
}

} // namespace

CementingResultsLayout CementingLayoutWhenOpened(const CementingRect& client) { return CementingLayout(client, 78, 15); }

CementingResultsLayout CementingLayoutWhenResized(const CementingRect& client) { return CementingLayout(client, 68, 10); }
