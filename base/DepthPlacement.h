#pragma once
// Where a depth meets a survey listing or a depth table.
//
// A depth a reader looks for (a shoe, an open hole, a row of a table) and
// the stations or rows it is compared with come from different texts: one
// typed, one converted from another unit, one worked along the path. A
// depth converted from feet (12,000 ft is 3,657.6000000000004 m) lies a few
// bits from the same depth written in metres (3,657.60), although both name
// one point of the well. Every comparison of a depth with a listing's or a
// table's end, or with a station or a row, is made here, within a millionth
// of the length unit (a micrometre, or four millionths of an inch): far
// below anything a depth is typed, shown or surveyed to, far above what a
// conversion or a sum of decimals leaves behind.

// Depths this close (in their own unit) are one depth.
inline constexpr double kDepthTolerance = 1e-6;

// True when `a` and `b` are one depth.
bool SameDepth(double a, double b);

// True when `depth` lies at or past `reference` going down, `reference`
// included within the tolerance.
bool DepthReaches(double depth, double reference);

// A depth typed as a window shows depths, with two decimals (a row of a
// pressure table typed at the TVD the listing shows, a shoe typed as the
// casing program shows it), stands for any depth within half its last
// decimal: compared with a depth the path or a sum gives, it is that depth.
inline constexpr double kShownDepthTolerance = 0.005;
bool SameShownDepth(double typed, double depth);
// True when `depth` lies at or past the shown depth `typed` going down, or
// at it within half its last decimal.
bool DepthReachesShown(double depth, double typed);

// `depth` placed on the span from `top` to `bottom` of a listing or a table:
// a depth within the tolerance of either end (inside or outside it) is that
// end, one between them is itself. False, and `depth` left as it is, where
// it lies further out, or is no number.
bool PlaceDepth(double& depth, double top, double bottom);
