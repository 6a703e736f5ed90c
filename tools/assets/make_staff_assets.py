#!/usr/bin/env python3
"""Writes the staff figures' layouts, the secretary's head tip and the staff reward pictures into Resources/.

What it writes (placeholders of plain colours; the game reads names, sizes and timelines, never pixels):
- "ccbi/jiubao.ccbi" (bartender), "ccbi/dj.ccbi", "ccbi/lw1.ccbi" ... "ccbi/lw3.ccbi" (lead dancers),
  "ccbi/baoan.ccbi" (guard), "ccbi/fws.ccbi" (waiter), "ccbi/Sectrtary_1.ccbi" ... "ccbi/Sectrtary_5.ccbi"
  (the secretary's looks by her picture number) and "ccbi/nsuperstar1.ccbi" ... "ccbi/vsuperstar4.ccbi"
  (hired stars): root class "RoleAnimations", the body "role_figure.png" (40 x 80) standing on the origin
  as the root's first child, the head marker (tag 444) above it and every timeline a staff figure plays:
  "zlx", "djdjx", "tj1x", "tw2x", "tw2s", "fwsxzx", "fwsxzs", "fwsmmx", "zdx", "zds"; each loops on itself;
- "ccbi/hint_SecertaryHead.ccbi": the secretary's head tip (class "IndexSecertaryHeadLayer") with its
  button "btn_HeadPic" ("on_btn_HeadPic"), asked after the main screen's buttons (touch priority 2);
- "staff_figures.plist": the reward buttons "btn_DJ_Effect_1.png", "btn_Winer_Effect_1.png",
  "btn_Wait_Effect_1.png", "btn_Security_Effect_1.png", "btn_Dancer_Effect_1.png", the countdown's banner
  "img_Hire_Time_Banner.png" and the guard's tap button "gy_054.png".

Needs "role_figure.png" from make_figure_assets.py. Run from anywhere: python3 tools/assets/make_staff_assets.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_club_assets import OUT, sheet, write  # noqa: E402

LOOKS = (["jiubao", "dj", "lw1", "lw2", "lw3", "baoan", "fws"] + ["Sectrtary_%d" % n for n in range(1, 6)]
         + ["%ssuperstar%d" % (sex, rank) for sex in "nv" for rank in range(1, 5)])
# Timeline name, seconds, body positions over the loop.
TIMELINES = [
    ("zlx", 1.0, [[0, 40], [0, 41], [0, 40]]),
    ("djdjx", 0.6, [[0, 40], [0, 43], [0, 40]]),
    ("tj1x", 1.0, [[0, 40], [2, 41], [0, 40]]),
    ("tw2x", 0.6, [[-4, 40], [4, 44], [-4, 40]]),
    ("tw2s", 0.6, [[4, 40], [-4, 44], [4, 40]]),
    ("fwsxzx", 0.8, [[0, 40], [0, 44], [0, 40]]),
    ("fwsxzs", 0.8, [[0, 40], [0, 44], [0, 40]]),
    ("fwsmmx", 1.0, [[0, 40], [2, 40], [0, 40]]),
    ("zdx", 0.8, [[0, 40], [0, 44], [0, 40]]),
    ("zds", 0.8, [[0, 40], [0, 44], [0, 40]]),
]


def layout(root, timelines=None):
    doc = {"format": "lumivane-layout", "version": 1, "root": root}
    if timelines is not None:
        doc["timelines"] = timelines
    return json.dumps(doc, ensure_ascii=False, indent=2) + "\n"


def figure():
    timelines = []
    for name, seconds, positions in TIMELINES:
        step = seconds / (len(positions) - 1)
        timelines.append({
            "name": name, "duration": seconds, "next": name,
            "tracks": [{"node": "body", "property": "position",
                        "keyframes": [{"time": round(i * step, 4), "value": p} for i, p in enumerate(positions)]}],
        })
    return layout({
        "class": "RoleAnimations", "base": "Layer", "props": {"contentSize": [0, 0]},
        "children": [
            {"class": "Sprite", "id": "body", "props": {"file": "role_figure.png", "position": [0, 40]}},
            {"class": "Node", "props": {"position": [0, 96], "tag": 444}},
        ],
    }, timelines)


def head_tip():
    return layout({
        # No size of its own: the button is centred on the point the secretary's figure places the tip at.
        # It is asked after the ordinary controls, as the other figures' tap areas are (StarButton's
        # priority 2), so a tip walking under the main screen never takes its buttons' touches.
        "class": "IndexSecertaryHeadLayer", "base": "Layer", "props": {"contentSize": [0, 0]},
        "children": [
            {"class": "ControlButton", "member": "btn_HeadPic", "controlHandler": "on_btn_HeadPic",
             "controlEvents": 32,
             "props": {"position": [0, 0], "anchorPoint": [0.5, 0.5], "preferredSize": [64, 64], "title": "",
                       "titleTTFSize": 18, "touchPriority": 2}},
        ],
    })


def main():
    text = figure()
    for look in LOOKS:
        write(os.path.join("ccbi", look + ".ccbi"), text)
    write(os.path.join("ccbi", "hint_SecertaryHead.ccbi"), head_tip())
    sheet("staff_figures",
          [("btn_DJ_Effect_1.png", 64, 64), ("btn_Winer_Effect_1.png", 64, 64), ("btn_Wait_Effect_1.png", 64, 64),
           ("btn_Security_Effect_1.png", 64, 64), ("btn_Dancer_Effect_1.png", 64, 64),
           ("img_Hire_Time_Banner.png", 96, 24), ("gy_054.png", 40, 40)],
          (90, 220, 120, 255))


if __name__ == "__main__":
    if not os.path.isdir(os.path.join(OUT, "ccbi")):
        sys.exit("no Resources/ccbi beside the script's repository")
    main()
