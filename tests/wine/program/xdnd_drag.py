#!/usr/bin/python3
"""Drags files onto a point of the X display the way a Linux desktop's file manager does: as an
XDND drag source offering text/uri-list. Needs python3-xlib.

    xdnd_drag.py X Y URI...

X and Y are root-window coordinates. The drop goes to the window under the point that
announces XDND (XdndAware). Prints each step; exit code 0 when the target took the drop and
said it finished, 1 when it refused or did not answer, 2 when there is no XDND window there.
"""

import sys
import time

from Xlib import X, Xatom, display
from Xlib.protocol import event

TIMEOUT = 20


def log(text):
    print(f"xdnd_drag: {text}", flush=True)


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    x, y = int(sys.argv[1]), int(sys.argv[2])
    uris = sys.argv[3:]
    connection = display.Display()
    atom = connection.intern_atom
    screen = connection.screen()
    root = screen.root

    # The deepest window under the point that is XDND-aware, as a file manager finds it.
    aware = atom("XdndAware")
    target, version, window = None, 0, root
    while True:
        reply = window.translate_coords(root, x, y)
        child = reply.child
        if not child:
            break
        property = child.get_full_property(aware, X.AnyPropertyType)
        if property is not None and len(property.value):
            target, version = child, int(property.value[0])
        window = child
    if target is None:
        log(f"no XDND-aware window at {x}, {y}")
        return 2
    version = min(version, 5)
    log(f"target 0x{target.id:x}, XDND version {version}")

    source = root.create_window(0, 0, 1, 1, 0, screen.root_depth, X.InputOutput,
                                event_mask=X.PropertyChangeMask)
    selection = atom("XdndSelection")
    uri_list = atom("text/uri-list")
    copy = atom("XdndActionCopy")
    payload = "".join(uri + "\r\n" for uri in uris).encode()
    source.set_selection_owner(selection, X.CurrentTime)
    connection.flush()

    def send(name, data):
        message = event.ClientMessage(window=target, client_type=atom(name),
                                      data=(32, (data + [0] * 5)[:5]))
        target.send_event(message, event_mask=0)
        connection.flush()

    def wait_for(name, deadline):
        """Serves requests for the dragged data until the message `name` arrives."""
        wanted = atom(name)
        while time.monotonic() < deadline:
            while connection.pending_events():
                e = connection.next_event()
                if e.type == X.SelectionRequest and e.selection == selection:
                    log(f"target asks for {connection.get_atom_name(e.target)}")
                    answer_property = e.property or e.target
                    if e.target == uri_list:
                        e.requestor.change_property(answer_property, uri_list, 8, payload)
                    elif e.target == atom("TARGETS"):
                        e.requestor.change_property(answer_property, Xatom.ATOM, 32, [uri_list])
                    else:
                        answer_property = X.NONE
                    e.requestor.send_event(event.SelectionNotify(
                        time=e.time, requestor=e.requestor, selection=e.selection,
                        target=e.target, property=answer_property), event_mask=0)
                    connection.flush()
                elif e.type == X.ClientMessage and e.client_type == wanted:
                    return e
            time.sleep(0.02)
        return None

    send("XdndEnter", [source.id, version << 24, uri_list, 0, 0])
    log("enter sent")
    status = None
    deadline = time.monotonic() + TIMEOUT
    # Moves a little over the point, as a hand does, until the target answers.
    for step in range(40):
        px, py = x + (step % 3) - 1, y
        send("XdndPosition", [source.id, 0, (px << 16) | py, X.CurrentTime, copy])
        status = wait_for("XdndStatus", min(deadline, time.monotonic() + 0.5))
        if status is not None and status.data[1][1] & 1:
            break
        if time.monotonic() >= deadline:
            break
    if status is None:
        log("no status from the target")
        send("XdndLeave", [source.id, 0, 0, 0, 0])
        return 1
    accepted = bool(status.data[1][1] & 1)
    log(f"status: {'accepts' if accepted else 'refuses'} the drop, action "
        f"{connection.get_atom_name(status.data[1][4]) if status.data[1][4] else 'none'}")
    if not accepted:
        send("XdndLeave", [source.id, 0, 0, 0, 0])
        return 1

    send("XdndDrop", [source.id, 0, X.CurrentTime, 0, 0])
    log("drop sent")
    finished = wait_for("XdndFinished", time.monotonic() + TIMEOUT)
    if finished is None:
        log("the target did not finish")
        return 1
    done = version < 5 or bool(finished.data[1][1] & 1)
    log(f"finished, {'performed' if done else 'not performed'}")
    return 0 if done else 1


if __name__ == "__main__":
    sys.exit(main())
