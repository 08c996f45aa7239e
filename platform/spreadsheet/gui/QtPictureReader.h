#pragma once
// The picture reader of the workbooks (platform/spreadsheet/PictureReading)
// on Qt's image library: PNG, JPEG, BMP (bottom-up and top-down) and GIF.
// The size is read first and a picture too large for a sheet is refused
// before it is decoded; a decoded picture other than a PNG is handed on as
// a PNG of its own size.

// Installs it for the rest of the program.
void InstallQtPictureReader();
