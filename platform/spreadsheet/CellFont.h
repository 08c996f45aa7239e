#pragma once
// A font that cell formats share. Formats refer to the font, so changing it
// later changes every format that uses it (the workbook is built in memory and
// written only when saved).

class CellFont {
public:
    void SetSize(double points) { m_dSize = points; }
    void SetBold(bool bold) { m_bBold = bold; }
    // A palette code 8..63 (see ExcelPalette.h); any other code keeps the
    // automatic (black) text colour.
    void SetColour(int paletteCode) { m_nColour = paletteCode; }

    double Size() const { return m_dSize; }
    bool Bold() const { return m_bBold; }
    int Colour() const { return m_nColour; }

private:
    double m_dSize = 11.0;
    bool m_bBold = false;
    int m_nColour = 0;
};
