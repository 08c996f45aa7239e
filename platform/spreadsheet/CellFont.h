#pragma once
// A font that cell formats share. Formats refer to the font, so changing it
// later changes every format that uses it (the workbook is built in memory and
// written only when saved).

class CellFont {
public:
    void SetSize(double points) { m_dSize = points; }
    void SetBold(bool bold) { m_bBold = bold; }

    double Size() const { return m_dSize; }
    bool Bold() const { return m_bBold; }

private:
    double m_dSize = 11.0;
    bool m_bBold = false;
};
