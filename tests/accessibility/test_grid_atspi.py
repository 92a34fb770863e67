#!/usr/bin/env python3
"""The game as a screen reader reads it, through AT-SPI: the grid is a table of its cells, each
with its row, column, shown letter and clues; the clue list and the grid have names; the keyboard's
cell cursor, an entry and Check are announced. Run by run_with_atspi.sh, which gives the game a
display and an accessibility bus of its own; the game and a folder of word lists are the
arguments, the test's name may follow."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import warnings

warnings.simplefilter("ignore", DeprecationWarning)  # pyatspi's own calls of older names

import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

GAME = LISTS = None
APPLICATION = "org.verbamesh.Verbamesh"
CODE_PAGES = {0: "cp1252", 238: "cp1250"}


def pump(seconds):
    """Lets the accessibility events of that long arrive."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def wait_until(condition, timeout=15.0):
    end = time.time() + timeout
    while time.time() < end:
        try:
            value = condition()
        except GLib.Error:  # an object that went away while it was read
            value = None
        if value:
            return value
        pump(0.05)
    return None


def find(root, role, name=None):
    """The first object of the role (and name) below root; a table's cells are not searched."""
    for child in root:
        if child is None:
            continue
        if child.getRole() == role and (name is None or child.name == name):
            return child
        if child.getRole() != pyatspi.ROLE_TABLE:
            found = find(child, role, name)
            if found:
                return found
    return None


def press(button):
    button.queryAction().doAction(0)


def read_lists(folder):
    """The clues' answers as the grid shows them: uppercase, national letters from charset.nor."""
    national = {}
    code_page = "cp1252"
    charset_file = os.path.join(folder, "charset.nor")
    if os.path.exists(charset_file):
        with open(charset_file, encoding="latin-1") as charset:
            lines = charset.read().split("\n")
        code_page = CODE_PAGES.get(int(lines[0].strip() or 0), "cp1252")
        for line in lines[1:]:
            parts = line.split()
            if len(parts) == 2:
                national[parts[0]] = bytes([int(parts[1])]).decode(code_page)
    answers = {}
    with open(os.path.join(folder, "nouns.dic"), "rb") as nouns:
        for line in nouns.read().decode(code_page).splitlines():
            words = line.replace("-", " ").split()
            if len(words) >= 2:
                answers[words[0]] = "".join(national.get(c, c.upper()) for c in words[1])
    return answers


def clues_of(cell):
    """{"Horizontal": clue, "Vertical": clue} from a cell's description."""
    clues = {}
    for part in cell.description.split(", ") if cell.description else []:
        direction, _, clue = part.partition(": ")
        clues[direction] = clue
    return clues


def runs(cells, direction):
    """(clue, letters) of each run of neighbouring cells with the same clue in the direction."""
    found = []
    clue, letters = None, ""
    for cell in cells + [None]:
        this = clues_of(cell).get(direction) if cell else None
        if this != clue:
            if clue:
                found.append((clue, letters))
            clue, letters = this, ""
        if this:
            letters += cell.name
    return found


class GameOnTheBus(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        for name in os.listdir(LISTS):
            shutil.copy(os.path.join(LISTS, name), self.folder)
        self.answers = read_lists(self.folder)
        # A game that ended before it reached the bus (its first connection to a server under
        # load failing) is started once more; one that runs and never reaches it fails the test.
        self.app = None
        for _ in range(2):
            self.game = subprocess.Popen([GAME], cwd=self.folder)
            found = wait_until(lambda: self.application() or self.game.poll() is not None, 30)
            if self.game.poll() is None:
                self.app = found
                break
        self.assertIsNotNone(self.app, "the game did not come onto the accessibility bus")
        self.window = wait_until(lambda: find(self.app, pyatspi.ROLE_FILLER, "Verbamesh"))
        self.grid = find(self.window, pyatspi.ROLE_TABLE, "Crossword")
        self.clues = find(self.window, pyatspi.ROLE_LIST, "Clues")
        self.assertIsNotNone(self.grid, "no table named Crossword")
        self.assertIsNotNone(self.clues, "no list named Clues")
        self.table = self.grid.queryTable()

    def tearDown(self):
        if self.game.poll() is None:
            self.game.kill()
        self.game.wait(10)
        shutil.rmtree(self.folder)

    def application(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APPLICATION and app.get_process_id() == self.game.pid:
                return app
        return None

    def button(self, name):
        button = find(self.window, pyatspi.ROLE_PUSH_BUTTON, name)
        self.assertIsNotNone(button, name)
        return button

    def cell(self, row, column):
        return self.table.getAccessibleAt(row, column)

    def new_game(self, start):
        start()
        self.assertTrue(wait_until(lambda: self.clues.childCount == 10), "New built no 10 words")

    def first_letter_cell(self):
        for row in range(self.table.nRows):
            for column in range(self.table.nColumns):
                if self.cell(row, column).description:
                    return row, column
        self.fail("no letter cell")

    def exit(self):
        press(self.button("Exit"))
        self.assertEqual(self.game.wait(30), 0)

    # Every cell of the square in its place, no letter before Solve and the solution after it:
    # the letters of each run of cells with one clue spell that clue's answer, across and down.
    def test_cells_report_place_clues_and_the_letters_after_solve(self):
        self.new_game(lambda: press(self.button("New")))
        self.assertEqual((self.table.nRows, self.table.nColumns), (10, 10))
        self.assertEqual(self.grid.childCount, 100)
        self.assertEqual((self.table.getRowDescription(2), self.table.getColumnDescription(3)), ("C", "4"))
        listed = {self.clues.getChildAtIndex(i).name for i in range(self.clues.childCount)}
        described = set()
        for row in range(10):
            for column in range(10):
                cell = self.cell(row, column)
                self.assertEqual(cell.getRole(), pyatspi.ROLE_TABLE_CELL)
                index = self.table.getIndexAt(row, column)
                self.assertEqual((self.table.getRowAtIndex(index), self.table.getColumnAtIndex(index)),
                                 (row, column))
                self.assertEqual(cell.name, "", f"a letter in {row},{column} before any was typed")
                described |= set(clues_of(cell).values())
        self.assertEqual(described, listed)

        press(self.button("Solve"))
        self.assertTrue(wait_until(lambda: self.cell(*self.first_letter_cell()).name))
        spelled = {}
        for line in range(10):
            for direction, cells in (("Horizontal", [self.cell(line, i) for i in range(10)]),
                                     ("Vertical", [self.cell(i, line) for i in range(10)])):
                for clue, letters in runs(cells, direction):
                    spelled.setdefault(clue, []).append(letters)
        self.assertEqual(set(spelled), listed)
        for clue, words in spelled.items():
            self.assertEqual(words, [self.answers[clue]], clue)
        for row in range(10):
            for column in range(10):
                cell = self.cell(row, column)
                if not cell.description:
                    self.assertEqual(cell.name, "", f"a letter in the empty cell {row},{column}")
        self.exit()

    # Keys alone, as a screen reader user plays: Space on New (the focus is there at start), the
    # arrows move the focused cell, Enter announces the entry, Check its result.
    def test_keys_move_the_focused_cell_and_entries_and_check_are_announced(self):
        events = []

        def listen(event):
            events.append((event.type, event.source, event.detail1, event.source.description))

        pyatspi.Registry.registerEventListener(
            listen, "object:state-changed:focused", "object:property-change:accessible-description")
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Verbamesh$"],
                                capture_output=True, text=True).stdout.split()
        self.assertTrue(window, "no main window")
        # The pointer rests beside the labels, and the window has the keyboard, as the window
        # manager would give it.
        subprocess.run(["xdotool", "mousemove", "--window", window[0], "180", "80"], check=True)
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True)

        def keys(*names):
            for name in names:
                subprocess.run(["xdotool", "key", name], check=True)
                pump(0.15)

        def focused_cell():
            for kind, source, gained, _ in reversed(events):
                if kind.startswith("object:state-changed:focused") and gained and \
                        source.getRole() == pyatspi.ROLE_TABLE_CELL:
                    index = source.getIndexInParent()
                    return self.table.getRowAtIndex(index), self.table.getColumnAtIndex(index)
            return None

        def announced(start):
            return wait_until(lambda: next((d for kind, _, _, d in events
                                            if kind.endswith("accessible-description") and
                                            d.startswith(start)), None), 5)

        self.new_game(lambda: keys("space"))
        start = self.first_letter_cell()
        self.assertTrue(wait_until(lambda: focused_cell() == start), "the cursor is not on the first letter")
        keys("Left", "Up")  # at the edge of the grid at most
        keys("Right")
        self.assertTrue(wait_until(lambda: focused_cell() == (start[0], min(start[1] + 1, 9))))
        keys("Left")
        self.assertTrue(wait_until(lambda: focused_cell() == start))

        row, column = start
        clues = clues_of(self.cell(row, column))
        vertical = "Horizontal" not in clues
        clue = clues["Vertical" if vertical else "Horizontal"]
        answer = self.answers[clue]
        reference = "ABCDEFGHIJ"[row] + str(column + 1)
        events.clear()
        keys("shift+Return" if vertical else "Return")
        direction = "vertical" if vertical else "horizontal"
        entry = announced("Entering the ")
        self.assertEqual(entry, f"Entering the {direction} word {clue}, {len(answer)} letters, "
                                f"from {reference}, cursor on {reference}")
        # The first letter cell of the grid is the first letter of its word: a wrong letter there.
        wrong = "Q" if answer[0] != "Q" else "X"
        keys(wrong.lower())
        self.assertTrue(wait_until(lambda: self.cell(row, column).name == wrong))
        keys("Return")
        self.assertEqual(announced("Entry"), "Entry ended")
        press(self.button("Check"))
        self.assertEqual(announced("Check"), f"Check: one wrong letter, {reference}")
        self.exit()


if __name__ == "__main__":
    GAME, LISTS = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
