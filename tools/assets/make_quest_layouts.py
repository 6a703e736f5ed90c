#!/usr/bin/env python3
"""Writes the quest book's and the club tip guide's layouts, pictures and texts into Resources/.

What it writes (placeholders of plain colours; the game reads names, sizes and handlers, never pixels):
- "ckbutton.plist" (format 2) over the picture "ckbutton.pvr.ccz" (a header only, with its ".size" side
  file, as the premises pictures): the quick-jump button frames "btn_Quickto_Wine_1.png" ... of the task
  list and "renwu_035.png" ... of the newer task page, which the task windows load and drop again;
- "ck_001.png", the quest book's backing picture, "img_QuestChoose.png", the task list's selection bar,
  and "img_GuideText.png", the tip text's backing (the tip guide's last picture, "img_Guide.png", is the party
  room's waiting picture, written by make_party_assets.py);
- "ccbi/frm_QuestFrame.ccbi" (class "QuestFrameLayer"), "ccbi/frm_QuestContent.ccbi" ("QuestContentLayer")
  and "ccbi/frm_NewPlayerGuide.ccbi" ("NewPlayerGuideLayer");
- "guide.plist", the ten tip texts under the keys "0" to "9". The tips' targets are the tagged children of
  "lay_GuideArea" in the hand-kept "ccbi/frm_MainUI.ccbi".

Geometry: the quest book fills the window under the shared frame's title bar (88 high): the tabs and the
refresh keep their distance to the top, the task list (984 x 380) stands 20 above the bottom, so it fits
the 576-high design and the 768-high one alike. The claim, gold and quick buttons are children of
"img_RewardBackground", where the window puts its two pointing arrows at their positions. The tip layer's
text sits inside "img_Background", which the tip raises above its darkening together with "btn_Jump".

Run from anywhere: python3 tools/assets/make_quest_layouts.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_club_assets import OUT, ccz, png, write  # noqa: E402
from make_decorate_assets import button, label, layout, shade, sprite, under_title_bar  # noqa: E402

QUICK = ["Wine", "Expand", "Levelup", "Decorate", "Party", "Friend", "Hire", "Store", "GetCard", "StarCard",
         "Secretary", "Depot", "Clothing", "SelfInformation"]
TIPS = [
    "这是你的头像，点击可以查看个人信息",
    "这里是你的等级、经验和体力",
    "这里是你的豪华度、钞票、金币和积分",
    "快捷栏：把常用的功能放在这里",
    "喇叭：向所有玩家广播消息",
    "交换：输入兑换码领取礼物",
    "任务：完成任务可以获得丰厚奖励",
    "菜单：商店、仓库、酒水、雇佣都在这里",
    "客人们会来夜店喝酒跳舞，为你赚钱",
    "布置你的夜店，让它越来越豪华吧！",
]


def quick_sheet():
    frames = [("btn_Quickto_%s_%d.png" % (name, state), 120, 48) for name in QUICK for state in (1, 2)]
    # The newer task page's quick-button frames.
    frames += [("renwu_%03d.png" % n, 120, 48) for n in list(range(35, 47)) + [48, 49, 50, 51]]
    width, height = sum(w for _, w, _ in frames), max(h for _, _, h in frames)
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>", "<key>frames</key>", "<dict>"]
    x = 0
    for frame, w, h in frames:
        lines += ["    <key>%s</key>" % frame, "<dict>",
                  "    <key>frame</key><string>{{%d,0},{%d,%d}}</string>" % (x, w, h),
                  "    <key>offset</key><string>{0,0}</string>",
                  "    <key>rotated</key><false/>",
                  "    <key>sourceColorRect</key><string>{{0,0},{%d,%d}}</string>" % (w, h),
                  "    <key>sourceSize</key><string>{%d,%d}</string>" % (w, h), "</dict>"]
        x += w
    lines += ["</dict>", "<key>metadata</key>", "<dict>", "    <key>format</key><integer>2</integer>",
              "    <key>textureFileName</key><string>ckbutton.pvr.ccz</string>",
              "    <key>size</key><string>{%d,%d}</string>" % (width, height), "</dict>", "</dict>", "</plist>"]
    write("ckbutton.plist", "\n".join(lines) + "\n")
    write("ckbutton.pvr.ccz", ccz(width, height))
    write("ckbutton.pvr.ccz.size", "%d %d\n" % (width, height))


def quest_frame():
    content = {"class": "Layer", "member": "lay_Content", "props": {"position": [20, 20], "contentSize": [984, 380]}}
    return layout("QuestFrameLayer", None, [
        under_title_bar([shade([1024, 680], [24, 16, 40], 220, position=[0, -768]),
                         sprite(None, [512, -130], file="ck_001.png"),
                         label(None, [130, -130], "任务", 28),
                         button("btn_MainQuest", "on_btn_MainQuest", [320, -130], [140, 48], "主线任务"),
                         button("btn_DailyQuest", "on_btn_DailyQuest", [470, -130], [140, 48], "日常任务"),
                         button("btn_FreeRefresh", "on_btn_FreeRefresh", [800, -130], [140, 48], "免费刷新"),
                         label("lab_LeftChance", [920, -130], "剩余0次", 16)]),
        content,
    ])


def quest_content():
    rows = [290 - 62 * i for i in range(5)]
    children = [shade([984, 380], [40, 24, 60], 200),
                sprite("img_MenuChooseLong", [140, rows[0]], file="img_QuestChoose.png")]
    for i, y in enumerate(rows, start=1):
        children.append(button("btn_Quest_%d" % i, "on_btn_Quest_%d" % i, [140, y], [240, 54], ""))
        children.append(sprite("img_QuestCompleteHint_%d" % i, [245, y], visible=False))
    children += [
        label("lab_QuestTarget", [620, 350], "", 22),
        label("lab_QuestInformation", [620, 290], "", 16, dimensions=[560, 70]),
        {"class": "Scale9Sprite", "member": "img_RewardBackground",
         "props": {"file": "btn_common.png", "position": [620, 125], "preferredSize": [660, 200]},
         "children": [
             sprite("img_OtherRewardIcon", [60, 150]),
             label("lab_QuestRewardCash", [220, 170], "", 16),
             label("lab_QuestRewardExp", [220, 135], "", 16),
             label("lab_OtherRewardInformation", [470, 150], "", 16),
             label("lab_QuestProgress", [330, 100], "", 18),
             button("btn_CompleteQuest", "on_btn_CompleteQuest", [110, 40], [150, 48], "领取奖励"),
             button("btn_UseCoinCompleteQuest", "on_btn_UseCoinCompleteQuest", [330, 40], [170, 48], "金币完成"),
             button("btn_Qucikto", "on_btn_Qucikto", [550, 40], [150, 48], "前往"),
         ]},
    ]
    return layout("QuestContentLayer", [984, 380], children)


def tip_layer():
    return layout("NewPlayerGuideLayer", None, [
        {"class": "Sprite", "member": "img_Background",
         "props": {"file": "img_GuideText.png", "percentPosition": [0.5, 0.16]},
         "children": [label("lab_Msg", [350, 40], "", 18, dimensions=[660, 60])]},
        button("btn_Jump", "on_btn_Jump", [0, 0], [120, 48], "跳过", percentPosition=[0.92, 0.9]),
    ])


def texts():
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>"]
    for i, text in enumerate(TIPS):
        lines.append("    <key>%d</key><string>%s</string>" % (i, text))
    lines += ["</dict>", "</plist>"]
    write("guide.plist", "\n".join(lines) + "\n")


def main():
    quick_sheet()
    write("ck_001.png", png(600, 60, (90, 60, 140, 255)))
    write("img_GuideText.png", png(700, 80, (250, 240, 210, 255)))
    write("img_QuestChoose.png", png(250, 58, (250, 200, 80, 255)))
    texts()
    for name, content in [("frm_QuestFrame", quest_frame()), ("frm_QuestContent", quest_content()),
                          ("frm_NewPlayerGuide", tip_layer())]:
        write(os.path.join("ccbi", name + ".ccbi"), json.dumps(content, ensure_ascii=False, indent=2) + "\n")


if __name__ == "__main__":
    if not os.path.isdir(os.path.join(OUT, "ccbi")):
        sys.exit("no Resources/ccbi beside the script's repository")
    main()
