#pragma once
// Tool tips of the input pages that say how the program reads what is typed
// there, each with one worked example (the user guide works the same ones).

// How the rows are read, said where they are typed (the grid's tool tip):
// each row is the hole from the row above to its own MD, so a casing listed
// under another becomes a liner hung at the other's shoe.
inline constexpr const char* kWellGeometryRowsTip =
    "Each row is the hole from the bottom of the row above down to its own MD: list the innermost wall "
    "the string sees, from the top. A casing that runs to surface inside another takes one row and "
    "hides the outer one. 9 5/8\" casing (ID 8.681\") to 5,000 ft typed under 13 3/8\" casing (ID "
    "12.415\") to 2,000 ft is read as a liner hung at 2,000 ft: the annulus around 5\" pipe above "
    "2,000 ft then holds 250.9 bbl instead of 97.8 bbl, and the annular velocity, pressure loss, ECD "
    "and bottoms-up volume follow that hole.";

// How the string volume table counts a joint, said where it is shown (the
// table's tool tip): with Include Tool Joints, 87 % of a joint is pipe body
// and 13 % tool joint, and the bore is blended as 0.87 ID + 0.13 tool-joint ID.
inline constexpr const char* kStringVolumesTip =
    "Capacities and displacements of the string and annular capacities per section.\n"
    "With Options > Include Tool Joints > Yes, a joint of pipe counts as 87 % body and 13 % tool joint: "
    "its bore is 0.87 x ID + 0.13 x tool-joint ID, and the displacement volume of the pumping schedule "
    "and the cement job's simulation follow it; with No all three take the body's bore. 5\" drill pipe of "
    "ID 4.276\" with 3.25\" tool joints: bore 4.143\", 0.01667 bbl/ft "
    "instead of 0.01776 bbl/ft for the body, so 1,794 m of it hold 15.60 m3 instead of 16.62 m3.";

// What the cement job's "Bingham" computes, said on the model box: the power
// law of the PV and YP with a critical-velocity switch (the routine the
// drilling hydraulics' "Bingham" runs too), not the textbook Bingham plastic;
// one annulus worked both ways.
inline constexpr const char* kCementModelTip =
    "Select the hydraulics model of the cement job.\n"
    "\"Bingham\" here runs the power law of each fluid's PV and YP (n = 3.32 log((2 PV + YP) / (PV + YP)), "
    "K = (PV + YP) / 511^n) with a critical-velocity switch to turbulent flow, not the textbook Bingham plastic. "
    "300 gpm of 10 ppg mud, PV 15 cP, YP 10 lbf/100ft2, up an 8 1/2\" x 5\" "
    "annulus (laminar): this model loses 9.09 psi per 1,000 ft, the Bingham plastic "
    "(PV v / 1000 (Dh - Dp)^2 + YP / 200 (Dh - Dp)) 17.46 psi per 1,000 ft. "
    "\"Power Law\", \"Herschel Buckley\" and \"Robertson Stiff\" use the API RP 13D method on the readings.";
