#!/usr/bin/env python3
"""Writes the two sheets of the older star-card windows, placeholders of plain colours.

- "kapai.plist" / "kapai.png": the strip's card faces "StarCard_Back.png" and "StarCard_Front_1.png" …
  "StarCard_Front_4.png" (150 x 210), the level stars "kp_0013.png" (dark) and "kp_0014.png" (lit), 20 x 20,
  and the draw window's close button "ck_015.png" (48 x 48);
- "starcard.plist" / "starcard.png": the quality frames "img_Card_Back_0.png" … "img_Card_Back_4.png" and
  "img_Card_Front_0.png" … "img_Card_Front_4.png" (rank 0 is an item's frame, 150 x 210), the badges
  "img_Card_Type_1.png" … "img_Card_Type_4.png" (40 x 40) and the stars "img_Star_Highlight.png" and
  "img_Star_Dark.png" (20 x 20);
- "StarCard.plist" / "StarCard.png": the same quality frames, badges and stars for the hire window and the
  staff window, which load the sheet by that name;
- "Star.plist" / "Star.png": each star's picture "<skin>.png" (150 x 210) and head "Head_<skin>.png"
  (96 x 96), for the "skin" of every "cardConfig" row of "all.json".

Frames sit side by side on one row. Run from anywhere: python3 tools/assets/make_starcard_sheets.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_scene_tmx import OUT, png  # noqa: E402

CARD = (150, 210)
STAR = (20, 20)

SHEETS = {
    "kapai": [("StarCard_Back.png", CARD)] + [("StarCard_Front_%d.png" % r, CARD) for r in range(1, 5)] +
             [("kp_0013.png", STAR), ("kp_0014.png", STAR), ("ck_015.png", (48, 48))],
    "starcard": [("img_Card_Back_%d.png" % r, CARD) for r in range(5)] +
                [("img_Card_Front_%d.png" % r, CARD) for r in range(5)] +
                [("img_Card_Type_%d.png" % r, (40, 40)) for r in range(1, 5)] +
                [("img_Star_Highlight.png", STAR), ("img_Star_Dark.png", STAR)],
}


BUNDLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "files", "json", "all.json")
SHEETS["StarCard"] = SHEETS["starcard"]


def star_frames():
    with open(BUNDLE, encoding="utf-8") as f:
        skins = sorted({row["skin"] for row in json.load(f)["cardConfig"]})
    return [(skin + ".png", CARD) for skin in skins] + [("Head_" + skin + ".png", (96, 96)) for skin in skins]


def frame_entry(name, x, size):
    w, h = size
    return ("        <key>%s</key>\n        <dict>\n"
            "            <key>frame</key><string>{{%d,0},{%d,%d}}</string>\n"
            "            <key>offset</key><string>{0,0}</string>\n"
            "            <key>rotated</key><false/>\n"
            "            <key>sourceSize</key><string>{%d,%d}</string>\n"
            "        </dict>\n") % (name, x, w, h, w, h)


def write_sheet(stem, frames):
    entries, x = [], 0
    for name, size in frames:
        entries.append(frame_entry(name, x, size))
        x += size[0]
    width, height = x, max(size[1] for _, size in frames)
    with open(os.path.join(OUT, stem + ".png"), "wb") as f:
        f.write(png(width, height, lambda px: (40 + px % 200, 90, 160, 255)))
    text = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
            '<plist version="1.0">\n<dict>\n    <key>frames</key>\n    <dict>\n%s    </dict>\n'
            '    <key>metadata</key>\n    <dict>\n        <key>format</key><integer>2</integer>\n'
            '        <key>size</key><string>{%d,%d}</string>\n'
            '        <key>textureFileName</key><string>%s.png</string>\n    </dict>\n</dict>\n</plist>\n'
            ) % ("".join(entries), width, height, stem)
    with open(os.path.join(OUT, stem + ".plist"), "w") as f:
        f.write(text)


def main():
    for stem, frames in SHEETS.items():
        write_sheet(stem, frames)
    write_sheet("Star", star_frames())


if __name__ == "__main__":
    main()
