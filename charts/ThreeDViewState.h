#pragma once
// The 3D view's interaction, apart from drawing: the reference well, the
// highlighted station and its readout, the step and animation modes, the
// animation timer's interval, the highlight size and the zoom in whole
// mouse-wheel notches counted from the opening view (0). The window turns
// keys, menu items and timer ticks into these calls and draws what the
// state says.

#include "charts/ThreeDViewRules.h"

#include <string>

// The keys the view reacts to.
enum class ThreeDKey { Up, Down, Left, Right, Space, BracketOpen, BracketClose, Plus, Minus };

// Items of the view's context menu.
inline constexpr int kThreeDStepMenuItem = 1;
inline constexpr int kThreeDAnimateMenuItem = 2;

class ThreeDViewState {
public:
    // Takes the series; the reference well is the one with the most stations.
    explicit ThreeDViewState(ThreeDSeriesList series, int lengthUnit = 1);

    const ThreeDSeriesList& Series() const { return m_series; }
    int ReferenceSeries() const { return m_nReference; }
    int StationIndex() const { return m_nStation; }
    bool StepMode() const { return m_bStepMode; }
    bool AnimationMode() const { return m_bAnimationMode; }
    // The animation timer runs from turning the animation on until it is
    // turned off; its interval follows Up and Down.
    bool TimerRunning() const { return m_bTimerRunning; }
    int TimerInterval() const { return m_nTimerInterval; }
    double HighlightSize() const { return m_dHighlightSize; }
    int ZoomNotches() const { return m_nZoomNotches; }

    // A key press; true when the key was used (consumed).
    bool OnKey(ThreeDKey key);
    // One mouse-wheel notch forward (+1) or backward (-1), or several.
    void Zoom(int notches) { m_nZoomNotches += notches; }
    // Context menu item 1 (step through stations) or 2 (animate).
    void OnMenuItem(int item);
    // One tick of the animation timer.
    void OnTimer();

    // The highlighted station is shown in either mode while the reference
    // entry holds a station; false otherwise.
    bool HighlightShown() const;
    // The readout of the highlighted station, and the caption line naming the
    // reference well; both empty outside the modes, on an empty reference
    // entry and at its last station.
    std::string Annotation() const;
    std::string ReferenceCaption() const;

private:
    int ReferenceCount() const;
    void SetMode(bool step, bool on);

    ThreeDSeriesList m_series;
    int m_nLengthUnit = 1;
    int m_nReference = 0;
    int m_nStation = 0;
    bool m_bStepMode = false;
    bool m_bAnimationMode = false;
    bool m_bPaused = false;
    bool m_bTimerRunning = false;
    int m_nTimerInterval = 100; // ms
    double m_dHighlightSize = 0.07;
    int m_nZoomNotches = 0;
};
