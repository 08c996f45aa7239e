#pragma once
// Version texts of the program and of the update service, such as "2.8.0.0"
// or " V2.8.1-beta ", turned into numbers that order them.

#include <cstdint>
#include <string>

// The number of a version text: blanks trimmed, lower case, every "v"
// removed, anything from the first "-" on dropped; the first four
// dot-separated fields weigh 10^9, 10^6, 10^3 and 1, further fields nothing.
// A field counts its leading digits. Computed in 64 bits, so that 3.0.0.0
// still orders above 2.9.9.9. An empty text or one without digits gives 0.
std::int64_t VersionToNumber(const std::string& version);

// True when `other` names a later version than `current`.
bool IsNewerVersion(const std::string& current, const std::string& other);
