#pragma once
// Where the cementing results window puts its parts, from its client
// rectangle (left L, top T, right R, bottom B, y growing downward): the
// schematic top left down to the middle M, the schedule below it, the ECD
// profile on the right third, the Play button and the slider along the
// bottom. The window lays them out once when it opens and again whenever it
// is resized, the charts then reaching 10 pixels and the controls 5 pixels
// further down.

struct CementingRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const CementingRect&) const = default;
};

struct CementingResultsLayout {
    CementingRect schematic;
    CementingRect schedule;
    CementingRect ecd;
    CementingRect playButton;
    CementingRect slider;
};

CementingResultsLayout CementingLayoutWhenOpened(const CementingRect& client);
CementingResultsLayout CementingLayoutWhenResized(const CementingRect& client);
