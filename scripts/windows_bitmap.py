"""Writes pictures as uncompressed 24-bit Windows bitmaps, for the scripts
that draw the workbench's own pictures (BHA components, the logo)."""

import struct


def bitmap_bytes(rows):
    """A bottom-up 24-bit bitmap of the rows of (red, green, blue) pixels, top row first in `rows`."""
    height = len(rows)
    width = len(rows[0]) if rows else 0
    stride = (width * 3 + 3) // 4 * 4
    pixels = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for red, green, blue in row:
            line += bytes((blue, green, red))
        line += bytes(stride - len(line))
        pixels += line
    header_size = 14 + 40
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 3780, 3780, 0, 0)
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(pixels), 0, 0, header_size)
    return file_header + info + bytes(pixels)
