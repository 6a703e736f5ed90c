#!/usr/bin/env python3
"""Writes the expression bubble shown over an employee into Resources/.

What it writes (placeholders of plain colours; the game reads names and timelines, never pixels):
- "expression_bubble.png" (48 x 40): the bubble's picture;
- "ccbi/biaoqing.ccbi": root class "RoleAnimations" (base "Layer", size 0), one bubble sprite above the
  origin, and eight timelines, ids 0 to 7 in file order ("expression0" ... "expression7"), one per
  gesture; each bobs the bubble and plays once.

Run from anywhere: python3 tools/assets/make_bubble_assets.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_club_assets import png, write  # noqa: E402

EXPRESSIONS = 8


def bubble_layout():
    timelines = []
    for n in range(EXPRESSIONS):
        rise = 4 + n
        timelines.append({
            "name": "expression%d" % n, "id": n, "duration": 1.0,
            "tracks": [{"node": "bubble", "property": "position",
                        "keyframes": [{"time": 0, "value": [0, 60]}, {"time": 0.5, "value": [0, 60 + rise]},
                                      {"time": 1.0, "value": [0, 60]}]}],
        })
    return {
        "format": "lumivane-layout",
        "version": 1,
        "root": {
            "class": "RoleAnimations",
            "base": "Layer",
            "props": {"contentSize": [0, 0]},
            "children": [
                {"class": "Sprite", "id": "bubble", "props": {"file": "expression_bubble.png", "position": [0, 60]}},
            ],
        },
        "timelines": timelines,
    }


def main():
    write("expression_bubble.png", png(48, 40, (250, 250, 210, 255)))
    write(os.path.join("ccbi", "biaoqing.ccbi"), json.dumps(bubble_layout(), ensure_ascii=False, indent=2) + "\n")


if __name__ == "__main__":
    main()
