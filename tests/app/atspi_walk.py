#!/usr/bin/python3
"""Walks the running `lexavo` through AT-SPI, as a screen reader sees it.

Each surface of the table is opened through its real control (the walker presses it with
the control's own AT-SPI action, as a screen-reader user would) and the whole application
is walked while it is open: every object on screen with its role, name and states. A
surface fails when a control that can be focused or pressed has no name, or a name that
only repeats its role. In the workspace the caption panes must read the demo's words and
raise text-changed events as the demo plays, at most five a second.

Usage: atspi_walk.py workspace|signin  (prints one line of figures per surface)
"""

import sys
import time

import pyatspi
from gi.repository import GLib

GENERIC_NAMES = {"button", "push button", "toggle button", "check box", "radio button",
                 "text", "edit", "menu item", "icon", "image", "item", "control"}
CAPTION_PANES = ("Transcription", "Translation")
# A caption pane may change at most this often; the demo plays for FOLLOW_SECONDS.
MOST_EVENTS_PER_SECOND = 5.0
FOLLOW_SECONDS = 6.0

problems = []


def app_named(fragment, timeout=30.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and fragment in (app.name or "").lower():
                return app
        time.sleep(0.3)
    return None


def states(node):
    try:
        return node.getState()
    except Exception:  # an object that went away during the walk
        return None


def showing(node):
    s = states(node)
    return s is not None and s.contains(pyatspi.STATE_SHOWING)


def walk(node, depth=0):
    """Yields every object on screen below `node` (hidden branches are skipped)."""
    if node is None or depth > 60:
        return
    if depth > 0 and not showing(node):
        return
    yield node
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    except Exception:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def interactive(node):
    s = states(node)
    if s is None:
        return False
    if node.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_APPLICATION,
                          pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL):
        return False
    pressable = any(a.lower() in ("press", "toggle", "click", "activate", "setfocus")
                    for a in actions(node)) and node.getRole() not in (
                        pyatspi.ROLE_STATIC, pyatspi.ROLE_LABEL)
    return s.contains(pyatspi.STATE_FOCUSABLE) or pressable


def describe(node):
    s = states(node)
    flags = []
    for state, word in ((pyatspi.STATE_FOCUSABLE, "focusable"), (pyatspi.STATE_CHECKED, "checked"),
                        (pyatspi.STATE_PRESSED, "pressed"), (pyatspi.STATE_CHECKABLE, "checkable"),
                        (pyatspi.STATE_SELECTED, "selected")):
        if s is not None and s.contains(state):
            flags.append(word)
    return "%s %r [%s]" % (node.getRoleName(), node.name, ",".join(flags))


def survey(app, surface):
    """Counts the objects on screen and the named and unnamed controls among them."""
    total = named = 0
    unnamed = []
    for node in walk(app):
        total += 1
        if not interactive(node):
            continue
        name = (node.name or "").strip()
        if name and name.lower() not in GENERIC_NAMES:
            named += 1
        else:
            unnamed.append(describe(node))
    print("FIGURES %-34s objects %4d  controls named %3d  unnamed %d"
          % (surface, total, named, len(unnamed)), flush=True)
    for line in unnamed:
        problems.append("%s: unnamed control %s" % (surface, line))
    return total


PRESS_ACTIONS = ("Press", "Toggle", "Click", "Activate")


def matches(node, name):
    node_name = node.name or ""
    return (name.endswith("*") and node_name.startswith(name[:-1])) or node_name == name


def find(app, name, timeout=5.0, pressable=False):
    """The first object on screen whose name is `name` (or starts with it, for "prefix*");
    with `pressable`, the first that can be pressed."""
    end = time.monotonic() + timeout
    while True:
        for node in walk(app):
            if matches(node, name) and (
                    not pressable or any(a in PRESS_ACTIONS for a in actions(node))):
                return node
        if time.monotonic() > end:
            return None
        time.sleep(0.2)


def gone(app, name, timeout=5.0):
    end = time.monotonic() + timeout
    while find(app, name, timeout=0) is not None:
        if time.monotonic() > end:
            problems.append("%r stayed on screen" % name)
            return
        time.sleep(0.2)


def press(app, name):
    node = find(app, name, pressable=True)
    if node is None:
        problems.append("no control named %r that can be pressed on screen" % name)
        return False
    names = actions(node)
    wanted = next(a for a in PRESS_ACTIONS if a in names)
    node.queryAction().doAction(names.index(wanted))
    time.sleep(0.6)  # open and close animations
    return True


# Each surface: the controls pressed to open it, an object that shows it is open, and the
# controls pressed afterwards to close it again.
WORKSPACE_SURFACES = [
    ("workspace", [], "Transcription", []),
    ("sidebar model popover", ["Model: *"], "MODEL", ["Model: *"]),
    ("sidebar context popover", ["Context: *"], "CONTEXT", ["Context: *"]),
    ("sidebar text size popover", ["Text Size: *"], "TEXT SIZE", ["Text Size: *"]),
    ("context sheet", ["Context"], "Close Context*", ["Close Context*"]),
    ("support popover", ["Support"], "Book a call", ["Support"]),
    ("transcription language picker", ["Select transcription language*"],
     "Search languages", ["Cancel"]),
    ("translation language picker", ["Select translation language*"],
     "Search languages", ["Close*"]),
    ("notes pane", ["Notes"], "Notes", ["Notes"]),
    ("dictionary pane", ["Dictionary"], "Text to translate", ["Dictionary"]),
    ("caption overlay", ["Open caption overlay*"], "Show the translation",
     ["Close caption overlay*"]),
    ("history", ["Stop recording", "History"], "Search all sessions", []),
    ("kept session", ["*"], "Session name", []),
    ("delete confirmation dialog", ["Delete this session"], "Delete", ["Cancel"]),
    ("sidebar in high contrast", ["High Contrast"], "High Contrast", ["High Contrast"]),
]


def follow_captions(app):
    """The panes read the demo's words and tell of new ones as the demo plays."""
    events = {pane: [] for pane in CAPTION_PANES}

    def heard(event):
        name = event.source.name if event.source is not None else ""
        if name in events:
            events[name].append(time.monotonic())

    pyatspi.Registry.registerEventListener(heard, "object:text-changed")
    started = time.monotonic()
    GLib.timeout_add(int(FOLLOW_SECONDS * 1000), lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    elapsed = time.monotonic() - started
    pyatspi.Registry.deregisterEventListener(heard, "object:text-changed")

    for pane in CAPTION_PANES:
        node = find(app, pane)
        text = ""
        if node is not None:
            try:
                iface = node.queryText()
                text = iface.getText(0, iface.characterCount)
            except NotImplementedError:
                problems.append("%s pane has no text interface" % pane)
        rate = len(events[pane]) / elapsed
        print("FIGURES %-34s text-changed %d in %.1f s (%.2f/s), %d characters"
              % (pane + " pane", len(events[pane]), elapsed, rate, len(text)), flush=True)
        if not events[pane]:
            problems.append("%s pane raised no text-changed event while the demo played" % pane)
        if rate > MOST_EVENTS_PER_SECOND:
            problems.append("%s pane raised %.1f text-changed events a second" % (pane, rate))
        if "Speaker 1:" not in text:
            problems.append("%s pane reads %r, without the speaker" % (pane, text[:80]))
    transcript = find(app, "Transcription")
    if transcript is not None:
        iface = transcript.queryText()
        if "Hello" not in iface.getText(0, iface.characterCount):
            problems.append("the transcription pane does not read the demo's words")


def run_workspace(app):
    find(app, "Transcription", timeout=20)
    follow_captions(app)
    for surface, opening, shown, closing in WORKSPACE_SURFACES:
        if surface == "kept session":
            row = find_session_row(app)
            if row is None:
                problems.append("kept session: no session row in the history")
                continue
            row.queryAction().doAction(0)
            time.sleep(0.6)
        elif not all(press(app, control) for control in opening):
            continue
        if find(app, shown) is None:
            problems.append("%s: nothing named %r showed" % (surface, shown))
        survey(app, surface)
        for control in closing:
            press(app, control)
        # A sheet still closing would refuse the next one: wait until its marker is gone.
        if closing and shown not in opening and shown not in closing:
            gone(app, shown)


def find_session_row(app):
    for node in walk(app):
        if node.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LIST_ITEM) and \
                ", " in (node.name or "") and "Press" in actions(node):
            return node
    return None


def main():
    mode = sys.argv[1] if len(sys.argv) > 1 else "workspace"
    app = app_named("lexavo")
    if app is None:
        print("WALK FAILED: lexavo never appeared on the accessibility bus", flush=True)
        return 1
    if mode == "signin":
        if find(app, "Continue with Google", timeout=20) is None:
            problems.append("sign-in screen: no sign-in button")
        survey(app, "sign-in screen")
    else:
        run_workspace(app)
    for problem in problems:
        print("PROBLEM " + problem, flush=True)
    print("WALK " + ("PASSED" if not problems else "FAILED"), flush=True)
    return 0 if not problems else 1


if __name__ == "__main__":
    sys.exit(main())
