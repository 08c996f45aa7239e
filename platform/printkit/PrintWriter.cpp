#include "platform/printkit/PrintWriter.h"

namespace {

IPrintWriter*& InstalledPrintWriter() {
    static IPrintWriter* installed = nullptr;
    return installed;
}

} // namespace

IPrintWriter* PrintWriter() { return InstalledPrintWriter(); }

IPrintWriter* SetPrintWriter(IPrintWriter* writer) {
    IPrintWriter* previous = InstalledPrintWriter();
    InstalledPrintWriter() = writer;
    return previous;
}
