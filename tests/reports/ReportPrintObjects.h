#pragma once
// Reading back what the report writers placed on a print-kit page.

#include "platform/printkit/PrintDocument.h"

#include <string>

inline PrintDocument LandscapeDocument() {
    PrintDocument document;
    document.SetPageOrientation(PrintOrientation::Landscape);
    document.SetAutoBreak(true);
    return document;
}

// The first text or framed text on the page that reads `text`; null when none.
inline const PrintObject* FindText(const PrintPage& page, const std::string& text) {
    for (const PrintObject& object : page.objects)
        if ((object.kind == PrintObjectKind::Text || object.kind == PrintObjectKind::FramedText) && object.text == text)
            return &object;
    return nullptr;
}
