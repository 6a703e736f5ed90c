#!/usr/bin/env python3
"""Writes the mall's layouts into Resources/ccbi/.

- "shangcheng.ccbi" ("UIMallLayer"): the window: six tabs and the balances under the window's top edge,
  the recharge and close buttons beside them, the background "bgSprite" with "scrollNode", where the hot
  row stands;
- the pages, each as large as the window, their lists below the tabs: "shangcheng_rm.ccbi" ("UIMallRMLayer":
  the hot row and the two pack buttons) and "shangcheng_dj.ccbi" ("UIMallDJLayer": the list of two columns);
- the cells, no larger than a list slot at 576 high (400 x 138): "shangchengdaoju.ccbi" ("UIMallItemLayer"),
  "mallFashion.ccbi" ("UIFashionItemLayer"), "shangchengbuild.ccbi" ("UIMallZXItemLayer");
- the boxes, centred or placed by fractions of the window: the count box "djtishi.ccbi" ("UIMallDjBuyLayer")
  and its message-box form "msgbox_BuyItem.ccbi" ("MsgboxBuyItemLayer", with the secretary), the purchase
  box "sctishi.ccbi" ("UIMallBuyLayer"), whose board (anchored at its lower-left corner, as the box reads
  touches against it) holds the three price options, and the gift picker "shangcheng_sl.ccbi"
  ("UIMallSLLayer") with its friend rows "friendCell.ccbi" ("UIFriendCellLayer");
- the goods pages' layout "shop_item_root.ccbi" ("UIShopItemRootLayer": the category column beside the
  grid, both below the tabs) and their goods cell "shop_item_cell.ccbi" ("UIShopItemCellLayer");
- the newer storage window "cangku.ccbi" ("UIStorageLayer", 760 x 430: its icons two to a row, three rows
  to a view) with its icon "stroge_item_icon.ccbi" ("UIStorageItemIconLayer"), and the storage table's icon
  "cangkuscrollview.ccbi" (the same class, 160 wide: rows of them 168 apart).

Everything fits the 576-high design and the 768-high one; the storage window fits 460 (20:9) too.
Pictures are set by the code (the tab and mark frames are in "wujianicon.plist",
tools/assets/make_decorate_assets.py). Run it again after editing rather than editing the files:
python3 tools/assets/make_mall_layouts.py
"""
import json
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "Resources", "ccbi")

# The list views: from 30 above the bottom to 72 % of the window's height, below the tabs.
LIST_X, LIST_Y, LIST_HEIGHT = 112, 30, 0.72
CELL = [390, 130]


def write(name, root):
    with open(os.path.join(OUT, name), "w", encoding="utf-8", newline="\n") as f:
        json.dump({"format": "lumivane-layout", "version": 1, "root": root}, f, ensure_ascii=False, indent=2)
        f.write("\n")


def root(cls, children, size=None):
    props = {"contentSize": list(size)} if size else {}
    return {"class": cls, "base": "Layer", "props": props, "children": children}


def label(pos, text="", size=18, member=None, tag=None, anchor=(0.5, 0.5)):
    node = {"class": "LabelTTF", "props": {"position": list(pos), "anchorPoint": list(anchor), "string": text,
                                            "fontName": "Helvetica", "fontSize": size}}
    if member:
        node["member"] = member
    if tag is not None:
        node["props"]["tag"] = tag
    return node


def button(pos, title, handler=None, size=(120, 44), member=None, tag=None):
    node = {"class": "ControlButton",
            "props": {"position": list(pos), "anchorPoint": [0.5, 0.5], "preferredSize": list(size), "title": title,
                      "titleTTF": "Helvetica", "titleTTFSize": 18, "backgroundFile": "btn_common.png"}}
    if handler:
        node["controlHandler"] = handler
        node["controlEvents"] = 32
    if member:
        node["member"] = member
    if tag is not None:
        node["props"]["tag"] = tag
    return node


def sprite(pos, size, member=None, tag=None, visible=True, anchor=(0.5, 0.5), children=None, **props):
    node = {"class": "Sprite", "props": dict({"position": list(pos), "anchorPoint": list(anchor),
                                              "contentSize": list(size)}, **props)}
    if member:
        node["member"] = member
    if tag is not None:
        node["props"]["tag"] = tag
    if not visible:
        node["props"]["visible"] = False
    if children:
        node["children"] = children
    return node


def node(pos, size=(0, 0), tag=None, children=None, **props):
    n = {"class": "Node", "props": dict({"position": list(pos), "contentSize": list(size)}, **props)}
    if tag is not None:
        n["props"]["tag"] = tag
    if children:
        n["children"] = children
    return n


def shade(size=None, colour=(24, 16, 40), opacity=220, pos=None):
    props = {"color": list(colour), "opacity": opacity}
    if size:
        props["contentSize"] = list(size)
    else:
        props["percentContentSize"] = [1, 1]
    if pos:
        props["position"] = list(pos)
    return {"class": "LayerColor", "props": props}


def centred(size, children):
    """A panel of that size in the middle of the window; its children are placed from its lower-left corner."""
    # It shrinks to fit a wide screen's height (20:9).
    return {"class": "Node", "props": {"percentPosition": [0.5, 0.5], "anchorPoint": [0.5, 0.5],
                                       "contentSize": list(size), "fitHeight": 0.94},
            "children": [shade(size)] + children}


def top(children):
    """Children placed down from the window's top edge (negative y)."""
    return {"class": "Node", "props": {"percentPosition": [0, 1]}, "children": children}


def scroll(member, pos, size=None, percent_height=None, direction="vertical"):
    props = {"position": list(pos), "direction": direction}
    if percent_height:
        props["percentContentSize"] = [size[0] / 1024, percent_height]
    else:
        props["contentSize"] = list(size)
    return {"class": "ScrollView", "member": member, "props": props}


def mall():
    tabs = [button([172 + 135 * i, -95], title, "onMenu%dButtonClicked" % (i + 1), (125, 44), "menu%d" % (i + 1))
            for i, title in enumerate(["热卖", "道具", "装修", "服装", "材料", "积分"])]
    return root("UIMallLayer", [
        shade(colour=(0, 0, 0), opacity=150),
        sprite([512, 0], [1000, 540], "bgSprite", percentPosition=[0.5, 0.5],
               children=[{"class": "Node", "member": "scrollNode", "props": {"position": [100, 240]}}]),
        sprite([512, 20], [1000, 8], "bkLayer"),
        top(tabs + [
            label([470, -40], "钞票", 16), label([530, -40], "0", 18, "m_pCoinsLabel", anchor=(0, 0.5)),
            label([610, -40], "金币", 16), label([670, -40], "0", 18, "m_pCashLabel", anchor=(0, 0.5)),
            label([750, -40], "积分", 16), label([810, -40], "0", 18, "m_pPartyPointLabel", anchor=(0, 0.5)),
            button([910, -40], "充值", "onRechargeBtnClicked", (90, 44), "m_pRechargeButton"),
            button([985, -40], "X", "onCloseButtonClicked", (56, 44), "closeButton"),
        ]),
    ])


def hot_page():
    return root("UIMallRMLayer", [
        scroll("scrollView", [LIST_X, 258], [800, 160], direction="horizontal"),
        button([312, 70], "春节礼包", "onBuyButtonAClicked", (200, 60)),
        button([712, 70], "埃及礼包", "onBuyButtonBClicked", (200, 60)),
    ])


def list_page():
    return root("UIMallDJLayer", [scroll("djScrollView", [LIST_X, LIST_Y], [800, 0], LIST_HEIGHT)])


def buy_and_give():
    return [button([280, 28], "购买", "onBuyClicked", (70, 36), "buyBtn"),
            button([355, 28], "赠送", "onGiveClicked", (70, 36), "giveBtn")]


def item_cell():
    return root("UIMallItemLayer", [
        shade(CELL, (64, 40, 88)),
        sprite([60, 65], [80, 80], "icon"),
        label([250, 112], "", 18, "nameTTF"),
        label([250, 88], "", 13, "descripTTF"),
        sprite([150, 60], [24, 24], "cash"),
        sprite([150, 34], [24, 24], "vip"),
        sprite([200, 47], [80, 52], "sprite", children=[
            label([40, 39], "0", 16, tag=1), label([40, 13], "0", 14, tag=2),
            button([70, 26], "", size=(10, 10), tag=12)]),
        sprite([372, 112], [28, 28], "vipIcon", visible=False),
        button([280, 28], "购买", "onBuyClicked", (70, 36)),
        button([355, 28], "赠送", "onGiveClicked", (70, 36)),
    ], CELL)


def outfit_cell():
    return root("UIFashionItemLayer", [
        shade(CELL, (64, 40, 88)),
        sprite([60, 65], [80, 80], "icon", children=[
            sprite([14, 66], [24, 24], tag=1, visible=False), sprite([66, 66], [24, 24], tag=2, visible=False),
            sprite([66, 14], [24, 24], tag=3, visible=False)]),
        label([250, 112], "", 18, "nameTTF"),
        label([250, 88], "", 13, "descripTTF"),
        sprite([372, 112], [24, 24], "sexyIcon"),
        sprite([170, 60], [90, 26], "money", children=[label([45, 13], "", 16, tag=1)]),
        sprite([170, 30], [90, 26], "other", children=[label([45, 13], "0", 14, tag=1)]),
    ] + buy_and_give(), CELL)


def decoration_cell():
    return root("UIMallZXItemLayer", [
        shade(CELL, (64, 40, 88)),
        sprite([60, 65], [80, 80], "icon"),
        label([250, 112], "", 18, "nameTTF"),
        label([250, 88], "", 13, "descripTTF"),
        sprite([170, 50], [90, 26], "money", children=[label([45, 13], "0", 16, tag=1)]),
        sprite([60, 65], [80, 80], "lvtag", visible=False, children=[label([40, 40], "", 20, tag=1)]),
    ] + buy_and_give(), CELL)


def count_box(cls, secretary):
    parts = [
        label([280, 300], "", 22, "lab_BuyItemName"),
        button([170, 205], "-", "on_btn_NumberReduce", (56, 48)),
        label([280, 205], "1", 24, "lab_BuyNumber"),
        button([390, 205], "+", "on_btn_NumberAdd", (56, 48)),
        label([250, 135], "总价", 18),
        label([290, 135], "0", 20, "lab_CostNumber", anchor=(0, 0.5)),
        button([180, 50], "确定", "on_btn_OK", (140, 48)),
        button([380, 50], "取消", "on_btn_Cancel", (140, 48)),
        button([530, 312], "X", "onCloseButtonClicked", (44, 44)),
    ]
    if secretary:
        parts.insert(0, sprite([70, 200], [100, 160], "img_Secretary"))
    return root(cls, [shade(colour=(0, 0, 0), opacity=120), centred([560, 340], parts)])


def purchase_box():
    def option(tag, x, title):
        return node([x, 80], [150, 100], tag, [
            shade([150, 100], (72, 48, 96)), label([75, 80], title, 16), label([95, 40], "0", 20, tag=1),
            node([28, 40], tag=2)])

    return root("UIMallBuyLayer", [
        shade(colour=(0, 0, 0), opacity=120),
        {"class": "Node", "props": {"percentPosition": [0.25, 0.25], "contentSize": [512, 330]}, "children": [
            shade([512, 330]),
            label([256, 300], "", 22, "name"),
            label([200, 230], "VIP价", 16), label([240, 230], "", 18, "m_pVipPriceLabel", anchor=(0, 0.5)),
            button([150, 35], "确定", "onOkButtonClicked", (140, 48), "okButton"),
            button([362, 35], "取消", "onCancelButtonClicked", (140, 48)),
            button([486, 304], "X", "onCloseButtonClicked", (44, 44)),
        ]},
        sprite([0, 0], [512, 200], "board", anchor=(0, 0), percentPosition=[0.25, 0.25], children=[
            option(1, 16, "金币"), option(2, 181, "钞票"), option(3, 346, "积分"),
            sprite([28, 120], [24, 24], "tick")]),
    ])


def gift_picker():
    return root("UIMallSLLayer", [
        shade(colour=(0, 0, 0), opacity=150),
        centred([840, 500], [
            sprite([90, 410], [120, 120], "gift", children=[sprite([60, 70], [80, 80], tag=1),
                                                            label([60, 12], "", 16, tag=2)]),
            label([260, 420], "赠言", 18, "leaveMsg"),
            button([480, 420], "", "onMessageClicked", (300, 44), "message"),
            scroll("scrollView", [20, 90], [800, 260]),
            button([560, 45], "赠送", "onGiftButton", (140, 48), "giveButton"),
            button([720, 45], "索要", "onAskForButtonClicked", (140, 48), "askButton"),
            button([810, 470], "X", "onCCCloseButton", (44, 44)),
        ]),
    ])


def friend_row():
    return root("UIFriendCellLayer", [
        button([95, 60], "", "onFriendSelectButton", (190, 120)),
        sprite([95, 60], [190, 120], "friend", children=[
            label([22, 100], "1", 14, tag=1), sprite([50, 60], [64, 64], tag=2), label([130, 60], "", 16, tag=3),
            sprite([95, 60], [190, 120], tag=4, visible=False)]),
        sprite([172, 102], [24, 24], "m_pFlagSprite", visible=False),
    ], [190, 120])


def goods_page():
    return root("UIShopItemRootLayer", [
        scroll("m_pItemButtonScrollView", [20, LIST_Y], [150, 0], LIST_HEIGHT),
        scroll("m_ScrollView", [190, LIST_Y], [800, 0], LIST_HEIGHT),
    ])


def goods_cell():
    def plate(member, pos, visible=True):
        return sprite(pos, [90, 26], member, visible=visible, children=[label([45, 13], "", 16, tag=1)])

    return root("UIShopItemCellLayer", [
        shade(CELL, (64, 40, 88)),
        sprite([60, 65], [80, 80], "icon"),
        label([250, 112], "", 18, "nameTTF"),
        label([250, 88], "", 13, "descripTTF"),
        plate("money", [170, 62]), plate("card", [170, 62]), plate("vip", [170, 32]),
        sprite([20, 110], [28, 28], "zhe", visible=False),
        sprite([372, 112], [28, 28], "vipIcon", visible=False),
        sprite([100, 30], [60, 30], "yongyou", visible=False),
        sprite([60, 65], [80, 80], "lvtag", visible=False, children=[label([40, 40], "", 20, tag=1)]),
        button([280, 28], "购买", "onBuyClicked", (70, 36), "buyBtn"),
        button([355, 28], "赠送", "onGiveClicked", (70, 36)),
    ], CELL)


def storage():
    # 430 high, so it fits a wide screen's height (460 at 20:9) too.
    return root("UIStorageLayer", [
        shade([760, 430]),
        label([380, 402], "仓库", 24),
        scroll("view", [20, 20], [720, 350]),
        button([720, 400], "X", "onClosedBtnClicked", (44, 44)),
    ], [760, 430])


def storage_icon(size, compact):
    w, h = size
    return root("UIStorageItemIconLayer", [
        shade(size, (64, 40, 88)),
        sprite([w * 0.2, h * 0.55], [64, 64], "m_IconSprite"),
        label([w * 0.62, h - 18], "", 16, "m_NameLabel"),
        label([w * 0.62, h - 42], "", 12, "m_pTextLabel"),
        label([w - 10, h - 18], "x0", 14, "m_CountLabel", anchor=(1, 0.5)),
        button([w * 0.3 if compact else w * 0.62, 22], "使用", "onUseButtonClicked", (64, 34)),
        button([w * 0.75 if compact else w * 0.86, 22], "出售", "onSaleButtonClicked", (64, 34)),
    ], size)


def main():
    for name, content in [("shangcheng", mall()), ("shangcheng_rm", hot_page()), ("shangcheng_dj", list_page()),
                          ("shangchengdaoju", item_cell()), ("mallFashion", outfit_cell()),
                          ("shangchengbuild", decoration_cell()), ("djtishi", count_box("UIMallDjBuyLayer", False)),
                          ("msgbox_BuyItem", count_box("MsgboxBuyItemLayer", True)), ("sctishi", purchase_box()),
                          ("shangcheng_sl", gift_picker()), ("friendCell", friend_row()),
                          ("shop_item_root", goods_page()), ("shop_item_cell", goods_cell()), ("cangku", storage()),
                          ("stroge_item_icon", storage_icon([350, 135], False)),
                          ("cangkuscrollview", storage_icon([160, 100], True))]:
        write(name + ".ccbi", content)


if __name__ == "__main__":
    main()
