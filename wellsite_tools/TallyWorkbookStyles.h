#pragma once
// The cell styles of the tally window's printed workbooks, named by letter as
// the forms were drawn: every style shows numbers with two decimals unless it
// shows whole numbers; a "thin border" is a thin line on all four sides, with
// the medium lines a style names drawn over it.
//
//   A  centred, thin border, whole numbers      B  centred, thin border
//   C  medium top line only                     D  bold, thin border, medium sides, whole numbers
//   E  centred, medium top line, solid yellow   F  medium left line only (a table's right edge)
//   G  bold right, thin border, medium sides    H  bold centred, thin border, medium sides
//   I  as H with a medium top                   J  centred, thin border, medium sides
//   K  as J with a medium top                   L  as G with a medium top
//   M  bold centred, medium border              T  as M in 22 points (titles)
//   O  thin border, medium left, whole numbers  P  bold centred, thin border, medium left, top, bottom
//   Q  as P, medium top and bottom              R  as P, medium right, top and bottom
//   S  as H, whole numbers, 6.25 % grey dots    U  as M, whole numbers, 6.25 % grey dots
//   V  as J on solid 50 % grey                  W  as M on solid 50 % grey
// Styles from G on are vertically distributed, A, B and E centred.

#include <array>

class CellFormat;
class Workbook;

class TallyWorkbookStyles {
public:
    explicit TallyWorkbookStyles(Workbook& book);

    // The style of a letter above; nullptr for a letter not drawn.
    const CellFormat* operator[](char letter) const;

private:
    std::array<const CellFormat*, 26> m_styles{};
};
