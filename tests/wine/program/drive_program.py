#!/usr/bin/env python3
"""Runs the deployed Windows program under Wine on a virtual X display and uses it like a
person: keys typed with xdotool, buttons clicked with the mouse, message boxes answered with
the keyboard. The local support service runs natively on loopback and receives the request.

    drive_program.py SCENARIO --deploy DIR --service PROGRAM --wine-run SCRIPT --root DIR
                     [--msi FILE] [--upgrade-msi FILE] [--resources DIR] [--logo PNG]
                     [--viewer EXE] [--screenshot NAME]

Scenarios (SCENARIOS below names the Windows version, DPI and screen of each):
  send       English form with "Application Screenshot"; checks the spooled request: the six
             parts, the query with the Windows version of the prefix, the archive's entries
             from the prefix's AppData in archive order and the screenshot
  reset      "Reset preferences" for "Zephane 9"; checks the files in AppData and ProgramData
             and the settings in the prefix's registry
  german     the form in German on Windows 10; checks that the request goes to de.html
  japanese   Japanese chosen from the list on Windows 10 is kept in the tool's settings file
             and opens the next start; that request goes to jp.html
  viewer     clicks on the application screenshot open the cover editor, whose button opens the
             prefix's program for .jpg with temporary copies that are removed ten seconds later
  drop       an image file dragged from an X11 drag source becomes the request's screenshot
  dpi-144, dpi-192
             the dialog at that DPI on a full-HD screen: fits, sharp flag, scaled logo, sends
  proxy, proxy-credentials
             the request through the proxy of the user's Internet settings (tinyproxy), with
             the tool's credentials dialog where the proxy wants them
  installer  installs the MSI silently, starts the installed program until its dialog shows,
             uninstalls it and checks that nothing is left
  upgrade    the later installer over this one: one product, its files, the draft and the
             user's settings kept, the draft restored; uninstalling leaves nothing
  instance   the tool opens over an empty lock and after it was killed; a second start
             ends and leaves the first window open, also while it is minimised

All scenarios share one Wine prefix under ROOT (created by wine-run.sh on first use); each one
puts its own Windows version, DPI, Zephane data and settings in place first. Exit code 0 when
every check passed, 77 when the scenario cannot run on this machine.
"""

import argparse
import json
import os
import re
import shutil
import socket
import struct
import subprocess
import sys
import time
import zipfile
from dataclasses import dataclass
from pathlib import Path

import screen

SCREEN = (1280, 1024)
# The system's Python, which has python3-xlib for the XDND drag source.
XLIB_PYTHON = "/usr/bin/python3" if Path("/usr/bin/python3").exists() else sys.executable
# The exit code of a scenario that cannot run on this machine (CTest's SKIP_RETURN_CODE).
SKIPPED = 77


@dataclass(frozen=True)
class Setup:
    """What a scenario's Windows looks like: the screen, the prefix's DPI (LogPixels) and the
    Windows version the prefix reports (winecfg's names), and whether a window manager runs."""
    screen: tuple = SCREEN
    dpi: int = 96
    windows: str = "win7"
    window_manager: bool = False

DIALOG_TITLE = "^Zephane Support Request$"
ALERT_TITLE = "^SupportCourier - "
# The certificate question's accept button comes alive one second after the box is shown; a
# loaded machine and Wine can deliver that timer late, and a Tab while it is still disabled
# would leave the focus on "Abort".
QUESTION_ACCEPT_DELAY_S = 3.0
RESET_TITLE = "^Reset Preferences$"
MAKER_KEY = r"HKCU\Software\Halvern Rarodav"
FOCUS_ATTEMPTS = 20
# Generous: the first start of a program in a fresh Wine session loads Wine's own services.
WINDOW_TIMEOUT = 90
# What the form's footer layout puts between the window's lower corners and the centres of
# "Reset preferences" and "Send request": a margin of 12 and half of a 140 x 40 button.
BUTTON_OFFSET = (12 + 70, 12 + 20)


class CheckFailed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise CheckFailed(message)


def check_equal(actual, expected, what):
    if actual != expected:
        raise CheckFailed(f"{what}: expected {expected!r}, got {actual!r}")


class Session:
    """A virtual display, the Wine prefix and the local service for one scenario."""

    def __init__(self, args, name, setup):
        self.args = args
        self.setup = setup
        self.root = Path(args.root).resolve()
        self.work = self.root / "runs" / name
        shutil.rmtree(self.work, ignore_errors=True)
        self.work.mkdir(parents=True)
        self.processes = []
        self.display = None
        self.service_port = None
        self.service_host = "localhost"
        self.wine = shutil.which("wine64") or shutil.which("wine") or "/usr/lib/wine/wine64"
        self.wineserver = shutil.which("wineserver") or "/usr/lib/wine/wineserver64"

    # ---- set-up and tear-down -------------------------------------------------------------

    def __enter__(self):
        # The prefix is created once, without a display; its server is stopped again so that
        # the programs of this scenario start Wine afresh on this scenario's display.
        subprocess.run([self.args.wine_run, str(self.root), "--start"], check=True)
        subprocess.run([self.args.wine_run, str(self.root), "--stop"], check=True)
        self.configure_prefix()
        self.start_display()
        if self.setup.window_manager:
            self.start_window_manager()
        return self

    def __exit__(self, *exc):
        if exc[0] is not None:
            try:
                self.save_screen("failure")
            except (OSError, ValueError, subprocess.SubprocessError) as error:
                print(f"drive_program.py: no picture of the failure: {error}", file=sys.stderr)
        subprocess.run([self.wineserver, "-k"], env=self.env(), stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run([self.wineserver, "-w"], env=self.env(), stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
        return False

    def configure_prefix(self):
        """Puts this scenario's Windows version and DPI into the shared prefix, and takes back
        what an earlier scenario may have left there (a proxy, the viewer's association),
        before any program of the scenario starts (Wine reads all of it when a process
        starts)."""
        code, _ = self.wine_run("winecfg.exe", "/v", self.setup.windows)
        check_equal(code, 0, f"winecfg /v {self.setup.windows}")
        settings = self.work / "prefix-settings.reg"
        settings.write_text("\r\n".join([
            "REGEDIT4", "",
            r"[HKEY_CURRENT_USER\Control Panel\Desktop]",
            f'"LogPixels"=dword:{self.setup.dpi:08x}', "",
            # The style sheet asks for Verdana, which Wine does not have; the toolkit would
            # fall back to a serif face no Windows user sees. DejaVu Sans is drawn after the
            # same model.
            r"[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]",
            '"Verdana"="DejaVu Sans"', "",
            "[" + INTERNET_SETTINGS.replace("HKCU", "HKEY_CURRENT_USER") + "]",
            '"ProxyEnable"=dword:00000000', '"ProxyServer"=-', "",
            "[" + CONNECTIONS.replace("HKCU", "HKEY_CURRENT_USER") + "]",
            '"DefaultConnectionSettings"=-', "",
            r"[-HKEY_CLASSES_ROOT\.jpg]", "",
            f"[-HKEY_CLASSES_ROOT\\{VIEWER_CLASS}]", "", ""]))
        code, out = self.wine_run("regedit.exe", "/s", self.windows_path(settings))
        check_equal(code, 0, f"regedit /s of the scenario's settings ({out.strip()})")
        code, out = self.reg("query", r"HKCU\Control Panel\Desktop", "/v", "LogPixels")
        check(code == 0 and f"0x{self.setup.dpi:x}" in out, f"LogPixels not set: {out}")
        # The registry is written when the server ends, which it does a moment after the last
        # program; the scenario's own programs then start a server on its display.
        subprocess.run([self.wineserver, "-w"], env=self.env(), stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)

    def winepath(self, option, path):
        """Wine's path of path (option "-w": the Windows one of a Unix path, "-u": the other
        way). Wine's helper now and then ends with 1 while its server is busy starting or
        ending; it is asked once more before the scenario fails, with what it said."""
        for attempt in range(2):
            result = subprocess.run([self.wine, "winepath.exe", option, path], env=self.env(),
                                    stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
            if result.returncode == 0:
                return result.stdout.decode("utf-8", "replace").strip()
            if attempt == 0:
                time.sleep(WINEPATH_RETRY_SECONDS)
        check_equal(result.returncode, 0, f"winepath {option} {path} "
                    f"({result.stderr.decode('utf-8', 'replace').strip()[-300:]})")
        return ""

    def windows_path(self, path):
        return self.winepath("-w", str(Path(path).resolve()))

    def start_window_manager(self):
        log = open(self.work / "openbox.log", "w")
        manager = subprocess.Popen(["openbox", "--sm-disable"], env=self.env(),
                                   stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        self.processes.append(manager)
        # A window manager announces itself with a check window on the root window.
        deadline = time.monotonic() + 20
        while "window id" not in subprocess.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env(),
                stdin=subprocess.DEVNULL, capture_output=True, text=True).stdout:
            check(manager.poll() is None, "openbox ended at start-up, see openbox.log")
            check(time.monotonic() < deadline, "openbox did not start")
            time.sleep(0.2)

    def start_display(self):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             f"{self.setup.screen[0]}x{self.setup.screen[1]}x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=open(self.work / "xvfb.log", "w"))
        os.close(write_end)
        self.processes.append(xvfb)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    raise CheckFailed("Xvfb did not start, see xvfb.log")
                number += chunk
        self.display = ":" + number.decode().strip()

    def env(self):
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("XDG_", "WINE", "LANGUAGE", "WAYLAND", "QT_"))}
        env.update(HOME=str(self.root / "home"), WINEPREFIX=str(self.root / "prefix"),
                   LANG="C.UTF-8", LC_ALL="C.UTF-8", WINEDEBUG="-all",
                   WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
        if self.display:
            env["DISPLAY"] = self.display
        if self.service_port:
            env["SUPPORTCOURIER_SERVICE_HOST"] = f"{self.service_host}:{self.service_port}"
        return env

    def start_service(self):
        log = open(self.work / "service.log", "w+")
        service = subprocess.Popen(
            [self.args.service, "--listen", "127.0.0.1", "--port", "0",
             "--data", str(self.work / "service"), "--spool", str(self.spool)],
            stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        self.processes.append(service)
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            log.seek(0)
            for line in log.read().splitlines():
                marker = "listening on https://127.0.0.1:"
                if marker in line:
                    self.service_port = int(line.split(marker)[1].split("/")[0])
                    return
            check(service.poll() is None, "the service ended at start-up, see service.log")
            time.sleep(0.1)
        raise CheckFailed("the service did not start listening")

    @property
    def spool(self):
        return self.work / "spool"

    # ---- Wine -----------------------------------------------------------------------------

    def wine_run(self, *arguments, timeout=120):
        result = subprocess.run([self.wine, *arguments], env=self.env(),
                                stdin=subprocess.DEVNULL, capture_output=True, timeout=timeout)
        return result.returncode, result.stdout.decode("utf-8", "replace")

    def windows_folder(self, variable):
        code, out = self.wine_run("cmd.exe", "/c", f"echo %{variable}%")
        check(code == 0, f"cmd.exe could not tell %{variable}%")
        windows_path = out.strip().splitlines()[-1].strip()
        return Path(self.winepath("-u", windows_path))

    def reg(self, *arguments):
        code, out = self.wine_run("reg.exe", *arguments)
        return code, out

    def reg_values(self, key):
        """The values of a registry key as {name: (type, data)}, or None without the key."""
        code, out = self.reg("query", key)
        if code != 0:
            return None
        values = {}
        for line in out.splitlines():
            parts = line.strip().split(None, 2)
            if len(parts) >= 2 and parts[1].startswith("REG_"):
                values[parts[0]] = (parts[1], parts[2] if len(parts) > 2 else "")
        return values

    def start_program(self, exe):
        log = open(self.work / "program.log", "w")
        program = subprocess.Popen([self.wine, str(exe)], env=self.env(),
                                   stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        self.processes.append(program)
        return program

    # ---- the display ----------------------------------------------------------------------

    def xdotool(self, *arguments, check_result=True):
        """xdotool's output; on failure an exception, or None where `check_result` is off."""
        result = subprocess.run(["xdotool", *arguments], env=self.env(),
                                stdin=subprocess.DEVNULL, capture_output=True, timeout=30)
        if result.returncode != 0:
            if check_result:
                raise CheckFailed(f"xdotool {' '.join(arguments)} failed: "
                                  f"{result.stderr.decode()}")
            return None
        return result.stdout.decode()

    def wait_window(self, title_pattern, timeout=WINDOW_TIMEOUT, program=None):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = (self.xdotool("search", "--onlyvisible", "--name", title_pattern,
                                  check_result=False) or "").split()
            if found:
                return found[-1]
            if program is not None and program.poll() is not None:
                raise CheckFailed(f"the program ended with {program.returncode} while waiting "
                                  f"for a window {title_pattern!r}")
            time.sleep(0.2)
        raise CheckFailed(f"no window {title_pattern!r} within {timeout} s")

    def wait_window_gone(self, window, timeout=30):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            visible = (self.xdotool("search", "--onlyvisible", "--name", ".",
                                    check_result=False) or "").split()
            if window not in visible:
                return
            time.sleep(0.2)
        raise CheckFailed(f"window {window} still shown after {timeout} s")

    def answer(self, title_pattern, key, program):
        """Answers a message box with a key once it shows and takes keys.

        Under Wine a new box gets the keyboard only once it is activated, which the input
        focus of X alone does not do; a click on its text does, as a person's click would. The
        alerts are also shown and hidden once to be measured before they run, so a key may go
        to a box that is gone: it is pressed again until the box goes.
        """
        for _ in range(5):
            window = self.wait_window(title_pattern, 60, program)
            title = self.xdotool("getwindowname", window).strip()
            self.activate(window)
            self.key(key)
            try:
                self.wait_window_gone(window, 5)
                return title
            except CheckFailed:
                continue
        raise CheckFailed(f"the box {title_pattern!r} did not take {key}")

    def accept_question(self, title_pattern, program):
        """Answers the certificate question "Ignore error and transmit data." at the keyboard.

        "Abort" is its default button, and the accept button takes no key during the first
        second after the box is shown: a person waits, Tabs to it and presses Space. A box that
        was only shown to be measured is gone before the keys come; the real one is answered
        afresh, its focus again on "Abort".
        """
        for _ in range(5):
            window = self.wait_window(title_pattern, 60, program)
            title = self.xdotool("getwindowname", window).strip()
            self.activate(window)
            time.sleep(QUESTION_ACCEPT_DELAY_S)
            self.key("Tab", "space")
            try:
                self.wait_window_gone(window, 5)
                return title
            except CheckFailed:
                continue
        raise CheckFailed(f"the question {title_pattern!r} did not take Tab and Space")

    def activate(self, window):
        self.focus(window)
        self.xdotool("mousemove", "--window", window, "20", "20")
        self.xdotool("click", "1")
        time.sleep(0.3)

    def focus(self, window):
        # Under a window manager a new window is unmapped and mapped again while it is framed
        # and placed; the X server refuses the focus for it (BadMatch) until it shows again.
        for _ in range(FOCUS_ATTEMPTS - 1):
            if self.xdotool("windowfocus", window, check_result=False) is not None:
                break
            time.sleep(0.3)
        else:
            self.xdotool("windowfocus", window)
        # The toolkit learns of the focus through Wine's messages, a moment later.
        time.sleep(0.5)

    def type(self, text):
        if text:
            self.xdotool("type", "--delay", "15", text)

    def key(self, *keys):
        for key in keys:
            self.xdotool("key", "--delay", "60", key)
            time.sleep(0.1)

    @property
    def scale(self):
        """Device pixels per device-independent pixel at the prefix's DPI."""
        return self.setup.dpi / 96

    def click_from_lower_corner(self, window, right, offset):
        """Clicks the point `offset` (x, y) in device-independent pixels in from the window's
        lower right (or left) corner."""
        _, _, width, height = self.window_geometry(window)
        dx, dy = round(offset[0] * self.scale), round(offset[1] * self.scale)
        x = width - dx if right else dx
        self.xdotool("mousemove", "--window", window, str(x), str(height - dy))
        time.sleep(0.2)
        self.xdotool("click", "1")

    def window_geometry(self, window):
        """The window's (x, y, width, height) on the screen. xwininfo tells the position right
        also inside a window manager's frame, where xdotool counts the frame twice."""
        result = subprocess.run(["xwininfo", "-id", window], env=self.env(),
                                stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                timeout=30)
        check(result.returncode == 0, f"xwininfo -id {window} failed: {result.stderr}")
        values = {}
        for line in result.stdout.splitlines():
            name, _, value = line.strip().partition(":")
            values[name] = value.strip()
        return tuple(int(values[name]) for name in
                     ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def save_window(self, window, name):
        """Saves just the window as NAME.png; returns the screen's picture and the window's
        geometry."""
        picture = self.grab_screen()
        x, y, width, height = self.window_geometry(window)
        left, top = max(0, x), max(0, y)
        right, bottom = min(picture.width, x + width), min(picture.height, y + height)
        picture.crop(left, top, right - left, bottom - top).save_png(self.work / f"{name}.png")
        return picture, (x, y, width, height)

    def grab_screen(self):
        dump = self.work / "screen.xwd"
        subprocess.run(["xwd", "-root", "-silent", "-out", str(dump)], env=self.env(),
                       stdin=subprocess.DEVNULL, timeout=30, check=True)
        picture = screen.read_xwd(dump)
        dump.unlink()
        return picture

    def save_screen(self, name, picture=None):
        """Saves the screen as NAME.png in the scenario's folder and returns the picture."""
        if picture is None:
            if not self.display or not shutil.which("xwd"):
                return None
            picture = self.grab_screen()
        picture.save_png(self.work / f"{name}.png")
        return picture


# ---- the program's data in the prefix ---------------------------------------------------

ZEPHANE = "Halvern Rarodav/Zephane 9"
VIVID = "Halvern Rarodav/Zephane 9 Vivid"


def write_files(base, files):
    for relative, content in files.items():
        path = base / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content)


def reset_maker_data(session):
    """Removes what an earlier scenario left of the family's data and settings, and the
    tool's draft, which a cancelled form leaves and the next start would restore."""
    appdata = session.windows_folder("APPDATA")
    programdata = session.windows_folder("ProgramData")
    for base in (appdata, programdata):
        shutil.rmtree(base / "Halvern Rarodav", ignore_errors=True)
    shutil.rmtree(appdata / "SupportCourier", ignore_errors=True)
    session.reg("delete", MAKER_KEY, "/f")
    return appdata, programdata


def fill_form(session, dialog, fields, screenshot_down_presses):
    """Types the form from the e-mail field, where the dialog opens, through the description."""
    session.focus(dialog)
    session.type(fields["email"])
    session.key("Tab")
    session.type(fields["email"])
    session.key("Tab")
    session.type(fields["name"])
    # The screenshot choice, then the screenshot area, as they are seen from left to right.
    session.key("Tab")
    for _ in range(screenshot_down_presses):
        session.key("Down")
    session.key("Tab", "Tab")
    session.type(fields["ticket"])
    session.key("Tab")
    session.type(fields["subject"])
    session.key("Tab")
    session.type(fields["problem"])


def owner_of(session, window):
    """The X window a box stays above (its WM_TRANSIENT_FOR), or None."""
    result = subprocess.run(["xprop", "-id", str(window), "WM_TRANSIENT_FOR"],
                            env=session.env(), stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, universal_newlines=True, timeout=10)
    match = re.search(r"window id # (0x[0-9a-fA-F]+)", result.stdout)
    return int(match.group(1), 16) if match else None


def check_owned(session, title_pattern, dialog, program):
    """The box belongs to the dialog: the window manager keeps it above it, and a click on the
    dialog cannot put it behind."""
    box = session.wait_window(title_pattern, 60, program)
    check_equal(owner_of(session, box), int(dialog), f"owner of the box {title_pattern!r}")


def send_and_answer(session, dialog, program, before_question=None):
    """Clicks "Send request", accepts the certificate question and confirms the success.
    `before_question` answers what comes between the click and the question."""
    session.click_from_lower_corner(dialog, True, BUTTON_OFFSET)
    if before_question:
        before_question()
    check_owned(session, ALERT_TITLE, dialog, program)
    question = session.accept_question(ALERT_TITLE, program)
    deadline = time.monotonic() + 60
    while not any(not p.name.startswith(".") for p in session.spool.glob("*")):
        check(time.monotonic() < deadline,
              f"no request reached the service after the box {question!r}")
        time.sleep(0.2)
    check_owned(session, ALERT_TITLE, dialog, program)
    session.answer(ALERT_TITLE, "Return", program)
    code = program.wait(60)
    check_equal(code, 1, "exit code after a successful transmission")


def spooled_request(session):
    requests = [p for p in session.spool.iterdir() if not p.name.startswith(".")]
    check_equal(len(requests), 1, "requests in the spool")
    folder = requests[0]
    return json.loads((folder / "request.json").read_text()), folder / "archive.zip"


def jpeg_size(data):
    check(data[:2] == b"\xff\xd8", "the screenshot is not a JPEG file")
    position = 2
    while position < len(data):
        check(data[position] == 0xFF, "broken JPEG marker")
        marker = data[position + 1]
        length = struct.unpack(">H", data[position + 2:position + 4])[0]
        if marker in (0xC0, 0xC1, 0xC2):
            height, width = struct.unpack(">HH", data[position + 5:position + 9])
            return width, height
        position += 2 + length
    raise CheckFailed("the screenshot JPEG has no frame header")


def windows_version(session):
    """Major and minor version from the prefix's Windows version record."""
    values = session.reg_values(r"HKLM\Software\Microsoft\Windows NT\CurrentVersion")
    check(values is not None, "no Windows version record in the prefix")
    # Windows 10 and later keep the numbers as such; earlier versions, which a Wine prefix
    # may claim to be, only as the text "6.1".
    if "CurrentMajorVersionNumber" in values:
        return (int(values["CurrentMajorVersionNumber"][1], 16),
                int(values["CurrentMinorVersionNumber"][1], 16))
    major, minor = values["CurrentVersion"][1].split(".")[:2]
    return int(major), int(minor)


# What the request names for the Windows versions a prefix is set to: Windows 10 and 11 both
# report 10.0.
EXPECTED_OS = {"win7": "Win6.1__64", "win10": "Win10.0__64"}


def check_os(session, query):
    """The query's os field: the prefix's version record, and the exact text for it."""
    major, minor = windows_version(session)
    check_equal(query["os"], f"Win{major}.{minor}__64", "query os against the version record")
    check_equal(query["os"], EXPECTED_OS[session.setup.windows],
                f"query os on {session.setup.windows}")


# ---- scenarios --------------------------------------------------------------------------

def scenario_send(session):
    appdata, _ = reset_maker_data(session)
    files = {
        f"{ZEPHANE}/PrevLogFiles/b.txt": b"second earlier log\n",
        f"{ZEPHANE}/PrevLogFiles/A.txt": b"first earlier log\n" * 10,
        f"{ZEPHANE}/LogFile.txt": b"current log of Zephane 9\n" * 20,
        f"{ZEPHANE}/Prefs/view.xml": b"<view zoom='2'/>\n",
        f"{ZEPHANE}/Prefs/view.xml.bak": b"<view zoom='1'/>\n",
        f"{ZEPHANE}/Prefs/notes.txt": b"not a preference file\n",
        f"{VIVID}/LogFile.txt": b"current log of Zephane Vivid 9\n",
        f"{VIVID}/Prefs/scan.xml": b"<scan dpi='600'/>\n" * 8,
    }
    write_files(appdata, files)
    session.start_service()

    program = session.start_program(session.args.deploy / "SupportCourier.exe")
    dialog = session.wait_window(DIALOG_TITLE, program=program)
    fields = {"email": "tester@example.com", "name": "Ada Tester", "ticket": "4711",
              "subject": "Scanner stops", "problem": "The scan stops at 50 percent."}
    fill_form(session, dialog, fields, screenshot_down_presses=1)
    if session.args.screenshot:
        session.save_window(dialog, session.args.screenshot)
    send_and_answer(session, dialog, program)

    request, archive = spooled_request(session)
    # The request number stays with the user: the tool's own folder in the roaming AppData
    # lists the sent request with its subject.
    sent = json.loads((appdata / "SupportCourier" / "sent-requests.json").read_text())
    kept = [(entry["requestNumber"], entry["subject"]) for entry in sent["requests"]]
    check_equal(kept, [(request["id"], fields["subject"])], "the sent requests kept in AppData")
    check_equal(request["language"], "en", "language of the request page")
    query = request["query"]
    check_equal(query["email"], fields["email"], "query email")
    check_equal(query["name"], fields["name"], "query name")
    check_equal(query["version"], "9.1.7", "query version")
    check_equal((query["action"], query["jp"], query["appid"]), ("jump", "getsupport", "qzc"),
                "query action, jp and appid")
    check_os(session, query)
    form = request["form"]
    for name in ("email", "ticket", "subject", "problem"):
        check_equal(form[name], fields[name], f"form part {name}")
    check_equal(form["standalone"], "1", "form part standalone")
    check(request["archive"]["uploadedName"], "the archive part has no file name")

    with zipfile.ZipFile(archive) as zipped:
        names = zipped.namelist()
        expected = ["ZP9/LogFiles/A.txt", "ZP9/LogFiles/b.txt", "ZP9/LogFiles/LogFile.txt",
                    "Vivid9/LogFiles/LogFile.txt", "ZP9/Preferences/view.xml",
                    "ZP9/Preferences/view.xml.bak", "Vivid9/Preferences/scan.xml"]
        check_equal(names[:-1], expected, "archive entries before the screenshot")
        for name, source in zip(expected, [
                f"{ZEPHANE}/PrevLogFiles/A.txt", f"{ZEPHANE}/PrevLogFiles/b.txt",
                f"{ZEPHANE}/LogFile.txt", f"{VIVID}/LogFile.txt", f"{ZEPHANE}/Prefs/view.xml",
                f"{ZEPHANE}/Prefs/view.xml.bak", f"{VIVID}/Prefs/scan.xml"]):
            check_equal(zipped.read(name), files[source], f"content of {name}")
        screenshot = names[-1]
        check(screenshot.startswith("ZP9/Screenshot/ZP_tmp_screenshot")
              and screenshot.endswith(".jpg"), f"screenshot entry {screenshot!r}")
        check_equal(jpeg_size(zipped.read(screenshot)), session.setup.screen,
                    "screenshot size")
    check_equal([entry["name"] for entry in request["archive"]["entries"]], names,
                "entries the service read")


def scenario_high_dpi(session):
    """The dialog at the prefix's DPI on a full-HD screen under a window manager: it fits, its
    logo and flag are drawn from bitmaps made for the scale, and "Send request" sends."""
    appdata, _ = reset_maker_data(session)
    write_files(appdata, {f"{ZEPHANE}/LogFile.txt": b"log at high DPI\n"})
    session.start_service()
    program = session.start_program(session.args.deploy / "SupportCourier.exe")
    dialog = session.wait_window(DIALOG_TITLE, program=program)
    session.focus(dialog)
    dpi, scale = session.setup.dpi, session.scale
    picture, (x, y, width, height) = session.save_window(dialog, f"dialog-{dpi}")
    screen_width, screen_height = session.setup.screen
    check(x >= 0 and y >= 0 and x + width <= screen_width and y + height <= screen_height,
          f"the dialog ({width} x {height} at {x}, {y}) does not fit the screen")
    # At 96 DPI the dialog is 550 pixels wide; scaled, the toolkit applied the DPI.
    check(width >= 520 * scale, f"the dialog is {width} pixels wide at {dpi} DPI: not scaled")

    window = picture.crop(x, y, width, height)
    flags = Path(session.args.resources) / "ZP8_items" / "Logos"
    small = screen.read_png(flags / "eng.png")
    large = screen.read_png(flags / "eng@2x.png")
    logo = screen.read_png(session.args.logo)
    check(screen.find_opaque(window, *screen.scaled_up(*small, 2)) is None,
          f"the 16-pixel flag is shown enlarged at {dpi} DPI")
    if scale == 2:
        check(screen.find_opaque(window, *large) is not None,
              "the 32-pixel flag is not shown as it is at 192 DPI")
    # The logo's white lettering, in the upper right where the logo area is, grows with the
    # scale: its bitmap is drawn at the logo area's size in device pixels (a little inside it).
    # Brighter than the dialog's light grey text (#dcdcdc), which the title beneath may bring
    # into the picture.
    lettering = screen.bright_box(window.crop(width // 2, 0, width - width // 2,
                                              round(110 * scale)), 230)
    drawn = screen.bright_box_rgba(*logo, 230)
    check(lettering is not None, "no logo in the dialog's upper right")
    expected = (drawn[2] - drawn[0]) * scale / 2
    check(0.9 * expected <= lettering[2] - lettering[0] <= expected,
          f"the logo's lettering is {lettering[2] - lettering[0]} pixels wide at {dpi} DPI, "
          f"not about {expected:.0f}")

    fields = {"email": "hidpi@example.com", "name": "Dee Pee", "ticket": str(dpi),
              "subject": f"At {dpi} DPI", "problem": "Everything is twice as large here."}
    fill_form(session, dialog, fields, screenshot_down_presses=1)
    session.save_window(dialog, f"filled-{dpi}")
    send_and_answer(session, dialog, program)
    request, archive = spooled_request(session)
    check_equal(request["form"]["subject"], fields["subject"], "form part subject")
    with zipfile.ZipFile(archive) as zipped:
        names = zipped.namelist()
        check_equal(names[0], "ZP9/LogFiles/LogFile.txt", "first archive entry")
        check_equal(jpeg_size(zipped.read(names[-1])), session.setup.screen,
                    "screenshot size in device pixels")


DROPPED_SIZE = (240, 150)
DROPPED_MARK = (255, 0, 255)


def write_picture_to_drop(path):
    """A PNG of DROPPED_SIZE: a grey gradient with a magenta block in its middle, which the
    preview shows unchanged wherever the picture is drawn at least at its size's half."""
    width, height = DROPPED_SIZE
    rows = []
    for y in range(height):
        row = bytearray()
        for x in range(width):
            if 80 <= x < 160 and 50 <= y < 100:
                row += bytes(DROPPED_MARK)
            else:
                row += bytes((x % 200, y % 200, (x + y) % 200))
        rows.append(bytes(row))
    screen.Picture(width, height, rows).save_png(path)


def scenario_drop(session):
    """An image file dragged from an X11 drag source (XDND, which Wine hands to the program as
    an OLE drop) onto the screenshot area becomes the request's screenshot."""
    appdata, _ = reset_maker_data(session)
    write_files(appdata, {f"{ZEPHANE}/LogFile.txt": b"log with a dropped picture\n"})
    picture_file = session.work / "dropped picture.png"
    write_picture_to_drop(picture_file)
    session.start_service()
    program = session.start_program(session.args.deploy / "SupportCourier.exe")
    dialog = session.wait_window(DIALOG_TITLE, program=program)
    fields = {"email": "drop@example.com", "name": "Drag Drop", "ticket": "",
              "subject": "A picture from the desktop",
              "problem": "The picture dragged from the file manager shows what goes wrong."}
    fill_form(session, dialog, fields, screenshot_down_presses=1)
    # The application screenshot's black preview shows where the screenshot area is.
    x, y, width, height = session.window_geometry(dialog)
    before = session.save_window(dialog, "before-drop")[0].crop(x, y, width, height)
    box = screen.colour_box(before, (0, 0, 0))
    check(box is not None, "no preview of the application screenshot in the dialog")
    target = (x + (box[0] + box[2]) // 2, y + (box[1] + box[3]) // 2)

    drag = subprocess.run(
        [XLIB_PYTHON, str(Path(__file__).with_name("xdnd_drag.py")), str(target[0]),
         str(target[1]), picture_file.resolve().as_uri()],
        env=session.env(), stdin=subprocess.DEVNULL, capture_output=True, text=True,
        timeout=120)
    (session.work / "xdnd.log").write_text(drag.stdout + drag.stderr)
    check_equal(drag.returncode, 0, f"result of the drag ({drag.stdout.strip()!r})")

    deadline = time.monotonic() + 20
    while True:
        after = session.save_window(dialog, "after-drop")[0].crop(x, y, width, height)
        shown = screen.colour_box(after, DROPPED_MARK)
        if shown is not None:
            break
        check(time.monotonic() < deadline, "the preview does not show the dropped picture")
        time.sleep(0.5)
    check(box[0] <= shown[0] and shown[2] <= box[0] + (box[2] - box[0]) * 3,
          f"the dropped picture shows outside the screenshot area: {shown}, area from {box}")

    send_and_answer(session, dialog, program)
    request, archive = spooled_request(session)
    check_equal(request["form"]["subject"], fields["subject"], "form part subject")
    with zipfile.ZipFile(archive) as zipped:
        names = zipped.namelist()
        check(names[-1].startswith("ZP9/Screenshot/") and names[-1].endswith(".jpg"),
              f"screenshot entry {names[-1]!r}")
        check_equal(jpeg_size(zipped.read(names[-1])), DROPPED_SIZE,
                    "size of the screenshot in the archive (the dropped picture's)")


INTERNET_SETTINGS = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Internet Settings"
CONNECTIONS = INTERNET_SETTINGS + r"\Connections"
PROXY_USER, PROXY_PASSWORD = "courier", "s3cret-Proxy"


class TinyProxy:
    """A real HTTP proxy on loopback that lets CONNECT through to the service's port only."""

    def __init__(self, session, service_port, credentials):
        self.log = session.work / "tinyproxy.log"
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            self.port = probe.getsockname()[1]
        config = session.work / "tinyproxy.conf"
        lines = [f"Port {self.port}", "Listen 127.0.0.1", "Timeout 60",
                 f'LogFile "{self.log}"', "LogLevel Connect", "MaxClients 16",
                 "Allow 127.0.0.1", f"ConnectPort {service_port}", "DisableViaHeader Yes"]
        if credentials:
            lines.append(f"BasicAuth {PROXY_USER} {PROXY_PASSWORD}")
        config.write_text("\n".join(lines) + "\n")
        program = shutil.which("tinyproxy")
        check(program is not None, "tinyproxy is not installed (Debian package tinyproxy-bin)")
        self.process = subprocess.Popen([program, "-d", "-c", str(config)],
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=open(session.work / "tinyproxy.out", "w"))
        session.processes.append(self.process)
        deadline = time.monotonic() + 20
        while True:
            try:
                socket.create_connection(("127.0.0.1", self.port), 1).close()
                return
            except OSError:
                check(self.process.poll() is None, "tinyproxy ended at start-up")
                check(time.monotonic() < deadline, "tinyproxy did not start listening")
                time.sleep(0.1)

    def connects(self):
        """The CONNECT requests the proxy let through or refused, as its log lines."""
        if not self.log.exists():
            return []
        return [line for line in self.log.read_text(errors="replace").splitlines()
                if "CONNECT" in line]


def scenario_proxy(session, credentials=False):
    """The proxy set for the user in Windows' Internet settings carries the request; with
    credentials required, the tool asks for them and the request still arrives."""
    # The toolkit sends neither localhost nor a loopback address through a proxy; this
    # machine's own name, where it resolves to loopback only, it does.
    session.service_host = loopback_host_name()
    appdata, _ = reset_maker_data(session)
    write_files(appdata, {f"{ZEPHANE}/LogFile.txt": b"log behind a proxy\n"})
    session.start_service()
    proxy = TinyProxy(session, session.service_port, credentials)
    server = f"127.0.0.1:{proxy.port}"
    # What Windows' proxy settings write for "Use a proxy server": the two values, and the
    # same in the binary record of the default connection, which WinHTTP reads.
    for key, name, kind, data in (
            (INTERNET_SETTINGS, "ProxyEnable", "REG_DWORD", "1"),
            (INTERNET_SETTINGS, "ProxyServer", "REG_SZ", server),
            (CONNECTIONS, "DefaultConnectionSettings", "REG_BINARY",
             connection_settings(server).hex())):
        code, _ = session.reg("add", key, "/v", name, "/t", kind, "/d", data, "/f")
        check_equal(code, 0, f"reg add {name}")
    try:
        program = session.start_program(session.args.deploy / "SupportCourier.exe")
        dialog = session.wait_window(DIALOG_TITLE, program=program)
        fields = {"email": "proxy@example.com", "name": "Behind Proxy", "ticket": "",
                  "subject": "Through the proxy",
                  "problem": "Sent through the company proxy that Windows names for the user."}
        fill_form(session, dialog, fields, screenshot_down_presses=0)

        asked = []

        def give_credentials():
            box = session.wait_window(r"^SupportCourier - Proxy authentication$", 60, program)
            asked.append(box)
            session.activate(box)
            # The user name has the focus; the password follows it.
            session.xdotool("mousemove", "--window", box, "0", "0")
            session.focus(box)
            session.type(PROXY_USER)
            session.key("Tab")
            session.type(PROXY_PASSWORD)
            session.key("Return")
            session.wait_window_gone(box)

        send_and_answer(session, dialog, program, give_credentials if credentials else None)
    finally:
        reset_proxy_settings(session)
    request, _ = spooled_request(session)
    check_equal(request["form"]["subject"], fields["subject"], "form part subject")
    connects = proxy.connects()
    tunnels = [line for line in connects
               if f"CONNECT {session.service_host}:{session.service_port} " in line]
    check(any("Established connection" in line for line in connects) and tunnels,
          f"the request did not go through the proxy; its log: {connects}")
    # With credentials required, the first CONNECT is refused and the second carries them.
    check_equal(len(tunnels), 2 if credentials else 1, "CONNECT requests at the proxy")
    check_equal(len(asked), 1 if credentials else 0, "proxy credential questions")


class CannotTest(Exception):
    """What the scenario needs is missing on this machine."""


def loopback_host_name():
    name = socket.gethostname()
    try:
        addresses = {info[4][0] for info in socket.getaddrinfo(name, None)}
    except OSError:
        addresses = set()
    if name in ("", "localhost") or not addresses or not all(
            address.startswith("127.") or address == "::1" for address in addresses):
        raise CannotTest(f"the host name {name!r} does not resolve to loopback alone "
                         f"({sorted(addresses)})")
    return name


def connection_settings(server):
    """The record of a connection's proxy settings: version, change counter, flags (direct
    and through a proxy), the proxy, the bypass list and the configuration script's address
    (each a length and the text), and space that Windows keeps for later use."""
    flags = 0x1 | 0x2
    record = struct.pack("<III", 0x46, 1, flags)
    for text in (server.encode(), b"", b""):
        record += struct.pack("<I", len(text)) + text
    return record + bytes(32)


def reset_proxy_settings(session):
    session.reg("add", INTERNET_SETTINGS, "/v", "ProxyEnable", "/t", "REG_DWORD", "/d", "0",
                "/f")
    session.reg("delete", INTERNET_SETTINGS, "/v", "ProxyServer", "/f")
    session.reg("delete", CONNECTIONS, "/v", "DefaultConnectionSettings", "/f")


# The pause before Wine's path helper is asked a second time: long enough for the server it
# waited for to settle.
WINEPATH_RETRY_SECONDS = 2

VIEWER_CLASS = "SupportCourier.TestViewer"


def scenario_viewer(session):
    """A click on the application screenshot opens the program the prefix associates with
    .jpg, with a temporary copy that is gone ten seconds later; each click makes a new copy."""
    reset_maker_data(session)
    record = session.work / "viewer"
    record.mkdir()
    windows_path = {}
    for name, path in (("viewer", session.args.viewer), ("record", record)):
        windows_path[name] = session.windows_path(path)
    # Windows reads a user's own associations from HKCU\Software\Classes first; Wine's view of
    # the classes (HKCR) is the machine's alone, so the association goes there.
    classes = "HKCR"
    command = f'"{windows_path["viewer"]}" "{windows_path["record"]}" "%1"'
    for key, data in ((classes + r"\.jpg", VIEWER_CLASS),
                      (classes + "\\" + VIEWER_CLASS + r"\shell\open\command", command)):
        code, _ = session.reg("add", key, "/ve", "/d", data, "/f")
        check_equal(code, 0, f"reg add {key}")
    try:
        check_viewer(session, record)
    finally:
        for key in (classes + r"\.jpg", classes + "\\" + VIEWER_CLASS):
            session.reg("delete", key, "/f")


def check_viewer(session, record):
    temp = session.windows_folder("TEMP").resolve()
    program = session.start_program(session.args.deploy / "SupportCourier.exe")
    dialog = session.wait_window(DIALOG_TITLE, program=program)
    fill_form(session, dialog, dict.fromkeys(("email", "name", "ticket", "subject", "problem"),
                                             ""), screenshot_down_presses=1)
    # The virtual screen is black where no window is, and so is the application screenshot
    # taken before the dialog showed: its preview is the one black rectangle in the dialog.
    picture = session.save_window(dialog, "chosen")[0]
    x, y, width, height = session.window_geometry(dialog)
    box = screen.colour_box(picture.crop(x, y, width, height), (0, 0, 0))
    check(box is not None and box[2] - box[0] >= 40 and box[3] - box[1] >= 20,
          f"no preview of the application screenshot in the dialog: {box}")
    centre = ((box[0] + box[2]) // 2, (box[1] + box[3]) // 2)

    opened = []
    for click in range(2):
        # A click on the picture opens the cover editor, where the viewer is a button: from
        # the picture, which has the focus, Tab passes "Add cover" and "Actual size" (the
        # buttons of covers there are none of are disabled) and reaches "Open in image viewer".
        session.xdotool("mousemove", "--window", dialog, str(centre[0]), str(centre[1]))
        session.xdotool("click", "1")
        editor = session.wait_window(r"^Screenshot$", 60, program)
        # A click at its top left, on the sentence that says what the picture is, which takes
        # no focus away from the picture.
        session.activate(editor)
        session.key("Tab", "Tab", "Tab", "space")
        clicked = time.monotonic()
        lines = []
        while len(lines) <= click:
            check(time.monotonic() < clicked + 30, f"no viewer opened after click {click + 1}")
            time.sleep(0.2)
            if (record / "opened.txt").exists():
                lines = (record / "opened.txt").read_text().splitlines()
        # Closed without a change, as Cancel leaves the covers.
        session.focus(editor)
        session.key("Escape")
        session.wait_window_gone(editor)
        copy = Path(session.winepath("-u", lines[click]))
        check_equal(copy.parent.resolve(), temp, "folder of the viewer copy")
        opened.append((copy, clicked))
        check_equal(jpeg_size((record / f"viewed-{click}.jpg").read_bytes()),
                    session.setup.screen, "size of the picture the viewer got")

    today = time.strftime("%Y-%m-%d")
    names = [copy.name for copy, _ in opened]
    first = names[0].split("_")
    check(names[0].startswith("ZP_tmp_screenshot_") and names[0].endswith(f"_{today}.jpg")
          and first[3].isdigit(), f"name of the viewer copy {names[0]!r}")
    check_equal(names[1], f"ZP_tmp_screenshot_{int(first[3]) + 1}_{today}.jpg",
                "name of the second viewer copy")
    for copy, clicked in opened:
        check(copy.exists() or time.monotonic() - clicked >= 9,
              f"{copy.name} was removed within {time.monotonic() - clicked:.1f} s")
    for copy, clicked in opened:
        while copy.exists():
            check(time.monotonic() < clicked + 30, f"{copy.name} still there after 30 s")
            time.sleep(0.2)
        check(time.monotonic() - clicked >= 9.5,
              f"{copy.name} removed after {time.monotonic() - clicked:.1f} s, not 10 s")
    session.focus(dialog)
    session.key("Escape")
    check_equal(program.wait(60), 0, "exit code after cancelling")


def scenario_reset(session):
    appdata, programdata = reset_maker_data(session)
    files = {
        f"{ZEPHANE}/Prefs/view.xml": b"<view/>",
        f"{ZEPHANE}/Prefs/view.xml.bak": b"<view/>",
        f"{ZEPHANE}/Prefs/cache.db": b"db",
        f"{ZEPHANE}/Prefs/FrameSet1.xml": b"<frames/>",
        f"{ZEPHANE}/Prefs/notes.txt": b"kept",
        f"{ZEPHANE}/Prefs/Jobs/job1.xml": b"<job/>",
        f"{ZEPHANE}/Previews/p1.jpg": b"preview",
        f"{ZEPHANE}/LogFile.txt": b"log",
        f"{VIVID}/Prefs/scan.xml": b"<scan/>",
    }
    write_files(appdata, files)
    write_files(programdata, {f"{ZEPHANE}/Database/SAC1.db": b"sac",
                              f"{ZEPHANE}/Database/other.db": b"other"})
    zephane_key = MAKER_KEY + r"\Zephane 9"
    vivid_key = MAKER_KEY + r"\Zephane Vivid 9"
    for key, name, data in [(zephane_key, "introVideoShown", "true"),
                            (zephane_key, "UseVulkan", "false"),
                            (zephane_key, "zpDesignFlag", "false"),
                            (zephane_key, "lastFolder", r"C:\scans"),
                            (vivid_key, "lastFolder", r"C:\vivid")]:
        code, _ = session.reg("add", key, "/v", name, "/t", "REG_SZ", "/d", data, "/f")
        check_equal(code, 0, f"reg add {name}")

    program = session.start_program(session.args.deploy / "SupportCourier.exe")
    dialog = session.wait_window(DIALOG_TITLE, program=program)
    session.focus(dialog)
    session.click_from_lower_corner(dialog, False, BUTTON_OFFSET)
    reset = session.wait_window(RESET_TITLE, 60, program)
    session.activate(reset)
    # "Zephane 9 preferences" is chosen and has the focus; Cancel, then Continue follow.
    session.key("Tab", "Tab", "space")
    session.wait_window_gone(reset)
    session.focus(dialog)
    session.key("Escape")
    check_equal(program.wait(60), 0, "exit code after cancelling")

    def exists(base, relative):
        return (base / relative).exists()

    for relative in ("Prefs/view.xml", "Prefs/view.xml.bak", "Prefs/cache.db", "Prefs/Jobs",
                     "Previews"):
        check(not exists(appdata, f"{ZEPHANE}/{relative}"), f"{relative} was not removed")
    for relative in ("Prefs/FrameSet1.xml", "Prefs/notes.txt", "LogFile.txt"):
        check(exists(appdata, f"{ZEPHANE}/{relative}"), f"{relative} was removed")
    check(exists(appdata, f"{VIVID}/Prefs/scan.xml"), "the Vivid edition was reset")
    check(not exists(programdata, f"{ZEPHANE}/Database/SAC1.db"), "SAC1.db was not removed")
    check(exists(programdata, f"{ZEPHANE}/Database/other.db"), "other.db was removed")

    zephane = session.reg_values(zephane_key)
    check(zephane is not None, "the settings of Zephane 9 are gone")
    check_equal(sorted(zephane), ["UseVulkan", "introVideoShown", "migrationDone",
                                  "zpDesignFlag"], "settings of Zephane 9 after the reset")
    check_equal(zephane["introVideoShown"][1], "true", "introVideoShown")
    check_equal(zephane["UseVulkan"][1], "false", "UseVulkan")
    check_equal(zephane["zpDesignFlag"][1], "false", "zpDesignFlag")
    check_equal(zephane["migrationDone"][1], "true", "migrationDone")
    check_equal(session.reg_values(vivid_key), {"lastFolder": ("REG_SZ", r"C:\vivid")},
                "settings of Zephane Vivid 9")


def wait_until_not_english(session, dialog, language):
    """The title follows the language: the window is the same, its name no longer English."""
    deadline = time.monotonic() + 20
    while session.xdotool("getwindowname", dialog).strip() == "Zephane Support Request":
        check(time.monotonic() < deadline, f"the dialog did not switch to {language}")
        time.sleep(0.2)


def scenario_german(session):
    appdata, _ = reset_maker_data(session)
    write_files(appdata, {f"{ZEPHANE}/LogFile.txt": b"log\n"})
    session.start_service()

    program = session.start_program(session.args.deploy / "SupportCourier.exe")
    dialog = session.wait_window(DIALOG_TITLE, program=program)
    session.focus(dialog)
    # The language list comes just before the e-mail field; German is its second entry.
    session.key("shift+Tab", "Down", "Tab")
    wait_until_not_english(session, dialog, "German")
    fields = {"email": "pruefer@example.de", "name": "Erika Muster", "ticket": "",
              "subject": "Scanner haelt an",
              "problem": "Der Scan bricht nach der Haelfte ab, jedes Mal bei 50 Prozent."}
    fill_form(session, dialog, fields, screenshot_down_presses=0)
    send_and_answer(session, dialog, program)

    request, archive = spooled_request(session)
    check_equal(request["language"], "de", "language of the request page")
    check_os(session, request["query"])
    check_equal(request["form"]["subject"], fields["subject"], "form part subject")
    with zipfile.ZipFile(archive) as zipped:
        check_equal(zipped.namelist(), ["ZP9/LogFiles/LogFile.txt"], "archive entries")


def scenario_japanese(session):
    appdata, _ = reset_maker_data(session)
    write_files(appdata, {f"{ZEPHANE}/LogFile.txt": b"log\n"})
    session.start_service()
    exe = session.args.deploy / "SupportCourier.exe"

    program = session.start_program(exe)
    dialog = session.wait_window(DIALOG_TITLE, program=program)
    session.focus(dialog)
    # The language list comes just before the e-mail field; Japanese is its sixth entry.
    session.key("shift+Tab", "Home", *(["Down"] * 5), "Tab")
    wait_until_not_english(session, dialog, "Japanese")
    session.save_window(dialog, "japanese-chosen")
    # Cancel with an empty form: nothing to keep but the choice of language.
    session.key("Escape")
    check_equal(program.wait(60), 0, "exit code after Cancel")
    settings = appdata / "Halvern Rarodav" / "SupportCourier.ini"
    check(settings.exists(), f"no settings file {settings}")
    check("language=ja_JP" in settings.read_text(errors="replace").splitlines(),
          f"the choice is not kept in {settings}: {settings.read_text(errors='replace')!r}")

    # The next start opens in Japanese. The ended program's window may still be on the display
    # for a moment, and Wine may show the new one before its title is set, so the check waits
    # for a dialog whose title is no longer English, and fails if none comes.
    program = session.start_program(exe)
    dialog = None
    deadline = time.monotonic() + WINDOW_TIMEOUT
    while dialog is None:
        for window in (session.xdotool("search", "--onlyvisible", "--name", "^Zephane ",
                                       check_result=False) or "").split():
            title = (session.xdotool("getwindowname", window, check_result=False) or "").strip()
            if title and title != "Zephane Support Request":
                dialog = window
        if dialog is None:
            check(program.poll() is None, f"the program ended with {program.returncode}")
            check(time.monotonic() < deadline, "the second start did not open in Japanese")
            time.sleep(0.2)
    session.save_window(dialog, "japanese-second-start")
    fields = {"email": "tester@example.jp", "name": "Hanako", "ticket": "",
              "subject": "Scanner stops",
              "problem": "The scan stops half way, every time at 50 percent, since the update."}
    fill_form(session, dialog, fields, screenshot_down_presses=0)
    send_and_answer(session, dialog, program)

    request, _ = spooled_request(session)
    check_equal(request["language"], "jp", "language of the request page")
    check_equal(request["form"]["subject"], fields["subject"], "form part subject")


def visible(session, window):
    shown = (session.xdotool("search", "--onlyvisible", "--name", DIALOG_TITLE,
                             check_result=False) or "").split()
    return window in shown


def scenario_instance(session):
    """The tool always opens: over an empty lock (a power cut between making and writing it),
    and after it was killed (its lock names a process id Windows hands out again). A second
    start ends and leaves the first window open."""
    appdata, _ = reset_maker_data(session)
    write_files(appdata, {f"{ZEPHANE}/LogFile.txt": b"log\n"})
    folder = appdata / "SupportCourier"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "instance.lock").write_bytes(b"")
    exe = session.args.deploy / "SupportCourier.exe"

    started = time.monotonic()
    program = session.start_program(exe)
    dialog = session.wait_window(DIALOG_TITLE, timeout=20, program=program)
    check(time.monotonic() - started < 20, "the tool did not open over an empty lock")
    session.save_screen("empty-lock")

    # Killed: nothing is released, the lock stays behind.
    program.kill()
    program.wait(30)
    session.wait_window_gone(dialog)
    check((folder / "instance.lock").exists(), "a killed run left no lock to take over")
    program = session.start_program(exe)
    dialog = session.wait_window(DIALOG_TITLE, timeout=20, program=program)

    # Started again while open: the second start ends at once and the first window stays.
    second = session.start_program(exe)
    check_equal(second.wait(60), 0, "exit code of a second start")
    check(visible(session, dialog), "the window went away after a second start")
    check(program.poll() is None, "the first start ended")

    # Minimised by the window manager, then started again: the second start ends and the
    # first is asked to come back. Wine does not learn of a minimise an X window manager did
    # (the window is not iconic to it), so the restore that works on Windows leaves the X
    # window iconified here; the window is mapped again by hand for the picture.
    session.xdotool("windowminimize", dialog)
    deadline = time.monotonic() + 10
    while visible(session, dialog):
        check(time.monotonic() < deadline, "the window could not be minimised")
        time.sleep(0.2)
    second = session.start_program(exe)
    check_equal(second.wait(60), 0, "exit code of a second start while minimised")
    check(program.poll() is None, "the first start ended")
    session.xdotool("windowmap", dialog, check_result=False)
    session.wait_window(DIALOG_TITLE, timeout=20, program=program)
    session.save_screen("brought-back")


def scenario_installer(session):
    msi = Path(session.args.msi).resolve()
    properties = dict(line.split("\t", 1) for line in subprocess.run(
        ["msiinfo", "export", str(msi), "Property"], capture_output=True, text=True,
        check=True).stdout.splitlines() if "\t" in line)
    product_code = properties["ProductCode"]
    check_equal(properties["ProductVersion"], "9.1.7", "ProductVersion")

    program_files = session.windows_folder("ProgramW6432")
    folder = program_files / "Halvern Rarodav" / "SupportCourier"
    # The package installs for all users; Wine's installer service still puts the shortcut
    # into the user's Start menu, so both places count.
    shortcuts = [session.windows_folder(base) / "Microsoft/Windows/Start Menu/Programs"
                 / "Halvern Rarodav" / "SupportCourier.lnk" for base in ("ProgramData", "APPDATA")]
    uninstall_key = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall" + "\\" \
        + product_code
    uninstall_leftovers(session)
    check(not folder.exists(), f"{folder} exists before the installation")

    # The MSI is handed over by its Windows path, which winepath gives for the Unix one.
    windows_msi = session.windows_path(msi)
    code, _ = session.wine_run("msiexec.exe", "/i", windows_msi, "/qn", timeout=300)
    check_equal(code, 0, "msiexec /i exit code")
    check((folder / "SupportCourier.exe").is_file(), "SupportCourier.exe not installed")
    check((folder / "platforms" / "qwindows.dll").is_file(), "platform plug-in not installed")
    made = [shortcut for shortcut in shortcuts if shortcut.is_file()]
    check_equal(len(made), 1, "Start-menu shortcuts")
    link = made[0].read_bytes()
    check(b"SupportCourier.exe" in link or "SupportCourier.exe".encode("utf-16-le") in link,
          "the shortcut does not lead to SupportCourier.exe")
    entry = session.reg_values(uninstall_key)
    check(entry is not None, f"no uninstall entry {uninstall_key}")
    check_equal(entry.get("DisplayName", ("", ""))[1], "SupportCourier", "uninstall DisplayName")
    check_equal(entry.get("DisplayVersion", ("", ""))[1], "9.1.7", "uninstall DisplayVersion")

    program = session.start_program(folder / "SupportCourier.exe")
    dialog = session.wait_window(DIALOG_TITLE, program=program)
    session.focus(dialog)
    session.key("Escape")
    check_equal(program.wait(60), 0, "exit code of the installed program")

    code, _ = session.wine_run("msiexec.exe", "/x", product_code, "/qn", timeout=300)
    check_equal(code, 0, "msiexec /x exit code")
    check(not folder.exists(), f"{folder} left after uninstalling")
    check(not (program_files / "Halvern Rarodav").exists(), "maker folder left after uninstalling")
    for shortcut in shortcuts:
        check(not shortcut.parent.exists(), f"{shortcut.parent} left after uninstalling")
    check(session.reg_values(uninstall_key) is None, "uninstall entry left after uninstalling")


# Each scenario with the Windows it runs on. The German one runs on Windows 10, the others on
# Wine's default Windows 7.
def msi_properties(msi):
    out = subprocess.run(["msiinfo", "export", str(msi), "Property"], capture_output=True,
                         text=True, check=True).stdout
    return dict(line.split("\t", 1) for line in out.splitlines() if "\t" in line)


UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"


def installed_entries(session):
    """The uninstall entries named SupportCourier: {product code: DisplayVersion}."""
    code, out = session.reg("query", UNINSTALL, "/s")
    check_equal(code, 0, "reg query of the uninstall entries")
    entries, key, values = {}, None, {}
    for line in out.splitlines() + ["HKEY_END"]:
        if line.startswith("HKEY_"):
            if key and values.get("DisplayName") == "SupportCourier":
                entries[key.rsplit("\\", 1)[-1]] = values.get("DisplayVersion")
            key, values = line.strip(), {}
            continue
        parts = line.strip().split(None, 2)
        if len(parts) == 3 and parts[1].startswith("REG_"):
            values[parts[0]] = parts[2]
    return entries


def msiexec(session, *arguments):
    code, _ = session.wine_run("msiexec.exe", *arguments, "/qn", timeout=300)
    check_equal(code, 0, f"msiexec {' '.join(arguments[:1])} exit code")


def uninstall_leftovers(session):
    """Uninstalls what a failed earlier run left installed in the shared prefix. Two products
    that share components (an upgrade that failed) may need a second round."""
    for _ in range(3):
        products = installed_entries(session)
        if not products:
            return
        for product in products:
            print(f"drive_program.py: uninstalling {product}, left by an earlier run")
            session.wine_run("msiexec.exe", "/x", product, "/qn", timeout=300)
    check_equal(installed_entries(session), {}, "uninstall entries left by an earlier run")


def scenario_upgrade(session):
    """The later version's installer over an installed one: one product afterwards, its files,
    the user's draft and settings kept and the draft restored at the next start; uninstalling
    the later version leaves nothing of the installation."""
    appdata, _ = reset_maker_data(session)
    write_files(appdata, {f"{ZEPHANE}/LogFile.txt": b"log before the upgrade\n"})
    setting = (MAKER_KEY + r"\Zephane 9", "lastFolder", r"C:\scans\before upgrade")
    code, _ = session.reg("add", setting[0], "/v", setting[1], "/t", "REG_SZ", "/d", setting[2],
                          "/f")
    check_equal(code, 0, "reg add of a user setting")
    old_msi, new_msi = Path(session.args.msi).resolve(), Path(session.args.upgrade_msi).resolve()
    old, new = msi_properties(old_msi), msi_properties(new_msi)
    check_equal(new["UpgradeCode"], old["UpgradeCode"], "UpgradeCode of the later installer")
    check(new["ProductCode"] != old["ProductCode"], "both installers have one product code")
    later = new["ProductVersion"]
    check(tuple(map(int, later.split("."))) > tuple(map(int, old["ProductVersion"].split("."))),
          f"{later} is not later than {old['ProductVersion']}")

    folder = session.windows_folder("ProgramW6432") / "Halvern Rarodav" / "SupportCourier"
    uninstall_leftovers(session)
    check(not folder.exists() and not installed_entries(session),
          "SupportCourier is installed before the test")
    windows_msi = {}
    for name, msi in (("old", old_msi), ("new", new_msi)):
        windows_msi[name] = session.windows_path(msi)
    session.start_service()

    msiexec(session, "/i", windows_msi["old"])
    check_equal(installed_entries(session), {old["ProductCode"]: old["ProductVersion"]},
                "uninstall entries after installing the first version")
    # The user cancels a started request: the form is kept as a draft.
    program = session.start_program(folder / "SupportCourier.exe")
    dialog = session.wait_window(DIALOG_TITLE, program=program)
    fields = {"email": "upgrade@example.com", "name": "Up Grader", "ticket": "",
              "subject": "Started before the upgrade",
              "problem": "Begun in the old version, sent from the new one after the upgrade."}
    fill_form(session, dialog, fields, screenshot_down_presses=0)
    session.focus(dialog)
    session.key("Escape")
    check_equal(program.wait(60), 0, "exit code after cancelling")
    draft = appdata / "SupportCourier" / "draft.json"
    check(draft.is_file(), f"no draft in {draft} after cancelling")
    kept = draft.read_bytes()

    msiexec(session, "/i", windows_msi["new"])
    check_equal(installed_entries(session), {new["ProductCode"]: later},
                "uninstall entries after the upgrade")
    check(f"; package {later}" in (folder / "qt.conf").read_text(),
          "qt.conf was not replaced by the later version's")
    check((folder / f"upgrade-{later}.txt").is_file(), "the later version's new file is missing")
    check((folder / "SupportCourier.exe").is_file(), "SupportCourier.exe is gone")
    check_equal(draft.read_bytes() if draft.exists() else None, kept, "the draft after upgrading")
    check_equal(session.reg_values(setting[0]).get(setting[1], ("", ""))[1], setting[2],
                "the user's setting after upgrading")

    # The later version restores the draft: sending at once sends what was typed before.
    program = session.start_program(folder / "SupportCourier.exe")
    dialog = session.wait_window(DIALOG_TITLE, program=program)
    session.focus(dialog)
    send_and_answer(session, dialog, program)
    request, _ = spooled_request(session)
    check_equal(request["query"]["email"], fields["email"], "query email from the draft")
    check_equal(request["query"]["name"], fields["name"], "query name from the draft")
    for name in ("subject", "problem"):
        check_equal(request["form"][name], fields[name], f"form part {name} from the draft")
    check(not draft.exists(), "the draft is left after the request was delivered")

    msiexec(session, "/x", new["ProductCode"])
    check_equal(installed_entries(session), {}, "uninstall entries after uninstalling")
    check(not (folder.parent).exists(), f"{folder.parent} left after uninstalling")
    for base in ("ProgramData", "APPDATA"):
        menu = (session.windows_folder(base) / "Microsoft/Windows/Start Menu/Programs"
                / "Halvern Rarodav")
        check(not menu.exists(), f"{menu} left after uninstalling")
    check(session.reg_values(r"HKLM\Software\Halvern Rarodav\SupportCourier") is None,
          "the installation's registry key is left after uninstalling")


SCENARIOS = {
    "send": (scenario_send, Setup()),
    "reset": (scenario_reset, Setup()),
    "german": (scenario_german, Setup(windows="win10")),
    "japanese": (scenario_japanese, Setup(windows="win10")),
    "installer": (scenario_installer, Setup()),
    "upgrade": (scenario_upgrade, Setup()),
    "viewer": (scenario_viewer, Setup()),
    "drop": (scenario_drop, Setup()),
    "instance": (scenario_instance, Setup(window_manager=True)),
    "proxy": (scenario_proxy, Setup(windows="win10")),
    "proxy-credentials": (lambda session: scenario_proxy(session, credentials=True),
                          Setup(windows="win10")),
    "dpi-144": (scenario_high_dpi, Setup(screen=(1920, 1080), dpi=144, windows="win10",
                                         window_manager=True)),
    "dpi-192": (scenario_high_dpi, Setup(screen=(1920, 1080), dpi=192, windows="win10",
                                         window_manager=True)),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    parser.add_argument("--deploy", type=Path, required=True)
    parser.add_argument("--service", required=True)
    parser.add_argument("--wine-run", required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--msi")
    parser.add_argument("--upgrade-msi", help="the installer of a later version (upgrade)")
    parser.add_argument("--resources", help="the source's resources folder (the flags)")
    parser.add_argument("--logo", help="the logo PNG the Windows build carries")
    parser.add_argument("--viewer", help="record_viewer.exe, the stand-in image viewer")
    parser.add_argument("--screenshot", metavar="NAME",
                        help="send: save the filled dialog as NAME.png in the scenario's folder")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print(f"drive_program.py: {tool} is missing", file=sys.stderr)
            return 2
    started = time.monotonic()
    try:
        function, setup = SCENARIOS[args.scenario]
        with Session(args, args.scenario, setup) as session:
            function(session)
    except CheckFailed as failure:
        print(f"FAIL {args.scenario}: {failure}", file=sys.stderr)
        return 1
    except CannotTest as reason:
        print(f"SKIP {args.scenario}: {reason}")
        return SKIPPED
    print(f"PASS {args.scenario} ({time.monotonic() - started:.0f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
