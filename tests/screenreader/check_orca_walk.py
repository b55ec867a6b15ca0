#!/usr/bin/env python3
"""The support dialog as a blind user hears it: Debian's Orca reads the running tool while the
keyboard walks through it, and what Orca speaks (its debug log) is checked.

    tests/screenreader/check_orca_walk.py --program BUILD/SupportCourier \\
        --service BUILD/service/supportcourier-service \\
        --fakehome BUILD/fakehome/supportcourier-fakehome \\
        --catalogues resources/translations [--artefacts DIR]

Everything runs privately under a temporary folder, never in the real home or settings: a
virtual display (Xvfb), a D-Bus session bus, the accessibility bus (at-spi-bus-launcher and
at-spi2-registryd), speech-dispatcher with the dummy output module and ALSA's null device (no
sound card needed), Orca with its debug log on a terminal of the script's own (so that every
line arrives as it is written), the local support service and the tool, in a home with sample
data of the Zephane editions. Orca runs in a process namespace of its own where the system
allows it, since it refuses to start beside another Orca of the same user.

The walk, in English and then in German (chosen in the language list with the keyboard):
  - the dialog is announced with its title and the sentence that says what it is for, not with
    a text of the form such as the description's count;
  - Tab visits every stop of the form; at each, the caption (or the button's text) is spoken
    first, then, for a list, the chosen entry (as the list shows it), then the role, and every
    stop known from the form is visited;
  - English: "Send request" on the empty form speaks the reasons of the refusal, and a paste
    into the screenshot area with no picture on the clipboard is told once;
  - German: the form is filled in and sent to the local service; the start, the packing and
    the wait for the answer are each told once, and the box that ends the send speaks the
    request number that the service filed the request under.
The captions expected in German are read from the catalogue, where it has them translated, so
a caption not yet translated is expected in English. Orca's own words (roles, punctuation) are
not checked beyond the role's name.

Every wait has a deadline. On a failure the speech around it is printed; the Orca log, the
tool's output and a picture of the screen at the first failure stay in --artefacts. Exits 0 when all checks pass, 1
when one fails, 77 when a program the walk needs is missing (CTest's SKIP_RETURN_CODE).
"""

import argparse
import json
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import tty
import xml.etree.ElementTree as ElementTree

REPOSITORY = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(REPOSITORY, "scripts"))
import xsession  # noqa: E402

# Deadlines. Starting the desktop's pieces takes a second or two each on a quiet machine; a
# busy CI machine gets more.
START_TIMEOUT_S = 60
# From a key press to Orca's speech about it.
SPEECH_TIMEOUT_S = 20
# Orca has finished with a key once its log has been quiet this long after the speech came.
SETTLE_S = 0.4
# The certificate question's accept button takes no key during its first second.
QUESTION_ACCEPT_DELAY_S = 2.5
# The whole send, from the click to the box with the request number.
SEND_TIMEOUT_S = 90
# Between two typed characters: about a quick typist's pace. Much faster, and Orca, echoing
# every character, falls behind and drops what it thinks it can (a flood).
TYPE_DELAY_MS = 40
# Tabs before the walk gives up finding its way round the form.
MOST_STOPS = 40

DIALOG_TITLE = "Zephane Support Request"
# The boxes, by the end of their titles.
QUESTION_TITLE = "An SSL error occurred"
SUCCESS_TITLE = "Data successfully transmitted"
REFUSAL_TITLE = "Transfer data not valid"

# The stops of the form as a sighted user sees them: caption or button text (English, the
# catalogue's source), and the role Orca names. A list's chosen entry is spoken between them.
# The order of the stops is the form's own business and not checked.
STOPS = [
    ("Language selection:", "combo box"),
    ("Email address:", "text"),
    ("Confirm Email address:", "text"),
    ("Name:", "text"),
    ("Screenshot preview", "push button"),
    ("Screenshot:", "combo box"),
    ("Ticket number:", "text"),
    ("Subject:", "text"),
    ("Describe your problem here:", "text"),
    ("Send request", "push button"),
    ("Cancel", "push button"),
    ("Reset preferences", "push button"),
    ("What will be sent?", "push button"),
]
# The roles a stop may have; any other stop still has to speak a caption before one of them.
ROLES = ("combo box", "push button", "text", "check box", "radio button", "link")

# The reasons "Send request" gives for the empty form.
REFUSAL_REASONS = [
    "Please enter a subject.",
    "Please enter a valid email address.",
]
NO_PICTURE = "The clipboard holds no image."
# Each told once in a send; the packing's first line is one of two.
MILESTONES = {
    "start": ["Sending support request ..."],
    "packing": ["Packing %1 of %2 files (%3 of about %4 written)",
                "Packing %1 of %2 files: compressing %3 (%4)"],
    "waiting": ["Sent; waiting for the answer ..."],
}

FORM = {
    "Email address:": "jane.doe@example.com",
    "Confirm Email address:": "jane.doe@example.com",
    "Name:": "Jane Doe",
    "Subject:": "Scanner not found",
    "Describe your problem here:":
        "Since the update to 9.1.7 the film scanner is no longer found at start.",
}

failures = []
# Where the screen is kept as it was at the first failure.
failure_picture = None


def fail(message):
    failures.append(message)
    print("FAIL " + message, flush=True)
    if failure_picture and len(failures) == 1 and os.environ.get("DISPLAY"):
        try:
            xsession.capture("root", failure_picture)
        except (OSError, subprocess.SubprocessError, xsession.XSessionError):
            pass


def squeeze(text):
    return " ".join(text.split())


class Catalogue:
    """The German texts of the tool, from its Qt Linguist catalogue; an unfinished or missing
    translation is the English source, as the tool shows it."""

    def __init__(self, path=None):
        self.texts = {}
        if path is None:
            return
        for message in ElementTree.parse(path).getroot().iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if source is None or translation is None or not (translation.text or "").strip():
                continue
            if translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            self.texts.setdefault(squeeze(source), squeeze(translation.text))

    def __call__(self, source):
        return self.texts.get(squeeze(source), squeeze(source))


class Speech:
    """Orca's debug log as it is written, read from the terminal Orca writes it to."""

    RECORD = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - ", re.M)
    UTTERANCE = re.compile(r"^SPEECH OUTPUT: '(.*?)'( ?)\{'", re.S)

    def __init__(self, log_path):
        self.master, self.slave = os.openpty()
        tty.setraw(self.slave)
        self.terminal = os.ttyname(self.slave)
        self.log = open(log_path, "w", encoding="utf-8")
        self.lock = threading.Lock()
        self.text = ""
        self.last_write = time.monotonic()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            decoded = chunk.decode("utf-8", "replace")
            with self.lock:
                self.text += decoded
                self.last_write = time.monotonic()
            self.log.write(decoded)
            self.log.flush()

    def mark(self):
        with self.lock:
            return len(self.text)

    def records(self, since=0):
        """The log's records from the mark on, each its text without the time stamp; the lines
        of a record after its first are indented by Orca, which is undone."""
        with self.lock:
            text = self.text[since:]
        starts = [m for m in self.RECORD.finditer(text)]
        records = []
        for i, match in enumerate(starts):
            end = starts[i + 1].start() if i + 1 < len(starts) else len(text)
            body = text[match.end():end].rstrip("\n")
            records.append(re.sub(r"\n {18}", "\n", body))
        return records

    def utterances(self, since=0, echoes=False):
        """What Orca spoke from the mark on; key and character echoes only when asked."""
        spoken = []
        for record in self.records(since):
            match = self.UTTERANCE.match(record)
            if match and (echoes or not match.group(2)):
                spoken.append(match.group(1))
        return spoken

    def wait_for(self, predicate, since, timeout, settle=SETTLE_S):
        """Waits until predicate(utterances since the mark) is true and the log has then been
        quiet for settle seconds; returns the utterances, or None at the deadline."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            spoken = self.utterances(since)
            if predicate(spoken):
                with self.lock:
                    quiet = time.monotonic() - self.last_write
                if quiet >= settle:
                    return self.utterances(since)
            time.sleep(0.05)
        return None

    def last_combo_value(self, since=0):
        """The name Orca last saw a combo box focused with: on Linux, its chosen entry."""
        value = None
        for record in self.records(since):
            for match in re.finditer(r"name='(.*?)' role='combo box'", record):
                value = match.group(1)
        return value

    def close(self):
        for fd in (self.slave, self.master):
            try:
                os.close(fd)
            except OSError:
                pass
        self.reader.join(5)
        self.log.close()


class Desktop:
    """Display, buses, speech and screen reader, each a process group of its own."""

    def __init__(self, work, artefacts):
        self.work = work
        self.artefacts = artefacts
        self.processes = []
        self.open_fds = []
        self.folders = {}
        for name in ("home", "config", "data", "cache", "runtime", "tmp", "orca", "speech"):
            path = os.path.join(work, name)
            os.makedirs(path, mode=0o700)
            self.folders[name] = path
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("XDG_", "DBUS_", "SPEECHD_", "AT_SPI", "QT_", "LC_",
                                      "PYTHON"))
               and key not in ("DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LANG", "GTK_MODULES",
                               "NO_AT_BRIDGE", "GNOME_ACCESSIBILITY")}
        env.update(HOME=self.folders["home"], XDG_CONFIG_HOME=self.folders["config"],
                   XDG_DATA_HOME=self.folders["data"], XDG_CACHE_HOME=self.folders["cache"],
                   XDG_RUNTIME_DIR=self.folders["runtime"], TMPDIR=self.folders["tmp"],
                   LANG="C.UTF-8", GSETTINGS_BACKEND="memory",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   QT_ACCESSIBILITY="1")
        self.env = env
        self.speech = None

    def start(self, arguments, log_name, env=None, **options):
        log = open(os.path.join(self.work, log_name), "w")
        process = subprocess.Popen(arguments, env=env or self.env, stdin=subprocess.DEVNULL,
                                   stdout=log, stderr=subprocess.STDOUT,
                                   start_new_session=True, **options)
        log.close()
        self.processes.append(process)
        return process

    def read_line_from(self, arguments, log_name, what):
        """Starts a program that writes one line to the descriptor it is given (the display's
        number, the bus's address) and returns that line."""
        reading, writing = os.pipe()
        process = self.start([a.replace("{fd}", str(writing)) for a in arguments], log_name,
                             pass_fds=(writing,))
        os.close(writing)
        line = b""
        deadline = time.monotonic() + START_TIMEOUT_S
        os.set_blocking(reading, False)
        while not line.endswith(b"\n") and time.monotonic() < deadline:
            if process.poll() is not None:
                break
            try:
                chunk = os.read(reading, 4096)
                if not chunk:
                    break
                line += chunk
            except BlockingIOError:
                time.sleep(0.05)
        # The writer may write to it again (Xvfb does at a reset): it stays open, unread.
        self.open_fds.append(reading)
        if not line.endswith(b"\n"):
            raise RuntimeError("%s did not start; see %s" % (what, log_name))
        return line.decode().strip()

    def wait_until(self, check, what):
        deadline = time.monotonic() + START_TIMEOUT_S
        while time.monotonic() < deadline:
            if check():
                return
            time.sleep(0.1)
        raise RuntimeError("%s did not come up within %d s" % (what, START_TIMEOUT_S))

    def up(self):
        display = self.read_line_from(
            ["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
             "-noreset"], "xvfb.log", "Xvfb")
        self.env["DISPLAY"] = ":" + display
        bus = os.path.join(self.folders["runtime"], "bus")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.read_line_from(
            ["dbus-daemon", "--session", "--nofork", "--address=unix:path=" + bus,
             "--print-address={fd}"], "session-bus.log", "the D-Bus session bus")

        # The accessibility bus, with the registry it starts on it; asked for at once.
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                   "at-spi-bus.log")

        def accessibility_bus():
            return subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=self.env,
                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=10).returncode == 0
        self.wait_until(accessibility_bus, "the accessibility bus")

        # Speech without a sound card: the dummy output module, ALSA's null device.
        configuration = os.path.join(self.folders["speech"], "speechd.conf")
        with open(configuration, "w") as f:
            f.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
                    'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n')
        with open(os.path.join(self.folders["home"], ".asoundrc"), "w") as f:
            f.write("pcm.!default { type null }\n")
        socket_path = os.path.join(self.folders["runtime"], "speechd.sock")
        self.start(["speech-dispatcher", "--run-single", "--timeout", "0",
                    "--config-dir", self.folders["speech"],
                    "--communication-method", "unix_socket", "--socket-path", socket_path,
                    "--log-dir", self.folders["speech"]], "speech-dispatcher.log")
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket_path
        self.wait_until(lambda: os.path.exists(socket_path), "speech-dispatcher")

        self.speech = Speech(os.path.join(self.artefacts, "orca-debug.log"))
        orca = ["orca", "--debug-file=" + self.speech.terminal,
                "--user-prefs=" + self.folders["orca"]]
        # Orca will not start beside another Orca of the same user, wherever that one runs: in
        # a process namespace of its own it sees none.
        namespace = ["unshare", "--pid", "--fork", "--mount-proc"]
        if os.geteuid() != 0:
            namespace[1:1] = ["--user", "--map-current-user"]
        if subprocess.run(namespace + ["true"], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0:
            orca = namespace + orca
        mark = self.speech.mark()
        self.orca = self.start(orca, "orca.log")
        if self.speech.wait_for(lambda spoken: spoken, mark, START_TIMEOUT_S) is None:
            with open(os.path.join(self.work, "orca.log")) as f:
                raise RuntimeError("Orca said nothing within %d s:\n%s"
                                   % (START_TIMEOUT_S, f.read()[-2000:]))

    def down(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    continue
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
        for fd in self.open_fds:
            os.close(fd)
        if self.speech:
            self.speech.close()


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Walk:
    def __init__(self, desktop, options, tool_env):
        self.desktop = desktop
        self.speech = desktop.speech
        self.options = options
        self.tool_env = tool_env
        self.tr = Catalogue()
        self.window = None

    # ---- the keyboard ------------------------------------------------------------------------

    def press(self, *keys, window=None):
        """Presses the keys in the window that has the focus, or first gives the focus to the
        window (there is no window manager to do it); returns the log's mark before."""
        if window is not None:
            xsession.focus(window)
        mark = self.speech.mark()
        subprocess.run(["xdotool", "key", "--delay", "60"] + list(keys), env=self.desktop.env,
                       check=True, timeout=30)
        return mark

    def type_text(self, text):
        subprocess.run(["xdotool", "type", "--delay", str(TYPE_DELAY_MS), "--", text],
                       env=self.desktop.env, check=True, timeout=120)

    def spoken_after(self, mark, what, predicate=lambda spoken: spoken,
                     timeout=SPEECH_TIMEOUT_S):
        spoken = self.speech.wait_for(predicate, mark, timeout)
        if spoken is None:
            self.report("%s: Orca did not speak in time" % what, mark)
        return spoken

    def report(self, message, mark):
        said = self.speech.utterances(mark, echoes=True)
        fail("%s; Orca spoke since:\n    %s" % (message, "\n    ".join(
            repr(s) for s in said[-30:]) or "(nothing)"))

    def title(self, source):
        """A box's title as a pattern for its window: it ends in the translated words."""
        return re.escape(self.tr(source)) + "$"

    # ---- the stops ---------------------------------------------------------------------------

    def stop_of(self, utterance):
        """The form's stop whose caption the utterance begins with, in the current language:
        (caption, role), or None."""
        text = squeeze(utterance)
        best = None
        for caption, role in STOPS:
            shown = squeeze(self.tr(caption))
            if text.startswith(shown) and (best is None or len(shown) > len(best[0])):
                best = (shown, role, caption)
        return best

    def check_stop(self, utterance, value):
        """label, value and role in that order: returns the English caption of the stop."""
        text = squeeze(utterance)
        stop = self.stop_of(text)
        if stop is None:
            # A stop the list does not know still needs words before its role.
            roles = [r for r in ROLES if re.search(r"\b%s\b" % re.escape(r), text)]
            if not roles or text.startswith(roles[0]):
                fail("a stop spoke %r: no caption before a role" % utterance)
            else:
                print("  unlisted stop: %r" % utterance, flush=True)
            return None
        shown, role, caption = stop
        rest = text[len(shown):]
        if role == "combo box":
            if not value:
                fail("%s: Orca saw no chosen entry of the list" % caption)
                return caption
            entry = rest.find(squeeze(value))
            role_at = rest.find(role)
            if entry < 0 or role_at < 0 or entry > role_at:
                fail("%s: spoke %r; expected the caption %r, the chosen entry %r and then %r"
                     % (caption, utterance, shown, value, role))
                return caption
        elif not re.match(r"^[\s.:]*%s\b" % re.escape(role), rest):
            fail("%s: spoke %r; expected the role %r right after the caption %r"
                 % (caption, utterance, role, shown))
        return caption

    def tab(self, backwards=False):
        """One stop on: returns (its first utterance, the combo's entry if any)."""
        mark = self.press("shift+Tab" if backwards else "Tab")
        spoken = self.spoken_after(mark, "Tab")
        if not spoken:
            return None, None
        return spoken[0], self.speech.last_combo_value(mark)

    def walk_round(self, language):
        """Tabs once round the form, checking every stop; returns the captions visited."""
        print("check_orca_walk: %s: Tab through the form" % language, flush=True)
        visited = []
        first = None
        for _ in range(MOST_STOPS):
            utterance, value = self.tab()
            if utterance is None:
                return visited
            if first is not None and squeeze(utterance) == first:
                break
            if first is None:
                first = squeeze(utterance)
            caption = self.check_stop(utterance, value)
            print("  %r" % utterance, flush=True)
            if caption:
                visited.append(caption)
        else:
            fail("%s: no way round the form in %d stops" % (language, MOST_STOPS))
        missing = [caption for caption, _ in STOPS if caption not in visited]
        if missing:
            fail("%s: Tab never reached %s" % (language, ", ".join(missing)))
        return visited

    def go_to(self, caption):
        """Tabs until the stop with the caption has the focus; returns its utterance."""
        for _ in range(MOST_STOPS):
            utterance, _ = self.tab()
            if utterance is None:
                return None
            stop = self.stop_of(utterance)
            if stop and stop[2] == caption:
                return utterance
        fail("no stop %r within %d stops" % (caption, MOST_STOPS))
        return None

    # ---- the scenes --------------------------------------------------------------------------

    def start_tool(self):
        mark = self.speech.mark()
        self.tool = self.desktop.start([self.options.program], "tool.log", cwd=self.desktop.work,
                                       env=self.tool_env)
        spoken = self.spoken_after(mark, "the dialog's start",
                                   lambda s: any("dialog" in u for u in s))
        self.window = xsession.wait_for_window("^%s$" % DIALOG_TITLE, START_TIMEOUT_S,
                                               lambda: self.tool.poll() is None)
        return spoken

    def check_dialog_announcement(self, spoken, language):
        said = [u for u in spoken or [] if "dialog" in u]
        if not said:
            return
        utterance = squeeze(said[0])
        title = squeeze(self.tr(DIALOG_TITLE))
        if not utterance.startswith(title + " dialog"):
            fail("%s: the dialog was announced as %r, not by its title %r"
                 % (language, said[0], title))
        purpose = utterance[len(title + " dialog"):].strip()
        if len(purpose.split()) < 5:
            fail("%s: the dialog was announced without what it is for: %r" % (language, said[0]))
        if re.search(r"\d", purpose):
            fail("%s: the dialog's description holds a figure (a text of the form?): %r"
                 % (language, said[0]))

    def refused_send(self):
        print("check_orca_walk: English: Send request on the empty form", flush=True)
        if not self.go_to("Send request"):
            return
        mark = self.press("space")
        expected = [squeeze(self.tr(reason)) for reason in REFUSAL_REASONS]
        spoken = self.spoken_after(mark, "the refusal",
                                   lambda s: all(e in squeeze(" ".join(s)) for e in expected))
        if spoken:
            print("  %r" % squeeze(" ".join(spoken)), flush=True)
        box = xsession.wait_for_window(self.title(REFUSAL_TITLE), START_TIMEOUT_S)
        self.press("Return", window=box)
        xsession.wait_until_gone(box, START_TIMEOUT_S)
        # Back in the form, which the keyboard reaches again once it has the focus.
        mark = self.speech.mark()
        xsession.focus(self.window)
        self.spoken_after(mark, "the form after the refusal")

    def paste_without_picture(self):
        print("check_orca_walk: English: a paste without a picture", flush=True)
        if not self.go_to("Screenshot preview"):
            return
        mark = self.press("ctrl+v")
        told = "notification " + squeeze(self.tr(NO_PICTURE))
        spoken = self.spoken_after(mark, "the empty clipboard's message",
                                   lambda s: any(told in squeeze(u) for u in s))
        count = sum(told in squeeze(u) for u in spoken or [])
        if spoken and count != 1:
            self.report("the empty clipboard's message was told %d times" % count, mark)
        elif spoken:
            print("  %r" % told, flush=True)

    def choose_german(self):
        print("check_orca_walk: the language list: the next entry, German", flush=True)
        mark = self.speech.mark()
        if not self.go_to("Language selection:"):
            return False
        english_entry = self.speech.last_combo_value(mark)
        mark = self.press("Down")
        # The form's texts change; the caption's new name shows in Orca's log.
        self.tr = Catalogue(os.path.join(self.options.catalogues, "Language_DE.ts"))
        german = squeeze(self.tr("Language selection:"))
        deadline = time.monotonic() + SPEECH_TIMEOUT_S
        while not any("[label | %s" % german in squeeze(r) for r in self.speech.records(mark)):
            if time.monotonic() > deadline:
                self.report("the caption of the language list did not become %r" % german, mark)
                return False
            time.sleep(0.05)
        # Away and back, so that Orca reads the list afresh.
        self.tab()
        mark = self.speech.mark()
        utterance, value = self.tab(backwards=True)
        if utterance is None:
            return False
        if value == english_entry:
            fail("the language list still shows %r after Down" % value)
        if self.check_stop(utterance, value) != "Language selection:":
            fail("after the switch the language list spoke %r, not its caption %r"
                 % (utterance, german))
        return True

    def send_request(self, spool):
        print("check_orca_walk: German: fill in the form and send it", flush=True)
        for caption in ("Email address:", "Confirm Email address:", "Name:", "Subject:",
                        "Describe your problem here:"):
            if not self.go_to(caption):
                return
            mark = self.speech.mark()
            self.type_text(FORM[caption])
            # Orca has echoed the typing before the next key.
            self.speech.wait_for(lambda spoken: True, mark, SPEECH_TIMEOUT_S)
        if not self.go_to("Send request"):
            return
        mark = self.press("space")
        question = xsession.wait_for_window(self.title(QUESTION_TITLE), SEND_TIMEOUT_S,
                                            lambda: self.tool.poll() is None)
        time.sleep(QUESTION_ACCEPT_DELAY_S)
        self.press("Tab", window=question)
        self.press("space", window=question)
        success = xsession.wait_for_window(self.title(SUCCESS_TITLE), SEND_TIMEOUT_S,
                                           lambda: self.tool.poll() is None)
        request = self.filed_request(spool)
        if request is None:
            return
        number = request.get("id", "")
        spoken = self.spoken_after(mark, "the box of the delivered request",
                                   lambda s: any(number and number in u for u in s),
                                   timeout=SEND_TIMEOUT_S)
        if spoken:
            print("  the box: %r" % next(u for u in spoken if number in u), flush=True)
        said = [squeeze(u) for u in self.speech.utterances(mark)]
        for milestone, sources in MILESTONES.items():
            texts = [squeeze(self.tr(source)) for source in sources]
            patterns = [re.sub(r"%\d", ".*", re.escape(text)) for text in texts]
            told = [u for u in said
                    if any(re.match("notification " + pattern + "$", u) for pattern in patterns)]
            if len(told) != 1:
                self.report("the milestone %r (%s) was told %d times, not once"
                            % (milestone, " or ".join(map(repr, texts)), len(told)), mark)
            else:
                print("  %s: %r" % (milestone, told[0]), flush=True)
        self.press("Return", window=success)

    def filed_request(self, spool):
        deadline = time.monotonic() + SEND_TIMEOUT_S
        while time.monotonic() < deadline:
            folders = sorted(os.listdir(spool)) if os.path.isdir(spool) else []
            folders = [f for f in folders if not f.startswith(".")]
            path = os.path.join(spool, folders[0], "request.json") if folders else None
            if path and os.path.exists(path):
                try:
                    with open(path, encoding="utf-8") as f:
                        return json.load(f)
                except ValueError:
                    pass
            time.sleep(0.2)
        fail("the local service filed no request in %s" % spool)
        return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--service", required=True)
    parser.add_argument("--fakehome", required=True)
    parser.add_argument("--catalogues", default=os.path.join(REPOSITORY, "resources",
                                                             "translations"))
    parser.add_argument("--artefacts", help="folder for the logs and a picture on failure")
    options = parser.parse_args()
    for name in ("program", "service", "fakehome", "catalogues"):
        setattr(options, name, os.path.abspath(getattr(options, name)))

    needed = ["Xvfb", "dbus-daemon", "dbus-send", "speech-dispatcher", "orca", "xdotool", "xwd",
              "/usr/libexec/at-spi-bus-launcher"]
    missing = [p for p in needed if not shutil.which(p)]
    if missing:
        print("check_orca_walk: missing %s (scripts/install-deps --extra "
              "orca,speech-dispatcher,at-spi2-core,xdotool,x11-apps)" % ", ".join(missing))
        return 77

    work = tempfile.mkdtemp(prefix="supportcourier-orca-")
    artefacts = os.path.abspath(options.artefacts or os.path.join(work, "artefacts"))
    os.makedirs(artefacts, exist_ok=True)
    desktop = Desktop(work, artefacts)
    global failure_picture
    failure_picture = os.path.join(artefacts, "screen-at-failure.png")
    if os.path.exists(failure_picture):
        os.remove(failure_picture)
    started = time.monotonic()
    try:
        desktop.up()
        os.environ["DISPLAY"] = desktop.env["DISPLAY"]

        # The local service, and the editions' data the request carries.
        service_data = os.path.join(work, "service")
        port = free_port()
        service = desktop.start([options.service, "--port", str(port), "--data", service_data],
                                "service.log")
        desktop.wait_until(lambda: service.poll() is None and _listening(port),
                           "the local support service")
        subprocess.run([options.fakehome, "--megabytes", "0.2", "--log-files", "4",
                        "--pref-files", "2"], env=desktop.env, check=True,
                       stdout=subprocess.DEVNULL)
        tool_env = dict(desktop.env, SUPPORTCOURIER_SERVICE_HOST="localhost:%d" % port)

        walk = Walk(desktop, options, tool_env)
        print("check_orca_walk: English", flush=True)
        spoken = walk.start_tool()
        walk.check_dialog_announcement(spoken, "English")
        walk.walk_round("English")
        walk.refused_send()
        walk.paste_without_picture()
        if walk.choose_german():
            walk.walk_round("German")
            walk.send_request(os.path.join(service_data, "spool"))
    except (OSError, RuntimeError, subprocess.SubprocessError, xsession.XSessionError) as error:
        fail(str(error))
    finally:
        desktop.down()
        for name in ("tool.log", "service.log", "speech-dispatcher.log", "orca.log"):
            if os.path.exists(os.path.join(work, name)):
                shutil.copy(os.path.join(work, name), artefacts)
        # Without a folder for them the artefacts stay in the temporary folder, where a
        # failure keeps them.
        if options.artefacts or not failures:
            shutil.rmtree(work, ignore_errors=True)
    took = time.monotonic() - started
    if failures:
        print("check_orca_walk: %d checks failed in %.0f s; Orca's log, the tool's output and "
              "the screen at the first failure are in %s" % (len(failures), took, artefacts))
        return 1
    print("check_orca_walk: the walk passed in %.0f s" % took)
    return 0


def _listening(port):
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=1):
            return True
    except OSError:
        return False


if __name__ == "__main__":
    sys.exit(main())
