#!/usr/bin/env python3
"""Writes the own profile's, the photo album's and the share box's layouts and their sheet into Resources/.

What it writes (placeholders of plain colours; the game reads names, sizes and handlers, never pixels):
- "ProfileUI.plist" over "ProfileUI.png": the album's empty frame "img_Photo_Back.png" (160 x 120) and the
  share box's ticked and unticked service frames "fx_001.png" ... "fx_008.png";
- "shezhi.plist" over "shezhi.png": the settings page's switch frames "sz_015.png" (on) and "sz_016.png" (off);
- "ccbi/frm_SelfInformation.ccbi" ("SelfInformationLayer"): a 760 x 480 panel in the middle of the window
  with the texts, the two drop-down lists (hidden scroll views of 200 x 160, four rows each), the head
  picture, the VIP badge, the hidden upload mark and the six buttons;
- "ccbi/cell_CitySelect.ccbi" ("CellCitySelectLayer"): a 200 x 40 row whose button reports touch-down and
  touch-up-inside;
- "ccbi/frm_SelfPhotoAlbum.ccbi" ("SelfPhotoAlbumLayer"): "img_Background" (760 x 440) with eight slot
  nodes tagged 1 to 8, each holding the photo (tag 1), its delete (tag 2) and add (tag 3) buttons;
- "ccbi/msgbox_Share.ccbi" ("MsgBoxForShareMessage"): the share text, the four service buttons, send and
  close;
- "ccbi/set_player_info_root.ccbi" ("UISetPlayerInfoRootLayer"): the older profile's frame with its two tabs
  and close; "ccbi/set_player_info.ccbi" ("UISetPlayerInfoLayer"): its page with the figures, the three bars,
  the phone and introduction labels the boxes lie over, and the city, save, VIP and three closed buttons;
  the page's sex flags "img_Sex_Male.png" and "img_Sex_Female.png" are frames of "ProfileUI.plist";
- "rect_clip_sprite.png" (300 x 200): the clip trial layer's frame; its picture "barMain.jpg" comes from
  make_named_pictures.py.
Every panel is centred and fits the 576-high design as well as the 768-high one.

Run from anywhere: python3 tools/assets/make_profile_layouts.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_club_assets import OUT, sheet, write  # noqa: E402
from make_club_assets import png  # noqa: E402
from make_decorate_assets import button, label, layout, shade, sprite  # noqa: E402

TAP = 33  # touch down | touch up inside


def centred(size, children):
    # The box shrinks to fit a wide screen's height (20:9).
    return {"class": "Node", "props": {"percentPosition": [0.5, 0.5], "anchorPoint": [0.5, 0.5], "contentSize": size,
                                       "fitHeight": 0.94},
            "children": children}


def drop_list(member, position):
    return {"class": "ScrollView", "member": member,
            "props": {"position": position, "contentSize": [200, 160], "direction": "vertical", "visible": False},
            "children": [{"class": "Layer", "props": {"contentSize": [200, 160]}}]}


def profile():
    rows = [("姓名", "lab_Name", 400), ("性别", "lab_Sex", 360), ("电话", "lab_Phone", 320),
            ("被赞", "lab_TodayByPraise", 280), ("酒水销量", "lab_WinePurchase", 240),
            ("客流量", "lab_Passanger", 200), ("酒水可售", "lab_WineLast", 160)]
    panel = [shade([760, 480], [40, 24, 56], 230), label(None, [380, 450], "个人信息", 24)]
    for title, member, y in rows:
        panel.append(label(None, [240, y], title, 18, anchorPoint=[0, 0.5]))
        extra = {"dimensions": [180, 30]} if member == "lab_Phone" else {}
        panel.append(label(member, [340, y], "", 18, anchorPoint=[0, 0.5], **extra))
    panel += [
        label(None, [540, 400], "省份", 18, anchorPoint=[0, 0.5]),
        label("lab_Province", [600, 400], "", 18, anchorPoint=[0, 0.5]),
        button("btn_ProvinceCombo", "on_btn_ProvinceCombo", [720, 400], [50, 36], "▼"),
        label(None, [540, 350], "城市", 18, anchorPoint=[0, 0.5]),
        label("lab_City", [600, 350], "", 18, anchorPoint=[0, 0.5]),
        button("btn_CityCombo", "on_btn_CityCombo", [720, 350], [50, 36], "▼"),
        label(None, [240, 120], "签名", 18, anchorPoint=[0, 0.5]),
        label("lab_SelfSign", [340, 120], "", 18, anchorPoint=[0, 0.5], contentSize=[380, 30]),
        sprite("img_PlayerHeadPic", [110, 360], contentSize=[120, 120]),
        sprite("img_VipTag", [110, 280]),
        button("btn_ChangeHead", "on_btn_ChangeHead", [110, 230], [140, 44], "更换头像"),
        button("btn_ViewPhotoAlbum", "on_btn_ViewPhotoAlbum", [110, 170], [140, 44], "相册"),
        button("btn_Save", "on_btn_Save", [300, 50], [160, 52], "保存"),
        button("btn_Close", "on_btn_Close", [720, 450], [50, 50], "×"),
        drop_list("scr_ProvinceArea", [520, 220]),
        drop_list("scr_CityArea", [520, 170]),
        {"class": "LayerColor", "member": "lay_Upload",
         "props": {"contentSize": [140, 40], "position": [40, 420], "color": [0, 0, 0], "opacity": 160,
                   "visible": False},
         "children": [label(None, [70, 20], "上传中…", 16)]},
    ]
    return layout("SelfInformationLayer", None, [shade([1024, 768], [0, 0, 0], 120, percentContentSize=[1, 1]),
                                                 centred([760, 480], panel)])


def city_row():
    return layout("CellCitySelectLayer", [200, 40], [
        button(None, "on_btn_CitySelect", [100, 20], [196, 38], "", events=TAP),
        label("lab_CityName", [100, 20], "", 18)])


def album():
    slots = []
    for n in range(1, 9):
        column, row = (n - 1) % 4, (n - 1) // 4
        slots.append({"class": "Node", "props": {"tag": n, "contentSize": [160, 170],
                                                 "position": [30 + column * 180, 220 - row * 190]},
                      "children": [{"class": "Sprite", "props": {"tag": 1, "spriteFrame": "img_Photo_Back.png",
                                                                 "position": [80, 105]}},
                                   button(None, "on_btn_DeletePhoto", [80, 20], [100, 36], "删除", tag=2),
                                   button(None, "on_btn_AddPhoto", [80, 105], [80, 80], "+", tag=3)]})
    background = {"class": "Sprite", "member": "img_Background",
                  "props": {"file": "empty.png", "contentSize": [760, 440], "anchorPoint": [0, 0]},
                  "children": [shade([760, 440], [40, 24, 56], 230), label(None, [380, 420], "相册", 24)] + slots}
    return layout("SelfPhotoAlbumLayer", None, [
        shade([1024, 768], [0, 0, 0], 120, percentContentSize=[1, 1]),
        centred([760, 440], [background, button(None, "on_btn_Close", [730, 410], [50, 50], "×")])])


def share_box():
    services = [("sinaWBBtn", "onSelectSinaWB", "fx_005.png", 120), ("txWBBtn", "onSelectTencentWB", "fx_007.png", 240),
                ("qqSpaceBtn", "onSelectQQSpace", "fx_006.png", 360), ("wxBtn", "onSelectWeixin", "fx_008.png", 480)]
    panel = [shade([600, 360], [40, 24, 56], 230), label(None, [300, 330], "分享", 24),
             label("sendContentLabel", [300, 250], "", 18, dimensions=[520, 90])]
    for member, handler, frame, x in services:
        node = button(member, handler, [x, 140], [80, 80], backgroundSpriteFrame=frame)
        del node["props"]["backgroundFile"]
        panel.append(node)
    panel += [button("sendBtn", "onSendShare", [300, 50], [160, 52], "发送"),
              button("closeBtn", "onClose", [570, 330], [50, 50], "×")]
    return layout("MsgBoxForShareMessage", None, [shade([1024, 768], [0, 0, 0], 120, percentContentSize=[1, 1]),
                                                  centred([600, 360], panel)])


def player_info_root():
    frame = [shade([820, 560], [30, 20, 48], 235), label(None, [410, 530], "个人资料", 24),
             button("m_pSelfBtn", "onInfoBtnClicked", [120, 500], [150, 44], "个人信息"),
             button("m_pPictureBtn", "onPictureBtnClicked", [290, 500], [150, 44], "个人相册"),
             button(None, "onCloseBtnClicked", [790, 530], [50, 50], "×")]
    return layout("UISetPlayerInfoRootLayer", None, [shade([1024, 768], [0, 0, 0], 120, percentContentSize=[1, 1]),
                                                     centred([820, 560], frame)])


def player_info():
    left = lambda member, y, title: [label(None, [260, y], title, 18, anchorPoint=[0, 0.5]),
                                     label(member, [340, y], "", 18, anchorPoint=[0, 0.5])]
    panel = [sprite("m_pHeadSprite", [110, 380], contentSize=[120, 120]),
             sprite("m_pVipSprite", [110, 300]),
             label("m_pNameLabel", [260, 420], "", 20, anchorPoint=[0, 0.5]),
             label("m_pLevelLabel", [460, 420], "", 18, anchorPoint=[0, 0.5]),
             sprite("m_pSexSprite", [540, 420], contentSize=[30, 30])]
    panel += left("m_pAddressLabel", 380, "地区") + left("m_pCoinsLabel", 345, "钞票") + left("m_pCashLabel", 310, "金币")
    panel += left("m_pPartyPointLabel", 275, "积分") + left("m_pCharmLabel", 240, "魅力")
    panel += left("m_pPopularityLabel", 205, "人气")
    for n, (title, member, bar) in enumerate((("热度", "m_pHotLabel", "m_pHotBar"), ("经验", "m_pExpLabel", "m_pExpBar"),
                                              ("体力", "m_pMpLabel", "m_pMpBar"))):
        y = 380 - n * 45
        panel += [label(None, [520, y], title, 18, anchorPoint=[0, 0.5]),
                  sprite(bar, [580, y], contentSize=[160, 16], anchorPoint=[0, 0.5]),
                  label(member, [660, y], "", 16)]
    panel += [label(None, [260, 160], "电话", 18, anchorPoint=[0, 0.5]),
              label("m_pPhoneLabel", [340, 160], "", 18, anchorPoint=[0, 0.5], dimensions=[200, 30]),
              label(None, [260, 115], "简介", 18, anchorPoint=[0, 0.5]),
              label("m_pIntroLabel", [340, 115], "", 18, anchorPoint=[0, 0.5], dimensions=[400, 30]),
              button(None, "onCityBtnClicked", [660, 380 - 3 * 45], [120, 40], "选择城市"),
              button(None, "onReplaceIconBtnClicked", [110, 240], [140, 40], "更换头像"),
              button(None, "onUploadPictureBtnClicked", [110, 190], [140, 40], "上传照片"),
              button(None, "onSetPhotoBtnClicked", [110, 140], [140, 40], "设置照片"),
              button(None, "onVipBtnClicked", [110, 90], [140, 40], "VIP"),
              button(None, "onSaveBtnClicked", [410, 45], [160, 50], "保存")]
    # The page fills the frame's body under its tabs.
    return layout("UISetPlayerInfoLayer", None, [centred([820, 470], panel)])


def main():
    if not os.path.isdir(os.path.join(OUT, "ccbi")):
        sys.exit("no Resources/ccbi beside the script's repository")
    sheet("ProfileUI", [("img_Photo_Back.png", 160, 120)] + [("fx_%03d.png" % n, 80, 80) for n in range(1, 9)]
          + [("img_Sex_Male.png", 30, 30), ("img_Sex_Female.png", 30, 30)], (120, 90, 160, 255))
    sheet("shezhi", [("sz_015.png", 60, 30), ("sz_016.png", 60, 30)], (90, 160, 120, 255))
    for name, root in (("frm_SelfInformation.ccbi", profile()), ("cell_CitySelect.ccbi", city_row()),
                       ("frm_SelfPhotoAlbum.ccbi", album()), ("msgbox_Share.ccbi", share_box()),
                       ("set_player_info_root.ccbi", player_info_root()), ("set_player_info.ccbi", player_info())):
        write(os.path.join("ccbi", name), json.dumps(root, ensure_ascii=False, indent=2) + "\n")
    write("rect_clip_sprite.png", png(300, 200, (255, 255, 255, 128)))


if __name__ == "__main__":
    main()
