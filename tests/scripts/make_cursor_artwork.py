#!/usr/bin/env python3
"""Writes the cursor artwork of tst_cursors into tests/data/ZP8_items/Cursors.

Every image is a plain square of one colour that names it: red 255 for the 32-pixel artwork,
blue 255 for the 64-pixel one, and green 8 times the image's place in NAMES, so a test can tell
from any pixel which file a cursor was built from, even after the toolkit has scaled it.
Keep NAMES in step with the test.
"""

import os
import struct
import sys
import zlib

NAMES = [
    "arrow", "cross", "arrow_blue", "hand_hollow", "hand_gripping", "diagonal1", "diagonal2",
    "hand", "hand_plus", "hand_minus", "zoom_in", "zoom_out", "pipette", "pipette_black",
    "pipette_gray", "polygon_mask", "path_mask", "hand_open", "finish_path_mask",
    "end_edit_mask", "add_mask", "subtract_mask", "focus", "offset_left", "offset_right",
    "offset_up", "offset_down", "arrow_busy", "densitometer_cursor", "densitometer_edit",
]


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(size, rgb):
    row = b"\x00" + bytes(rgb + (255,)) * size
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(row * size, 9)) + chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = os.path.join(here, "..", "data", "ZP8_items", "Cursors")
    os.makedirs(target, exist_ok=True)
    for index, name in enumerate(NAMES):
        for size, rgb in ((32, (255, 8 * index, 0)), (64, (0, 8 * index, 255))):
            path = os.path.join(target, "%s_%dx%d.png" % (name, size, size))
            with open(path, "wb") as out:
                out.write(png(size, rgb))
    return 0


if __name__ == "__main__":
    sys.exit(main())
