#!/usr/bin/env python3
"""How the Wayland case reads the program's requests from the client
library's log: which toplevel names which as its parent, which menus are
open, where the keyboard is, and a log read while it is still being
written."""

import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cases_dialogs import WaylandLog  # noqa: E402

# The main window, then a dialog made, closed and made again under the same
# object numbers, as Qt does when a dialog is hidden and shown again.
MAIN = """\
[ 638326.643]  -> wl_seat@10.get_keyboard(new id wl_keyboard@7)
[ 638358.380]  -> xdg_wm_base@14.get_xdg_surface(new id xdg_surface@20, wl_surface@16)
[ 638358.394]  -> xdg_surface@20.get_toplevel(new id xdg_toplevel@21)
[ 638358.412]  -> xdg_toplevel@21.set_title("Tessaly Clock")
[ 638629.706] wl_keyboard@7.enter(3, wl_surface@16, array[0])
"""
MENU = """\
[ 638774.335]  -> xdg_surface@29.get_popup(new id xdg_popup@31, xdg_surface@20, xdg_positioner@30)
"""
MENU_CLOSED = """\
[ 638807.337]  -> xdg_popup@31.destroy()
"""
DIALOG = """\
[ 638808.790]  -> xdg_wm_base@14.get_xdg_surface(new id xdg_surface@35, wl_surface@33)
[ 638808.804]  -> xdg_surface@35.get_toplevel(new id xdg_toplevel@36)
[ 638808.811]  -> xdg_toplevel@36.set_parent(xdg_toplevel@21)
[ 638808.828]  -> xdg_toplevel@36.set_title("Preferences")
[ 638827.739] wl_keyboard@7.leave(13, wl_surface@16)
[ 638827.758] wl_keyboard@7.enter(14, wl_surface@33, array[0])
"""
CLOSED = """\
[ 638861.412]  -> xdg_toplevel@36.destroy()
[ 638863.275] wl_keyboard@7.leave(18, nil)
"""
ORPHAN = """\
[ 639000.100]  -> xdg_wm_base@14.get_xdg_surface(new id xdg_surface@35, wl_surface@33)
[ 639000.104]  -> xdg_surface@35.get_toplevel(new id xdg_toplevel@36)
[ 639000.111]  -> xdg_toplevel@36.set_parent(nil)
[ 639000.128]  -> xdg_toplevel@36.set_title("Preferences")
"""
# An event named like a request, and a request to another kind of object:
# neither makes or changes a toplevel.
NOISE = """\
[ 638900.000] xdg_toplevel@21.configure(0, 0, array[4])
[ 638900.001]  -> wl_surface@16.set_title("Preferences")
"""


class WaylandLogTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.path = os.path.join(folder.name, "program.log")
        open(self.path, "w").close()
        self.log = WaylandLog(self.path)

    def write(self, text):
        with open(self.path, "a") as out:
            out.write(text)
        return self.log.read()

    def test_parent_title_and_keyboard_of_each_toplevel(self):
        self.write(MAIN)
        main = self.log.live("Tessaly Clock")[0]
        self.assertIsNone(main.parent)
        self.assertEqual(self.log.keyboard, main.surface)

        self.write(MENU)
        self.assertEqual((self.log.popups, self.log.open_popups), (1, {31}))
        self.write(MENU_CLOSED)
        self.assertEqual((self.log.popups, self.log.open_popups), (1, set()))

        self.write(DIALOG)
        dialog = self.log.live("Preferences")[0]
        self.assertIs(dialog.parent, main)
        self.assertEqual(self.log.keyboard, dialog.surface)
        self.assertNotEqual(dialog.surface, main.surface)

        self.write(NOISE)
        self.assertEqual([t.title for t in self.log.toplevels], ["Tessaly Clock", "Preferences"])

        self.write(CLOSED)
        self.assertEqual(self.log.live("Preferences"), [])
        self.assertIsNone(self.log.keyboard)

    def test_a_toplevel_made_again_under_a_used_number_is_one_of_its_own(self):
        # The second making names no parent: the first's parent must not
        # pass for it.
        self.write(MAIN + DIALOG + CLOSED + ORPHAN)
        first, second = [t for t in self.log.toplevels if t.title == "Preferences"]
        self.assertTrue(first.destroyed)
        self.assertIsNotNone(first.parent)
        self.assertEqual(self.log.live("Preferences"), [second])
        self.assertIsNone(second.parent)

    def test_a_line_still_being_written_waits_for_its_end(self):
        self.write(MAIN)
        line = "[ 638808.811]  -> xdg_toplevel@21.set_title(\"Sittings\")\n"
        self.write(line[:30])
        self.assertEqual(self.log.live("Sittings"), [])
        self.write(line[30:])
        self.assertEqual(len(self.log.live("Sittings")), 1)


if __name__ == "__main__":
    unittest.main()
