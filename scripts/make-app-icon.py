#!/usr/bin/env python3
"""Regenerates the application icon.

    scripts/make-app-icon.py

Standard library only and deterministic, like make-images.py, whose drawing helpers it
uses. Writes:

- resources/windows/supportcourier.ico   icon group of the Windows executable: 16, 24, 32,
                                         48 and 64 px as 32-bit bitmaps, 256 px as PNG
- packaging/icons/supportcourier-48.png  icons for the Linux desktop (hicolor theme)
- packaging/icons/supportcourier-256.png

The motif: a letter on its way, on the blue of the maker's logo, with the logo's lens ring
as a badge. The two smallest sizes leave the badge out and draw the flap heavier, so that
they stay readable.
"""

import argparse
import importlib.util
import math
import os
import struct
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, os.pardir))

_spec = importlib.util.spec_from_file_location("make_images", os.path.join(HERE, "make-images.py"))
images = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(images)

ICO_SIZES = (16, 24, 32, 48, 64, 256)
PNG_IN_ICO_FROM = 256     # larger entries are stored as PNG, smaller ones as bitmaps
LINUX_SIZES = (48, 256)

WHITE = (255, 255, 255)
ACCENT = (0xF2, 0x9B, 0x38)


def segment_sdf(x0, y0, x1, y1, half_width):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def sdf(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) - half_width
    return sdf


def draw_icon(size):
    s = float(size)
    c = images.Canvas(size, size)
    small = size < 32

    top, bottom = 0.03 * s, 0.97 * s

    def gradient(_x, y):
        t = min(max((y - top) / (bottom - top), 0.0), 1.0)
        return tuple(a + (b - a) * t for a, b in zip(images.BLUE_LIGHT, images.BLUE_DARK))

    c.shape(images.rounded_rect_sdf(0.03 * s, top, 0.97 * s, bottom, 0.2 * s), gradient)

    # The letter, with its flap folded down to the middle.
    left, right = 0.17 * s, 0.83 * s
    upper, lower = (0.28 if small else 0.27) * s, (0.74 if small else 0.69) * s
    c.shape(images.rounded_rect_sdf(left, upper, right, lower, 0.05 * s), WHITE)
    fold_y = upper + (lower - upper) * (0.58 if small else 0.52)
    half = max(0.035 * s, 0.75 if small else 0.6)
    inset = 0.04 * s
    c.shape(segment_sdf(left + inset, upper + inset, 0.5 * s, fold_y, half), images.BLUE_DARK)
    c.shape(segment_sdf(right - inset, upper + inset, 0.5 * s, fold_y, half), images.BLUE_DARK)

    if not small:
        cx, cy, r = 0.745 * s, 0.725 * s, 0.19 * s
        # A ring of the background's blue separates the badge from the letter.
        c.shape(images.circle_sdf(cx, cy, r + 0.035 * s), images.BLUE_DARK)
        c.shape(images.circle_sdf(cx, cy, r), ACCENT)
        c.shape(images.ring_sdf(cx, cy, 0.075 * s, 0.115 * s), WHITE)
        c.shape(images.circle_sdf(cx, cy, 0.035 * s), WHITE)
    return c


def rgba_rows(canvas):
    rows = []
    for row in canvas.px:
        out = []
        for r, g, b, a in row:
            if a <= 0.0:
                out.append((0, 0, 0, 0))
            else:
                out.append(tuple(int(round(max(0.0, min(255.0, v)))) for v in (r, g, b))
                           + (int(round(a * 255.0)),))
        rows.append(out)
    return rows


def png_bytes(size, rows):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "icon.png")
        images.write_png(path, size, size, rows)
        with open(path, "rb") as f:
            return f.read()


def bitmap_bytes(size, rows):
    """A 32-bit icon bitmap: header with doubled height, bottom-up BGRA, then the AND mask."""
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = bytearray()
    for row in reversed(rows):
        for r, g, b, a in row:
            colour += bytes((b, g, r, a))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, (_r, _g, _b, a) in enumerate(row):
            if a == 0:  # transparent for programs that ignore the alpha channel
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + bytes(colour) + bytes(mask)


def write_ico(path, images_by_size):
    entries = sorted(images_by_size.items())
    directory = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    data = b""
    for size, blob in entries:
        dimension = 0 if size >= 256 else size   # 0 stands for 256
        directory += struct.pack("<BBBBHHII", dimension, dimension, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
        data += blob
    with open(path, "wb") as f:
        f.write(directory + data)


def main():
    argparse.ArgumentParser(prog="scripts/make-app-icon.py", description=__doc__,
                            formatter_class=argparse.RawDescriptionHelpFormatter).parse_args()
    rendered = {size: rgba_rows(draw_icon(size)) for size in sorted(set(ICO_SIZES + LINUX_SIZES))}

    ico = {}
    for size in ICO_SIZES:
        if size >= PNG_IN_ICO_FROM:
            ico[size] = png_bytes(size, rendered[size])
        else:
            ico[size] = bitmap_bytes(size, rendered[size])
    write_ico(os.path.join(ROOT, "resources", "windows", "supportcourier.ico"), ico)

    icons = os.path.join(ROOT, "packaging", "icons")
    os.makedirs(icons, exist_ok=True)
    for size in LINUX_SIZES:
        images.write_png(os.path.join(icons, "supportcourier-%d.png" % size), size, size,
                         rendered[size])


if __name__ == "__main__":
    main()
