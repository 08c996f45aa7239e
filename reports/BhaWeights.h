#pragma once
// The weight of the bottom-hole assembly for the BHA sheet: the drill-string
// rows from the top of the grid down to the page's last BHA item, each its
// weight per length times its length, in the project's weight unit, in air
// and buoyed in the page's mud; and the same for the part below the first
// jar, the weight a jar has to free when it fires.

class ProjectDocument;

struct BhaWeights {
    double mud = 0.0;
    double air = 0.0;
    double belowJarsMud = 0.0;
    double belowJarsAir = 0.0;
};

// Turns a row's length into the length the weight column's unit weight is
// given per: lb/ft with klbs (3.2808399 ft per m for lengths in m), kg/m with
// Tons or kdaN (0.3048 m per ft, 1200/3937 m per US ft); 1 for any other
// pair.
double BhaLengthFactor(int weightUnit, int lengthUnit);

// Sums rows 1 to the last row of the drill-string grid, or to the page's
// last BHA item while its check is ticked; an item past the grid's last row
// is cut to that row and written back to the page (marking the project
// changed). A row counts when both its Length and Weight cells hold text.
// Buoyancy is (65.5 - MW) / 65.5 with the mud weight in ppg; 1 for an
// unknown mud-weight unit.
BhaWeights CalcBhaWeights(ProjectDocument& doc);
