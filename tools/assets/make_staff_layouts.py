#!/usr/bin/env python3
"""Writes the newer staff window's layouts and the employee popups' layouts into Resources/ccbi/.

- "guyong_one.ccbi": the staff window ("UIEmployLayer"): five post backgrounds "bga".."bge", each holding
  its card "employ1".."employ5" at its own origin (so a hire button's position is also a place on the
  background, where the guide hand goes) with the card's parts by tag, and the close button;
- "guyong_two.ccbi": the friend picker ("UIEmployFriendsLayer"): eight cells tagged 1 to 8 in
  "friendsLayer", the post pictures, paging, hire and close;
- "guyong_777.ccbi": the employee popup ("GuyongOneBtn"): soothe, punish and dismiss on the panel tagged 444;
- "guyong_999.ccbi" ("GuyongJL", soothing) and "guyong_888.ccbi" ("GuyongCF", punishing): the gestures.

Pictures are left to the code (frames set by name), so the layouts read without any sheet loaded.
Run it again after editing rather than editing the files.
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "ccbi")


def write(name, root):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        json.dump({"format": "lumivane-layout", "version": 1, "root": root}, f, ensure_ascii=False, indent=2)
        f.write("\n")


def label(pos, text="", size=18, tag=None, member=None, anchor=(0.5, 0.5)):
    node = {"class": "LabelTTF", "props": {"position": list(pos), "anchorPoint": list(anchor), "string": text,
                                            "fontName": "Helvetica", "fontSize": size}}
    if tag is not None:
        node["props"]["tag"] = tag
    if member:
        node["member"] = member
    return node


def button(pos, title, handler, size=(100, 40), tag=None, member=None, visible=True):
    node = {"class": "ControlButton", "controlHandler": handler, "controlEvents": 32,
            "props": {"position": list(pos), "anchorPoint": [0.5, 0.5], "preferredSize": list(size),
                      "title": title, "titleTTFSize": 18}}
    if tag is not None:
        node["props"]["tag"] = tag
    if not visible:
        node["props"]["visible"] = False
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


def backdrop(size, colour):
    return [
        {"class": "LayerColor", "props": {"color": [0, 0, 0], "opacity": 120, "percentContentSize": [1, 1]}},
        {"class": "Node", "id": "panel",
         "props": {"percentPosition": [0.5, 0.5], "anchorPoint": [0.5, 0.5], "contentSize": list(size)},
         "children": [{"class": "LayerColor", "props": {"contentSize": list(size), "color": colour, "opacity": 230}}]},
    ]


# Handler keys of posts 1 to 5, in this order (names only: the first opens the DJ post).
EMPLOY = ["onEmployTiaojiushiButton", "onEmployDjButton", "onEmployBaoanButton", "onEmployFuwuyuanButton",
          "onEmployLingwuButton"]
FIRE = ["onFireTiaojiushiButton", "onFireDjButton", "onFireBaoanButton", "onFireFuwuyuanButton",
        "onFireLingwuButton"]


def staff_window():
    children = backdrop((760, 440), [40, 24, 56])
    panel = children[1]["children"]
    panel.append(label((380, 410), "雇佣", 24))
    card = (140, 300)
    for i in range(5):
        parts = [
            sprite((70, 210), (96, 96), tag=1),
            button((70, 40), "雇佣", EMPLOY[i], tag=2, member="abcde"[i]),
            label((70, 120), "00:00:00", 16, tag=3),
            {"class": "Node", "props": {"position": [0, 0], "contentSize": list(card), "tag": 4}},
            label((70, 150), "", 18, tag=5),
            label((70, 95), "", 16, tag=6),
            # Hire and dismiss share a place; the dismiss button shows only while the post is taken.
            button((70, 40), "解雇", FIRE[i], tag=7, visible=False),
        ]
        employ = sprite((0, 0), card, member="employ%d" % (i + 1), anchor=(0, 0), children=parts)
        panel.append(sprite((20 + i * 148, 60), card, member="bg" + "abcde"[i], anchor=(0, 0), children=[employ]))
    panel.append(button((730, 410), "X", "onControlCloseButton", size=(48, 48), member="m_pCloseBtn"))
    return {"class": "UIEmployLayer", "base": "Layer", "children": children}


def friend_picker():
    children = backdrop((700, 440), [24, 40, 56])
    panel = children[1]["children"]
    panel.append(sprite((110, 400), (160, 48), member="employImg"))
    panel.append(sprite((440, 400), (420, 48), member="infoImg"))
    cells = []
    for tag in range(1, 9):
        col, row = (tag - 1) % 4, (tag - 1) // 4
        cells.append({"class": "Node",
                      "props": {"position": [col * 150, (1 - row) * 140], "contentSize": [140, 130], "tag": tag},
                      "children": [label((70, 20), "", 16, tag=1), sprite((70, 75), (72, 72), tag=2),
                                   label((70, 115), "", 16, tag=3),
                                   sprite((70, 65), (136, 126), tag=4, visible=False)]})
    panel.append({"class": "Layer", "member": "friendsLayer",
                  "props": {"position": [50, 80], "contentSize": [600, 280]}, "children": cells})
    panel.append(button((150, 40), "上一页", "onForwardPageClicked"))
    panel.append(label((350, 40), "1", 20, member="pageNum"))
    panel.append(button((550, 40), "下一页", "onNextPageClicked"))
    panel.append(button((620, 400), "雇佣", "onEmployButtonClicked", member="employBtn"))
    panel.append(button((675, 415), "X", "onCloseButtonClicked", size=(40, 40)))
    return {"class": "UIEmployFriendsLayer", "base": "Layer", "children": children}


def popup():
    buttons = [button((50, 30), "安抚", "onAnfu", size=(90, 44), member="anfuBtn"),
               button((150, 30), "惩罚", "onChengfa", size=(90, 44), member="chengfaBtn"),
               button((250, 30), "解雇", "onJieGu", size=(90, 44), member="jieguBtn")]
    panel = {"class": "Node", "props": {"position": [0, 0], "contentSize": [300, 60], "tag": 444},
             "children": [{"class": "LayerColor", "props": {"contentSize": [300, 60], "color": [30, 30, 30],
                                                            "opacity": 200}}] + buttons}
    return {"class": "GuyongOneBtn", "base": "Layer", "props": {"contentSize": [300, 60]}, "children": [panel]}


def gestures(class_name, entries):
    buttons = [button((45 + i * 90, 30), title, handler, size=(84, 44)) for i, (title, handler) in enumerate(entries)]
    return {"class": class_name, "base": "Layer", "props": {"contentSize": [360, 60]},
            "children": [{"class": "LayerColor", "props": {"contentSize": [360, 60], "color": [30, 30, 30],
                                                           "opacity": 200}}] + buttons}


# Soothing: song, bonus, gift, kiss; punishing: whip, slap, stand in the corner, kick.
SOOTHE = [("献唱", "onXC"), ("奖金", "onJJ"), ("礼物", "onLW"), ("亲吻", "onQW")]
PUNISH = [("皮鞭", "onPJ"), ("巴掌", "onBZ"), ("罚站", "onFZ"), ("脚踢", "onJT")]

if __name__ == "__main__":
    write("guyong_one.ccbi", staff_window())
    write("guyong_two.ccbi", friend_picker())
    write("guyong_777.ccbi", popup())
    write("guyong_999.ccbi", gestures("GuyongJL", SOOTHE))
    write("guyong_888.ccbi", gestures("GuyongCF", PUNISH))
