#!/usr/bin/env python3
"""Writes the older ranking window's layouts into Resources/ccbi/.

- "frm_Ranking.ccbi" ("RankingLayer"): the shared frame's content: four tabs on the left, the list
  "scr_EventContentArea" (ten rows a view) and its more-below mark, and on the right the tab's title, the
  chosen player's head, the own place "lab_RankPosition" and the visit, add and view buttons;
- the row "cell_RankingListItem.ccbi" ("CellRankingListItemLayer"): badge, place, name, value, and the row's
  button, which takes touch down and up inside (33) so a tap is told from a drag.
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


if __name__ == "__main__":
    if not os.path.isdir(os.path.join(OUT, "ccbi")):
        sys.exit("no Resources/ccbi beside the script's repository")
    for name, content in [("frm_Ranking", ranking_window()), ("cell_RankingListItem", ranking_row())]:
        write(os.path.join("ccbi", name + ".ccbi"), json.dumps(content, ensure_ascii=False, indent=2) + "\n")
