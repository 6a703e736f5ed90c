#!/usr/bin/env python3
"""Writes "paidui.ccbi" (layout class "UIPartyMainLayer") into Resources/ccbi/.

One file serves two windows: the older party hub's in-party overlay, which binds every member and resolves
every handler below, and the guide's local party window, which binds only "goHome" and "icon" and resolves
only "onGoHomeClicked". The talk-line table sits over the node tagged 11; the record button sends its
touch-down and both touch-ups to "onRecord". Fits the 576-high design and the 768-high one (the bars hang
from the top and bottom edges). Pictures are set by the code. Run it again after editing rather than
editing the file.
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "ccbi")

TOUCH_DOWN, UP_INSIDE, UP_OUTSIDE = 1, 32, 64


def label(member, pos, text="", size=16):
    return {"class": "LabelTTF", "member": member,
            "props": {"position": list(pos), "anchorPoint": [0.5, 0.5], "string": text, "fontName": "Helvetica",
                      "fontSize": size}}


def sprite(member, pos, size, visible=True):
    node = {"class": "Sprite", "member": member,
            "props": {"position": list(pos), "anchorPoint": [0.5, 0.5], "contentSize": list(size)}}
    if not visible:
        node["props"]["visible"] = False
    return node


def node(member, pos, size, tag=None):
    n = {"class": "Node", "props": {"position": list(pos), "contentSize": list(size)}}
    if member:
        n["member"] = member
    if tag is not None:
        n["props"]["tag"] = tag
    return n


def button(member, pos, title, handler, size=(90, 44), events=UP_INSIDE):
    b = {"class": "ControlButton", "controlEvents": events,
         "props": {"position": list(pos), "anchorPoint": [0.5, 0.5], "preferredSize": list(size), "title": title,
                   "titleTTF": "Helvetica", "titleTTFSize": 16, "titleColor": [255, 240, 210],
                   "backgroundFile": "btn_common.png"}}
    if handler:
        b["controlHandler"] = handler
    if member:
        b["member"] = member
    return b


def top(children):
    return {"class": "Node", "props": {"percentPosition": [0, 1]}, "children": children}


def main():
    head = [sprite("icon", (48, -48), (72, 72)),
            label("hpTTF", (150, -24)), label("mlTTF", (250, -24)), label("coinTTF", (350, -24)),
            label("cashTTF", (450, -24)),
            label("paiduinameTTF", (150, -60), "", 18), label("ownerTTF", (300, -60)),
            label("partyNoLabel", (420, -60)), label("timeTTF", (540, -60)),
            sprite("iconSprite", (620, -48), (56, 56)),
            {"class": "Node", "member": "hotNode", "props": {"position": [760, -40], "contentSize": [200, 20]},
             "children": [label("hotTTF", (100, 10)), label("hotLvLabel", (220, 10))]},
            button("goHome", (965, -40), "回家", "onGoHomeClicked"),
            button(None, (880, -40), "换场", "onGoOtherPartyBtnClicked")]
    bottom = [sprite("chatBGSprite", (300, 220), (560, 300), visible=False),
              sprite("chatSprite", (300, 60), (560, 60)),
              sprite("editBack", (300, 30), (440, 40)),
              node("chatImputNode", (90, 12), (420, 36)),
              sprite("messageSendSprite", (512, 30), (1024, 60), visible=False),
              sprite("speechSprite", (512, 300), (160, 160), visible=False),
              node(None, (40, 80), (520, 120), tag=11),
              button("sayBtn", (60, 30), "所有人", "onChanageSayObject"),
              button(None, (560, 30), "发送", "onSendMessageClicked"),
              button(None, (300, 30), "", "onOpenSend", size=(440, 40)),
              button("recordBtn", (640, 30), "按住说话", "onRecord", size=(110, 44),
                     events=TOUCH_DOWN | UP_INSIDE | UP_OUTSIDE),
              button(None, (720, 30), "聊天", "onOpenChatUI"),
              button(None, (560, 360), "X", "onCloseChatBG", size=(44, 44)),
              button(None, (790, 30), "成员", "onMemberClicked"),
              button(None, (860, 30), "邀请", "onYaoqing"),
              button(None, (930, 30), "请客", "onWineClicked"),
              button(None, (1000, 30), "喇叭", "onXiaoLaba", size=(44, 44)),
              button("lhjBtn", (980, 120), "老虎机", None), button("dgBtn", (980, 180), "斗酒", None)]
    root = {"class": "UIPartyMainLayer", "base": "Layer", "props": {},
            "children": [top(head)] + bottom}
    with open(os.path.join(OUT, "paidui.ccbi"), "w", encoding="utf-8") as f:
        json.dump({"format": "lumivane-layout", "version": 1, "root": root}, f, ensure_ascii=False, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
