#!/usr/bin/env python3
"""Reads the resources of a Windows executable back from the file, without Windows.

    check_resources.py EXE ICO

Checks what a Windows loader and Explorer take from the file: a 64-bit program for the
Windows subsystem, the version resource (file and product version 9.1.7.0, the company and
product names), the manifest (execution level asInvoker, common controls version 6) and the
icon group, whose images must be those of ICO. Parses the PE format itself (standard library
only). Prints one line per failure and a summary; exits non-zero on any failure.
"""

import struct
import sys
import xml.etree.ElementTree as ElementTree

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
EXPECTED_VERSION = (9, 1, 7, 0)
EXPECTED_STRINGS = {
    "CompanyName": "Halvern Rarodav",
    "ProductName": "SupportCourier",
    "FileVersion": "9.1.7.0",
    "ProductVersion": "9.1.7.0",
    "OriginalFilename": "SupportCourier.exe",
}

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


# --------------------------------------------------------------------------- PE file

class PeFile:
    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise ValueError("no MZ header")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("no PE signature")
        (self.machine, sections, _time, _symbols, _count, optional_size,
         _characteristics) = struct.unpack_from("<HHIIIHH", data, pe + 4)
        optional = pe + 24
        self.magic = struct.unpack_from("<H", data, optional)[0]
        self.subsystem = struct.unpack_from("<H", data, optional + 68)[0]
        directories = optional + (112 if self.magic == 0x20B else 96)
        self.resource_rva, self.resource_size = struct.unpack_from("<II", data, directories + 2 * 8)
        self.sections = []
        table = optional + optional_size
        for i in range(sections):
            _name, virtual_size, rva, raw_size, raw_offset = struct.unpack_from(
                "<8sIIII", data, table + 40 * i)
            self.sections.append((rva, max(virtual_size, raw_size), raw_offset))

    def offset(self, rva):
        for start, size, raw in self.sections:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError("address 0x%x is in no section" % rva)

    def resources(self):
        """{type: {name: {language: bytes}}}; names and types are ints or strings."""
        if not self.resource_rva:
            return {}
        base = self.offset(self.resource_rva)

        def name_of(field):
            if field & 0x80000000:
                at = base + (field & 0x7FFFFFFF)
                length = struct.unpack_from("<H", self.data, at)[0]
                return self.data[at + 2:at + 2 + 2 * length].decode("utf-16-le")
            return field

        def directory(at, depth):
            named, numbered = struct.unpack_from("<HH", self.data, at + 12)
            out = {}
            for i in range(named + numbered):
                field, target = struct.unpack_from("<II", self.data, at + 16 + 8 * i)
                if target & 0x80000000:
                    out[name_of(field)] = directory(base + (target & 0x7FFFFFFF), depth + 1)
                else:
                    rva, size, _codepage, _reserved = struct.unpack_from(
                        "<IIII", self.data, base + target)
                    start = self.offset(rva)
                    out[name_of(field)] = self.data[start:start + size]
            return out

        return directory(base, 0)


def only_language(entry):
    """The data of a resource that exists in one language, else None."""
    if not isinstance(entry, dict) or len(entry) != 1:
        return None
    return next(iter(entry.values()))


# --------------------------------------------------------------------------- version

def align4(offset):
    return (offset + 3) & ~3


def version_node(data, at):
    """(key, value, children, end) of one node of a version resource."""
    length, value_length, kind = struct.unpack_from("<HHH", data, at)
    end = at + length
    key_start = at + 6
    key_end = key_start
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[key_start:key_end].decode("utf-16-le")
    value_start = align4(key_end + 2)
    if kind == 1:   # text, length in characters with the terminator
        value = data[value_start:value_start + 2 * value_length].decode("utf-16-le").rstrip("\0")
        value_end = value_start + 2 * value_length
    else:
        value = data[value_start:value_start + value_length]
        value_end = value_start + value_length
    children = []
    child = align4(value_end)
    while child < end:
        node = version_node(data, child)
        children.append(node)
        child = align4(node[3])
    return key, value, children, end


def check_version(resources):
    data = only_language(resources.get(RT_VERSION, {}).get(1))
    if not check(data is not None, "no version resource with id 1 in one language"):
        return
    key, fixed, children, _end = version_node(data, 0)
    check(key == "VS_VERSION_INFO", "version resource key is %r" % key)
    if not check(len(fixed) == 52, "fixed version information is %d bytes" % len(fixed)):
        return
    (signature, _struct_version, file_ms, file_ls, product_ms, product_ls, _mask, _flags,
     _os, file_type, _subtype, _date_ms, _date_ls) = struct.unpack("<13I", fixed)
    check(signature == 0xFEEF04BD, "fixed version signature 0x%08x" % signature)
    file_version = (file_ms >> 16, file_ms & 0xFFFF, file_ls >> 16, file_ls & 0xFFFF)
    product_version = (product_ms >> 16, product_ms & 0xFFFF, product_ls >> 16, product_ls & 0xFFFF)
    check(file_version == EXPECTED_VERSION, "file version %r" % (file_version,))
    check(product_version == EXPECTED_VERSION, "product version %r" % (product_version,))
    check(file_type == 1, "file type %d, not an application" % file_type)

    strings = {}
    translations = []
    for child_key, _value, grandchildren, _ in children:
        if child_key == "StringFileInfo":
            for table_key, _v, entries, _e in grandchildren:
                check(table_key.upper() == "040904B0", "string table %r" % table_key)
                for name, text, _c, _x in entries:
                    strings[name] = text
        elif child_key == "VarFileInfo":
            for name, value, _c, _x in grandchildren:
                if name == "Translation":
                    translations += [struct.unpack_from("<HH", value, i)
                                     for i in range(0, len(value), 4)]
    for name, expected in EXPECTED_STRINGS.items():
        check(strings.get(name) == expected,
              "version text %s is %r, expected %r" % (name, strings.get(name), expected))
    check(translations == [(0x0409, 1200)], "translations %r" % translations)


# --------------------------------------------------------------------------- manifest

def check_manifest(resources):
    data = only_language(resources.get(RT_MANIFEST, {}).get(1))
    if not check(data is not None, "no manifest with id 1 in one language"):
        return
    try:
        root = ElementTree.fromstring(data)
    except ElementTree.ParseError as error:
        check(False, "manifest is no well-formed XML: %s" % error)
        return

    def local(tag):
        return tag.rsplit("}", 1)[-1]

    levels = [e.attrib for e in root.iter() if local(e.tag) == "requestedExecutionLevel"]
    check(len(levels) == 1, "%d requested execution levels" % len(levels))
    if levels:
        check(levels[0].get("level") == "asInvoker", "execution level %r" % levels[0].get("level"))
        check(levels[0].get("uiAccess", "false") == "false", "uiAccess requested")

    controls = []
    for dependent in (e for e in root.iter() if local(e.tag) == "dependentAssembly"):
        for identity in (e for e in dependent if local(e.tag) == "assemblyIdentity"):
            if identity.get("name") == "Microsoft.Windows.Common-Controls":
                controls.append(identity.attrib)
    check(len(controls) == 1, "%d dependencies on the common controls" % len(controls))
    if controls:
        check(controls[0].get("version") == "6.0.0.0",
              "common controls version %r" % controls[0].get("version"))
        check(controls[0].get("publicKeyToken", "").lower() == "6595b64144ccf1df",
              "common controls key token %r" % controls[0].get("publicKeyToken"))
        check(controls[0].get("type") == "win32", "common controls type %r" % controls[0].get("type"))


# --------------------------------------------------------------------------- icons

def ico_images(data):
    """[(width, height, bit count, image bytes)] of an .ico file."""
    _reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if kind != 1:
        raise ValueError("not an icon file")
    images = []
    for i in range(count):
        width, height, _colours, _reserved, _planes, bits, size, offset = struct.unpack_from(
            "<BBBBHHII", data, 6 + 16 * i)
        images.append((width or 256, height or 256, bits, data[offset:offset + size]))
    return images


def check_icons(resources, ico_path):
    with open(ico_path, "rb") as f:
        expected = ico_images(f.read())
    check(len(expected) >= 4, "the icon file has only %d images" % len(expected))

    groups = resources.get(RT_GROUP_ICON, {})
    if not check(len(groups) == 1, "%d icon groups, expected one" % len(groups)):
        return
    group_id = next(iter(groups))
    # The name the toolkit's Windows platform plug-in loads the window class's icon by.
    check(group_id == "IDI_ICON1", "icon group id %r" % group_id)
    group = only_language(groups[group_id])
    if not check(group is not None, "icon group in several languages"):
        return
    _reserved, kind, count = struct.unpack_from("<HHH", group, 0)
    check(kind == 1 and len(group) == 6 + 14 * count, "malformed icon group")

    icons = resources.get(RT_ICON, {})
    found = []
    for i in range(count):
        width, height, _colours, _reserved, _planes, bits, size, icon_id = struct.unpack_from(
            "<BBBBHHIH", group, 6 + 14 * i)
        image = only_language(icons.get(icon_id))
        if not check(image is not None, "icon %d of the group is missing" % icon_id):
            continue
        check(len(image) == size, "icon %d: %d bytes, the group says %d" % (icon_id, len(image), size))
        found.append((width or 256, height or 256, bits, image))
    check(sorted(found) == sorted(expected),
          "the group's images differ from the icon file: %r against %r"
          % ([f[:3] for f in found], [e[:3] for e in expected]))
    sizes = {f[0] for f in found}
    check({16, 32, 48, 256} <= sizes, "icon sizes %r" % sorted(sizes))
    big = [f for f in found if f[0] == 256]
    check(bool(big) and big[0][3].startswith(b"\x89PNG\r\n\x1a\n"), "256 px icon is not PNG")


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    with open(sys.argv[1], "rb") as f:
        pe = PeFile(f.read())
    check(pe.machine == 0x8664, "machine 0x%04x, not x86-64" % pe.machine)
    check(pe.magic == 0x20B, "optional header magic 0x%x, not PE32+" % pe.magic)
    check(pe.subsystem == 2, "subsystem %d, not the Windows GUI" % pe.subsystem)
    resources = pe.resources()
    check_version(resources)
    check_manifest(resources)
    check_icons(resources, sys.argv[2])
    print("check_resources: %d passed, %d failed" % (passed, failed))
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
