#!/usr/bin/env python3
"""Writes the recharge and VIP windows' layouts and their sheet into Resources/.

What it writes (placeholders; the game reads names, sizes, tags and handlers, never pixels):
- "vip.plist" (format 2) with "vip.png": the VIP level pictures "vip_1.png" .. "vip_10.png" and "vip_11.png"
  (no VIP), the level buttons' pictures "vip_30.png" .. "vip_39.png", the selection flag "vip_21.png" and
  the typed-amount box's background "cz_0011.png";
- "ccbi/frm_Recharge.ccbi" (class "RecharseLayer"): the older recharge window, eight amount buttons tagged
  1 to 8 sharing "on_btn_Recharge", and "on_btn_Close";
- "ccbi/shangcheng_cz.ccbi" (class "UIMallCZLayer"): the mall's recharge page, eight buttons tagged 1 to 8
  sharing "onPayClicked";
- "ccbi/huodong2_chongzhi.ccbi" ("UIFirstRechargeRootLayer") and "ccbi/huodong2_chongzhi_xuanze.ccbi"
  ("UIFirstRechargeSelectLayer"): the first-recharge offer and its amount picker;
- "ccbi/vip.ccbi" ("UIVipInfoLayer") with "ccbi/vip_level_button.ccbi" ("UIVipLevelButtonNode", its button
  tagged 1); the progress picture and numbers sit in the node tagged 101;
- "ccbi/frm_VIP.ccbi" ("VIPLayer"): the older VIP window, the next level's part inside "lay_MaxContent";
- "ccbi/huodong2_openvip.ccbi" ("UIOpenVipLayer"): the VIP packs page, its fourteen tip buttons tagged 1 to
  14 sharing "onTipsBtnClicked" and the font label tagged 101.

Geometry: the windows are panels centred on the screen (at most 760 x 520), so they fit the 1024 x 576
design and the 1024 x 768 one alike; the VIP packs page is the activity window's 700 x 420 content.

Run from anywhere: python3 tools/assets/make_recharge_layouts.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_club_assets import OUT, sheet, write  # noqa: E402
from make_decorate_assets import button, label, layout, shade, sprite  # noqa: E402

AMOUNTS_OLD = [10, 30, 50, 100, 300, 500, 1000, 2000]
AMOUNTS_MALL = [10, 30, 50, 100, 300, 500, 1000, 3000]
FIRST_RECHARGE = [("on10BtnClicked", 10), ("on50BtnClicked", 30), ("on100BtnClicked", 50), ("on500BtnClicked", 100),
                  ("on1000BtnClicked", 300), ("on3000BtnClicked", 500), ("on5000BtnClicked", 1000),
                  ("on8888BtnClicked", 3000)]


def panel(size, children):
    """A panel centred in the window, its children placed from its bottom-left corner."""
    # It shrinks to fit a wide screen's height (20:9).
    return {"class": "Node", "props": {"percentPosition": [0.5, 0.5], "anchorPoint": [0.5, 0.5], "contentSize": size,
                                       "fitHeight": 0.94},
            "children": [shade(size, [40, 24, 56], 235)] + children}


def dim():
    return {"class": "LayerColor", "props": {"color": [0, 0, 0], "opacity": 120, "percentContentSize": [1, 1]}}


def amount_grid(handler, titles, top, tags=True):
    """Two rows of four buttons, 150 x 60, from the panel's top row at y = top."""
    out = []
    for i, title in enumerate(titles):
        at = [110 + 160 * (i % 4), top - 90 * (i // 4)]
        node = button(None, handler, at, [150, 60], title)
        if tags:
            node["props"]["tag"] = i + 1
        out.append(node)
    return out


def old_recharge():
    return layout("RecharseLayer", None, [dim(), panel([700, 420], [
        label(None, [350, 385], "充值", 26),
        button(None, "on_btn_Close", [660, 385], [60, 48], "X"),
    ] + amount_grid("on_btn_Recharge", ["%d元" % a for a in AMOUNTS_OLD], 270))])


def mall_recharge():
    return layout("UIMallCZLayer", [780, 400], [shade([780, 400], [24, 16, 40], 220),
                                                 label(None, [390, 370], "充值", 24)] +
                  [dict(b, props=dict(b["props"], position=[100 + 190 * (i % 4), 250 - 110 * (i // 4)]))
                   for i, b in enumerate(amount_grid("onPayClicked", ["%d元" % a for a in AMOUNTS_MALL], 0))])


def first_recharge():
    return layout("UIFirstRechargeRootLayer", None, [dim(), panel([640, 400], [
        label(None, [320, 350], "首次充值送好礼", 26),
        button(None, "onCloseBtnClicked", [600, 365], [60, 48], "X"),
        button(None, "onClicked", [320, 80], [200, 60], "立即充值"),
    ])])


def first_recharge_picker():
    grid = []
    for i, (handler, amount) in enumerate(FIRST_RECHARGE):
        grid.append(button(None, handler, [110 + 160 * (i % 4), 250 - 90 * (i // 4)], [150, 60], "%d元" % amount))
    return layout("UIFirstRechargeSelectLayer", None, [panel([700, 380], [
        label(None, [350, 345], "选择充值金额", 24),
        button(None, "onCloseBtnClicked", [660, 345], [60, 48], "X"),
    ] + grid)])


def vip_window():
    progress = {"class": "Node", "props": {"position": [240, 430], "tag": 101},
                "children": [sprite("m_pProgressPosition", [0, 0], anchorPoint=[0, 0.5], scale=[75, 5]),
                             label("m_pProgressLabel", [150, 0], "0/0", 16)]}
    return layout("UIVipInfoLayer", None, [
        dim(),
        panel([760, 520], [
            label(None, [380, 490], "VIP特权", 26),
            button(None, "onCloseBtnClicked", [720, 490], [60, 48], "X"),
            sprite("m_pLevelSprite", [80, 430]),
            label("m_pTextLabel", [240, 395], "", 16),
            {"class": "ScrollView", "member": "m_pButtonScrollView",
             "props": {"position": [20, 30], "contentSize": [160, 340], "viewSize": [160, 340], "direction": "vertical"}},
            {"class": "ScrollView", "member": "m_pTextScrollView",
             "props": {"position": [200, 100], "contentSize": [540, 270], "viewSize": [540, 270],
                       "direction": "vertical"}},
            label("m_pContentLabel", [470, 60], "", 18, visible=False),
            button(None, "onRechargeBtnClicked", [620, 50], [180, 56], "充值"),
            progress,
        ]),
    ])


def vip_level_button():
    node = button(None, "onBtnClicked", [75, 34], [150, 64])
    node["props"]["tag"] = 1
    return layout("UIVipLevelButtonNode", [160, 68], [node])


def old_vip_window():
    next_part = {"class": "LayerColor", "member": "lay_MaxContent",
                 "props": {"position": [380, 60], "contentSize": [360, 380], "color": [40, 24, 56], "opacity": 0},
                 "children": [
                     sprite("img_NextVipLV", [60, 340]),
                     label("lab_NextRightLevel", [120, 340], "0", 20),
                     label("lab_NeedToRecharge", [180, 300], "", 16),
                     {"class": "ScrollView", "member": "scr_NextRightArea",
                      "props": {"position": [10, 20], "contentSize": [340, 250], "viewSize": [340, 250],
                                "direction": "vertical"}},
                     sprite("img_DownTagNext", [180, 10], visible=False),
                 ]}
    return layout("VIPLayer", None, [dim(), panel([760, 520], [
        label(None, [380, 490], "VIP特权", 26),
        button(None, "on_btn_Close", [720, 490], [60, 48], "X"),
        sprite("img_NowVipLV", [60, 400]),
        label("lab_NowRightLevel", [120, 400], "0", 20),
        sprite("img_VipProgressbar", [140, 450], anchorPoint=[0, 0.5], scale=[60, 4]),
        label("lab_Exp", [260, 420], "0 / 0", 16),
        {"class": "ScrollView", "member": "scr_NowRightArea",
         "props": {"position": [20, 80], "contentSize": [340, 250], "viewSize": [340, 250], "direction": "vertical"}},
        sprite("img_DownTagNow", [190, 70], visible=False),
        sprite("img_NullRight", [190, 200], visible=False),
        sprite("img_FullLevel", [560, 250], visible=False),
        next_part,
        button(None, "on_btn_Recharge", [380, 36], [180, 52], "充值"),
    ])])


def vip_packs():
    children = [shade([700, 420], [24, 16, 40], 220),
                {"class": "LabelTTF", "props": {"position": [350, 395], "string": "VIP礼包", "fontName": "Helvetica",
                                                 "fontSize": 16, "tag": 101}},
                button("m_pOpenButton", "onOpenVipClicked", [560, 395], [140, 44], "开通VIP"),
                button(None, "onLookVipClicked", [400, 395], [140, 44], "查看特权")]
    # One row a pack: its tip buttons (3, 3, 4 and 4 rewards) and its claim button.
    rows = [(3, "m_pReward3Button", "onOpenVip3Clicked", [1, 2, 3]),
            (5, "m_pReward5Button", "onOpenVip5Clicked", [4, 5, 6]),
            (7, "m_pReward7Button", "onOpenVip7Clicked", [7, 8, 9, 10]),
            (10, "m_pReward10Button", "onOpenVip10Clicked", [11, 12, 13, 14])]
    for r, (level, member, handler, tags) in enumerate(rows):
        y = 320 - 85 * r
        children.append(label(None, [60, y], "VIP%d" % level, 20))
        for k, tag in enumerate(tags):
            tip = button(None, "onTipsBtnClicked", [150 + 90 * k, y], [70, 60], "?")
            tip["props"]["tag"] = tag
            children.append(tip)
        children.append(button(member, handler, [600, y], [130, 52], "领取"))
    return layout("UIOpenVipLayer", [700, 420], children)


def main():
    frames = ([("vip_%d.png" % n, 64, 48) for n in range(1, 12)] + [("vip_21.png", 150, 64)]
              + [("vip_3%d.png" % n, 150, 64) for n in range(10)] + [("cz_0011.png", 40, 40)])
    sheet("vip", frames, (220, 180, 60, 255))
    for name, content in [("frm_Recharge", old_recharge()), ("shangcheng_cz", mall_recharge()),
                          ("huodong2_chongzhi", first_recharge()), ("huodong2_chongzhi_xuanze", first_recharge_picker()),
                          ("vip", vip_window()), ("vip_level_button", vip_level_button()),
                          ("frm_VIP", old_vip_window()), ("huodong2_openvip", vip_packs())]:
        write(os.path.join("ccbi", name + ".ccbi"), json.dumps(content, ensure_ascii=False, indent=2) + "\n")


if __name__ == "__main__":
    if not os.path.isdir(os.path.join(OUT, "ccbi")):
        sys.exit("no Resources/ccbi beside the script's repository")
    main()
