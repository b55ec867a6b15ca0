#!/usr/bin/env python3
"""Installs a configured and built tree into a temporary prefix and checks what lands there;
where dpkg-deb exists, also builds the Debian package and checks its files and dependencies.
The distribution's own checks run on the result: desktop-file-validate on the desktop entry,
appstreamcli (pedantic, offline) on the metainfo and, with --lintian, lintian on the package.
Any error or warning of theirs fails, unless docs/packaging.md lists its tag as accepted (the table
under "Accepted findings of the distribution's checks"); notes and informational tags are
printed.

    check_packaging.py --build DIR --cmake CMAKE --cpack CPACK [--service] [--lintian]

--service: the build has the local support service, which must be installed too.
--lintian: run lintian on the package; meant for an optimized build (scripts/test runs it on
           scripts/run's build), where the hardening that lintian looks for is switched on.
Prints one line per failure and a summary; exits non-zero on any failure.
"""

import argparse
import configparser
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

REPOSITORY = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
METAINFO_ID = "example.halvern_rarodav.supportcourier"
DIALOG_LANGUAGES = ("de", "fr", "es")

passed = 0
failed = 0


def check(condition, message):
    global passed, failed
    if condition:
        passed += 1
    else:
        failed += 1
        print("FAIL " + message)
    return condition


def run(command, **kwargs):
    return subprocess.run(command, check=True, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          universal_newlines=True, **kwargs).stdout


def expected_files(service):
    """Installed files relative to the prefix."""
    files = ["bin/SupportCourier",
             "share/applications/supportcourier.desktop",
             "share/icons/hicolor/48x48/apps/supportcourier.png",
             "share/icons/hicolor/256x256/apps/supportcourier.png",
             "share/metainfo/%s.metainfo.xml" % METAINFO_ID,
             "share/man/man1/SupportCourier.1.gz",
             "share/doc/supportcourier/copyright",
             "share/doc/supportcourier/changelog.gz"]
    if service:
        files += ["bin/supportcourier-service", "share/man/man1/supportcourier-service.1.gz"]
    return files


def accepted_findings():
    """(tool, tag) pairs that docs/packaging.md accepts, from the table under its heading
    "Accepted findings of the distribution's checks"."""
    accepted = set()
    in_section = False
    with open(os.path.join(REPOSITORY, "docs", "packaging.md"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                in_section = "Accepted findings of the distribution's checks" in line
                continue
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            if in_section and line.startswith("|") and len(cells) >= 2:
                tag = re.fullmatch(r"`([a-z0-9.-]+)`", cells[1])
                if tag:
                    accepted.add((cells[0], tag.group(1)))
    return accepted


ACCEPTED = accepted_findings()


def judge(tool, level, tag, line):
    """Errors and warnings fail unless accepted; everything else is shown."""
    if level in ("E", "W") and (tool, tag) not in ACCEPTED:
        check(False, "%s: %s" % (tool, line))
    else:
        print("note: %s: %s" % (tool, line))


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", header[16:24])


def is_elf_executable(path):
    with open(path, "rb") as f:
        return f.read(4) == b"\x7fELF" and os.access(path, os.X_OK)


def check_desktop_entry(prefix):
    path = os.path.join(prefix, "share/applications/supportcourier.desktop")
    parser = configparser.RawConfigParser(interpolation=None, strict=True)
    parser.optionxform = str  # keys are case-sensitive
    try:
        parser.read(path, encoding="utf-8")
    except configparser.Error as error:
        check(False, "desktop entry does not parse: %s" % error)
        return
    if not check(parser.has_section("Desktop Entry"), "desktop entry has no [Desktop Entry]"):
        return
    entry = parser["Desktop Entry"]
    check(entry.get("Type") == "Application", "desktop entry type %r" % entry.get("Type"))
    check(entry.get("Name") == "SupportCourier", "desktop entry name %r" % entry.get("Name"))
    check(entry.get("Terminal") == "false", "desktop entry runs in a terminal")
    check(entry.get("Categories", "").endswith(";"), "desktop entry categories %r"
          % entry.get("Categories"))
    # The command and the icon must be what is installed beside the entry.
    command = entry.get("Exec", "").split()
    check(bool(command) and os.path.isfile(os.path.join(prefix, "bin", command[0])),
          "desktop entry starts %r, which is not installed in bin/" % entry.get("Exec"))
    icon = entry.get("Icon", "")
    for size in (48, 256):
        icon_path = os.path.join(prefix, "share/icons/hicolor/%dx%d/apps/%s.png" % (size, size, icon))
        check(png_size(icon_path) == (size, size),
              "icon %r of %d px: %r" % (icon, size, png_size(icon_path) if os.path.exists(icon_path) else "missing"))

    validator = shutil.which("desktop-file-validate")
    if validator:
        result = subprocess.run([validator, path], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                universal_newlines=True)
        check(result.returncode == 0 and not result.stdout.strip(),
              "desktop-file-validate: %s" % result.stdout.strip())
    else:
        print("note: desktop-file-validate not found (Debian package desktop-file-utils); "
              "the desktop entry was checked here only")


def check_install(options, work):
    prefix = os.path.join(work, "prefix")
    run([options.cmake, "--install", options.build, "--prefix", prefix])
    for name in expected_files(options.service):
        path = os.path.join(prefix, name)
        check(os.path.isfile(path), "not installed: %s" % name)
    for name in ("bin/SupportCourier", "bin/supportcourier-service"):
        if name in expected_files(options.service):
            path = os.path.join(prefix, name)
            check(os.path.isfile(path) and is_elf_executable(path), "not an executable: %s" % name)
    if os.path.exists(os.path.join(prefix, "share/applications/supportcourier.desktop")):
        check_desktop_entry(prefix)
    metainfo = os.path.join(prefix, "share/metainfo/%s.metainfo.xml" % METAINFO_ID)
    if os.path.exists(metainfo):
        check_metainfo(prefix, metainfo)
    return prefix


def check_metainfo(prefix, path):
    try:
        component = ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        check(False, "the metainfo does not parse: %s" % error)
        return
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    check(component.findtext("id") == METAINFO_ID, "metainfo id %r" % component.findtext("id"))
    launchable = component.findtext("launchable[@type='desktop-id']")
    check(launchable is not None
          and os.path.isfile(os.path.join(prefix, "share/applications", launchable)),
          "the metainfo launches %r, which is not installed" % launchable)
    check(any(r.get("version") == "9.1.7" for r in component.iter("release")),
          "the metainfo has no release 9.1.7")
    check(component.find("content_rating") is not None, "the metainfo has no content rating")
    for element in ("name", "summary"):
        languages = {e.get(lang) for e in component.findall(element)}
        check(set(DIALOG_LANGUAGES) <= languages,
              "the metainfo's %s is not translated to %s" % (element, ", ".join(DIALOG_LANGUAGES)))
    # The screenshots are the README's pictures: each must exist there, at the size stated.
    images = list(component.iter("image"))
    check(len(images) >= 2, "the metainfo shows %d screenshots" % len(images))
    for image in images:
        local = os.path.join(REPOSITORY, "docs", "images", os.path.basename(image.text.strip()))
        if check(os.path.isfile(local), "screenshot %s is not in docs/images/" % image.text):
            stated = (int(image.get("width", 0)), int(image.get("height", 0)))
            check(png_size(local) == stated,
                  "screenshot %s is %r, the metainfo says %r" % (local, png_size(local), stated))

    validator = shutil.which("appstreamcli")
    if not check(validator is not None, "appstreamcli not found (Debian package appstream)"):
        return
    # validate-tree also holds the metainfo against the installed desktop entry and icons.
    for command in ([validator, "validate", "--pedantic", "--no-net", "--no-color", path],
                    [validator, "validate-tree", "--pedantic", "--no-net", "--no-color", prefix]):
        result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                universal_newlines=True)
        findings = 0
        for line in result.stdout.splitlines():
            match = re.match(r"\s*([EWIP]): \S+?: ([a-z0-9-]+)", line)
            if match:
                findings += 1
                judge("appstreamcli", match.group(1), match.group(2), line.strip())
        check(result.returncode == 0 or findings > 0,
              "%s failed without a finding:\n%s" % (" ".join(command[:2]), result.stdout))


def owning_packages(binary):
    """Debian packages of the toolkit libraries the binary itself is linked with."""
    needed = set(re.findall(r"\(NEEDED\)\s+Shared library: \[(libQt6[^\]]+)\]",
                            run(["readelf", "-d", binary])))
    check(bool(needed), "%s is linked with no toolkit library" % binary)
    resolved = {}
    for line in run(["ldd", binary]).splitlines():
        match = re.match(r"\s*(\S+)\s+=>\s+(\S+)", line)
        if match:
            resolved[match.group(1)] = match.group(2)
    packages = {}
    for name in sorted(needed):
        if not check(name in resolved, "%s is not found on this system" % name):
            continue
        library = os.path.realpath(resolved[name])
        owner = subprocess.run(["dpkg", "-S", library], stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, universal_newlines=True).stdout
        if not owner:  # merged /usr: the package may list the other spelling of the path
            alternative = re.sub(r"^/usr/lib/", "/lib/", library)
            owner = subprocess.run(["dpkg", "-S", alternative], stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL, universal_newlines=True).stdout
        packages[name] = owner.split(":")[0] if owner else None
    return packages


def dependency_names(field):
    names = set()
    for clause in field.split(","):
        for alternative in clause.split("|"):
            name = alternative.strip().split(" ")[0].split(":")[0]
            if name:
                names.add(name)
    return names


def check_package(options, work, prefix):
    package_dir = os.path.join(work, "package")
    config = os.path.join(options.build, "CPackConfig.cmake")
    run([options.cpack, "-G", "DEB", "--config", config, "-B", package_dir])
    debs = [f for f in os.listdir(package_dir) if f.endswith(".deb")]
    if not check(len(debs) == 1, "cpack made %r" % debs):
        return
    deb = os.path.join(package_dir, debs[0])
    architecture = run(["dpkg", "--print-architecture"]).strip()
    check(debs[0] == "supportcourier_9.1.7_%s.deb" % architecture, "package file %s" % debs[0])

    fields = {}
    for name in ("Package", "Version", "Architecture", "Depends", "Recommends", "Maintainer",
                 "Description"):
        fields[name] = run(["dpkg-deb", "-f", deb, name]).rstrip()
    check(fields["Package"] == "supportcourier", "package name %r" % fields["Package"])
    check(fields["Version"] == "9.1.7", "package version %r" % fields["Version"])
    check(fields["Architecture"] == architecture, "package architecture %r" % fields["Architecture"])
    check(bool(fields["Maintainer"]), "package has no maintainer")

    listing = run(["dpkg-deb", "-c", deb])
    contents = {line.split()[-1].lstrip(".") for line in listing.splitlines() if line.strip()}
    for name in expected_files(options.service):
        check("/usr/" + name in contents, "not in the package: /usr/%s" % name)
    check(not any("/include/" in c or c.endswith(".a") for c in contents),
          "the package holds development files")

    depends = dependency_names(fields["Depends"])
    for library, package in sorted(owning_packages(os.path.join(prefix, "bin/SupportCourier")).items()):
        if check(package is not None, "no Debian package holds %s" % library):
            check(package in depends, "%s (package %s) is not a dependency: %s"
                  % (library, package, fields["Depends"]))
    for needed in ("libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6network6", "libqt6svg6",
                   "qt6-image-formats-plugins"):
        check(needed in depends, "%s is not a dependency: %s" % (needed, fields["Depends"]))
    check(not any(name.endswith("-dev") for name in depends),
          "development packages among the dependencies: %s" % fields["Depends"])
    check("qt6-translations-l10n" in dependency_names(fields["Recommends"]),
          "the toolkit's translations are not recommended: %r" % fields["Recommends"])
    # The extended description arrives as written in packaging/debian/description (CPack
    # quotes it through a CMake script on the way, where quotes and semicolons get lost).
    with open(os.path.join(REPOSITORY, "packaging/debian/description"), encoding="utf-8") as f:
        written = [" " + line if line.strip() else " ." for line in f.read().strip().splitlines()]
    extended = fields["Description"].splitlines()[1:]
    check(extended == written and all(len(line) <= 80 for line in extended),
          "the package's extended description differs from packaging/debian/description:\n%s"
          % fields["Description"])

    # Installed programs look their libraries up in the system's folders only.
    for name in ("bin/SupportCourier", "bin/supportcourier-service"):
        binary = os.path.join(prefix, name)
        if os.path.exists(binary):
            dynamic = run(["readelf", "-d", binary])
            check("RUNPATH" not in dynamic and "RPATH" not in dynamic,
                  "%s keeps a library search path:\n%s" % (name, dynamic))

    if options.lintian:
        check_lintian(deb)


def check_lintian(deb):
    lintian = shutil.which("lintian")
    if not check(lintian is not None, "lintian not found (Debian package lintian)"):
        return
    result = subprocess.run([lintian, "--no-cfg", "--color", "never", "--display-info",
                             "--pedantic", "--tag-display-limit", "0", deb],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            universal_newlines=True)
    findings = 0
    for line in result.stdout.splitlines():
        match = re.match(r"([EWIPXOCN]): supportcourier(?: \S+)?: ([a-z0-9.-]+)", line)
        if match:
            findings += 1
            judge("lintian", match.group(1), match.group(2), line.strip())
        elif line.strip():
            print("note: lintian: " + line.strip())
    # A non-zero status with findings means errors among them, which are judged above.
    check(result.returncode == 0 or findings > 0, "lintian failed:\n%s" % result.stdout)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--cpack", default="cpack")
    parser.add_argument("--service", action="store_true")
    parser.add_argument("--lintian", action="store_true")
    options = parser.parse_args()

    work = tempfile.mkdtemp(prefix="supportcourier-packaging-")
    try:
        prefix = check_install(options, work)
        if shutil.which("dpkg-deb") and shutil.which("dpkg"):
            check_package(options, work, prefix)
        else:
            check(not options.lintian, "dpkg-deb not found; no package for lintian")
            print("note: dpkg-deb not found; the Debian package was not built")
    except subprocess.CalledProcessError as error:
        check(False, "%s failed:\n%s" % (" ".join(error.cmd), error.output))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("check_packaging: %d passed, %d failed" % (passed, failed))
    return 0 if failed == 0 and passed > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
