#pragma once
// Dates and times as spreadsheet serial numbers: days since 30 December 1899
// with the time of day as the fraction (1 January 1900 is day 1, and the
// calendar keeps the historic 29 February 1900, so 1 March 1900 is day 61).

#include <string_view>

// "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS", "YYYY-MM-DDTHH:MM:SS[.fff][Z]" or
// "HH:MM:SS" to its serial number; false when the text is none of these.
bool DateTextToSerial(std::string_view text, double& serial);
