#!/usr/bin/env python3
"""Writes the sign-in windows' layouts into Resources/ccbi/.

- "evt_LoginReward.ccbi" ("EventLoginRewardLayer"): shown in the shared frame, so everything stays below
  its 88-high title bar on the 576-high design: the month picture, the signed-days label, the two page
  buttons and "lay_Content", which holds the current page;
- "evt_LoginReward_Today.ccbi" ("EventLoginRewardTodayContentLayer"): 31 day cells tagged 1 to 31 in
  "lay_DayContent" (nine-patch tag 1, picture 3, state mark 4, count 5, background 496), the fill-in count
  and the fill-in button;
- "evt_LoginReward_Total.ccbi" ("EventLoginRewardTotalContentLayer"): 5 cumulative cells tagged 1 to 5 in
  "lay_Content", each with three reward slots (tags 1 to 3: picture 3, count 5) and the claim button (tag 4,
  whose handler the code attaches while the reward can be claimed).
- "denglu_jiangli_bg.ccbi" ("UILoginRewardsBgLayer"): the consecutive-login rewards box, a 700 x 420 panel
  in the window's middle with the milestone picture, the VIP badge, the day counts, claim and close; the
  code adds the paged day cells;
- "denglu_jiangli_cell.ccbi" ("UILoginRewardCellNode"): one day cell, 120 x 150 about its middle.

Pictures are left to the code (frames set by name), so the layouts read without any sheet loaded.
Run it again after editing rather than editing the files.
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "ccbi")
WIDTH = 1024
CONTENT_HEIGHT = 400  # the page area; the head row sits above it, all below the frame's title bar at 576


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


def label(pos, text="", size=18, tag=None, member=None, anchor=(0.5, 0.5)):
    node = {"class": "LabelTTF", "props": props(pos, tag, anchor=anchor, string=text, fontName="Helvetica",
                                                fontSize=size)}
    if member:
        node["member"] = member
    return node


def sprite(pos, size, tag=None, member=None, anchor=(0.5, 0.5), children=None):
    node = {"class": "Sprite", "props": props(pos, tag, anchor=anchor, contentSize=list(size))}
    if member:
        node["member"] = member
    if children:
        node["children"] = children
    return node


def button(pos, title, handler=None, size=(120, 44), tag=None, member=None):
    node = {"class": "ControlButton", "props": props(pos, tag, preferredSize=list(size), title=title, titleTTFSize=18)}
    if handler:
        node["controlHandler"] = handler
        node["controlEvents"] = 32
    if member:
        node["member"] = member
    return node


def colour(size, rgb, opacity=220, pos=(0, 0)):
    return {"class": "LayerColor", "props": {"position": list(pos), "contentSize": list(size), "color": list(rgb),
                                             "opacity": opacity}}


def main_window():
    head_y = CONTENT_HEIGHT + 44
    children = [
        colour((WIDTH, CONTENT_HEIGHT + 88), (40, 24, 56)),
        sprite((90, head_y), (120, 60), member="img_Month"),
        label((280, head_y), "已签到 0 天", 22, member="lab_LoginTimes"),
        button((640, head_y), "每日签到", "on_btn_TodayReward", member="btn_TodayReward"),
        button((800, head_y), "累计奖励", "on_btn_TotalReward", member="btn_TotalReward"),
        {"class": "Layer", "member": "lay_Content", "props": {"position": [0, 0], "contentSize": [WIDTH, CONTENT_HEIGHT]}},
    ]
    # On a wide screen (20:9, 460 high) the whole shrinks about its bottom centre to stay under the title bar.
    whole = {"class": "Node", "props": {"percentPosition": [0.5, 0], "anchorPoint": [0.5, 0],
                                        "contentSize": [WIDTH, CONTENT_HEIGHT + 88], "fitHeight": 0.8},
             "children": children}
    return {"class": "EventLoginRewardLayer", "base": "Layer", "children": [whole]}


def today_page():
    cell = (112, 76)
    cells = []
    for tag in range(1, 32):
        col, row = (tag - 1) % 8, (tag - 1) // 8
        parts = [
            sprite((cell[0] / 2, cell[1] / 2), cell, tag=1),
            sprite((0, 0), cell, tag=496, anchor=(0, 0)),
            label((14, cell[1] - 12), str(tag), 14),
            sprite((cell[0] / 2, 42), (44, 44), tag=3),
            sprite((cell[0] - 18, cell[1] - 18), (28, 28), tag=4),
            label((cell[0] / 2, 12), "", 14, tag=5),
        ]
        cells.append({"class": "Node", "props": {"position": [col * 120, (3 - row) * 80], "contentSize": list(cell),
                                                 "tag": tag}, "children": parts})
    children = [
        {"class": "Layer", "member": "lay_DayContent",
         "props": {"position": [36, 70], "contentSize": [956, 316]}, "children": cells},
        label((320, 34), "", 18, member="lab_VisitLaterChanceCount"),
        button((720, 34), "补签", "on_btn_VisitLater"),
    ]
    return {"class": "EventLoginRewardTodayContentLayer", "base": "Layer",
            "props": {"contentSize": [WIDTH, CONTENT_HEIGHT]}, "children": children}


def total_page():
    cell = (176, 340)
    cells = []
    for tag in range(1, 6):
        slots = []
        for slot in range(1, 4):
            slots.append({"class": "Layer",
                          "props": {"position": [28, 300 - slot * 84], "contentSize": [120, 76], "tag": slot},
                          "children": [sprite((60, 44), (52, 52), tag=3), label((60, 8), "", 14, tag=5)]})
        parts = [colour(cell, (64, 40, 88), 200)] + slots + [
            label((cell[0] / 2, 320), "累计签到", 16),
            button((cell[0] / 2, 34), "领取", size=(120, 44), tag=4),
        ]
        cells.append({"class": "Node", "props": {"position": [(tag - 1) * 192, 0], "contentSize": list(cell),
                                                 "tag": tag}, "children": parts})
    children = [{"class": "Layer", "member": "lay_Content",
                 "props": {"position": [56, 30], "contentSize": [944, 340]}, "children": cells}]
    return {"class": "EventLoginRewardTotalContentLayer", "base": "Layer",
            "props": {"contentSize": [WIDTH, CONTENT_HEIGHT]}, "children": children}


def login_rewards_box():
    panel = [
        colour((700, 420), (40, 24, 56), 230),
        label((350, 395), "登录奖励", 24),
        sprite((90, 340), (80, 80), member="m_pIconSprite"),
        sprite((560, 340), (180, 60), member="m_pVipRewardBgSprite"),
        sprite((500, 340), (48, 32), member="m_pVipLevelSprite"),
        sprite((620, 340), (48, 32), member="m_pVipRewardSprite"),
        label((250, 360), "0", 22, member="m_pDayLabel"),
        label((250, 320), "0", 18, member="m_pLastDayLabel"),
        button((350, 40), "领取", "onReceiveRewardsBtnClicked", member="m_pReceiveRewardsButton"),
        button((664, 386), "X", "onCloseBtnClicked", size=(48, 48), member="m_pCloseBtn"),
    ]
    children = [
        {"class": "LayerColor", "props": {"color": [0, 0, 0], "opacity": 120, "percentContentSize": [1, 1]}},
        {"class": "Node", "id": "panel",
         "props": {"percentPosition": [0.5, 0.5], "anchorPoint": [0.5, 0.5], "contentSize": [700, 420]},
         "children": panel},
    ]
    return {"class": "UILoginRewardsBgLayer", "base": "Layer", "children": children}


def login_reward_cell():
    children = [
        colour((120, 150), (64, 40, 88), 200, pos=(-60, -75)),
        sprite((0, 0), (124, 154), member="m_pFocusSprite"),
        label((0, 58), "", 16, member="m_pDayLabel"),
        sprite((0, 10), (64, 64), member="m_pIconSprite"),
        label((0, -40), "", 14, member="m_pCountLabel"),
        label((0, -62), "", 14, member="m_pNameLabel"),
    ]
    return {"class": "UILoginRewardCellNode", "base": "Layer", "props": {"contentSize": [0, 0]}, "children": children}


if __name__ == "__main__":
    write("evt_LoginReward.ccbi", main_window())
    write("evt_LoginReward_Today.ccbi", today_page())
    write("evt_LoginReward_Total.ccbi", total_page())
    write("denglu_jiangli_bg.ccbi", login_rewards_box())
    write("denglu_jiangli_cell.ccbi", login_reward_cell())
