#pragma once
// The print kit's Qt half, installed for the life of the object: the
// measurer and the PDF writer that every PrintDocument then uses. The
// application makes one at start-up (after its QApplication); the window
// tests make their own.

#include "platform/printkit/gui/QtPrintMeasurer.h"
#include "platform/printkit/gui/QtPrintWriter.h"

class QtPrintKit {
public:
    QtPrintKit();
    ~QtPrintKit();
    QtPrintKit(const QtPrintKit&) = delete;
    QtPrintKit& operator=(const QtPrintKit&) = delete;

private:
    QtPrintMeasurer m_measurer;
    QtPrintWriter m_writer;
    IPrintMeasurer* m_previousMeasurer = nullptr;
    IPrintWriter* m_previousWriter = nullptr;
};
