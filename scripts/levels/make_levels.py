#!/usr/bin/env python3
"""Writes the board templates of the first levels (1 to 100) into content/levels, chosen by how they play.

Shapes alone do not tell how hard a board is: a board that shows each picture on one pair only gets
stuck far more often than one where pictures repeat, and a roomy board with many holes almost never
does. So the levels are picked from a pool of candidates by what linkyard-sim measured on them:

    scripts/levels/make_levels.py pool POOL                             # shapes, sizes, holes
    linkyard-sim --runs 40 --no-plot --content content --out POOL POOL  # plays each of them
    scripts/levels/make_levels.py pick POOL          # writes content/levels/level_NNN.txt
    linkyard-levels check && linkyard-sim --runs 40 --out content/levels

The pick follows a curve: the number of tiles and the stuck count per clear rise from level 1 to
100, with a gentle breather after every tenth level. The pool holds the templates already in
content/levels as well, so running it again keeps the hand-drawn shapes in play.
"""
import csv
import math
import random
import re
import sys
from pathlib import Path

FIRST, LAST = 1, 100
LEVELS = Path(__file__).resolve().parents[2] / "content" / "levels"
MAX_W, MAX_H = 10, 12


def mirrored(w, h, grid):
    """Mirror the left half onto the right, so shapes look drawn rather than scattered."""
    for y in range(h):
        for x in range(w // 2):
            grid[y][w - 1 - x] = grid[y][x]
    return grid


def full(w, h, rnd, amount):
    return [["X"] * w for _ in range(h)]


def scatter(w, h, rnd, amount):
    grid = full(w, h, rnd, amount)
    for y in range(1, h - 1):
        for x in range(1, (w + 1) // 2):
            if rnd.random() < amount:
                grid[y][x] = "."
    return mirrored(w, h, grid)


def frame(w, h, rnd, amount):
    grid = full(w, h, rnd, amount)
    thickness = 1 if amount > 0.3 else 2
    for y in range(thickness, h - thickness):
        for x in range(thickness, w - thickness):
            grid[y][x] = "."
    return grid


def corridors(w, h, rnd, amount):
    grid = full(w, h, rnd, amount)
    gap = 2 if amount > 0.3 else 3
    for x in range(1, w - 1):
        if x % gap == 1:
            for y in range(1, h - 1):
                if rnd.random() < 0.5 + amount:
                    grid[y][x] = "."
    return mirrored(w, h, grid)


def rooms(w, h, rnd, amount):
    grid = full(w, h, rnd, amount)
    gap = 3 if amount > 0.2 else 4
    for y in range(1, h - 1):
        if y % gap == 0:
            for x in range(1, w - 1):
                if rnd.random() < 0.4 + amount:
                    grid[y][x] = "."
    return mirrored(w, h, grid)


def lattice(w, h, rnd, amount):
    grid = full(w, h, rnd, amount)
    step = 2 if amount > 0.25 else 3
    for y in range(1, h - 1):
        for x in range(1, w - 1):
            if (x + y) % step == 0 and rnd.random() < 0.3 + amount * 2:
                grid[y][x] = "."
    return mirrored(w, h, grid)


def diamond(w, h, rnd, amount):
    grid = full(w, h, rnd, amount)
    cx, cy = (w - 1) / 2, (h - 1) / 2
    for y in range(h):
        for x in range(w):
            if abs(x - cx) / max(cx, 1) + abs(y - cy) / max(cy, 1) > 1.6 - amount:
                grid[y][x] = "."
    return grid


def cross(w, h, rnd, amount):
    grid = full(w, h, rnd, amount)
    arm = max(1, round(min(w, h) * (0.5 - amount) / 2))
    for y in range(h):
        for x in range(w):
            inside_x = abs(x - (w - 1) / 2) <= arm + 0.5
            inside_y = abs(y - (h - 1) / 2) <= arm + 0.5
            if not (inside_x or inside_y) and rnd.random() < 0.5 + amount:
                grid[y][x] = "."
    return grid


SHAPES = [full, scatter, frame, corridors, rooms, lattice, diamond, cross]


def even(grid):
    """An even number of tiles: open the inner tile nearest the centre, or fill the nearest hole."""
    h, w = len(grid), len(grid[0])
    if sum(row.count("X") for row in grid) % 2 == 0:
        return grid
    squares = sorted(((x, y) for y in range(h) for x in range(w)),
                     key=lambda s: abs(s[0] - (w - 1) / 2) + abs(s[1] - (h - 1) / 2))
    for x, y in squares:
        if 0 < x < w - 1 and 0 < y < h - 1:
            grid[y][x] = "." if grid[y][x] == "X" else "X"
            return grid
    grid[0][0] = "."
    return grid


def trimmed(grid):
    """Drop outer rows and columns that hold only holes (the check refuses them)."""
    while grid and "X" not in grid[0]:
        grid = grid[1:]
    while grid and "X" not in grid[-1]:
        grid = grid[:-1]
    while grid and all(row[0] == "." for row in grid):
        grid = [row[1:] for row in grid]
    while grid and all(row[-1] == "." for row in grid):
        grid = [row[:-1] for row in grid]
    return grid


def read_template(path):
    text = path.read_text()
    name = next((line[1:].strip() for line in text.splitlines() if line.startswith("#")), path.stem)
    rows = text.split("board:\n", 1)[1].split()
    return re.sub(r",? (level|loop) \d+$", "", name), [list(row) for row in rows]


def write_template(path, name, place, grid):
    text = f"# {name}\n{place}\nboard:\n" + "\n".join("".join(row) for row in grid) + "\n"
    path.write_text(text)


def candidates():
    rnd = random.Random(2026)
    seen = set()
    for path in sorted(LEVELS.glob("level_*.txt")):
        name, grid = read_template(path)
        yield name, grid
        seen.add("\n".join("".join(r) for r in grid))
    # Small boards come in every shape; the late levels need many big, tight ones to choose from.
    sizes = [(4, MAX_W, 4, MAX_H, 0.5)] * 900 + [(7, MAX_W, 9, MAX_H, 0.25)] * 500
    for low_w, high_w, low_h, high_h, most in sizes:
        w, h = rnd.randint(low_w, high_w), rnd.randint(low_h, high_h)
        shape = rnd.choice(SHAPES)
        amount = rnd.uniform(0, most)
        grid = trimmed(even(shape(w, h, rnd, amount)))
        key = "\n".join("".join(r) for r in grid)
        tiles = key.count("X")
        if key in seen or not 12 <= tiles or len(grid) < 3 or len(grid[0]) < 3:
            continue
        seen.add(key)
        yield shape.__name__.capitalize(), grid


def pool(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("*.txt"):
        old.unlink()
    number = 0
    for number, (name, grid) in enumerate(candidates(), 1):
        write_template(folder / f"candidate_{number:04d}.txt", name, f"level: {number}", grid)
    write_template(folder / "loop.txt", "Any loop", "loop: 1", [["X", "X"], ["X", "X"]])
    print(f"wrote {number} candidates into {folder}")


def target(level):
    """The curve: tiles and stuck count per clear at a level, with a breather after every tenth."""
    step = (level - FIRST) / (LAST - FIRST)
    breather = 0.75 if level % 10 == 1 and level > 1 else 1.0
    tiles = (16 + 94 * step ** 0.9) * breather
    stuck = (0.02 + 1.35 * step ** 1.2) * breather
    return tiles, stuck


def pick(folder):
    figures = {}
    with open(folder / "levels.csv") as table:
        for row in csv.DictReader(table):
            entry = figures.setdefault(int(row["level"]), [0.0, 0])
            entry[0] += float(row["stuck"]) / 2  # both skills
            entry[1] = int(row["tiles"])
    shapes = {}
    for path in folder.glob("candidate_*.txt"):
        number = int(path.stem.split("_")[1])
        shapes[number] = read_template(path)
    generated = {shape.__name__.capitalize() for shape in SHAPES}

    def distance(number, tiles, stuck):
        far = abs(math.log(figures[number][1] / tiles)) * 2 + abs(figures[number][0] - stuck)
        # Hand-drawn shapes (a heart, a castle) are worth a slightly worse fit.
        return far if shapes[number][0] in generated else far * 0.5

    chosen, used = [], set()
    for level in range(FIRST, LAST + 1):
        tiles, stuck = target(level)
        best = min((n for n in figures if n not in used), key=lambda n: distance(n, tiles, stuck))
        used.add(best)
        chosen.append(best)
        print(f"level {level:3d}: {shapes[best][0]:<12} {figures[best][1]:3d} tiles, stuck {figures[best][0]:.2f}"
              f" (aim {tiles:.0f}, {stuck:.2f})")
    for old in LEVELS.glob("level_*.txt"):
        old.unlink()
    for level, number in enumerate(chosen, FIRST):
        name, grid = shapes[number]
        write_template(LEVELS / f"level_{level:03d}.txt", name, f"level: {level}", grid)
    print(f"wrote levels {FIRST} to {LAST} into content/levels")


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("pool", "pick"):
        sys.exit(__doc__)
    (pool if sys.argv[1] == "pool" else pick)(Path(sys.argv[2]))


if __name__ == "__main__":
    main()
