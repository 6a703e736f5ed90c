#!/usr/bin/env python3
"""Writes the older ranking window's layouts into Resources/ccbi/.

- "frm_Ranking.ccbi" ("RankingLayer"): the shared frame's content: four tabs on the left, the list
  "scr_EventContentArea" (ten rows a view) and its more-below mark, and on the right the tab's title, the
  chosen player's head, the own place "lab_RankPosition" and the visit, add and view buttons;
- the row "cell_RankingListItem.ccbi" ("CellRankingListItemLayer"): badge, place, name, value, and the row's
  button, which takes touch down and up inside (33) so a tap is told from a drag;
- the newer window "ranking.ccbi" ("UIRankingLayer"), a full-screen layer: five tabs "menu1" to "menu5" at the
  top, the list "scrollview" (seven bars a view) on the left, on the right the chosen player's name, head
  and figure stand ("posNode"), the three buttons, and below the own head, place and gap;
- its bar "rankingbar.ccbi" ("rankingbar"): the cup, the texts tagged 1 (place), 2 (name) and 3 (value), and
  the bar's button "cellButton";
- the sheet "phb.plist" with the tabs' icons, the cups and the gap's marks;
- the older window's number map "img_NumberMap_1.png": twelve 44 x 52 glyphs from '.' on ('.', '/', 0 to 9).
Run from anywhere: python3 tools/assets/make_ranking_layouts.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_club_assets import OUT, write  # noqa: E402
from make_decorate_assets import TAP, button, label, layout, shade, sprite, under_title_bar  # noqa: E402


def ranking_window():
    return layout("RankingLayer", None, [
        under_title_bar([shade([1024, 680], [24, 16, 40], 220, position=[0, -768]),
                         button("btn_Luxurious", "on_btn_Luxurious", [95, -130], [140, 48], "豪华"),
                         button("btn_Level", "on_btn_Level", [95, -190], [140, 48], "等级"),
                         button("btn_Popularity", "on_btn_Popularity", [95, -250], [140, 48], "人气"),
                         button("btn_Charm", "on_btn_Charm", [95, -310], [140, 48], "魅力"),
                         sprite("img_RankOptionTitle", [850, -125], contentSize=[200, 40]),
                         sprite("img_HeadPic", [850, -200]),
                         label("lab_RankPosition", [850, -270], "", 22),
                         button("btn_VisitRanker", "on_btn_VisitRanker", [850, -320], [140, 44], "拜访"),
                         button("btn_AddRanker", "on_btn_AddRanker", [850, -370], [140, 44], "加好友"),
                         button("btn_ViewRanker", "on_btn_ViewRanker", [850, -420], [140, 44], "查看")]),
        {"class": "ScrollView", "member": "scr_EventContentArea",
         "props": {"position": [180, 40], "percentContentSize": [560 / 1024, 0.625], "direction": "vertical"}},
        sprite("img_DownTagLeft", [460, 22], visible=False),
    ])


def ranking_row():
    return layout("CellRankingListItemLayer", [540, 34], [
        shade([540, 34], [64, 40, 88], 220),
        button("btn_RankingListItem", "on_btn_RankingListItem", [270, 17], [540, 34], events=TAP),
        sprite("img_ChampionState", [20, 17], visible=False),
        label("lab_Ranking", [60, 17], "", 16),
        label("lab_PlayerName", [110, 17], "", 16, anchorPoint=[0, 0.5]),
        label("lab_RankOptionValue", [430, 17], "", 16, anchorPoint=[0, 0.5]),
    ])


PANEL = [1000, 540]
VIEW = [500, 350]


def newer_ranking_window():
    tabs = [button("menu%d" % (i + 1), "onMenu%dButtonClicked" % (i + 1), [110 + i * 130, 500], [120, 44], title)
            for i, title in enumerate(["豪华", "等级", "财富", "人气", "魅力"])]
    body = {"class": "Node",
            # It shrinks to fit a wide screen's height (20:9).
            "props": {"percentPosition": [0.5, 0.5], "anchorPoint": [0.5, 0.5], "contentSize": PANEL,
                      "fitHeight": 0.94},
            "children": [shade(PANEL, [30, 20, 50], 235)] + tabs + [
                button(None, "onCloseButtonClicked", [960, 505], [56, 44], "X"),
                sprite("rankBar", [275, 460], contentSize=[500, 30]),
                {"class": "ScrollView", "member": "scrollview",
                 "props": {"position": [25, 95], "contentSize": VIEW, "direction": "vertical"}},
                sprite("rankIcon", [560, 460], contentSize=[40, 40]),
                label("nameTTF", [780, 460], "", 22),
                sprite("icon1", [600, 390], contentSize=[64, 64]),
                {"class": "Node", "member": "posNode", "props": {"position": [780, 250]}},
                button("infoBtn", "onLookButtonClicked", [620, 130], [110, 44], "信息"),
                button("visitBtn", "onVisitButtonClicked", [760, 130], [110, 44], "拜访"),
                button("addBtn", "onAddFriendButtonClicked", [900, 130], [110, 44], "加好友"),
                sprite("icon2", [70, 48], contentSize=[56, 56]),
                label("rankTTF", [200, 48], "", 22),
                sprite("needImg", [330, 48], contentSize=[40, 40]),
                sprite("needIcon", [380, 48], contentSize=[40, 40]),
                label("needTTF", [460, 48], "", 22)]}
    return layout("UIRankingLayer", None, [shade([1024, 768], [0, 0, 0], 150, percentContentSize=[1, 1]), body])


def newer_ranking_bar():
    height = VIEW[1] / 7
    return layout("rankingbar", [VIEW[0], height], [
        shade([VIEW[0], height - 4], [70, 44, 96], 220),
        button("cellButton", "onCellClicked", [VIEW[0] / 2, height / 2], [VIEW[0], height - 4]),
        sprite("cup", [24, height / 2], contentSize=[36, 36], visible=False),
        label(None, [60, height / 2], "", 18, tag=1),
        label(None, [110, height / 2], "", 18, tag=2, anchorPoint=[0, 0.5]),
        label(None, [400, height / 2], "", 18, tag=3, anchorPoint=[0, 0.5]),
    ])


def number_map():
    from make_club_assets import png  # noqa: E402
    write("img_NumberMap_1.png", png(12 * 44, 52, (250, 220, 90, 255)))


def ranking_sheet():
    from make_club_assets import sheet  # noqa: E402
    frames = ["phb_%03d.png" % n for n in [51, 52, 53, 54, 55, 56, 57, 58, 69, 70, 71, 72, 73, 75, 78, 80, 81]]
    sheet("phb", [(frame, 40, 40) for frame in frames], (220, 180, 60, 255))


if __name__ == "__main__":
    if not os.path.isdir(os.path.join(OUT, "ccbi")):
        sys.exit("no Resources/ccbi beside the script's repository")
    for name, content in [("frm_Ranking", ranking_window()), ("cell_RankingListItem", ranking_row()),
                          ("ranking", newer_ranking_window()), ("rankingbar", newer_ranking_bar())]:
        write(os.path.join("ccbi", name + ".ccbi"), json.dumps(content, ensure_ascii=False, indent=2) + "\n")
    ranking_sheet()
    number_map()
