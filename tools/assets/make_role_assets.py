#!/usr/bin/env python3
"""Writes the head pictures and the layouts of role creation.

- "PersonHeadImage.plist" and "PersonHeadImage.png": one sheet (format 2) of 96 x 96 frames "head101.png" ...
  "head116.png" (men) and "head201.png" ... "head216.png" (women), eight to a row;
- "head101.png": the same first head as a loose picture, the default head shown before the sheet is loaded
  and for a head no sheet holds;
- "ccbi/frm_LoginCreateCharacter.ccbi": the character creation window (class "LoginCreateCharacterLayer"),
  the head carousel "lay_HeadPicChoose" 400 high, the two sex backgrounds, the name label and the buttons;
- "ccbi/cell_HeadPicChoose.ccbi": one carousel cell (class "CellHeadPicChooseLayer"), 120 x 120;
- "ccbi/rwcj.ccbi": the older role creation scene (class "CreateRoleSexLayer"), its head grid
  "selectBGSprite" 768 x 200 above the name box, the sex buttons in the bottom row (so the scene fits
  the 460-high screen of 20:9), with "cjrw_012.png" (the chosen head's marker) and "select1.png" (the name
  box's background) beside it.

Placeholders of plain colours. Run from anywhere: python3 tools/assets/make_role_assets.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_loading_sheets import write  # noqa: E402
from make_update_assets import frame_entry, sheet_png  # noqa: E402
from make_loading_sheets import sheet_text  # noqa: E402
from make_scene_tmx import png  # noqa: E402

HEAD = 96
COLUMNS = 8
HEADS = [("head%d.png" % (base + i), base, i) for base in (101, 201) for i in range(16)]


def head_colour(base, i):
    return (60 + 10 * i, 90, 200, 255) if base == 101 else (230, 80 + 8 * i, 140, 255)


def head_sheet():
    placed = []
    for n, (name, base, i) in enumerate(HEADS):
        placed.append((name, HEAD * (n % COLUMNS), HEAD * (n // COLUMNS), HEAD, HEAD, head_colour(base, i)))
    width, height = HEAD * COLUMNS, HEAD * (len(HEADS) // COLUMNS)
    write("PersonHeadImage.png", sheet_png(placed, width, height))
    body = "".join(frame_entry(name, x, y, w, h) for name, x, y, w, h, _ in placed)
    text = sheet_text("PersonHeadImage.png", [], width, height)
    write("PersonHeadImage.plist", text.replace("    <dict>\n    </dict>\n", "    <dict>\n%s    </dict>\n" % body, 1))


def layout(root, timelines=None, auto=None):
    doc = {"format": "lumivane-layout", "version": 1, "root": root}
    if timelines is not None:
        doc["timelines"] = timelines
    if auto:
        doc["autoPlay"] = auto
    return json.dumps(doc, ensure_ascii=False, indent=1) + "\n"


def centred(position, **props):
    return dict({"position": position, "anchorPoint": [0.5, 0.5]}, **props)


def button(handler, position, title):
    return {"class": "ControlButton", "controlHandler": handler, "controlEvents": 32,
            "props": centred(position, preferredSize=[160, 56], title=title, titleTTFSize=22,
                             backgroundFile="btn_common.png")}


def window():
    children = [
        {"class": "LayerColor", "props": {"color": [0, 0, 0], "opacity": 160, "percentContentSize": [1, 1]}},
        # The panel shrinks to fit a wide screen's height (20:9) in a holder of its own, as its timelines
        # scale the panel itself.
        {"class": "Node", "props": {"percentPosition": [0.5, 0.5], "anchorPoint": [0.5, 0.5],
                                    "contentSize": [760, 560], "fitHeight": 0.94}, "children": [
        {"class": "Node", "id": "panel", "props": centred([380, 280], contentSize=[760, 560]), "children": [
            {"class": "LayerColor", "props": {"contentSize": [760, 560], "color": [40, 24, 56], "opacity": 230}},
            {"class": "Sprite", "member": "img_ManBack",
             "props": centred([200, 280], file="empty.png", scale=8, color=[60, 90, 200])},
            {"class": "Sprite", "member": "img_WomanBack",
             "props": centred([200, 280], file="empty.png", scale=8, color=[230, 80, 140], opacity=0)},
            {"class": "Layer", "member": "lay_HeadPicChoose",
             "props": {"position": [200, 280], "contentSize": [160, 400]}},
            {"class": "LabelTTF", "props": centred([540, 470], string="创建角色", fontName="Helvetica",
                                                   fontSize=28)},
            button("on_btn_Man", [470, 370], "男"),
            button("on_btn_Woman", [630, 370], "女"),
            {"class": "LabelTTF", "member": "lab_NameInput",
             "props": centred([550, 260], string="请输入角色名", fontName="Helvetica", fontSize=20,
                              dimensions=[260, 40])},
            button("on_btn_EnterGame", [550, 120], "进入游戏"),
        ]}]},
    ]
    scale = [{"node": "panel", "property": "scale", "keyframes": [{"time": 0, "value": 0.8},
                                                                  {"time": 0.3, "value": 1.0}]}]
    quit_scale = [{"node": "panel", "property": "scale", "keyframes": [{"time": 0, "value": 1.0},
                                                                       {"time": 0.3, "value": 0.8}]}]
    return layout({"class": "LoginCreateCharacterLayer", "base": "Layer", "children": children},
                  [{"name": "Default Timeline", "duration": 0.3, "next": "", "tracks": scale},
                   {"name": "Quit Timeline", "duration": 0.3, "next": "", "tracks": quit_scale}],
                  "Default Timeline")


def cell():
    children = [
        {"class": "Scale9Sprite", "member": "img_HeadLight",
         "props": centred([0, 0], file="btn_common.png", preferredSize=[116, 116])},
        {"class": "Sprite", "member": "img_HeadPic", "props": centred([0, 0], file="empty.png")},
    ]
    return layout({"class": "CellHeadPicChooseLayer", "base": "Layer", "props": {"contentSize": [120, 120]},
                   "children": children})


def role_scene():
    children = [
        {"class": "LayerColor", "props": {"color": [30, 20, 50], "opacity": 255, "percentContentSize": [1, 1]}},
        {"class": "Node", "member": "selectBGSprite", "props": {"position": [128, 256], "contentSize": [768, 200]}},
        # The sex buttons share the bottom row with back and the account centre, so the grid above the name
        # box fits a wide screen's height (460 at 20:9).
        dict(button("onSexNan", [380, 60], "男"), member="nanBtn"),
        dict(button("onSexNv", [640, 60], "女"), member="nvBtn"),
        {"class": "Sprite", "member": "nameSprite", "props": {"file": "select1.png", "position": [362, 200],
                                                              "anchorPoint": [0, 0]},
         "children": [{"class": "LabelTTF", "member": "nameLabel",
                       "props": {"position": [150, 24], "anchorPoint": [0.5, 0.5], "string": "",
                                 "fontName": "Helvetica", "fontSize": 20, "dimensions": [300, 40]}}]},
        button("onSend", [512, 160], "创建角色"),
        button("onBack", [120, 60], "返回"),
        dict(button("onAccountCenterClicked", [900, 60], "用户中心"), member="accountCenter"),
    ]
    return layout({"class": "CreateRoleSexLayer", "base": "Layer", "children": children})


def main():
    head_sheet()
    write("head101.png", png(HEAD, HEAD, lambda x: head_colour(101, 0)))
    write(os.path.join("ccbi", "frm_LoginCreateCharacter.ccbi"), window())
    write(os.path.join("ccbi", "cell_HeadPicChoose.ccbi"), cell())
    write(os.path.join("ccbi", "rwcj.ccbi"), role_scene())
    write("cjrw_012.png", png(100, 100, lambda x: (255, 220, 0, 160)))
    write("select1.png", png(320, 48, lambda x: (80, 80, 80, 255)))


if __name__ == "__main__":
    main()
