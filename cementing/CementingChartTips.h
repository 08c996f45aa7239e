#pragma once
// Tool tips of the cementing results window's charts.

// What the pumping-schedule chart's two pressure curves are, said where they
// are drawn (the chart's tool tip): the ECD counts the annulus friction, the
// annular pressure is the hydrostatic column alone.
inline constexpr const char* kScheduleChartTip =
    "ECD: the annulus's hydrostatic pressure plus its friction pressure (and any MPD back pressure) at the "
    "string depth, as a density. Annular Press: the hydrostatic pressure of the annulus column alone, "
    "without friction.\nWith 4,900 psi hydrostatic and 350 psi friction at 8,000 ft TVD, ECD = "
    "(4,900 + 350) / (0.052 x 8,000) = 12.62 ppg, while Annular Press reads 4,900 psi (11.78 ppg).";
