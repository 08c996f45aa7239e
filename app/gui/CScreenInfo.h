#pragma once
// Help > Screen Info: the screen-scaling values the main window measured.

#include "document/MainWindowRecords.h"

#include <QDialog>
#include <array>

class QLineEdit;

class CScreenInfo : public QDialog {
    Q_OBJECT
public:
    explicit CScreenInfo(QWidget* parent = nullptr);

    // Fills the ten fields from the recorded values and the current screen size.
    void SetValues(const ScreenScaleValues& values, int screenWidth, int screenHeight);

    // Texts in field order: Dpi X, Dpi Y, Scale X, Scale Y, SFx, SFy, Font Size,
    // New Font Size, Screen Res X, Screen Res Y.
    std::array<QString, 10> m_strValues;

private:
    std::array<QLineEdit*, 10> m_fields{};
};
