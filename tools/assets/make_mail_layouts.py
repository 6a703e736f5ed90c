#!/usr/bin/env python3
"""Writes the mailbox layouts of both generations into Resources/ccbi/.

Older mailbox (the shared frame's content; lists of seven rows a view):
- "frm_MailLetter.ccbi" ("MailLayer"): three tabs, delete-all, the list "scr_LetterArea" and its more-below mark;
- "frm_MailScrollViewLetter.ccbi", "frm_MailScrollViewMessage.ccbi", "frm_MailScrollViewSystem.ccbi": the
  tabbed form's tab contents;
- rows "cell_MailLetter.ccbi", "cell_MailMessage.ccbi", "cell_MailSystemLetter.ccbi", "cell_MailSystemMessage.ccbi";
- the conversation "frm_MailMessageRead.ccbi" (four bubbles a view) and its bubble "cell_MailMessageView.ccbi".

Newer mailbox (full screen; lists of four rows a view):
- "email_root.ccbi" ("UIEmailRootLayer"): three tabs and close; the tab contents "youjian_xinjian.ccbi",
  "email_msg_bg.ccbi" and "email_system_bg.ccbi" lie below the tabs;
- rows "email_letters.ccbi", "email_msg_cell.ccbi", "email_system_cell.ccbi", "email_systemtext_cell.ccbi";
- the conversation "email_msg_text.ccbi" and its bubble "email_msg_content.ccbi".

Lists are sized by the window's height, so they fit the 576-high design and the 768-high one; rows are no
higher than a row of their list at 576. Pictures are set by the code. Run it again after editing rather than
editing the files.
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "ccbi")


def write(name, root):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        json.dump({"format": "lumivane-layout", "version": 1, "root": root}, f, ensure_ascii=False, indent=2)
        f.write("\n")


def label(pos, text="", size=18, member=None, tag=None, anchor=(0.5, 0.5)):
    node = {"class": "LabelTTF", "props": {"position": list(pos), "anchorPoint": list(anchor), "string": text,
                                            "fontName": "Helvetica", "fontSize": size}}
    if member:
        node["member"] = member
    if tag is not None:
        node["props"]["tag"] = tag
    return node


def button(pos, title, handler, size=(120, 40), member=None):
    node = {"class": "ControlButton", "controlHandler": handler, "controlEvents": 32,
            "props": {"position": list(pos), "anchorPoint": [0.5, 0.5], "preferredSize": list(size),
                      "title": title, "titleTTF": "Helvetica", "titleTTFSize": 18, "titleColor": [255, 240, 210],
                      "backgroundFile": "btn_common.png"}}
    if member:
        node["member"] = member
    return node


def sprite(pos, size, member=None, tag=None, visible=True):
    node = {"class": "Sprite", "props": {"position": list(pos), "anchorPoint": [0.5, 0.5], "contentSize": list(size)}}
    if member:
        node["member"] = member
    if tag is not None:
        node["props"]["tag"] = tag
    if not visible:
        node["props"]["visible"] = False
    return node


def shade(size, colour=(24, 16, 40), opacity=220, pos=None, percent=False):
    props = {"color": list(colour), "opacity": opacity}
    if percent:
        props["percentContentSize"] = [1, 1]
    else:
        props["contentSize"] = list(size)
    if pos:
        props["position"] = list(pos)
    return {"class": "LayerColor", "props": props}


def top(children):
    """Children placed down from the window's top edge (negative y)."""
    return {"class": "Node", "props": {"percentPosition": [0, 1]}, "children": children}


def list_view(member, x=32, y=40, width=960, height=0.5625):
    return {"class": "ScrollView", "member": member,
            "props": {"position": [x, y], "percentContentSize": [width / 1024, height], "direction": "vertical",
                      "bounce": True},
            "children": [{"class": "Layer", "props": {"contentSize": [width, 324]}}]}


def root(cls, children, size=None):
    node = {"class": cls, "base": "Layer", "children": children}
    node["props"] = {"contentSize": list(size)} if size else {}
    return node


# ---- older mailbox ----
OLD_ROW = (960, 44)  # a seventh of the list at 576


def old_window():
    return root("MailLayer", [
        top([shade((1024, 680), pos=(0, -768)),
             label((512, -128), "邮件", 28),
             button((200, -178), "信件", "on_btn_Mail", size=(140, 48), member="btn_Mail"),
             button((350, -178), "留言", "on_btn_Message", size=(140, 48), member="btn_Message"),
             button((500, -178), "系统", "on_btn_System", size=(140, 48), member="btn_System"),
             button((860, -178), "全部删除", "on_btn_OnStepDelete", size=(140, 48), member="btn_OnStepDelete")]),
        list_view("scr_LetterArea"),
        sprite((512, 24), (32, 24), member="img_DownTagLeft", visible=False),
    ])


def old_tab(cls, handler):
    children = [list_view("scr_LetterArea"),
                {"class": "Layer", "member": "lay_Content", "props": {"contentSize": [1, 1]}}] if cls.endswith("LetterLayer") \
        else [list_view("scr_LetterArea")]
    delete = button((860, -178), "全部删除", handler, size=(140, 48), member="btn_OnStepDelete") if handler else \
        {"class": "ControlButton", "member": "btn_OnStepDelete",
         "props": {"position": [860, -178], "preferredSize": [140, 48], "title": "全部删除", "visible": False}}
    return root(cls, [top([delete])] + children)


def old_letter_row():
    w, h = OLD_ROW
    return root("CellMailLetterLayer", [
        shade(OLD_ROW, (40, 28, 60), 160),
        label((24, h / 2), "", 18, member="lab_LettleIndex"),
        sprite((70, h / 2), (40, 40), member="img_HeadPic"),
        label((170, h / 2), "", 18, member="lab_SenderNamer"),
        label((420, h / 2), "", 16, member="lab_SenderMessage"),
        label((640, h / 2), "", 16, member="lab_ItemName"),
        button((790, h / 2), "", "on_btn_Operation", size=(120, 40), member="btn_Operation"),
        button((900, h / 2), "忽略", "on_btn_Ignore", size=(90, 40), member="btn_Ignore"),
    ], OLD_ROW)


def old_message_row():
    w, h = OLD_ROW
    return root("CellMailMessageLayer", [
        shade(OLD_ROW, (40, 28, 60), 160),
        label((24, h / 2), "", 18, member="lab_MessageIndex"),
        sprite((70, h / 2), (40, 40), member="img_HeadPic"),
        label((300, h / 2), "", 18, member="lab_SenderMessage"),
        button((790, h / 2), "查看", "on_btn_Operation", size=(120, 40)),
        {"class": "ControlButton", "member": "btn_Ignore",
         "props": {"position": [900, h / 2], "preferredSize": [90, 40], "title": "忽略", "visible": False}},
    ], OLD_ROW)


def old_system_row(attachment):
    w, h = OLD_ROW
    if attachment:
        return root("CellMailSystemLetterLayer", [
            shade(OLD_ROW, (40, 28, 60), 160),
            label((24, h / 2), "", 18, member="lab_LettleIndex"),
            sprite((70, h / 2), (40, 40), member="img_HeadPic"),
            label((170, h / 2), "系统", 18, member="lab_SenderNamer"),
            label((440, h / 2), "", 16, member="lab_SenderMessage"),
            label((640, h / 2), "", 16, member="lab_ItemName"),
            button((790, h / 2), "领取", "on_btn_Operation", size=(120, 40)),
            {"class": "ControlButton", "member": "btn_Ignore",
             "props": {"position": [900, h / 2], "preferredSize": [90, 40], "title": "", "visible": False}},
        ], OLD_ROW)
    return root("CellMailSystemMessageLayer", [
        shade(OLD_ROW, (40, 28, 60), 160),
        label((24, h / 2), "", 18, member="lab_MessageIndex"),
        sprite((70, h / 2), (40, 40), member="img_HeadPic"),
        label((440, h / 2), "", 16, member="lab_SenderMessage"),
        button((790, h / 2), "删除", "on_btn_Ignore", size=(120, 40)),
    ], OLD_ROW)


def old_conversation():
    return root("MailMessageReadLayer", [
        top([shade((1024, 680), pos=(0, -768)),
             label((512, -128), "留言", 28),
             button((740, -178), "资料", "onCheckBtnClicked", size=(120, 48)),
             button((880, -178), "关闭", "onCloseBtnClicked", size=(120, 48))]),
        list_view("scr_LetterArea"),
    ])


def bubble(member, head_x, text_x, width, height):
    return {"class": "Layer", "member": member, "props": {"contentSize": [width, height]},
            "children": [sprite((head_x, height / 2), (56, 56), tag=2),
                         label((text_x, height / 2), "", 16, tag=4)]}


def old_bubble():
    return root("MailMessageViewLayer", [
        bubble("lay_Content_Left", 40, 360, 960, 80),
        bubble("lay_Content_Right", 920, 600, 960, 80),
    ], (960, 80))


# ---- newer mailbox ----
NEW_ROW = (900, 80)  # a quarter of the list at 576


def new_list(member):
    return list_view(member, x=62, y=60, width=900, height=0.5625)


def new_root():
    return root("UIEmailRootLayer", [
        shade(None, (20, 24, 48), 230, percent=True),
        top([label((512, -40), "邮箱", 28),
             button((300, -100), "信件", "onLettersBtnClicked", size=(140, 48), member="m_pLettersBtn"),
             button((450, -100), "留言", "onMessageBtnClicked", size=(140, 48), member="m_pMessageBtn"),
             button((600, -100), "系统", "onBlacklistBtnClicked", size=(140, 48), member="m_pBlackListBtn"),
             button((980, -40), "X", "onCloseBtnClicked", size=(48, 48))]),
    ])


def new_letters_tab():
    return root("UIEmailLettersLayer", [
        new_list("m_scrollView"),
        button((880, 28), "全部忽略", "onAllIgnoreBtnClicked", size=(140, 44), member="m_pDeleteButton"),
    ])


def new_letter_row():
    w, h = NEW_ROW
    return root("UIEmailLettersCellLayer", [
        shade(NEW_ROW, (36, 40, 72), 170),
        label((24, h / 2), "", 18, member="m_idLabel"),
        sprite((90, h / 2), (64, 64), member="m_playerIocnSprite"),
        label((200, h / 2 + 16), "", 18, member="m_nameLabel"),
        label((330, h / 2 - 16), "", 16, member="m_textLabel"),
        sprite((560, h / 2), (66, 66), member="m_pLettersIconBgSprite"),
        sprite((560, h / 2), (60, 60), member="m_lettersIconSprite"),
        button((700, h / 2), "", "onButtonAClicked", size=(120, 44), member="m_buttonA"),
        button((830, h / 2), "忽略", "onButtonBClicked", size=(100, 44), member="m_buttonB"),
    ], NEW_ROW)


def new_tab(cls):
    return root(cls, [new_list("m_pScrollView")])


def new_message_row():
    w, h = NEW_ROW
    return root("UIEmailMsgCellLayer", [
        shade(NEW_ROW, (36, 40, 72), 170),
        label((24, h / 2), "", 18, member="m_pIndexLabel"),
        sprite((90, h / 2), (64, 64), member="m_pPlayerIconSprite"),
        label((360, h / 2), "", 18, member="m_pTextLabel"),
        button((780, h / 2), "查看", "onLookBtnClicked", size=(120, 44)),
    ], NEW_ROW)


def new_conversation():
    return root("UIEmailMsgTextLayer", [
        shade(None, (16, 20, 40), 240, percent=True),
        top([sprite((90, -60), (64, 64), member="m_pPlayerIconSprite"),
             label((200, -50), "", 18, member="m_pLevelLabel"),
             label((360, -50), "", 18, member="m_pAddressLabel"),
             button((800, -50), "资料", "onCheckBtnClicked", size=(120, 44)),
             button((950, -50), "关闭", "onCloseBtnClicked", size=(100, 44))]),
        new_list("m_pScrollView"),
    ])


def new_bubble_side(member, head_x, text_x):
    w, h = NEW_ROW
    return {"class": "Node", "member": member, "props": {"contentSize": [w, h]},
            "children": [sprite((head_x, h / 2), (60, 60), tag=1),
                         {"class": "Node", "props": {"tag": 2, "contentSize": [w, h]},
                          "children": [label((text_x, h - 14), "", 14, tag=1), label((text_x, h / 2 - 8), "", 16, tag=2)]}]}


def new_bubble():
    return root("UIEmailMsgContentLayer", [
        new_bubble_side("m_pOwnerNode", 40, 320),
        new_bubble_side("m_pOtherNode", 860, 580),
    ], NEW_ROW)


def new_system_row(attachment):
    w, h = NEW_ROW
    children = [shade(NEW_ROW, (36, 40, 72), 170),
                label((24, h / 2), "", 18, member="m_pIndexLabel"),
                sprite((90, h / 2), (64, 64), member="m_pPlayerIconSprite"),
                label((380, h / 2), "", 16, member="m_pTextLabel")]
    if attachment:
        children += [sprite((620, h / 2), (60, 60), member="m_pIconSprite"),
                     label((680, h / 2 - 20), "", 16, member="m_pNumLabel"),
                     button((800, h / 2), "领取", "onButtonClicked", size=(120, 44))]
        return root("UIEmailSystemCellNode", children, NEW_ROW)
    children.append(button((800, h / 2), "删除", "onDeleteBtnClicked", size=(120, 44)))
    return root("UIEmailSystemTextCellNode", children, NEW_ROW)


if __name__ == "__main__":
    write("frm_MailLetter.ccbi", old_window())
    write("frm_MailScrollViewLetter.ccbi", old_tab("MailScrollViewLetterLayer", "on_btn_OnStepDelete"))
    write("frm_MailScrollViewMessage.ccbi", old_tab("MailScrollViewMessageLayer", None))
    write("frm_MailScrollViewSystem.ccbi", old_tab("MailScrollViewSystemLayer", "on_btn_OnStepDelete"))
    write("cell_MailLetter.ccbi", old_letter_row())
    write("cell_MailMessage.ccbi", old_message_row())
    write("cell_MailSystemLetter.ccbi", old_system_row(True))
    write("cell_MailSystemMessage.ccbi", old_system_row(False))
    write("frm_MailMessageRead.ccbi", old_conversation())
    write("cell_MailMessageView.ccbi", old_bubble())
    write("email_root.ccbi", new_root())
    write("youjian_xinjian.ccbi", new_letters_tab())
    write("email_letters.ccbi", new_letter_row())
    write("email_msg_bg.ccbi", new_tab("UIEmailMsgBgLayer"))
    write("email_msg_cell.ccbi", new_message_row())
    write("email_msg_text.ccbi", new_conversation())
    write("email_msg_content.ccbi", new_bubble())
    write("email_system_bg.ccbi", new_tab("UIEmailSystemBgLayer"))
    write("email_system_cell.ccbi", new_system_row(True))
    write("email_systemtext_cell.ccbi", new_system_row(False))
