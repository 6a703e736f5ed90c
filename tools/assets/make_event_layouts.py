#!/usr/bin/env python3
"""Writes the event windows' layouts into Resources/ccbi/.

The event list window (a modal panel over the club; its content panels are window-sized layers laid
over it, so both share one 900 x 480 panel in the window's middle: the event column on its left, the
content area on its right):
- "huodong_liebiao.ccbi" ("UISalesPromotionRootLayer"): the shade, the panel, the event column
  "m_pScrollView" and the close button;
- "huodong_anniu.ccbi" ("UIActiveButtonNode"): one event button, a sixth of the column high;
- "huodong_zhanshi.ccbi" ("UIActiveShow"): an event's title, text, reward and period in the content area.

Pictures are left to the code (frames set by name), so the layouts read without any sheet loaded.
Run it again after editing rather than editing the files.
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "ccbi")
PANEL = (900, 480)
COLUMN = (220, 420)  # the event column, at (20, 20) in the panel
CONTENT_X = 260      # the content area's left edge in the panel
ROW_HEIGHT = COLUMN[1] / 6


def write(name, root):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        json.dump({"format": "lumivane-layout", "version": 1, "root": root}, f, ensure_ascii=False, indent=2)
        f.write("\n")


def props(pos, tag=None, visible=True, anchor=(0.5, 0.5), **extra):
    p = {"position": list(pos), "anchorPoint": list(anchor)}
    p.update(extra)
    if tag is not None:
        p["tag"] = tag
    if not visible:
        p["visible"] = False
    return p


def label(pos, text="", size=18, tag=None, member=None, anchor=(0.5, 0.5), width=0):
    extra = {"string": text, "fontName": "Helvetica", "fontSize": size}
    if width:
        extra["dimensions"] = [width, 0]
        extra["horizontalAlignment"] = "left"
    node = {"class": "LabelTTF", "props": props(pos, tag, anchor=anchor, **extra)}
    if member:
        node["member"] = member
    return node


def sprite(pos, size, tag=None, member=None, anchor=(0.5, 0.5), children=None, visible=True):
    node = {"class": "Sprite", "props": props(pos, tag, anchor=anchor, visible=visible, contentSize=list(size))}
    if member:
        node["member"] = member
    if children:
        node["children"] = children
    return node


def button(pos, title, handler=None, size=(120, 44), tag=None, member=None):
    node = {"class": "ControlButton",
            "props": props(pos, tag, preferredSize=list(size), title=title, titleTTFSize=18)}
    if handler:
        node["controlHandler"] = handler
        node["controlEvents"] = 32
    if member:
        node["member"] = member
    return node


def colour(size, rgb, opacity=220, pos=(0, 0)):
    return {"class": "LayerColor", "props": {"position": list(pos), "contentSize": list(size), "color": list(rgb),
                                             "opacity": opacity}}


def panel(children):
    """A node the panel's size in the window's middle."""
    return {"class": "Node",
            "props": {"percentPosition": [0.5, 0.5], "anchorPoint": [0.5, 0.5], "contentSize": list(PANEL)},
            "children": children}


def root(cls, children, size=None):
    node = {"class": cls, "base": "Layer", "children": children}
    node["props"] = {"contentSize": list(size)} if size else {}
    return node


# ---- the event list window ----

def event_list_window():
    column = {"class": "ScrollView", "member": "m_pScrollView",
              "props": {"position": [20, 20], "contentSize": list(COLUMN), "direction": "vertical", "bounce": True},
              "children": [{"class": "Layer", "props": {"contentSize": list(COLUMN)}}]}
    return root("UISalesPromotionRootLayer", [
        {"class": "LayerColor", "props": {"color": [0, 0, 0], "opacity": 120, "percentContentSize": [1, 1]}},
        panel([
            colour(PANEL, (40, 24, 56), 235),
            label((PANEL[0] / 2, PANEL[1] - 20), "活动", 24),
            column,
            button((PANEL[0] - 34, PANEL[1] - 26), "X", "onCloseBtnClicked", size=(48, 44)),
        ]),
    ])


def event_button():
    w, h = COLUMN[0], ROW_HEIGHT
    return root("UIActiveButtonNode", [
        button((w / 2, h / 2), "", "onButtonClicked", size=(w - 12, h - 8), member="m_pButton"),
        label((w / 2, h / 2), "", 18, member="m_pTitleLabel"),
    ], (w, h))


def event_show():
    x = CONTENT_X + 20
    return root("UIActiveShow", [
        panel([
            colour((PANEL[0] - CONTENT_X - 20, COLUMN[1]), (56, 36, 80), 200, pos=(CONTENT_X, 20)),
            label((x, 410), "", 22, member="m_pNameLabel", anchor=(0, 0.5)),
            label((x, 370), "", 16, member="m_pTimeLabel", anchor=(0, 0.5)),
            label((x, 300), "", 18, member="m_pContentLabel", anchor=(0, 1), width=580),
            label((x, 80), "", 18, member="m_pRewardLabel", anchor=(0, 0.5), width=580),
        ]),
    ])


if __name__ == "__main__":
    write("huodong_liebiao.ccbi", event_list_window())
    write("huodong_anniu.ccbi", event_button())
    write("huodong_zhanshi.ccbi", event_show())
