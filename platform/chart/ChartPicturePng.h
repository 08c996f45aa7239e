#pragma once
// A chart picture as the contents of a PNG file, written without a file.
//
// A report picture is 1,600 x 1,024 pixels, 4.9 MB of colour; packing it was
// as slow as drawing the chart. The rows are cut into bands of 32, each
// filtered and deflated on its own thread, and the bands' deflate streams
// joined into the one stream the format holds (as pigz joins them): each band
// but the last ends on a byte boundary with a sync flush, and the bands'
// Adler-32 checksums are combined into the stream's. The bytes written do not
// depend on how many threads ran.

#include <cstddef>
#include <cstdint>
#include <string>

// Rows of 32-bit pixels 0xAARRGGBB (alpha ignored), `pixelsPerRow` apart, as
// an 8-bit RGB PNG with no resolution chunk (a workbook places it at its pixel
// size). Each row is stored less its left neighbour (the Sub filter: a chart
// is flat colour along its rows, so the bytes are mostly zero) and deflated
// fast, run-length only. `threads` 0 uses every core. Empty when the size is
// not 1..32,767 pixels either way or the packing fails.
std::string EncodeChartPng(const std::uint32_t* pixels, int width, int height, std::size_t pixelsPerRow,
                           unsigned threads = 0);
