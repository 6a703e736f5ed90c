#!/usr/bin/env python3
"""Writes the horn broadcast window "ccbi/hint_HornWordSay.ccbi" ("HintHornWorldSayLayer").

A 700 x 420 panel in the middle of the window: the message label "lab_Message" (its dimensions are the edit
box's), the four kind radio buttons ("on_btn_CheckNormal" bound as "btn_CheckNormal", love, birthday, king)
and send and cancel ("btn_Send", "btn_Cancel"). Run from anywhere: python3 tools/assets/make_horn_layout.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_club_assets import OUT, write  # noqa: E402
from make_decorate_assets import button, label, layout, shade  # noqa: E402


def horn_window():
    panel = [shade([700, 420], [40, 24, 56], 230),
             label(None, [350, 385], "喇叭", 24),
             label("lab_Message", [350, 280], "", 18, dimensions=[600, 90], anchorPoint=[0.5, 0.5]),
             button("btn_CheckNormal", "on_btn_CheckNormal", [110, 170], [140, 44], "普通喇叭"),
             button(None, "on_btn_CheckLove", [270, 170], [140, 44], "爱心喇叭"),
             button(None, "on_btn_CheckBirthday", [430, 170], [140, 44], "生日喇叭"),
             button(None, "on_btn_CheckKing", [590, 170], [140, 44], "帝王喇叭"),
             button("btn_Send", "on_btn_Send", [230, 60], [160, 52], "发送"),
             button("btn_Cancel", "on_btn_Cancel", [470, 60], [160, 52], "取消")]
    return layout("HintHornWorldSayLayer", None, [
        shade([1024, 768], [0, 0, 0], 120, percentContentSize=[1, 1]),
        {"class": "Node", "props": {"percentPosition": [0.5, 0.5], "anchorPoint": [0.5, 0.5], "contentSize": [700, 420]},
         "children": panel}])


if __name__ == "__main__":
    if not os.path.isdir(os.path.join(OUT, "ccbi")):
        sys.exit("no Resources/ccbi beside the script's repository")
    write(os.path.join("ccbi", "hint_HornWordSay.ccbi"), json.dumps(horn_window(), ensure_ascii=False, indent=2) + "\n")
