#!/usr/bin/env python3
"""Writes the layouts of the second-generation decoration windows into Resources/ccbi/.

- "zx_root.ccbi": the second-generation decorate-mode bar (class "UIFitmentRootLayer"); its control
  buttons are the root's children tagged 111 (buy), 222 (warehouse), 333 (OK) and 444 (cancel);
- "zx_buy.ccbi": its shop (class "UIFitmentBuyLayer"): the category view and the cell grid;
- "zhuangxiu_anniu.ccbi": one category button of the shop and of the mall's goods pages (class
  "UIItemButtonNode"), with its selection mark;
- "zx_itemiconcell.ccbi": one cell of the shop (class "UIItemIconCellLayer"); "sale", "vipIcon",
  "m_pVipSprite" and "m_pVipPriceLabel" are hidden until the cell shows them;
- "banjia.ccbi": the second premises browser (class "UIMovingHouseLayer").

Run from anywhere: python3 tools/assets/make_decoration_layouts.py
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "Resources", "ccbi")


def label(member, at, text="", size=20, **extra):
    place = {"position": at} if at is not None else {}
    node = {"class": "LabelTTF", "props": {**place, "string": text, "fontName": "Helvetica", "fontSize": size}}
    if member:
        node["member"] = member
    node["props"].update(extra)
    return node


def sprite(member, at, size, **extra):
    node = {"class": "Sprite", "props": {"position": at, "contentSize": size}}
    if member:
        node["member"] = member
    node["props"].update(extra)
    return node


def button(handler, at, title, size=(120, 44), member=None, tag=None):
    node = {"class": "ControlButton", "controlHandler": handler, "controlEvents": 32,
            "props": {"position": at, "title": title, "titleTTFSize": 20, "preferredSize": list(size)}}
    if member:
        node["member"] = member
    if tag is not None:
        node["props"]["tag"] = tag
    return node


def layout(cls, size, children, touch=False):
    # No size: the root is as large as the screen.
    props = {"contentSize": list(size)} if size else {}
    if touch:
        props["touchEnabled"] = True
    return {"format": "lumivane-layout", "version": 1,
            "root": {"class": cls, "base": "Layer", "props": props, "children": children}}


def write(name, doc):
    with open(os.path.join(OUT, name), "w", encoding="utf-8", newline="\n") as f:
        json.dump(doc, f, ensure_ascii=False, indent=2)
        f.write("\n")


def main():
    # The bar is as large as the screen: its counters at the top, its buttons in a column at the right that
    # fits a wide screen's height (460 at 20:9). The buttons stay the root's own children (found by tag).
    write("zx_root.ccbi", layout("UIFitmentRootLayer", None, [
        label("m_coinsLabel", None, percentPosition=[0.41, 0.965]),
        label("m_cashLabel", None, percentPosition=[0.41, 0.925]),
        label("m_costlyDegreeLabel", None, percentPosition=[0.41, 0.885]),
        label("m_changeCoinsLabel", None, percentPosition=[0.51, 0.965]),
        label("m_changeCashLabel", None, percentPosition=[0.51, 0.925]),
        label("m_changeCostlyDegreeLabel", None, percentPosition=[0.51, 0.885]),
        button("onBuyBtnClicked", [960, 400], "商店", tag=111),
        button("onStorageBtnClicked", [960, 340], "仓库", tag=222),
        button("onOkBtnClicked", [960, 280], "确定", tag=333),
        button("onCancelBtnClicked", [960, 220], "取消", tag=444),
        button("onAllRecoverBtnClicked", [960, 160], "回收"),
        button("onNormalDressUpBtnClicked", [960, 100], "装扮"),
        button("onPartyDressUpBtnClicked", [960, 40], "派对"),
    ]))
    # The shop and the premises panels fit a wide screen's height (460 at 20:9).
    write("zx_buy.ccbi", layout("UIFitmentBuyLayer", (760, 430), [
        {"class": "LayerColor", "props": {"contentSize": [760, 430], "color": [24, 16, 40], "opacity": 230}},
        {"class": "ScrollView", "member": "m_pItemButtonScrollView",
         "props": {"position": [10, 20], "contentSize": [150, 360], "direction": "vertical"},
         "children": [{"class": "Layer", "props": {"contentSize": [150, 360]}}]},
        {"class": "ScrollView", "member": "m_ScrollView",
         "props": {"position": [180, 20], "contentSize": [560, 360], "direction": "vertical"},
         "children": [{"class": "Layer", "props": {"contentSize": [560, 360]}}]},
        button("onCloseBtnClicked", [720, 400], "X", size=(44, 44)),
    ], touch=True))
    write("zhuangxiu_anniu.ccbi", layout("UIItemButtonNode", (120, 90), [
        button("onClicked", [60, 45], "", size=(110, 84), member="m_pButton"),
        sprite("m_pFlagPositionSprite", [112, 45], [12, 60], visible=False),
    ]))
    write("zx_itemiconcell.ccbi", layout("UIItemIconCellLayer", (280, 170), [
        {"class": "LayerColor", "props": {"contentSize": [270, 160], "color": [60, 40, 90], "opacity": 220}},
        sprite("m_iconSprite", [60, 95], [96, 96]),
        label("m_pNameLabel", [190, 145], size=18),
        label("m_pTextLabel", [190, 110], size=14),
        sprite("m_priceSprite", [130, 40], [24, 24]),
        label("m_priceLabel", [175, 40], size=18),
        sprite("m_pPosition1", [120, 62], [24, 24], visible=False),
        label("m_pPosition2", [165, 62], size=18, visible=False),
        sprite("m_pVipSprite", [130, 22], [24, 24], visible=False),
        label("m_pVipPriceLabel", [175, 22], size=18, visible=False),
        button("onBuyBtnClicked", [230, 40], "购买", size=(72, 36), member="m_buyButton"),
        sprite("m_lockBgSprite", [135, 80], [270, 160], visible=False),
        label("m_lockLabel", [135, 80], size=22),
        sprite("sale", [20, 150], [32, 32], visible=False),
        sprite("vipIcon", [250, 150], [32, 32], visible=False),
    ]))
    write("banjia.ccbi", layout("UIMovingHouseLayer", (820, 440), [
        {"class": "LayerColor", "props": {"contentSize": [820, 440], "color": [32, 20, 48], "opacity": 235}},
        sprite("m_houseIconSprite", [410, 290], [480, 210]),
        label("m_houseNameLabel", [410, 415], size=24),
        label(None, [120, 160], "最大扩建:"), label("m_maxHouseSizeLabel", [230, 160]),
        label(None, [120, 120], "酒水收益:"), label("m_drinksIncomeLabel", [230, 120]),
        label("m_guestLabel", [230, 80]),
        label(None, [420, 160], "等级:"), label("m_houseLevelLabel", [520, 160]),
        label(None, [420, 120], "豪华度:"), label("m_costlyDegreeLabel", [520, 120]),
        label(None, [420, 80], "钞票:"), label("m_moneyLabel", [520, 80]),
        button("onLeftBtnClicked", [40, 290], "<", size=(48, 48)),
        button("onRightBtnClicked", [780, 290], ">", size=(48, 48)),
        button("onMovingHouseBtnClicked", [700, 40], "搬家", member="m_movingHouseBtn"),
        button("onCloseBtnClicked", [790, 410], "X", size=(44, 44)),
    ], touch=True))


if __name__ == "__main__":
    main()
