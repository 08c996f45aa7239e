#pragma once
// Screen scaling of whole windows and drop-down lists.

class QComboBox;
class QWidget;

// Sizes a window laid out for the reference screen to the measured screen
// (width and height times the scale factors) and centres it over its parent,
// or over the screen when it has none.
void ScaleDialog(QWidget* window);

// Gives a combo box's drop-down list room for its items plus two (at least
// four rows), within the room above or below the box on the screen.
void FitComboDropDown(QComboBox* combo);
