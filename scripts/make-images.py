#!/usr/bin/env python3
"""Regenerates the images under resources/ZP8_items/Logos/.

    scripts/make-images.py [output folder]

Standard library only, and deterministic: running it again gives byte-identical
files, so the committed images can always be traced back to this script.

- HVN-Logo-Web.svg   maker's logo for the dialog header (120 x 90, dark background)
- warning.png        alert badge, 160 x 160 so that it stays sharp at 80 x 80 on
                     double-density screens; neutral "information" look, because the
                     same alert also confirms a successful request
- eng/de/fr/es.png   language flags, 16 x 16, plus @2x variants at 32 x 32
"""

import argparse
import math
import os
import struct
import sys
import zlib

BLUE_LIGHT = (0x52, 0x9D, 0xF0)
BLUE_DARK = (0x25, 0x6D, 0xBC)


# --------------------------------------------------------------------------- PNG output

def write_png(path, width, height, pixels):
    """pixels: list of rows, each a list of (r, g, b, a) tuples with 0..255 ints."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # filter type "none" per scan line
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8 bit RGBA
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


class Canvas:
    """Straight-alpha RGBA canvas with float channels and source-over blending."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.px = [[(0.0, 0.0, 0.0, 0.0)] * width for _ in range(height)]

    def blend(self, x, y, rgb, alpha):
        if alpha <= 0.0:
            return
        alpha = min(alpha, 1.0)
        dr, dg, db, da = self.px[y][x]
        out_a = alpha + da * (1.0 - alpha)
        mix = [(s * alpha + d * da * (1.0 - alpha)) / out_a
               for s, d in zip(rgb, (dr, dg, db))]
        self.px[y][x] = (mix[0], mix[1], mix[2], out_a)

    def rect(self, x0, y0, x1, y1, rgb):
        """Opaque, pixel-aligned rectangle [x0, x1) x [y0, y1)."""
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.blend(x, y, rgb, 1.0)

    def shape(self, sdf, colour, opacity=1.0):
        """Anti-aliased fill of a signed-distance shape (negative inside).

        colour is an (r, g, b) tuple or a function of (x, y) giving one."""
        for y in range(self.height):
            for x in range(self.width):
                cx, cy = x + 0.5, y + 0.5
                coverage = min(0.5 - sdf(cx, cy), 1.0)
                if coverage > 0.0:
                    rgb = colour(cx, cy) if callable(colour) else colour
                    self.blend(x, y, rgb, coverage * opacity)

    def save(self, path):
        rows = [[tuple(int(round(max(0.0, min(255.0, c)))) for c in (r, g, b))
                 + (int(round(a * 255.0)),) if a > 0.0 else (0, 0, 0, 0)
                 for r, g, b, a in row] for row in self.px]
        write_png(path, self.width, self.height, rows)


def circle_sdf(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def rounded_rect_sdf(x0, y0, x1, y1, radius):
    hx, hy = (x1 - x0) / 2.0, (y1 - y0) / 2.0
    mx, my = x0 + hx, y0 + hy

    def sdf(x, y):
        qx = abs(x - mx) - hx + radius
        qy = abs(y - my) - hy + radius
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius
    return sdf


def ring_sdf(cx, cy, inner, outer):
    def sdf(x, y):
        d = math.hypot(x - cx, y - cy)
        return max(d - outer, inner - d)
    return sdf


# --------------------------------------------------------------------------- alert badge

def make_badge(path):
    size = 160
    c = Canvas(size, size)
    centre = size / 2.0
    top, bottom = 6.0, 154.0

    def gradient(_x, y):
        t = min(max((y - top) / (bottom - top), 0.0), 1.0)
        return tuple(a + (b - a) * t for a, b in zip(BLUE_LIGHT, BLUE_DARK))

    c.shape(circle_sdf(centre, centre, 74.0), gradient)
    # A faint inner rim keeps the badge from looking flat on dark backgrounds.
    c.shape(ring_sdf(centre, centre, 66.0, 68.0), (255, 255, 255), 0.28)

    white = (255, 255, 255)
    c.shape(circle_sdf(centre, 46.0, 11.0), white)                       # dot of the "i"
    c.shape(rounded_rect_sdf(centre - 9.0, 66.0, centre + 9.0, 120.0, 4.0), white)  # stem
    c.save(path)


# --------------------------------------------------------------------------- flags

def flag_canvas(size):
    """A square canvas and the 4:3 flag area centred in it, on whole pixels."""
    width = size
    height = size * 3 // 4
    return Canvas(size, size), 0, (size - height) // 2, width, height


def make_us(path, size):
    red, white, blue = (0xB2, 0x22, 0x34), (0xFF, 0xFF, 0xFF), (0x3C, 0x3B, 0x6E)
    c, x0, y0, w, h = flag_canvas(size)
    # Seven red and six white stripes do not divide 12 or 24 rows evenly; the outer red
    # stripes take the spare rows so that the flag still starts and ends in red.
    if size == 16:
        stripes = [1] * 10 + [2]
    else:
        stripes = [3] + [2] * 9 + [3]
    y = y0
    for i, height in enumerate(stripes):
        c.rect(x0, y, x0 + w, y + height, red if i % 2 == 0 else white)
        y += height
    canton_w = 7 if size == 16 else 14
    canton_h = 7 if size == 16 else 15
    c.rect(x0, y0, x0 + canton_w, y0 + canton_h, blue)
    # Stars as single light pixels in staggered rows.
    star = (0xE8, 0xEA, 0xF4)
    if size == 16:
        points = [(1, 1), (3, 1), (5, 1), (2, 3), (4, 3), (1, 5), (3, 5), (5, 5)]
    else:
        points = []
        for row, sy in enumerate(range(1, canton_h - 1, 2)):
            xs = range(1, canton_w - 1, 2) if row % 2 == 0 else range(2, canton_w - 1, 2)
            points += [(sx, sy) for sx in xs]
    for sx, sy in points:
        c.rect(x0 + sx, y0 + sy, x0 + sx + 1, y0 + sy + 1, star)
    c.save(path)


def make_de(path, size):
    c, x0, y0, w, h = flag_canvas(size)
    band = h // 3
    c.rect(x0, y0, x0 + w, y0 + band, (0x1A, 0x1A, 0x1A))
    c.rect(x0, y0 + band, x0 + w, y0 + 2 * band, (0xDD, 0x00, 0x00))
    c.rect(x0, y0 + 2 * band, x0 + w, y0 + h, (0xFF, 0xCE, 0x00))
    c.save(path)


def make_fr(path, size):
    c, x0, y0, w, h = flag_canvas(size)
    side = 5 if size == 16 else 11   # the white band takes the odd pixel in the middle
    c.rect(x0, y0, x0 + side, y0 + h, (0x00, 0x55, 0xA4))
    c.rect(x0 + side, y0, x0 + w - side, y0 + h, (0xFF, 0xFF, 0xFF))
    c.rect(x0 + w - side, y0, x0 + w, y0 + h, (0xEF, 0x41, 0x35))
    c.save(path)


def make_es(path, size):
    red, yellow = (0xAA, 0x15, 0x1B), (0xF1, 0xBF, 0x00)
    c, x0, y0, w, h = flag_canvas(size)
    quarter = h // 4
    c.rect(x0, y0, x0 + w, y0 + h, red)
    c.rect(x0, y0 + quarter, x0 + w, y0 + h - quarter, yellow)
    # A much simplified shield towards the hoist side.
    s = size // 16
    sx, sy = x0 + 4 * s, y0 + quarter + s
    c.rect(sx, sy, sx + 3 * s, sy + 4 * s, (0xC6, 0x0B, 0x1E))
    if size >= 32:
        c.rect(sx, sy - 1, sx + 3 * s, sy, (0xAD, 0x8A, 0x2E))   # crown
        c.rect(sx + s, sy + s, sx + 2 * s, sy + 3 * s, (0xF1, 0xBF, 0x00))
        c.rect(sx - 2, sy, sx - 1, sy + 4 * s, (0xB8, 0xB8, 0xB8))   # pillars
        c.rect(sx + 3 * s + 1, sy, sx + 3 * s + 2, sy + 4 * s, (0xB8, 0xB8, 0xB8))
    c.save(path)


# --------------------------------------------------------------------------- logo

# A small monoline alphabet for the letters of the maker's name, so that the logo
# does not depend on the fonts of the machine it is shown on. Units: cap height = 1,
# y grows downwards, baseline at 1. Each glyph: (advance width, path with {x,y}
# placeholders resolved by _glyph_path).
GLYPHS = {
    "H": (0.70, [("M", 0, 0), ("L", 0, 1), ("M", 0.70, 0), ("L", 0.70, 1),
                 ("M", 0, 0.5), ("L", 0.70, 0.5)]),
    "A": (0.76, [("M", 0, 1), ("L", 0.38, 0), ("L", 0.76, 1),
                 ("M", 0.1216, 0.68), ("L", 0.6384, 0.68)]),
    "L": (0.55, [("M", 0, 0), ("L", 0, 1), ("L", 0.55, 1)]),
    "V": (0.76, [("M", 0, 0), ("L", 0.38, 1), ("L", 0.76, 0)]),
    "E": (0.58, [("M", 0.58, 0), ("L", 0, 0), ("L", 0, 1), ("L", 0.58, 1),
                 ("M", 0, 0.5), ("L", 0.50, 0.5)]),
    "R": (0.64, [("M", 0, 1), ("L", 0, 0), ("L", 0.38, 0), ("A", 0.25, 0.38, 0.5, 1),
                 ("L", 0, 0.5), ("M", 0.34, 0.5), ("L", 0.64, 1)]),
    "N": (0.70, [("M", 0, 1), ("L", 0, 0), ("L", 0.70, 1), ("L", 0.70, 0)]),
    "O": (1.00, [("M", 0.5, 0), ("A", 0.5, 0.5, 1, 1), ("A", 0.5, 0.5, 0, 1), ("Z",)]),
    "D": (0.72, [("M", 0, 0), ("L", 0, 1), ("L", 0.22, 1), ("A", 0.5, 0.22, 0, 0),
                 ("Z",)]),
}


def _num(value):
    text = "%.2f" % value
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def _glyph_path(letter, left, top, cap):
    _advance, commands = GLYPHS[letter]
    out = []
    for cmd in commands:
        if cmd[0] in ("M", "L"):
            out.append("%s%s %s" % (cmd[0], _num(left + cmd[1] * cap), _num(top + cmd[2] * cap)))
        elif cmd[0] == "A":
            # (A, radius, end x, end y, sweep): circular arc, small-arc flag 0
            _a, radius, ex, ey, sweep = cmd
            r = _num(radius * cap)
            out.append("A%s %s 0 0 %d %s %s" % (r, r, sweep, _num(left + ex * cap), _num(top + ey * cap)))
        else:
            out.append("Z")
    return " ".join(out)


def word_path(word, centre_x, top, cap, total_width):
    """Path data for a word whose glyph skeletons span total_width, centred on centre_x."""
    widths = [GLYPHS[ch][0] * cap for ch in word]
    gap = (total_width - sum(widths)) / (len(word) - 1)
    x = centre_x - total_width / 2.0
    parts = []
    for ch, width in zip(word, widths):
        parts.append(_glyph_path(ch, x, top, cap))
        x += width + gap
    return " ".join(parts)


def make_logo(path):
    hvn = word_path("HALVERN", 60.0, 55.0, 12.0, 98.0)
    rrd = word_path("RARODAV", 60.0, 73.0, 10.0, 98.0)
    svg = """<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="120" height="90" viewBox="0 0 120 90">
  <title>Halvern Rarodav</title>
  <!-- Mark: an "H" whose crossbar is a lens ring. -->
  <rect x="37" y="5" width="10" height="42" rx="3" ry="3" fill="#256dbc"/>
  <rect x="73" y="5" width="10" height="42" rx="3" ry="3" fill="#529df0"/>
  <circle cx="60" cy="26" r="11" fill="none" stroke="#f2f2f2" stroke-width="4"/>
  <circle cx="60" cy="26" r="3.5" fill="#529df0"/>
  <!-- Name, drawn as strokes so that no font is needed. -->
  <path d="%s" fill="none" stroke="#f2f2f2" stroke-width="2.1" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="%s" fill="none" stroke="#c3c3c3" stroke-width="1.6" stroke-linecap="round" stroke-linejoin="round"/>
</svg>
""" % (hvn, rrd)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(svg)


# --------------------------------------------------------------------------- main

def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, os.pardir, "resources", "ZP8_items", "Logos")
    parser = argparse.ArgumentParser(prog="scripts/make-images.py", description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder", nargs="?", default=default,
                        help="where the images go (default resources/ZP8_items/Logos)")
    out = os.path.normpath(parser.parse_args().folder)
    os.makedirs(out, exist_ok=True)

    make_logo(os.path.join(out, "HVN-Logo-Web.svg"))
    make_badge(os.path.join(out, "warning.png"))
    for name, maker in (("eng", make_us), ("de", make_de), ("fr", make_fr), ("es", make_es)):
        maker(os.path.join(out, name + ".png"), 16)
        maker(os.path.join(out, name + "@2x.png"), 32)


if __name__ == "__main__":
    main()
