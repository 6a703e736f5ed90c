#!/usr/bin/env python3
"""Writes the decoration shop's and the decoration storage window's layouts and their icon sheet into Resources/.

What it writes (placeholders of plain colours; the game reads names, sizes and handlers, never pixels):
- "wujianicon.plist" (format 2) with "wujianicon.png": the furniture icons of the "build" rows of
  tools/data/files/json/all.json ("ic_wa01.png" ...), the category button pictures ("btn_Wall.png" ...
  "btn_Menu_All.png", "sc_0115.png" ... "sc_0120.png"), the money pictures "img_Common_Cash.png" and
  "img_Common_Coins.png", and the mall's tab frames ("SC_001.png" ... "SC_008.png", "sc_0076.png",
  "sc_0077.png", "sc_0113.png", "sc_0114.png"), its women's mark "sc_0059.png", the message box's
  background "sc_0068.png" and the category buttons' frames "sc_0039.png" ... "sc_0053.png", "sc_0056.png";
- "ccbi/frm_DecorateBuy.ccbi" (class "DecorateBuyLayer"), "ccbi/cell_ScrollViewMenuItem.ccbi"
  ("CellScrollViewMenuItemLayer"), "ccbi/cell_DecorateBuyItem.ccbi" ("CellDecorateBuyLayer"),
  "ccbi/tips_DecorateBuyItem.ccbi" ("TipsDecorateBuyItem"), "ccbi/frm_DecorateDepotList.ccbi"
  ("DecorateDepotListLayer"), "ccbi/cell_DecorateDepotItem.ccbi" ("CellDecorateDepotItemLayer") and
  "ccbi/tips_DecorateDepotItemUse.ccbi" ("TipsDecorateDepotItemUse").

Geometry: both windows fill the window under the shared frame's title bar (88 high): the title and the
buttons keep their distance to the top of the window, and the category list (180 wide, five buttons to a
view) and the item list (780 wide) grow from 40 above the bottom to five eighths of the window's height, so the
lists fit the 576-high design under the buttons and the 768-high one alike; the shop's cells are 180 x 250 in slots of
195 x 260, the storage cells 170 x 240 placed by the window's gap rule. Cell buttons take touch-down and
touch-up-inside (33), so the windows can tell a tap from a drag of the list.

Run from anywhere: python3 tools/assets/make_decorate_assets.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_club_assets import OUT, sheet, write  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CATEGORY_PICTURES = ["btn_Wall.png", "btn_Door.png", "btn_Floor.png", "btn_Dance_Floor.png", "btn_Audio_Device.png",
                     "btn_Bar.png", "btn_Chair.png", "btn_Decoration.png", "btn_Menu_All.png"]
MODE2_PICTURES = ["sc_0115.png", "sc_0116.png", "sc_0117.png", "sc_0118.png", "sc_0119.png", "sc_0120.png"]
MALL_TABS = ["SC_00%d.png" % n for n in range(1, 9)] + ["sc_0076.png", "sc_0077.png", "sc_0113.png", "sc_0114.png"]
MALL_PICTURES = [("sc_0059.png", 24, 24), ("sc_0068.png", 300, 44)]
# The category buttons' frames of the decoration buy bar and the mall's decoration page.
CATEGORY_FRAMES = ["sc_00%d.png" % n for n in range(39, 54)] + ["sc_0056.png"]
TAP = 33  # touch down | touch up inside


def label(member, position, text="", size=18, **props):
    node = {"class": "LabelTTF", "props": dict({"position": position, "string": text, "fontName": "Helvetica",
                                                "fontSize": size}, **props)}
    if member:
        node["member"] = member
    return node


def sprite(member, position, **props):
    return {"class": "Sprite", "member": member, "props": dict({"file": "empty.png", "position": position}, **props)}


def button(member, handler, position, size, title="", events=32, **props):
    node = {"class": "ControlButton", "controlHandler": handler, "controlEvents": events,
            "props": dict({"position": position, "title": title, "titleTTF": "Helvetica", "titleTTFSize": 18,
                           "backgroundFile": "btn_common.png", "preferredSize": size}, **props)}
    if member:
        node["member"] = member
    return node


def shade(size, colour, opacity, **props):
    return {"class": "LayerColor", "props": dict({"contentSize": size, "color": colour, "opacity": opacity}, **props)}


def list_view(member, x, width):
    # The view's height follows the window's: thirty-five sixty-fourths of it, from 40 above the bottom, so that
    # on a 20:9 screen (460 high) it and its cells stay clear of the buttons under the title bar.
    return {"class": "ScrollView", "member": member,
            "props": {"position": [x, 40], "percentContentSize": [width / 1024, 0.546875], "direction": "vertical"}}


def layout(cls, size, children):
    props = {"contentSize": size} if size else {}
    return {"format": "lumivane-layout", "version": 1,
            "root": {"class": cls, "base": "Layer", "props": props, "children": children}}


def under_title_bar(children):
    """A node at the window's top-left corner: its children, placed from the top (y below 0), keep their
    distance to the shared frame's title bar whatever the window's height."""
    return {"class": "Node", "props": {"percentPosition": [0, 1]}, "children": children}


def window(cls, title, extra):
    # Laid out from the top of the window; y values below are from the window's top edge.
    return layout(cls, None, [
        under_title_bar([shade([1024, 680], [24, 16, 40], 220, position=[0, -768]),
                         label(None, [512, -118], title, 28)] + extra),
        list_view("scr_MenuITemArea", 20, 180),
        sprite("img_DownTagLeft", [110, 28], visible=False),
        list_view("scr_ItemArea", 220, 780),
        sprite("img_DownTagRight", [610, 28], visible=False),
    ])


def shop():
    return window("DecorateBuyLayer", "装修商店", [
        button("btn_NormalDecorate", "on_btn_NormalDecorate", [320, -138], [140, 48], "普通装饰"),
        button("btn_AdvancedDecorate", "on_btn_AdvancedDecorate", [470, -138], [140, 48], "豪华装饰"),
    ])


def menu_item():
    return layout("CellScrollViewMenuItemLayer", [140, 100], [
        button("btn_MenuItem", "on_btn_MenuItem", [70, 50], [140, 96], events=TAP),
        sprite("img_MenuChoose", [70, 50], visible=False),
    ])


def buy_cell():
    return layout("CellDecorateBuyLayer", [180, 250], [
        shade([180, 250], [64, 40, 88], 220),
        button(None, "on_btn_DecorateBuyItem", [90, 125], [180, 250], events=TAP),
        sprite("img_ItemChoose", [90, 125], visible=False),
        sprite("img_ItemIcon", [90, 140]),
        label("lab_ItemName", [90, 225]),
        sprite("img_MoneyType", [60, 40]),
        label("lab_ItemPrice", [80, 40], "0", 16, anchorPoint=[0, 0.5]),
        sprite("img_VIPIndetify", [160, 230], visible=False),
        dict(shade([180, 250], [0, 0, 0], 150, visible=False), member="lay_LockBlack",
             children=[label("lab_LockLevel", [90, 125])]),
    ])


def buy_tip():
    return layout("TipsDecorateBuyItem", [300, 220], [
        shade([300, 220], [40, 24, 60], 240),
        label("lab_DecorateItemName", [150, 195], "", 20),
        label("lab_DecorateItemInfo", [150, 130], "", 14, dimensions=[280, 80]),
        sprite("img_CashIcon", [110, 70]),
        label("lab_CashCount", [130, 70], "0", 18, anchorPoint=[0, 0.5]),
        button("btn_BuyItem", "on_btn_BuyItem", [150, 28], [120, 44], "购买"),
    ])


def depot():
    return window("DecorateDepotListLayer", "装修仓库", [
        button(None, "onClosedBtnClicked", [960, -138], [90, 48], "关闭"),
    ])


def depot_cell():
    return layout("CellDecorateDepotItemLayer", [170, 240], [
        shade([170, 240], [64, 40, 88], 220),
        button(None, "on_btn_DecorateDepotItem", [85, 120], [170, 240], events=TAP),
        sprite("img_ItemChoose", [85, 120], visible=False),
        sprite("img_ItemIcon", [85, 135]),
        label("lab_ItemName", [85, 215]),
        label("lab_ItemCount", [150, 30], "x0", 16, anchorPoint=[1, 0.5]),
    ])


def depot_tip():
    return layout("TipsDecorateDepotItemUse", [300, 220], [
        shade([300, 220], [40, 24, 60], 240),
        label("lab_DecorateItemName", [150, 195], "", 20),
        label("lab_ItemCount", [280, 195], "x0", 16, anchorPoint=[1, 0.5]),
        label("lab_DecorateItemInfo", [150, 120], "", 14, dimensions=[280, 80]),
        button(None, "on_btn_UseItem", [85, 28], [110, 44], "使用"),
        button("btn_SellItem", "on_btn_BuyItem", [215, 28], [110, 44], "出售"),
    ])


def icons():
    with open(os.path.join(ROOT, "tools", "data", "files", "json", "all.json"), encoding="utf-8") as f:
        rows = json.load(f)["build"]
    return sorted({row["icon"] + ".png" for row in rows if row.get("icon")})


def main():
    frames = ([(name, 64, 64) for name in icons()] + [(name, 120, 90) for name in CATEGORY_PICTURES + MODE2_PICTURES]
              + [("img_Common_Cash.png", 24, 24), ("img_Common_Coins.png", 24, 24)]
              + [(name, 125, 44) for name in MALL_TABS] + MALL_PICTURES
              + [(name, 110, 84) for name in CATEGORY_FRAMES])
    sheet("wujianicon", frames, (90, 140, 200, 255))
    for name, content in [("frm_DecorateBuy", shop()), ("cell_ScrollViewMenuItem", menu_item()),
                          ("cell_DecorateBuyItem", buy_cell()), ("tips_DecorateBuyItem", buy_tip()),
                          ("frm_DecorateDepotList", depot()), ("cell_DecorateDepotItem", depot_cell()),
                          ("tips_DecorateDepotItemUse", depot_tip())]:
        write(os.path.join("ccbi", name + ".ccbi"), json.dumps(content, ensure_ascii=False, indent=2) + "\n")


if __name__ == "__main__":
    if not os.path.isdir(os.path.join(OUT, "ccbi")):
        sys.exit("no Resources/ccbi beside the script's repository")
    main()
