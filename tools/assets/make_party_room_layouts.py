#!/usr/bin/env python3
"""Writes the party room's layouts and pictures that stand on the map.

- "ccbi/hint_PartyMoveTarget.ccbi": the tap marker (class "HintPartyMoveTargetLayer"), a small particle ring;
- "ccbi/hint_PartyPersonCircle.ccbi": the halo under the own avatar (class "ParticlePartyPersonCircleLayer",
  base "Layer"), a particle ring and a timeline "circle" it plays at once;
- "ccbi/hint_PartyLeave.ccbi": the leaving mark over an avatar (class "HintPartyLeaveLayer");
- "ccbi/hint_PartyPersonSelectMenu.ccbi": the guest menu (class "HintPartyPersonSelectMenuLayer") with the
  buttons btn_PrivateChat, btn_AddFriend and btn_ViewPerson and their handlers, 240 x 60;
- "ccbi/mlzmc.ccbi": the title badge (class "RoleAnimations"), one timeline per title "1" to "5";
- "img_Chat_Frame_Normal.png" and "img_Chat_Frame_Private.png": the chat bubbles' frames (111 x 60).
- "img_PartyGuide.png": the party guide's picture (its layout, "ccbi/frm_NewPlayerGuide.ccbi", is the club tip
  guide's, written by make_quest_layouts.py);
- "partyGuide.plist": the seven steps' texts under the keys "1" to "7";
- The outfits' party dances: every outfit layout of the "fashion" rows gets "tw3x" ... "tw5s", "lwx" and
  "lws" beside the timelines make_figure_assets.py writes (run that first; this adds only what is missing).

Placeholders of plain colours. Run from anywhere: python3 tools/assets/make_party_room_layouts.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_club_assets import OUT, png, write  # noqa: E402
from make_figure_assets import outfit_codes  # noqa: E402

PARTY_DANCES = ["tw2x", "tw2s"] + ["%s%s" % (d, s) for d in ("tw3", "tw4", "tw5", "lw") for s in ("x", "s")]


def doc(root, timelines=None, auto=None):
    d = {"format": "lumivane-layout", "version": 1, "root": root}
    if timelines is not None:
        d["timelines"] = timelines
    if auto:
        d["autoPlay"] = auto
    return json.dumps(d, ensure_ascii=False, indent=1) + "\n"


def particles(position):
    return {"class": "ParticleSystem", "props": {"position": position, "positionType": "free",
                                                 "totalParticles": 20, "duration": -1}}


def bob(node, seconds, values):
    step = seconds / (len(values) - 1)
    return {"node": node, "property": "position",
            "keyframes": [{"time": round(i * step, 4), "value": v} for i, v in enumerate(values)]}


def menu_button(member, handler, x, title):
    return {"class": "ControlButton", "member": member, "controlHandler": handler, "controlEvents": 32,
            "props": {"position": [x, 30], "anchorPoint": [0.5, 0.5], "preferredSize": [72, 48], "title": title,
                      "titleTTFSize": 16, "backgroundFile": "btn_common.png"}}


def main():
    write(os.path.join("ccbi", "hint_PartyMoveTarget.ccbi"),
          doc({"class": "HintPartyMoveTargetLayer", "base": "Layer", "props": {"contentSize": [0, 0]},
               "children": [particles([0, 0])]}))
    write(os.path.join("ccbi", "hint_PartyPersonCircle.ccbi"),
          doc({"class": "ParticlePartyPersonCircleLayer", "base": "Layer", "props": {"contentSize": [0, 0]},
               "children": [{"class": "Node", "id": "ring", "props": {"position": [0, 0]},
                             "children": [particles([0, 0])]}]},
              [{"name": "circle", "duration": 1.0, "next": "circle",
                "tracks": [bob("ring", 1.0, [[0, 0], [0, 2], [0, 0]])]}], "circle"))
    write(os.path.join("ccbi", "hint_PartyLeave.ccbi"),
          doc({"class": "HintPartyLeaveLayer", "base": "Layer", "props": {"contentSize": [0, 0]},
               "children": [{"class": "LabelTTF", "props": {"position": [0, 0], "anchorPoint": [0.5, 0.5],
                                                            "string": "离开", "fontName": "Helvetica",
                                                            "fontSize": 16}}]}))
    write(os.path.join("ccbi", "hint_PartyPersonSelectMenu.ccbi"),
          doc({"class": "HintPartyPersonSelectMenuLayer", "base": "Layer", "props": {"contentSize": [240, 60]},
               "children": [
                   {"class": "LayerColor", "props": {"contentSize": [240, 60], "color": [40, 24, 56], "opacity": 200}},
                   menu_button("btn_PrivateChat", "on_btn_PrivateChat", 40, "私聊"),
                   menu_button("btn_AddFriend", "on_btn_AddFriend", 120, "加好友"),
                   menu_button("btn_ViewPerson", "on_btn_ViewPerson", 200, "查看")]}))
    write(os.path.join("ccbi", "mlzmc.ccbi"),
          doc({"class": "RoleAnimations", "base": "Layer", "props": {"contentSize": [0, 0]},
               "children": [{"class": "Sprite", "id": "badge",
                             "props": {"file": "empty.png", "position": [0, 0], "scale": 4}}]},
              [{"name": str(level), "duration": 1.0, "next": str(level),
                "tracks": [bob("badge", 1.0, [[0, 0], [0, level], [0, 0]])]} for level in range(1, 6)]))
    # "frm_NewPlayerGuide.ccbi" is the club tip guide's layout too; make_quest_layouts.py writes it for both.
    write("img_PartyGuide.png", png(560, 120, (60, 20, 90, 230)))
    steps = ["欢迎来到派对！点击地面就能走动，点击座位就能坐下。", "这里是派对的编号和名称。", "这里显示派对房主。",
             "这里是派对剩余的时间。", "这里是你的金币和金钱。", "这里是你的派对积分和体力。",
             "点击这里和大家聊天，按住可以发送语音。"]
    entries = "".join("    <key>%d</key>\n    <string>%s</string>\n" % (n + 1, text) for n, text in enumerate(steps))
    write("partyGuide.plist", '<?xml version="1.0" encoding="UTF-8"?>\n'
          '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
          '<plist version="1.0">\n<dict>\n' + entries + '</dict>\n</plist>\n')
    write("img_Chat_Frame_Normal.png", png(111, 60, (250, 250, 250, 230)))
    write("img_Chat_Frame_Private.png", png(111, 60, (250, 210, 240, 230)))

    for code in outfit_codes():
        path = os.path.join(OUT, "ccbi", code + ".ccbi")
        with open(path, encoding="utf-8") as f:
            outfit = json.load(f)
        have = {t["name"] for t in outfit["timelines"]}
        for n, name in enumerate(PARTY_DANCES):
            if name in have:
                continue
            sway = 3 + n % 3
            outfit["timelines"].append({"name": name, "duration": 0.6, "next": name,
                                        "tracks": [bob("body", 0.6, [[-sway, 40], [sway, 43], [-sway, 40]])]})
        write(os.path.join("ccbi", code + ".ccbi"), json.dumps(outfit, ensure_ascii=False, indent=2) + "\n")


if __name__ == "__main__":
    if not os.path.isdir(os.path.join(OUT, "ccbi")):
        sys.exit("no Resources/ccbi beside the script's repository")
    main()
