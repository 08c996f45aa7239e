#pragma once
// The Play button's two pictures, 16 x 16 pixels: a triangle to play, two
// bars to pause.

#include <QIcon>

QIcon CementingPlayIcon();
QIcon CementingPauseIcon();
