#!/usr/bin/env python3
"""The project's scripts and helper programs refuse what they do not know.

    check_command_line.py --source DIR --fakehome PROGRAM [--program PROGRAM ...]

supportcourier-fakehome writes only into the XDG_DATA_HOME it is given, never over a file that
is there, and nothing at all when its arguments or its environment are wrong. Every script of
DIR/scripts and every PROGRAM answers --help with its usage on standard output and exit code 0,
and an option it does not know with exit code 2; neither of them may do anything else.

Each run has a temporary folder of its own, with HOME and the XDG folders in it, and must leave
it as it was unless it is meant to write. The scripts run with a PATH whose package, build and
display tools (apt-get, sudo, dpkg-query, cmake, xvfb-run, ...) only note that they were called:
a script that installs or builds anything before it reads its options is caught there.
Exits non-zero on any failure.
"""

import argparse
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile

TIMEOUT_S = 60

SCRIPTS = ("run", "test", "install-deps", "helpdesk", "bench", "fuzz", "update-translations",
           "make-screenshots", "build-qt-windows", "check-layout", "make-images.py",
           "make-app-icon.py")

# What a script must not reach while it only reads its options.
STUBBED_TOOLS = ("apt-get", "apt", "sudo", "dpkg-query", "cmake", "ctest", "ninja", "make",
                 "xvfb-run", "xdotool", "lupdate", "clang++", "clang++-14", "hyperfine",
                 "unshare", "systemctl", "pg_ctlcluster", "postfix", "wine", "x86_64-w64-mingw32-g++")

USAGE_LINE = re.compile(r"^usage\b", re.IGNORECASE | re.MULTILINE)

# A small fake home: two logs and three preference files per edition.
SMALL = ["--megabytes", "0.2", "--log-files", "4", "--pref-files", "2"]
SMALL_FILES = {
    "Halvern Rarodav/%s/%s" % (edition, name)
    for edition in ("Zephane 9", "Zephane 9 Vivid")
    for name in ("LogFile.txt", "PrevLogFiles/LogFile_001.txt", "Prefs/settings_00.xml",
                 "Prefs/settings_01.xml", "Prefs/settings_01.xml.bak")
}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL " + message, flush=True)


def snapshot(root):
    """Every path below root with what it is: a folder, a link and its target, or a file and
    the digest of its content."""
    found = {}
    for directory, folders, files in os.walk(root):
        for name in folders + files:
            path = os.path.join(directory, name)
            relative = os.path.relpath(path, root)
            if os.path.islink(path):
                found[relative] = ("link", os.readlink(path))
            elif os.path.isdir(path):
                found[relative] = ("folder",)
            else:
                with open(path, "rb") as f:
                    found[relative] = ("file", hashlib.sha256(f.read()).hexdigest())
    return found


def changes(before, after):
    return sorted(set(before.items()) ^ set(after.items()))


class Sandbox:
    """A temporary folder with a home, a data folder apart from it, a working folder and the
    stubbed tools; removed at the end."""

    def __init__(self, stub_log=None):
        self.root = tempfile.mkdtemp(prefix="supportcourier-command-line-")
        self.home = os.path.join(self.root, "home")
        self.data = os.path.join(self.root, "data")
        self.work = os.path.join(self.root, "work")
        self.runtime = os.path.join(self.root, "runtime")
        for folder in (self.home, self.data, self.work, self.runtime):
            os.makedirs(folder)
        os.chmod(self.runtime, 0o700)
        # The stubs and their log live outside the root, which the runs must leave alone.
        self.tools = tempfile.mkdtemp(prefix="supportcourier-command-line-tools-")
        self.stub_log = os.path.join(self.tools, "called.log")
        stubs = os.path.join(self.tools, "bin")
        os.makedirs(stubs)
        for tool in STUBBED_TOOLS:
            path = os.path.join(stubs, tool)
            with open(path, "w") as f:
                f.write('#!/bin/sh\necho "%s $*" >>"%s"\nexit 1\n' % (tool, self.stub_log))
            os.chmod(path, 0o755)
        self.path = stubs + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin")

    def environment(self, data_home="data"):
        env = {name: value for name, value in os.environ.items()
               if not name.startswith(("XDG_", "SUPPORTCOURIER_", "HELPDESK_"))
               and name not in ("BUILD_DIR", "TEMP", "TMPDIR", "LUPDATE", "QT_WINDOWS_DIR")}
        env.update(HOME=self.home, PATH=self.path, TMPDIR=os.path.join(self.root, "work"),
                   XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                   XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
                   XDG_RUNTIME_DIR=self.runtime, QT_QPA_PLATFORM="offscreen")
        if data_home == "data":
            env["XDG_DATA_HOME"] = self.data
        elif data_home == "relative":
            env["XDG_DATA_HOME"] = "relative-data"
        return env

    def run(self, command, env):
        try:
            return subprocess.run(command, cwd=self.work, env=env, stdin=subprocess.DEVNULL,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                  universal_newlines=True, timeout=TIMEOUT_S)
        except subprocess.TimeoutExpired:
            return None

    def tools_called(self):
        if not os.path.exists(self.stub_log):
            return ""
        with open(self.stub_log) as f:
            return f.read().strip()

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)
        shutil.rmtree(self.tools, ignore_errors=True)


# ---- supportcourier-fakehome -------------------------------------------------------------

def existing_file(relative, content=b"the user's own log\n"):
    def prepare(box):
        path = os.path.join(box.data, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(content)
        return path
    return prepare


def dangling_link(relative):
    def prepare(box):
        path = os.path.join(box.data, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        os.symlink(os.path.join(box.root, "outside", "target.txt"), path)
        return path
    return prepare


# label, arguments, XDG_DATA_HOME ("data", "unset" or "relative"), fixture, exit code. Every
# run but a successful one must leave the sandbox exactly as the fixture made it.
FAKEHOME_CASES = (
    ("--help", ["--help"], "data", None, 0),
    ("-h", ["-h"], "data", None, 0),
    ("an unknown option", ["--bogus"], "data", None, 2),
    ("an option that only begins like --help", ["--help-me"], "data", None, 2),
    ("a stray word", ["stray"], "data", None, 2),
    ("a stray word after good options", SMALL + ["stray"], "data", None, 2),
    ("an option without its value", ["--log-files"], "data", None, 2),
    ("a value that is no number", ["--megabytes", "lots"], "data", None, 2),
    ("a value that is not a number either", ["--megabytes", "nan"], "data", None, 2),
    ("no size at all", ["--megabytes", "0"], "data", None, 2),
    ("an odd number of logs", ["--log-files", "3"], "data", None, 2),
    ("a fraction of preference files", ["--pref-files", "1.5"], "data", None, 2),
    ("no XDG_DATA_HOME", SMALL, "unset", None, 2),
    ("a relative XDG_DATA_HOME", SMALL, "relative", None, 2),
    ("the current log exists",
     SMALL, "data", existing_file("Halvern Rarodav/Zephane 9 Vivid/LogFile.txt"), 1),
    ("the last file it would write exists",
     SMALL, "data",
     existing_file("Halvern Rarodav/Zephane 9 Vivid/Prefs/settings_01.xml.bak", b"<keep/>\n"), 1),
    ("a dangling link where an earlier log goes",
     SMALL, "data", dangling_link("Halvern Rarodav/Zephane 9/PrevLogFiles/LogFile_001.txt"), 1),
    ("a normal run", SMALL, "data", None, 0),
)


def check_fakehome_case(fakehome, label, arguments, data_home, fixture, code):
    box = Sandbox()
    try:
        named = fixture(box) if fixture else None
        before = snapshot(box.root)
        result = box.run([fakehome] + arguments, box.environment(data_home))
        after = snapshot(box.root)
        where = "supportcourier-fakehome, %s (%s)" % (label, " ".join(arguments))
        if result is None:
            fail("%s: still running after %d s" % (where, TIMEOUT_S))
            return
        if result.returncode != code:
            fail("%s: exit code %d, not %d; stderr: %s"
                 % (where, result.returncode, code, result.stderr.strip()))
        if code != 0:
            if changes(before, after):
                fail("%s: refused, yet changed %s" % (where, changes(before, after)))
            if not result.stderr.strip():
                fail("%s: refused without a word on stderr" % where)
            if named and named not in result.stderr:
                fail("%s: the refusal does not name %s: %s" % (where, named, result.stderr.strip()))
        elif arguments[0] in ("--help", "-h"):
            if not USAGE_LINE.search(result.stdout):
                fail("%s: no usage line on stdout: %r" % (where, result.stdout[:200]))
            if "XDG_DATA_HOME" not in result.stdout:
                fail("%s: the usage does not say that XDG_DATA_HOME is needed" % where)
            if changes(before, after):
                fail("%s: changed %s" % (where, changes(before, after)))
        else:
            written = {path for path, kind in snapshot(box.data).items() if kind[0] == "file"}
            if written != SMALL_FILES:
                fail("%s: wrote %s, expected %s" % (where, sorted(written), sorted(SMALL_FILES)))
            outside = {path for path, _ in changes(before, after)
                       if not path.startswith("data" + os.sep)}
            if outside:
                fail("%s: wrote outside XDG_DATA_HOME: %s" % (where, sorted(outside)))
            summary = dict(item.split("=", 1) for item in result.stdout.split() if "=" in item)
            logs = [os.path.join(box.data, p) for p in written if "LogFile" in p]
            if summary.get("files") != "4" or summary.get("pref_files") != "6" \
                    or summary.get("log_bytes") != str(sum(os.path.getsize(p) for p in logs)):
                fail("%s: the summary %r does not fit the files written"
                     % (where, result.stdout.strip()))
    finally:
        box.remove()


# ---- --help and unknown options of every script and program --------------------------------

def check_command(name, command):
    """command --help: usage on stdout, exit 0; command --no-such-option: exit 2; neither
    calls a stubbed tool or writes into the sandbox."""
    for option, code in (("--help", 0), ("--no-such-option", 2)):
        box = Sandbox()
        try:
            before = snapshot(box.root)
            result = box.run(command + [option], box.environment())
            after = snapshot(box.root)
            where = "%s %s" % (name, option)
            if result is None:
                fail("%s: still running after %d s" % (where, TIMEOUT_S))
                continue
            if result.returncode != code:
                fail("%s: exit code %d, not %d; stdout: %r; stderr: %r"
                     % (where, result.returncode, code, result.stdout[:300],
                        result.stderr[:300]))
            if code == 0 and not USAGE_LINE.search(result.stdout):
                fail("%s: no line starting with \"usage\" on stdout: %r"
                     % (where, result.stdout[:300]))
            if code != 0 and not result.stderr.strip():
                fail("%s: refused without a word on stderr" % where)
            if box.tools_called():
                fail("%s: ran %s" % (where, box.tools_called().replace("\n", "; ")))
            if changes(before, after):
                fail("%s: changed %s" % (where, changes(before, after)))
        finally:
            box.remove()


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--source", required=True, help="the repository")
    parser.add_argument("--fakehome", required=True, help="supportcourier-fakehome")
    parser.add_argument("--program", action="append", default=[],
                        help="a helper program whose --help is checked (repeatable)")
    options = parser.parse_args()

    for case in FAKEHOME_CASES:
        check_fakehome_case(os.path.abspath(options.fakehome), *case)

    commands = [("scripts/" + script, [os.path.join(os.path.abspath(options.source), "scripts",
                                                    script)])
                for script in SCRIPTS]
    commands += [(os.path.basename(program), [os.path.abspath(program)])
                 for program in [options.fakehome] + options.program]
    for name, command in commands:
        check_command(name, command)

    print("check_command_line: %d fake home cases, %d scripts and programs: %s"
          % (len(FAKEHOME_CASES), len(commands), "%d failures" % len(failures) if failures
             else "passed"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
