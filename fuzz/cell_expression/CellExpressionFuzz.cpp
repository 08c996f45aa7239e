// Arithmetic typed into number cells: any text gives one finite number or a
// failure with 0, and the cell entry rule always leaves a text the cell can
// keep and read as a number. The first byte chooses whether a ',' counts as a
// decimal point.

#include "base/NumberText.h"
#include "fuzz/common/FuzzBytes.h"
#include "input/CellExpression.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes bytes(data, size);
    const bool commaIsPoint = bytes.Byte() & 1;
    const std::string typed = bytes.Rest();

    double value = -1.0;
    const bool evaluated = EvaluateCellExpression(typed, value);
    if (evaluated ? !std::isfinite(value) : value != 0.0) {
        std::fprintf(stderr, "EvaluateCellExpression gave %g (evaluated %d)\n", value, evaluated);
        std::abort();
    }
    const std::string kept = ApplyNumberEntryRule(typed, commaIsPoint);
    // Whatever the rule keeps, the number cells read as a number.
    if (IsNumeric(kept) != 1) {
        std::fprintf(stderr, "the entry rule kept \"%s\", which is no number\n", kept.c_str());
        std::abort();
    }
    return 0;
}
