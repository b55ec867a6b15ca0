#!/usr/bin/env python3
"""The service's login to a mail server (--smtp-user, --smtp-password-file), against a small
SMTP server of this script's own with STARTTLS and AUTH PLAIN/LOGIN: the password travels only
inside TLS, a refused login is retried and reported, and a server that offers no STARTTLS never
sees the password. Needs no helpdesk: postfix would need further packages for a login.

    check_smtp_login.py --service BIN --picture JPEG [unittest options]
"""

import argparse
import base64
import os
import socketserver
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import uuid

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_forwarding as forwarding  # noqa: E402

USER = "intake"
PASSWORD = "pa55-" + uuid.uuid4().hex


class MailServer(socketserver.ThreadingTCPServer):
    """Takes mail for anyone after a successful login; records what it saw."""
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, certificate, key, offer_starttls=True):
        self.offer_starttls = offer_starttls
        self.context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        self.context.load_cert_chain(certificate, key)
        self.lines = []       # every command line, as received (AUTH ones too)
        self.logins = []      # (user, password, inside TLS)
        self.messages = []
        self.lock = threading.Lock()
        super().__init__(("127.0.0.1", 0), SmtpSession)
        threading.Thread(target=self.serve_forever, daemon=True).start()

    @property
    def port(self):
        return self.server_address[1]


class SmtpSession(socketserver.StreamRequestHandler):

    def reply(self, line):
        self.wfile.write((line + "\r\n").encode())
        self.wfile.flush()

    def handle(self):
        try:
            self.converse()
        except (ConnectionError, ssl.SSLError):
            pass  # the service resets connections it is done with

    def converse(self):
        server = self.server
        tls = False
        logged_in = False
        self.reply("220 localhost ESMTP check")
        while True:
            raw = self.rfile.readline(4096)
            if not raw:
                return
            line = raw.decode("utf-8", "replace").rstrip("\r\n")
            with server.lock:
                server.lines.append(line)
            verb = line.split(" ", 1)[0].upper()
            if verb in ("EHLO", "HELO"):
                offers = ["250-localhost"]
                if server.offer_starttls and not tls:
                    offers.append("250-STARTTLS")
                offers.append("250-AUTH PLAIN LOGIN")
                offers.append("250 8BITMIME")
                for offer in offers:
                    self.reply(offer)
            elif verb == "STARTTLS" and server.offer_starttls and not tls:
                self.reply("220 go ahead")
                self.connection = server.context.wrap_socket(self.connection, server_side=True)
                self.rfile = self.connection.makefile("rb")
                self.wfile = self.connection.makefile("wb")
                tls = True
            elif verb == "AUTH":
                words = line.split(" ")
                if words[1].upper() == "PLAIN":
                    encoded = words[2] if len(words) > 2 else None
                    if encoded is None:
                        self.reply("334 ")
                        encoded = self.rfile.readline().decode().strip()
                    _, user, password = base64.b64decode(encoded).decode().split("\0")
                else:
                    self.reply("334 VXNlcm5hbWU6")
                    user = base64.b64decode(self.rfile.readline().strip()).decode()
                    self.reply("334 UGFzc3dvcmQ6")
                    password = base64.b64decode(self.rfile.readline().strip()).decode()
                with server.lock:
                    server.logins.append((user, password, tls))
                logged_in = user == USER and password == PASSWORD
                self.reply("235 ok" if logged_in else "535 5.7.8 authentication failed")
            elif verb == "MAIL":
                self.reply("250 ok" if logged_in else "530 5.7.0 authentication required")
            elif verb == "RCPT":
                self.reply("250 ok")
            elif verb == "DATA":
                self.reply("354 go on")
                message = []
                while True:
                    data = self.rfile.readline()
                    if not data or data == b".\r\n":
                        break
                    message.append(data)
                with server.lock:
                    server.messages.append(b"".join(message))
                self.reply("250 queued")
            elif verb == "QUIT":
                self.reply("221 bye")
                return
            else:
                self.reply("250 ok")


class SmtpLoginTest(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="smtp-login-")
        cls.certificate = os.path.join(cls.folder, "mail.crt")
        cls.key = os.path.join(cls.folder, "mail.key")
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                        "-subj", "/CN=localhost", "-addext",
                        "subjectAltName=DNS:localhost,IP:127.0.0.1", "-keyout", cls.key,
                        "-out", cls.certificate], check=True, capture_output=True)

    def start(self, server, password):
        name = uuid.uuid4().hex[:8]
        password_file = os.path.join(self.folder, name + ".password")
        with open(os.open(password_file, os.O_WRONLY | os.O_CREAT, 0o600), "w") as out:
            out.write(password + "\n")
        folder = os.path.join(self.folder, name)
        os.makedirs(folder)
        service = forwarding.Service(folder, [
            "--smtp-url", "smtp://127.0.0.1:%d" % server.port, "--mail-to", "desk@example.org",
            "--smtp-ca-file", self.certificate, "--smtp-user", USER,
            "--smtp-password-file", password_file, "--forward-retry-max", "2"])
        service.start()
        self.addCleanup(service.stop)
        return service, password_file

    def send(self, service):
        return service.post(forwarding.fields_for("Login check"), forwarding.make_archive(),
                            str(uuid.uuid4()))

    def test_login_inside_tls(self):
        server = MailServer(self.certificate, self.key)
        service, _ = self.start(server, PASSWORD)
        self.send(service)
        forwarding.wait_until(lambda: server.messages, 30, "the mail taken")
        self.assertEqual(server.logins, [(USER, PASSWORD, True)])
        self.assertEqual(service.status()[0]["mail"], (0, 1, 0))
        self.assertNotIn(PASSWORD, service.log())

    def test_refused_login_is_retried_and_reported(self):
        server = MailServer(self.certificate, self.key)
        service, password_file = self.start(server, "wrong-" + PASSWORD)
        self.send(service)
        forwarding.wait_until(lambda: len(server.logins) >= 2, 30, "the login tried again")
        lines, report = service.status()
        self.assertEqual(lines["mail"][0], 1, report)
        self.assertGreaterEqual(lines["mail"][2], 1, report)
        self.assertEqual(server.messages, [])
        with open(password_file, "w") as out:
            out.write(PASSWORD + "\n")
        forwarding.wait_until(lambda: server.messages, 30, "the mail taken once mended")
        time.sleep(1)
        self.assertEqual(len(server.messages), 1)
        self.assertNotIn(PASSWORD, service.log())

    def test_no_password_without_tls(self):
        server = MailServer(self.certificate, self.key, offer_starttls=False)
        service, _ = self.start(server, PASSWORD)
        self.send(service)
        forwarding.wait_until(lambda: service.status()[0].get("mail", (0, 0, 0))[2] >= 1, 30,
                              "the hand-off failing")
        self.assertEqual(server.logins, [])
        self.assertFalse(any(line.upper().startswith("AUTH") for line in server.lines))
        self.assertEqual(server.messages, [])
        self.assertIn("STARTTLS", service.status()[1].upper())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--service", required=True)
    parser.add_argument("--picture", required=True)
    options, rest = parser.parse_known_args()
    forwarding.SERVICE = options.service
    with open(options.picture, "rb") as picture:
        forwarding.PICTURE = picture.read()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
