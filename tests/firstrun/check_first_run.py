#!/usr/bin/env python3
"""A newcomer's first run, as the README tells it: scripts/run on a virtual display, in a home
folder that has never seen the Zephane applications. The form is filled in and sent with the
keyboard; the certificate question is answered "Ignore error and transmit data."; the request
must then lie in the local service's spool with the data that scripts/run provided.

    xvfb-run -a -s "-screen 0 1920x1080x24" tests/firstrun/check_first_run.py --build DIR

Four runs, each with a home folder of its own under a temporary folder (never the real one):
  fresh        no data of either edition: scripts/run makes the sample data and says so
  real data    only "Zephane 9 Vivid" has data: scripts/run leaves the tool to read it
  forced       the same data, scripts/run --sample-data: the sample data is read instead
  draft kept   scripts/run --sample-data, the address typed and the dialog left with Escape:
               the draft must be in the sample's SupportCourier folder, and still be there
               once scripts/run has started again and the dialog shows
The sample's SupportCourier folder, the tool's own state, is shared by the runs that use the
sample: after all runs its list of sent requests must name the requests of "fresh" and
"forced", so a start of scripts/run has kept what the one before wrote.

The first run builds in DIR (scripts/run's own build, RelWithDebInfo); the others reuse it.
Every wait is bounded. On a failure the screen is saved to DIR/first-run-failure.png.
Exits non-zero on any failure.
"""

import argparse
import hashlib
import json
import os
import re
import shutil
import signal
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import zipfile

REPOSITORY = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(REPOSITORY, "scripts"))
import xsession  # noqa: E402

# A fresh machine builds everything first: two cores, a cold compiler cache.
BUILD_TIMEOUT_S = 40 * 60
# Each step of the dialog, once the program runs.
# The certificate question's accept button comes alive one second after the box appears.
QUESTION_ACCEPT_DELAY_S = 2.5
STEP_TIMEOUT_S = 60

DIALOG_TITLE = "^Zephane Support Request$"
QUESTION_TITLE = "^SupportCourier - An SSL error occurred$"
SUCCESS_TITLE = "^SupportCourier - Data successfully transmitted$"

EMAIL = "jane.doe@example.com"
NAME = "Jane Doe"
SUBJECT = "Scanner not found after the update"
# Without a ticket number the description needs 50 characters at least.
PROBLEM = "Since the update to 9.1.7 the film scanner is no longer found at start."

# Seen from the e-mail field, where the dialog starts: five fields forward to the subject
# (confirmation, name, screenshot area, screenshot choice, ticket number). Tab leaves the
# description for "Send request", the next stop of the chain.

failures = []


def fail(message):
    failures.append(message)
    print("FAIL " + message, flush=True)


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def served_fingerprint(port):
    pem = ssl.get_server_certificate(("127.0.0.1", port))
    digest = hashlib.sha256(ssl.PEM_cert_to_DER_cert(pem)).hexdigest().upper()
    return ":".join(digest[i:i + 2] for i in range(0, len(digest), 2))


class Home:
    """A home folder with its XDG folders, and the environment that points into it."""

    def __init__(self, root):
        self.root = root
        self.data = os.path.join(root, ".local", "share")
        for folder in (self.data, os.path.join(root, ".config"), os.path.join(root, ".cache"),
                       os.path.join(root, "tmp"), os.path.join(root, "runtime")):
            os.makedirs(folder, exist_ok=True)
        os.chmod(os.path.join(root, "runtime"), 0o700)

    def environment(self, port):
        env = dict(os.environ)
        # The compiler cache stays where it was: a cold cache would rebuild everything.
        if shutil.which("ccache") and "CCACHE_DIR" not in env:
            cache = subprocess.run(["ccache", "-k", "cache_dir"], stdout=subprocess.PIPE,
                                   universal_newlines=True).stdout.strip()
            if cache:
                env["CCACHE_DIR"] = cache
        for name in ("SUPPORTCOURIER_SERVICE_HOST", "QT_QPA_PLATFORM", "XDG_DATA_DIRS",
                     "TEMP", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        env.update(HOME=self.root, XDG_DATA_HOME=self.data,
                   XDG_CONFIG_HOME=os.path.join(self.root, ".config"),
                   XDG_CACHE_HOME=os.path.join(self.root, ".cache"),
                   XDG_RUNTIME_DIR=os.path.join(self.root, "runtime"),
                   TMPDIR=os.path.join(self.root, "tmp"),
                   SUPPORTCOURIER_SERVICE_PORT=str(port))
        return env

    def spool(self):
        return os.path.join(self.data, "supportcourier-service", "spool")


class Run:
    """scripts/run in a process group of its own, its standard error collected."""

    def __init__(self, arguments, env):
        self.process = subprocess.Popen([os.path.join(REPOSITORY, "scripts", "run")] + arguments,
                                        cwd=REPOSITORY, env=env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        start_new_session=True)
        self.lines = []
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for raw in self.process.stdout:
            self.lines.append(raw.decode("utf-8", "replace").rstrip("\n"))

    def alive(self):
        return self.process.poll() is None

    def wait_for_line(self, text, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if any(text in line for line in self.lines):
                return True
            if not self.alive():
                self.reader.join(5)
                return any(text in line for line in self.lines)
            time.sleep(0.2)
        return False

    def line_with(self, text):
        return next((line for line in self.lines if text in line), None)

    def wait(self, timeout):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def stop(self):
        if self.alive():
            os.killpg(self.process.pid, signal.SIGTERM)
            if self.wait(10) is None:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()
        self.reader.join(5)

    def output(self):
        return "\n".join(self.lines[-40:])


def send_request(run):
    """Fills in the form and sends it, answers the certificate question and the success alert
    like a person at the keyboard. Raises XSessionError when a window does not come."""
    dialog = xsession.wait_for_window(DIALOG_TITLE, STEP_TIMEOUT_S, run.alive)
    xsession.type_text(dialog, EMAIL)
    xsession.keys(dialog, "Tab")
    xsession.type_text(dialog, EMAIL)
    xsession.keys(dialog, "Tab")
    xsession.type_text(dialog, NAME)
    xsession.keys(dialog, "Tab", "Tab", "Tab", "Tab")
    xsession.type_text(dialog, SUBJECT)
    xsession.keys(dialog, "Tab")
    xsession.type_text(dialog, PROBLEM)
    # Tab follows what is seen: the two links under the form, then the footer from left to
    # right, "Send request" last.
    xsession.keys(dialog, "Tab", "Tab", "Tab", "Tab", "Tab")
    xsession.keys(dialog, "space")

    # "Abort" is the question's default button, and "Ignore error and transmit data." takes no
    # key during its first second: wait, then Tab to it and press it.
    question = xsession.wait_for_window(QUESTION_TITLE, STEP_TIMEOUT_S, run.alive)
    time.sleep(QUESTION_ACCEPT_DELAY_S)
    xsession.keys(question, "Tab")
    xsession.keys(question, "space")
    success = xsession.wait_for_window(SUCCESS_TITLE, STEP_TIMEOUT_S, run.alive)
    xsession.keys(success, "Return")


def files_and_sizes(folder):
    """Base name and size of every file below folder."""
    found = set()
    for directory, _, files in os.walk(folder):
        for name in files:
            found.add((name, os.path.getsize(os.path.join(directory, name))))
    return found


def check_spool(home, expected_files, label):
    """Checks the one request in the spool; returns its id (the request number the tool was
    told), or None."""
    spool = home.spool()
    requests = sorted(e for e in os.listdir(spool) if not e.startswith(".")) \
        if os.path.isdir(spool) else []
    if len(requests) != 1:
        fail("%s: the spool %s holds %r, not one request" % (label, spool, requests))
        return None
    folder = os.path.join(spool, requests[0])
    with open(os.path.join(folder, "request.json"), encoding="utf-8") as f:
        request = json.load(f)
    form = request.get("form", {})
    for field, value in (("email", EMAIL), ("subject", SUBJECT), ("problem", PROBLEM)):
        if form.get(field) != value:
            fail("%s: the request's %s is %r, typed was %r" % (label, field, form.get(field), value))
    with zipfile.ZipFile(os.path.join(folder, "archive.zip")) as archive:
        if archive.testzip() is not None:
            fail("%s: the archive is damaged" % label)
        packed = {(os.path.basename(i.filename), i.file_size) for i in archive.infolist()
                  if not i.is_dir()}
    if not expected_files:
        fail("%s: nothing to look for in the archive" % label)
    missing = expected_files - packed
    if missing:
        fail("%s: the archive lacks %s; it holds %s" % (label, sorted(missing), sorted(packed)))
    stray = {name for name, _ in packed} - {name for name, _ in expected_files}
    if stray:
        fail("%s: the archive holds files that were not offered: %s" % (label, sorted(stray)))
    if not request.get("id"):
        fail("%s: the request in %s has no id" % (label, folder))
    return request.get("id")


def check_service_log(run, label):
    """A request served well leaves nothing in the service's log that reads as a failure."""
    line = run.line_with("scripts/run: local support service on")
    match = re.search(r"\(log: (.*)\)$", line or "")
    if not match:
        fail("%s: scripts/run did not say where the service's log is:\n%s" % (label, run.output()))
        return
    with open(match.group(1), encoding="utf-8", errors="replace") as log:
        wrong = [entry for entry in log.read().splitlines()
                 if "Error" in entry or "error" in entry or "failed" in entry]
    if wrong:
        fail("%s: the service logged a failure for a request it served:\n%s"
             % (label, "\n".join(wrong)))


def write_real_data(home):
    """Data of "Zephane 9 Vivid" only, with names that the sample data never uses."""
    root = os.path.join(home.data, "Halvern Rarodav", "Zephane 9 Vivid")
    os.makedirs(os.path.join(root, "Prefs"))
    with open(os.path.join(root, "LogFile.txt"), "w") as f:
        f.write("2026-12-13 09:00:00.000 [INFO ] [Scanner    ] real data of this machine\n")
    with open(os.path.join(root, "Prefs", "scanner-real.xml"), "w") as f:
        f.write('<?xml version="1.0"?><preferences version="9"/>\n')
    return root


def scenario(work, build, label, arguments, prepare_real_data):
    """One send through scripts/run; returns the filed request's id when it got that far."""
    home = Home(os.path.join(work, label.replace(" ", "-")))
    real = write_real_data(home) if prepare_real_data else None
    real_before = files_and_sizes(real) if real else None
    port = free_port()
    run = Run(arguments, home.environment(port))
    sample = os.path.join(build, "sample-data")
    try:
        # The build comes first; the service starts once it is done.
        if not run.wait_for_line("scripts/run: local support service on", BUILD_TIMEOUT_S):
            fail("%s: scripts/run did not start the local service:\n%s" % (label, run.output()))
            return None
        # The compiler's output went to the log file that scripts/run named before it built.
        build_line = (run.line_with("scripts/run: building SupportCourier")
                      or run.line_with("scripts/run: bringing the build"))
        log_match = re.search(r"\(log: (.*)\)$", build_line or "")
        if (not log_match or not os.path.isfile(log_match.group(1))
                or not os.path.getsize(log_match.group(1))):
            fail("%s: scripts/run did not name the log of its build, or it is empty:\n%s"
                 % (label, run.output()))
        elif build_line.startswith("scripts/run: building") and "some minutes" not in build_line:
            fail("%s: a first build does not say that it takes some minutes: %s"
                 % (label, build_line))
        # scripts/run prints the certificate's lines and then the spool's just after the line
        # above; they may still be on their way through the pipe.
        run.wait_for_line("scripts/run: requests are stored in", STEP_TIMEOUT_S)
        fingerprint_line = run.line_with("has the SHA-256 fingerprint")
        if fingerprint_line is None:
            fail("%s: scripts/run did not print the certificate's fingerprint:\n%s"
                 % (label, run.output()))
        else:
            printed = run.lines[run.lines.index(fingerprint_line) + 1].strip()
            served = served_fingerprint(port)
            if printed != served:
                fail("%s: printed fingerprint %s, served certificate %s" % (label, printed, served))

        sample_line = run.line_with("the tool reads sample data from")
        if prepare_real_data and not arguments:
            if sample_line is not None:
                fail("%s: scripts/run replaced the real data: %s" % (label, sample_line))
            expected = files_and_sizes(real)
        else:
            if sample_line is None or not sample_line.endswith(sample + " for this run"):
                fail("%s: scripts/run did not say that it uses the sample data in %s:\n%s"
                     % (label, sample, run.output()))
            # The editions' folders only: the tool keeps its own folder (drafts, the lock of the
            # running window, the sent requests) in the same data folder.
            expected = files_and_sizes(os.path.join(sample, "Halvern Rarodav"))

        try:
            send_request(run)
        except xsession.XSessionError as error:
            picture = os.path.join(build, "first-run-failure.png")
            xsession.capture("root", picture)
            fail("%s: %s; windows shown: %s (screen in %s)\n%s"
                 % (label, error, xsession.window_titles(), picture, run.output()))
            return None
        status = run.wait(STEP_TIMEOUT_S)
        # The tool ends with 1 after a delivered request; scripts/run calls that a normal end.
        if status != 0:
            fail("%s: scripts/run ended with %r, not with 0 after a sent request:\n%s"
                 % (label, status, run.output()))
        request_id = check_spool(home, expected, label)
        check_service_log(run, label)
        if real is not None and files_and_sizes(real) != real_before:
            fail("%s: the real data changed" % label)
        return request_id
    finally:
        run.stop()


def tool_folder(build):
    """The tool's own data folder while it reads the sample: drafts, sent list, lock."""
    return os.path.join(build, "sample-data", "SupportCourier")


def draft_email(build):
    """The e-mail address in the sample's draft, or a word on why there is none."""
    path = os.path.join(tool_folder(build), "draft.json")
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f).get("email")
    except FileNotFoundError:
        return "(no %s)" % path
    except (OSError, ValueError) as error:
        return "(%s unreadable: %s)" % (path, error)


def leave_with_escape(run, dialog, label):
    """Escape in the dialog, as Cancel: with nothing being sent the dialog closes at once and
    the tool ends with 0 (no box asks or tells anything), and so does scripts/run."""
    xsession.keys(dialog, "Escape")
    status = run.wait(STEP_TIMEOUT_S)
    if status is None:
        fail("%s: scripts/run still runs %d s after Escape; windows shown: %s\n%s"
             % (label, STEP_TIMEOUT_S, xsession.window_titles(), run.output()))
    elif status != 0:
        fail("%s: scripts/run ended with %r after Escape, not with the tool's 0:\n%s"
             % (label, status, run.output()))


def draft_kept(work, build, label):
    """The draft of the sample survives a start of scripts/run."""
    home = Home(os.path.join(work, label.replace(" ", "-")))
    for start in ("first", "second"):
        run = Run(["--sample-data"], home.environment(free_port()))
        try:
            if not run.wait_for_line("scripts/run: local support service on", BUILD_TIMEOUT_S):
                fail("%s, %s start: scripts/run did not start the local service:\n%s"
                     % (label, start, run.output()))
                return
            try:
                dialog = xsession.wait_for_window(DIALOG_TITLE, STEP_TIMEOUT_S, run.alive)
                if start == "first":
                    xsession.type_text(dialog, EMAIL)
                else:
                    # scripts/run has written the sample again before the tool started.
                    if draft_email(build) != EMAIL:
                        fail("%s: the draft holds %r once scripts/run has started again, not %r"
                             % (label, draft_email(build), EMAIL))
                leave_with_escape(run, dialog, "%s, %s start" % (label, start))
            except xsession.XSessionError as error:
                picture = os.path.join(build, "first-run-failure.png")
                xsession.capture("root", picture)
                fail("%s, %s start: %s; windows shown: %s (screen in %s)\n%s"
                     % (label, start, error, xsession.window_titles(), picture, run.output()))
                return
        finally:
            run.stop()
        # After the second start too: the form came back from the draft, so leaving it keeps
        # the draft (an untouched form would have removed it).
        if draft_email(build) != EMAIL:
            fail("%s: after the %s start's Escape the draft holds %r, not the typed %r"
                 % (label, start, draft_email(build), EMAIL))
            return


def check_sent_list(build, sent):
    """sent: label -> id of the request that run sent through the sample's folder."""
    path = os.path.join(tool_folder(build), "sent-requests.json")
    try:
        with open(path, encoding="utf-8") as f:
            listed = json.load(f).get("requests", [])
    except (OSError, ValueError, AttributeError) as error:
        fail("sent list: %s cannot be read: %s" % (path, error))
        return
    numbers = {entry.get("requestNumber"): entry for entry in listed if isinstance(entry, dict)}
    for label, request_id in sorted(sent.items()):
        if request_id is None:
            fail("sent list: the %s run filed no request to look for" % label)
        elif request_id not in numbers:
            fail("sent list: %s lacks request %s of the %s run; it names %s"
                 % (path, request_id, label, sorted(n for n in numbers if n)))
        elif numbers[request_id].get("subject") != SUBJECT:
            fail("sent list: request %s has the subject %r, sent was %r"
                 % (request_id, numbers[request_id].get("subject"), SUBJECT))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True, help="scripts/run's build folder")
    options = parser.parse_args()
    if not xsession.has_display():
        print("check_first_run: needs a display; run it under xvfb-run", file=sys.stderr)
        return 2
    build = os.path.abspath(options.build)
    os.environ["BUILD_DIR"] = build

    # The tool's state that an earlier check left in this build's sample (a draft would fill
    # in the form of "fresh"); scripts/run itself keeps it from one start to the next.
    shutil.rmtree(tool_folder(build), ignore_errors=True)

    work = tempfile.mkdtemp(prefix="supportcourier-first-run-")
    failed_runs = []
    sent = {}
    runs = (("fresh", lambda label: scenario(work, build, label, [], False)),
            ("real data", lambda label: scenario(work, build, label, [], True)),
            ("forced", lambda label: scenario(work, build, label, ["--sample-data"], True)),
            ("draft kept", lambda label: draft_kept(work, build, label)))
    try:
        for label, play in runs:
            started = time.monotonic()
            before = len(failures)
            request_id = play(label)
            if label in ("fresh", "forced"):
                sent[label] = request_id
            if len(failures) != before:
                failed_runs.append(label)
            print("check_first_run: %s: %s in %.0f s" % (
                label, "passed" if len(failures) == before else "FAILED",
                time.monotonic() - started), flush=True)
        before = len(failures)
        check_sent_list(build, sent)
        if len(failures) != before:
            failed_runs.append("sent list")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("check_first_run: failed: %s" % ", ".join(failed_runs) if failed_runs
          else "check_first_run: all %d runs and the sent list passed" % len(runs))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
