#!/usr/bin/env python3
"""Writes the event windows' layouts into Resources/ccbi/.

The event list window (a modal panel over the club; its content panels are window-sized layers laid
over it, so both share one 960 x 480 panel in the window's middle: the event column on its left, the
content area on its right):
- "huodong_liebiao.ccbi" ("UISalesPromotionRootLayer"): the shade, the panel, the event column
  "m_pScrollView" and the close button;
- "huodong_anniu.ccbi" ("UIActiveButtonNode"): one event button, a sixth of the column high;
- "huodong_zhanshi.ccbi" ("UIActiveShow"): an event's title, text, reward and period in the content area.

The activity window (a modal panel like the event list window, its panels laid over it the same way;
each panel's parts sit in one centred node, which for the chest, flash-sale and carnival panels is the
child the code reaches by tag, 123 or 101):
- "huodong2_bg.ccbi" ("UISecondActiveRootLayer"): the tab column "m_pScrollView" and the close button;
- "huodong2_anniu.ccbi" ("UISecondActiveButtonNode"): one tab, a sixth of the column high;
- "xindong.ccbi" ("UIActiveDegreeLayer"): the five chests, their marks and marker points (tags 101 to
  105), the reward text and the claim; "xindongzhi.ccbi" ("UIActiveDegreePointLayer"): the fifteen items;
- "huodong2_leijixiaofei.ccbi" ("UIGoldCostActiveLayer") with its levels
  "huodong2_leijixiaofei_jiangli.ccbi" ("UIGoldCostCellNode", a quarter of the list high, tip buttons
  tagged 0 to 5 and the font label tagged 101);
- "huodong2_xianshiqianggou.ccbi" ("UIFlashSaleLayer"): day markers tagged 111 to 777, the three packs;
- "huodong2_jianianhua.ccbi" ("UICarnivalLayer"): day markers, the three tasks, the final reward and the
  tip points tagged 1 to 5;
- the sheets "hd.plist" (tabs, spending pictures, day markers), "hd2.plist" and "hd3.plist".

The bonus machine (no members: the code finds its nodes by tag):
- "pgj.ccbi" ("123456"): the machine sprite 10000 with the fourteen cursor frames 100 to 113 round its
  edge (clockwise from the top left) and the close button 1044524; the start button 1044523 below it;
- "tishi_jiangli.ccbi": the prize panel 123456 with its button 1044523 and name label 1044524;
- the sheet "pgj.plist" with the start button's pictures after the free spin.

The older event window, the content of the shared frame (everything below its 88-high title bar):
- "evt_CommonFrame.ccbi" ("EventCommonFrameLayer"): the event list "scr_EventItemArea" (240 x 432) and the
  page area "scr_EventContentArea" (736 x 432) with their more-below marks;
- "cell_EventCommonButton.ccbi" ("CellEventCommonButtonLayer"): one event, a sixth of the list high; its
  button hears touch down and touch up inside, so the list tells a tap from a drag;
- the nine pages "evt_Content*.ccbi", each 736 wide with the period and description at its top and its
  body "lay_Content" from its bottom (the super collect page is higher than the page area, so it scrolls);
  their rows and buttons carry the tags the pages reach them by.

Pictures are left to the code (frames set by name), so the layouts read without any sheet loaded.
Run it again after editing rather than editing the files.
"""
import json
import os
import sys

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "ccbi")
PANEL = (960, 480)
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
            # It shrinks to fit a wide screen's height (20:9).
            "props": {"percentPosition": [0.5, 0.5], "anchorPoint": [0.5, 0.5], "contentSize": list(PANEL),
                      "fitHeight": 0.94},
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


# ---- the older event window (the content of the shared frame, below its 88-high title bar) ----
FRAME_CONTENT = (1024, 488)
LIST = (240, 432)   # the event list at (16, 24)
PAGES = (736, 432)  # the page area at (272, 24)
TAP = 33            # touch down | touch up inside: the list tells a tap from a drag


def scroll(member, pos, size):
    return {"class": "ScrollView", "member": member,
            "props": {"position": list(pos), "contentSize": list(size), "direction": "vertical", "bounce": True},
            "children": [{"class": "Layer", "props": {"contentSize": list(size)}}]}


def layer(size, pos=(0, 0), member=None, tag=None, children=None):
    node = {"class": "Layer", "props": {"position": list(pos), "contentSize": list(size)}}
    if tag is not None:
        node["props"]["tag"] = tag
    if member:
        node["member"] = member
    if children:
        node["children"] = children
    return node


def event_window():
    return root("EventCommonFrameLayer", [
        colour(FRAME_CONTENT, (40, 24, 56)),
        scroll("scr_EventItemArea", (16, 24), LIST),
        scroll("scr_EventContentArea", (272, 24), PAGES),
        sprite((16 + LIST[0] / 2, 12), (24, 16), member="img_DownTagLeft", visible=False),
        sprite((272 + PAGES[0] / 2, 12), (24, 16), member="img_DownTagRight", visible=False),
    ])


def event_cell():
    w, h = LIST[0], LIST[1] / 6
    cell = button((w / 2, h / 2), "", "on_btn_EventButton", size=(w - 16, h - 8), member="btn_EventButton")
    cell["controlEvents"] = TAP
    return root("CellEventCommonButtonLayer", [
        sprite((w / 2, h / 2), (w - 4, h - 2), member="img_MenuChooseLong", visible=False),
        cell,
    ], (w, h))


def page(cls, children, height=PAGES[1], body=None):
    """A page: the title texts at its top and its body "lay_Content" from its bottom."""
    w = PAGES[0]
    parts = [
        label((20, height - 20), "", 18, member="lab_EventTime", anchor=(0, 0.5)),
        label((20, height - 44), "", 16, member="lab_EventIntroduce", anchor=(0, 1), width=w - 40),
        layer((w, height), member="lay_Content", children=body),
    ]
    return root(cls, parts + children, (w, height))


def claim_row(tag, size, text="", text_tag=2, text_pos=None, button_pos=None):
    w, h = size
    return layer(size, tag=tag, children=[
        label(text_pos or (w / 2, h - 18), text, 16, tag=text_tag),
        button(button_pos or (w / 2, 26), "领取", size=(min(110, w - 10), 40), tag=3),
    ])


def title_area():
    return layer((PAGES[0], 80), pos=(0, PAGES[1] - 80), member="lay_EventTitle")


def heart_page():
    rows = [layer((130, 110), pos=(20 + (j - 1) * 140, 16), tag=100 + 20 * j, children=[
        label((65, 86), "%d心动值" % (20 * j), 16),
        button((65, 28), "领取", size=(110, 40), tag=3)]) for j in range(1, 6)]
    names = ["登录游戏", "卖出酒水", "拜访好友", "点赞好友", "雇佣员工", "驱赶流氓", "举办派对", "参加派对",
             "送出礼物", "装修酒吧", "升级酒水", "完成任务", "发送留言", "抽取星卡", "签到"]
    options = []
    for i in range(1, 16):
        col, row = (i - 1) % 5, (i - 1) // 5
        x, y = 20 + col * 136, 140 - row * 52
        options.append(sprite((x, y), (24, 24), tag=i))
        options.append(label((x + 18, y), names[i - 1], 14, anchor=(0, 0.5)))
    return page("EventContentHeartRewardLayer", [
        layer((696, 170), pos=(20, 150), member="lay_OptionArea", children=options),
        label((620, PAGES[1] - 20), "0", 20, member="lab_TodayHeart"),
    ], body=rows)


def luxury_page():
    thresholds = [500, 1000, 5000, 10000, 30000, 50000, 80000, 120000]
    rows = []
    for tag in range(1, 9):
        col, row = (tag - 1) % 4, (tag - 1) // 4
        rows.append(layer((160, 140), pos=(24 + col * 172, 170 - row * 152), tag=tag, children=[
            label((80, 116), "豪华度%d" % thresholds[tag - 1], 16),
            button((80, 28), "领取", size=(110, 40), tag=3)]))
    return page("EventContentLuxuryRewardLayer", [
        label((620, PAGES[1] - 20), "0", 20, member="lab_Luxirous"),
    ], body=rows)


def carnival_page():
    tasks = [layer((696, 60), pos=(0, 140 - (i - 1) * 66), tag=i, children=[
        label((20, 30), "", 16, tag=1, anchor=(0, 0.5)),
        button((620, 30), "领取", size=(110, 40), tag=3)]) for i in range(1, 4)]
    final = [layer((696, 70), tag=4, children=[
        label((20, 35), "当日奖励", 18, anchor=(0, 0.5)),
        button((620, 35), "领取", size=(110, 40), tag=3)])]
    return page("EventContentZorvaneCarnivalLayer", [
        title_area(),
        label((620, PAGES[1] - 20), "", 20, member="lab_NowDay"),
        layer((696, 200), pos=(20, 110), member="lay_Frame1", children=tasks),
        layer((696, 70), pos=(20, 20), member="lay_Frame2", children=final),
    ])


def reward_slot(tag, pos):
    return sprite(pos, (150, 130), tag=tag, anchor=(0, 0), children=[
        sprite((75, 80), (64, 64), tag=1),
        label((75, 34), "", 14, tag=2),
        label((75, 12), "", 14, tag=3)])


def star_page():
    reward = layer((696, 240), pos=(20, 32), member="lay_Reward", children=[
        layer((160, 220), pos=(20, 10), member="lay_StarCard_1"),
        layer((160, 220), pos=(200, 10), member="lay_StarCard_2"),
        sprite((100, 200), (48, 48), member="img_State_1"),
        sprite((280, 200), (48, 48), member="img_State_2"),
        sprite((480, 160), (64, 64), member="img_Item_Icon"),
        label((480, 110), "", 16, member="lab_Item_Name"),
        label((480, 86), "", 16, member="lab_Item_Count"),
    ])
    return page("EventContentComeFromStarWithYouLayer", [
        title_area(), reward,
        button((620, 56), "领取", "on_btn_GetReward", size=(140, 48), member="btn_GetReward"),
    ])


def super_bag_page():
    reward = layer((520, 140), pos=(20, 160), member="lay_Reward",
                   children=[reward_slot(k, ((k - 1) * 128, 0)) for k in range(1, 5)])
    return page("EventContentSuperRewardBagLayer", [
        title_area(), reward,
        layer((160, 220), pos=(556, 100), member="lay_StarCard"),
        label((200, 120), "0", 22, member="lab_Price"),
        label((200, 60), "首次购买赠送", 16, member="lab_FirstSendTitle"),
        layer((200, 40), pos=(100, 40), member="lay_HasGet", children=[label((100, 20), "已领取", 16)]),
        button((460, 56), "购买", "on_btn_Buy", size=(140, 48), member="btn_Buy"),
    ])


def super_collect_page():
    height = 520  # seven tasks: higher than the page area, so the page scrolls
    rows = [layer((696, 56), pos=(0, (7 - k) * 60), tag=k, children=[
        label((10, 36), "", 16, tag=1, anchor=(0, 0.5)),
        label((10, 14), "", 14, tag=2, anchor=(0, 0.5)),
        button((620, 28), "领取", size=(110, 40), tag=3)]) for k in range(1, 8)]
    return page("EventContentSuperCollectLayer", [
        title_area(),
        layer((696, 420), pos=(20, 10), member="lay_Reward", children=rows),
    ], height=height)


def thanks_page():
    rows = [layer((696, 52), pos=(20, 20 + (6 - k) * 58), tag=k, children=[
        label((10, 26), "", 16, tag=2, anchor=(0, 0.5)),
        button((620, 26), "领取", size=(110, 40), tag=3)]) for k in range(1, 7)]
    return page("EventContentTheThanksFromToviLayer", [], body=rows)


def high_invite_page():
    rows = [layer((696, 80), pos=(20, 260 - (k - 1) * 100), member="lay_Reward_%d" % k, children=[
        label((10, 40), "", 16, tag=2, anchor=(0, 0.5)),
        button((620, 40), "领取", size=(110, 40), tag=3)]) for k in range(1, 4)]
    return page("EventContentHighInviteLayer", rows)


def return_page():
    items = [reward_slot(0, (20 + (i - 1) * 170, 150)) for i in range(1, 5)]
    for i, item in enumerate(items, 1):
        del item["props"]["tag"]
        item["member"] = "img_Item%d" % i
    return page("EventContentReturnToGameLayer", items + [
        button((620, 56), "领取", "on_btn_GetReward", size=(140, 48), member="btn_GetReward"),
    ])


# ---- the activity window (a modal panel over the club; its panels are window-sized layers laid over it,
# their parts in a node the window's panel size in the middle, so both share the window's panel) ----
TABS = (200, 420)        # the tab column at (20, 20) in the panel
AREA_X = 240             # the panel area's left edge in the panel
AREA = (700, 440)        # the panel area (the VIP packs page is 700 wide)


def centred(children, tag=None):
    node = panel(children)
    if tag is not None:
        node["props"]["tag"] = tag
    return node


def activity_window():
    column = {"class": "ScrollView", "member": "m_pScrollView",
              "props": {"position": [20, 20], "contentSize": list(TABS), "direction": "vertical", "bounce": False},
              "children": [{"class": "Layer", "props": {"contentSize": list(TABS)}}]}
    return root("UISecondActiveRootLayer", [
        {"class": "LayerColor", "props": {"color": [0, 0, 0], "opacity": 120, "percentContentSize": [1, 1]}},
        panel([
            colour(PANEL, (32, 20, 52), 235),
            column,
            button((PANEL[0] - 34, PANEL[1] - 26), "X", "onCloseBtnClicked", size=(48, 44)),
            # the panel area's middle, where a panel smaller than the window is centred
            {"class": "Node", "props": {"position": [AREA_X + AREA[0] / 2, 20 + AREA[1] / 2], "tag": 200}},
        ]),
    ])


def activity_tab():
    w, h = TABS[0], TABS[1] / 6
    return root("UISecondActiveButtonNode", [
        button((w / 2 - 6, h / 2), "", "onClicked", size=(w - 24, h - 8), member="m_pButton"),
        sprite((w - 8, h / 2), (12, 24), member="m_pFlagPositionSprite", visible=False),
    ], (w, h))


def area_background():
    return colour(AREA, (52, 34, 76), 210, pos=(AREA_X, 20))


def chest_panel():
    x0 = AREA_X + 80
    parts = [area_background(), label((AREA_X + 20, 430), "心动值宝箱", 22, anchor=(0, 0.5))]
    for i, letter in enumerate("ABCDE"):
        x = x0 + i * 120
        parts.append(button((x, 320), letter, "on%sBtnClicked" % letter, size=(96, 80), member="m_p%sButton" % letter))
        parts.append(sprite((x + 30, 350), (28, 28), member="m_p%sFlagSprite" % letter, visible=False))
    parts += [
        sprite((x0, 250), (24, 16), member="m_pFlagSprite"),
        label((AREA_X + 40, 190), "", 18, member="m_pContentLabel", anchor=(0, 0.5), width=560),
        button((AREA_X + 240, 80), "领取", "onAccpetBtnClicked", size=(140, 48), member="m_pAccpetBtn"),
        button((AREA_X + 440, 80), "查看", "onLookBtnClicked", size=(140, 48)),
        button((AREA_X + AREA[0] - 30, 430), "X", "onClosedBtnClicked", size=(44, 40)),
    ]
    parts += [{"class": "Node", "props": {"position": [x0 + i * 120, 250], "tag": 101 + i}} for i in range(5)]
    return root("UIActiveDegreeLayer", [centred(parts, tag=123)])


def points_list():
    names = ["登录游戏", "卖出酒水", "拜访好友", "点赞好友", "雇佣员工", "驱赶流氓", "举办派对", "参加派对",
             "送出礼物", "装修酒吧", "升级酒水", "完成任务", "发送留言", "抽取星卡", "签到"]
    points = [10, 5, 10, 5, 5, 10, 15, 5, 5, 10, 10, 5, 5, 5, 10]
    parts = [colour((560, 400), (24, 16, 40), 240, pos=(170, 40)),
             label((450, 420), "心动值", 22),
             label((620, 420), "0", 22, member="m_pActivePointLabel"),
             button((700, 420), "X", "onClosedBtnClicked", size=(44, 40))]
    for i in range(15):
        col, row = i % 3, i // 3
        x, y = 200 + col * 180, 360 - row * 60
        parts.append(sprite((x, y), (24, 24), member="k%d" % (i + 1), visible=False))
        parts.append(label((x + 18, y), "%s +%d" % (names[i], points[i]), 14, anchor=(0, 0.5)))
    return root("UIActiveDegreePointLayer", [centred(parts)])


def spending_panel():
    view = {"class": "ScrollView", "member": "m_pScrollView",
            "props": {"position": [AREA_X + 10, 30], "contentSize": [AREA[0] - 20, 360], "direction": "vertical",
                      "bounce": True},
            "children": [{"class": "Layer", "props": {"contentSize": [AREA[0] - 20, 360]}}]}
    return root("UIGoldCostActiveLayer", [centred([
        area_background(),
        label((AREA_X + 20, 430), "累计消费", 22, anchor=(0, 0.5)),
        label((AREA_X + 300, 430), "0", 22, member="m_pGoldLabel", anchor=(0, 0.5)),
        button((AREA_X + AREA[0] - 100, 430), "X", "onCloseBtnClicked", size=(48, 40)),
        view,
    ])])


def spending_level():
    w, h = AREA[0] - 20, 90
    parts = [colour((w, h - 6), (64, 44, 90), 200),
             label((10, h - 14), "", 14, tag=101, anchor=(0, 0.5)),
             sprite((50, h / 2), (72, 72), member="m_pShowSprite")]
    for tag in range(6):
        parts.append(button((130 + tag * 62, h / 2), "?", "onTipsBtnClicked", size=(52, 52), tag=tag))
    parts.append(button((w - 70, h / 2), "领取", "onClicked", size=(110, 44), member="m_pButton"))
    return root("UIGoldCostCellNode", parts, (w, h))


def flash_sale_panel():
    days = [sprite((AREA_X + 60 + (d - 1) * 80, 400), (56, 24), tag=111 * d) for d in range(1, 8)]
    parts = [area_background()] + days
    packs = [("A", ["m_pItemASprite"], ["m_pItemANumLabel"]),
             ("B", ["m_pItemBSprite", "m_pItemB1Sprite"], ["m_pItemBNumLabel", "m_pItemB1NumLabel"]),
             ("C", ["m_pItemCSprite", "m_pItemC1Sprite", "m_pItemC2Sprite"],
              ["m_pItemCNumLabel", "m_pItemC1NumLabel", "m_pItemC2NumLabel"])]
    for k, (letter, pictures, counts) in enumerate(packs):
        x = AREA_X + 110 + k * 210
        parts.append(label((x, 340), "", 16, member="m_pText%sLabel" % letter))
        for j, (pic, count) in enumerate(zip(pictures, counts)):
            y = 270 - j * 70
            parts.append(sprite((x - 30, y), (56, 56), member=pic))
            parts.append(label((x + 30, y), "", 14, member=count))
        parts.append(button((x, 60), "抢购", "on%sBuyBtnClicked" % letter, size=(120, 44)))
    return root("UIFlashSaleLayer", [centred(parts, tag=101)])


def carnival_panel():
    parts = [area_background()]
    parts += [sprite((AREA_X + 60 + (d - 1) * 80, 410), (56, 24), tag=111 * d) for d in range(1, 8)]
    for i, letter in enumerate("ABC"):
        y = 340 - i * 80
        parts += [label((AREA_X + 20, y), "", 16, member="m_pReward%sLabel" % letter, anchor=(0, 0.5)),
                  sprite((AREA_X + 330, y), (56, 56), member="m_pRewared%sSprite" % letter),
                  label((AREA_X + 380, y), "", 14, member="m_pReward%sNumLabel" % letter),
                  sprite((AREA_X + 330, y + 20), (24, 24), member="m_pReward%sFlagSprite" % letter, visible=False),
                  button((AREA_X + 440, y), "?", "onTipsBtn%dClicked" % (i + 1), size=(44, 44)),
                  button((AREA_X + 560, y), "领取", "on%sRewardBtnClicked" % letter, size=(110, 44),
                         member="m_pReward%sButton" % letter),
                  {"class": "Node", "props": {"position": [AREA_X + 440, y + 30], "tag": i + 1}}]
    y = 90
    parts += [label((AREA_X + 20, y), "当日大奖", 18, anchor=(0, 0.5)),
              sprite((AREA_X + 180, y), (56, 56), member="m_pFinalRewardASprite"),
              label((AREA_X + 225, y), "", 14, member="m_pFinalRewardANumLabel"),
              sprite((AREA_X + 290, y), (56, 56), member="m_pFinalRewardBSprite"),
              label((AREA_X + 335, y), "", 14, member="m_pFinalRewardBNumLabel"),
              sprite((AREA_X + 240, y + 20), (24, 24), member="m_pFinalRewardFlagSprite", visible=False),
              button((AREA_X + 400, y), "?", "onTipsBtn4Clicked", size=(44, 44)),
              button((AREA_X + 450, y), "?", "onTipsBtn5Clicked", size=(44, 44)),
              button((AREA_X + 560, y), "领取", "onFinalRewardBtnClicked", size=(110, 44),
                     member="m_pRewardFinalButton"),
              {"class": "Node", "props": {"position": [AREA_X + 400, y + 30], "tag": 4}},
              {"class": "Node", "props": {"position": [AREA_X + 450, y + 30], "tag": 5}}]
    return root("UICarnivalLayer", [centred(parts, tag=101)])


def activity_sheets():
    """The activity window's pictures: tabs, spending levels and day markers (placeholders)."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from make_club_assets import sheet  # noqa: E402
    tabs = ["hd_%03d.png" % n for n in (66, 67, 68, 69, 72, 73, 76, 77, 147, 148)]
    sheet("hd", [(n, 180, 62) for n in tabs] + [("hd_%03d.png" % n, 72, 72) for n in range(84, 91)]
          + [("hd_%03d.png" % n, 56, 24) for n in range(92, 99)], (120, 60, 140, 255))
    sheet("hd2", [("hd2_001.png", 16, 16)], (120, 60, 140, 255))
    sheet("hd3", [("hd3_001.png", 16, 16)], (120, 60, 140, 255))


# ---- the bonus machine ----

MACHINE = (660, 400)
CURSOR = (96, 96)


def ring_positions():
    """Fourteen places round the machine's edge: five along the top, two down the right, five back along
    the bottom and two up the left."""
    xs = [90 + i * 120 for i in range(5)]
    top, bottom = MACHINE[1] - 70, 70
    middle = [MACHINE[1] / 2 + 45, MACHINE[1] / 2 - 45]
    return ([(x, top) for x in xs] + [(xs[-1], y) for y in middle] + [(x, bottom) for x in reversed(xs)]
            + [(xs[0], y) for y in reversed(middle)])


def bonus_machine():
    frames = [sprite(pos, CURSOR, tag=100 + i) for i, pos in enumerate(ring_positions())]
    machine = {"class": "Sprite",
               "props": {"percentPosition": [0.5, 0.55], "anchorPoint": [0.5, 0.5], "contentSize": list(MACHINE),
                         "tag": 10000},
               "children": [colour(MACHINE, (60, 30, 80), 235)] + frames
               + [button((MACHINE[0] - 26, MACHINE[1] - 24), "X", size=(44, 40), tag=1044524)]}
    start = {"class": "ControlButton",
             "props": {"percentPosition": [0.5, 0.08], "anchorPoint": [0.5, 0.5], "preferredSize": [160, 52],
                       "title": "Start", "titleTTFSize": 20, "tag": 1044523}}
    return root("123456", [
        {"class": "LayerColor", "props": {"color": [0, 0, 0], "opacity": 120, "percentContentSize": [1, 1]}},
        machine, start])


def prize_box():
    size = (300, 220)
    panel_node = {"class": "Sprite",
                  "props": {"percentPosition": [0.5, 0.5], "anchorPoint": [0.5, 0.5], "contentSize": list(size),
                            "tag": 123456},
                  "children": [colour(size, (40, 24, 60), 240),
                               label((size[0] / 2, size[1] - 28), "", 22, tag=1044524),
                               button((size[0] / 2, 30), "OK", size=(110, 40), tag=1044523)]}
    return {"class": "Layer", "props": {}, "children": [panel_node]}


def machine_sheet():
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from make_club_assets import sheet  # noqa: E402
    sheet("pgj", [("pgj_007.png", 160, 52), ("pgj_008.png", 160, 52)], (200, 150, 40, 255))


if __name__ == "__main__":
    write("huodong_liebiao.ccbi", event_list_window())
    write("huodong_anniu.ccbi", event_button())
    write("huodong_zhanshi.ccbi", event_show())
    write("evt_CommonFrame.ccbi", event_window())
    write("cell_EventCommonButton.ccbi", event_cell())
    write("evt_ContentHeartReward.ccbi", heart_page())
    write("evt_ContentLuxuryReward.ccbi", luxury_page())
    write("evt_ContentZorvaneCarnival.ccbi", carnival_page())
    write("evt_ContentComeFromStarWithYou.ccbi", star_page())
    write("evt_ContentSuperRewardBag.ccbi", super_bag_page())
    write("evt_ContentSuperCollect.ccbi", super_collect_page())
    write("evt_ContentTheThanksFromTovi.ccbi", thanks_page())
    write("evt_ContentHighInvite.ccbi", high_invite_page())
    write("evt_ContentReturnToGame.ccbi", return_page())
    write("huodong2_bg.ccbi", activity_window())
    write("huodong2_anniu.ccbi", activity_tab())
    write("xindong.ccbi", chest_panel())
    write("xindongzhi.ccbi", points_list())
    write("huodong2_leijixiaofei.ccbi", spending_panel())
    write("huodong2_leijixiaofei_jiangli.ccbi", spending_level())
    write("huodong2_xianshiqianggou.ccbi", flash_sale_panel())
    write("huodong2_jianianhua.ccbi", carnival_panel())
    activity_sheets()
    write("pgj.ccbi", bonus_machine())
    write("tishi_jiangli.ccbi", prize_box())
    machine_sheet()
