#pragma once

#include "platform/printkit/PrintMeasurer.h"

// Installs a measurer for the life of the object and puts the previous one back.
class ScopedPrintMeasurer {
public:
    explicit ScopedPrintMeasurer(IPrintMeasurer& measurer) : m_previous(SetPrintMeasurer(&measurer)) {}
    ~ScopedPrintMeasurer() { SetPrintMeasurer(m_previous); }
    ScopedPrintMeasurer(const ScopedPrintMeasurer&) = delete;
    ScopedPrintMeasurer& operator=(const ScopedPrintMeasurer&) = delete;

private:
    IPrintMeasurer* m_previous;
};
