#!/usr/bin/env python3
"""Writes the club crowd's figure layouts, their picture and the pick-up and drink-bubble sheets into Resources/.

What it writes (placeholders of plain colours; the game reads names, sizes and timelines, never pixels):
- "role_figure.png" (40 x 80): the body every walker layout shows;
- "ccbi/vxgk1.ccbi" ... "ccbi/vxgk5.ccbi" and "ccbi/nxguke2.ccbi" ... "ccbi/nxguke5.ccbi": the walkers'
  looks; "ccbi/nxgk1.ccbi" ... "ccbi/nxgk5.ccbi" the guests' further looks and "ccbi/Ex_NPC_1.ccbi" ...
  "ccbi/Ex_NPC_5.ccbi" the star guests'; "ccbi/<outfit>.ccbi" for every outfit code of the "fashion" rows of
  "all.json" ("n001" ... "v015"), the looks of friends who visit as guests or work as staff, which also
  carry the staff figures' timelines. Root class "RoleAnimations" (base "Layer", size 0 so mirroring turns about the feet), one body
  sprite standing on the origin, a name anchor (tag 444) above the head, and the timelines the walkers
  play: "zlx" stand, "zdx" and "zds" walk towards and away, "zxx" sit, "twx" and "tw2x" dance, "mmx"
  serve, "zls" drink; each loops on itself;
- "sceneui.plist": the reward pick-ups ("i_0026.png" experience, "i_0030.png" coins), the star icons
  ("i_0028.png", "i_0046.png", "i_0033.png"), the star button's background "sbuttonb.png", and the drink
  bubble's frame "iconkuang.png" and sold-out mark "xx.png", the friend guests' VIP badges
  "img_VIP_Normal_1.png" ... "img_VIP_Normal_12.png", the older guests' star "i_0032.png", and the event
  pages' claim buttons ("btn_Get_Reward_1.png" claimable, "btn_Get_Reward_2.png" pending,
  "btn_Has_Get_Reward_2.png" claimed) and activity marks ("img_Radio_Normal.png", "img_Radio_Choose.png"), and the party point "point.png" the older
  party hub scatters;
- "jiupuicon.plist": the drink bubble's first picture "i-wine-1.png", the drink icons of "all.json"
  ("dr_beer.png" ...) and the item icons of the reward items ("item11.png" ...).

Run from anywhere: python3 tools/assets/make_figure_assets.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_club_assets import OUT, png, sheet, write  # noqa: E402

LOOKS = (["vxgk%d" % n for n in range(1, 6)] + ["nxguke%d" % n for n in range(2, 6)]
         + ["nxgk%d" % n for n in range(1, 6)] + ["Ex_NPC_%d" % n for n in range(1, 6)])
VIP_LEVELS = range(1, 13)
BODY_W, BODY_H = 40, 80
# Timeline name, seconds, body positions over the loop (a bob for walking, a sway for dancing).
TIMELINES = [
    ("zlx", 1.0, [[0, 40], [0, 41], [0, 40]]),
    ("zdx", 0.8, [[0, 40], [0, 44], [0, 40]]),
    ("zds", 0.8, [[0, 40], [0, 44], [0, 40]]),
    ("zxx", 1.0, [[0, 34], [0, 34]]),
    ("twx", 0.6, [[-3, 40], [3, 42], [-3, 40]]),
    ("tw2x", 0.6, [[-4, 40], [4, 44], [-4, 40]]),
    ("mmx", 1.0, [[0, 40], [2, 40], [0, 40]]),
    ("zls", 1.0, [[0, 40], [0, 39], [0, 40]]),
]
# The staff figures' further timelines, carried by the outfit looks a hired friend wears.
STAFF_TIMELINES = [
    ("djdjx", 0.6, [[0, 40], [0, 43], [0, 40]]),
    ("tj1x", 1.0, [[0, 40], [2, 41], [0, 40]]),
    ("tw2s", 0.6, [[4, 40], [-4, 44], [4, 40]]),
    ("fwsxzx", 0.8, [[0, 40], [0, 44], [0, 40]]),
    ("fwsxzs", 0.8, [[0, 40], [0, 44], [0, 40]]),
    ("fwsmmx", 1.0, [[0, 40], [2, 40], [0, 40]]),
]
BUNDLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "files", "json", "all.json")
DRINK_ICONS = ["dr_beer", "dr_champagne", "dr_cocktail", "dr_rum", "dr_sake", "dr_vodka", "dr_whisky", "dr_wine"]
ITEM_ICONS = ["item%d" % n for n in (11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 31, 32, 33, 34, 35,
                                     41, 42, 43, 44)]


def outfit_codes():
    with open(BUNDLE, encoding="utf-8") as f:
        return [row["code"] for row in json.load(f)["fashion"]]


def figure_layout(lines=TIMELINES):
    timelines = []
    for name, seconds, positions in lines:
        step = seconds / (len(positions) - 1)
        timelines.append({
            "name": name, "duration": seconds, "next": name,
            "tracks": [{"node": "body", "property": "position",
                        "keyframes": [{"time": round(i * step, 4), "value": p} for i, p in enumerate(positions)]}],
        })
    return {
        "format": "lumivane-layout",
        "version": 1,
        "root": {
            "class": "RoleAnimations",
            "base": "Layer",
            "props": {"contentSize": [0, 0]},
            "children": [
                {"class": "Sprite", "id": "body", "props": {"file": "role_figure.png", "position": [0, 40]}},
                {"class": "Node", "props": {"position": [0, 96], "tag": 444}},
            ],
        },
        "timelines": timelines,
    }


def main():
    write("role_figure.png", png(BODY_W, BODY_H, (200, 120, 160, 255)))
    text = json.dumps(figure_layout(), ensure_ascii=False, indent=2) + "\n"
    for look in LOOKS:
        write(os.path.join("ccbi", look + ".ccbi"), text)
    outfit = json.dumps(figure_layout(TIMELINES + STAFF_TIMELINES), ensure_ascii=False, indent=2) + "\n"
    for code in outfit_codes():
        write(os.path.join("ccbi", code + ".ccbi"), outfit)

    sheet("sceneui",
          [("i_0026.png", 32, 32), ("i_0030.png", 32, 32), ("i_0028.png", 32, 32), ("i_0046.png", 40, 40),
           ("i_0033.png", 40, 40), ("sbuttonb.png", 24, 24), ("iconkuang.png", 48, 48), ("xx.png", 20, 20)]
          + [("img_VIP_Normal_%d.png" % v, 24, 16) for v in VIP_LEVELS]
          + [("i_0032.png", 32, 32)]
          + [("btn_Get_Reward_1.png", 110, 40), ("btn_Get_Reward_2.png", 110, 40), ("btn_Has_Get_Reward_2.png", 110, 40),
             ("img_Radio_Normal.png", 24, 24), ("img_Radio_Choose.png", 24, 24)]
          + [("point.png", 32, 32)],
          (250, 200, 60, 255))
    sheet("jiupuicon", [("i-wine-1.png", 32, 32)] + [(n + ".png", 32, 32) for n in DRINK_ICONS + ITEM_ICONS],
          (150, 60, 90, 255))


if __name__ == "__main__":
    if not os.path.isdir(os.path.join(OUT, "ccbi")):
        sys.exit("no Resources/ccbi beside the script's repository")
    main()
