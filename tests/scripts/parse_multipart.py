#!/usr/bin/env python3
"""Parses a multipart/form-data body with the standard library's email package.

Usage: parse_multipart.py CONTENT_TYPE BODY_FILE

Prints JSON: {"parts": [{"headers": [[name, value], ...], "body": base64,
"zip": [{"name": ..., "data": base64}, ...]}]}. "zip" is present for parts whose body is a
zip archive that Python's zipfile can read (every entry is read, so CRC errors show).
"""
import base64
import email
import email.policy
import io
import json
import sys
import zipfile


def main():
    content_type, body_file = sys.argv[1], sys.argv[2]
    with open(body_file, "rb") as f:
        body = f.read()

    # compat32 keeps header values exactly as sent, without refolding or decoding.
    message = email.message_from_bytes(
        b"Content-Type: " + content_type.encode("ascii") + b"\r\n\r\n" + body,
        policy=email.policy.compat32,
    )
    if not message.is_multipart():
        print(json.dumps({"error": "not a multipart body"}))
        return 1
    if message.defects:
        print(json.dumps({"error": "defects: " + ", ".join(type(d).__name__ for d in message.defects)}))
        return 1

    parts = []
    for part in message.get_payload():
        data = part.get_payload(decode=True) or b""
        entry = {
            "headers": [[name, value] for name, value in part.items()],
            "body": base64.b64encode(data).decode("ascii"),
        }
        if data[:4] == b"PK\x03\x04":
            try:
                with zipfile.ZipFile(io.BytesIO(data)) as archive:
                    entry["zip"] = [
                        {"name": info.filename,
                         "data": base64.b64encode(archive.read(info)).decode("ascii")}
                        for info in archive.infolist()
                    ]
            except zipfile.BadZipFile as error:
                entry["zipError"] = str(error)
        parts.append(entry)
    print(json.dumps({"parts": parts}))
    return 0


if __name__ == "__main__":
    sys.exit(main())
