#!/usr/bin/env python3
"""Writes the seasonal activity panels' layouts into Resources/ccbi/, each shaped as the activity window's
other panels (its area right of the tab column):

- "huodong3_xinnianxinqixiang.ccbi" ("UISpringActiveA"): the luxury "m_pGoldLabel", the close button and the
  list "m_pScrollView" (four cells a view); its cell "huodong3_xinnianxinqixiang_jiangli.ccbi"
  ("UISpringActiveACell"): the milestone picture, five tip buttons tagged 0 to 4, the claim button, the
  taken mark and the font label tagged 101;
- "huodong3_songhongbao_zhekou.ccbi" ("UISpringActiveB"): title, picture and the shop button;
- "huodong3_licai.ccbi" ("UISpringFinancial"): the seven gold labels, the claim button and the taken mark;
- "huodong3_naoyuanxiao.ccbi" ("UISpringYuanxiao"): the gift count, the claim button, six tip buttons tagged
  0 to 5 and the font label tagged 101;
- "huodong3_love.ccbi" ("UISpringLove"): the rose count, the four rose buttons, eight tip buttons tagged 0
  to 7 and the font label tagged 101;
- "huodong4_yurenjie.ccbi" ("UIFoolsDayLayer"): the node tagged 101 holding the fifteen markers tagged 0 to
  14 and both flags, the card count and the draw button;
- "huodong2_tamselpaihangbang.ccbi" ("UIRankActiveLayer"): a notice only;
- "huodong2_songjifen.ccbi" ("UISendIntegralLayer"): the balance "m_pScoreLabel", the recharge button, the
  nine exchange buttons, nine tip buttons tagged 1 to 9 and the font label tagged 11122233.
Run from anywhere: python3 tools/assets/make_seasonal_layouts.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_event_layouts import (AREA, AREA_X, area_background, button, centred, label, root, sprite,  # noqa: E402
                                write)

TOP = 430


def milestones_panel():
    view = {"class": "ScrollView", "member": "m_pScrollView",
            "props": {"position": [AREA_X + 10, 30], "contentSize": [AREA[0] - 20, 360], "direction": "vertical",
                      "bounce": True},
            "children": [{"class": "Layer", "props": {"contentSize": [AREA[0] - 20, 360]}}]}
    return root("UISpringActiveA", [centred([
        area_background(),
        label((AREA_X + 20, TOP), "新年豪华度", 22, anchor=(0, 0.5)),
        label((AREA_X + 300, TOP), "0", 22, member="m_pGoldLabel", anchor=(0, 0.5)),
        button((AREA_X + AREA[0] - 60, TOP), "X", "onCloseBtnClicked", size=(48, 40)),
        view])])


def milestone_cell():
    w, h = AREA[0] - 20, 90
    parts = [label((10, h - 14), "", 14, tag=101, anchor=(0, 0.5)),
             sprite((50, h / 2), (72, 72), member="m_pShowSprite")]
    parts += [button((130 + tag * 62, h / 2), "?", "onTipsBtnClicked", size=(52, 52), tag=tag) for tag in range(5)]
    parts += [button((w - 70, h / 2), "领取", "onClicked", size=(110, 44), member="m_pButton"),
              sprite((w - 70, h / 2), (60, 40), member="m_pRewardAFlagSprite", visible=False)]
    return root("UISpringActiveACell", parts, (w, h))


def discount_panel():
    return root("UISpringActiveB", [centred([
        area_background(),
        sprite((AREA_X + AREA[0] / 2, TOP - 10), (400, 50), member="m_pTitleSprite"),
        sprite((AREA_X + AREA[0] / 2, 240), (600, 240), member="m_pContentSprite"),
        button((AREA_X + AREA[0] / 2, 70), "去商店", "onClicked", size=(140, 48), member="m_pButton")])])


def financial_panel():
    parts = [area_background(), label((AREA_X + 20, TOP), "理财返利", 22, anchor=(0, 0.5))]
    for n in range(1, 8):
        parts.append(label((AREA_X + 40 + ((n - 1) % 4) * 160, 360 - ((n - 1) // 4) * 80), "0", 18,
                           member="m_pGoldLabel%d" % n, anchor=(0, 0.5)))
    parts += [button((AREA_X + AREA[0] / 2, 80), "领取", "onClicked", size=(140, 48), member="m_pButton"),
              sprite((AREA_X + AREA[0] / 2, 80), (80, 44), member="m_pRewardAFlagSprite", visible=False)]
    return root("UISpringFinancial", [centred(parts)])


def tips_row(count, first, y):
    return [button((AREA_X + 60 + i * 74, y), "?", "onTipsBtnClicked", size=(60, 60), tag=first + i)
            for i in range(count)]


def lantern_panel():
    return root("UISpringYuanxiao", [label((20, 20), "", 14, tag=101, anchor=(0, 0.5)), centred(
        [area_background(), label((AREA_X + 20, TOP), "闹元宵", 22, anchor=(0, 0.5)),
         label((AREA_X + 300, TOP), "0", 22, member="m_pCountLabel", anchor=(0, 0.5))]
        + tips_row(6, 0, 300)
        + [button((AREA_X + AREA[0] / 2, 80), "兑换", "onClicked", size=(140, 48), member="m_pButton")])])


def roses_panel():
    roses = [button((AREA_X + 100 + i * 160, 120), "%d朵" % n, "onRose%dClicked" % n, size=(130, 48),
                    member="m_pRose%dButton" % n) for i, n in enumerate([1, 9, 99, 214])]
    return root("UISpringLove", [label((20, 20), "", 14, tag=101, anchor=(0, 0.5)), centred(
        [area_background(), label((AREA_X + 20, TOP), "情人节玫瑰", 22, anchor=(0, 0.5)),
         label((AREA_X + 300, TOP), "0", 22, member="m_pFlowerCountLabel", anchor=(0, 0.5))]
        + tips_row(8, 0, 300) + roses)])


def fools_panel():
    markers = [sprite((AREA_X + 70 + (i % 5) * 130, 340 - (i // 5) * 90), (60, 60), tag=i) for i in range(15)]
    return root("UIFoolsDayLayer", [
        centred([area_background()] + markers + [
            sprite((AREA_X + 70, 340), (50, 50), member="m_pFlagSprite"),
            sprite((AREA_X + 70, 340), (50, 50), member="m_pFlagAnimationSprite", visible=False)], tag=101),
        centred([label((AREA_X + 20, TOP), "愚人节", 22, anchor=(0, 0.5)),
                 label((AREA_X + 300, TOP), "0", 22, member="m_pCardCountLabel", anchor=(0, 0.5)),
                 button((AREA_X + AREA[0] / 2, 60), "抽奖", "onClicked", size=(140, 48), member="m_pButton")])])


def ranking_notice_panel():
    return root("UIRankActiveLayer", [centred([
        area_background(), label((AREA_X + AREA[0] / 2, TOP), "Tamsel排行榜", 22),
        label((AREA_X + AREA[0] / 2, 240), "活动期间排行榜前列的玩家将获得丰厚奖励", 18)])])


def points_panel():
    amounts = [100, 300, 500, 1000, 3000, 5000, 10000, 30000, 50000]
    parts = [area_background(), label((AREA_X + 20, TOP), "积分兑换", 22, anchor=(0, 0.5)),
             label((AREA_X + 250, TOP), "0", 22, member="m_pScoreLabel", anchor=(0, 0.5)),
             button((AREA_X + AREA[0] - 90, TOP), "充值", "onClicked", size=(120, 44))]
    for i, n in enumerate(amounts):
        x, y = AREA_X + 80 + (i % 5) * 135, 330 - (i // 5) * 160
        parts += [button((x, y), "?", "onTipsBtnClicked", size=(60, 60), tag=i + 1),
                  button((x, y - 70), "%d" % n, "on%dClicked" % n, size=(110, 40))]
    return root("UISendIntegralLayer", [label((20, 20), "", 14, tag=11122233, anchor=(0, 0.5)), centred(parts)])


if __name__ == "__main__":
    write("huodong3_xinnianxinqixiang.ccbi", milestones_panel())
    write("huodong3_xinnianxinqixiang_jiangli.ccbi", milestone_cell())
    write("huodong3_songhongbao_zhekou.ccbi", discount_panel())
    write("huodong3_licai.ccbi", financial_panel())
    write("huodong3_naoyuanxiao.ccbi", lantern_panel())
    write("huodong3_love.ccbi", roses_panel())
    write("huodong4_yurenjie.ccbi", fools_panel())
    write("huodong2_tamselpaihangbang.ccbi", ranking_notice_panel())
    write("huodong2_songjifen.ccbi", points_panel())
