#!/usr/bin/env python3
"""Writes the board templates of levels 31 to 100 into content/levels.

The curve: boards grow from 8x10 to 10x12 and tighten (shapes with fewer free corridors, fewer holes)
as the levels rise, with a roomy breather at every level ending in 5. Each level mixes one of the shape
families below with a seeded scatter of holes, so no two are alike. Run again after changing it:
    scripts/levels/make_levels.py && linkyard-levels check
"""
import random
from pathlib import Path

FIRST, LAST = 31, 100
FOLDER = Path(__file__).resolve().parents[2] / "content" / "levels"


def frame(w, h, grid, rnd):
    for y in range(2, h - 2):
        for x in range(2, w - 2):
            grid[y][x] = "."


def corridors(w, h, grid, rnd):
    for x in range(1, w - 1, 3):
        for y in range(1, h - 1):
            if y % 4 != 0:
                grid[y][x] = "."


def cross(w, h, grid, rnd):
    for y in range(1, h - 1):
        grid[y][w // 2] = "."
    for x in range(1, w - 1):
        grid[h // 2][x] = "."


def rooms(w, h, grid, rnd):
    for y in range(h):
        if y % 4 == 3:
            for x in range(1, w - 1):
                if x % 3 != 0:
                    grid[y][x] = "."


def diamond(w, h, grid, rnd):
    cx, cy = (w - 1) / 2, (h - 1) / 2
    for y in range(h):
        for x in range(w):
            if abs(x - cx) / cx + abs(y - cy) / cy > 1.25:
                grid[y][x] = "."


def checker(w, h, grid, rnd):
    for y in range(1, h - 1):
        for x in range(1, w - 1):
            if (x + y) % 4 == 0:
                grid[y][x] = "."


def full(w, h, grid, rnd):
    pass


# From the roomiest (long free corridors) to the tightest.
SHAPES = [frame, cross, corridors, rooms, diamond, checker, full]


def board(level):
    rnd = random.Random(level * 7919)
    step = (level - FIRST) / (LAST - FIRST)  # 0 at the first, 1 at the last
    w = 8 + round(2 * step)
    h = 10 + round(2 * step)
    grid = [["X"] * w for _ in range(h)]
    breather = level % 10 == 5
    tight = min(len(SHAPES) - 1, int(step * (len(SHAPES) - 1) + (level % 3) * 0.5))
    shape = frame if breather else SHAPES[tight]
    shape(w, h, grid, rnd)
    # Scattered holes give room early on and almost vanish at the end.
    holes = 0 if breather else round((1 - step) * 0.04 * w * h)
    for _ in range(holes):
        x, y = rnd.randrange(1, w - 1), rnd.randrange(1, h - 1)
        grid[y][x] = "."
    if sum(row.count("X") for row in grid) % 2:
        # An even number of tiles: fill the first inner hole, or open one.
        for y in range(1, h - 1):
            for x in range(1, w - 1):
                if grid[y][x] == ".":
                    grid[y][x] = "X"
                    return grid, shape.__name__
        grid[h // 2][w // 2] = "."
    return grid, shape.__name__


def main():
    for level in range(FIRST, LAST + 1):
        grid, shape = board(level)
        text = f"# {shape.capitalize()}, level {level}\nlevel: {level}\nboard:\n"
        text += "\n".join("".join(row) for row in grid) + "\n"
        (FOLDER / f"level_{level:03d}.txt").write_text(text)
    print(f"wrote levels {FIRST} to {LAST} into {FOLDER}")


if __name__ == "__main__":
    main()
