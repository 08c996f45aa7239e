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
//
// The BHA sheet draws C, F, G, H, J, K, L, M and T in the general number
// format, and two more:
//   X  centred, distributed, thin border        Y  medium sides, thin bottom
//
// The schematics draw lower-case styles in the general number format, their
// borders as named (medium unless thin is said), centred unless said:
//   a  thin border, vertically centred          b  bold right, medium border
//   c  medium border                            d  bold, medium border
//   e  bold, medium sides                       f  bold left, medium sides
//   g  medium sides                             h  left, top, no border
//   i  bold, medium left, right, top            j  bold, medium left
//   k  bold, no border                          l  bold, medium right
//   m  medium left                              n  thin sides
//   o  medium right                             p  no border
//   q  right, thin right and bottom             r  thin right and bottom
//   s  medium right, thin bottom                t  right, thin right
//   u  thin right                               v  medium right
// (a to g and i to p vertically distributed, q to v centred), and the
// coloured bold ones with medium sides: red, blue and green labels (left)
// and red and green values (centred).

#include <array>

class CellFormat;
class Workbook;

// The keys of the schematics' coloured styles.
inline constexpr char kTallyRedLabel = '1';
inline constexpr char kTallyRedValue = '2';
inline constexpr char kTallyBlueNote = '3';
inline constexpr char kTallyGreenLabel = '4';
inline constexpr char kTallyGreenValue = '5';

// The form whose styles a workbook gets: only those are added to it.
enum class TallyForm { Tally, Bha, Schematic };

class TallyWorkbookStyles {
public:
    explicit TallyWorkbookStyles(Workbook& book, TallyForm form = TallyForm::Tally);

    // The style of a letter or key above; nullptr for one the form does not draw.
    const CellFormat* operator[](char letter) const;

private:
    std::array<const CellFormat*, 128> m_styles{};
};
