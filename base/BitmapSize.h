#pragma once
// Pixel size of a Windows bitmap (.bmp) read from its headers alone, so a
// sheet can scale a picture before it is placed without decoding it.

#include <string>

// Reads the 14-byte file header (which must start with "BM") and the 40-byte
// information header of `path` and sets `width` and `height` to the header's
// signed width and height fields. A bottom-up bitmap stores a positive
// height, a top-down one a negative height: the value is returned as stored
// and callers take its magnitude. On any failure (no file, short file, not a
// bitmap) both outputs keep what they held and false is returned.
bool ReadBitmapSize(const std::string& path, int* width, int* height);
