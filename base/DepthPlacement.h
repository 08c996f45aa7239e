#pragma once
// Where a depth meets a survey listing or a depth table.
//
// A depth a reader looks for (a shoe, an open hole, a row of a table) and
// the stations or rows it is compared with come from different texts: one
// typed, one converted from another unit, one worked along the path and
// shown to two decimals. A depth converted from feet (12,000 ft is
// 3,657.6000000000004 m) lies a few bits from the same depth written in
// metres (3,657.60); a shoe typed as the casing program shows its TVD
// (7,968.69 ft) lies up to half a hundredth from the TVD the path gives.
// Both name one point of the well.
//
// Every comparison of a depth with a row of a table, a listing's end or a
// station is made within one physical length, 5 mm, whatever the unit in
// force (0.005 m, 0.0164 ft): below anything a depth is surveyed or typed
// to, and strictly above half the last decimal a window shows a depth with
// in any of the units (0.005 m, 0.005 ft), so that a depth typed as a
// window shows it is the depth shown. Half a hundredth of a metre exactly
// is not enough: a station at 8,056.25 ft is 2,455.545 m, shown 2,455.55 m,
// and that text lies 0.005 m and a rounding hair (1e-13 m) past the
// station; the tolerance is therefore a micrometre above 5 mm, far above
// any rounding of a double and far below anything measured. A tolerance in
// the unit in force would change which row a depth meets on a unit change:
// a shoe 4 mm above a step (at 2,438.396 m under a row typed at 2,438.40 m,
// 7,999.987 ft under 8,000.000 ft) met the step in metres and passed it in
// feet.
//
// Each reader gives the tolerance in the unit of the depths it compares
// (DepthTolerance, or kDepthToleranceFeet for a run that works in feet).

inline constexpr double kDepthToleranceMetres = 0.005 + 1e-6;
inline constexpr double kDepthToleranceFeet = kDepthToleranceMetres / 0.3048;

// The tolerance in the length unit of code `lengthUnit` (1 ft, 2 US ft, 3 m).
double DepthTolerance(int lengthUnit);
// The tolerance in a depth unit of `feetPerUnit` feet (a table's or a listing's
// unit given by its factor to feet).
double DepthToleranceOfUnit(double feetPerUnit);

// True when `a` and `b` are one depth.
bool SameDepth(double a, double b, double tolerance);

// True when `depth` lies at or past `reference` going down, `reference`
// included within the tolerance.
bool DepthReaches(double depth, double reference, double tolerance);

// `depth` placed on the span from `top` to `bottom` of a listing or a table:
// a depth within the tolerance of either end (inside or outside it) is that
// end, one between them is itself. False, and `depth` left as it is, where
// it lies further out, or is no number.
bool PlaceDepth(double& depth, double top, double bottom, double tolerance);

// The survey engine's own steps (resampling, interpolation between the
// stations of a listing whose unit it is not told): two depths that differ
// only by what a conversion or a sum of decimals leaves behind (a millionth
// of the unit) are one number.
inline constexpr double kDepthNumberTolerance = 1e-6;
inline bool SameDepth(double a, double b) { return SameDepth(a, b, kDepthNumberTolerance); }
inline bool DepthReaches(double depth, double reference) {
    return DepthReaches(depth, reference, kDepthNumberTolerance);
}
inline bool PlaceDepth(double& depth, double top, double bottom) {
    return PlaceDepth(depth, top, bottom, kDepthNumberTolerance);
}
