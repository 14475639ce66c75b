#!/usr/bin/env python3
"""Copies the emoji pictures named in emoji_selection.txt out of an installed emoji image package."""
import json
import shutil
import sys
from pathlib import Path


def read_selection(path):
    picks = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        parts = line.split()
        if len(parts) != 2:
            sys.exit(f"{path.name}:{number}: expected '<target> <short name>', got '{line}'")
        picks.append((parts[0], parts[1]))
    return picks


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: copy_emoji.py <package folder> <selection file> <pictures folder>")
    package, selection, pictures = (Path(arg) for arg in sys.argv[1:])
    by_short_name = {}
    for emoji in json.loads((package / "emoji.json").read_text(encoding="utf-8")):
        for name in emoji["short_names"]:
            by_short_name[name] = emoji
    for target, short_name in read_selection(selection):
        emoji = by_short_name.get(short_name)
        if emoji is None or not emoji.get("has_img_google"):
            sys.exit(f"no picture for emoji '{short_name}'")
        destination = pictures / f"{target}.png"
        destination.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(package / "img" / "google" / "64" / emoji["image"], destination)


if __name__ == "__main__":
    main()
