#!/usr/bin/env python3
"""The service's hand-off to a real helpdesk, end to end.

Runs the built service against the helpdesk of `scripts/helpdesk up` (its request-tracking
system's REST 2 interface and its mail server, delivering into one Maildir) and checks, for
what the service files: one ticket and one mail per request, with the fields, custom fields
and both attachments byte-equal, however often a request arrives, through outages, a kill
in the middle of a hand-off and a refused token.

    check_forwarding.py --service BIN --helpdesk-env FILE --picture JPEG [unittest options]

FILE holds the NAME=value lines `scripts/helpdesk up` prints. Outages, lost answers and slow
links come from a relay of this script's own between the service and the helpdesk, so the
helpdesk itself stays up for the other cases.
"""

import argparse
import base64
import email
import email.policy
import hashlib
import http.client
import http.server
import io
import json
import os
import re
import shlex
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse
import urllib.request
import uuid
import zipfile

HELPDESK = {}
SERVICE = ""
PICTURE = b""
# How long a hand-off may take once its destination is reachable (the 30 s).
HANDOFF_SECONDS = 30


def read_helpdesk_values(path):
    values = {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            words = shlex.split(line)
            if len(words) == 1 and "=" in words[0]:
                name, value = words[0].split("=", 1)
                values[name] = value
    return values


class Relay:
    """A TCP relay on a loopback port of its own in front of host:port. It can be down
    (connections refused), slow (client bytes at `rate` bytes a second) or hold the server's
    bytes back for `hold` seconds, as a link whose answers get lost would."""

    def __init__(self, host, port, drop_on_cut=False):
        self.target = (host, port)
        self.rate = 0
        self.hold = 0.0
        # Whether what the client sent before it was cut off is dropped instead of passed on:
        # a mail path passes on whole messages only, while an HTTP proxy may pass on what it
        # holds of a request whose client is gone.
        self.drop_on_cut = drop_on_cut
        self.sent = 0  # client bytes passed on
        self._lock = threading.Lock()
        self._listener = None
        self._connections = []
        probe = socket.socket()
        probe.bind(("127.0.0.1", 0))
        self.port = probe.getsockname()[1]
        probe.close()
        self.up()

    def up(self):
        listener = socket.socket()
        listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        listener.bind(("127.0.0.1", self.port))
        listener.listen(16)
        self._listener = listener
        threading.Thread(target=self._accept, args=(listener,), daemon=True).start()

    def down(self):
        listener, self._listener = self._listener, None
        if listener:
            # Wakes the accepting thread; a close alone would leave the port listening.
            try:
                listener.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            listener.close()
        with self._lock:
            for connection in self._connections:
                try:
                    connection.close()
                except OSError:
                    pass
            self._connections.clear()

    def _accept(self, listener):
        while True:
            try:
                client, _ = listener.accept()
            except OSError:
                return
            try:
                server = socket.create_connection(self.target, timeout=10)
                server.settimeout(None)
            except OSError:
                client.close()
                continue
            with self._lock:
                self._connections += [client, server]
            threading.Thread(target=self._pipe, args=(client, server, True), daemon=True).start()
            threading.Thread(target=self._pipe, args=(server, client, False), daemon=True).start()

    def _pipe(self, source, sink, from_client):
        try:
            while True:
                data = source.recv(4096 if from_client and self.rate else 65536)
                if not data:
                    break
                if from_client:
                    if self.rate:
                        time.sleep(len(data) / self.rate)
                    if self.drop_on_cut and source.getsockopt(socket.SOL_SOCKET,
                                                              socket.SO_ERROR):
                        break
                    with self._lock:
                        self.sent += len(data)
                elif self.hold:
                    time.sleep(self.hold)
                sink.sendall(data)
        except OSError:
            pass
        for end in (source, sink):
            try:
                end.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


class Gateway:
    """An HTTP gateway of this script's own in front of the helpdesk, as a reverse proxy at a
    helpdesk's door would be: it passes each request on and the answer back, unless `rule`
    (called with method, path and body) says otherwise: "504" passes the request on, waits for
    the helpdesk's answer and answers 504 instead; "504 first" answers 504 at once and passes
    the request on 3 s later, as a gateway whose own deadline is shorter than the helpdesk's
    work; "stall" keeps the request and answers nothing until the client goes; "500" answers
    500 without passing it on."""

    def __init__(self, host, port):
        self.target = (host, port)
        self.rule = lambda method, path, body: "pass"
        self.seen = []  # (method, path, what was done)
        gateway = self

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def log_message(self, *args):
                pass

            def handle(self):
                # A client that gives up (the service's deadline) resets its connection.
                try:
                    super().handle()
                except OSError:
                    pass

            def body(self):
                if "chunked" in self.headers.get("Transfer-Encoding", "").lower():
                    data = b""
                    while True:
                        size = int(self.rfile.readline().split(b";")[0], 16)
                        data += self.rfile.read(size)
                        self.rfile.readline()
                        if size == 0:
                            return data
                return self.rfile.read(int(self.headers.get("Content-Length") or 0))

            def answer(self, status, body, kind="text/html"):
                self.send_response(status)
                self.send_header("Content-Type", kind)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def handle_any(self):
                body = self.body()
                what = gateway.rule(self.command, self.path, body)
                gateway.seen.append((self.command, self.path, what))
                if what == "stall":
                    # Until the client gives up.
                    self.connection.settimeout(None)
                    while self.connection.recv(65536):
                        pass
                    self.close_connection = True
                    return
                if what == "500":
                    self.answer(500, b"<html>Internal Server Error</html>")
                    return
                headers = {name: value for name, value in self.headers.items()
                           if name.lower() not in ("transfer-encoding", "connection",
                                                   "content-length", "expect")}
                if what == "504 first":
                    self.answer(504, b"<html>504 Gateway Time-out</html>")
                    later = threading.Timer(3, gateway.pass_on,
                                            (self.command, self.path, body, headers))
                    later.daemon = True
                    later.start()
                    return
                passed, content = gateway.pass_on(self.command, self.path, body, headers)
                if what == "504":
                    self.answer(504, b"<html>504 Gateway Time-out</html>")
                    return
                self.answer(passed.status, content,
                            passed.getheader("Content-Type") or "application/json")

            do_GET = do_POST = do_PUT = do_DELETE = handle_any

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.server.daemon_threads = True
        self.port = self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    @property
    def url(self):
        return "http://127.0.0.1:%d" % self.port

    def pass_on(self, method, path, body, headers):
        connection = http.client.HTTPConnection(*self.target, timeout=600)
        connection.request(method, path, body, headers)
        passed = connection.getresponse()
        content = passed.read()
        connection.close()
        return passed, content

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class Service:
    """The built service on a free port, with its own data folder, spool and log."""

    def __init__(self, folder, arguments):
        self.folder = folder
        self.arguments = arguments
        self.spool = os.path.join(folder, "spool")
        self.log_path = os.path.join(folder, "service.log")
        self.process = None
        self.port = 0

    def start(self):
        log = open(self.log_path, "ab")
        offset = log.tell()
        self.process = subprocess.Popen(
            [SERVICE, "--port", "0", "--data", os.path.join(self.folder, "data"),
             "--spool", self.spool] + self.arguments,
            stdout=subprocess.DEVNULL, stderr=log)
        log.close()
        deadline = time.time() + 30
        while time.time() < deadline:
            with open(self.log_path, "rb") as text:
                text.seek(offset)
                found = re.search(rb"listening on https://127\.0\.0\.1:(\d+)/", text.read())
            if found:
                self.port = int(found.group(1))
                return
            if self.process.poll() is not None:
                raise AssertionError("the service ended at its start:\n" + self.log())
            time.sleep(0.05)
        raise AssertionError("the service did not start:\n" + self.log())

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            self.process.wait(20)

    def kill(self):
        self.process.kill()
        self.process.wait(10)

    def log(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as text:
            return text.read()

    def post(self, fields, archive, key=None):
        boundary = "helpdeskcheck" + uuid.uuid4().hex
        parts = []
        for name in ("email", "ticket", "subject", "problem", "standalone"):
            parts.append(("--%s\r\nContent-Type: text/plain; charset=utf-8\r\n"
                          "Content-Disposition: form-data; name=\"%s\"\r\n\r\n"
                          % (boundary, name)).encode() + fields[name].encode() + b"\r\n")
        parts.append(("--%s\r\nContent-Type: application/zip\r\nContent-Disposition: form-data; "
                      "name=\"zip\"; filename=\"archive.zip\"\r\n\r\n" % boundary).encode())
        body = b"".join(parts) + archive + ("\r\n--%s--\r\n" % boundary).encode()
        query = urllib.parse.urlencode({
            "action": "jump", "jp": "getsupport", "os": fields["os"],
            "version": fields["version"], "email": fields["email"], "name": fields["name"],
            "appid": "qzc"})
        headers = {"Content-Type": "multipart/form-data; boundary=" + boundary}
        if key:
            headers["Idempotency-Key"] = key
        context = ssl.create_default_context(
            cafile=os.path.join(self.folder, "data", "localhost-cert.pem"))
        connection = http.client.HTTPSConnection("localhost", self.port, context=context,
                                                 timeout=60)
        connection.request("POST", "/zp-service/%s.html?%s" % (fields["language"], query),
                           body, headers)
        answer = connection.getresponse()
        text = answer.read().decode()
        connection.close()
        if answer.status != 200 or not text.startswith("OK "):
            raise AssertionError("the service answered %d %s" % (answer.status, text))
        return text[3:].strip()

    def status(self):
        result = subprocess.run([SERVICE, "--status", "--spool", self.spool] + self.arguments,
                                capture_output=True, text=True, timeout=60)
        if result.returncode != 0:
            raise AssertionError("--status failed: " + result.stderr)
        lines = {}
        for line in result.stdout.splitlines():
            found = re.match(r"(\w+): waiting (\d+), handed over (\d+), failing (\d+)", line)
            if found:
                lines[found.group(1)] = tuple(int(found.group(i)) for i in (2, 3, 4))
        return lines, result.stdout


def make_archive(padding=0, picture=None):
    """A support archive like the tool's: logs, a preference file and the screenshot."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr("ZP9/LogFiles/LogFile.txt", "started\nscanner stopped\n" * 50)
        archive.writestr("ZP9/Prefs/Settings.xml", "<prefs><scanner>A4</scanner></prefs>\n")
        archive.writestr("ZP9/Screenshot/ZP_tmp_screenshot_0_2026-12-14.jpg",
                         PICTURE if picture is None else picture,
                         compress_type=zipfile.ZIP_STORED)
        if padding:
            archive.writestr("ZP9/LogFiles/PrevLogFiles/noise.bin", os.urandom(padding),
                             compress_type=zipfile.ZIP_STORED)
    return buffer.getvalue()


def entries_of(archive, screenshot=True):
    """The archive's entries, name to content; without the screenshot, as a mail attaches it
    (the mail carries the screenshot once, on its own part)."""
    with zipfile.ZipFile(io.BytesIO(archive)) as opened:
        return {name: opened.read(name) for name in opened.namelist()
                if screenshot or "/Screenshot/" not in name}


def fields_for(subject, ticket="", language="de"):
    return {
        "email": "requester-%s@example.org" % uuid.uuid4().hex[:8],
        "name": "Dana Requester",
        "ticket": ticket,
        "subject": subject,
        "problem": "The scanner stops after the first page every time a batch is scanned.\n"
                   "Second line of the description.",
        "standalone": "0",
        "os": "Linux6.1__64",
        "version": "9.1.7",
        "language": language,
    }


class Helpdesk:
    """What the helpdesk holds: tickets through REST 2, mails in the Maildir."""

    def __init__(self):
        with open(HELPDESK["RT_TOKEN_FILE"], encoding="utf-8") as token:
            self.token = token.read().strip()
        self.base = HELPDESK["RT_URL"].rstrip("/") + "/REST/2.0/"

    def get(self, path):
        request = urllib.request.Request(self.base + path, headers={
            "Authorization": "token " + self.token, "Accept": "application/json"})
        with urllib.request.urlopen(request, timeout=60) as answer:
            return json.loads(answer.read())

    def tickets_of(self, identity):
        query = "'CF.{Request identity}' = '%s'" % identity
        found = self.get("tickets?per_page=100&query=" + urllib.parse.quote(query))
        return sorted(int(item["id"]) for item in found.get("items", []))

    def tickets_found(self, query):
        found = self.get("tickets?per_page=100&query=" + urllib.parse.quote(query))
        return sorted(int(item["id"]) for item in found.get("items", []))

    def ticket(self, number):
        return self.get("ticket/%d" % number)

    def send(self, method, path, body):
        request = urllib.request.Request(
            self.base + path, data=json.dumps(body).encode(), method=method,
            headers={"Authorization": "token " + self.token, "Accept": "application/json",
                     "Content-Type": "application/json"})
        with urllib.request.urlopen(request, timeout=60) as answer:
            return json.loads(answer.read())

    def comments(self, number):
        """The texts of the ticket's comments, oldest first."""
        texts = []
        history = self.get("ticket/%d/history?per_page=100" % number)
        for item in history.get("items", []):
            transaction = self.get("transaction/%s" % item["id"])
            if transaction.get("Type") != "Comment":
                continue
            for link in transaction.get("_hyperlinks", []):
                if link.get("ref") == "attachment":
                    attachment = self.get(link["_url"].split("/REST/2.0/", 1)[1])
                    if (attachment.get("ContentType") or "").startswith("text/plain"):
                        texts.append(base64.b64decode(attachment["Content"]).decode("utf-8"))
        return texts

    def custom_fields(self, ticket):
        values = {}
        for field in ticket.get("CustomFields", []):
            name = field.get("name")
            if name is None and field.get("_url"):
                name = self.get(field["_url"].split("/REST/2.0/", 1)[1]).get("Name")
            values[name] = (field.get("values") or [""])[0]
        return values

    def attachments(self, number):
        """File name, type and bytes of each attachment that carries a file."""
        files = []
        listed = self.get("ticket/%d/attachments?per_page=100" % number)
        for item in listed.get("items", []):
            attachment = self.get("attachment/%s" % item["id"])
            name = attachment.get("Filename") or ""
            content = attachment.get("Content")
            if name and content is not None:
                files.append((name, attachment.get("ContentType"), base64.b64decode(content)))
        return files

    @staticmethod
    def mails(wanted):
        """The mails in the Maildir for which wanted(message) holds."""
        found = []
        for sub in ("new", "cur"):
            folder = os.path.join(HELPDESK["MAILDIR"], sub)
            for name in os.listdir(folder):
                with open(os.path.join(folder, name), "rb") as raw:
                    message = email.message_from_binary_file(raw, policy=email.policy.default)
                if wanted(message):
                    found.append(message)
        return found

    def mails_to(self, address):
        return self.mails(lambda message: address in str(message.get("To", "")))

    def mails_with(self, message_id):
        return self.mails(lambda message: message.get("Message-ID", "").strip() == message_id)


def host_and_port(url):
    parts = urllib.parse.urlsplit(url)
    return parts.hostname, parts.port


def wait_until(check, seconds, what):
    deadline = time.time() + seconds
    while True:
        result = check()
        if result:
            return result
        if time.time() > deadline:
            raise AssertionError("not within %d s: %s" % (seconds, what))
        time.sleep(0.25)


class HelpdeskCase(unittest.TestCase):
    """A temporary folder, the services started in it and the helpdesk's view."""

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="helpdesk-check-")
        self.helpdesk = Helpdesk()
        self.services = []

    def tearDown(self):
        for service in self.services:
            service.stop()
            # The helpdesk's secret never reaches the log, in any case.
            self.assertNotIn(self.helpdesk.token, service.log())

    def service(self, arguments=None, name="service"):
        folder = os.path.join(self.folder, name)
        os.makedirs(folder, exist_ok=True)
        service = Service(folder, shlex.split(HELPDESK["SERVICE_ARGS"]) if arguments is None
                          else arguments)
        service.start()
        self.services.append(service)
        return service

    def arguments(self, rt_url=None, smtp_url=None, token_file=None, extra=()):
        return ["--rt-url", rt_url or HELPDESK["RT_URL"], "--rt-queue", HELPDESK["RT_QUEUE"],
                "--rt-token-file", token_file or HELPDESK["RT_TOKEN_FILE"],
                "--smtp-url", smtp_url or HELPDESK["SMTP_URL"],
                "--smtp-ca-file", HELPDESK["SMTP_CA_FILE"], "--mail-to", HELPDESK["MAIL_TO"],
                "--forward-retry-max", "3"] + list(extra)

    def wait_handed_over(self, service, count, seconds=HANDOFF_SECONDS):
        def done():
            lines, _ = service.status()
            return all(lines.get(name, (None, None))[:2] == (0, count) for name in ("rt", "mail"))
        try:
            wait_until(done, seconds, "every request handed over")
        except AssertionError:
            raise AssertionError(service.status()[1] + "\n" + service.log())

    def assert_once(self, identity):
        tickets = self.helpdesk.tickets_of(identity)
        self.assertEqual(len(tickets), 1, "tickets of %s: %s" % (identity, tickets))
        mails = self.helpdesk.mails_with("<supportcourier.%s@localhost>" % identity)
        self.assertEqual(len(mails), 1, "mails of %s" % identity)
        return tickets[0], mails[0]

    def get_first_message(self, number):
        transactions = self.helpdesk.get("ticket/%d/history?per_page=20" % number)
        for item in transactions.get("items", []):
            transaction = self.helpdesk.get(item["_url"].split("/REST/2.0/", 1)[1])
            if transaction.get("Type") != "Create":
                continue
            for link in transaction.get("_hyperlinks", []):
                if link.get("ref") != "attachment":
                    continue
                attachment = self.helpdesk.get(link["_url"].split("/REST/2.0/", 1)[1])
                if (attachment.get("ContentType") or "").startswith("text/plain"):
                    return base64.b64decode(attachment.get("Content") or "").decode("utf-8")
        return ""



class ForwardingTest(HelpdeskCase):

    def test_request_becomes_one_ticket_and_one_mail(self):
        service = self.service()
        key = str(uuid.uuid4())
        fields = fields_for("Scanner stoppt nach Seite 1 — Übersicht", ticket="12345")
        archive = make_archive()
        first = service.post(fields, archive, key)
        # The same request again, as after a lost answer: filed once, handed over once.
        self.assertEqual(service.post(fields, archive, key), first)
        self.wait_handed_over(service, 1)
        number, mail = self.assert_once(key)

        ticket = self.helpdesk.ticket(number)
        # One number for the case: the one the user was told names the ticket and the mail.
        self.assertEqual(ticket["Subject"], "[%s] %s" % (first, fields["subject"]))
        for query in ("'CF.{Request number}' = '%s'" % first, "Subject LIKE '%s'" % first):
            self.assertEqual(self.helpdesk.tickets_found(query), [number], query)
        requestors = [entry.get("id") for entry in ticket.get("Requestor", [])]
        self.assertEqual(requestors, [fields["email"]])
        self.assertEqual(self.helpdesk.custom_fields(ticket), {
            "Request number": first, "Ticket number": "12345", "Language": "de",
            "Operating system": "Linux6.1__64", "System": "Linux 6.1 64-bit",
            "Edition": "Zephane 9", "Version": "9.1.7", "Request identity": key})
        files = {name: (kind, content) for name, kind, content
                 in self.helpdesk.attachments(number)}
        self.assertEqual(files[first + ".zip"][1], archive)
        self.assertEqual(files["ZP_tmp_screenshot_0_2026-12-14.jpg"],
                         ("image/jpeg", PICTURE))
        with open(os.path.join(service.spool, first, "handed-over-rt.json")) as record:
            self.assertEqual(json.load(record)["reference"], "ticket %d" % number)

        self.assertEqual(str(mail["Subject"]), "[%s] %s" % (first, fields["subject"]))
        self.assertIn(fields["email"], str(mail["Reply-To"]))
        parts = {part.get_content_type(): part for part in mail.walk()
                 if not part.is_multipart()}
        text = parts["text/plain"].get_content()
        for line in ("Request: " + first, "Ticket number: 12345", "Language: de",
                     "Operating system: Linux6.1__64", "Version: 9.1.7",
                     "scanner stops after the first page"):
            self.assertIn(line, text)
        self.assertEqual(parts["image/jpeg"].get_content_disposition(), "inline")
        self.assertEqual(parts["image/jpeg"].get_content(), PICTURE)
        self.assertEqual(parts["application/zip"].get_content_disposition(), "attachment")
        self.assertEqual(entries_of(parts["application/zip"].get_content()),
                         entries_of(archive, screenshot=False))

        lines, report = service.status()
        self.assertEqual(lines["rt"], (0, 1, 0), report)
        self.assertEqual(lines["mail"], (0, 1, 0), report)

    def test_long_subject_is_cut_for_the_ticket_and_whole_in_its_message(self):
        # 300 characters of three bytes: beyond the 200 characters the helpdesk stores.
        service = self.service()
        key = str(uuid.uuid4())
        subject = "Сканер " + "日" * 293
        request_id = service.post(fields_for(subject), make_archive(), key)
        self.wait_handed_over(service, 1)
        number, mail = self.assert_once(key)
        ticket = self.helpdesk.ticket(number)
        whole = "[%s] %s" % (request_id, subject)
        # The helpdesk stores 200 bytes: cut before the character that would not fit.
        self.assertEqual(ticket["Subject"],
                         whole.encode()[:200].decode("utf-8", "ignore"))
        self.assertEqual(self.helpdesk.tickets_found(
            "'CF.{Request number}' = '%s'" % request_id), [number])
        history = self.get_first_message(number)
        self.assertIn("Subject: " + subject, history)
        self.assertEqual(str(mail["Subject"]), whole)

    def test_automatic_reply_speaks_the_request_language(self):
        # The language of the dialog the user wrote in, and words only that language's text has.
        expected = {"de": "Vielen Dank für Ihre Supportanfrage", "jp": "リクエスト番号は",
                    "cn": ("请求编号为", "請求編號為"), "ru": "Номер вашего запроса",
                    "en": "Thank you for your support request", "xx": "Its number is"}
        service = self.service()
        sent = {}
        for language in expected:
            fields = fields_for("Automatic reply", language=language)
            sent[language] = (fields["email"], service.post(fields, make_archive(),
                                                            str(uuid.uuid4())))
        self.wait_handed_over(service, len(expected))
        for language, words in expected.items():
            address, request_id = sent[language]
            number = self.helpdesk.tickets_found("'CF.{Request number}' = '%s'" % request_id)[0]
            mails = wait_until(lambda: self.helpdesk.mails_to(address), 60,
                               "the automatic reply to %s" % address)
            self.assertEqual(len(mails), 1, language)
            body = mails[0].get_body(preferencelist=("plain",)).get_content()
            for phrase in (words if isinstance(words, tuple) else (words,)):
                self.assertIn(phrase, body, language)
            # The user's own number first, then the helpdesk's.
            after = body.index(request_id) + len(request_id)
            self.assertIn(str(number), body[after:], body)
            self.assertIn("#%d" % number, str(mails[0]["Subject"]))

    def test_follow_up_joins_its_case(self):
        service = self.service()
        first_fields = fields_for("Scanner stops", language="en")
        first_fields["name"] = "山田 \"Taro\" 太郎"
        first = service.post(first_fields, make_archive(), str(uuid.uuid4()))
        self.wait_handed_over(service, 1)
        number = self.helpdesk.tickets_found("'CF.{Request number}' = '%s'" % first)[0]
        # The requester is named as the user typed it; the case gets the user's system and
        # edition in words.
        user = self.helpdesk.get("user/" + urllib.parse.quote(first_fields["email"]))
        self.assertEqual(user.get("RealName"), first_fields["name"])
        fields = self.helpdesk.custom_fields(self.helpdesk.ticket(number))
        self.assertEqual((fields["System"], fields["Edition"]), ("Linux 6.1 64-bit", "Zephane 9"))
        self.helpdesk.send("PUT", "ticket/%d" % number, {"Status": "resolved"})

        # The same address again, naming the case in each way a user may hold it.
        count = 1
        for named in ("%d" % number, "#%d" % number, "[helpdesk.localhost #%d]" % number, first):
            count += 1
            fields = dict(first_fields, ticket=named, subject="Still stops",
                          problem="Follow-up naming %s: it still stops." % named)
            key = str(uuid.uuid4())
            request_id = service.post(fields, make_archive(), key)
            self.assertEqual(service.post(fields, make_archive(), key), request_id)
            self.wait_handed_over(service, count)
            query = "Requestor.EmailAddress = '%s'" % first_fields["email"]
            self.assertEqual(self.helpdesk.tickets_found(query), [number], named)
            comments = self.helpdesk.comments(number)
            self.assertEqual(sum(fields["problem"] in text for text in comments), 1, named)
            self.assertIn(request_id, comments[-1])
            self.assertEqual(self.helpdesk.ticket(number)["Status"], "open", named)
            with open(os.path.join(service.spool, request_id, "handed-over-rt.json")) as record:
                self.assertEqual(json.load(record)["reference"],
                                 "ticket %d (a follow-up)" % number)
            self.helpdesk.send("PUT", "ticket/%d" % number, {"Status": "resolved"})

        # Another address with the same number: a case of its own that refers to the first.
        other = fields_for("Same here", ticket="#%d" % number, language="en")
        other_id = service.post(other, make_archive(), str(uuid.uuid4()))
        self.wait_handed_over(service, count + 1)
        other_number = self.helpdesk.tickets_found("'CF.{Request number}' = '%s'" % other_id)
        self.assertEqual(len(other_number), 1)
        self.assertNotEqual(other_number[0], number)
        links = self.helpdesk.get("ticket/%d" % other_number[0]).get("_hyperlinks", [])
        self.assertIn(number, [int(link["id"]) for link in links if link.get("ref") == "refers-to"])
        first_message = self.get_first_message(other_number[0])
        self.assertIn("another requester", first_message)
        self.assertIn('From: "Dana Requester" <%s>' % other["email"], first_message)
        # A number that names nothing: a new case that says so.
        unknown = fields_for("Unknown number", ticket="999999", language="en")
        unknown_id = service.post(unknown, make_archive(), str(uuid.uuid4()))
        self.wait_handed_over(service, count + 2)
        found = self.helpdesk.tickets_found("'CF.{Request number}' = '%s'" % unknown_id)
        self.assertEqual(len(found), 1)
        self.assertIn("names no case", self.get_first_message(found[0]))

    def test_large_archive_arrives_whole(self):
        # 20 MiB that do not pack: past both the mail server's and the helpdesk's default
        # limits (10 MB), which scripts/helpdesk raises, and past the service's own bound of a
        # mail, raised here.
        service = self.service(self.arguments(extra=("--mail-max-bytes", "60000000")))
        key = str(uuid.uuid4())
        archive = make_archive(padding=20 * 1024 * 1024)
        request_id = service.post(fields_for("Large archive"), archive, key)
        self.wait_handed_over(service, 1, 120)
        digest = hashlib.sha256(archive).hexdigest()
        number = self.helpdesk.tickets_of(key)[0]
        files = {name: content for name, _, content in self.helpdesk.attachments(number)}
        self.assertEqual(hashlib.sha256(files[request_id + ".zip"]).hexdigest(), digest)
        mails = wait_until(lambda: self.helpdesk.mails_with(
            "<supportcourier.%s@localhost>" % key), 60, "the mail delivered")
        zipped = [part for part in mails[0].walk() if part.get_content_type() == "application/zip"]
        self.assertEqual(entries_of(zipped[0].get_content()),
                         entries_of(archive, screenshot=False))

    def test_request_without_key_is_one_ticket(self):
        service = self.service(self.arguments())
        fields = fields_for("Keyless request", language="en")
        request_id = service.post(fields, make_archive())
        self.wait_handed_over(service, 1)
        number, _ = self.assert_once(request_id)
        custom = self.helpdesk.custom_fields(self.helpdesk.ticket(number))
        self.assertEqual(custom["Request identity"], request_id)
        self.assertEqual(custom["Ticket number"], "")

    def test_requests_during_an_outage_arrive_once(self):
        rt = Relay(*host_and_port(HELPDESK["RT_URL"]))
        smtp = Relay(*host_and_port(HELPDESK["SMTP_URL"]))
        rt.down()
        smtp.down()
        service = self.service(self.arguments(
            rt_url="http://127.0.0.1:%d" % rt.port, smtp_url="smtp://127.0.0.1:%d" % smtp.port,
            extra=["--forward-warn-after", "2"]))
        keys = [str(uuid.uuid4()) for _ in range(3)]
        for number, key in enumerate(keys):
            service.post(fields_for("Outage request %d" % number), make_archive(), key)

        def all_failing():
            lines, _ = service.status()
            return (lines.get("rt", (0, 0, 0))[0] == 3 and lines["rt"][2] >= 1
                    and lines.get("mail", (0, 0, 0))[0] == 3 and lines["mail"][2] >= 1)
        wait_until(all_failing, 20, "three requests waiting, their attempts failing")
        wait_until(lambda: "has waited more than 2 s" in service.log(), 20,
                   "requests waiting too long are logged")
        _, report = service.status()
        self.assertIn("last problem", report)
        rt.up()
        smtp.up()
        # One after the other, each within the time one request has.
        self.wait_handed_over(service, 3, 3 * HANDOFF_SECONDS)
        for key in keys:
            self.assert_once(key)

    def test_kill_in_the_middle_of_a_hand_off_files_once(self):
        # The helpdesk creates the ticket, but its answer is held back until the service is
        # killed: the restarted service must find the ticket, not make another.
        rt = Relay(*host_and_port(HELPDESK["RT_URL"]))
        rt.hold = 6
        arguments = self.arguments(rt_url="http://127.0.0.1:%d" % rt.port)
        service = self.service(arguments, name="lost-answer")
        key = str(uuid.uuid4())
        request_id = service.post(fields_for("Answer lost"), make_archive(), key)
        wait_until(lambda: self.helpdesk.tickets_of(key), 60, "the ticket created")
        service.kill()
        self.assertFalse(os.path.exists(
            os.path.join(service.spool, request_id, "handed-over-rt.json")))
        rt.hold = 0
        service.start()
        self.wait_handed_over(service, 1)
        self.assert_once(key)

        # Cut while the archive is on its way, to both destinations at once.
        rt = Relay(*host_and_port(HELPDESK["RT_URL"]))
        smtp = Relay(*host_and_port(HELPDESK["SMTP_URL"]), drop_on_cut=True)
        rt.rate = smtp.rate = 40000
        # What the relay holds of the cut request may still reach the helpdesk after the
        # restart: the restarted service must give it time before creating another.
        settle = 10
        slow = self.arguments(rt_url="http://127.0.0.1:%d" % rt.port,
                              smtp_url="smtp://127.0.0.1:%d" % smtp.port,
                              extra=["--forward-settle", str(settle)])
        service = self.service(slow, name="cut-upload")
        key = str(uuid.uuid4())
        service.post(fields_for("Cut upload"), make_archive(padding=300000), key)
        wait_until(lambda: rt.sent > 100000 and smtp.sent > 100000, 60,
                   "the archive on its way")
        service.kill()
        rt.rate = smtp.rate = 0
        service.start()
        self.wait_handed_over(service, 1, settle + HANDOFF_SECONDS)
        self.assert_once(key)

    def test_queue_without_the_fields_is_not_used(self):
        # The helpdesk drops custom fields a queue lacks without a word, and finds nothing by
        # them: a ticket there could never be recognised again. "General" has none of ours.
        arguments = self.arguments()
        arguments[arguments.index("--rt-queue") + 1] = "General"
        service = self.service(arguments)
        key = str(uuid.uuid4())
        service.post(fields_for("Wrong queue"), make_archive(), key)

        def reported():
            lines, report = service.status()
            return (lines.get("rt", (0, 0, 0))[0] == 1 and lines["rt"][2] >= 1
                    and "General" in report and lines.get("mail") == (0, 1, 0))
        wait_until(reported, HANDOFF_SECONDS, "the queue reported by --status")
        self.assertEqual(self.helpdesk.tickets_of(key), [])

    def test_refused_token_is_retried_and_reported(self):
        token_file = os.path.join(self.folder, "wrong-token")
        with open(os.open(token_file, os.O_WRONLY | os.O_CREAT, 0o600), "w") as token:
            token.write("1-23-0123456789abcdef0123456789abcdef\n")
        service = self.service(self.arguments(token_file=token_file))
        key = str(uuid.uuid4())
        service.post(fields_for("Wrong token"), make_archive(), key)

        def refused():
            lines, report = service.status()
            return (lines.get("rt") == (1, 0, 1) and lines.get("mail") == (0, 1, 0)
                    and "token" in report)
        wait_until(refused, HANDOFF_SECONDS, "the refusal reported by --status")
        self.assertNotIn("0123456789abcdef", service.log())
        self.assertEqual(self.helpdesk.tickets_of(key), [])
        # Mended while the service runs: the next attempt reads the file again.
        with open(token_file, "w") as token:
            token.write(self.helpdesk.token + "\n")
        self.wait_handed_over(service, 1)
        self.assert_once(key)


class SickHelpdeskTest(HelpdeskCase):
    """The helpdesk behind a gateway that fails, stalls or lies: one ticket per request, and no
    request holds the others back longer than its own one attempt."""

    def test_gateway_504_makes_one_ticket(self):
        for how in ("504", "504 first"):
            with self.subTest(how):
                gateway = Gateway(*host_and_port(HELPDESK["RT_URL"]))
                self.addCleanup(gateway.close)
                answered = []

                def rule(method, path, body, how=how, answered=answered):
                    if method == "POST" and path.endswith("/REST/2.0/ticket") and not answered:
                        answered.append(path)
                        return how
                    return "pass"
                gateway.rule = rule
                service = self.service(self.arguments(rt_url=gateway.url,
                                                      extra=["--forward-settle", "8"]),
                                       name=how.replace(" ", "-"))
                key = str(uuid.uuid4())
                service.post(fields_for("Behind a sick gateway"), make_archive(), key)
                self.wait_handed_over(service, 1, 60)
                self.assert_once(key)
                self.assertEqual(answered, ["/REST/2.0/ticket"])
                # Found by a later attempt's search, not made again.
                self.assertRegex(service.log(),
                                 r"rt: request \S+ handed over as ticket \d+ after 2 attempts")
                service.stop()

    def test_stalled_request_is_held_and_the_others_go_on(self):
        gateway = Gateway(*host_and_port(HELPDESK["RT_URL"]))
        self.addCleanup(gateway.close)
        stalling = [True]
        gateway.rule = lambda method, path, body: (
            "stall" if stalling[0] and method == "POST" and b"Stalled by the gateway" in body
            else "pass")
        service = self.service(self.arguments(
            rt_url=gateway.url,
            extra=["--forward-timeout", "5", "--forward-hold-after", "2",
                   "--forward-settle", "3"]))
        stalled_key = str(uuid.uuid4())
        stalled_id = service.post(fields_for("Stalled by the gateway"), make_archive(),
                                  stalled_key)
        time.sleep(1)
        key = str(uuid.uuid4())
        filed = time.time()
        service.post(fields_for("Filed behind a stalled one"), make_archive(), key)
        wait_until(lambda: self.helpdesk.tickets_of(key), 90,
                   "the normal request's ticket, behind the stalled one")
        self.assertLess(time.time() - filed, 90)

        def held():
            _, report = service.status()
            return "held: " + stalled_id in report
        wait_until(held, 90, "the stalled request held")
        _, report = service.status()
        self.assertIn("--retry " + stalled_id, report)
        self.assertEqual(self.helpdesk.tickets_of(stalled_key), [])
        self.assertEqual(service.log().count("request %s is held" % stalled_id), 1)

        # Released once the gateway is well: one ticket.
        stalling[0] = False
        released = subprocess.run([SERVICE, "--retry", stalled_id, "--spool", service.spool],
                                  capture_output=True, text=True, timeout=60)
        self.assertEqual(released.returncode, 0, released.stderr)
        self.assertIn("tried again", released.stdout)
        self.wait_handed_over(service, 2, 60)
        self.assert_once(stalled_key)
        self.assert_once(key)

    def test_61_mib_request_in_bounded_memory(self):
        # A 31 MiB screenshot (a JPEG whose data runs on past its end marker, as a viewer
        # ignores) and 30 MiB that do not pack: the service's memory stays bounded, and the
        # mail, within the mail server's 100 MB, is delivered.
        picture = PICTURE + os.urandom(31 * 1024 * 1024)
        archive = make_archive(padding=30 * 1024 * 1024, picture=picture)
        self.assertGreater(len(archive), 61 * 1024 * 1024)
        service = self.service(self.arguments(extra=["--mail-max-bytes", "99000000"]))
        key = str(uuid.uuid4())
        filed = time.time()
        request_id = service.post(fields_for("Sixty-one MiB"), archive, key)
        self.wait_handed_over(service, 1, 300)
        number, mail = self.assert_once(key)
        self.assertLess(time.time() - filed, 300)
        with open("/proc/%d/status" % service.process.pid) as status:
            peak = int(re.search(r"VmHWM:\s+(\d+) kB", status.read()).group(1)) * 1024
        print("peak memory of the service for a %d-byte request: %.0f MiB"
              % (len(archive), peak / 1048576), file=sys.stderr)
        self.assertLess(peak, 200 * 1024 * 1024)
        files = {name: content for name, _, content in self.helpdesk.attachments(number)}
        self.assertEqual(hashlib.sha256(files[request_id + ".zip"]).hexdigest(),
                         hashlib.sha256(archive).hexdigest())
        self.assertEqual(hashlib.sha256(files["ZP_tmp_screenshot_0_2026-12-14.jpg"]).hexdigest(),
                         hashlib.sha256(picture).hexdigest())
        # The screenshot once: inline, and not again inside the mail's archive.
        pictures = [part for part in mail.walk() if part.get_content_type() == "image/jpeg"]
        self.assertEqual(len(pictures), 1)
        self.assertEqual(pictures[0].get_content(), picture)
        zipped = [part for part in mail.walk() if part.get_content_type() == "application/zip"]
        self.assertEqual(len(zipped), 1)
        with zipfile.ZipFile(io.BytesIO(zipped[0].get_content())) as sent:
            self.assertNotIn("ZP9/Screenshot/ZP_tmp_screenshot_0_2026-12-14.jpg", sent.namelist())
            self.assertIn("ZP9/LogFiles/PrevLogFiles/noise.bin", sent.namelist())

    def test_forget_during_a_hand_off_names_its_ticket(self):
        # The helpdesk makes the ticket, its answer is held back: --forget meanwhile waits for
        # the hand-off and names the ticket it made.
        rt = Relay(*host_and_port(HELPDESK["RT_URL"]))
        rt.hold = 5
        service = self.service(self.arguments(rt_url="http://127.0.0.1:%d" % rt.port))
        key = str(uuid.uuid4())
        fields = fields_for("Forgotten while on its way")
        request_id = service.post(fields, make_archive(), key)
        number = wait_until(lambda: self.helpdesk.tickets_of(key), 60, "the ticket created")[0]
        self.assertFalse(os.path.exists(
            os.path.join(service.spool, request_id, "handed-over-rt.json")))
        forgotten = subprocess.run(
            [SERVICE, "--forget", fields["email"], "--spool", service.spool],
            capture_output=True, text=True, timeout=600)
        self.assertEqual(forgotten.returncode, 0, forgotten.stderr)
        self.assertIn(request_id, forgotten.stdout)
        self.assertIn("the helpdesk holds the address in: ticket %d" % number, forgotten.stdout)
        self.assertFalse(os.path.exists(os.path.join(service.spool, request_id)))
        time.sleep(3)
        self.assertEqual(self.helpdesk.tickets_of(key), [number])
        self.assertNotIn("not recorded", service.log())

    def test_hostile_names_and_files_reach_staff_as_built(self):
        # A name that ends in a backslash, a subject with a right-to-left override, a
        # description with an escape and a bell, and a "screenshot" that is an HTML page with a
        # JPEG's first bytes under a name that would add parameters to its header.
        service = self.service()
        key = str(uuid.uuid4())
        fields = fields_for("Invoice \u202egpj.exe")
        fields["name"] = "Bob \\"
        fields["problem"] = "Colours \x1b[31mred\x07 after the scan.\nSecond line."
        hostile = 'a"; filename="evil.exe"; x=".jpg'
        page = b"\xff\xd8\xff<html><script>alert(1)</script></html>"
        buffer = io.BytesIO()
        with zipfile.ZipFile(buffer, "w") as archive:
            archive.writestr("ZP9/LogFiles/LogFile.txt", "started\n")
            archive.writestr("ZP9/Screenshot/" + hostile, page)
        request_id = service.post(fields, buffer.getvalue(), key)
        self.wait_handed_over(service, 1)
        number, mail = self.assert_once(key)

        # The staff's reply goes to the requester, under the name typed.
        reply_to = mail["Reply-To"].addresses
        self.assertEqual([(a.display_name, a.addr_spec) for a in reply_to],
                         [("Bob \\", fields["email"])])
        for part in mail.walk():
            disposition = part.get("Content-Disposition")
            if disposition:
                self.assertLessEqual(str(disposition).count("filename="), 1, str(disposition))
                self.assertNotIn("evil.exe\"", str(disposition))
        self.assertEqual([p for p in mail.walk() if p.get_content_type() == "image/jpeg"], [])
        shot = [p for p in mail.walk() if p.get_content_type() == "application/octet-stream"]
        self.assertEqual(len(shot), 1)
        self.assertEqual(shot[0].get_content_disposition(), "attachment")
        self.assertEqual(shot[0].get_content(), page)
        text = [p for p in mail.walk() if p.get_content_type() == "text/plain"][0].get_content()
        self.assertIn("<U+001B>[31mred<U+0007>", text)
        self.assertNotIn("\x1b", text)
        self.assertIn("Invoice <U+202E>gpj.exe", str(mail["Subject"]))

        ticket = self.helpdesk.ticket(number)
        self.assertEqual(ticket["Subject"], "[%s] Invoice <U+202E>gpj.exe" % request_id)
        first = self.get_first_message(number)
        self.assertIn("<U+001B>[31mred<U+0007>", first)
        self.assertNotIn("\u202e", first + ticket["Subject"])
        files = {name: (kind, content) for name, kind, content
                 in self.helpdesk.attachments(number)}
        names = [name for name in files if name != request_id + ".zip"]
        self.assertEqual(len(names), 1, files.keys())
        self.assertRegex(names[0], r"^[A-Za-z0-9._-]+$")
        self.assertEqual(files[names[0]], ("application/octet-stream", page))

    def test_32000_character_subject_is_one_ticket(self):
        service = self.service()
        key = str(uuid.uuid4())
        subject = ("Long subject " * 2500)[:32000]
        filed = time.time()
        request_id = service.post(fields_for(subject), make_archive(), key)
        self.wait_handed_over(service, 1, 90)
        self.assertLess(time.time() - filed, 90)
        number, mail = self.assert_once(key)
        self.assertIn("Subject: " + subject, self.get_first_message(number))
        self.assertTrue(str(mail["Subject"]).startswith("[%s] Long subject" % request_id))


def main():
    global HELPDESK, SERVICE, PICTURE
    parser = argparse.ArgumentParser()
    parser.add_argument("--service", required=True)
    parser.add_argument("--helpdesk-env", required=True)
    parser.add_argument("--picture", required=True)
    options, rest = parser.parse_known_args()
    HELPDESK = read_helpdesk_values(options.helpdesk_env)
    SERVICE = options.service
    with open(options.picture, "rb") as picture:
        PICTURE = picture.read()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
