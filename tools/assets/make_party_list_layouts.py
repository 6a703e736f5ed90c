#!/usr/bin/env python3
"""Writes the layouts of the party list windows of both generations and the party creation form.

Older generation (the shared frame's content; six rows a view):
- "frm_PartyList.ccbi" ("PartyListLayer"): three tabs, the search field's label, search, create and quick
  join, the list "scr_PartyListArea" (820 wide) and its more-rows mark;
- the row "cell_PartyListItem.ccbi" ("CellPartyListItemLayer"), its tip "tips_PartyListItem.ccbi"
  ("TipsPartyListItemLayer"), the password box "hint_PartyJoinAndInputPassword.ccbi"
  ("HintPartyJoinAndInputPasswordLayer") and the create box "hint_PartyCreate.ccbi" ("PartyCreateLayer").

Newer generation (on the main game layer; four rows a view):
- the party window "paidui_ui.ccbi" ("UIPartyLayer"): the frame "uiBack" with the tab bar's place "menuNode",
  the create tab "menu2" and the close button under "closeBtnZorder";
- the join list "paidui_join.ccbi" ("UIPartyJoinLayer"), its row "paidui_joinBar.ccbi" ("UIJoinItemLayer")
  and the password box "paidui_key.ccbi" ("UIJoinPasswordLayer");
- the creation form "paidui_create.ccbi" ("UIPartyCreateLayer") with the picker places tagged 1, 4 and 5,
  and its pickers "styleList.ccbi", "themeList.ccbi", "timeList.ccbi".

The newer windows sit in a 1000 x 560 panel in the middle of the window, which shrinks on a wide screen
(fitHeight) with the close button and the join list's tab bar, so they fit 768 down to 460 (20:9). Row
buttons take touch down, up inside and up outside (97), so a tap is told from a drag of the list. Run from anywhere: python3 tools/assets/make_party_list_layouts.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_club_assets import OUT, write  # noqa: E402
from make_decorate_assets import button, label, layout, shade, sprite, under_title_bar  # noqa: E402

ROW = 97  # touch down | up inside | up outside
PANEL = [1000, 560]


def node(children, tag=None, member=None, **props):
    n = {"class": "Node", "props": dict(props), "children": children}
    if tag is not None:
        n["props"]["tag"] = tag
    if member:
        n["member"] = member
    return n


def tagged_label(tag, position, text, size=18):
    n = label(None, position, text, size)
    n["props"]["tag"] = tag
    return n


def centred(size, children, dim=True):
    out = [shade([1024, 768], [0, 0, 0], 120, percentContentSize=[1, 1])] if dim else []
    # The panel shrinks to fit a wide screen's height (20:9).
    return out + [node([shade(size, [40, 24, 56], 230)] + children, percentPosition=[0.5, 0.5],
                       anchorPoint=[0.5, 0.5], contentSize=size, fitHeight=0.94)]


def field(member, position, size, placeholder=""):
    return label(member, position, placeholder, 18, dimensions=size, anchorPoint=[0.5, 0.5])


def list_window():
    return layout("PartyListLayer", None, [
        under_title_bar([shade([1024, 680], [24, 16, 40], 220, position=[0, -768]),
                         sprite("img_MenuChoose", [95, -170], contentSize=[150, 50]),
                         button(None, "on_btn_All", [95, -170], [140, 48], "全部派对"),
                         button(None, "on_btn_FriendParty", [95, -230], [140, 48], "好友派对"),
                         button(None, "on_btn_SameCityParty", [95, -290], [140, 48], "同城派对"),
                         field("lab_InputText", [330, -125], [220, 40], "输入派对号"),
                         button(None, "on_btn_SearchID", [520, -125], [120, 44], "搜索"),
                         button(None, "on_btn_CreateParty", [700, -125], [140, 44], "创建派对"),
                         button(None, "on_btn_QuickJoinParty", [880, -125], [140, 44], "快速加入")]),
        # The list's top stays below the search row's buttons down to 20:9 (460 high), so its rows never
        # lie under them.
        {"class": "ScrollView", "member": "scr_PartyListArea",
         "props": {"position": [190, 40], "percentContentSize": [820 / 1024, 0.58], "direction": "vertical"}},
        sprite("img_DownTagLeft", [600, 22], visible=False),
    ])


def list_row():
    return layout("CellPartyListItemLayer", [820, 56], [
        shade([820, 56], [64, 40, 88], 220),
        button(None, "on_btn_PartyItemBack", [340, 28], [680, 56], events=ROW),
        sprite("img_ItemChoose", [410, 28], contentSize=[820, 56], visible=False),
        sprite("img_HeadPic", [30, 28]),
        label("lab_MessageIndex", [70, 28], "", 16, anchorPoint=[0, 0.5]),
        label("lab_PartyName", [180, 28], "", 18, anchorPoint=[0, 0.5]),
        label("lab_PartyOwner", [380, 28], "", 16, anchorPoint=[0, 0.5]),
        label("lab_PartyMemberCount", [530, 28], "", 16, anchorPoint=[0, 0.5]),
        sprite("img_LockTag", [650, 28]),
        sprite("img_VipLevel", [700, 28]),
        button("btn_JoinParty", "on_btn_JoinParty", [765, 28], [100, 44], "加入"),
    ])


def list_tip():
    return layout("TipsPartyListItemLayer", [320, 240], [
        shade([320, 240], [40, 24, 60], 240),
        sprite("img_SendSong", [270, 210]),
        sprite("img_TigerMachine", [240, 210]),
        label("lab_PartyName", [20, 210], "", 20, anchorPoint=[0, 0.5]),
        label("lab_PartyOwner", [20, 180], "", 16, anchorPoint=[0, 0.5]),
        label("lab_PartyMemberCount", [20, 155], "", 16, anchorPoint=[0, 0.5]),
        label("lab_PartyCity", [160, 155], "", 16, anchorPoint=[0, 0.5]),
        label("lab_PartyWine", [20, 110], "", 14, anchorPoint=[0, 0.5], dimensions=[280, 60]),
        button("btn_JoinParty", "on_btn_JoinParty", [160, 35], [120, 44], "加入"),
    ])


def password_box():
    return layout("HintPartyJoinAndInputPasswordLayer", None, centred([460, 260], [
        label(None, [230, 220], "请输入派对密码", 22),
        field("lab_Message", [230, 140], [300, 40], "密码"),
        button(None, "on_btn_OK", [140, 50], [140, 48], "确定"),
        button(None, "on_btn_Cancel", [320, 50], [140, 48], "取消"),
    ]))


def create_box():
    return layout("PartyCreateLayer", None, centred([560, 380], [
        label(None, [280, 345], "创建派对", 24),
        field("lab_PartyName", [330, 280], [300, 40], "派对名称"),
        label(None, [90, 280], "名称", 18),
        field("lab_PartyPassword", [330, 220], [300, 40], "派对密码(可不填)"),
        label(None, [90, 220], "密码", 18),
        label(None, [90, 160], "人数", 18),
        button(None, "on_btn_NumberReduce", [220, 160], [60, 44], "-"),
        label("lab_Number", [310, 160], "10", 20),
        button(None, "on_btn_NumberAdd", [400, 160], [60, 44], "+"),
        label(None, [90, 105], "花费", 18),
        label("lab_PartyNeedToCost", [310, 105], "0", 20),
        button("btn_CreateParty", "on_btn_CreateParty", [180, 40], [140, 48], "创建"),
        button(None, "btn_btn_Close", [380, 40], [140, 48], "关闭"),
    ]))


def party_window():
    back = sprite("uiBack", [500, 280], contentSize=PANEL)
    back["children"] = [node([], member="menuNode", position=[40, 480])]
    # The close button's node sits on the window itself, so raising it lifts it above the content; it is
    # placed and shrunk as the panel is, so the button stays at the panel's corner on a wide screen.
    closing = node([button("closeButton", "onCloseButtonClicked", [955, 520], [60, 48], "X")],
                   member="closeBtnZorder", percentPosition=[0.5, 0.5], anchorPoint=[0.5, 0.5], contentSize=PANEL,
                   fitHeight=0.94)
    return layout("UIPartyLayer", None, centred(PANEL, [
        back,
        button("menu2", "onMenu2Clicked", [780, 510], [150, 48], "创建派对"),
    ]) + [closing])


def join_list():
    # The code puts the bar on the window's "menuNode"; it shrinks as the panels do (0.94 x 56 / 560 of the
    # height), so it keeps its place on their picture at 20:9.
    bar = sprite("menuBar", [0, 0], contentSize=[600, 56], anchorPoint=[0, 0], fitHeight=0.094)
    bar["children"] = [button("selectParty%d" % (i + 1), handler, [75 + 150 * i, 28], [140, 48], title)
                       for i, (handler, title) in enumerate([("onPartyOfAllClicked", "全部"),
                                                             ("onHotPartyClicked", "热门"),
                                                             ("onFriendPartyClicked", "好友"),
                                                             ("onThemePartyClicked", "同城")])]
    return layout("UIPartyJoinLayer", None, [bar] + centred(PANEL, [
        sprite("citySearch", [200, 410], contentSize=[300, 48]),
        label("cityTTF", [120, 410], "", 18),
        button(None, "onCityBtn", [290, 410], [120, 44], "选择城市"),
        field("roomTTF", [560, 410], [200, 40]),
        button(None, "onRoomSearchClicked", [760, 410], [120, 44], "搜索"),
        {"class": "ScrollView", "member": "scrollView",
         "props": {"position": [90, 24], "contentSize": [820, 340], "direction": "vertical"}},
    ], dim=False))


def join_row():
    return layout("UIJoinItemLayer", [820, 80], [
        shade([820, 80], [64, 40, 88], 220),
        sprite("icon", [40, 40]),
        label("hotTTF", [90, 58], "", 16, anchorPoint=[0, 0.5]),
        label("partyTTF", [90, 24], "", 18, anchorPoint=[0, 0.5]),
        label("playerTTF", [300, 40], "", 16, anchorPoint=[0, 0.5]),
        label("numTTF", [450, 40], "", 16, anchorPoint=[0, 0.5]),
        label("cityTTF", [540, 40], "", 16, anchorPoint=[0, 0.5]),
        sprite("m_pLhjSprite", [640, 40], visible=False),
        sprite("m_pDcjSprite", [670, 40], visible=False),
        sprite("lock", [700, 40], visible=False),
        button("joinBtn", "onJoinPartyClicked", [765, 40], [90, 48], "加入"),
    ])


def join_password():
    return layout("UIJoinPasswordLayer", None, centred([460, 260], [
        label(None, [230, 220], "请输入派对密码", 22),
        button("pswBtn", "onPswButtonClicked", [230, 140], [320, 48]),
        field("password", [230, 140], [300, 40]),
        button(None, "onOkClicked", [140, 50], [140, 48], "确定"),
        button(None, "onBackClicked", [320, 50], [140, 48], "取消"),
    ]))


def creation_form():
    left, right = 200, 700

    def row(caption, y, member, handler, x, title=""):
        return [label(None, [x - 120, y], caption, 18),
                button(None, handler, [x + 60, y], [180, 44], title), label(member, [x + 60, y], "", 18)]

    children = [
        label(None, [left - 120, 400], "派对名", 18),
        button("nameButton", "onNameButtonClicked", [left + 80, 400], [220, 44]),
        field("nameTTF", [left + 80, 400], [200, 40]),
        label(None, [right - 120, 400], "密码", 18),
        button("pswButton", "onPswButtonClicked", [right + 80, 400], [220, 44]),
        field("pswTTF", [right + 80, 400], [200, 40]),
    ]
    children += row("风格", 320, "styleTTF", "onPartyStyleClicked", left)
    children += row("主题", 320, "themeTTF", "onThemeClicked", right)
    children += row("时长", 240, "partyTime", "onPartyTimeClicked", left)
    children += [label(None, [right - 120, 240], "人数", 18),
                 button(None, "onDeletePepleClicked", [right, 240], [50, 44], "-"),
                 label("partyPeople", [right + 60, 240], "2", 20),
                 button(None, "onAddPepleClicked", [right + 120, 240], [50, 44], "+")]
    children += row("城市", 160, "city", "onSelectCityClicked", left)
    children += [label(None, [right - 120, 160], "花费", 18), label("partyFunds", [right + 60, 160], "0", 20),
                 button("start", "onJoinPartyClicked", [380, 60], [160, 52], "开始派对"),
                 button(None, "onBackBtnClicked", [620, 60], [160, 52], "返回"),
                 node([], tag=1, position=[left + 60, 298]),
                 node([], tag=4, position=[right + 60, 298]),
                 node([], tag=5, position=[left + 60, 218])]
    return layout("UIPartyCreateLayer", None, centred(PANEL, children, dim=False))


def picker(cls, handlers):
    height = 50 * len(handlers)
    children = [shade([220, height], [30, 20, 50], 245)]
    for i, (handler, text) in enumerate(handlers):
        y = height - 25 - 50 * i
        children.append(button(None, handler, [110, y], [210, 46]))
        if not handler.startswith("onTime"):
            children.append(tagged_label(i + 1, [110, y], text))
        else:
            children.append(label(None, [110, y], text, 18))
    return layout(cls, [220, height], children)


def main():
    files = {
        "frm_PartyList": list_window(), "cell_PartyListItem": list_row(), "tips_PartyListItem": list_tip(),
        "hint_PartyJoinAndInputPassword": password_box(), "hint_PartyCreate": create_box(),
        "paidui_ui": party_window(), "paidui_join": join_list(), "paidui_joinBar": join_row(),
        "paidui_key": join_password(), "paidui_create": creation_form(),
        "styleList": picker("UIStyleListLayer", [("onStyle1Clicked", "酒会"), ("onStyle2Clicked", "舞会")]),
        "themeList": picker("UIThemeListLayer", [("onTheme1Clicked", "生日"), ("onTheme2Clicked", "交友"),
                                                 ("onTheme3Clicked", "庆典")]),
        "timeList": picker("UITimeListLayer", [("onTime1Clicked", "30分钟"), ("onTime2Clicked", "1小时"),
                                               ("onTime3Clicked", "2小时")]),
    }
    for name, content in files.items():
        write(os.path.join("ccbi", name + ".ccbi"), json.dumps(content, ensure_ascii=False, indent=2) + "\n")


if __name__ == "__main__":
    if not os.path.isdir(os.path.join(OUT, "ccbi")):
        sys.exit("no Resources/ccbi beside the script's repository")
    main()
