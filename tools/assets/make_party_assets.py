#!/usr/bin/env python3
"""Writes the party room's own pictures.

- "img_Guide.png": the waiting picture the room shows, centred on black, until the party server's first
  answer puts the room up (480 x 320, a placeholder of plain colours).

Run from anywhere: python3 tools/assets/make_party_assets.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_loading_sheets import write  # noqa: E402
from make_scene_tmx import png  # noqa: E402

WAITING = (480, 320)


def main():
    width, height = WAITING
    # Three bands of the club's purple and gold, so the picture reads on the black cover.
    write("img_Guide.png", png(width, height, lambda x: (120, 40, 160, 255) if x < width // 3 else
                               ((240, 200, 60, 255) if x < 2 * width // 3 else (60, 20, 90, 255))))


if __name__ == "__main__":
    main()
