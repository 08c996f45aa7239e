#pragma once
// The program's writer: every page of a print-kit document drawn with
// QPainter on a QPdfWriter at the measurer's resolution. Texts stay texts
// (searchable, in the font the measurer measured, embedded in the file);
// pictures are embedded as high-quality JPEG at their own pixels unless they
// are finer than the document's export resolution. The file is written beside the target and
// renamed over it only when complete.

#include "platform/printkit/PrintWriter.h"

class QtPrintWriter : public IPrintWriter {
public:
    bool Write(const PrintDocument& document, const std::string& path) override;
};
