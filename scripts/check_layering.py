#!/usr/bin/env python3
"""Fails when a source file includes a header of a subsystem its CMake target does not depend on.

Reads the targets the build declared (target, folder, deps, test deps; written by CMake) and the
quoted includes of every file under those folders. A file belongs to the target with the deepest
folder holding it. Library code may include its own target and what its deps reach; test code
(the *_test.cpp files and the headers only they include) may also use its test deps and the
headless host every test links."""

import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
UMBRELLA = "platform/engine.h"  # for .cpp files; a header names the engine headers it uses
TESTING = "linkyard_headless"  # what linkyard_testing brings to every test executable


def read_layers(path):
    layers = {}
    with open(path) as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) < 4:
                continue
            target, folder, deps, test_deps = parts[:4]
            own = lambda text: {d for d in text.split() if d.startswith("linkyard_")}
            layers[target] = (folder, own(deps), own(test_deps))
    return layers


def closure(layers, start):
    seen, todo = set(), list(start)
    while todo:
        t = todo.pop()
        if t in seen:
            continue
        seen.add(t)
        if t in layers:
            todo.extend(layers[t][1])
    return seen


def owner_of(path, folders):
    best = None
    for folder, target in folders.items():
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best[0]):
                best = (folder, target)
    return best[1] if best else None


def main(layers_path, root):
    layers = read_layers(layers_path)
    folders = {folder: target for target, (folder, _, _) in layers.items()}
    includes = {}
    for folder in folders:
        for dirpath, dirnames, names in os.walk(os.path.join(root, folder)):
            # A subfolder with a CMakeLists of its own builds programs that declare their own links.
            rel_dir = os.path.relpath(dirpath, root)
            if rel_dir != folder and "CMakeLists.txt" in names and rel_dir not in folders:
                dirnames[:] = []
                continue
            for name in names:
                if not name.endswith((".h", ".cpp")):
                    continue
                rel = os.path.relpath(os.path.join(dirpath, name), root)
                with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
                    found = INCLUDE.findall(f.read())
                includes[rel] = [i for i in found if os.path.isfile(os.path.join(root, i))]

    # Library code: every .cpp that is not a test, and every header such code reaches.
    library = {p for p in includes if p.endswith(".cpp") and not p.endswith("_test.cpp")}
    todo = list(library)
    while todo:
        for inc in includes.get(todo.pop(), []):
            if inc not in library:
                library.add(inc)
                todo.append(inc)
    reached = set(library)
    for incs in includes.values():
        reached.update(incs)
    library.update(p for p in includes if p.endswith(".h") and p not in reached)

    leaks = defaultdict(list)
    for path, incs in sorted(includes.items()):
        target = owner_of(path, folders)
        if target is None:
            continue
        _, deps, test_deps = layers[target]
        allowed = closure(layers, {target} | deps)
        if path not in library:
            allowed = closure(layers, {target} | deps | test_deps | {TESTING})
        for inc in incs:
            used = owner_of(inc, folders)
            if used is None or used not in allowed:
                leaks[(target, used or "(no target)")].append(f"{path} includes {inc}")

    umbrella = sorted(p for p, incs in includes.items() if p.endswith(".h") and p != UMBRELLA and UMBRELLA in incs)
    for path in umbrella:
        print(f"{path} includes {UMBRELLA}: include the engine headers it uses instead")

    for (target, used), lines in sorted(leaks.items()):
        print(f"{target} does not depend on {used}:")
        for line in lines:
            print(f"  {line}")
    if leaks or umbrella:
        print(f"layering: {sum(len(v) for v in leaks.values())} include(s) cross an undeclared dependency, "
              f"{len(umbrella)} header(s) include the umbrella")
        return 1
    print(f"layering: {len(includes)} files of {len(layers)} targets include only what their targets declare")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
