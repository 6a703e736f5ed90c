#!/usr/bin/env python3
"""Writes the legacy party room's dice game layouts into Resources/ccbi/.

"doujiu.ccbi" ("DoujiuMainLayer"): the dice window; the opponent's head and name, the speech bubble, the
cup's holder "barSprite" and the close button. "doujiu_sz.ccbi" ("DoujiuSZLayer"): the cup with the tray
"szdSprite" and five dice faces tagged 101 to 105, and the timelines "shake" and "open".
"doujiu_jp.ccbi" ("DoujiuJPLayer"): the bid picker's frame (its child 101 is the frame's top), the picker
area, the bid and open buttons and the turn marker. "doujiu_nwin.ccbi" ("DoujiuWinLayer"): the result
banner, the dice of both players (101 to 105, 201 to 205), the two labels and the play-again button.
"laohuji.ccbi" ("123456", the slot machine window): the money particles, the light, the pool title, the
exit button and "bgNode" with the reel window 8044523, the bet buttons 1044523 to 1044525, the cover button
1044526, the close button 1044528, the bet label 10003, the cover 100000 and the lever holder 123456; its
timelines "1" and "2". "lagan.ccbi": the lever with its timeline "1". Into Resources/: the pool's digit
map "lhj_035.png", thirteen 40 x 46 glyphs from '-' on ('-', '.', '/', 0 to 9).
All fit the 1024 x 576 design, centred, and their buttons lie below 440, so they are reachable at 20:9
(460 high) too; pictures are left to the code. Run again rather than editing.
"""
import json
import os
import sys

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "ccbi")
TOUCH_UP_INSIDE = 32


def props(pos, anchor=(0.5, 0.5), tag=None, **extra):
    p = {"position": list(pos), "anchorPoint": list(anchor)}
    p.update(extra)
    if tag is not None:
        p["tag"] = tag
    return p


def sprite(member, pos, size, tag=None, children=None, anchor=(0.5, 0.5), node_id=None):
    s = {"class": "Sprite", "props": props(pos, anchor, tag, contentSize=list(size))}
    if member:
        s["member"] = member
    if node_id:
        s["id"] = node_id
    if children:
        s["children"] = children
    return s


def label(member, pos, text="", size=18):
    return {"class": "LabelTTF", "member": member,
            "props": props(pos, string=text, fontName="Helvetica", fontSize=size)}


def button(pos, title, handler, member=None, size=(96, 44)):
    b = {"class": "ControlButton", "props": props(pos, preferredSize=list(size), title=title, titleTTFSize=18)}
    if handler:
        b["controlHandler"] = handler
        b["controlEvents"] = TOUCH_UP_INSIDE
    if member:
        b["member"] = member
    return b


def dice(first, y):
    return [sprite(None, (40 + 50 * i, y), (40, 40), tag=first + i) for i in range(5)]


def root(cls, size, children):
    return {"class": cls, "base": "Layer", "props": {"contentSize": list(size)}, "children": children}


def main_window():
    return root("DoujiuMainLayer", (1024, 576), [
        sprite("backgroundSprite", (512, 288), (640, 440)),
        sprite("playerIconSprite", (300, 450), (64, 64)),
        label("nickNameLabel", (420, 450), ""),
        sprite("talkSprite", (620, 450), (260, 60), children=[label("talkLabel", (130, 30), "", 16)]),
        sprite("barSprite", (512, 300), (320, 200)),
        button((800, 410), "关闭", "onCloseButton"),  # below 440, for a wide screen's height (460 at 20:9)
    ])


def cup():
    return root("DoujiuSZLayer", (300, 180), [
        sprite("szdSprite", (150, 90), (280, 120), children=dice(101, 60), node_id="tray"),
    ])


def picker():
    return root("DoujiuJPLayer", (1024, 576), [
        sprite("kuangSprite", (512, 150), (320, 150), children=[sprite(None, (160, 140), (320, 20), tag=101)]),
        {"class": "Node", "member": "bgNode", "props": props((0, 0), (0, 0), contentSize=[1024, 576])},
        button((740, 180), "叫牌", "onSend", "sendButton"),
        button((740, 120), "开", "onOpen"),
        sprite("waitSprite", (512, 250), (120, 30)),
    ])


def result():
    return root("DoujiuWinLayer", (1024, 576), [
        sprite("loginSprite", (512, 460), (300, 80)),
        sprite("backgroundSprite", (512, 288), (400, 200), children=dice(101, 150) + dice(201, 50)),
        label("toLabel", (420, 400), ""),
        label("sumLabel", (620, 400), ""),
        button((512, 120), "再来一局", "onSendButton"),
    ])


def slot_machine():
    money = [{"class": "ParticleSystem", "member": m, "props": props(pos, plistFile="particle_money.plist")}
             for m, pos in (("particle_little_money", (512, 300)), ("particle_big_money", (512, 360)))]
    bg = {"class": "Node", "member": "bgNode", "props": props((0, 0), (0, 0), contentSize=[1024, 576]), "children": [
        sprite(None, (362, 200), (300, 171), tag=8044523, anchor=(0, 0)),
        {"class": "ControlButton", "props": props((380, 120), tag=1044523, preferredSize=[90, 40], title="+10000",
                                                  titleTTFSize=16)},
        {"class": "ControlButton", "props": props((480, 120), tag=1044524, preferredSize=[90, 40], title="+1000",
                                                  titleTTFSize=16)},
        {"class": "ControlButton", "props": props((580, 120), tag=1044525, preferredSize=[90, 40], title="+100",
                                                  titleTTFSize=16)},
        {"class": "ControlButton", "props": props((680, 120), tag=1044526, preferredSize=[90, 40], title="帮助",
                                                  titleTTFSize=16)},
        {"class": "ControlButton", "props": props((780, 410), tag=1044528, preferredSize=[60, 40], title="X",
                                                  titleTTFSize=16)},
        {"class": "LabelTTF", "props": props((512, 170), tag=10003, string="0", fontName="Helvetica", fontSize=22)},
        sprite(None, (512, 288), (400, 300), tag=100000),
        {"class": "Node", "props": props((740, 300), (0, 0), tag=123456, contentSize=[60, 200])},
    ]}
    bg["children"][7]["props"]["visible"] = False
    return root("123456", (1024, 576), money + [
        sprite("_sprite_light", (512, 420), (420, 60), node_id="light"),
        label("_label_title_award", (512, 470), "0", 28),
        button((860, 410), "离开", "", "_btn_exit", size=(80, 40)),  # as the close button, below 440
        bg,
    ])


def lever():
    return {"class": "Layer", "props": {"contentSize": [60, 200]},
            "children": [sprite(None, (0, 100), (40, 120), node_id="stick")]}


def blink(node):
    return {"node": node, "property": "opacity", "keyframes": [{"time": 0, "value": 255}, {"time": 0.3, "value": 120},
                                                               {"time": 0.6, "value": 255}]}


def timelines_for_cup():
    return [
        {"name": "shake", "duration": 0.6, "next": "",
         "tracks": [{"node": "tray", "property": "rotation",
                     "keyframes": [{"time": 0, "value": 0}, {"time": 0.3, "value": 10}, {"time": 0.6, "value": 0}]}]},
        {"name": "open", "duration": 0.5, "next": "",
         "tracks": [{"node": "tray", "property": "scale",
                     "keyframes": [{"time": 0, "value": 1.0}, {"time": 0.5, "value": 1.0}]}]},
    ]


def write(name, tree, timelines=None):
    doc = {"format": "lumivane-layout", "version": 1, "root": tree}
    if timelines:
        doc["timelines"] = timelines
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=2)
        f.write("\n")


def pool_digits():
    sys.path.insert(0, os.path.dirname(__file__))
    from make_club_assets import png, write as write_file  # noqa: E402
    write_file("lhj_035.png", png(13 * 40, 46, (255, 200, 60, 255)))


def main():
    pool_digits()
    write("doujiu.ccbi", main_window())
    write("doujiu_sz.ccbi", cup(), timelines_for_cup())
    write("doujiu_jp.ccbi", picker())
    write("doujiu_nwin.ccbi", result())
    write("laohuji.ccbi", slot_machine(), [{"name": "1", "duration": 0.6, "next": "", "tracks": [blink("light")]},
                                           {"name": "2", "duration": 0.6, "next": "", "tracks": [blink("light")]}])
    write("lagan.ccbi", lever(), [{"name": "1", "duration": 0.4, "next": "",
                                   "tracks": [{"node": "stick", "property": "scale",
                                               "keyframes": [{"time": 0, "value": 1.0}, {"time": 0.2, "value": 0.8},
                                                             {"time": 0.4, "value": 1.0}]}]}])


if __name__ == "__main__":
    main()
