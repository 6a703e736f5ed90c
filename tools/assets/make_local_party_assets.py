#!/usr/bin/env python3
"""Writes the guide's local party room into Resources/.

What it writes:
- "LocalPartyData.plist": the room, as the entries "Scene", "Drink" and "PickItem", each a JSON text whose
  "p" carries the data. A 12 x 12 room at scene level 1 with its floor, wall and door; the chair 2880 and
  the bar counter 2881 ("bt": it carries a bartender and the drink button) that the guide points at; a
  dance floor ("wc01", its building tile at (9, 10)) and a second chair 2883; three guests, one seated on
  2883, one standing and one on the dance floor; one drink for the counter and one pick-up code;
- "ccbi/nplayer01.ccbi": the own figure's look, the timelines of the club's walkers;
- "ccbi/cjmxtexiao.ccbi": the halo under the own figure, one looping timeline;
- "ccbi/DrinkButton.ccbi": the drink button on a bar counter (root class "DrinkButton", the members of the
  party room's drink button).

Run from anywhere: python3 tools/assets/make_local_party_assets.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_club_assets import OUT, write  # noqa: E402
from make_figure_assets import figure_layout  # noqa: E402


def item(id_, code, x, y, dire=0, pack=0):
    return {"id": id_, "code": code, "pack": pack, "x": x, "y": y, "dire": dire}


def guest(uid, attire, name, x, y, op=11, it=0):
    return {"uid": uid, "attire": attire, "name": name, "x": x, "y": y, "op": op, "it": it,
            "lvl": 1, "pl": 0, "icon": "head101", "vip": 0, "cl": 0}


SCENE = {"ret": 0, "p": {
    "col": 12, "row": 12, "sceneLevel": 1,
    "builds": [
        item(2870, "fl01", 0, 0), item(2871, "wa01", 0, 0), item(2872, "do01", 0, 0),
        item(2882, "wc01", 9, 10),
        item(2880, "ch06", 3, 7),
        item(2881, "bt01", 8, 2),
        item(2883, "ch05", 2, 3),
    ],
    "players": [
        guest(30001, "v005", "小美", 2, 4, op=12, it=2883),
        guest(30002, "n005", "阿杰", 5, 5),
        guest(30003, "v006", "莉莉", 8, 9),
    ],
}}
DRINK = {"ret": 0, "p": {"drink": [{"code": "beer", "lvl": 1}]}}
PICK_ITEM = {"ret": 0, "p": {"res": ["item11"]}}


def plist():
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>"]
    for key, value in (("Scene", SCENE), ("Drink", DRINK), ("PickItem", PICK_ITEM)):
        text = json.dumps(value, ensure_ascii=False, separators=(",", ":"))
        text = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
        lines.append("    <key>%s</key><string>%s</string>" % (key, text))
    lines += ["</dict>", "</plist>"]
    return "\n".join(lines) + "\n"


def halo():
    return {
        "format": "lumivane-layout", "version": 1,
        "root": {"class": "RoleAnimations", "base": "Layer", "props": {"contentSize": [0, 0]},
                 "children": [{"class": "Sprite", "id": "ring", "props": {"file": "role_figure.png", "scale": 0.5}}]},
        "timelines": [{"name": "loop", "duration": 1.0, "next": "loop",
                       "tracks": [{"node": "ring", "property": "position",
                                   "keyframes": [{"time": 0, "value": [0, 0]}, {"time": 1.0, "value": [0, 0]}]}]}],
    }


def drink_button():
    return {
        "format": "lumivane-layout", "version": 1,
        "root": {"class": "DrinkButton", "base": "Layer", "props": {"contentSize": [96, 96]}, "children": [
            {"class": "ControlButton", "member": "btn_WineButton", "controlHandler": "on_btn_WineButton",
             "controlEvents": 32,
             "props": {"position": [48, 48], "anchorPoint": [0.5, 0.5], "preferredSize": [96, 96], "title": "",
                       "titleTTFSize": 18}},
            {"class": "Sprite", "member": "img_WineIcon",
             "props": {"position": [48, 52], "anchorPoint": [0.5, 0.5], "contentSize": [64, 64]}},
            {"class": "ParticleSystem",
             "props": {"position": [48, 48], "positionType": "free", "totalParticles": 30, "duration": -1}},
        ]},
    }


def main():
    write("LocalPartyData.plist", plist())
    write(os.path.join("ccbi", "nplayer01.ccbi"), json.dumps(figure_layout(), ensure_ascii=False, indent=2) + "\n")
    write(os.path.join("ccbi", "cjmxtexiao.ccbi"), json.dumps(halo(), ensure_ascii=False, indent=2) + "\n")
    write(os.path.join("ccbi", "DrinkButton.ccbi"), json.dumps(drink_button(), ensure_ascii=False, indent=2) + "\n")


if __name__ == "__main__":
    if not os.path.isdir(os.path.join(OUT, "ccbi")):
        sys.exit("no Resources/ccbi beside the script's repository")
    main()
