#pragma once
// Grids are laid out for the reference screen of the screen scaling; this fits
// one to the screen the program runs on.

class GridModel;

// Every column width and the font size times GridColumnScale of the measured
// screen. Hidden columns are scaled too, so they come back at the right width.
void ScaleGridColumns(GridModel& grid);
