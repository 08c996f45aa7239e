#pragma once
// A one-line text cut to the room a fixed place leaves it, such as a title
// strip of set height: a project description of any length must not run on
// over the page's edge or the next field.

#include <string>

class PrintDocument;

// `text` as it fits on one line `width` cm wide in the document's current
// font: whole when it fits, else its longest start (never cut inside a
// UTF-8 character, blanks at its end dropped) followed by "...". Nothing is
// placed.
std::string TextFittedToWidth(PrintDocument& document, const std::string& text, double width);
