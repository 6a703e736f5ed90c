#!/usr/bin/env python3
"""Writes the layouts of the windows only the new-player guide reaches into Resources/ccbi/.

What it writes (the game reads names, sizes and handlers, never pixels):
- the backpack: "beibao.ccbi" (class "UIBackPackLayer", a name of our choosing), its props cell "daoju.ccbi"
  ("UIBackPackItemCellLayer"), material cell "cailiao.ccbi" ("UIBackPackCellLayer") and sell box
  "beibao_maichu_tishikuang.ccbi" ("UIBackPackSellBoxLayer");
- dress-up: "huanzhuang.ccbi" ("UIDressUpLayer", a name of our choosing) and its cell "zbwuping.ccbi"
  ("UIDressUpCellLayer");
- the newer task windows: "renwu_bg.ccbi" ("UITaskRootLayer", a name of our choosing), its list page
  "renwu.ccbi" ("UITaskSpecialLayer") and the three-task page "renwu_putong.ccbi" ("UITaskNormalLayer", a
  name of our choosing);
- the guide dialog "xszd.ccbi" ("MsgBoxGuide": one page per sub-step that shows a page, tagged by the
  sub-step, page 101 with the start and skip buttons and the only one visible), the older guide's box
  "guidebox.ccbi" (the same, for its sub-steps; page 1 holds the two buttons) and the help popup
  "xinshou_help.ccbi" ("UIGuideHelpLayer", a name of our choosing).

Geometry: the windows are centred boxes of at most 900 x 520, so they fit the 1024 x 576 design and the
1024 x 768 one. The grids are 800 wide and 360 high: the backpack shows three rows of two 400 x 120 cells,
dress-up two rows of four 200 x 180 cells. On the list pages the finish and quick buttons are children of
"m_pBgSprite", where the page puts its two hands at their positions.

Run from anywhere: python3 tools/assets/make_guide_window_layouts.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_club_assets import OUT, write  # noqa: E402
from make_decorate_assets import button, label, layout, shade, sprite  # noqa: E402

# The last page of each of the new-player guide's thirteen steps: sub-steps from the step's first up to
# it show a page of the dialog.
LAST_PAGES = [107, 210, 305, 410, 502, 602, 706, 808, 905, 1002, 1103, 1205, 1303]


def centred(cls, size, children):
    """A full-window root with a box of that size in its middle; children are placed in the box."""
    # The box shrinks to fit a wide screen's height (20:9).
    box = {"class": "Node", "props": {"percentPosition": [0.5, 0.5], "contentSize": size,
                                      "anchorPoint": [0.5, 0.5], "fitHeight": 0.94},
           "children": [shade(size, [30, 20, 50], 235)] + children}
    return layout(cls, None, [box])


def grid(member, x, y):
    return {"class": "ScrollView", "member": member,
            "props": {"position": [x, y], "contentSize": [800, 360], "direction": "vertical"}}


def backpack():
    return centred("UIBackPackLayer", [880, 500], [
        label(None, [440, 470], "背包", 26),
        button("p", "onPropsBtnClicked", [150, 420], [140, 44], "道具"),
        button("r", "onRewardBtnClicked", [300, 420], [140, 44], "奖励"),
        button("m", "onMaterialBtnClicked", [450, 420], [140, 44], "材料"),
        button("c", "onClosedBtnClicked", [830, 460], [60, 44], "X"),
        grid("v", 40, 30),
    ])


def props_cell():
    return layout("UIBackPackItemCellLayer", [400, 120], [
        shade([396, 116], [64, 40, 88], 220, position=[2, 2]),
        sprite("i", [60, 60]),
        label("t", [200, 96], "", 18),
        label("n", [360, 96], "x0", 16),
        label("m_pTextLabel", [200, 60], "", 14, dimensions=[200, 40]),
        button("m_pUseBtn", "onButtonClicked", [180, 22], [100, 36], "使用"),
        button(None, "onSellBtnClicked", [310, 22], [100, 36], "出售"),
    ])


def material_cell():
    return layout("UIBackPackCellLayer", [400, 120], [
        shade([396, 116], [64, 40, 88], 220, position=[2, 2]),
        sprite("i", [60, 60]),
        label("t", [200, 96], "", 18),
        label("n", [360, 96], "x0", 16),
        label("m_pTextLabel", [200, 60], "", 14, dimensions=[200, 40]),
        button(None, "onSellButtonClicked", [180, 22], [100, 36], "出售"),
        button(None, "onGiveButtonClicked", [310, 22], [100, 36], "赠送"),
    ])


def sell_box():
    return centred("UIBackPackSellBoxLayer", [420, 300], [
        sprite("m_iconSprite", [80, 220]),
        label("m_nameLabel", [240, 250], "", 20),
        label("m_priceLabel", [240, 210], "0", 16),
        button(None, "onMinusBtnClicked", [110, 150], [56, 44], "-"),
        label("m_countLabel", [210, 150], "1", 20),
        button(None, "onAddBtnClicked", [310, 150], [56, 44], "+"),
        button(None, "onMaxBtnClicked", [380, 150], [56, 44], "最大"),
        label("m_totalPriceLabel", [210, 100], "0", 18),
        button(None, "onOkBtnClicked", [120, 40], [120, 44], "确定"),
        button(None, "onCancelBtnClicked", [300, 40], [120, 44], "取消"),
        button(None, "onClosedBtnClicked", [390, 280], [44, 36], "X"),
    ])


def dress_up():
    return centred("UIDressUpLayer", [880, 500], [
        label(None, [440, 480], "换装", 26),
        sprite("m_iconSprite", [90, 300]),
        label("m_charmLabel", [90, 200], "0", 18),
        button("m_replaceBtn", "onReplaceBtnClicked", [90, 120], [130, 44], "换上"),
        button("m_askforBtn", "onAskForBtnClicked", [90, 60], [130, 44], "索要"),
        button("m_pCloseButton", "onClosedBtnClicked", [850, 470], [44, 40], "X"),
        {"class": "ScrollView", "member": "m_ScrollView",
         "props": {"position": [180, 60], "contentSize": [680, 360], "direction": "vertical"}},
    ])


def dress_up_cell():
    return layout("UIDressUpCellLayer", [170, 180], [
        shade([166, 176], [64, 40, 88], 220, position=[2, 2]),
        button("m_pButton", "onButtonClicked", [85, 90], [166, 176], ""),
        sprite("m_iconSprite", [85, 100]),
        label("m_nameLabel", [85, 20], "", 16),
        sprite("m_selectedSprite", [85, 90], visible=False),
        sprite("m_lockSprite", [140, 150], visible=False),
    ])


def task_root():
    return centred("UITaskRootLayer", [900, 520], [
        label(None, [450, 495], "任务", 26),
        button("m_specialBtn", "onSpecialBtnClicked", [140, 460], [150, 44], "主线任务"),
        button("m_normalBtn", "onNormalBtnClicked", [300, 460], [150, 44], "日常任务"),
        button("m_pRefreshBtn", "onRefreshBtnClicked", [640, 460], [140, 44], "免费刷新"),
        label("m_pRefreshCountLabel", [760, 460], "(0次)", 16),
        button("m_pCloseBtn", "onCloseBtnClicked", [860, 495], [60, 40], "X"),
    ])


def task_page(cls, letters, quick):
    rows = [370 - 66 * i for i in range(len(letters))]
    children = [shade([860, 420], [40, 24, 60], 200, position=[20, 10])]
    for letter, y in zip(letters, rows):
        children.append(button("m_button" + letter, "onButton%sClicked" % letter, [150, y], [240, 56], ""))
        children.append(label("m_label" + letter, [150, y], "", 18))
        children.append(sprite("m_spriteComplete" + letter, [255, y], visible=False))
    back_children = [
        sprite("m_spriteRewardA", [60, 150]), label("m_labelRewardA", [120, 150], "+0", 16),
        sprite("m_spriteRewardB", [220, 150]), label("m_labelRewardB", [280, 150], "+0", 16),
        sprite("m_spriteRewardC", [380, 150]), label("m_labelRewardC", [470, 150], "", 16),
        label("m_countLabel", [300, 100], "0/0", 18),
        button("m_completeBtn", "onCompleteBtnClicked", [90, 40], [150, 48], "领取奖励"),
        button("m_pCompleteBtnWithGold", "onCompleteWithMoneyBtnClicked", [290, 40], [170, 48], "金币完成"),
    ]
    if quick:
        back_children.append(button("m_pQuickBtn", "onQuickBtnClicked", [490, 40], [150, 48], "前往"))
    children += [
        label("m_labelTitle", [600, 390], "", 22),
        label("m_labelContent", [600, 320], "", 16, dimensions=[480, 70]),
        {"class": "Sprite", "member": "m_pBgSprite",
         "props": {"file": "img_QuestChoose.png", "position": [420, 140], "scale": 1},
         "children": back_children},
    ]
    page = layout(cls, [900, 440], children)
    page["root"]["props"]["position"] = [62, 40]  # inside the task window's box
    return page


def dialog():
    pages = []
    for step, last in enumerate(LAST_PAGES, start=1):
        for page in range(step * 100 + 1, last + 1):
            children = [label(None, [300, 80], "新手引导 %d" % page, 18)]
            if page == 101:
                children += [button(None, "onStartGuideClicked", [200, 30], [140, 44], "开始"),
                             button(None, "onSkipGuideClicked", [400, 30], [140, 44], "跳过")]
            pages.append({"class": "Node", "props": {"tag": page, "visible": page == 101,
                                                     "contentSize": [600, 160]},
                          "children": children})
    return layout("MsgBoxGuide", [600, 160], [shade([600, 160], [250, 240, 210], 230)] + pages)


# The last page of each of the older guide's first six steps (its steps 7 and 8 show none); step 1's
# sub-steps count from 1, the others from (step - 1) x 100 + 1.
OLDER_LAST_PAGES = [11, 112, 228, 311, 405, 506]


def older_box():
    pages = []
    for step, last in enumerate(OLDER_LAST_PAGES, start=1):
        for page in range(1 if step == 1 else (step - 1) * 100 + 1, last + 1):
            children = [label(None, [300, 80], "引导 %d" % page, 18)]
            if page == 1:
                children += [button(None, "onStartGuideClicked", [200, 30], [140, 44], "开始"),
                             button(None, "onSkipGuideClicked", [400, 30], [140, 44], "跳过")]
            pages.append({"class": "Node", "props": {"tag": page, "visible": False, "contentSize": [600, 160]},
                          "children": children})
    return layout("MsgBoxGuide", [600, 160], [shade([600, 160], [230, 240, 250], 230)] + pages)


def help_popup():
    return centred("UIGuideHelpLayer", [420, 260], [
        label(None, [210, 170], "按照提示操作，就能学会经营夜店", 18, dimensions=[380, 80]),
        button(None, "onOkClicked", [210, 50], [140, 44], "确定"),
    ])


def main():
    for name, content in [("beibao", backpack()), ("daoju", props_cell()), ("cailiao", material_cell()),
                          ("beibao_maichu_tishikuang", sell_box()), ("huanzhuang", dress_up()),
                          ("zbwuping", dress_up_cell()), ("renwu_bg", task_root()),
                          ("renwu", task_page("UITaskSpecialLayer", "ABCDE", True)),
                          ("renwu_putong", task_page("UITaskNormalLayer", "ABC", False)),
                          ("xszd", dialog()), ("guidebox", older_box()), ("xinshou_help", help_popup())]:
        write(os.path.join("ccbi", name + ".ccbi"), json.dumps(content, ensure_ascii=False, indent=2) + "\n")


if __name__ == "__main__":
    if not os.path.isdir(os.path.join(OUT, "ccbi")):
        sys.exit("no Resources/ccbi beside the script's repository")
    main()
