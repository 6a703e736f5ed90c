#!/usr/bin/env python3
"""Writes the older party room's small windows into Resources/ccbi/:

- "party_selector.ccbi" (`UIPartySelectorLayer`): the guest action menu, eight buttons.
- "party_selector_drink.ccbi" (`UIPartySelectorDrinkLayer`): the treat window; a container tagged 100000
  holds the three drink pictures (300001-300003) and their price labels (300011-300013).
- "party_selector_give.ccbi" (`UIPartySelectorGiveLayer`): four gift buttons.
- "paidui_mem.ccbi" (`UIMemberLayer`) and its row "paidui_memItem.ccbi" (`UIMemberItemLayer`).
- "paidui_yaoqing.ccbi" (layout class "party_yaoqing", `PartyInviteLayer`) and its friend card
  "paidui_haoyou.ccbi" ("party_haoyou", `PartyFriendNode`).
- "diange.ccbi" ("MusicSelectorLayer", `MusicSelectLayer`), its song button "MusicButton.ccbi" and the
  dedication window "diange2.ccbi" ("Record", `RecordLayer`).

Windows have no size of their own and are drawn around their position (their opener places them); rows
and cards are laid from their lower-left corner. Everything fits 1024 x 576; pictures are left to the code
(frames set by name). Run it again after editing rather than editing the files.
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "ccbi")
TOUCH_UP_INSIDE = 32


def props(pos, anchor=(0.5, 0.5), tag=None, **extra):
    p = {"position": list(pos), "anchorPoint": list(anchor)}
    p.update(extra)
    if tag is not None:
        p["tag"] = tag
    return p


def label(member, pos, text="", size=18, tag=None, anchor=(0.5, 0.5)):
    l = {"class": "LabelTTF", "props": props(pos, anchor, tag, string=text, fontName="Helvetica", fontSize=size)}
    if member:
        l["member"] = member
    return l


def sprite(member, pos, size, tag=None, anchor=(0.5, 0.5)):
    s = {"class": "Sprite", "props": props(pos, anchor, tag, contentSize=list(size))}
    if member:
        s["member"] = member
    return s


def node(member, pos, size, children=None, tag=None):
    n = {"class": "Node", "props": props(pos, (0, 0), tag, contentSize=list(size))}
    if member:
        n["member"] = member
    if children:
        n["children"] = children
    return n


def button(pos, title, handler, member=None, size=(96, 40)):
    b = {"class": "ControlButton", "props": props(pos, preferredSize=list(size), title=title, titleTTFSize=18),
         "controlHandler": handler, "controlEvents": TOUCH_UP_INSIDE}
    if member:
        b["member"] = member
    return b


def scroll(member, pos, size, direction="vertical"):
    return {"class": "ScrollView", "member": member,
            "props": {"position": list(pos), "contentSize": list(size), "direction": direction},
            "children": [{"class": "Layer", "props": {"contentSize": list(size)}}]}


def window(cls, size, children, base="Layer"):
    # A window of no size, drawn around its own position: its opener places it (the middle of the screen,
    # or where the guest menu stood). Children are written from the lower-left corner and moved here.
    w, h = size
    for child in children:
        x, y = child["props"]["position"]
        child["props"]["position"] = [x - w / 2, y - h / 2]
    return {"class": cls, "base": base, "props": {"contentSize": [0, 0]}, "children": children}


def guest_menu():
    actions = [("斗酒", "onDouWineClicked"), ("跳舞", "onDanceClicked"), ("请喝酒", "onWineClicked"),
               ("送礼", "onGift"), ("加好友", "onAddFriendClicked"), ("查看", "onLookClicked"),
               ("私聊", "onChatClicked"), ("请出", "onGetOut")]
    children = [sprite(None, (120, 110), (240, 220))]
    for i, (title, handler) in enumerate(actions):
        children.append(button((60 + (i % 2) * 120, 190 - (i // 2) * 50), title, handler, size=(100, 40)))
    return window("UIPartySelectorLayer", (240, 220), children)


def drinks():
    cells = []
    for i in range(3):
        x = 60 + i * 120
        cells.append(sprite(None, (x, 80), (80, 80), tag=300001 + i))
        cells.append(label(None, (x, 24), "0", 16, tag=300011 + i))
    children = [sprite(None, (190, 130), (380, 260)),
                node(None, (10, 90), (360, 130), cells, tag=100000)]
    for i in range(3):
        children.append(button((70 + i * 120, 50), "请喝", "onDrink%d" % (i + 1), size=(100, 40)))
    return window("UIPartySelectorDrinkLayer", (380, 260), children)


def gifts():
    children = [sprite(None, (200, 110), (400, 220))]
    for i, title in enumerate(["玫瑰花", "奢侈品", "豪车", "别墅"]):
        children.append(button((60 + i * 94, 110), title, "onGive%d" % (i + 1), size=(86, 60)))
    return window("UIPartySelectorGiveLayer", (400, 220), children)


def member_list():
    return window("UIMemberLayer", (260, 400), [
        sprite("backGround", (130, 200), (260, 400)),
        scroll("scrollView", (20, 40), (220, 320)),
        button((200, 380), "关闭", "onClosedBtnClicked", size=(80, 36)),
    ])


def member_row():
    return {"class": "UIMemberItemLayer", "base": "Layer", "props": {"contentSize": [220, 80]}, "children": [
        sprite("icon", (40, 40), (60, 60)),
        label("level", (100, 56), "0", 16),
        label("name", (150, 24), "", 16),
        button((180, 56), "操作", "onMemberClicked", size=(70, 32)),
    ]}


def invite():
    return window("party_yaoqing", (700, 420), [
        sprite("bgSprite", (350, 210), (700, 420)),
        node("btnNode", (0, 0), (700, 80), [
            button((250, 40), "邀请", "onYaoqing", size=(120, 44)),
            button((450, 40), "关闭", "onClosedBtnClicked", size=(120, 44)),
        ]),
    ])


def friend_card():
    return {"class": "party_haoyou", "base": "Layer", "props": {"contentSize": [130, 150]}, "children": [
        node("iconNode", (65, 90), (1, 1)),
        label("nameLabel", (65, 40), "", 16),
        label("lvlLabel", (65, 18), "Lv1", 14),
        sprite("ggSpirte", (110, 130), (30, 30)),
        button((65, 75), "", "onGGAction", size=(120, 140)),
    ]}


def songs():
    return window("MusicSelectorLayer", (800, 400), [
        sprite("bgSprite", (400, 200), (800, 400)),
        node("selectNode", (20, 120), (760, 200)),
        scroll("scrollView", (20, 120), (760, 200), "horizontal"),
        label("musicnameLabel", (300, 80), "", 20),
        label("gbLabel", (520, 80), "0", 20),
        button((300, 34), "点歌", "onDoneButton", size=(120, 44)),
        button((760, 370), "关闭", "onCloseButton", size=(70, 40)),
    ])


def song_button():
    return {"class": "MusicButton", "base": "Layer", "props": {"contentSize": [140, 160]}, "children": [
        node("bgNode", (0, 0), (140, 160)),
        sprite("musicIcon", (70, 90), (120, 120)),
        label("musicName", (70, 14), "", 14),
        button((70, 80), "", "onSelectMusic", "selectButton", size=(140, 160)),
    ]}


def dedication():
    return window("Record", (500, 320), [
        sprite(None, (250, 160), (500, 320)),
        sprite("micSprite", (250, 200), (80, 80)),
        button((250, 110), "录音", "onRecordButton", "recrodButton", size=(140, 50)),
        button((250, 40), "完成", "onDone", size=(120, 44)),
        button((460, 290), "关闭", "onCloseButton", size=(70, 40)),
    ])


FILES = {
    "party_selector.ccbi": guest_menu,
    "party_selector_drink.ccbi": drinks,
    "party_selector_give.ccbi": gifts,
    "paidui_mem.ccbi": member_list,
    "paidui_memItem.ccbi": member_row,
    "paidui_yaoqing.ccbi": invite,
    "paidui_haoyou.ccbi": friend_card,
    "diange.ccbi": songs,
    "MusicButton.ccbi": song_button,
    "diange2.ccbi": dedication,
}


def main():
    for name, make in FILES.items():
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
            json.dump({"format": "lumivane-layout", "version": 1, "root": make()}, f, ensure_ascii=False, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()
