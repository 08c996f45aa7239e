#include "platform/printkit/gui/QtPrintKit.h"

QtPrintKit::QtPrintKit()
    : m_previousMeasurer(SetPrintMeasurer(&m_measurer)), m_previousWriter(SetPrintWriter(&m_writer)) {}

QtPrintKit::~QtPrintKit() {
    SetPrintMeasurer(m_previousMeasurer);
    SetPrintWriter(m_previousWriter);
}
