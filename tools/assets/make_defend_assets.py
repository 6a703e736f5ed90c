#!/usr/bin/env python3
"""Writes the hooligan's look and the drive-away-hooligans game's layouts and sheet into Resources/.

What it writes (placeholders of plain colours; the game reads names, tags, sizes and timelines):
- "ccbi/lm.ccbi": the hooligan's look, a walker layout (root class "RoleAnimations") whose body sprite is
  tagged 555 (the tap button sits on it), with the walkers' timelines;
- "MiniGameDefend.plist" with "MiniGameDefend.png": the figures "img_Defend_Bad_1.png", "img_Defend_Bad_2.png",
  "img_Defend_Waiter_1.png" ... "img_Defend_Waiter_5.png" (60 x 90) and the covers "img_Defend_Cover.png";
- "ccbi/frm_MiniGameDefendRogue.ccbi" (class "MiniGameDefendRogue"): the content layer "lay_Content" with the
  seven hiding places (sprites tagged 1 to 7, each with a child tagged 1 marking the bottle point), the covers
  of places 1 to 6 (tagged 10 to 60), the card button "btn_UseBattleCard" ("on_btn_UseBattleCard") and the
  labels "lab_LeftTime", "lab_Sorce" and "lab_LeftChance";
- "ccbi/msgbox_MiniGameWinner.ccbi" (class "MsgboxMiniGameWinnerLayer"): the result box's labels "lab_Title",
  "lab_ChangeLeftInfo", "lab_ExpInfo", "lab_CashInfo", the sprite "img_Secretary" and "btn_OK" ("on_btn_OK");
- "ccbi/hint_MiniGameWinner.ccbi", "ccbi/hint_MiniGameFail.ccbi" and "ccbi/hint_RogueBottleFly.ccbi": the
  won, lost and bottle hints, plain layers with one label.

Run from anywhere: python3 tools/assets/make_defend_assets.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_club_assets import OUT, sheet, write  # noqa: E402
from make_figure_assets import figure_layout  # noqa: E402

FIGURE_W, FIGURE_H = 60, 90
# Hiding place: position of the figure's feet in the 1024 x 768 content layer.
PLACES = {1: [150, 300], 2: [300, 300], 3: [450, 300], 4: [600, 300], 5: [750, 300], 6: [900, 300], 7: [512, 520]}


def layout(root):
    return json.dumps({"format": "lumivane-layout", "version": 1, "root": root}, ensure_ascii=False, indent=2) + "\n"


def label(member, position, text=""):
    return {"class": "LabelTTF", "member": member, "props": {"position": position, "string": text, "fontSize": 22}}


def hooligan_look():
    look = figure_layout()
    look["root"]["children"][0]["props"]["tag"] = 555
    return json.dumps(look, ensure_ascii=False, indent=2) + "\n"


def game_layout():
    content = []
    for place, (x, y) in PLACES.items():
        content.append({
            "class": "Sprite",
            "props": {"spriteFrame": "img_Defend_Waiter_1.png", "position": [x, y], "anchorPoint": [0.5, 0],
                      "tag": place},
            "children": [{"class": "Node", "props": {"position": [FIGURE_W / 2, FIGURE_H], "tag": 1}}],
        })
        if place < 7:
            content.append({"class": "Sprite",
                            "props": {"spriteFrame": "img_Defend_Cover.png", "position": [x, y - 20],
                                      "tag": 10 * place}})
    return layout({
        "class": "MiniGameDefendRogue",
        "base": "Layer",
        "props": {"contentSize": [1024, 768]},
        "children": [
            {"class": "Layer", "member": "lay_Content", "props": {"contentSize": [1024, 768]}, "children": content},
            {"class": "ControlButton", "member": "btn_UseBattleCard", "controlHandler": "on_btn_UseBattleCard",
             "props": {"position": [900, 80], "title": "挑战卡", "preferredSize": [140, 56]}},
            label("lab_LeftTime", [512, 720], "00:00:30"),
            label("lab_Sorce", [150, 720], "0"),
            label("lab_LeftChance", [880, 720], "0"),
        ],
    })


def result_box():
    return layout({
        "class": "MsgboxMiniGameWinnerLayer",
        "base": "Layer",
        "props": {"contentSize": [1024, 768]},
        "children": [
            label("lab_Title", [512, 520]),
            label("lab_ChangeLeftInfo", [512, 460]),
            label("lab_ExpInfo", [440, 400]),
            label("lab_CashInfo", [600, 400]),
            {"class": "Sprite", "member": "img_Secretary", "props": {"position": [260, 440], "contentSize": [64, 64]}},
            {"class": "ControlButton", "member": "btn_OK", "controlHandler": "on_btn_OK",
             "props": {"position": [512, 300], "title": "确定", "preferredSize": [120, 48]}},
        ],
    })


def hint(class_name, text):
    return layout({"class": class_name, "base": "Layer", "props": {"contentSize": [0, 0]},
                   "children": [{"class": "LabelTTF", "props": {"string": text, "fontSize": 28}}]})


def main():
    write(os.path.join("ccbi", "lm.ccbi"), hooligan_look())
    sheet("MiniGameDefend",
          [("img_Defend_Bad_%d.png" % n, FIGURE_W, FIGURE_H) for n in (1, 2)]
          + [("img_Defend_Waiter_%d.png" % n, FIGURE_W, FIGURE_H) for n in range(1, 6)]
          + [("img_Defend_Cover.png", 80, 40)],
          (120, 90, 200, 255))
    write(os.path.join("ccbi", "frm_MiniGameDefendRogue.ccbi"), game_layout())
    write(os.path.join("ccbi", "msgbox_MiniGameWinner.ccbi"), result_box())
    write(os.path.join("ccbi", "hint_MiniGameWinner.ccbi"), hint("HintMiniGameWinnerLayer", "胜利"))
    write(os.path.join("ccbi", "hint_MiniGameFail.ccbi"), hint("HintMiniGameFailLayer", "失败"))
    write(os.path.join("ccbi", "hint_RogueBottleFly.ccbi"), hint("HintRogueBottlleFlyLayer", "!"))


if __name__ == "__main__":
    if not os.path.isdir(os.path.join(OUT, "ccbi")):
        sys.exit("no Resources/ccbi beside the script's repository")
    main()
