#!/usr/bin/python3
"""Uses one node of a program's accessible tree as a screen reader does:
finds it by its role and name among the nodes that are showing, and runs
one of its actions, sets its value or its text, or tells what it offers.

    accessible_act.py PID ROLE NAME describe
    accessible_act.py PID ROLE NAME action ACTION     (Press, Toggle, SetFocus, ShowMenu...)
    accessible_act.py PID ROLE NAME value NUMBER
    accessible_act.py PID ROLE NAME text TEXT

"describe" prints the node's actions, value and text as JSON. Exits 3
while the program has not registered, 4 while no such node is showing,
5 when the node does not offer what is asked (what it offers on stderr),
6 when more than one showing node has that role and name. Runs as a
process of its own, as accessible_tree.py does.
"""

import json
import sys

import pyatspi

NOT_YET = 3
NOT_SHOWING = 4
NOT_OFFERED = 5
AMBIGUOUS = 6
DEPTH_LIMIT = 40


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def matches(accessible, role, name):
    found = []

    def walk(node, depth):
        # What a reader can reach: below a hidden node nothing is on screen.
        if depth > DEPTH_LIMIT or not showing(node):
            return
        if node.getRoleName() == role and (node.name or "") == name:
            found.append(node)
        for child in node:
            if child is not None:
                walk(child, depth + 1)

    for window in accessible:
        if window is not None:
            walk(window, 1)
    return found


def actions(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def value(accessible):
    try:
        face = accessible.queryValue()
    except NotImplementedError:
        return None
    return {"current": face.currentValue, "minimum": face.minimumValue,
            "maximum": face.maximumValue}


def text(accessible):
    try:
        face = accessible.queryText()
    except NotImplementedError:
        return None
    return face.getText(0, -1)


def describe(accessible):
    return {"role": accessible.getRoleName(), "name": accessible.name or "",
            "states": sorted(pyatspi.stateToString(s) for s in accessible.getState().getStates()),
            "actions": actions(accessible), "value": value(accessible),
            "text": text(accessible)}


def not_offered(accessible, what):
    print(f"{what}; the node offers {json.dumps(describe(accessible))}", file=sys.stderr)
    return NOT_OFFERED


def act(accessible, command, argument):
    if command == "describe":
        json.dump(describe(accessible), sys.stdout)
        return 0
    if command == "action":
        names = actions(accessible)
        if argument not in names:
            return not_offered(accessible, f"no action {argument!r}")
        accessible.queryAction().doAction(names.index(argument))
        return 0
    if command == "value":
        try:
            face = accessible.queryValue()
        except NotImplementedError:
            return not_offered(accessible, "no Value interface")
        face.currentValue = float(argument)
        return 0
    if command == "text":
        try:
            face = accessible.queryEditableText()
        except NotImplementedError:
            return not_offered(accessible, "no EditableText interface")
        if not face.setTextContents(argument):
            return not_offered(accessible, "the text was refused")
        return 0
    print(f"unknown command {command!r}", file=sys.stderr)
    return 2


def main():
    pid, role, name, command = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
    argument = sys.argv[5] if len(sys.argv) > 5 else None
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is not None and application.get_process_id() == pid:
            found = matches(application, role, name)
            if not found:
                return NOT_SHOWING
            if len(found) > 1:
                print(f"{len(found)} showing nodes are {role} {name!r}", file=sys.stderr)
                return AMBIGUOUS
            return act(found[0], command, argument)
    return NOT_YET


if __name__ == "__main__":
    sys.exit(main())
