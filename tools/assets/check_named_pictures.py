#!/usr/bin/env python3
"""Checks that every picture, sprite sheet, frame and layout the code names by a literal is shipped.

A name is a string literal of Classes/ ending in ".png", ".jpg", ".pvr.ccz", ".plist", ".tmx" or ".ccbi";
it is shipped when Resources/ holds a file of that name (layouts under ccbi/) or a frame of that name in one
of its format-2 sheets. Formats ("%d"), parts of names and names in comments are left out: the road test
and the host runs catch what those miss at run time. Prints each missing name with where the code names it
and exits 1 when one is missing.

Run from anywhere: python3 tools/assets/check_named_pictures.py
"""
import os
import plistlib
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RESOURCES = os.path.join(ROOT, "Resources")
NAME = re.compile(r'"([A-Za-z0-9][^"\\%<>]*\.(?:png|jpg|pvr\.ccz|plist|tmx|ccbi))"')


def shipped():
    names = set()
    for folder, _, files in os.walk(RESOURCES):
        for name in files:
            names.add(os.path.relpath(os.path.join(folder, name), RESOURCES))
            if name.endswith(".plist"):
                try:
                    with open(os.path.join(folder, name), "rb") as f:
                        sheet = plistlib.load(f)
                except Exception:  # a data list that is no property list is no sheet either
                    continue
                if isinstance(sheet, dict) and isinstance(sheet.get("frames"), dict):
                    names.update(sheet["frames"].keys())
    return names


def named():
    uses = {}
    for folder, _, files in os.walk(os.path.join(ROOT, "Classes")):
        for name in sorted(files):
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    if line.lstrip().startswith(("//", "*", "/*")):
                        continue
                    for match in NAME.finditer(line):
                        uses.setdefault(match.group(1), []).append("%s:%d" % (os.path.relpath(path, ROOT), number))
    return uses


def main():
    have = shipped()
    missing = [(name, where) for name, where in sorted(named().items())
               if name not in have and "ccbi/" + name not in have]
    for name, where in missing:
        print("%s is named but not shipped (%s)" % (name, ", ".join(where[:3])))
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
