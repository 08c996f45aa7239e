#!/usr/bin/env python3
"""Draws the workbench's own logo, data/Logos/Zevuza.bmp.

The logo every report starts with: a drilling derrick over its string and
bit, beside the product's name in two lines. 208 x 65 pixels (3.2 : 1, the
proportions of the 4.0 x 1.25 cm box a PDF report's header gives its logo),
small enough to stand in the logo cells of the printed tallies, which place
it at its own size. Letters are drawn from strokes, with 4 x 4 samples per
pixel for smooth edges. An uncompressed 24-bit Windows bitmap; the output is
the same on every run.

Usage: scripts/make-logo.py [output file]
"""

import math
import os
import sys

from windows_bitmap import bitmap_bytes

WIDTH = 208
HEIGHT = 65
SAMPLES = 4

WHITE = (255, 255, 255)
BLUE = (65, 105, 225)       # the reports' "Back" colour
DARK_BLUE = (25, 50, 120)
STEEL = (90, 96, 108)
BIT = (200, 160, 40)

# Stroke letters in a box 0..1 wide and 0..1 tall, y downwards: one list of
# points per stroke.
def _arc(cx, cy, rx, ry, start, end, steps=10):
    return [(cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a)))
            for a in [start + (end - start) * i / steps for i in range(steps + 1)]]

GLYPHS = {
    "Z": [[(0.0, 0.0), (1.0, 0.0), (0.0, 1.0), (1.0, 1.0)]],
    "A": [[(0.0, 1.0), (0.5, 0.0), (1.0, 1.0)], [(0.2, 0.64), (0.8, 0.64)]],
    "V": [[(0.0, 0.0), (0.5, 1.0), (1.0, 0.0)]],
    "E": [[(1.0, 0.0), (0.0, 0.0), (0.0, 1.0), (1.0, 1.0)], [(0.0, 0.5), (0.8, 0.5)]],
    "D": [[(0.0, 0.0), (0.0, 1.0), (0.45, 1.0)] + _arc(0.45, 0.5, 0.55, 0.5, 90, -90) + [(0.0, 0.0)]],
    "O": [_arc(0.5, 0.5, 0.5, 0.5, 0, 360, 24)],
    "U": [[(0.0, 0.0), (0.0, 0.55)] + _arc(0.5, 0.55, 0.5, 0.45, 180, 0) + [(1.0, 0.0)]],
    "I": [[(0.5, 0.0), (0.5, 1.0)]],
}


def _segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    ex, ey = ax + t * dx - px, ay + t * dy - py
    return math.sqrt(ex * ex + ey * ey)


class Canvas:
    def __init__(self):
        self.pixels = [[WHITE] * WIDTH for _ in range(HEIGHT)]

    def blend(self, x, y, colour, cover):
        if 0 <= x < WIDTH and 0 <= y < HEIGHT and cover > 0:
            old = self.pixels[y][x]
            self.pixels[y][x] = tuple(round(o + (c - o) * cover) for o, c in zip(old, colour))

    def shape(self, x0, y0, x1, y1, inside, colour):
        """Paints the pixels of the box whose samples fall inside the shape."""
        for y in range(max(0, int(y0)), min(HEIGHT, int(math.ceil(y1)) + 1)):
            for x in range(max(0, int(x0)), min(WIDTH, int(math.ceil(x1)) + 1)):
                hits = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        if inside(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES):
                            hits += 1
                self.blend(x, y, colour, hits / (SAMPLES * SAMPLES))

    def strokes(self, lines, width, colour):
        """Polylines (lists of points in pixels) drawn `width` pixels wide with round ends."""
        segments = [(a, b) for line in lines for a, b in zip(line, line[1:])]
        if not segments:
            return
        half = width / 2.0
        xs = [p[0] for line in lines for p in line]
        ys = [p[1] for line in lines for p in line]

        def inside(px, py):
            return any(_segment_distance(px, py, a[0], a[1], b[0], b[1]) <= half for a, b in segments)

        self.shape(min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half, inside, colour)

    def polygon(self, points, colour):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]

        def inside(px, py):
            crossings = False
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
                    crossings = not crossings
            return crossings

        self.shape(min(xs), min(ys), max(xs), max(ys), inside, colour)

    def text(self, word, left, top, height, advance, width, colour):
        """Stroke letters `height` pixels tall, one every `advance` pixels (an "I" half that)."""
        glyph_width = height * 0.72
        lines = []
        x0 = left
        for letter in word:
            narrow = letter == "I"
            shift = -glyph_width * 0.41 if narrow else 0.0
            for stroke in GLYPHS[letter]:
                lines.append([(x0 + shift + u * glyph_width, top + v * height) for u, v in stroke])
            x0 += advance * (0.5 if narrow else 1.0)
        self.strokes(lines, width, colour)


def draw():
    canvas = Canvas()
    # The derrick: a tall frame narrowing to its crown, braced across.
    base_y, crown_y, left, right, crown_half = 46.0, 5.0, 8.0, 50.0, 4.0
    centre = (left + right) / 2.0
    canvas.polygon([(left, base_y), (centre - crown_half, crown_y), (centre + crown_half, crown_y),
                    (right, base_y)], BLUE)
    braces = []
    for level in (0.25, 0.5, 0.75):
        y = crown_y + (base_y - crown_y) * level
        inset = (centre - crown_half - left) * (1.0 - level)
        braces.append([(left + inset + 3.5, y), (right - inset - 3.5, y)])
    canvas.strokes(braces, 1.6, WHITE)
    # The rig floor, and the string going down the hole to its bit.
    canvas.strokes([[(2.0, base_y + 1.5), (56.0, base_y + 1.5)]], 3.0, STEEL)
    canvas.strokes([[(centre, crown_y + 2.0), (centre, 58.0)]], 2.4, STEEL)
    canvas.polygon([(centre - 4.0, 56.5), (centre + 4.0, 56.5), (centre, 63.0)], BIT)
    # The name: "ZAVEZA" large over "DOZUDAVIDIZ", both ending at one edge.
    canvas.text("ZAVEZA", 66.0, 8.0, 22.0, 21.8, 4.2, DARK_BLUE)
    canvas.text("DOZUDAVIDIZ", 66.5, 40.0, 11.0, 12.93, 2.0, BLUE)
    return canvas


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "Logos", "Zevuza.bmp")
    os.makedirs(os.path.dirname(os.path.abspath(target)), exist_ok=True)
    with open(target, "wb") as out:
        out.write(bitmap_bytes(draw().pixels))


if __name__ == "__main__":
    main()
