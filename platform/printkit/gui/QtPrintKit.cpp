#include "platform/printkit/gui/QtPrintKit.h"

#include <malloc.h>

namespace {

// Qt's PDF engine takes a 10 MB work buffer for every page stream and every
// picture it compresses. With glibc's default thresholds those buffers are
// handed back to the system when freed and faulted in again for the next
// page, which more than doubled the time a 200-page report took to write.
// Large blocks up to 32 MB now come from the heap, and up to 64 MB of free
// heap top is kept for the next page.
void KeepPdfWorkBuffers() {
    static const bool tuned = [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        return true;
    }();
    (void)tuned;
}

} // namespace

QtPrintKit::QtPrintKit()
    : m_previousMeasurer(SetPrintMeasurer(&m_measurer)), m_previousWriter(SetPrintWriter(&m_writer)) {
    KeepPdfWorkBuffers();
}

QtPrintKit::~QtPrintKit() {
    SetPrintMeasurer(m_previousMeasurer);
    SetPrintWriter(m_previousWriter);
}
