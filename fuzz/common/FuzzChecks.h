#pragma once
// The invariants the harnesses check after a reader has done its work: a
// failed check names what broke and aborts, so the fuzzer keeps the input.

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

inline void FuzzCheck(bool holds, const std::string& what) {
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
        std::abort();
    }
}

// A text where a number is shown: empty, a word, or a finite number; never
// the "inf" or "nan" of a number that is none, nor a number too large to hold.
inline void FuzzCheckShownNumber(const std::string& text, const std::string& where) {
    for (const char* none : {"nan", "-nan", "inf", "-inf"})
        FuzzCheck(text != none, where + " shows \"" + text + "\"");
    FuzzCheck(IsSignedNumeric(text) != 1 || std::isfinite(CAtof(text)), where + " shows \"" + text + "\"");
}
