#!/usr/bin/env python3
"""Writes the friends windows' layouts and their sheet into Resources/.

What it writes (placeholders of plain colours; the game reads names, sizes and handlers, never pixels):
- "FriendsUI.plist" (format 2) with "FriendsUI.png": the message boxes' titles ("xlb_007.png", "xlb_013.png",
  "xlb_033.png", "img_Message.png", "img_Exchange.png") and the redeem box's send button ("xlb_011.png",
  "xlb_012.png"), the VIP marks of the tips ("img_VIP_Normal_0.png" ...) and of the friend cards
  ("vip_1.png" ...), and the women's card background "hy_088.png";
- the message boxes "ccbi/xiaoxikuang.ccbi" ("UISeneMessageBoxLayer"), "ccbi/hint_Exchange.ccbi"
  ("HintBoxExchageLayer") and "ccbi/hint_LeaveMessage.ccbi" ("HintBoxLeaveMessageLayer");
- the information card "ccbi/jibenxinxi.ccbi" ("FriendsBaseInfoLayer") and the friend card
  "ccbi/haoyouxinxi.ccbi" ("MyFriendsCardCCBLayer");
- the older friends window "ccbi/frm_Friends.ccbi" ("FriendsLayer"), its cells "ccbi/cell_FriendListItem.ccbi"
  and "ccbi/cell_FriendListAdd.ccbi" (both "CellFriendListItemLayer"), its tips "ccbi/tips_FriendsOfMine.ccbi"
  ("TipsFriendsOfMineLayer") and "ccbi/tips_FriendsOfOther.ccbi" ("TipsFriendsOfOtherLayer"), and the
  add-friends window "ccbi/frm_FriendsAdd.ccbi" ("FriendsAddLayer");
- the add-friends window's add-by-name box "ccbi/hint_AddSureFriend.ccbi" ("HintBoxAddSureFriendLayer"), the
  newer add-by-name box "ccbi/addFriends.ccbi" ("addFriends") and the nearby card "ccbi/fujinren.ccbi"
  ("NeighboringPopleCCBLayer", 170 x 150: five to a row of the nearby list);
- the drink ask-friends window "ccbi/frm_WineNeedFromFriend.ccbi" ("WineNeedFromFriend") with its cell
  "ccbi/cell_WineNeedFromFriend.ccbi" ("CellWineNeedFromFriendLayer") (the outfit's come from
  make_depot_layouts.py);
- the visiting overlay "ccbi/frm_FriendVisitHome.ccbi" ("FriendVisitHomeLayer", the visited player's card at
  the top left, the four actions at the top right) and its friend heads "ccbi/cell_FriendHomeHead.ccbi"
  ("CellFriendHomeHeadLayer", 120 x 120: seven to a page of the 1024-wide window);
- the newer friend list "ccbi/wodehaoyou.ccbi" ("UIMyFriendsLayer", three rows of two friend cards), the
  add-friends hub "ccbi/haoyou.ccbi" ("UIFriendsLayer") with its recommended cards "ccbi/haoyou_tj.ccbi"
  ("haoyoutj", 160 x 130: four to the 800-wide strip), the nearby and shake search "ccbi/haoyoufujinren.ccbi"
  ("NeighboringSearchLayer", two rows of five nearby cards), and their sheets "haoyou_tx.plist" and
  "shake.plist" (the shake picture's four frames "shake-1.png" ... and the button's "yao1.png", "yao2.png").
  These windows sit on the club scene itself, so their panels are placed from the bottom left and fit 576.

Geometry: the framed windows fill the window under the shared frame's title bar (the filters keep their
distance to the top, the grid grows from 40 above the bottom to five eighths of the window's height), so
the grid's three rows of four 180 x 110 cells fit the 576-high design and the 768-high one. Cell buttons
take touch-down and touch-up-inside (33), so a tap is told from a drag of the list. The boxes and the card
sit in the middle of the window; their text labels carry dimensions, which the edit boxes over them take.

Run from anywhere: python3 tools/assets/make_friends_layouts.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_club_assets import OUT, sheet, write  # noqa: E402
from make_decorate_assets import TAP, button, label, layout, list_view, shade, sprite, under_title_bar  # noqa: E402

TITLE_FRAMES = ["xlb_007.png", "xlb_013.png", "xlb_033.png", "img_Message.png", "img_Exchange.png"]
SEND_FRAMES = ["xlb_011.png", "xlb_012.png"]
VIP_LEVELS = range(0, 13)


def centred(size, children):
    """A panel of that size in the middle of the window, over a shade of the whole window."""
    return [shade([1024, 768], [0, 0, 0], 120, percentContentSize=[1, 1]),
            {"class": "Node", "props": {"percentPosition": [0.5, 0.5], "anchorPoint": [0.5, 0.5], "contentSize": size},
             "children": [shade(size, [40, 24, 56], 230)] + children}]


def text_box(member, position, size):
    return label(member, position, "", 18, dimensions=size, anchorPoint=[0.5, 0.5])


def message_box():
    return layout("UISeneMessageBoxLayer", None, centred([560, 300], [
        sprite("m_pIconSprite", [280, 260]),
        text_box("m_pTextPositionLabel", [280, 160], [480, 60]),
        button("m_pSendBtn", "onSendBtnClicked", [180, 50], [140, 48], "发送"),
        button("m_pCancelBtn", "onCancelBtnClicked", [380, 50], [140, 48], "取消"),
    ]))


def exchange_box():
    return layout("HintBoxExchageLayer", None, centred([560, 300], [
        sprite("img_Title", [280, 260]),
        text_box("lab_Message", [280, 160], [480, 60]),
        button("btn_OK", "on_btn_OK", [180, 50], [140, 48], "兑换"),
        button("btn_Cancel", "on_btn_Cancel", [380, 50], [140, 48], "取消"),
    ]))


def leave_message_box():
    return layout("HintBoxLeaveMessageLayer", None, centred([560, 300], [
        label(None, [280, 260], "留言", 24),
        label("lab_Message", [280, 160], "请输入留言内容", 18, dimensions=[480, 60], anchorPoint=[0.5, 0.5]),
        button(None, "on_btn_Send", [180, 50], [140, 48], "发送"),
        button(None, "on_btn_Cancel", [380, 50], [140, 48], "取消"),
    ]))


def info_card():
    return layout("FriendsBaseInfoLayer", None, centred([600, 400], [
        sprite("iconSprite", [120, 220], contentSize=[160, 240]),
        sprite("headSprite", [280, 330]),
        label("nameLabel", [340, 330], "", 22, anchorPoint=[0, 0.5]),
        label("nickLabel", [280, 280], "", 18, anchorPoint=[0, 0.5]),
        label("sexLabel", [280, 240], "男", 18, anchorPoint=[0, 0.5]),
        label("telLabel", [280, 200], "", 18, anchorPoint=[0, 0.5]),
        label("cityLabel", [280, 160], "", 18, anchorPoint=[0, 0.5]),
        label("qmLabel", [280, 120], "", 16, anchorPoint=[0, 0.5]),
        button("addFriendsBtn", "onAddFriends", [130, 45], [140, 48], "加好友"),
        button(None, "onSendMessage", [300, 45], [140, 48], "留言"),
        button(None, "onClose", [470, 45], [140, 48], "关闭"),
    ]))


def friend_card():
    return layout("MyFriendsCardCCBLayer", [460, 110], [
        sprite("bgSprite", [230, 55], contentSize=[460, 110]),
        sprite("iconSprite", [50, 55]),
        label("lvLabel", [100, 85], "", 16, anchorPoint=[0, 0.5]),
        label("nameLabel", [100, 55], "", 18, anchorPoint=[0, 0.5]),
        label("timeLabel", [100, 25], "", 14, anchorPoint=[0, 0.5]),
        sprite("fwSprite", [250, 85], visible=False),
        button(None, "onViewInfo", [300, 30], [70, 40], "资料"),
        button(None, "onGoFriend", [375, 30], [70, 40], "拜访"),
        button(None, "onSendMsg", [300, 80], [70, 40], "留言"),
        button(None, "onDel", [375, 80], [70, 40], "删除"),
    ])


def filters(title, members=False):
    def named(name):
        return name if members else None
    return [shade([1024, 680], [24, 16, 40], 220, position=[0, -768]),
            label(None, [130, -118], title, 28),
            sprite("img_MenuChoose", [110, -170], contentSize=[150, 50]),
            button(named("btn_All"), "on_btn_All", [110, -170], [140, 48], "全部"),
            button(named("btn_Man"), "on_btn_Man", [110, -230], [140, 48], "男"),
            button(named("btn_Woman"), "on_btn_Woman", [110, -290], [140, 48], "女")]


def friends_window():
    return layout("FriendsLayer", None, [
        under_title_bar(filters("好友")),
        list_view("scr_ItemArea", 220, 780),
    ])


def friend_cell():
    return layout("CellFriendListItemLayer", [180, 110], [
        shade([180, 110], [64, 40, 88], 220),
        button("btn_FriendCell", "on_btn_FriendCell", [90, 55], [180, 110], events=TAP),
        sprite("img_ItemChoose", [90, 55], visible=False),
        sprite("img_FriendHeadPic", [45, 62]),
        label("lab_FriendName", [90, 92], "", 16, anchorPoint=[0, 0.5]),
        label("lab_FriendLV", [90, 62], "", 14, anchorPoint=[0, 0.5]),
        label("lab_FriendDistance", [90, 32], "", 14, anchorPoint=[0, 0.5]),
        sprite("img_Deleted", [90, 55], visible=False),
    ])


def add_cell():
    return layout("CellFriendListItemLayer", [180, 110], [
        shade([180, 110], [88, 64, 40], 220),
        button(None, "on_btn_AddFriendCell", [90, 55], [180, 110], "添加好友", events=TAP),
    ])


def player_lines(with_place=True):
    return [label("lab_FriendName", [20, 190], "", 20, anchorPoint=[0, 0.5]),
            label("lab_FriendLV", [20, 160], "", 16, anchorPoint=[0, 0.5]),
            label("lab_FriendPlace", [120, 160], "", 16, anchorPoint=[0, 0.5]),
            sprite("img_FriendVip", [260, 190]),
            label("lab_FriendSignText", [20, 120], "", 14, anchorPoint=[0, 0.5], dimensions=[260, 40])]


def mine_tip():
    return layout("TipsFriendsOfMineLayer", [300, 220], [shade([300, 220], [40, 24, 60], 240)] + player_lines() + [
        button("btn_DelFriend", "on_btn_DelFriend", [55, 40], [90, 44], "删除"),
        button("btn_SendMsg", "on_btn_SendMsg", [150, 40], [90, 44], "留言"),
        button("btn_VisitFriend", "on_btn_VisitFriend", [245, 40], [90, 44], "拜访"),
    ])


def other_tip():
    return layout("TipsFriendsOfOtherLayer", [300, 220], [shade([300, 220], [40, 24, 60], 240)] + player_lines() + [
        button(None, "on_btn_VisitFriend", [85, 40], [110, 44], "拜访"),
        button(None, "on_btn_AddFriend", [215, 40], [110, 44], "加好友"),
    ])


def visit_overlay():
    card = {"class": "Node", "props": {"percentPosition": [0, 1], "anchorPoint": [0, 1], "contentSize": [300, 96]},
            "children": [sprite("img_FriendHeadPic", [48, 48]),
                         label("lab_FriendName", [104, 70], "", 20, anchorPoint=[0, 0.5]),
                         label("lab_FriendLevel", [104, 44], "0", 18, anchorPoint=[0, 0.5]),
                         label("lab_Luxirous", [104, 18], "0", 18, anchorPoint=[0, 0.5])]}
    actions = {"class": "Node", "props": {"percentPosition": [1, 1]},
               "children": [button(None, "on_btn_GoHome", [-80, -50], [120, 48], "回家"),
                            button(None, "on_btn_DropTrash", [-80, -110], [120, 48], "丢垃圾"),
                            button(None, "on_btn_Broken", [-80, -170], [120, 48], "捣乱"),
                            button(None, "on_btn_SayGood", [-80, -230], [120, 48], "赞")]}
    return layout("FriendVisitHomeLayer", None, [card, actions])


def visit_head():
    return layout("CellFriendHomeHeadLayer", [120, 120], [
        button(None, "on_btn_HeadBack", [60, 60], [120, 120]),
        sprite("img_FriendHeadPic", [60, 70]),
        label("lab_FriendName", [60, 22], "", 14),
        label("lab_FriendLV", [20, 105], "", 14),
        sprite("img_HadVisited", [100, 105], visible=False),
    ])


def add_friends_window():
    tabs = [button("btn_Recommend", "on_btn_Recommend", [320, -138], [140, 48], "推荐"),
            button("btn_SearchNear", "on_btn_SearchNear", [470, -138], [140, 48], "附近"),
            button("btn_ImportFromPhone", "on_btn_ImportFromPhone", [620, -138], [140, 48], "通讯录"),
            button("btn_AddSureFriend", "on_btn_AddSureFriend", [880, -138], [140, 48], "按名字添加")]
    return layout("FriendsAddLayer", None, [
        under_title_bar(filters("添加好友", members=True) + tabs),
        list_view("scr_FriendAddArea", 220, 780),
    ])


def add_by_name_box():
    return layout("HintBoxAddSureFriendLayer", None, centred([560, 300], [
        label(None, [280, 260], "按名字添加好友", 24),
        label("lab_Message", [280, 160], "请输入玩家名", 18, dimensions=[480, 60], anchorPoint=[0.5, 0.5]),
        button(None, "on_btn_AddFriend", [180, 50], [140, 48], "添加"),
        button(None, "on_btn_Cancel", [380, 50], [140, 48], "取消"),
    ]))


def newer_add_by_name_box():
    return layout("addFriends", None, centred([560, 300], [
        label(None, [280, 260], "添加好友", 24),
        label("nameLabel", [280, 160], "请输入好友名字", 18, dimensions=[480, 60], anchorPoint=[0.5, 0.5]),
        button(None, "onSend", [180, 50], [140, 48], "发送"),
        button(None, "onCancel", [380, 50], [140, 48], "取消"),
    ]))


def nearby_card():
    return layout("NeighboringPopleCCBLayer", [170, 150], [
        {"class": "Node", "member": "bgNode", "props": {"contentSize": [170, 150]},
         "children": [shade([170, 150], [64, 40, 88], 220)]},
        sprite("iconSprite", [85, 100]),
        label("nameLabel", [85, 62], "", 20),
        label("levelLabel", [30, 135], "", 14),
        label("direLabel", [85, 40], "0M", 16),
        button("viewInfoBtn", "onViewInfo", [46, 16], [80, 28], "查看"),
        button(None, "onGoFriend", [124, 16], [80, 28], "拜访"),
    ])


def newer_friend_list():
    return layout("UIMyFriendsLayer", None, [
        shade([1024, 768], [0, 0, 0], 120, percentContentSize=[1, 1]),
        sprite("bgSprite", [512, 288], contentSize=[980, 540]),
        label(None, [512, 530], "我的好友", 26),
        label("hysLabel", [60, 530], "好友数:0/0", 18, anchorPoint=[0, 0.5]),
        {"class": "Node", "member": "scrollNode", "props": {"position": [42, 100], "contentSize": [940, 390]}},
        button("findFriendsButton", "onFindFriends", [380, 55], [180, 50], "添加好友"),
        button(None, "onClose", [640, 55], [180, 50], "关闭"),
    ])


def newer_add_hub():
    return layout("UIFriendsLayer", None, [
        shade([1024, 768], [0, 0, 0], 120, percentContentSize=[1, 1]),
        label(None, [512, 530], "添加好友", 26),
        {"class": "Node", "member": "tjNode", "props": {"position": [112, 300], "contentSize": [800, 190]}},
        label(None, [112, 470], "推荐好友", 18, anchorPoint=[0, 0.5]),
        sprite("tjSprite", [512, 375], contentSize=[800, 150]),
        button("findFriends", "onNeighorbing", [160, 220], [180, 50], "附近的人"),
        button(None, "onShake", [380, 220], [180, 50], "摇一摇"),
        button("recommand1Btn", "onAddFriendsForName", [600, 220], [180, 50], "按名字添加"),
        button("importAddress", "onAddBook", [820, 220], [180, 50], "通讯录"),
        button(None, "onFriendsButtonClicked", [380, 55], [180, 50], "我的好友"),
        button("closeBtn", "onCCControlButtonClicked", [640, 55], [180, 50], "关闭"),
    ])


def recommended_card():
    return layout("haoyoutj", [160, 130], [
        shade([160, 130], [64, 40, 88], 220),
        button(None, "onClickButton", [80, 65], [160, 130], events=TAP),
        sprite("iconSprite", [80, 78]),
        label("nameLabel", [80, 20], "", 16),
    ])


def nearby_search():
    # The filters stay below the top of a 20:9 screen (460 high).
    filters_ = [button(None, "onAllButton", [110, 410], [140, 48], "全部"),
                button(None, "onNanButton", [110, 350], [140, 48], "男"),
                button(None, "onNvButton", [110, 290], [140, 48], "女")]
    return layout("NeighboringSearchLayer", None, [
        shade([1024, 768], [0, 0, 0], 120, percentContentSize=[1, 1]),
        {"class": "Sprite", "member": "bgSprite",
         "props": {"file": "empty.png", "position": [512, 288], "contentSize": [1000, 540]},
         "children": [label(None, [500, 510], "附近的人", 26),
                      {"class": "Node", "member": "scrollNode", "props": {"position": [130, 120], "contentSize": [860, 320]}}]
                     + filters_ + [
                      button(None, "onFriendsButtonClicked", [300, 45], [180, 50], "我的好友"),
                      button(None, "onFindFriends", [520, 45], [180, 50], "添加好友"),
                      button(None, "onClose", [740, 45], [180, 50], "关闭")]},
    ])


def ask_window(cls, title, members, button_member):
    picture, text = members
    return layout(cls, None, [
        under_title_bar([shade([1024, 680], [24, 16, 40], 220, position=[0, -768]),
                         label(None, [512, -118], title, 28),
                         sprite(picture, [110, -200]),
                         label(text, [110, -280], "", 18),
                         button(button_member, "on_btn_NeedFromFriend", [110, -340], [160, 48], "索要")]),
        list_view("scr_FriendArea", 220, 780),
    ])


def ask_cell(cls):
    return layout(cls, [180, 110], [
        shade([180, 110], [64, 40, 88], 220),
        button(None, "on_btn_FriendCell", [90, 55], [180, 110], events=TAP),
        sprite("img_ItemChoose", [90, 55], visible=False),
        sprite("img_FriendHeadPic", [45, 62]),
        label("lab_FriendName", [90, 80], "", 16, anchorPoint=[0, 0.5]),
        label("lab_FriendInfo", [90, 45], "", 14, anchorPoint=[0, 0.5]),
    ])


def frames():
    return ([(name, 200, 40) for name in TITLE_FRAMES] + [(name, 140, 48) for name in SEND_FRAMES]
            + [("img_VIP_Normal_%d.png" % level, 32, 32) for level in VIP_LEVELS]
            + [("vip_%d.png" % level, 32, 32) for level in VIP_LEVELS if level > 0]
            + [("hy_088.png", 460, 110)])


def main():
    sheet("FriendsUI", frames(), (180, 90, 160, 255))
    sheet("haoyou_tx", [("hy_tx_%d.png" % n, 80, 80) for n in range(1, 5)], (120, 160, 200, 255))
    sheet("shake", [("shake-%d.png" % n, 200, 200) for n in range(1, 5)] + [("yao1.png", 180, 60), ("yao2.png", 180, 60)],
          (220, 180, 60, 255))
    for name, content in [("xiaoxikuang", message_box()), ("hint_Exchange", exchange_box()),
                          ("hint_LeaveMessage", leave_message_box()), ("jibenxinxi", info_card()),
                          ("haoyouxinxi", friend_card()), ("frm_Friends", friends_window()),
                          ("cell_FriendListItem", friend_cell()), ("cell_FriendListAdd", add_cell()),
                          ("tips_FriendsOfMine", mine_tip()), ("tips_FriendsOfOther", other_tip()),
                          ("frm_FriendsAdd", add_friends_window()), ("frm_FriendVisitHome", visit_overlay()),
                          ("hint_AddSureFriend", add_by_name_box()), ("addFriends", newer_add_by_name_box()),
                          ("fujinren", nearby_card()),
                          ("frm_WineNeedFromFriend", ask_window("WineNeedFromFriend", "向好友求助",
                                                                ("img_ItemIcon", "lab_ItemName"), "btn_NeedFromFriend")),
                          ("cell_WineNeedFromFriend", ask_cell("CellWineNeedFromFriendLayer")),
                          ("cell_FriendHomeHead", visit_head()), ("wodehaoyou", newer_friend_list()),
                          ("haoyou", newer_add_hub()), ("haoyou_tj", recommended_card()),
                          ("haoyoufujinren", nearby_search())]:
        write(os.path.join("ccbi", name + ".ccbi"), json.dumps(content, ensure_ascii=False, indent=2) + "\n")


if __name__ == "__main__":
    if not os.path.isdir(os.path.join(OUT, "ccbi")):
        sys.exit("no Resources/ccbi beside the script's repository")
    main()
