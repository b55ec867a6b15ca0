#!/usr/bin/env python3
"""Random episodes of the service's hand-off to a real helpdesk under hostile conditions.

Each episode starts the built service in front of the helpdesk of `scripts/helpdesk up`, with
a gateway of its own before the helpdesk's REST interface and a relay before its mail server,
and files a stream of requests while, at random instants, the service is killed (`kill -9`)
and started again, the gateway answers 500 or 504 (after or before passing a creation on) or
stalls a "poison" request for ever, the gateway fails everything for a while (an outage), and
the relay holds the mail server's answers back (a buffering relay) or slows the link.

After each episode, once the disturbances have ended:
- every request is one ticket in the helpdesk (its identity is on exactly one);
- every request but the poison ones is handed over to both destinations within the deadline;
  a poison request is held, shown in --status, and after --retry (the gateway well again) one
  ticket too;
- every request is one mail, except where a kill fell in the SMTP window (the end of the
  message sent, the server's answer not yet recorded): those second mails are counted and
  printed.

    check_handoff_explorer.py --service BIN --helpdesk-env FILE --picture JPEG
                              [--seed N] [--episodes N]

A broken invariant prints the seed, the episode and what happened in it.
"""

import argparse
import os
import random
import re
import shlex
import subprocess
import sys
import tempfile
import threading
import time
import uuid

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_forwarding as hf  # noqa: E402

# What the service is given: short deadlines, so that an episode takes tens of seconds. The
# settle must outlast what may still arrive: the gateway passes a creation on 3 s after its 504,
# and the helpdesk takes a second or two to make the ticket.
SETTLE = 12
CARRY_TIMEOUT = 10
HOLD_AFTER = 2
RETRY_MAX = 3
# How long after the last disturbance every request but the poison ones must be handed over.
DEADLINE = 75


class MailRelay(hf.Relay):
    """The relay before the mail server, watching each message pass: its Message-ID and when
    the end of its data went to the server, where SMTP's window opens."""

    def __init__(self, host, port):
        self.windows = []  # (message id, when the end of its data went to the server)
        super().__init__(host, port)

    def _pipe(self, source, sink, from_client):
        tail = b""          # the last bytes the client sent, for markers cut between reads
        message_id = "?"
        try:
            while True:
                data = source.recv(65536)
                if not data:
                    break
                if from_client:
                    if self.rate:
                        time.sleep(len(data) / self.rate)
                    seen = tail + data
                    found = re.search(rb"\r\nMessage-ID: (<[^>\r\n]+>)", seen)
                    if found:
                        message_id = found.group(1).decode()
                    ended = b"\r\n.\r\n" in seen
                    tail = b"" if ended else seen[-256:]
                    sink.sendall(data)
                    if ended:
                        with self._lock:
                            self.windows.append((message_id, time.time()))
                    continue
                if self.hold:
                    time.sleep(self.hold)
                sink.sendall(data)
        except OSError:
            pass
        for end in (source, sink):
            try:
                end.shutdown(2)
            except OSError:
                pass

    def in_window(self, message_id, kills):
        """Whether a kill fell after the end of one copy's data went to the server: from there
        until the service has recorded the server's answer (which it had not, or there would be
        no second copy), the server has the message and the service cannot know."""
        with self._lock:
            ends = [ended for mid, ended in self.windows if mid == message_id]
        return bool(ends) and any(kill >= min(ends) for kill in kills)


class Episode:
    def __init__(self, number, rng, folder):
        self.number = number
        self.rng = rng
        self.folder = os.path.join(folder, "episode-%d" % number)
        self.events = []
        self.kills = []
        self.helpdesk = hf.Helpdesk()

    def note(self, text):
        self.events.append("%.2f s: %s" % (time.time() - self.started, text))

    def run(self):
        self.started = time.time()
        rng = self.rng
        gateway = hf.Gateway(*hf.host_and_port(hf.HELPDESK["RT_URL"]))
        relay = MailRelay(*hf.host_and_port(hf.HELPDESK["SMTP_URL"]))
        relay.hold = rng.choice([0, 0, 1.0, 2.5])
        relay.rate = rng.choice([0, 0, 300000])
        self.note("mail relay: answers held %.1f s, rate %s" % (relay.hold, relay.rate or "-"))
        plans = {}          # marker -> what the gateway does to the request's first creation
        outage = {"until": 0.0}

        def rule(method, path, body):
            if time.time() < outage["until"]:
                return "500"
            if method != "POST" or not path.endswith(("/REST/2.0/ticket",)):
                return "pass"
            for marker, plan in plans.items():
                if marker.encode() in body:
                    if plan == "stall":
                        return "stall" if not self.poison_released else "pass"
                    if plan in ("504", "504 first", "500"):
                        plans[marker] = "pass"
                        self.note("gateway: %s for %s" % (plan, marker))
                        return plan
            return "pass"
        self.poison_released = False
        gateway.rule = rule

        arguments = ["--rt-url", gateway.url, "--rt-queue", hf.HELPDESK["RT_QUEUE"],
                     "--rt-token-file", hf.HELPDESK["RT_TOKEN_FILE"],
                     "--smtp-url", "smtp://127.0.0.1:%d" % relay.port,
                     "--smtp-ca-file", hf.HELPDESK["SMTP_CA_FILE"],
                     "--mail-to", hf.HELPDESK["MAIL_TO"],
                     "--forward-retry-max", str(RETRY_MAX),
                     "--forward-settle", str(SETTLE), "--forward-timeout", str(CARRY_TIMEOUT),
                     "--forward-hold-after", str(HOLD_AFTER)]
        os.makedirs(self.folder, exist_ok=True)
        service = hf.Service(self.folder, arguments)
        service.start()
        self.service = service
        alive = threading.Lock()

        requests = []   # (key, marker, poison)
        count = rng.randint(4, 7)
        poison_at = rng.randrange(count) if rng.random() < 0.5 else -1
        kills = sorted(rng.uniform(0.5, 14.0) for _ in range(rng.randint(1, 3)))
        outage_at = rng.uniform(2, 10) if rng.random() < 0.4 else None

        def killer():
            for at in kills:
                time.sleep(max(0, at - (time.time() - self.started)))
                with alive:
                    service.kill()
                    self.kills.append(time.time())
                    self.note("kill -9")
                    time.sleep(rng.choice([0, 0.3, 1.5]))
                    service.start()
                    self.note("started again")
        killing = threading.Thread(target=killer, daemon=True)
        killing.start()

        for index in range(count):
            time.sleep(rng.uniform(0.2, 2.5))
            if outage_at is not None and time.time() - self.started >= outage_at:
                outage["until"] = time.time() + rng.uniform(2, 6)
                self.note("gateway: every call fails until +%.1f s"
                          % (outage["until"] - self.started))
                outage_at = None
            marker = "Explorer %d-%d %s" % (self.number, index, uuid.uuid4().hex[:6])
            poison = index == poison_at
            plans[marker] = "stall" if poison else rng.choice(
                ["pass", "pass", "pass", "504", "504 first", "500"])
            key = str(uuid.uuid4())
            fields = hf.fields_for(marker)
            for _ in range(40):
                try:
                    with alive:
                        request_id = service.post(fields, hf.make_archive(), key)
                    break
                except (OSError, AssertionError):
                    time.sleep(0.25)
            else:
                raise AssertionError("the service took no request for 10 s")
            requests.append((key, request_id, marker, poison))
            self.note("filed %s%s (gateway: %s)"
                      % (request_id, " (poison)" if poison else "", plans[marker]))
        killing.join()
        calm = max(time.time(), outage["until"])
        self.note("disturbances over")

        self.requests = requests
        try:
            self.windows = self.check(service, requests, relay, calm)
        finally:
            service.stop()
            gateway.close()
            relay.down()

    def check(self, service, requests, relay, calm):
        normal = [r for r in requests if not r[3]]
        poison = [r for r in requests if r[3]]

        def all_handed_over():
            for _, request_id, _, _ in normal:
                for destination in ("rt", "mail"):
                    if not os.path.exists(os.path.join(
                            service.spool, request_id, "handed-over-%s.json" % destination)):
                        return False
            return True
        hf.wait_until(all_handed_over, max(5, calm + DEADLINE - time.time()),
                      "every request but the poison ones handed over within %d s of the end "
                      "of the disturbances" % DEADLINE)
        for _, request_id, _, _ in poison:
            hf.wait_until(lambda request_id=request_id: "held: " + request_id
                          in service.status()[1],
                          60 + HOLD_AFTER * (CARRY_TIMEOUT + SETTLE + 10),
                          "the poison request %s held" % request_id)
            self.note("%s held" % request_id)
        if poison:
            self.poison_released = True
            for _, request_id, _, _ in poison:
                released = subprocess.run(
                    [hf.SERVICE, "--retry", request_id, "--spool", service.spool],
                    capture_output=True, text=True, timeout=60)
                if released.returncode != 0:
                    raise AssertionError("--retry failed: " + released.stderr)
            hf.wait_until(lambda: all(os.path.exists(os.path.join(
                service.spool, r[1], "handed-over-rt.json")) for r in poison), DEADLINE,
                "the released poison requests handed over")

        windows = 0
        for key, request_id, _, _ in requests:
            tickets = self.helpdesk.tickets_of(key)
            if len(tickets) != 1:
                raise AssertionError("request %s is %d tickets: %s" % (request_id, len(tickets),
                                                                      tickets))
        for key, request_id, _, poison in normal:
            message_id = "<supportcourier.%s@localhost>" % key
            mails = hf.wait_until(lambda: self.helpdesk.mails_with(message_id), 60,
                                  "the mail of %s delivered" % request_id)
            if len(mails) > 1:
                if len(mails) == 2 and relay.in_window(message_id, self.kills):
                    windows += 1
                    self.note("%s: two mails, a kill in the SMTP window" % request_id)
                else:
                    raise AssertionError("request %s is %d mails" % (request_id, len(mails)))
        return windows


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--service", required=True)
    parser.add_argument("--helpdesk-env", required=True)
    parser.add_argument("--picture", required=True)
    parser.add_argument("--seed", type=int, default=4917)
    parser.add_argument("--episodes", type=int, default=4)
    options = parser.parse_args()
    hf.HELPDESK = hf.read_helpdesk_values(options.helpdesk_env)
    hf.SERVICE = options.service
    with open(options.picture, "rb") as picture:
        hf.PICTURE = picture.read()

    folder = tempfile.mkdtemp(prefix="handoff-explorer-")
    rng = random.Random(options.seed)
    started = time.time()
    total_requests = 0
    total_windows = 0
    for number in range(options.episodes):
        episode = Episode(number, random.Random(rng.getrandbits(64)), folder)
        try:
            episode.run()
        except AssertionError as failure:
            print("seed %d, episode %d broke an invariant: %s" % (options.seed, number, failure))
            print("\n".join(episode.events))
            if hasattr(episode, "service"):
                print("the service's log:\n" + episode.service.log())
            return 1
        total_requests += len(episode.requests)
        total_windows += episode.windows
        print("episode %d: %s" % (number, "; ".join(episode.events)))
    print("seed %d: %d episodes, %d requests, every one one ticket and handed over in time; "
          "%d second mails, each from a kill in the SMTP window (%.0f s)"
          % (options.seed, options.episodes, total_requests, total_windows,
             time.time() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
