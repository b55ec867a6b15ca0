#!/usr/bin/env python3
"""One client address sends many requests with archives that take long to check, another
address one small request; prints, as JSON, every answer in the order it arrived.

    fair_share.py PORT HEAVY_COUNT [HEAVY_ZIP [SOURCES]]

The service listens on 127.0.0.1 in plain HTTP. The heavy requests come from 127.0.0.2 (or are
spread over SOURCES addresses from 127.0.0.2 on), the small one from 127.0.0.100 once every
heavy body has gone out. HEAVY_ZIP, when given, is the heavy requests' archive (a compression
bomb, say) instead of one that inflates slowly. With FAIR_SHARE_TLS=1 in the environment the
requests go over TLS (to a reverse proxy in front of the service), the certificate unchecked.
With FAIR_SHARE_LEAVE=1 the heavy clients go away a moment after their bodies have gone out,
without waiting for an answer, and no small request is sent.
"""
import io
import json
import os
import socket
import ssl
import sys
import threading
import time
import zipfile

PORT = int(sys.argv[1])
HEAVY_COUNT = int(sys.argv[2])
QUERY = ("/zp-service/en.html?action=jump&jp=getsupport&os=Linux12.0__64&version=9.1.7"
         "&email=a%40example.com&name=&appid=qzc")
PROBLEM = "The scanner stops after the first page every time a batch is scanned."


def archive(inflated_mib):
    """A zip whose one entry inflates about forty times: slow to check, far from a bomb."""
    chunk = bytearray(b"A" * (1 << 20))
    chunk[::100] = os.urandom(len(chunk[::100]))
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED, compresslevel=1) as zipped:
        with zipped.open("ZP9/LogFiles/LogFile.txt", "w") as entry:
            for _ in range(inflated_mib):
                entry.write(chunk)
    return buffer.getvalue()


def request(zip_bytes):
    boundary = "fairshareboundary"
    parts = []
    for name, value in (("email", "a@example.com"), ("ticket", ""), ("subject", "Scanner"),
                        ("problem", PROBLEM), ("standalone", "1")):
        parts.append(("--%s\r\nContent-Type: text/plain\r\nContent-Disposition: form-data; "
                      "name=\"%s\"\r\n\r\n%s\r\n" % (boundary, name, value)).encode())
    parts.append(("--%s\r\nContent-Type: application/zip\r\nContent-Disposition: form-data; "
                  "name=\"zip\"; filename=\"archive.zip\"\r\n\r\n" % boundary).encode())
    body = b"".join(parts) + zip_bytes + ("\r\n--%s--\r\n" % boundary).encode()
    head = ("POST %s HTTP/1.1\r\nHost: localhost:%d\r\nConnection: close\r\n"
            "Content-Type: multipart/form-data; "
            "boundary=%s\r\nContent-Length: %d\r\n\r\n" % (QUERY, PORT, boundary, len(body)))
    return head.encode() + body


answers = []
lock = threading.Lock()


def exchange(source, payload, sent):
    try:
        connection = socket.socket()
        connection.bind((source, 0))
        connection.connect(("127.0.0.1", PORT))
        if os.environ.get("FAIR_SHARE_TLS") == "1":
            context = ssl.create_default_context()
            context.check_hostname = False
            context.verify_mode = ssl.CERT_NONE
            connection = context.wrap_socket(connection, server_hostname="localhost")
        connection.sendall(payload)
    finally:
        # Sent, or given up: either way the small request need not wait for this one.
        if sent:
            sent.release()
    reply = b""
    while True:
        try:
            piece = connection.recv(65536)
        except (ssl.SSLError, ConnectionError):
            break
        if not piece:
            break
        reply += piece
    connection.close()
    return reply


def post(source, payload, label, sent=None):
    """Records the answer; a connection the other side cut before answering has status 0."""
    try:
        reply = exchange(source, payload, sent)
    except (OSError, ssl.SSLError):
        reply = b""
    status_line, _, rest = reply.partition(b"\r\n")
    status = int(status_line.split()[1]) if len(status_line.split()) > 1 else 0
    headers, _, body = rest.partition(b"\r\n\r\n")
    retry = ""
    for line in headers.split(b"\r\n"):
        if line.lower().startswith(b"retry-after:"):
            retry = line.split(b":", 1)[1].strip().decode()
    with lock:
        answers.append({"label": label, "status": status,
                        "retryAfter": retry, "body": body.decode(errors="replace").strip()})


if len(sys.argv) > 3:
    with open(sys.argv[3], "rb") as given:
        heavy = request(given.read())
else:
    heavy = request(archive(1000))
SOURCES = int(sys.argv[4]) if len(sys.argv) > 4 else 1
small = request(archive(1))
sent = threading.Semaphore(0)
threads = [threading.Thread(target=post,
                            args=("127.0.0.%d" % (2 + i % SOURCES), heavy, "heavy", sent))
           for i in range(HEAVY_COUNT)]
if os.environ.get("FAIR_SHARE_LEAVE") == "1":
    # Every body but its last byte first, then the last bytes together: no check starts
    # before the others' bodies are in, so every check is waiting or under way when the
    # clients go, however fast this machine checks.
    connections = []
    for _ in range(HEAVY_COUNT):
        connection = socket.socket()
        connection.bind(("127.0.0.2", 0))
        connection.connect(("127.0.0.1", PORT))
        connection.sendall(heavy[:-1])
        connections.append(connection)
    for connection in connections:
        connection.sendall(heavy[-1:])
    time.sleep(0.05)
    for connection in connections:
        connection.close()
    print(json.dumps({"answers": [], "smallSeconds": 0}))
    sys.exit(0)
for thread in threads:
    thread.start()
for _ in threads:
    sent.acquire()
# The last bodies reach the service's queue.
time.sleep(0.2)
started = time.monotonic()
post("127.0.0.100", small, "small")
small_seconds = time.monotonic() - started
for thread in threads:
    thread.join()
print(json.dumps({"answers": answers, "smallSeconds": small_seconds}))
