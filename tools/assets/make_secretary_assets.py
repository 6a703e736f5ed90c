#!/usr/bin/env python3
"""Writes the secretary's panels, her hint popup and their data files into Resources/.

- "ccbi/frm_Secertary.ccbi": the work panel ("SecertaryLayer"): the picture "Container" holding every label
  by tag (1-3 and 11-13 the level bonuses, 21-24 prices, 31-34 durations, 41 time left, 42 level, 43-45
  profile, 46 experience), the "working" marks 101-104 (hidden), the experience picture "img_Exp", the head
  picture "img_HeadPic", the four work buttons, quick complete and close;
- "ccbi/frm_SecPanel.ccbi": the second panel ("UISecPanel"): "panel" with labels 1-20, marks 101-104,
  "progress", work buttons tagged 201-204 ("onDoWorkClicked") and close ("onCloseClicked");
- "ccbi/xinshoutisi.ccbi": the hint popup ("secretary"): the tick "ggSprite", its button ("onGGSelect") and
  "textLabel";
- "secInfo.plist": the secretary's profile under "sec1" ("name", "age", "height");
- "secretary.plist": the hint list, entries {"text", "type", "code"}; a type 1 text has one "%s".

Every panel is 720 x 480 at most and centred on a root as large as the screen, and shrinks to fit a
wide screen (fitHeight), so it fits 1024 x 768 down to 1024 x 460 (20:9). Pictures
are left to the code (frames set by name). Run it again after editing rather than editing the files:
python3 tools/assets/make_secretary_assets.py
"""
import json
import os
from xml.sax.saxutils import escape

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "Resources")


def write_layout(name, root):
    with open(os.path.join(RES, "ccbi", name), "w", encoding="utf-8") as f:
        json.dump({"format": "lumivane-layout", "version": 1, "root": root}, f, ensure_ascii=False, indent=2)
        f.write("\n")


def label(pos, text="", size=16, tag=None):
    node = {"class": "LabelTTF", "props": {"position": list(pos), "anchorPoint": [0.5, 0.5], "string": text,
                                            "fontName": "Helvetica", "fontSize": size}}
    if tag is not None:
        node["props"]["tag"] = tag
    return node


def button(pos, title, handler, size=(110, 40), tag=None, member=None):
    node = {"class": "ControlButton", "controlHandler": handler, "controlEvents": 32,
            "props": {"position": list(pos), "anchorPoint": [0.5, 0.5], "preferredSize": list(size),
                      "title": title, "titleTTFSize": 16}}
    if tag is not None:
        node["props"]["tag"] = tag
    if member:
        node["member"] = member
    return node


def sprite(pos, size, tag=None, member=None, visible=True, anchor=(0.5, 0.5), children=None):
    node = {"class": "Sprite", "props": {"position": list(pos), "anchorPoint": list(anchor), "contentSize": list(size)}}
    if tag is not None:
        node["props"]["tag"] = tag
    if not visible:
        node["props"]["visible"] = False
    if member:
        node["member"] = member
    if children:
        node["children"] = children
    return node


def shade():
    return {"class": "LayerColor", "props": {"color": [0, 0, 0], "opacity": 120, "percentContentSize": [1, 1]}}


def centred(node):
    # In the middle of a root as large as the screen, shrunk to fit a wide screen's height (20:9).
    node["props"]["percentPosition"] = [0.5, 0.5]
    del node["props"]["position"]
    node["props"]["fitHeight"] = 0.94
    return node


WORK_BUTTONS = [("btn_WorkSweep", "on_btn_WorkSweep", "打扫卫生"), ("btn_WorkEvent", "on_btn_WorkEvent", "夜店活动"),
                ("btn_WorkDepot", "on_btn_WorkDepot", "仓库整理"), ("btn_WorkMarket", "on_btn_WorkMarket", "口碑营销")]


def work_panel():
    w, h = 720, 480
    inside = [label((110, 440), "LV:1", 20, 42), label((110, 400), "", 16, 43), label((110, 372), "", 16, 44),
              label((110, 344), "", 16, 45)]
    inside.append(sprite((40, 300), (240, 16), member="img_Exp", anchor=(0, 0)))
    inside.append(label((160, 308), "0/0", 14, 46))
    for row, (now, nxt) in enumerate([(1, 11), (2, 12), (3, 13)]):
        y = 260 - row * 34
        inside += [label((420, y), "", 16, now), label((560, y), "", 16, nxt)]
    for i, (member, handler, title) in enumerate(WORK_BUTTONS):
        x = 110 + i * 166
        inside += [label((x, 150), "", 16, 21 + i), label((x, 124), "", 16, 31 + i),
                   button((x, 80), title, handler, member=member),
                   sprite((x, 180), (60, 24), tag=101 + i, visible=False)]
    inside += [label((420, 440), "00:00:00", 18, 41),
               button((600, 440), "立即完成", "on_btn_QuickComplete", member="btn_QuickComplete"),
               button((690, 450), "X", "on_btn_Close", size=(40, 40))]
    inside.append(sprite((290, 380), (96, 96), member="img_HeadPic"))
    return {"class": "SecertaryLayer", "base": "Layer", "props": {},
            "children": [shade(), centred(sprite((0, 0), (w, h), member="Container", children=inside))]}


def second_panel():
    w, h = 640, 420
    inside = [sprite((40, 300), (240, 16), member="progress", anchor=(0, 0)), label((160, 330), "0/0", 14, 19),
              label((120, 380), "LEV:1", 20, 20), label((420, 380), "00:00:00", 18, 7)]
    for tag, (x, y) in zip(range(1, 7), [(420, 300), (540, 300), (420, 270), (540, 270), (420, 240), (540, 240)]):
        inside.append(label((x, y), "", 16, tag))
    inside += [label((120, 260), "", 16, 8), label((120, 234), "", 16, 9), label((120, 208), "", 16, 10)]
    for i in range(4):
        x = 90 + i * 150
        inside += [label((x, 150), "", 16, 11 + 2 * i), label((x, 124), "", 16, 12 + 2 * i),
                   button((x, 70), WORK_BUTTONS[i][2], "onDoWorkClicked", tag=201 + i),
                   sprite((x, 180), (60, 24), tag=101 + i, visible=False)]
    inside.append(button((610, 390), "X", "onCloseClicked", size=(40, 40)))
    return {"class": "UISecPanel", "base": "Layer", "props": {},
            "children": [shade(), centred(sprite((0, 0), (w, h), member="panel", children=inside))]}


def hint_popup():
    return {"class": "secretary", "base": "Layer", "props": {"contentSize": [480, 120]},
            "children": [
                {"class": "LayerColor", "props": {"contentSize": [480, 120], "color": [40, 24, 56], "opacity": 220}},
                {"class": "LabelTTF", "member": "textLabel",
                 "props": {"position": [260, 70], "anchorPoint": [0.5, 0.5], "string": "", "fontName": "Helvetica",
                           "fontSize": 16}},
                button((40, 24), "", "onGGSelect", size=(24, 24)),
                sprite((40, 24), (20, 20), member="ggSprite"),
                label((120, 24), "不再提示", 14),
            ]}


def plist(value):
    def emit(v, indent):
        pad = "    " * indent
        if isinstance(v, dict):
            out = [pad + "<dict>"]
            for k, item in v.items():
                out.append(pad + "    <key>%s</key>" % escape(k))
                out += emit(item, indent + 1)
            return out + [pad + "</dict>"]
        if isinstance(v, list):
            out = [pad + "<array>"]
            for item in v:
                out += emit(item, indent + 1)
            return out + [pad + "</array>"]
        if isinstance(v, int):
            return [pad + "<integer>%d</integer>" % v]
        return [pad + "<string>%s</string>" % escape(v)]
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">'] + emit(value, 0) + ["</plist>"]
    return "\n".join(lines) + "\n"


PROFILE = {"sec1": {"name": "小蔓", "age": "22岁", "height": "168cm"}}
HINTS = [
    {"text": "老板,酒水快卖完了,快去补货吧!", "type": 0, "code": 1},
    {"text": "老板,雇几个员工来帮忙吧!", "type": 0, "code": 2},
    {"text": "老板,%s邀请您去他的夜店看看!", "type": 1, "code": 3},
    {"text": "老板,派对马上开始了!", "type": 0, "code": 4},
    {"text": "老板,您有新的邮件: %s", "type": 1, "code": 7},
    {"text": "老板,任务完成了,快去领奖励吧!", "type": 0, "code": 8},
    {"text": "老板,今天也要加油哦!", "type": 0, "code": 9},
    {"text": "老板,商城上新了!", "type": 0, "code": 10},
    {"text": "老板,夜店有点挤了,扩建一下场地吧!", "type": 0, "code": 5},
    {"text": "老板,换个更气派的店面吧!", "type": 0, "code": 6},
]


def main():
    write_layout("frm_Secertary.ccbi", work_panel())
    write_layout("frm_SecPanel.ccbi", second_panel())
    write_layout("xinshoutisi.ccbi", hint_popup())
    for name, value in (("secInfo.plist", PROFILE), ("secretary.plist", HINTS)):
        with open(os.path.join(RES, name), "w", encoding="utf-8") as f:
            f.write(plist(value))


if __name__ == "__main__":
    main()
