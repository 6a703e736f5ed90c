#!/usr/bin/env python3
"""Writes the sprite sheets of the loading layer and the spinner, with their list.

- "LoadingResources.plist": the sheets each destination of the loading layer loads, one list per key:
  "Login" (the login side), "GameScene" (the club) and "PartyScene" (the party rooms);
- each listed sheet: a property list in sheet format 2 and its picture beside it (same name, ".png"), a
  row of 32 x 32 frames named "<sheet>_<n>.png" so that no two sheets share a frame name;
- the club also loads the head sheet "PersonHeadImage.plist" (written by make_role_assets.py), so the
  players' heads show on its screens, the icon sheet "jiupuicon.plist" (make_figure_assets.py) and the star
  sheet "starcard.plist" (make_starcard_sheets.py), whose drink, item and star frames the drinks window and
  its tips set by name; each destination loads the frames its windows set by name
  ("login_pictures", "club_pictures", "party_pictures", written by make_named_pictures.py);
- "loading.plist" and "loading.png": the spinner's sixteen frames "r1.png" … "r16.png", 32 x 32 each on a
  4 x 4 grid.

Run from anywhere: python3 tools/assets/make_loading_sheets.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_scene_tmx import OUT, png  # noqa: E402

FRAME = 32
LISTS = {
    "Login": ["login_ui"],
    "GameScene": ["club_ui", "club_icons"],
    "PartyScene": ["party_ui", "party_icons"],
}
# Sheets other generators write that a destination loads too, after its own.
# The club's drinks window and its tips show the drink and item icons and the level stars by frame name.
SHARED = {"Login": ["login_pictures"], "GameScene": ["PersonHeadImage", "club_pictures", "jiupuicon", "starcard"],
          "PartyScene": ["club_pictures", "party_pictures"]}
FRAMES_PER_SHEET = 4


def frame_entry(name, x, y):
    return ("        <key>%s</key>\n        <dict>\n"
            "            <key>frame</key><string>{{%d,%d},{%d,%d}}</string>\n"
            "            <key>offset</key><string>{0,0}</string>\n"
            "            <key>rotated</key><false/>\n"
            "            <key>sourceSize</key><string>{%d,%d}</string>\n"
            "        </dict>\n") % (name, x, y, FRAME, FRAME, FRAME, FRAME)


def sheet_text(picture, frames, width, height):
    body = "".join(frame_entry(name, x, y) for name, x, y in frames)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
            '<plist version="1.0">\n<dict>\n    <key>frames</key>\n    <dict>\n%s    </dict>\n'
            '    <key>metadata</key>\n    <dict>\n        <key>format</key><integer>2</integer>\n'
            '        <key>size</key><string>{%d,%d}</string>\n'
            '        <key>textureFileName</key><string>%s</string>\n    </dict>\n</dict>\n</plist>\n'
            ) % (body, width, height, picture)


def write(name, data):
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(os.path.join(OUT, name), mode) as f:
        f.write(data)


def write_sheet(stem, frames, columns, rows, colour_at):
    width, height = columns * FRAME, rows * FRAME
    write(stem + ".png", png(width, height, colour_at))
    write(stem + ".plist", sheet_text(stem + ".png", frames, width, height))


def list_text():
    keys = "".join("    <key>%s</key>\n    <array>\n%s    </array>\n" %
                   (key, "".join("        <string>%s.plist</string>\n" % s for s in sheets + SHARED.get(key, [])))
                   for key, sheets in LISTS.items())
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
            '<plist version="1.0">\n<dict>\n%s</dict>\n</plist>\n') % keys


def main():
    index = 0
    for sheets in LISTS.values():
        for stem in sheets:
            index += 1
            frames = [("%s_%d.png" % (stem, n + 1), n * FRAME, 0) for n in range(FRAMES_PER_SHEET)]
            write_sheet(stem, frames, FRAMES_PER_SHEET, 1,
                        lambda x, i=index: (30 * i % 256, 255 - 40 * (x // FRAME), 120, 255))
    write("LoadingResources.plist", list_text())
    spinner = [("r%d.png" % (n + 1), (n % 4) * FRAME, (n // 4) * FRAME) for n in range(16)]
    write_sheet("loading", spinner, 4, 4, lambda x: (255, 255, 255, 60 + 48 * (x // FRAME)))


if __name__ == "__main__":
    main()
