#pragma once
// Options > Default Chart Formatting > Customize Colors / Line Styles: the
// default colours of seventeen kinds of result series and the five default
// line styles that chart windows give series by name. The dialog edits the
// project's own values: Apply stores the buttons' colours (always opaque)
// and the chosen styles; Reset, after the user confirms, writes the defaults
// at once; Close and the close box store nothing more. Apply and Reset mark
// the project changed.

#include <QDialog>

#include <array>

class CColourPicker;
class ProjectDocument;
class QComboBox;

class CChartDefaults : public QDialog {
    Q_OBJECT
public:
    explicit CChartDefaults(ProjectDocument& doc, QWidget* parent = nullptr);

    void OnApply();
    void OnReset();

    CColourPicker* ColourButton(int index) const { return m_colourButtons[static_cast<size_t>(index)]; }
    QComboBox* LineStyleList(int index) const { return m_lineStyleLists[static_cast<size_t>(index)]; }

private:
    // The project's values on the buttons and lists.
    void ShowValues();

    ProjectDocument& m_doc;
    std::array<CColourPicker*, 17> m_colourButtons{};
    std::array<QComboBox*, 5> m_lineStyleLists{};
};
