#!/usr/bin/env python3
"""A second checkout on a machine whose helpdesk another checkout set up.

There is one helpdesk per machine. scripts/helpdesk from another state folder must change
nothing of the running one (postfix's settings, the token, root's password, the servers) and say
how to use it; `up --reuse` uses it; `down` and `remove` leave it running.

  check_second_checkout.py --helpdesk-env FILE   (the NAME=value lines of scripts/helpdesk up)
"""
import argparse
import hashlib
import os
import shlex
import subprocess
import sys
import tempfile
import unittest
import urllib.error
import urllib.request

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
HELPDESK = {}


def read_helpdesk_values(path):
    values = {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            name, _, value = line.rstrip("\n").partition("=")
            if name:
                values[name] = (shlex.split(value) or [""])[0]
    return values


def digest(data):
    return hashlib.sha256(data).hexdigest()


def postfix_settings():
    settings = subprocess.run(["postconf", "-n"], capture_output=True, check=True).stdout
    services = subprocess.run(["postconf", "-M"], capture_output=True, check=True).stdout
    return digest(settings + services)


def file_digest(path):
    with open(path, "rb") as data:
        return digest(data.read())


def helpdesk_answers():
    """Whether Request Tracker's REST interface answers the token of the running helpdesk."""
    with open(HELPDESK["RT_TOKEN_FILE"], encoding="utf-8") as token:
        request = urllib.request.Request(
            HELPDESK["RT_URL"].rstrip("/") + "/REST/2.0/queues/all",
            headers={"Authorization": "token " + token.read().strip()})
    try:
        with urllib.request.urlopen(request, timeout=30) as answer:
            return answer.status == 200
    except (urllib.error.URLError, OSError):
        return False


class SecondCheckoutTest(unittest.TestCase):

    def setUp(self):
        self.other = tempfile.mkdtemp(prefix="helpdesk-second-")
        self.owner = os.path.dirname(HELPDESK["RT_TOKEN_FILE"])
        self.before = (postfix_settings(), file_digest(HELPDESK["RT_TOKEN_FILE"]),
                       file_digest(HELPDESK["RT_PASSWORD_FILE"]))
        self.assertTrue(helpdesk_answers())

    def helpdesk(self, *arguments):
        environment = dict(os.environ, HELPDESK_DIR=self.other)
        return subprocess.run([os.path.join(REPOSITORY, "scripts", "helpdesk")] + list(arguments),
                              env=environment, capture_output=True, text=True, timeout=600)

    def assert_untouched(self, what):
        after = (postfix_settings(), file_digest(HELPDESK["RT_TOKEN_FILE"]),
                 file_digest(HELPDESK["RT_PASSWORD_FILE"]))
        self.assertEqual(after, self.before, what)
        self.assertTrue(helpdesk_answers(), what)

    def test_second_checkout_changes_nothing(self):
        up = self.helpdesk("up")
        self.assertNotEqual(up.returncode, 0, up.stderr)
        # Named, with the way to use it, and said before anything was done.
        self.assertIn("set up from " + self.owner, up.stderr)
        self.assertIn("HELPDESK_DIR=" + self.owner, up.stderr)
        self.assertIn("--reuse", up.stderr)
        self.assertNotIn("restarting postfix", up.stderr)
        self.assertEqual(up.stdout, "")
        self.assert_untouched("up")

        reused = self.helpdesk("up", "--reuse")
        self.assertEqual(reused.returncode, 0, reused.stderr)
        values = dict(line.split("=", 1) for line in reused.stdout.splitlines() if "=" in line)
        self.assertEqual(values["RT_TOKEN_FILE"], HELPDESK["RT_TOKEN_FILE"])
        self.assert_untouched("up --reuse")

        for command in ("down", "remove"):
            ended = self.helpdesk(command)
            self.assertEqual(ended.returncode, 0, ended.stderr)
            self.assertIn("left as it is", ended.stderr)
            self.assert_untouched(command)
        self.assertFalse(os.path.exists(self.other))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--helpdesk-env", required=True)
    options, rest = parser.parse_known_args()
    HELPDESK.update(read_helpdesk_values(options.helpdesk_env))
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
