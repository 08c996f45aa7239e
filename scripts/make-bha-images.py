#!/usr/bin/env python3
"""Draws the component pictures of the BHA sheet into data/BHA Images/.

One picture per drill-string component type (codes 0 to 17), each a simple
side view of the tool with the string's axis upright and the top of the tool
at the top: 110.bmp to 127.bmp. The same pictures upside down, for a BHA
printed bottom-up, are 9110.bmp to 9127.bmp. The sheet centres each picture in
a column about 68 pixels wide and a row about 86 pixels tall, so they are
44 x 84 pixels. Uncompressed 24-bit Windows bitmaps, the only kind the sheet
reads the size of; the output is the same on every run.

Usage: scripts/make-bha-images.py [output folder]
"""

import os
import sys

from windows_bitmap import bitmap_bytes

WIDTH = 44
HEIGHT = 84
CENTRE = WIDTH // 2

WHITE = (255, 255, 255)
OUTLINE = (55, 55, 60)
STEEL = (170, 174, 182)
STEEL_LIGHT = (214, 218, 224)
STEEL_DARK = (120, 124, 132)
CUTTER = (200, 160, 40)
SENSOR = (60, 110, 190)
RUBBER = (150, 60, 50)
PORT = (30, 30, 30)


class Canvas:
    def __init__(self):
        self.pixels = [[WHITE] * WIDTH for _ in range(HEIGHT)]

    def dot(self, x, y, colour):
        if 0 <= x < WIDTH and 0 <= y < HEIGHT:
            self.pixels[y][x] = colour

    def box(self, x0, y0, x1, y1, fill, outline=OUTLINE):
        """Filled rectangle over columns x0..x1 and rows y0..y1, edges drawn."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                edge = x in (x0, x1) or y in (y0, y1)
                self.dot(x, y, outline if edge and outline else fill)

    def tube(self, half_width, y0, y1, outline=True):
        """A round body seen from the side: shaded light on the left, dark on the right."""
        x0, x1 = CENTRE - half_width, CENTRE + half_width - 1
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                t = (x - x0) / max(1, x1 - x0)
                colour = STEEL_LIGHT if t < 0.3 else (STEEL if t < 0.75 else STEEL_DARK)
                self.dot(x, y, colour)
        if outline:
            for y in range(y0, y1 + 1):
                self.dot(x0, y, OUTLINE)
                self.dot(x1, y, OUTLINE)
            for x in range(x0, x1 + 1):
                self.dot(x, y0, OUTLINE)
                self.dot(x, y1, OUTLINE)

    def polygon(self, points, fill, outline=OUTLINE):
        """Even-odd scan-line fill of a closed polygon, then its edges."""
        for y in range(HEIGHT):
            crossings = []
            for i, (xa, ya) in enumerate(points):
                xb, yb = points[(i + 1) % len(points)]
                if (ya <= y < yb) or (yb <= y < ya):
                    crossings.append(xa + (y - ya) * (xb - xa) / (yb - ya))
            crossings.sort()
            for a, b in zip(crossings[0::2], crossings[1::2]):
                for x in range(int(round(a)), int(round(b)) + 1):
                    self.dot(x, y, fill)
        for i, (xa, ya) in enumerate(points):
            self.line(xa, ya, *points[(i + 1) % len(points)], outline)

    def line(self, xa, ya, xb, yb, colour):
        steps = int(max(abs(xb - xa), abs(yb - ya))) + 1
        for i in range(steps + 1):
            t = i / steps
            self.dot(int(round(xa + (xb - xa) * t)), int(round(ya + (yb - ya) * t)), colour)

    def pin(self, y_top, half_width=5, length=5):
        """A threaded pin standing up from a body whose top is y_top."""
        self.box(CENTRE - half_width, y_top - length, CENTRE + half_width - 1, y_top, STEEL_DARK)
        for y in range(y_top - length + 1, y_top, 2):
            self.line(CENTRE - half_width, y, CENTRE + half_width - 1, y, OUTLINE)

    def blades(self, y0, y1, half_width, body_half_width=9, colour=STEEL_DARK):
        """Stabiliser blades standing out of the body on both sides between rows y0 and y1."""
        slope = 3
        for side in (-1, 1):
            inner = CENTRE + side * (body_half_width - 1)
            outer = CENTRE + side * half_width
            self.polygon([(inner, y0 + slope), (outer, y0 + slope + 3), (outer, y1 - slope - 3),
                          (inner, y1 - slope)], colour)
        self.box(CENTRE - 3, y0 + 6, CENTRE + 2, y1 - 6, STEEL_DARK)


def bit(c):
    c.tube(9, 6, 40)
    c.pin(6, 5, 5)
    # The bit head: a wider crown of cutters rounding off at the face.
    c.polygon([(CENTRE - 16, 41), (CENTRE + 15, 41), (CENTRE + 15, 62), (CENTRE + 9, 76),
               (CENTRE - 10, 76), (CENTRE - 16, 62)], STEEL)
    for y in (48, 56, 64):
        for x in range(CENTRE - 13, CENTRE + 13, 6):
            c.box(x, y, x + 3, y + 3, CUTTER)
    c.line(CENTRE - 1, 70, CENTRE - 1, 76, OUTLINE)


def hole_opener(c):
    c.tube(8, 5, 80)
    c.pin(5, 5, 4)
    for y in (28, 44):
        c.polygon([(CENTRE - 8, y), (CENTRE - 20, y + 5), (CENTRE - 20, y + 12), (CENTRE - 8, y + 14)], STEEL_DARK)
        c.polygon([(CENTRE + 7, y), (CENTRE + 19, y + 5), (CENTRE + 19, y + 12), (CENTRE + 7, y + 14)], STEEL_DARK)
        for dy in (6, 10):
            c.box(CENTRE - 19, y + dy, CENTRE - 17, y + dy + 1, CUTTER, None)
            c.box(CENTRE + 16, y + dy, CENTRE + 18, y + dy + 1, CUTTER, None)


def circ_sub(c):
    c.tube(9, 10, 74)
    c.pin(10)
    for y in (30, 42, 54):
        c.box(CENTRE - 3, y, CENTRE + 2, y + 4, PORT)
    c.line(CENTRE - 9, 24, CENTRE + 8, 24, OUTLINE)
    c.line(CENTRE - 9, 62, CENTRE + 8, 62, OUTLINE)


def cross_over(c):
    c.tube(11, 8, 40)
    c.pin(8, 6, 5)
    c.polygon([(CENTRE - 11, 40), (CENTRE + 10, 40), (CENTRE + 6, 48), (CENTRE - 7, 48)], STEEL)
    c.tube(7, 48, 80)


def rss(c):
    c.tube(9, 5, 80)
    c.pin(5)
    c.blades(12, 30, 15)
    # Steering pads near the bit end.
    for y in (56, 66):
        c.box(CENTRE - 13, y, CENTRE - 9, y + 6, RUBBER)
        c.box(CENTRE + 8, y, CENTRE + 12, y + 6, RUBBER)
    c.line(CENTRE - 9, 50, CENTRE + 8, 50, OUTLINE)


def mwd(c):
    c.tube(9, 5, 80)
    c.pin(5)
    for y0, y1 in ((18, 24), (40, 46), (62, 68)):
        c.box(CENTRE - 9, y0, CENTRE + 8, y1, SENSOR)
    c.box(CENTRE - 2, 30, CENTRE + 1, 36, PORT)


def motor(c):
    c.tube(9, 5, 56)
    c.pin(5)
    c.blades(30, 48, 14)
    # The bent housing: the lower part turns off the axis.
    c.polygon([(CENTRE - 9, 56), (CENTRE + 8, 56), (CENTRE + 14, 82), (CENTRE - 3, 82)], STEEL)
    c.line(CENTRE - 9, 56, CENTRE + 8, 56, OUTLINE)
    c.box(CENTRE - 9, 14, CENTRE + 8, 16, RUBBER)


def turbine(c):
    c.tube(9, 5, 80)
    c.pin(5)
    for y in range(16, 72, 6):
        c.line(CENTRE - 8, y, CENTRE + 7, y + 3, STEEL_DARK)
    c.blades(66, 80, 13)


def stabilizer(c):
    c.tube(8, 5, 80)
    c.pin(5)
    c.blades(20, 66, 18, 8)


def drill_collar(c):
    c.tube(11, 5, 82)
    c.pin(5, 6, 4)
    c.line(CENTRE - 11, 76, CENTRE + 10, 76, OUTLINE)


def drill_pipe(c):
    # Tool joints at both ends, a slim body between them.
    c.tube(9, 5, 18)
    c.pin(5)
    c.polygon([(CENTRE - 9, 18), (CENTRE + 8, 18), (CENTRE + 5, 22), (CENTRE - 6, 22)], STEEL)
    c.tube(6, 22, 64)
    c.polygon([(CENTRE - 6, 64), (CENTRE + 5, 64), (CENTRE + 8, 68), (CENTRE - 9, 68)], STEEL)
    c.tube(9, 68, 82)


def jar(c):
    c.tube(10, 5, 40)
    c.pin(5)
    c.tube(6, 40, 52)  # the mandrel between the two housings
    c.tube(10, 52, 82)
    c.box(CENTRE - 10, 30, CENTRE + 9, 33, RUBBER)


def accelerator(c):
    c.tube(10, 5, 82)
    c.pin(5)
    for y in range(22, 64, 5):
        c.line(CENTRE - 9, y, CENTRE + 8, y + 4, STEEL_DARK)
    c.line(CENTRE - 10, 18, CENTRE + 9, 18, OUTLINE)
    c.line(CENTRE - 10, 68, CENTRE + 9, 68, OUTLINE)


def sub(c):
    c.tube(9, 26, 62)
    c.pin(26)
    c.line(CENTRE - 9, 44, CENTRE + 8, 44, OUTLINE)


def liner(c):
    # A hanger with slips at the top, then the thin-walled pipe.
    c.tube(14, 8, 22)
    c.pin(8, 6, 5)
    for y in (11, 16):
        c.box(CENTRE - 17, y, CENTRE - 14, y + 3, RUBBER)
        c.box(CENTRE + 13, y, CENTRE + 16, y + 3, RUBBER)
    c.tube(12, 22, 82)
    c.line(CENTRE - 9, 22, CENTRE - 9, 82, STEEL_DARK)
    c.line(CENTRE + 8, 22, CENTRE + 8, 82, STEEL_DARK)


def casing(c):
    c.tube(13, 3, 82)
    for y0 in (3, 40):
        c.box(CENTRE - 16, y0, CENTRE + 15, y0 + 9, STEEL_DARK)
    c.line(CENTRE - 10, 12, CENTRE - 10, 82, STEEL_DARK)
    c.line(CENTRE + 9, 12, CENTRE + 9, 82, STEEL_DARK)


def agitator(c):
    c.tube(9, 5, 80)
    c.pin(5)
    for y in range(18, 70, 8):
        c.line(CENTRE - 7, y, CENTRE, y + 4, SENSOR)
        c.line(CENTRE, y + 4, CENTRE + 6, y, SENSOR)
    c.box(CENTRE - 2, 72, CENTRE + 1, 76, PORT)


def reamer(c):
    c.tube(9, 5, 80)
    c.pin(5)
    # Cutter blocks pushed out of the body.
    for side in (-1, 1):
        x_in, x_out = CENTRE + side * 8, CENTRE + side * 17
        c.polygon([(x_in, 28), (x_out, 33), (x_out, 52), (x_in, 57)], STEEL_DARK)
        for y in (36, 42, 48):
            c.box(min(x_in, x_out) + 2, y, max(x_in, x_out) - 2, y + 2, CUTTER, None)


DRAWINGS = [bit, hole_opener, circ_sub, cross_over, rss, mwd, motor, turbine, stabilizer, drill_collar,
            drill_pipe, jar, accelerator, sub, liner, casing, agitator, reamer]


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data", "BHA Images")
    os.makedirs(folder, exist_ok=True)
    for code, draw in enumerate(DRAWINGS):
        canvas = Canvas()
        draw(canvas)
        upright = canvas.pixels
        with open(os.path.join(folder, "%d.bmp" % (110 + code)), "wb") as out:
            out.write(bitmap_bytes(upright))
        with open(os.path.join(folder, "9%d.bmp" % (110 + code)), "wb") as out:
            out.write(bitmap_bytes(list(reversed(upright))))


if __name__ == "__main__":
    main()
