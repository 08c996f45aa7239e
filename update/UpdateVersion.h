#pragma once
// Version texts of the program and of the update service, such as "2.8.0.0"
// or " V2.8.1-beta ", read as fields that order them.

#include <cstdint>
#include <string>
#include <vector>

// The fields of a version text as they are compared: lower case, every "v"
// removed and anything from the first "-" on dropped, then its first four
// dot-separated fields, each the whole number of its leading digits (up to
// nine, after any blanks), missing fields 0; further fields count for
// nothing. An empty text or one without digits gives 0.0.0.0.
std::vector<std::int64_t> VersionFields(const std::string& version);

// Compares two version texts field by field, each field as a whole number
// whatever its number of digits (2.8.0.1234 is older than 2.8.1.0, which a
// weighted sum with three digits a field gets wrong): negative when `a` is
// the older, 0 when they name the same version, positive when `a` is newer.
int CompareVersions(const std::string& a, const std::string& b);

// Whether `text` is a version and nothing else: one to four fields of 1 to 9
// digits, separated by dots ("2.8.0.0"). Blanks, a "v", a suffix
// ("2.8.0.0-beta"), an empty field, a fifth field or a field of ten digits
// are refused, so that a version the update service announces is compared
// whole and shown as no more than that.
bool IsVersionText(const std::string& text);

// True when `other` names a later version than `current`, field by field.
bool IsNewerVersion(const std::string& current, const std::string& other);
