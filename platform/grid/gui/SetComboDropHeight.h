#pragma once
// Opens a combo box's list tall enough for its items, at most 30 at a time.

class QComboBox;

void SetComboDropHeight(QComboBox* combo, int itemCount);
