#pragma once
// "Ton Mile Calculator": the round-trip ton-miles of a trip from the chart's
// hook-load results file, with the running-in and pulling-out loads chosen in
// two lists and the depth typed in. A depth that is no number or deeper than
// the file goes back to the deepest depth.

#include "charts/TonMileTable.h"

#include <QDialog>

#include <string>

class QComboBox;
class QLineEdit;

class CTonMile : public QDialog {
    Q_OBJECT
public:
    // Reads the file at once, with the project's length and weight units.
    CTonMile(const std::string& resultsFile, int lengthUnit, int weightUnit, QWidget* parent = nullptr);

    void CalculateTonMiles();
    // Every edit of the depth: the text stands or goes back to the deepest depth.
    void OnDepthChange();

    QComboBox* TripIn() const { return m_tripIn; }
    QComboBox* TripOut() const { return m_tripOut; }
    QLineEdit* Depth() const { return m_depth; }
    QLineEdit* TonMiles() const { return m_tonMiles; }
    const TonMileTable& Table() const { return m_table; }

private:
    TonMileTable m_table;
    QComboBox* m_tripIn = nullptr;
    QComboBox* m_tripOut = nullptr;
    QLineEdit* m_depth = nullptr;
    QLineEdit* m_holeStartDepth = nullptr;
    QLineEdit* m_tonMiles = nullptr;
};
