#!/usr/bin/python3
"""Reads a program's accessible tree from the accessibility bus, as a screen
reader does, and prints it as JSON: one object per node with its role,
name, states, place on the screen and children; an editable text also with
what it holds.

    accessible_tree.py PID

Exits 3 while the program has not registered with the accessibility
registry. Runs as a process of its own: the reading library takes its bus
from the environment once, when it is loaded.
"""

import json
import sys

import pyatspi

NOT_YET = 3
# A tree deeper than this is a cycle, not a window.
DEPTH_LIMIT = 40


def held_text(accessible, states):
    """What an editable text holds, as a reader reads it back; None for
    anything else."""
    if not states.contains(pyatspi.STATE_EDITABLE):
        return None
    try:
        return accessible.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def node(accessible, depth=0):
    states = accessible.getState()
    try:
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        extents = [box.x, box.y, box.width, box.height]
    except NotImplementedError:
        extents = None
    children = []
    if depth < DEPTH_LIMIT:
        children = [node(child, depth + 1) for child in accessible if child is not None]
    found = {"role": accessible.getRoleName(), "name": accessible.name or "",
             "states": sorted(pyatspi.stateToString(s) for s in states.getStates()),
             "extents": extents, "children": children}
    text = held_text(accessible, states)
    if text is not None:
        found["text"] = text
    return found


def main():
    pid = int(sys.argv[1])
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is not None and application.get_process_id() == pid:
            json.dump(node(application), sys.stdout)
            return 0
    return NOT_YET


if __name__ == "__main__":
    sys.exit(main())
