#!/usr/bin/env python3
"""Draws the pictures of the tally window's printed workbooks into data/BHA Images/.

  1.bmp to 43.bmp    one simple side view per BHA component type, in the order
                     of the BHA page's Component Type list (file i is entry i);
                     the BHA sheet centres each in its 65-point component row.
  Vertical Well.bmp  a line drawing of a vertical well: casing with collars,
                     an expandable liner with two seals straddling a problem
                     zone, and the running tool below the liner. The schematic
                     sheets place it 15 pixels across and 5 down into cell
                     (6, 0), rows from 6 on 15 points (20 pixels) high, so row
                     k of the sheet is level with y = 20 k - 115 of the picture.

Standard library only; the files are uncompressed 24-bit Windows bitmaps.
Run from anywhere: python3 scripts/make-tally-pictures.py
"""

import os
import struct

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
STEEL = (176, 184, 192)
DARK = (96, 104, 112)
RUBBER = (40, 40, 40)
BRASS = (200, 160, 60)
RED = (200, 0, 0)
GREY = (150, 150, 150)


class Canvas:
    def __init__(self, width, height, background=WHITE):
        self.width = width
        self.height = height
        self.pixels = [[background] * width for _ in range(height)]

    def dot(self, x, y, colour):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def line(self, x0, y0, x1, y1, colour=BLACK):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(steps + 1):
            t = i / steps
            self.dot(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, colour)

    def dashed(self, x0, y, x1, colour=BLACK, dash=4):
        for x in range(int(x0), int(x1) + 1):
            if (x // dash) % 2 == 0:
                self.dot(x, y, colour)

    def fill_rect(self, x0, y0, x1, y1, colour):
        for y in range(int(y0), int(y1) + 1):
            for x in range(int(x0), int(x1) + 1):
                self.dot(x, y, colour)

    def rect(self, x0, y0, x1, y1, fill=STEEL, outline=BLACK):
        self.fill_rect(x0, y0, x1, y1, fill)
        self.line(x0, y0, x1, y0, outline)
        self.line(x0, y1, x1, y1, outline)
        self.line(x0, y0, x0, y1, outline)
        self.line(x1, y0, x1, y1, outline)

    def polygon(self, points, fill=STEEL, outline=BLACK):
        ys = [p[1] for p in points]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            xs = []
            for (xa, ya), (xb, yb) in zip(points, points[1:] + points[:1]):
                if ya == yb:
                    continue
                if min(ya, yb) <= y + 0.5 < max(ya, yb):
                    xs.append(xa + (y + 0.5 - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for xa, xb in zip(xs[0::2], xs[1::2]):
                for x in range(int(round(xa)), int(round(xb)) + 1):
                    self.dot(x, y, fill)
        for a, b in zip(points, points[1:] + points[:1]):
            self.line(a[0], a[1], b[0], b[1], outline)

    def circle(self, cx, cy, r, fill=STEEL, outline=BLACK):
        for y in range(int(cy - r), int(cy + r) + 1):
            for x in range(int(cx - r), int(cx + r) + 1):
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if d <= r - 0.5:
                    self.dot(x, y, fill)
                elif d <= r + 0.5:
                    self.dot(x, y, outline)

    def save(self, path):
        row_bytes = (self.width * 3 + 3) & ~3
        image = bytearray()
        for y in range(self.height - 1, -1, -1):  # bottom-up, as bitmaps are stored
            row = bytearray()
            for r, g, b in self.pixels[y]:
                row += bytes((b, g, r))
            row += b"\0" * (row_bytes - len(row))
            image += row
        header = struct.pack("<2sIHHI", b"BM", 54 + len(image), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, len(image), 3780, 3780, 0, 0)
        with open(path, "wb") as out:
            out.write(header + info + image)


# The BHA page's Component Type list, in order: picture i + 1 is entry i.
COMPONENT_TYPES = [
    "Anchor, Cup, & Receptacle(MNS)", "Anchor, Sensor, Cup, & Receptacle(MNS)", "Bumper Sub", "Cone(MNS)",
    "Crossover(BxP)", "Crossover(BxB)", "Crossover(PxP)", "Debris Sub", "Disconnect(MNS)", "Drain Sub",
    "Drill Bit(Rock)", "Drill Bit(PDC)", "Drill Collar", "Drive Unit(MNS)", "D - D Sub(MNS)", "Globe Basket",
    "Jar", "Junk Basket", "No Go(top)", "No Go(bottom)", "Pony Collar(BxP)", "Pony Collar(PxB)", "Shoe Magnet",
    "Stabbing Sub(MNS)", "String Float", "String Magnet(BxP)", "String Magnet(PxB)", "String Mill(BxP)",
    "String Mill(PxB)", "Taper Mill(B)", "Taper Mill(P)", "Tubing", "Valve(MNS)", "Flapper Valve(MNS)",
    "Venturi Basket", "X / R Nipple", "Drill Pipe / HWDP", "MWD / LWD", "Motor", "Stabiliser", "RSS",
    "Casing / Liner", "Hole Opener"]

# Component pictures: 52 x 84 pixels, the tool upright with its top connection up.
CW, CH = 52, 84
MID = CW // 2


def box_end(c, top, half=10, height=10):
    """A box connection: the tool's body runs full width to the end."""
    c.rect(MID - half, top, MID + half, top + height, STEEL)
    c.line(MID - half + 3, top + 1, MID - half + 3, top + height - 1, DARK)
    c.line(MID + half - 3, top + 1, MID + half - 3, top + height - 1, DARK)


def pin_end(c, y, up):
    """A tapered, threaded pin standing out of the body at y."""
    tip = y - 8 if up else y + 8
    c.polygon([(MID - 6, y), (MID + 6, y), (MID + 4, tip), (MID - 4, tip)], STEEL)
    for k in range(1, 4):
        yy = y - 2 * k if up else y + 2 * k
        c.line(MID - 5, yy, MID + 5, yy, DARK)


def body(c, top, bottom, half=10, fill=STEEL):
    c.rect(MID - half, top, MID + half, bottom, fill)


def ends(name):
    """(top is pin, bottom is pin) from the connection mark of a type name."""
    if "(PxB)" in name:
        return True, False
    if "(BxB)" in name:
        return False, False
    if "(PxP)" in name:
        return True, True
    if "(P)" in name:
        return True, False
    if "(B)" in name:
        return False, False
    return False, True  # box up, pin down: the usual make-up of a BHA tool


def plain_tool(c, name, half=10, top=3, bottom=72):
    top_pin, bottom_pin = ends(name)
    t = top + 8 if top_pin else top
    b = bottom if bottom_pin else bottom + 8
    body(c, t, b, half)
    if top_pin:
        pin_end(c, t, True)
    if bottom_pin:
        pin_end(c, b, False)
    return t, b


def bands(c, ys, half, colour, height=4):
    for y in ys:
        c.rect(MID - half, y, MID + half, y + height, colour)


def draw_component(name):
    c = Canvas(CW, CH)
    if name.startswith("Anchor"):
        t, b = plain_tool(c, name, 9)
        for y in range(t + 6, t + 26, 4):  # slips: teeth on both sides
            c.polygon([(MID - 9, y), (MID - 14, y + 4), (MID - 9, y + 4)], DARK)
            c.polygon([(MID + 9, y), (MID + 14, y + 4), (MID + 9, y + 4)], DARK)
        bands(c, [t + 32, t + 40], 13, RUBBER, 5)  # cups
        if "Sensor" in name:
            c.rect(MID - 4, t + 50, MID + 4, t + 58, BRASS)
    elif name == "Bumper Sub" or name == "Jar":
        c.rect(MID - 6, 3, MID + 6, 30, WHITE)  # the exposed mandrel
        c.line(MID, 6, MID, 27, DARK)
        body(c, 30, 72, 11)
        box_end(c, 3, 10, 8)
        pin_end(c, 72, False)
        if name == "Jar":
            bands(c, [44, 54], 11, DARK, 2)
    elif name.startswith("Cone"):
        body(c, 3, 40, 7)
        c.polygon([(MID - 7, 40), (MID + 7, 40), (MID + 18, 66), (MID - 18, 66)], STEEL)
        c.polygon([(MID - 18, 66), (MID + 18, 66), (MID + 7, 80), (MID - 7, 80)], DARK)
    elif name.startswith("Crossover"):
        top_pin, bottom_pin = ends(name)
        t = 11 if top_pin else 3
        b = 72 if bottom_pin else 80
        body(c, t, 40, 13)
        body(c, 40, b, 9)
        if top_pin:
            pin_end(c, t, True)
        if bottom_pin:
            pin_end(c, b, False)
    elif name == "Debris Sub":
        t, b = plain_tool(c, name, 11)
        for y in range(t + 12, b - 10, 8):
            c.rect(MID - 5, y, MID + 5, y + 3, WHITE)
    elif name.startswith("Disconnect"):
        t, b = plain_tool(c, name, 10)
        c.line(MID - 10, 34, MID + 10, 42, BLACK)
        c.line(MID - 10, 35, MID + 10, 43, BLACK)
    elif name == "Drain Sub":
        t, b = plain_tool(c, name, 10)
        c.circle(MID, 36, 3, WHITE)
        c.circle(MID, 48, 3, WHITE)
    elif name.startswith("Drill Bit"):
        box_end(c, 3, 10, 30)
        if "Rock" in name:
            c.circle(MID - 10, 52, 10, DARK)
            c.circle(MID + 10, 52, 10, DARK)
            c.circle(MID, 62, 10, GREY)
        else:
            c.polygon([(MID - 18, 33), (MID + 18, 33), (MID + 18, 62), (MID, 78), (MID - 18, 62)], STEEL)
            for x in (MID - 12, MID - 4, MID + 4, MID + 12):
                c.line(x, 34, x, 70 - abs(x - MID), DARK)
                c.circle(x, 66 - abs(x - MID), 2, BLACK)
    elif name == "Drill Collar":
        plain_tool(c, name, 14)
    elif name.startswith("Drive Unit"):
        t, b = plain_tool(c, name, 11)
        c.rect(MID - 11, 28, MID + 11, 48, DARK)
        c.line(MID - 4, 28, MID - 4, 48, STEEL)
        c.line(MID + 4, 28, MID + 4, 48, STEEL)
    elif name.startswith("D - D Sub"):
        t, b = plain_tool(c, name, 10)
        bands(c, [26, 48], 10, DARK, 3)
    elif name.endswith("Basket"):
        body(c, 3, 54, 12)
        box_end(c, 3, 12, 8)
        for x in range(MID - 11, MID + 12, 5):  # catcher fingers at the open bottom
            c.line(x, 54, x + (2 if x < MID else -2), 78, BLACK)
        c.line(MID - 12, 78, MID + 12, 78, BLACK)
        if name.startswith("Venturi"):
            c.polygon([(MID - 6, 20), (MID + 6, 20), (MID + 3, 34), (MID - 3, 34)], WHITE)
        if name.startswith("Globe"):
            c.circle(MID, 36, 6, WHITE)
    elif name.startswith("No Go"):
        t, b = plain_tool(c, name, 9)
        y = 14 if "top" in name else 56
        c.rect(MID - 16, y, MID + 16, y + 8, DARK)
    elif name.startswith("Pony Collar"):
        plain_tool(c, name, 14, 18, 58)
    elif name == "Shoe Magnet":
        box_end(c, 3, 11, 10)
        body(c, 13, 62, 11)
        bands(c, [44, 52, 60], 12, RED, 3)
        c.polygon([(MID - 11, 64), (MID + 11, 64), (MID + 14, 78), (MID - 14, 78)], DARK)
    elif name.startswith("Stabbing Sub"):
        box_end(c, 3, 10, 10)
        body(c, 13, 58, 8)
        c.polygon([(MID - 8, 58), (MID + 8, 58), (MID + 3, 78), (MID - 3, 78)], STEEL)
    elif name == "String Float":
        t, b = plain_tool(c, name, 10)
        c.rect(MID - 5, 30, MID + 5, 46, WHITE)
        c.line(MID - 5, 46, MID + 4, 34, BLACK)
    elif name.startswith("String Magnet"):
        t, b = plain_tool(c, name, 10)
        bands(c, range(t + 12, b - 10, 9), 12, RED, 4)
    elif name.startswith("String Mill"):
        t, b = plain_tool(c, name, 9)
        c.polygon([(MID - 9, 24), (MID - 17, 32), (MID - 17, 48), (MID - 9, 56)], DARK)
        c.polygon([(MID + 9, 24), (MID + 17, 32), (MID + 17, 48), (MID + 9, 56)], DARK)
    elif name.startswith("Taper Mill"):
        top_pin = "(P)" in name
        t = 11 if top_pin else 3
        body(c, t, 36, 10)
        if top_pin:
            pin_end(c, t, True)
        c.polygon([(MID - 16, 36), (MID + 16, 36), (MID + 4, 80), (MID - 4, 80)], DARK)
        for y in range(40, 78, 6):
            w = 16 - (y - 36) * 12 // 44
            c.line(MID - w, y, MID + w, y + 3, STEEL)
    elif name == "Tubing" or name == "Drill Pipe / HWDP" or name == "Casing / Liner":
        half = {"Tubing": 5, "Drill Pipe / HWDP": 6, "Casing / Liner": 13}[name]
        joint = {"Tubing": 8, "Drill Pipe / HWDP": 11, "Casing / Liner": 16}[name]
        body(c, 3, 80, half)
        c.rect(MID - joint, 3, MID + joint, 15, STEEL)
        c.rect(MID - joint, 66, MID + joint, 80, STEEL)
        if name == "Drill Pipe / HWDP":
            c.rect(MID - 9, 36, MID + 9, 46, STEEL)  # the heavy weight's wear pad
    elif name.startswith("Valve") or name.startswith("Flapper Valve"):
        t, b = plain_tool(c, name, 11)
        c.rect(MID - 6, 28, MID + 6, 50, WHITE)
        if name.startswith("Flapper"):
            c.line(MID - 6, 50, MID + 5, 30, BLACK)
        else:
            c.circle(MID, 39, 5, DARK)
    elif name == "X / R Nipple":
        t, b = plain_tool(c, name, 10)
        c.rect(MID - 5, 18, MID + 5, 62, WHITE)
        bands(c, [28, 44], 5, DARK, 3)
    elif name == "MWD / LWD":
        t, b = plain_tool(c, name, 11)
        c.rect(MID - 5, 22, MID + 5, 36, BRASS)
        c.rect(MID - 5, 44, MID + 5, 58, BRASS)
    elif name == "Motor":
        box_end(c, 3, 12, 10)
        body(c, 13, 52, 12)
        c.polygon([(MID - 10, 52), (MID + 10, 52), (MID + 15, 74), (MID - 5, 74)], STEEL)
        pin_end(c, 74, False)
    elif name == "Stabiliser":
        t, b = plain_tool(c, name, 9)
        for dx in (-16, -6, 4):
            c.polygon([(MID + dx, 24), (MID + dx + 8, 24), (MID + dx + 12, 56), (MID + dx + 4, 56)], DARK)
    elif name == "RSS":
        t, b = plain_tool(c, name, 11)
        c.rect(MID - 15, 46, MID - 11, 58, DARK)
        c.rect(MID + 11, 40, MID + 15, 52, DARK)
    elif name == "Hole Opener":
        t, b = plain_tool(c, name, 10)
        for side in (-1, 1):
            c.line(MID + side * 10, 30, MID + side * 20, 44, BLACK)
            c.circle(MID + side * 18, 46, 5, DARK)
    else:
        plain_tool(c, name)
    return c


# The vertical well, sized to sit in columns 0 and 1 (2 x 124 pixels) from
# row 6 to row 64 of the schematic sheets.
WW, WH = 220, 1170


def row_y(row):
    """Picture y level with the middle of sheet row `row`."""
    return 20 * row - 115


def row_top(row):
    return 20 * row - 125


def draw_vertical_well():
    c = Canvas(WW, WH)
    hole_left, hole_right = 20, 200  # borehole wall
    casing_out, casing_in = 50, 58  # casing wall, left side; mirrored on the right
    liner_out, liner_in = 68, 74
    shoe = row_y(63)

    def mirror(x):
        return WW - x

    # Borehole wall and the cement sheath behind the casing, hatched.
    for x in (hole_left, mirror(hole_left)):
        c.line(x, 0, x, WH - 1)
    for y in range(-30, shoe, 10):
        c.line(hole_left, y + 10, casing_out, y + 30 - 0, GREY)
        c.line(mirror(casing_out), y + 10, mirror(hole_left), y + 30, GREY)
    c.line(hole_left, WH - 1, mirror(hole_left), WH - 1)
    # Casing down to its shoe, with the collars above and below each seal.
    c.rect(casing_out, 0, casing_in, shoe, STEEL)
    c.rect(mirror(casing_in), 0, mirror(casing_out), shoe, STEEL)
    c.polygon([(casing_out - 6, shoe), (casing_in, shoe), (casing_in, shoe - 10)], DARK)
    c.polygon([(mirror(casing_in), shoe - 10), (mirror(casing_in), shoe), (mirror(casing_out) + 6, shoe)], DARK)
    for row in (37, 43, 52, 59):
        y = row_y(row)
        c.rect(casing_out - 4, y - 4, casing_in, y + 4, DARK)
        c.rect(mirror(casing_in), y - 4, mirror(casing_out) + 4, y + 4, DARK)
    # The problem zone: the casing wall broken through and the hole washed out.
    top, bottom = row_y(47), row_y(49)
    c.fill_rect(hole_left - 12, top, casing_in, bottom, WHITE)
    c.fill_rect(mirror(casing_in), top, mirror(hole_left) + 12, bottom, WHITE)
    for x0, x1 in ((hole_left - 12, casing_in), (mirror(casing_in), mirror(hole_left) + 12)):
        zig = [(x0, top)]
        for k, y in enumerate(range(top + 5, bottom, 5)):
            zig.append((x0 + (4 if k % 2 else 0), y))
        zig += [(x0, bottom), (x1, bottom)]
        for a, b in zip(zig, zig[1:]):
            c.line(a[0], a[1], b[0], b[1], RED)
        c.line(x0, top, x1, top, RED)
        for y in range(top + 4, bottom, 6):
            c.line(x0 + 6, y, x1 - 2, y + 4, RED)
    # The liner, from its top (a tapered receptacle down to row 39) to its shoe at row 56.
    tol, bol = row_y(34), row_y(56)
    c.polygon([(liner_out + 4, tol), (liner_in + 4, tol), (liner_in, row_y(39)), (liner_out, row_y(39))], STEEL)
    c.polygon([(mirror(liner_in) - 4, tol), (mirror(liner_out) - 4, tol), (mirror(liner_out), row_y(39)),
               (mirror(liner_in), row_y(39))], STEEL)
    c.rect(liner_out, row_y(39), liner_in, bol, STEEL)
    c.rect(mirror(liner_in), row_y(39), mirror(liner_out), bol, STEEL)
    for y in (bol, bol + 1):  # the liner's shoe, open round the running string
        c.line(liner_out, y, 94, y)
        c.line(mirror(94), y, mirror(liner_out), y)
    # The two seals, from top to bottom of each element, sealing liner to casing.
    for first in (40, 54):
        y0, y1 = row_y(first), row_y(first + 1)
        c.rect(casing_in, y0, liner_out, y1, RUBBER)
        c.rect(mirror(liner_out), y0, mirror(casing_in), y1, RUBBER)
    # The running string inside the liner and the tool below it: the cone
    # above the tag depth (row 60) and the tool's nose at row 61.
    pipe_l, pipe_r = 100, 120
    c.rect(pipe_l, 0, pipe_r, row_y(58), STEEL)
    c.polygon([(pipe_l, row_y(58)), (pipe_r, row_y(58)), (pipe_r + 12, row_y(59)), (pipe_l - 12, row_y(59))],
              DARK)
    c.polygon([(pipe_l - 12, row_y(59)), (pipe_r + 12, row_y(59)), (pipe_r, row_y(60)), (pipe_l, row_y(60))], DARK)
    c.rect(pipe_l + 4, row_y(60), pipe_r - 4, row_y(61), STEEL)
    c.polygon([(pipe_l + 4, row_y(61)), (pipe_r - 4, row_y(61)), (110, row_y(61) + 8)], STEEL)
    c.dashed(casing_in + 2, row_y(60), mirror(casing_in) - 2, BLACK)
    # Depth ticks at the rows the sheets print a depth beside the drawing.
    for row in (34, 39, 40, 41, 47, 49, 54, 55, 56, 60, 61):
        c.line(WW - 8, row_y(row), WW - 1, row_y(row))
    return c


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = os.path.join(here, "..", "data", "BHA Images")
    os.makedirs(folder, exist_ok=True)
    for index, name in enumerate(COMPONENT_TYPES, start=1):
        draw_component(name).save(os.path.join(folder, "%d.bmp" % index))
    draw_vertical_well().save(os.path.join(folder, "Vertical Well.bmp"))


if __name__ == "__main__":
    main()
