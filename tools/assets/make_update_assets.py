#!/usr/bin/env python3
"""Writes the pictures of the update window and of its spot-the-difference game, with the level file.

- "autoupdate.plist" and "autoupdate.png": one sheet (format 2) with the window's and the game's frames
  ("zdgx_002.png" ... "zdgx_032.png") and the 18 frames "jryx01.png" ... "jryx18.png" of the enter animation;
- "zhaonimeitu1.png" and "zhaonimeitu2.png": the game's two pictures before a level (360 x 400);
- "search_image_01.png" ... : one picture per level (360 x 400, the height the level file counts in);
- "tipdiff_1.png" ... "tipdiff_4.png": the painted differences (40 x 40);
- "tipgamepoint.plist": per level "search_image_%.2d" ten candidates {"p": {"x", "y"}, "n"}, on a grid so
  that no two overlap; y is counted downwards from the picture's top.

Placeholders of plain colours. Run from anywhere: python3 tools/assets/make_update_assets.py
"""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_loading_sheets import sheet_text, write  # noqa: E402
from make_scene_tmx import png  # noqa: E402

LEVELS = 3
CANDIDATES = 10
PICTURE = (360, 400)
DIFF = 40
SHEET_WIDTH = 1100

# name: (width, height, colour)
FRAMES = [
    ("zdgx_012.png", 1096, 540, (60, 30, 90, 255)),    # the game's board
    ("zdgx_019.png", 600, 300, (20, 20, 40, 255)),     # the notes' background
    ("zdgx_030.png", 400, 300, (120, 30, 30, 255)),    # result panel: lost
    ("zdgx_031.png", 400, 300, (30, 120, 30, 255)),    # result panel: won
    ("zdgx_002.png", 400, 20, (0, 120, 255, 255)),     # the window's progress bar
    ("zdgx_013.png", 24, 300, (255, 200, 0, 255)),     # the game's time bar
    ("zdgx_014.png", 32, 32, (255, 255, 0, 255)),      # a star
    ("zdgx_015.png", 300, 80, (200, 60, 200, 255)),    # the title
    ("zdgx_016.png", 160, 60, (60, 200, 60, 255)),     # start button
    ("zdgx_017.png", 160, 60, (40, 160, 40, 255)),     # start button, selected
    ("zdgx_022.png", 40, 44, (200, 40, 40, 255)),      # close button
    ("zdgx_023.png", 160, 60, (60, 60, 200, 255)),     # the update button when finished
    ("zdgx_026.png", 200, 120, (90, 90, 90, 255)),     # count-down 3
    ("zdgx_027.png", 200, 120, (110, 110, 110, 255)),  # count-down 2
    ("zdgx_028.png", 200, 120, (130, 130, 130, 255)),  # count-down 1
    ("zdgx_029.png", 200, 120, (250, 220, 60, 255)),   # level won
    ("zdgx_032.png", 182, 62, (60, 140, 220, 255)),    # replay button
] + [("jryx%02d.png" % n, 64, 64, (10 * n, 255 - 10 * n, 128, 255)) for n in range(1, 19)]


def shelf_pack(frames):
    """Places frames left to right in rows of SHEET_WIDTH; returns [(name, x, y, w, h, colour)], height."""
    placed, x, y, row = [], 0, 0, 0
    for name, w, h, colour in frames:
        if x + w > SHEET_WIDTH:
            x, y, row = 0, y + row, 0
        placed.append((name, x, y, w, h, colour))
        x, row = x + w, max(row, h)
    return placed, y + row


def sheet_png(placed, width, height):
    """A PNG with each frame's rectangle in its colour, transparent elsewhere."""
    rows = []
    for py in range(height):
        row = bytearray(4 * width)
        for _, x, y, w, h, colour in placed:
            if y <= py < y + h:
                row[4 * x:4 * (x + w)] = bytes(colour) * w
        rows.append(b"\x00" + bytes(row))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def frame_entry(name, x, y, w, h):
    return ("        <key>%s</key>\n        <dict>\n"
            "            <key>frame</key><string>{{%d,%d},{%d,%d}}</string>\n"
            "            <key>offset</key><string>{0,0}</string>\n"
            "            <key>rotated</key><false/>\n"
            "            <key>sourceSize</key><string>{%d,%d}</string>\n"
            "        </dict>\n") % (name, x, y, w, h, w, h)


def level_text():
    levels = []
    for level in range(1, LEVELS + 1):
        items = []
        for i in range(CANDIDATES):
            # Two columns of five, 60 px apart, well inside the picture.
            x, y = 40 + 160 * (i % 2) + 10 * level, 30 + 70 * (i // 2)
            items.append("        <dict>\n            <key>p</key>\n            <dict>\n"
                         "                <key>x</key><real>%d</real>\n"
                         "                <key>y</key><real>%d</real>\n            </dict>\n"
                         "            <key>n</key><string>tipdiff_%d.png</string>\n        </dict>\n"
                         % (x, y, 1 + i % 4))
        levels.append("    <key>search_image_%02d</key>\n    <array>\n%s    </array>\n" % (level, "".join(items)))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
            '<plist version="1.0">\n<dict>\n%s</dict>\n</plist>\n') % "".join(levels)


def main():
    placed, height = shelf_pack(FRAMES)
    write("autoupdate.png", sheet_png(placed, SHEET_WIDTH, height))
    body = "".join(frame_entry(name, x, y, w, h) for name, x, y, w, h, _ in placed)
    text = sheet_text("autoupdate.png", [], SHEET_WIDTH, height)
    write("autoupdate.plist", text.replace("    <dict>\n    </dict>\n", "    <dict>\n%s    </dict>\n" % body, 1))
    w, h = PICTURE
    write("zhaonimeitu1.png", png(w, h, lambda x: (40, 40, 60, 255)))
    write("zhaonimeitu2.png", png(w, h, lambda x: (60, 40, 40, 255)))
    for level in range(1, LEVELS + 1):
        write("search_image_%02d.png" % level, png(w, h, lambda x, n=level: (50 * n, 120, 200 - 40 * n, 255)))
    for n in range(1, 5):
        write("tipdiff_%d.png" % n, png(DIFF, DIFF, lambda x, k=n: (255, 60 * k, 0, 255)))
    write("tipgamepoint.plist", level_text())


if __name__ == "__main__":
    main()
