#pragma once
// The "BHA" page of the tally window: the "Select BHA" row (the BHA
// selector and its Length Crossovers) above the BHA table. The page shows
// the core page TallyBhaPage and hands it the user's edits and keys.

#include <QWidget>

class GridWidget;
class QComboBox;
class QLineEdit;
class TallyBhaPage;

class CLiner_Tab1 : public QWidget {
    Q_OBJECT
public:
    CLiner_Tab1(TallyBhaPage& page, QWidget* parent = nullptr);

    GridWidget* Grid() const { return m_gridWidget; }
    QComboBox* BhaCombo() const { return m_bhaCombo; }
    QLineEdit* LengthCrossoversEdit() const { return m_lengthCrossovers; }
    // Shows the page's Length Crossovers again (after an import or a BHA change).
    void ShowFields();

private:
    TallyBhaPage& m_page;
    GridWidget* m_gridWidget = nullptr;
    QComboBox* m_bhaCombo = nullptr;
    QLineEdit* m_lengthCrossovers = nullptr;
};
