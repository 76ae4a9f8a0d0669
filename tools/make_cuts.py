#!/usr/bin/env python3
"""Cuts the 12 x 12 square into four-cell pieces in many ways, and writes assets/Data/PieceGroup.xml.

Run it from anywhere, after any change to the shapes in PieceValue.xml. It is seeded, so every run
writes the same cuts.
"""

import json
import random
from collections import Counter
from pathlib import Path
from typing import NamedTuple

DATA = Path(__file__).resolve().parent.parent / "assets" / "Data"
SEED = 12
CUT_COUNT = 48
SIDE = 12
LETTERS = "OILJSZT"
FEWEST_OF_A_LETTER = 4
MOST_OF_A_LETTER = 6
STEPS_PER_TRY = 2000  # A search that has gone astray is quicker begun again than backed out of.
SQUARE = [(x, y) for y in range(SIDE) for x in range(SIDE)]


class Shape(NamedTuple):
    number: int
    letter: str
    cells: list  # In the order of SQUARE, so the first one covers the first gap.


class Piece(NamedTuple):
    shape: Shape
    x: int
    y: int

    def cells(self):
        return frozenset((self.x + x, self.y + y) for x, y in self.shape.cells)


def read_shapes():
    shapes = []
    for row in json.loads((DATA / "PieceValue.xml").read_text())["data"]:
        cells = [tuple(map(int, cell.split(","))) for cell in row["PL"]]
        shapes.append(Shape(row["NO"], row["SP"], sorted(cells, key=SQUARE.index)))
    return shapes


def try_cut(shapes, chance):
    """Fills the first gap again and again, favouring the letters used least. None when it takes too long."""
    steps = 0

    def fill(free, pieces):
        nonlocal steps
        steps += 1
        used = Counter(piece.shape.letter for piece in pieces)
        if not free:
            return pieces if min(used[letter] for letter in LETTERS) >= FEWEST_OF_A_LETTER else None
        gap_x, gap_y = next(cell for cell in SQUARE if cell in free)
        for shape in sorted(shapes, key=lambda shape: used[shape.letter] + 3 * chance.random()):
            piece = Piece(shape, gap_x - shape.cells[0][0], gap_y - shape.cells[0][1])
            if steps < STEPS_PER_TRY and used[shape.letter] < MOST_OF_A_LETTER and piece.cells() <= free:
                if cut := fill(free - piece.cells(), pieces + [piece]):
                    return cut
        return None

    return fill(frozenset(SQUARE), [])


def has_seam(cut):
    """Whether a straight line crosses the whole square without cutting a piece."""
    return any(
        not any({line - 1, line} <= {cell[axis] for cell in piece.cells()} for piece in cut)
        for axis in (0, 1)
        for line in range(1, SIDE)
    )


def layouts(cut):
    """The cut in the eight ways that the game may mirror and turn it."""
    layout = [piece.cells() for piece in cut]
    for _ in range(4):
        layout = [frozenset((y, SIDE - 1 - x) for x, y in cells) for cells in layout]
        yield frozenset(layout)
        yield frozenset(frozenset((SIDE - 1 - x, y) for x, y in cells) for cells in layout)


def make_cuts(shapes):
    chance = random.Random(SEED)
    cuts, seen = [], set()
    while len(cuts) < CUT_COUNT:
        cut = try_cut(shapes, chance)
        if cut and not has_seam(cut) and seen.isdisjoint(layouts(cut)):
            seen.update(layouts(cut))
            cuts.append(cut)
    return cuts


def format_row(number, cut):
    pieces = [{"CD": f"{piece.x},{piece.y}", "PN": piece.shape.number} for piece in cut]
    return json.dumps({"NO": number, "BS": f"{SIDE},{SIDE}", "PL": pieces}, separators=(",", ":"))


def main():
    rows = [format_row(number, cut) for number, cut in enumerate(make_cuts(read_shapes()), 1)]
    (DATA / "PieceGroup.xml").write_text('{"data":[\n' + ",\n".join(rows) + "\n]}\n")


if __name__ == "__main__":
    main()
