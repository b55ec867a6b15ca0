#!/usr/bin/env python3
"""Restoring the Qt for Windows from an archive with scripts/build-qt-windows.

    check_qt_archive.py SCRIPT

Packs a small stand-in for the installed Qt with --pack, then restores variants of that archive
with --from-archive ... --no-build into a fresh folder: only the archive whose checksum holds,
whose stamp equals the one the script computes now and whose entries stay inside its one top
folder is restored; every other one is refused with exit code 3 and leaves the folder as it was.
Everything happens in a temporary folder (QT_WINDOWS_DIR, XDG_CACHE_HOME); nothing is built.
"""

import hashlib
import io
import os
import subprocess
import sys
import tarfile
import tempfile
from pathlib import Path

TOP = "qt-6.4.2-mingw64"
STAMP = "supportcourier-qt.stamp"


class CheckFailed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise CheckFailed(message)


def run(script, work, *arguments, prefix):
    env = dict(os.environ, XDG_CACHE_HOME=str(work / "cache"), QT_WINDOWS_DIR=str(prefix))
    env.pop("SUPPORTCOURIER_QT_ARCHIVE", None)
    return subprocess.run([script, *arguments], env=env, stdin=subprocess.DEVNULL,
                          capture_output=True, text=True, timeout=300)


def write_checksum(archive):
    digest = hashlib.sha256(archive.read_bytes()).hexdigest()
    Path(f"{archive}.sha256").write_text(f"{digest}  {archive.name}\n")


def make_tar(archive, members):
    """members: (name, kind, content) with kind 'file', 'dir' or 'symlink'."""
    with tarfile.open(archive, "w:xz") as tar:
        for name, kind, content in members:
            info = tarfile.TarInfo(name)
            if kind == "dir":
                info.type, info.mode = tarfile.DIRTYPE, 0o755
                tar.addfile(info)
            elif kind == "symlink":
                info.type, info.linkname = tarfile.SYMTYPE, content
                tar.addfile(info)
            else:
                info.size = len(content)
                tar.addfile(info, io.BytesIO(content))
    write_checksum(archive)


def main():
    script = Path(sys.argv[1]).resolve()
    with tempfile.TemporaryDirectory() as scratch:
        work = Path(scratch)
        result = run(script, work, "--stamp", prefix=work / "unused")
        check(result.returncode == 0, f"--stamp failed: {result.stderr}")
        stamp = result.stdout.encode()
        check(stamp.startswith(b"qt6-base 6.4.2+") and b"-DFEATURE_schannel=ON" in stamp,
              f"unexpected stamp {stamp!r}")

        # A stand-in for an installed Qt, in a folder of another name, packed by the script.
        installed = work / "elsewhere" / "my-qt"
        (installed / "bin").mkdir(parents=True)
        (installed / "bin" / "Qt6Core.dll").write_bytes(b"MZ core")
        (installed / STAMP).write_bytes(stamp)
        packed = work / "packed" / "qt.tar.xz"
        result = run(script, work, "--pack", str(packed), prefix=installed)
        check(result.returncode == 0, f"--pack failed: {result.stderr}")
        with tarfile.open(packed) as tar:
            names = tar.getnames()
        check(names == [TOP, f"{TOP}/bin", f"{TOP}/bin/Qt6Core.dll", f"{TOP}/{STAMP}"],
              f"packed entries {names}")
        check(Path(f"{packed}.sha256").read_text().split()
              == [hashlib.sha256(packed.read_bytes()).hexdigest(), packed.name],
              "the checksum file does not name the archive's checksum")

        good = [(TOP, "dir", None), (f"{TOP}/bin", "dir", None),
                (f"{TOP}/bin/Qt6Core.dll", "file", b"MZ core"), (f"{TOP}/{STAMP}", "file", stamp)]
        other_stamp = stamp.replace(b"-DFEATURE_sql=OFF", b"-DFEATURE_sql=ON")
        check(other_stamp != stamp, "the stamp lists no -DFEATURE_sql=OFF to change")

        def other_checksum(archive):
            # A sound archive, but not the one the checksum was made for.
            Path(f"{archive}.sha256").write_text(
                Path(f"{packed}.sha256").read_text().replace(packed.name, archive.name))

        def no_checksum(archive):
            Path(f"{archive}.sha256").unlink()

        cases = [
            # tag, members (None: the packed archive), change after checksumming, restored
            ("packed by the script", None, None, True),
            ("written by another tool", good, None, True),
            ("changed after checksumming", good + [(f"{TOP}/bin/extra.dll", "file", b"x")],
             other_checksum, False),
            ("without checksum file", None, no_checksum, False),
            ("stamp of other options",
             good[:3] + [(f"{TOP}/{STAMP}", "file", other_stamp)], None, False),
            ("without stamp", good[:3], None, False),
            ("entry beside the top folder", good + [("evil.dll", "file", b"x")], None, False),
            ("entry climbing out", good + [(f"{TOP}/../evil.dll", "file", b"x")], None, False),
            ("symbolic link", good + [(f"{TOP}/bin/link", "symlink", "/etc/passwd")], None,
             False),
        ]
        failures = []
        for tag, members, change, restored in cases:
            case = work / "cases" / tag.replace(" ", "-")
            case.mkdir(parents=True)
            archive = case / "qt-6.4.2-mingw64.tar.xz"
            if members is None:
                archive.write_bytes(packed.read_bytes())
                Path(f"{archive}.sha256").write_text(Path(f"{packed}.sha256").read_text())
            else:
                make_tar(archive, members)
            if change:
                change(archive)
            # An out-of-date install is in place: a refused archive must leave it alone.
            prefix = case / "install" / TOP
            prefix.mkdir(parents=True)
            (prefix / STAMP).write_bytes(b"older stamp\n")
            result = run(script, work, "--from-archive", str(archive), "--no-build",
                         prefix=prefix)
            try:
                if restored:
                    check(result.returncode == 0, f"exit code {result.returncode}: "
                          f"{result.stdout}{result.stderr}")
                    check((prefix / STAMP).read_bytes() == stamp, "stamp not restored")
                    check((prefix / "bin" / "Qt6Core.dll").read_bytes() == b"MZ core",
                          "file not restored")
                    again = run(script, work, "--from-archive", str(archive), "--no-build",
                                prefix=prefix)
                    check(again.returncode == 0 and "up to date" in again.stdout,
                          f"a second run restored again: {again.stdout}")
                else:
                    check(result.returncode == 3, f"exit code {result.returncode}, not 3: "
                          f"{result.stdout}{result.stderr}")
                    check("not restoring" in result.stdout, f"no reason given: {result.stdout}")
                    check(sorted(p.name for p in prefix.iterdir()) == [STAMP]
                          and (prefix / STAMP).read_bytes() == b"older stamp\n",
                          "the installed folder was changed")
                    check(not (case / "install" / "evil.dll").exists()
                          and not (case / "evil.dll").exists(), "an entry escaped")
                check([p.name for p in prefix.parent.iterdir()] == [TOP],
                      f"left-overs beside the install: {list(prefix.parent.iterdir())}")
                print(f"ok   {tag}")
            except CheckFailed as failure:
                print(f"FAIL {tag}: {failure}")
                failures.append(tag)
        return 1 if failures else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except CheckFailed as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
