#include "platform/printkit/PrintPositions.h"

namespace PrintPos {

bool IsPositionCode(double value) {
    return value == kFree || value == kLastRight || value == kLeftMargin || value == kRightMargin ||
           value == kLastTop || value == kLastBottom || value == kTopMargin || value == kBottomMargin;
}

} // namespace PrintPos
