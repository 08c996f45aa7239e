#include "engines/surveys/WellSchematic.h"

#include "base/LocaleFreeNumbers.h"

#include <algorithm>
#include <cmath>

namespace {
// Screen coordinates from scaled depths and diameters; absurd inputs (huge or
// negative depths) are held to a range that cannot overflow.
int SchematicPixel(double value) {
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::clamp(value, -1.0e7, 1.0e7));
}

std::string SchematicEntry(const std::vector<std::string>& row, size_t index) {
    return index < row.size() ? row[index] : std::string(" ");
}

bool SchematicIsHole(const std::string& type) {
    return type == "Open Hole" || type == "Casing" || type == "Liner";
}

// The running top, bottom and scaled length of the sections, advanced row by
// row the same way in both passes.
struct SchematicCursor {
    int top = 0;
    int bottom = 0;
    int length = 0;
};

class SchematicBuilder {
public:
    SchematicBuilder(const WellSchematicTable& table, int lengthUnit, const WellSchematicFrame& frame,
                     int labelOffset, int labelPitch)
        : m_table(table), m_unit(SchematicLengthUnitText(lengthUnit)), m_frame(frame), m_labelOffset(labelOffset),
          m_labelPitch(std::max(labelPitch, 15)) {}

    std::vector<SchematicShape> Build() {
        const int width = m_frame.right - m_frame.left;
        Fill(m_frame.left, m_frame.top, m_frame.right, m_frame.bottom, kSchematicBlack);
        Fill(m_frame.left + 1, m_frame.top + 1, m_frame.right - 1, m_frame.bottom - 1, kSchematicWhite);
        Text(m_frame.left + width / 2, m_frame.top + 10, "Well Schematic", true);
        if (m_table.size() < 2)
            return std::move(m_shapes);

        double maxMd = -99999.0, maxOd = -99999.0;
        for (size_t r = 1; r < m_table.size(); ++r) {
            maxMd = std::max(maxMd, CAtof(SchematicEntry(m_table[r], 2)));
            maxOd = std::max(maxOd, CAtof(SchematicEntry(m_table[r], 5)));
        }
        const double vertical = maxMd == 0.0 ? 1.0 : maxMd / 100.0;
        const double horizontal = maxOd == 0.0 ? 1.0 : maxOd;
        m_h = (width / 4) / horizontal;
        m_s = (m_frame.bottom - m_frame.top - 120) / vertical;
        m_xc = m_frame.left + width / 2 + width / 4;
        m_xL = m_frame.left + 10;
        m_xR = m_frame.right - 10;
        m_y0 = m_frame.top + 60;
        m_yE = (m_frame.bottom - 1) - 10;

        PaintBackground();
        PaintSections();
        return std::move(m_shapes);
    }

private:
    void Fill(int left, int top, int right, int bottom, unsigned int colour) {
        m_shapes.push_back({SchematicShape::Kind::FillRect, {{left, top}, {right, bottom}}, colour, {}, false});
    }
    void Line(int x1, int y1, int x2, int y2) {
        m_shapes.push_back({SchematicShape::Kind::Line, {{x1, y1}, {x2, y2}}, kSchematicBlack, {}, false});
    }
    void Triangle(SchematicPoint a, SchematicPoint b, SchematicPoint c) {
        m_shapes.push_back({SchematicShape::Kind::Triangle, {a, b, c}, kSchematicBlack, {}, false});
    }
    void Text(int x, int y, const std::string& text, bool centred = false) {
        m_shapes.push_back({SchematicShape::Kind::Text, {{x, y}}, kSchematicBlack, text, centred});
    }

    int Depth(double md) const { return SchematicPixel(md * m_s / 100.0); }
    int LeftWall(double od) const { return SchematicPixel(m_xc - od * m_h / 2.0); }
    int RightWall(double od) const { return SchematicPixel(m_xc + od * m_h / 2.0); }

    void Advance(size_t r, const std::string& type, SchematicCursor& c) const {
        const double md = CAtof(SchematicEntry(m_table[r], 2));
        if (type == "Air Gap" || type == "Riser") {
            c.top = m_y0;
            c.length = Depth(md);
            c.bottom = m_y0 + c.length;
        } else if (type == "Open Water") {
            c.top = c.bottom;
            c.length = Depth(md) - c.length;
            c.bottom = c.top + c.length;
        } else if (SchematicIsHole(type)) {
            if (r == 1) {
                c.top = m_y0;
                c.length = Depth(md);
                c.bottom = m_y0 + c.length;
            } else {
                c.top = c.bottom;
                c.length = Depth(md - CAtof(SchematicEntry(m_table[r - 1], 2)));
                c.bottom = c.top + c.length;
            }
        }
    }

    void PaintBackground() {
        SchematicCursor c;
        for (size_t r = 1; r < m_table.size(); ++r) {
            const std::string type = SchematicEntry(m_table[r], 1);
            const double od = CAtof(SchematicEntry(m_table[r], 5));
            Advance(r, type, c);
            if (type == "Riser") {
                Fill(m_xL, c.top, LeftWall(od), c.bottom, kSchematicSea);
                Fill(RightWall(od), c.top, m_xR, c.bottom, kSchematicSea);
            } else if (type == "Open Water") {
                Fill(m_xL, c.top, m_xR, c.bottom, kSchematicSea);
            } else if (SchematicIsHole(type)) {
                Fill(m_xL, c.top, m_xR, r == 1 ? m_yE + 5 : m_yE, kSchematicFormation);
                c.bottom = m_yE;
            }
        }
    }

    void PaintSections() {
        SchematicCursor c;
        for (size_t r = 1; r < m_table.size(); ++r) {
            const std::vector<std::string>& row = m_table[r];
            const std::string type = SchematicEntry(row, 1);
            const std::string mdText = SchematicEntry(row, 2);
            const std::string odText = SchematicEntry(row, 5);
            const double od = CAtof(odText);
            Advance(r, type, c);
            int xl = LeftWall(od), xr = RightWall(od);

            const std::string above = r > 1 ? SchematicEntry(m_table[r - 1], 1) : std::string();
            const bool topLines = type == "Riser" || (SchematicIsHole(type) && r == 1) ||
                                  (r > 1 && type == "Casing") ||
                                  (r > 1 && type == "Open Hole" && above == "Open Water");
            if (type == "Air Gap") {
                xl = m_xL;
                xr = m_xR;
                Line(m_xL, m_y0, m_xR, m_y0);
                Line(m_xL, c.bottom, m_xR, c.bottom);
            } else if (topLines) {
                Line(m_xL, c.top, xl, c.top);
                Line(xr, c.top, m_xR, c.top);
            }

            if (mdText != " " && odText != " ") {
                Fill(xl, c.top, xr, c.bottom, kSchematicBore);
                Line(xl, c.top, xl, c.bottom);
                Line(xr, c.top, xr, c.bottom);
                if (type != "Open Hole" && type != "Riser") {
                    Triangle({xl, c.bottom}, {xl - 5, c.bottom}, {xl, c.bottom - 10});
                    Triangle({xr, c.bottom}, {xr + 5, c.bottom}, {xr, c.bottom - 10});
                }
                if (type == "Open Hole")
                    Line(xr, c.bottom, xl, c.bottom);
            }

            if (mdText != " ") {
                const int x = m_xL + m_labelOffset;
                std::string section = odText + " " + type;
                if (type == "Air Gap")
                    section = "MSL";
                else if (type == "Open Water" || type == "Riser")
                    section = "Mudline";
                Text(x, c.bottom, section);
                Text(x, c.bottom + m_labelPitch, "MD:" + mdText + m_unit);
                // A TVD beyond the surveys is unknown: no unit after an empty value.
                const std::string tvdText = SchematicEntry(row, 3);
                const bool tvdKnown = tvdText.find_first_not_of(' ') != std::string::npos;
                Text(x, c.bottom + 2 * m_labelPitch, "TVD:" + (tvdKnown ? tvdText + m_unit : std::string()));
                if (type == "Riser")
                    Text(m_frame.left + 10, (c.top + c.bottom) / 2, odText + " Riser");
            }
        }
    }

    const WellSchematicTable& m_table;
    std::string m_unit;
    WellSchematicFrame m_frame;
    int m_labelOffset;
    int m_labelPitch;
    std::vector<SchematicShape> m_shapes;
    double m_h = 1.0, m_s = 1.0;
    int m_xc = 0, m_xL = 0, m_xR = 0, m_y0 = 0, m_yE = 0;
};
} // namespace

std::string SchematicLengthUnitText(int lengthUnit) {
    if (lengthUnit == 1)
        return "ft";
    if (lengthUnit == 2)
        return "UsFt";
    return "m";
}

std::vector<SchematicShape> BuildWellSchematic(const WellSchematicTable& table, int lengthUnit,
                                               const WellSchematicFrame& frame, int labelOffset, int labelPitch) {
    return SchematicBuilder(table, lengthUnit, frame, labelOffset, labelPitch).Build();
}
