#!/usr/bin/env python3
"""How the accessibility cases judge a tree read from the accessibility bus:
which nodes count as unnamed controls and which are told as showing when
they cannot be. A small window of the shape Qt gives is changed one fault
at a time."""

import copy
import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cases_accessibility as ca  # noqa: E402

SHOWN = ["enabled", "showing", "visible"]


def node(role, name, states=SHOWN, extents=(0, 0, 10, 10), children=()):
    return {"role": role, "name": name, "states": sorted(states), "extents": list(extents),
            "children": list(children)}


def window():
    return node("frame", "Tessaly Clock", children=[
        node("filler", "", children=[
            node("label", "Sitting Time"),
            node("filler", "Sitting time in minutes", children=[
                node("push button", "Increase"),
                node("text", "Sitting time in minutes", SHOWN + ["editable", "focusable"])]),
            node("push button", "Start", SHOWN + ["focusable"]),
            node("label", "17 Dec 2026 21:05:31"),
        ]),
        # A hidden panel: nothing in it is a control to a reader.
        node("filler", "", [], (0, 0, 0, 0), [
            node("push button", "", ["focusable"], (0, 0, 0, 0)),
        ]),
        node("menu bar", "", children=[
            node("menu item", "File", children=[
                node("popup menu", "", [], (0, 0, 0, 0), [node("menu item", "Exit", [])]),
            ]),
        ]),
    ])


def at(tree, *indexes):
    for index in indexes:
        tree = tree["children"][index]
    return tree


class Judging(unittest.TestCase):
    def test_a_window_of_named_controls_passes(self):
        tree = window()
        self.assertEqual(ca.unnamed_controls(tree), [])
        self.assertEqual(ca.hidden_but_showing(tree), [])
        self.assertEqual(ca.open_menu_items(tree), [])
        self.assertLessEqual({"Sitting time in minutes", "Start"}, ca.shown_names(tree))
        self.assertNotIn("Exit", ca.shown_names(tree))

    def test_faults_are_found(self):
        # (what is changed, where, the change, what the judge reports)
        cases = [
            ("a shown button without a name", (0, 2), {"name": ""},
             ca.unnamed_controls, "push button:''"),
            ("a shown edit without a name", (0, 1, 1), {"name": " "},
             ca.unnamed_controls, "text:' '"),
            ("a check box without a name", (0, 2), {"role": "check box", "name": ""},
             ca.unnamed_controls, "check box:''"),
            ("a shown menu item without a name", (2, 0), {"name": ""},
             ca.unnamed_controls, "menu item:''"),
            ("a hidden panel's button told as showing", (1, 0), {"states": SHOWN},
             ca.hidden_but_showing, "its parent is hidden"),
            ("a control told as showing at no size", (0, 2), {"extents": [5, 5, 0, 25]},
             ca.hidden_but_showing, "of size 0x25"),
        ]
        for what, where, change, judge, reported in cases:
            with self.subTest(what):
                tree = copy.deepcopy(window())
                at(tree, *where).update(change)
                found = judge(tree)
                self.assertEqual(len(found), 1, found)
                self.assertIn(reported, found[0])

    def test_what_is_no_control_needs_no_name(self):
        # (what, where, the change)
        cases = [
            ("a label", (0, 0), {"name": ""}),
            ("a text that cannot be edited or reached", (0, 1, 1),
             {"name": "", "states": SHOWN}),
            ("a hidden panel's unnamed button", (1, 0), {}),
            ("a closed menu's unnamed item", (2, 0, 0, 0), {"name": ""}),
        ]
        for what, where, change in cases:
            with self.subTest(what):
                tree = copy.deepcopy(window())
                at(tree, *where).update(change)
                self.assertEqual(ca.unnamed_controls(tree), [])

    def test_an_open_menu_shows_its_items(self):
        tree = window()
        menu = at(tree, 2, 0, 0)
        menu["states"] = SHOWN
        menu["children"][0]["states"] = SHOWN
        self.assertEqual(ca.open_menu_items(tree), ["Exit"])
        menu["children"][0]["name"] = ""
        self.assertEqual(len(ca.unnamed_controls(tree)), 1)


if __name__ == "__main__":
    unittest.main()
