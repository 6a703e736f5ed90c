#!/usr/bin/env python3
"""Writes the older store's layouts and its sheet into Resources/.

What it writes (placeholders of plain colours; the game reads names, sizes and handlers, never pixels):
- "PersonClothing.plist" (format 2) with "PersonClothing.png": the icons of the "fashion" and "item" rows
  of tools/data/files/json/all.json ("fs_n001.png" ..., "ic_item11.png" ...), each outfit's large picture
  under its code ("n001.png" ..., which the wardrobe shows), the store's sub-menu
  entry frames ("btn_Hotsales.png" ...) and the money pictures "img_Common_Cash.png",
  "img_Common_Coins.png" and "img_Common_Integral.png";
- "ccbi/frm_Store.ccbi" (class "StoreLayer"), "ccbi/cell_StoreItem.ccbi" and "ccbi/cell_StoreClothing.ccbi"
  (both "CellStoreItemLayer"), "ccbi/tips_StoreItem.ccbi" ("TipsStoreItemLayer"),
  "ccbi/tips_StoreClothing.ccbi" ("TipsStoreClothingLayer"), "ccbi/tips_StoreBuyItem.ccbi"
  ("TipsStoreBuyItemLayer"), "ccbi/frm_StoreSendToFriend.ccbi" ("StoreSendToFriendLayer") and
  "ccbi/cell_StoreSendToFriend.ccbi" ("CellStoreSendToFriendLayer"). The sub-menu entries read the
  decoration shop's "ccbi/cell_ScrollViewMenuItem.ccbi" (tools/assets/make_decorate_assets.py).

Geometry: both windows fill the window under the shared frame's title bar, as the decoration shop does:
the tabs keep their distance to the top, the lists grow from 40 above the bottom to five eighths of the
window's height. The store's grid shows two rows of four cells (180 x 140) to a view, the gift window's
three rows of four friends (180 x 90), so both fit the 576-high design and the 768-high one alike. Cell
buttons take touch-down and touch-up-inside (33), so the windows can tell a tap from a drag of the list.

Run from anywhere: python3 tools/assets/make_store_layouts.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_club_assets import OUT, sheet, write  # noqa: E402
from make_decorate_assets import TAP, button, label, layout, list_view, shade, sprite, under_title_bar  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MENU_FRAMES = ["btn_Menu_All.png", "btn_Hotsales.png", "btn_Recommend.png", "btn_Discount.png",
               "btn_Store_Formula.png", "btn_Store_Function.png", "btn_Store_Material.png", "btn_Store_Man.png",
               "btn_Store_Woman.png", "btn_Store_Clothing.png"]
MONEY_FRAMES = ["img_Common_Cash.png", "img_Common_Coins.png", "img_Common_Integral.png"]


def store():
    return layout("StoreLayer", None, [
        under_title_bar([shade([1024, 680], [24, 16, 40], 220, position=[0, -768]),
                         label(None, [130, -118], "商城", 28),
                         button("btn_Hot", "on_btn_Hot", [320, -138], [140, 48], "热卖"),
                         button(None, "on_btn_Item", [470, -138], [140, 48], "道具"),
                         button(None, "on_btn_Clothing", [620, -138], [140, 48], "服装"),
                         button("btn_Super", "on_btn_Super", [770, -138], [140, 48], "积分")]),
        list_view("scr_Menu", 20, 180),
        sprite("img_DownTagLeft", [110, 28], visible=False),
        list_view("scr_ItemCell", 220, 780),
        sprite("img_DownTagRight", [610, 28], visible=False),
    ])


def goods_cell(owned_mark):
    children = [
        shade([180, 140], [64, 40, 88], 220),
        button(None, "on_btn_StoreItem", [90, 70], [180, 140], events=TAP),
        sprite("img_ItemChoose", [90, 70], visible=False),
        sprite("img_ItemIcon", [90, 78]),
        label("lab_ItemName", [90, 124], "", 16),
        sprite("img_MoneyType", [60, 22]),
        label("lab_ItemPrice", [78, 22], "0", 14, anchorPoint=[0, 0.5]),
        sprite("img_VIPIndetify", [160, 124], visible=False),
    ]
    # Item cells carry the owned mark too, hidden: one class binds both layouts.
    children.append(sprite("img_HasAlready", [150, 40], visible=owned_mark))
    return layout("CellStoreItemLayer", [180, 140], children)


def item_tip(cls):
    return layout(cls, [300, 220], [
        shade([300, 220], [40, 24, 60], 240),
        label("lab_StoreItemName", [150, 195], "", 20),
        label("lab_StoreItemInfo", [150, 130], "", 14, dimensions=[280, 80]),
        sprite("img_MoneyType", [110, 75]),
        label("lab_MoneyCount", [130, 75], "0", 18, anchorPoint=[0, 0.5]),
        button("btn_BuyItem", "on_btn_BuyItem", [85, 28], [110, 44], "购买"),
        button(None, "on_btn_GiveItem", [215, 28], [110, 44], "赠送"),
    ])


def buy_tip():
    return layout("TipsStoreBuyItemLayer", [300, 220], [
        shade([300, 220], [40, 24, 60], 240),
        label("lab_StoreItemName", [150, 195], "", 20),
        button("btn_NumberReduce", "on_btn_NumberReduce", [70, 140], [48, 44], "-"),
        label("lab_BuyNumber", [150, 140], "1", 20),
        button("btn_NumberAdd", "on_btn_NumberAdd", [230, 140], [48, 44], "+"),
        sprite("img_NeedPay", [110, 85]),
        label("lab_MoneyCount", [130, 85], "0", 18, anchorPoint=[0, 0.5]),
        button(None, "on_btn_BuyItem", [150, 28], [120, 44], "确定"),
    ])


def gift_window():
    return layout("StoreSendToFriendLayer", None, [
        under_title_bar([shade([1024, 680], [24, 16, 40], 220, position=[0, -768]),
                         label(None, [512, -118], "赠送好友", 28),
                         sprite("img_ItemIcon", [120, -150]),
                         label("lab_ItemName", [200, -150], "", 20, anchorPoint=[0, 0.5]),
                         button("btn_SendToFriend", "on_btn_SendToFriend", [880, -150], [140, 48], "赠送")]),
        list_view("scr_FriendArea", 120, 780),
    ])


def friend_cell():
    return layout("CellStoreSendToFriendLayer", [180, 90], [
        shade([180, 90], [64, 40, 88], 220),
        button(None, "on_btn_FriendCell", [90, 45], [180, 90], events=TAP),
        sprite("img_ItemChoose", [90, 45], visible=False),
        sprite("img_FriendHeadPic", [40, 45]),
        label("lab_FriendName", [80, 60], "", 16, anchorPoint=[0, 0.5]),
        label("lab_FriendInfo", [80, 28], "LV:1", 14, anchorPoint=[0, 0.5]),
    ])


def icons():
    with open(os.path.join(ROOT, "tools", "data", "files", "json", "all.json"), encoding="utf-8") as f:
        bundle = json.load(f)
    names = {row["icon"] + ".png" for table in ("fashion", "item") for row in bundle[table] if row.get("icon")}
    return sorted(names)


def outfit_pictures():
    with open(os.path.join(ROOT, "tools", "data", "files", "json", "all.json"), encoding="utf-8") as f:
        bundle = json.load(f)
    return sorted(row["code"] + ".png" for row in bundle["fashion"] if row.get("code"))


def main():
    frames = ([(name, 64, 64) for name in icons()] + [(name, 120, 180) for name in outfit_pictures()]
              + [(name, 140, 96) for name in MENU_FRAMES]
              + [(name, 24, 24) for name in MONEY_FRAMES])
    sheet("PersonClothing", frames, (200, 120, 180, 255))
    for name, content in [("frm_Store", store()), ("cell_StoreItem", goods_cell(False)),
                          ("cell_StoreClothing", goods_cell(True)), ("tips_StoreItem", item_tip("TipsStoreItemLayer")),
                          ("tips_StoreClothing", item_tip("TipsStoreClothingLayer")), ("tips_StoreBuyItem", buy_tip()),
                          ("frm_StoreSendToFriend", gift_window()), ("cell_StoreSendToFriend", friend_cell())]:
        write(os.path.join("ccbi", name + ".ccbi"), json.dumps(content, ensure_ascii=False, indent=2) + "\n")


if __name__ == "__main__":
    if not os.path.isdir(os.path.join(OUT, "ccbi")):
        sys.exit("no Resources/ccbi beside the script's repository")
    main()
