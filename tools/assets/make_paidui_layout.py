#!/usr/bin/env python3
"""Writes the party head-up layout "paidui.ccbi" (layout class "UIPartyMainLayer") into Resources/ccbi/.

Two windows read this one file: the older party hub's overlay (`UIPartyMainLayer`) binds every member and
handler below, and the local party's main window (`LocalPartyMainUI`) binds only "goHome" (its handler
"onGoHomeClicked") and the head picture "icon"; all else is inert there. Keep both sets here, so the file
serves both.

The 1024 x 576 design (it also fits 1024 x 768, anchored to the bottom-left): the resource row and the
party's name, owner, number, time and heat across the top; the chat background over the left middle with
the input area and the send bar under it; the buttons along the bottom (home, other party, members, invite, treat everyone, chat, hide, type, horn); the talk-line anchor (tag 11) to the
right. Pictures are left to the code (frames set by name), so the layout reads without any sheet loaded.
The record button routes touch down, up inside and up outside (1 | 32 | 64) to "onRecord".
Run it again after editing rather than editing the file.
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "ccbi")
TOUCH_UP_INSIDE = 32
RECORD_EVENTS = 1 | 32 | 64


def props(pos, anchor=(0.5, 0.5), tag=None, visible=True, **extra):
    p = {"position": list(pos), "anchorPoint": list(anchor)}
    p.update(extra)
    if tag is not None:
        p["tag"] = tag
    if not visible:
        p["visible"] = False
    return p


def label(member, pos, text="", size=18, anchor=(0.5, 0.5)):
    return {"class": "LabelTTF", "member": member,
            "props": props(pos, anchor, string=text, fontName="Helvetica", fontSize=size)}


def sprite(member, pos, size, anchor=(0.5, 0.5), visible=True):
    return {"class": "Sprite", "member": member, "props": props(pos, anchor, visible=visible, contentSize=list(size))}


def node(member, pos, size, tag=None):
    n = {"class": "Node", "props": props(pos, (0, 0), tag, contentSize=list(size))}
    if member:
        n["member"] = member
    return n


def button(pos, title, handler=None, member=None, size=(96, 44), events=TOUCH_UP_INSIDE):
    b = {"class": "ControlButton", "props": props(pos, preferredSize=list(size), title=title, titleTTFSize=18)}
    if handler:
        b["controlHandler"] = handler
        b["controlEvents"] = events
    if member:
        b["member"] = member
    return b


def layout():
    top = 556
    children = [
        # Resources, top right.
        label("hpTTF", (560, top), "0"), label("mlTTF", (660, top), "0"),
        label("coinTTF", (780, top), "0"), label("cashTTF", (900, top), "0"),
        # The party, top left.
        sprite("icon", (40, 530), (56, 56)),
        sprite("iconSprite", (104, 530), (48, 48)),
        label("paiduinameTTF", (150, top), "", anchor=(0, 0.5)),
        label("ownerTTF", (150, 528), "", 16, anchor=(0, 0.5)),
        label("partyNoLabel", (150, 504), "", 16, anchor=(0, 0.5)),
        label("timeTTF", (330, top), ""),
        # The heat bar holder, its level and the unused heat text.
        node("hotNode", (300, 500), (200, 20)),
        label("hotLvLabel", (530, 510), "LV: 00", 16),
        label("hotTTF", (600, 510), "", 16),
        # Chat: background (the history takes its size), the input area and the send bar.
        sprite("chatBGSprite", (20, 110), (440, 300), anchor=(0, 0)),
        sprite("chatSprite", (240, 90), (40, 40)),
        node("chatImputNode", (20, 70), (360, 32)),
        sprite("editBack", (200, 86), (360, 32)),
        sprite("messageSendSprite", (200, 86), (400, 40), visible=False),
        sprite("speechSprite", (512, 288), (160, 160), visible=False),
        # The talk-line table's place.
        node(None, (760, 120), (240, 300), tag=11),
        # Buttons along the bottom.
        button((60, 30), "回家", "onGoHomeClicked", "goHome"),
        button((160, 30), "换派对", "onGoOtherPartyBtnClicked"),
        button((560, 30), "聊天", "onOpenChatUI"),
        button((660, 30), "收起", "onCloseChatBG"),
        button((860, 30), "喇叭", "onXiaoLaba"),
        button((260, 30), "成员", "onMemberClicked"),
        button((360, 30), "邀请", "onYaoqing"),
        button((460, 30), "请全场", "onWineClicked"),
        button((760, 30), "说点什么", "onOpenSend"),
        button((420, 86), "发送", "onSendMessageClicked", size=(72, 36)),
        button((520, 86), "对所有人", "onChanageSayObject", "sayBtn", size=(110, 36)),
        button((960, 110), "按住说话", "onRecord", "recordBtn", size=(96, 60), events=RECORD_EVENTS),
        button((960, 200), "老虎机", None, "lhjBtn"),
        button((960, 260), "点歌", None, "dgBtn"),
    ]
    return {"class": "UIPartyMainLayer", "base": "Layer", "props": {"contentSize": [1024, 576]}, "children": children}


def main():
    with open(os.path.join(OUT, "paidui.ccbi"), "w", encoding="utf-8") as f:
        json.dump({"format": "lumivane-layout", "version": 1, "root": layout()}, f, ensure_ascii=False, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
