#!/usr/bin/env python3
"""Writes the small seed corpora of the fuzz targets into fuzz/corpus/<target>/.

The seeds are committed; run this again only after changing it. Each seed is a valid or
nearly valid input of its target, so that the fuzzer starts from the interesting paths."""

import io
import os
import shutil
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")


def utf16(text):
    return text.encode("utf-16-le", "surrogatepass")


def write(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def tiny_zip(compression=zipfile.ZIP_STORED):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", compression) as archive:
        # A fixed date, so that the seeds come out the same on every run.
        entry = zipfile.ZipInfo("ZP9/LogFiles/LogFile.txt", date_time=(2024, 1, 1, 0, 0, 0))
        entry.compress_type = compression
        archive.writestr(entry, b"log line\n" * 3)
    return buffer.getvalue()


def empty_zip():
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w"):
        pass
    return buffer.getvalue()


def multipart(parts, boundary=b"zpboundary"):
    body = b""
    for name, content, filename in parts:
        body += b"--" + boundary + b"\r\n"
        disposition = b'Content-Disposition: form-data; name="' + name + b'"'
        if filename:
            disposition += b'; filename="' + filename + b'"'
            body += b"Content-Type: application/zip\r\n"
        else:
            body += b"Content-Type: text/plain\r\n"
        body += disposition + b"\r\n\r\n" + content + b"\r\n"
    return body + b"--" + boundary + b"--\r\n"


QUERY = (b"action=jump&jp=getsupport&os=Linux12.0__64&version=9.1.7&email=a@example.com"
         b"&name=J%C3%BCrgen&appid=qzc")


def request(body, path=b"/zp-service/en.html", query=QUERY, method=b"POST",
            content_type=b"multipart/form-data; boundary=zpboundary", length=None):
    head = method + b" " + path + b"?" + query + b" HTTP/1.1\r\nHost: localhost\r\n"
    head += b"Content-Type: " + content_type + b"\r\n"
    head += b"Content-Length: " + str(len(body) if length is None else length).encode() + b"\r\n"
    return head + b"\r\n" + body


def standard_parts(archive):
    return [(b"email", b"a@example.com", None), (b"ticket", b"", None),
            (b"subject", b"Scanner", None), (b"problem", b"It stops.\n", None),
            (b"standalone", b"1", None), (b"zip", archive, b"archive.zip")]


def main():
    shutil.rmtree(CORPUS, ignore_errors=True)

    for i, text in enumerate(["someone@example.com", "a@b.com\n", "x@y.z", "4711", "",
                              "j.m\u00fcller@example.com", "a@b." + "c" * 63, "A1"]):
        write("inputvalidation", "utf8-%d" % i, text.encode("utf-8"))
        write("inputvalidation", "utf16-%d" % i, utf16(text))

    for i, (selector, address, name) in enumerate([
            (3, "someone@example.com", "J\u00fcrgen M\u00fcller"),
            (1, "a@b.com", ""), (0, "", ""), (7 << 2 | 3, "x@y.org\n", "\ud800 #&=%"),
            (9 << 2 | 3, "a&b#c", "\u6771\u4eac")]):
        encoded = utf16(address)
        write("serviceurl", "url-%d" % i,
              bytes([selector, len(encoded) // 2]) + encoded + utf16(name))

    alphabet = b"abcdefghijklmnopqrstuvwxyz0123456789PNGJ"

    def suffixes(*names):
        out = b""
        for name in names:
            out += bytes([len(name)]) + bytes(alphabet.index(c) for c in name)
        return bytes([len(names)]), out

    for i, (mode_extra, names, urls) in enumerate([
            (0, [b"png", b"jpg"], b"file:///tmp/Photo.JPG"),
            (0, [b"png", b"jpg"], b"file:///tmp/notes.txt\x01file:///tmp/b.png"),
            (0, [], b"https://example.com/x.png"),
            (8, [b"png"], b"file:///tmp/archive.png.zip\r\nfile:///tmp/a.png\r\n"),
            (8, [b"png"], b"file:///tmp\r\n"),
            (16, [b"png", b"tiff"], b"file:///tmp/image.tar.png"),
            (32, [b"png"], b"file:///tmp/left.png")]):
        count, encoded = suffixes(*names)
        write("droparea", "drop-%d" % i, bytes([count[0] | mode_extra]) + encoded + urls)

    for i, text in enumerate(["file:C:/x", "scnr:abc", "FILE:C:/x", "C:/x", "file:",
                              "file:/home/user/.config"]):
        write("locationprefix", "utf8-%d" % i, text.encode("utf-8"))
        write("locationprefix", "utf16-%d" % i, utf16(text))

    archive = tiny_zip()
    write("servicerequest", "accepted", request(multipart(standard_parts(archive))))
    ranged = request(multipart(standard_parts(archive)))
    write("servicerequest", "accepted-with-range",
          ranged.replace(b"Host: localhost\r\n", b"Host: localhost\r\nRange: bytes=0-1\r\n", 1))
    write("servicerequest", "expect-continue",
          ranged.replace(b"Host: localhost\r\n",
                         b"Host: localhost\r\nExpect: 100-continue\r\n", 1))
    write("servicerequest", "refused-with-range",
          request(b"", path=b"/upload").replace(b"Host: localhost\r\n",
                                                b"Host: localhost\r\nRange: bytes=0-1\r\n", 1))
    write("servicerequest", "get", b"GET /zp-service/en.html HTTP/1.1\r\nHost: localhost\r\n\r\n")
    write("servicerequest", "too-large", request(b"", length=10 ** 9))
    write("servicerequest", "unknown-page", request(b"", path=b"/upload"))
    parts = standard_parts(archive)
    parts[0] = (b"Email", b"a@example.com", None)
    write("servicerequest", "wrong-part-name", request(multipart(parts)))
    write("servicerequest", "not-multipart",
          request(b"email=a@example.com", content_type=b"application/x-www-form-urlencoded"))
    write("servicerequest", "unterminated",
          request(multipart(standard_parts(archive))[:-16]))

    write("servicezip", "stored", archive)
    write("servicezip", "deflated", tiny_zip(zipfile.ZIP_DEFLATED))
    write("servicezip", "empty", empty_zip())


if __name__ == "__main__":
    main()
