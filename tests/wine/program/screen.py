"""Screen pictures of the virtual display: an X window dump (xwd) read into RGB rows, written
as PNG for a person to look at, and searched for the pictures the program shows."""

import struct
import zlib
from pathlib import Path


class Picture:
    """An RGB picture: `rows` holds `height` byte strings of 3 * `width` bytes each."""

    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows

    def pixel(self, x, y):
        row = self.rows[y]
        return tuple(row[3 * x:3 * x + 3])

    def crop(self, left, top, width, height):
        return Picture(width, height,
                       [row[3 * left:3 * (left + width)] for row in self.rows[top:top + height]])

    def find(self, other):
        """The (x, y) of the first place where `other` appears unchanged, or None."""
        first = other.rows[0]
        for y in range(self.height - other.height + 1):
            start = self.rows[y].find(first)
            while start >= 0:
                if start % 3 == 0:
                    x = start // 3
                    if all(self.rows[y + i][3 * x:3 * (x + other.width)] == other.rows[i]
                           for i in range(1, other.height)):
                        return x, y
                start = self.rows[y].find(first, start + 1)
        return None

    def save_png(self, path):
        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data
                    + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

        raw = b"".join(b"\x00" + row for row in self.rows)
        Path(path).write_bytes(
            b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def read_xwd(path):
    """Reads the TrueColor ZPixmap dump (24 or 32 bits a pixel) that `xwd -root` makes."""
    data = Path(path).read_bytes()
    fields = struct.unpack(">25I", data[:100])
    (header_size, _version, pixmap_format, depth, width, height, _xoffset, byte_order,
     _unit, _bit_order, _pad, bits_per_pixel, bytes_per_line, _visual, red_mask, green_mask,
     blue_mask, _bits_per_rgb, _map_entries, colours) = fields[:20]
    if pixmap_format != 2 or depth not in (24, 32) or bits_per_pixel not in (24, 32):
        raise ValueError(f"unsupported dump: format {pixmap_format}, depth {depth}, "
                         f"{bits_per_pixel} bits per pixel")
    offset = header_size + 12 * colours
    order = "<" if byte_order == 0 else ">"
    shifts = [(mask & -mask).bit_length() - 1 for mask in (red_mask, green_mask, blue_mask)]
    rows = []
    size = bits_per_pixel // 8
    for y in range(height):
        line = data[offset + y * bytes_per_line:offset + y * bytes_per_line + size * width]
        if size == 4:
            values = struct.unpack(f"{order}{width}I", line)
        else:
            values = [int.from_bytes(line[i:i + 3], "little" if order == "<" else "big")
                      for i in range(0, 3 * width, 3)]
        rows.append(bytes(b for v in values for b in
                          ((v >> shifts[0]) & 0xFF, (v >> shifts[1]) & 0xFF,
                           (v >> shifts[2]) & 0xFF)))
    return Picture(width, height, rows)


def read_png(path):
    """Reads an 8-bit RGB or RGBA PNG (the program's flags) as RGBA rows."""
    data = Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG file")
    position, idat, header = 8, b"", None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        position += 12 + length
    width, height, bit_depth, colour_type, _, _, interlace = header
    if bit_depth != 8 or colour_type not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlace is read")
    channels = 3 if colour_type == 2 else 4
    stride = width * channels
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                estimate = left + up - corner
                distances = (abs(estimate - left), abs(estimate - up), abs(estimate - corner))
                line[i] = (line[i] + (left, up, corner)[distances.index(min(distances))]) & 0xFF
        previous = line
        if channels == 3:
            line = b"".join(bytes(line[3 * x:3 * x + 3]) + b"\xff" for x in range(width))
        rows.append(bytes(line))
    return width, height, rows


def find_opaque(picture, width, height, rgba_rows):
    """Where the opaque pixels of an RGBA image appear unchanged on `picture`, as (x, y) of the
    image's corner, or None. Transparent and half-transparent pixels show the background and
    are not compared."""
    opaque = [(x, y, rgba_rows[y][4 * x:4 * x + 3]) for y in range(height) for x in range(width)
              if rgba_rows[y][4 * x + 3] == 255]
    if not opaque:
        raise ValueError("the image has no opaque pixel")
    # The anchor: the longest run of opaque pixels in one row, searched for as bytes.
    best = (0, 0, 0)
    for y in range(height):
        x = 0
        while x < width:
            if rgba_rows[y][4 * x + 3] == 255:
                start = x
                while x < width and rgba_rows[y][4 * x + 3] == 255:
                    x += 1
                if x - start > best[2]:
                    best = (start, y, x - start)
            else:
                x += 1
    anchor_x, anchor_y, length = best
    anchor = b"".join(rgba_rows[anchor_y][4 * x:4 * x + 3]
                      for x in range(anchor_x, anchor_x + length))

    def matches(left, top):
        for x, y, colour in opaque:
            if not (0 <= left + x < picture.width and 0 <= top + y < picture.height):
                return False
            shown = picture.rows[top + y][3 * (left + x):3 * (left + x) + 3]
            if shown != colour:
                return False
        return True

    for row in range(picture.height):
        start = picture.rows[row].find(anchor)
        candidates = []
        while start >= 0:
            if start % 3 == 0:
                candidates.append(start // 3)
            start = picture.rows[row].find(anchor, start + 1)
        for x in candidates:
            if matches(x - anchor_x, row - anchor_y):
                return x - anchor_x, row - anchor_y
    return None


def scaled_up(width, height, rgba_rows, factor):
    """The image with every pixel repeated `factor` times in both directions: what a
    bitmap enlarged without smoothing looks like."""
    rows = []
    for row in rgba_rows:
        wide = b"".join(row[4 * x:4 * x + 4] * factor for x in range(width))
        rows.extend([wide] * factor)
    return width * factor, height * factor, rows


def bright_box(picture, threshold):
    """(left, top, right, bottom) around the pixels whose every channel exceeds `threshold`,
    or None."""
    points = [(x, y) for y in range(picture.height) for x in range(picture.width)
              if min(picture.pixel(x, y)) > threshold]
    if not points:
        return None
    return (min(p[0] for p in points), min(p[1] for p in points),
            max(p[0] for p in points) + 1, max(p[1] for p in points) + 1)


def bright_box_rgba(width, height, rgba_rows, threshold):
    """bright_box for the opaque pixels of an RGBA image."""
    rows = [bytes(c if row[4 * x + 3] == 255 else 0 for x in range(width)
                  for c in row[4 * x:4 * x + 3]) for row in rgba_rows]
    return bright_box(Picture(width, height, rows), threshold)


def colour_box(picture, colour):
    """(left, top, right, bottom) around the pixels of exactly `colour`, or None."""
    wanted = bytes(colour)
    points = [(x, y) for y in range(picture.height) for x in range(picture.width)
              if picture.rows[y][3 * x:3 * x + 3] == wanted]
    if not points:
        return None
    return (min(p[0] for p in points), min(p[1] for p in points),
            max(p[0] for p in points) + 1, max(p[1] for p in points) + 1)
