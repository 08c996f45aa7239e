#include "platform/printkit/PrintMeasurer.h"

#include "platform/printkit/FixedPitchPrintMeasurer.h"

namespace {

IPrintMeasurer*& InstalledPrintMeasurer() {
    static IPrintMeasurer* installed = nullptr;
    return installed;
}

} // namespace

IPrintMeasurer& PrintMeasurer() {
    if (IPrintMeasurer* installed = InstalledPrintMeasurer())
        return *installed;
    // About half an em of a 10-point font a character, a line 1.15 em high.
    static FixedPitchPrintMeasurer fallback(0.2, 0.4);
    return fallback;
}

IPrintMeasurer* SetPrintMeasurer(IPrintMeasurer* measurer) {
    IPrintMeasurer* previous = InstalledPrintMeasurer();
    InstalledPrintMeasurer() = measurer;
    return previous;
}
