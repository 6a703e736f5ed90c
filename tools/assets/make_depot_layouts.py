#!/usr/bin/env python3
"""Writes the depot's and the wardrobe's layouts into Resources/.

What it writes (placeholders; the game reads names, sizes and handlers, never pixels):
- "ccbi/frm_Depot.ccbi" (class "DepotLayer"), "ccbi/cell_DepotItem.ccbi" ("CellDepotItemLayer"),
  "ccbi/tips_DepotItemFunction.ccbi" ("DepotItemFunctionLayer"), "ccbi/tips_DepotItemMaterial.ccbi"
  ("DepotItemMaterialLayer"), "ccbi/tips_DepotItemSell.ccbi" ("DepotItemSellLayer") and
  "ccbi/frm_DepotSendToFriend.ccbi" ("DepotSendToFriendLayer"), whose friend cells read the store's
  "ccbi/cell_StoreSendToFriend.ccbi" (tools/assets/make_store_layouts.py);
- "ccbi/frm_Clothing.ccbi" ("ClothingLayer"), "ccbi/cell_ClothingItem.ccbi" ("CellClothingItem"),
  "ccbi/frm_ClothingNeedFromFriend.ccbi" ("ClothingNeedFromFriendLayer") and
  "ccbi/cell_ClothingNeedFromFriend.ccbi" ("CellClothingNeedFromFriendLayer").
The item icons and the outfits' pictures are frames of the store's "PersonClothing.plist".

Geometry: the windows fill the window under the shared frame's title bar, as the store does: the tabs,
pictures and buttons keep their distance to the top, the lists grow from 40 above the bottom to five
eighths of the window's height. The depot's grid rows are half the view less 20 (cells 180 x 150), the
wardrobe's a third of it (cells 180 x 110), the friend grids' a third (cells 180 x 90), so all of them fit
the 576-high design and the 768-high one alike. Cell buttons take touch-down and touch-up-inside (33), so
the windows can tell a tap from a drag of the list.

Run from anywhere: python3 tools/assets/make_depot_layouts.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_club_assets import OUT, write  # noqa: E402
from make_decorate_assets import TAP, button, label, layout, list_view, shade, sprite, under_title_bar  # noqa: E402


def backdrop(title):
    return [shade([1024, 680], [24, 16, 40], 220, position=[0, -768]), label(None, [512, -118], title, 28)]


def depot():
    tabs = [("btn_All", "on_btn_All", "全部"), ("btn_Function", "on_btn_Function", "功能"),
            ("btn_Material", "on_btn_Material", "材料"), ("btn_WineMaterial", "on_btn_WineMaterial", "酒料")]
    buttons = [button(member, handler, [110, -200 - 62 * i], [160, 52], title)
               for i, (member, handler, title) in enumerate(tabs)]
    return layout("DepotLayer", None, [
        under_title_bar(backdrop("仓库") + [sprite("img_MenuChoose", [24, -200])] + buttons),
        list_view("scr_ItemArea", 220, 780),
        sprite("img_DownTagLeft", [610, 28], visible=False),
    ])


def depot_cell():
    return layout("CellDepotItemLayer", [180, 150], [
        shade([180, 150], [64, 40, 88], 220),
        button(None, "on_btn_DepotItem", [90, 75], [180, 150], events=TAP),
        sprite("img_ItemChoose", [90, 75], visible=False),
        sprite("img_ItemIcon", [90, 80]),
        label("lab_ItemName", [90, 132], "", 16),
        label("lab_ItemCount", [170, 20], "x0", 16, anchorPoint=[1, 0.5]),
    ])


def function_tip():
    return layout("DepotItemFunctionLayer", [300, 220], [
        shade([300, 220], [40, 24, 60], 240),
        label("lab_DepotFunctionItemName", [150, 195], "", 20),
        label("lab_DepotFunctionItemCount", [285, 195], "x0", 16, anchorPoint=[1, 0.5]),
        label("lab_DepotMaterialInfo", [150, 120], "", 14, dimensions=[280, 80]),
        button("btn_UseItem", "on_btn_GiveItem", [85, 28], [110, 44], "使用"),
        button("btn_SellItem", "on_btn_SellItem", [215, 28], [110, 44], "出售"),
    ])


def material_tip():
    return layout("DepotItemMaterialLayer", [300, 220], [
        shade([300, 220], [40, 24, 60], 240),
        label("lab_DepotMaterialName", [150, 195], "", 20),
        label("lab_DepotMaterialCount", [285, 195], "x0", 16, anchorPoint=[1, 0.5]),
        label("lab_DepotMaterialInfo", [150, 120], "", 14, dimensions=[280, 80]),
        button("btn_SellItem", "on_btn_SellItem", [85, 28], [110, 44], "出售"),
        button(None, "on_btn_GiveItem", [215, 28], [110, 44], "赠送"),
    ])


def sell_box():
    return layout("DepotItemSellLayer", [300, 220], [
        shade([300, 220], [40, 24, 60], 240),
        label("lab_StoreItemName", [150, 195], "", 20),
        button("btn_NumberReduce", "on_btn_NumberReduce", [70, 140], [48, 44], "-"),
        label("lab_BuyNumber", [150, 140], "1", 20),
        button("btn_NumberAdd", "on_btn_NumberAdd", [230, 140], [48, 44], "+"),
        label(None, [110, 85], "钞票", 16),
        label("lab_MoneyCount", [140, 85], "0", 18, anchorPoint=[0, 0.5]),
        button(None, "on_btn_BuyItem", [150, 28], [120, 44], "出售"),
    ])


def depot_gift():
    return layout("DepotSendToFriendLayer", None, [
        under_title_bar(backdrop("赠送好友") + [
            sprite("img_ItemIcon", [120, -150]),
            label("lab_MaterialName", [200, -150], "", 20, anchorPoint=[0, 0.5]),
            button("btn_SendToFriend", "on_btn_SendToFriend", [880, -150], [140, 48], "赠送")]),
        list_view("scr_FriendArea", 120, 780),
    ])


def wardrobe():
    return layout("ClothingLayer", None, [
        under_title_bar(backdrop("衣柜") + [
            label("lab_Charm", [110, -150], "魅力值：0", 18),
            sprite("img_ClothingView", [110, -290]),
            button("btn_SaveClothing", "on_btn_SaveClothing", [770, -138], [140, 48], "保存"),
            button("btn_NeedFromFriend", "on_btn_NeedFromFriend", [920, -138], [140, 48], "索要")]),
        list_view("scr_ClothingItem", 220, 780),
        sprite("img_DownTag", [610, 28], visible=False),
    ])


def wardrobe_cell():
    lock = {"class": "LayerGradient", "member": "lay_ClothingLock",
            "props": {"contentSize": [180, 110], "startColor": [0, 0, 0, 170], "endColor": [0, 0, 0, 90]}}
    return layout("CellClothingItem", [180, 110], [
        shade([180, 110], [64, 40, 88], 220),
        button("btn_ClothingCell", "on_btn_ClothingCell", [90, 55], [180, 110], events=TAP),
        sprite("img_ItemChoose", [90, 55], visible=False),
        sprite("img_ClothingIcon", [90, 58]),
        label("lab_ClothingName", [90, 98], "", 16),
        sprite("img_Lock", [160, 20], visible=False),
        sprite("img_VIP", [24, 96], visible=False),
        lock,
    ])


def ask_window():
    return layout("ClothingNeedFromFriendLayer", None, [
        under_title_bar(backdrop("向好友索要") + [
            sprite("img_ClothingView", [120, -150]),
            label("lab_ClothingCharm", [200, -150], "", 20, anchorPoint=[0, 0.5]),
            button(None, "on_btn_NeedFromFriend", [880, -150], [140, 48], "索要")]),
        list_view("scr_FriendArea", 120, 780),
    ])


def ask_cell():
    return layout("CellClothingNeedFromFriendLayer", [180, 90], [
        shade([180, 90], [64, 40, 88], 220),
        button(None, "on_btn_FriendCell", [90, 45], [180, 90], events=TAP),
        sprite("img_ItemChoose", [90, 45], visible=False),
        sprite("img_FriendHeadPic", [40, 45]),
        label("lab_FriendName", [80, 60], "", 16, anchorPoint=[0, 0.5]),
        label("lab_FriendInfo", [80, 28], "1", 14, anchorPoint=[0, 0.5]),
    ])


def main():
    for name, content in [("frm_Depot", depot()), ("cell_DepotItem", depot_cell()),
                          ("tips_DepotItemFunction", function_tip()), ("tips_DepotItemMaterial", material_tip()),
                          ("tips_DepotItemSell", sell_box()), ("frm_DepotSendToFriend", depot_gift()),
                          ("frm_Clothing", wardrobe()), ("cell_ClothingItem", wardrobe_cell()),
                          ("frm_ClothingNeedFromFriend", ask_window()),
                          ("cell_ClothingNeedFromFriend", ask_cell())]:
        write(os.path.join("ccbi", name + ".ccbi"), json.dumps(content, ensure_ascii=False, indent=2) + "\n")


if __name__ == "__main__":
    if not os.path.isdir(os.path.join(OUT, "ccbi")):
        sys.exit("no Resources/ccbi beside the script's repository")
    main()
