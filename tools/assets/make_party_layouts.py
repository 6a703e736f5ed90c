#!/usr/bin/env python3
"""Writes the party room's window layouts into Resources/ccbi/.

- "msgbox_PartyBuyWine.ccbi" ("MsgboxPartyBuyWineLayer"): a bar counter's drink box, buy one or ten;
- "frm_PartyMsgHistory.ccbi" ("PartyMsgHistoryLayer"): the chat history with its target and send buttons;
- "cell_PartyHistoryVoiceChat.ccbi" ("CellPartyHistoryVoiceChatLayer"): a voice entry of a history row;
- "cell_PartyVoiceAnimation.ccbi" ("CellPartyVoiceAnimationLayer"): the recording animation;
- "cell_PartyVoiceChatFrame.ccbi" ("CellPartyVoiceChatFrameLayer"): the voice bubble over an avatar;
- "frm_PartyMain.ccbi" ("PartyMainLayer"): the room's HUD: the title and money along the top, the bowl panel
  on the right, the button row and the chat input row along the bottom, and the guide's marks (lay_GuideArea:
  tags 1 and 7, and 2 to 6 inside its child 2);
- "frm_PartyMemberList.ccbi" ("PartyMemberListLayer") and "frm_PartyInviteFriend.ccbi"
  ("PartyInviteFriendLayer"): strips of head cells "cell_PartyMemberListItem.ccbi" ("CellPartyMemberListItemLayer").

The windows open with "Default Timeline" and close with "Quit Timeline"; the voice cells play
"PlayAnimation Timeline". Everything fits the 576-high design and the 768-high one. Pictures are set by
the code. Run it again after editing rather than editing the files.
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "ccbi")


def write(name, root, timelines=None, auto="Default Timeline"):
    doc = {"format": "lumivane-layout", "version": 1}
    if timelines:
        doc["timelines"] = timelines
        if auto:
            doc["autoPlay"] = auto
    doc["root"] = root
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=2)
        f.write("\n")


def scale_track(name, duration, start, end):
    return {"name": name, "duration": duration, "next": "",
            "tracks": [{"node": "panel", "property": "scale",
                        "keyframes": [{"time": 0, "value": start}, {"time": duration, "value": end}]}]}


OPEN_CLOSE = [scale_track("Default Timeline", 0.2, 0.8, 1.0), scale_track("Quit Timeline", 0.2, 1.0, 0.8)]
PLAY = [scale_track("Default Timeline", 0.1, 1.0, 1.0), scale_track("PlayAnimation Timeline", 0.4, 1.0, 1.1)]


def label(pos, text="", size=18, member=None, anchor=(0.5, 0.5), visible=True):
    node = {"class": "LabelTTF", "props": {"position": list(pos), "anchorPoint": list(anchor), "string": text,
                                            "fontName": "Helvetica", "fontSize": size}}
    if member:
        node["member"] = member
    if not visible:
        node["props"]["visible"] = False
    return node


def button(pos, title, handler, size=(120, 40), member=None):
    node = {"class": "ControlButton", "controlHandler": handler, "controlEvents": 32,
            "props": {"position": list(pos), "anchorPoint": [0.5, 0.5], "preferredSize": list(size),
                      "title": title, "titleTTF": "Helvetica", "titleTTFSize": 18, "titleColor": [255, 240, 210],
                      "backgroundFile": "btn_common.png"}}
    if member:
        node["member"] = member
    return node


def sprite(pos, size, member=None, visible=True):
    node = {"class": "Sprite", "props": {"position": list(pos), "anchorPoint": [0.5, 0.5], "contentSize": list(size)}}
    if member:
        node["member"] = member
    if not visible:
        node["props"]["visible"] = False
    return node


def shade(size, colour=(24, 16, 40), opacity=220, pos=(0, 0)):
    return {"class": "LayerColor", "props": {"color": list(colour), "opacity": opacity, "contentSize": list(size),
                                             "position": list(pos)}}


def dim():
    return {"class": "LayerColor", "props": {"color": [0, 0, 0], "opacity": 150, "percentContentSize": [1, 1]}}


def scroll(member, pos, size, direction):
    return {"class": "ScrollView", "member": member,
            "props": {"position": list(pos), "contentSize": list(size), "direction": direction, "bounce": True},
            "children": [{"class": "Layer", "props": {"contentSize": list(size)}}]}


def panel(pos, size, children):
    """The animated body; its children are placed from its bottom-left corner."""
    return {"class": "Node", "id": "panel",
            "props": {"position": list(pos), "anchorPoint": [0.5, 0.5], "contentSize": list(size)},
            "children": children}


def root(cls, children, size=None):
    node = {"class": cls, "base": "Layer", "children": children}
    node["props"] = {"contentSize": list(size)} if size else {}
    return node


def buy_wine():
    w, h = 520, 320
    body = [shade((w, h)),
            sprite((70, 200), (110, 180), member="img_Secretary"),
            label((320, 280), "", 24, member="lab_WineName"),
            label((320, 235), "", 16, member="lab_DropItem"),
            label((320, 200), "", 16, member="lab_DrinkCount"),
            label((230, 130), "", 18, member="lab_CostOnce"),
            label((410, 130), "", 18, member="lab_CostTen"),
            button((230, 70), "买一次", "on_btn_PartyDrink1", size=(150, 48), member="btn_PartyDrink1"),
            button((410, 70), "买十次", "on_btn_PartyDrink10", size=(150, 48), member="btn_PartyDrink10"),
            button((w - 30, h - 30), "X", "on_btn_Close", size=(44, 44), member="btn_Close")]
    return root("MsgboxPartyBuyWineLayer", [dim(), {"class": "Node", "props": {"percentPosition": [0.5, 0.5]},
                                                    "children": [panel((0, 0), (w, h), body)]}])


def history():
    w, h = 900, 500
    body = [shade((w, h)),
            label((w / 2, h - 24), "聊天记录", 22),
            scroll("scr_PartyMsgList", (20, 80), (w - 40, h - 130), "vertical"),
            button((90, 40), "所有人", "on_btn_Target", size=(140, 48), member="btn_HistoryTarget"),
            {"class": "LabelTTF", "member": "lab_HistoryMessageText",
             "props": {"position": [450, 40], "anchorPoint": [0.5, 0.5], "string": "", "fontName": "Helvetica",
                       "fontSize": 20, "dimensions": [560, 40], "visible": False}},
            button((800, 40), "发送", "on_btn_Send", size=(140, 48), member="btn_HistorySend"),
            button((w - 30, h - 24), "返回", "on_btn_MoveBack", size=(80, 40))]
    return root("PartyMsgHistoryLayer", [{"class": "Node", "props": {"percentPosition": [0.5, 0.5]},
                                          "children": [panel((0, 0), (w, h), body)]}])


def history_voice():
    w, h = 120, 36
    return root("CellPartyHistoryVoiceChatLayer", [
        {"class": "Layer", "member": "lay_Content", "props": {"contentSize": [w, h]}, "children": [
            panel((w / 2, h / 2), (w, h), [
                button((w / 2, h / 2), "", "on_btn_VoiceChat", size=(w, h), member="btn_VoiceChat"),
                sprite((18, h / 2), (20, 24), member="img_VoiceTag"),
                label((w / 2 + 10, h / 2), "", 18, member="lab_Text")])]}], (w, h))


def voice_animation():
    return root("CellPartyVoiceAnimationLayer", [panel((100, 100), (200, 200), [
        shade((200, 200), (0, 0, 0), 160), sprite((100, 110), (80, 120)), label((100, 30), "录音中", 18)])], (200, 200))


def voice_frame():
    w, h = 110, 50
    return root("CellPartyVoiceChatFrameLayer", [panel((w / 2, h / 2), (w, h), [
        button((w / 2, h / 2), "", "on_btn_VoiceButton", size=(w, h), member="btn_VoiceButton")])], (w, h))


def strip(cls, children):
    w, h = 900, 240
    body = [shade((w, h)), scroll("scr_PartyMemberList", (20, 40), (w - 40, 150), "horizontal"),
            button((w - 30, h - 24), "返回", "on_btn_MoveBack", size=(80, 40))] + children
    return root(cls, [{"class": "Node", "props": {"percentPosition": [0.5, 0.3]},
                       "children": [panel((0, 0), (w, h), body)]}])


def member_cell():
    w, h = 100, 140
    return root("CellPartyMemberListItemLayer", [
        sprite((w / 2, 84), (96, 96), member="img_ItemChoose", visible=False),
        sprite((w / 2, 84), (80, 80), member="img_FriendHeadPic"),
        button((w / 2, 84), "", "on_btn_HeadBack", size=(84, 84), member="btn_HeadBack"),
        label((w / 2, 30), "", 14, member="lab_FriendName"),
        label((w / 2, 10), "", 12, member="lab_FriendLV")], (w, h))


def at(percent, children, member=None, cls="Node", size=None, tag=None):
    """A holder placed by a fraction of its parent (the window for the HUD's groups)."""
    node = {"class": cls, "props": {"percentPosition": list(percent)}, "children": children}
    if size:
        node["props"]["contentSize"] = list(size)
    if member:
        node["member"] = member
    if tag is not None:
        node["props"]["tag"] = tag
    return node


def mark(percent, size, tag, children=None):
    """A guide mark: an empty node the guide frames with its dark bands."""
    node = {"class": "Node", "props": {"percentPosition": list(percent), "anchorPoint": [0.5, 0.5],
                                       "contentSize": list(size), "tag": tag}}
    if children:
        node["children"] = children
    return node


def hud():
    top = at((0, 1), [
        shade((460, 70), opacity=180, pos=(0, -70)),
        label((12, -20), "", 18, member="lab_PartyID", anchor=(0, 0.5)),
        label((120, -20), "", 18, member="lab_PartyName", anchor=(0, 0.5)),
        label((12, -50), "", 16, member="lab_PartyCreater", anchor=(0, 0.5)),
        label((300, -50), "", 16, member="lab_PartyLeftTime", anchor=(0, 0.5))])
    money = at((1, 1), [
        shade((420, 70), opacity=180, pos=(-420, -70)),
        label((-400, -20), "", 16, member="lab_Coins", anchor=(0, 0.5)),
        label((-200, -20), "", 16, member="lab_Cash", anchor=(0, 0.5)),
        label((-400, -50), "", 16, member="lab_Integer", anchor=(0, 0.5)),
        label((-200, -50), "", 16, member="lab_HP", anchor=(0, 0.5))])
    bowl = {"class": "Layer", "member": "lay_ClickCoins", "props": {"contentSize": [220, 150], "position": [794, 220]},
            "children": [shade((220, 150), opacity=160),
                         sprite((110, 60), (200, 90), member="img_ClickCoinsDownMenu"),
                         label((110, 125), "", 16, member="lab_LeftTime"),
                         label((110, 20), "", 16, member="lab_PrizeCount"),
                         button((200, 125), "▼", "on_btn_DownMenu", size=(36, 36), member="btn_DownMenu")]}
    row = [("聊天", "on_btn_Chat", None), ("按住说话", "on_btn_VoiceChat", "btn_VoiceChat"),
           ("记录", "on_btn_ChatHistory", None), ("邀请", "on_btn_Invite", None), ("成员", "on_btn_MemberList", None),
           ("换派对", "on_btn_OtherParty", None), ("离开", "on_btn_QuitParty", None)]
    menu = [button((80 + 144 * i, 36), title, handler, size=(124, 48), member=member)
            for i, (title, handler, member) in enumerate(row)]
    menu += [sprite((80 + 144 * 2 + 52, 58), (28, 28), member="img_MessageCount", visible=False),
             label((80 + 144 * 2 + 52, 58), "", 14, member="lab_MessageCount"),
             sprite((80 + 144 * 2 - 52, 58), (20, 20), member="img_ChatHistoryAnimation", visible=False)]
    down = {"class": "Layer", "member": "lay_ContentDown", "props": {"contentSize": [1024, 160]}, "children": [
        {"class": "Layer", "member": "lay_Menu", "props": {"contentSize": [1024, 72]},
         "children": [shade((1024, 72), opacity=180)] + menu},
        {"class": "Layer", "member": "lay_ContentMsgInput", "props": {"contentSize": [1024, 72], "visible": False},
         "children": [shade((1024, 72), opacity=200),
                      button((90, 36), "所有人", "on_btn_Target", size=(140, 48), member="btn_Target"),
                      {"class": "LabelTTF", "member": "lab_MessageText",
                       "props": {"position": [512, 36], "anchorPoint": [0.5, 0.5], "string": "",
                                 "fontName": "Helvetica", "fontSize": 20, "dimensions": [640, 40],
                                 "visible": False}},
                      button((934, 36), "发送", "on_btn_Send", size=(140, 48), member="btn_Send")]}]}
    # The guide's marks: 1 the floor, 2 to 6 the title and money (inside 2), 7 the button row.
    guide = {"class": "Layer", "member": "lay_GuideArea", "props": {"percentContentSize": [1, 1]}, "children": [
        mark((0.5, 0.5), (400, 200), 1),
        {"class": "Node", "props": {"percentContentSize": [1, 1], "tag": 2}, "children": [
            mark((0.11, 0.965), (220, 40), 2), mark((0.11, 0.915), (220, 30), 3), mark((0.37, 0.915), (160, 30), 4),
            mark((0.8, 0.965), (400, 40), 5), mark((0.8, 0.915), (400, 30), 6)]},
        mark((0.5, 0.06), (1000, 60), 7)]}
    return root("PartyMainLayer", [guide, top, money, bowl, down])


def main():
    write("frm_PartyMain.ccbi", hud())
    write("msgbox_PartyBuyWine.ccbi", buy_wine())
    write("frm_PartyMsgHistory.ccbi", history(), OPEN_CLOSE)
    write("cell_PartyHistoryVoiceChat.ccbi", history_voice(), PLAY, auto=None)
    write("cell_PartyVoiceAnimation.ccbi", voice_animation(), PLAY)
    write("cell_PartyVoiceChatFrame.ccbi", voice_frame(), PLAY, auto=None)
    write("frm_PartyMemberList.ccbi", strip("PartyMemberListLayer", []), OPEN_CLOSE)
    write("frm_PartyInviteFriend.ccbi", strip("PartyInviteFriendLayer", [
        {"class": "LabelTTF", "member": "lab_InviteMsg",
         "props": {"position": [330, 24], "anchorPoint": [0.5, 0.5], "string": "", "fontName": "Helvetica",
                   "fontSize": 18, "dimensions": [520, 30], "visible": False}},
        button((760, 24), "邀请", "on_btn_Invite", size=(140, 40))]), OPEN_CLOSE)
    write("cell_PartyMemberListItem.ccbi", member_cell())


if __name__ == "__main__":
    main()
