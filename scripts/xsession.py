"""Drives the tool's windows on an X display the way a person would, with the keyboard: finds
a window by its title, gives it the focus, types and presses keys (xdotool), and takes a
picture of a window (xwd, turned into PNG here).

Used by scripts/make-screenshots and by the first-run check of scripts/test
(tests/firstrun/check_first_run.py). Needs a display in DISPLAY, normally a private Xvfb.
"""

import os
import struct
import subprocess
import time
import zlib

# xdotool's pause between two typed characters, in milliseconds: fast, yet slow enough that
# no key press is lost on a busy machine.
TYPE_DELAY_MS = 15


class XSessionError(RuntimeError):
    pass


def _xdotool(*arguments, timeout=30):
    result = subprocess.run(["xdotool"] + [str(a) for a in arguments], stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, universal_newlines=True, timeout=timeout)
    return result.returncode, result.stdout


def visible_windows(title):
    """Ids of the mapped windows whose title matches the regular expression title."""
    code, out = _xdotool("search", "--onlyvisible", "--name", title)
    return [int(line) for line in out.split()] if code == 0 else []


def window_titles():
    """Titles of all mapped windows, for messages about what went wrong."""
    titles = []
    for window in visible_windows("."):
        code, out = _xdotool("getwindowname", window)
        if code == 0 and out.strip():
            titles.append(out.strip())
    return titles


def wait_for_window(title, timeout, alive=None):
    """Waits until a window titled title is mapped and returns its id. alive, when given, is
    called while waiting; when it returns False the wait ends early (the program died)."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        windows = visible_windows(title)
        if windows:
            return windows[-1]
        if alive is not None and not alive():
            raise XSessionError("the program ended before a window %r appeared" % title)
        time.sleep(0.2)
    raise XSessionError("no window %r within %d s" % (title, timeout))


def wait_until_gone(window, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        code, _ = _xdotool("getwindowname", window)
        if code != 0 or window not in visible_windows("."):
            return
        time.sleep(0.2)
    raise XSessionError("window %d is still shown after %d s" % (window, timeout))


def focus(window):
    # Without a window manager nothing hands out the focus: set it, and wait until it holds.
    code, _ = _xdotool("windowfocus", "--sync", window, timeout=10)
    if code != 0:
        raise XSessionError("cannot give the focus to window %d" % window)


def type_text(window, text):
    focus(window)
    code, _ = _xdotool("type", "--delay", TYPE_DELAY_MS, "--", text, timeout=60)
    if code != 0:
        raise XSessionError("typing into window %d failed" % window)


def keys(window, *names):
    """Presses the keys (xdotool names: Tab, shift+Tab, Return, space, Escape) one by one."""
    focus(window)
    code, _ = _xdotool("key", "--delay", 50, *names)
    if code != 0:
        raise XSessionError("pressing %s in window %d failed" % (" ".join(names), window))


def window_geometry(window):
    code, out = _xdotool("getwindowgeometry", "--shell", window)
    if code != 0:
        raise XSessionError("no geometry of window %d" % window)
    values = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def _png_chunk(kind, data):
    chunk = kind + data
    return struct.pack(">I", len(data)) + chunk + struct.pack(">I", zlib.crc32(chunk) & 0xffffffff)


def _mask_shift(mask):
    shift = 0
    while mask and not mask & 1:
        mask >>= 1
        shift += 1
    return shift, mask


def xwd_to_png(xwd):
    """The PNG of an xwd dump of a true-colour window (the only kind Xvfb at depth 24 makes)."""
    header = struct.unpack(">25I", xwd[:100])
    (header_size, _version, pixmap_format, _depth, width, height, _xoffset, byte_order,
     _unit, _bit_order, _pad, bits_per_pixel, bytes_per_line, _visual, red_mask, green_mask,
     blue_mask, _bits_per_rgb, _entries, colours) = header[:20]
    if pixmap_format != 2 or bits_per_pixel not in (24, 32):
        raise XSessionError("unsupported xwd dump (format %d, %d bits per pixel)"
                            % (pixmap_format, bits_per_pixel))
    data = xwd[header_size + 12 * colours:]
    step = bits_per_pixel // 8
    order = "little" if byte_order == 0 else "big"
    shifts = [_mask_shift(m) for m in (red_mask, green_mask, blue_mask)]
    raw = bytearray()
    for y in range(height):
        row = data[y * bytes_per_line:y * bytes_per_line + width * step]
        raw.append(0)  # no filter
        for x in range(0, width * step, step):
            pixel = int.from_bytes(row[x:x + step], order)
            for shift, mask in shifts:
                raw.append(((pixel >> shift) & mask) * 255 // mask)
    return (b"\x89PNG\r\n\x1a\n"
            + _png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + _png_chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + _png_chunk(b"IEND", b""))


def capture(window, path):
    """Writes a PNG picture of the window (or of the whole screen for window "root")."""
    target = ["-root"] if window == "root" else ["-id", str(window)]
    dump = subprocess.run(["xwd", "-silent"] + target, stdout=subprocess.PIPE, check=True,
                          timeout=30).stdout
    with open(path, "wb") as f:
        f.write(xwd_to_png(dump))
    return path


def has_display():
    return bool(os.environ.get("DISPLAY"))
