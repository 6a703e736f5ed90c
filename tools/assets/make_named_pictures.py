#!/usr/bin/env python3
"""Writes the pictures, sheets and layout the code names that no other generator writes, placeholders of
plain colours (tools/assets/check_named_pictures.py checks that every name the code uses is shipped):

- "club_pictures.plist", "party_pictures.plist" and "login_pictures.plist" (format 2, each with its ".png"):
  frames the windows of the club, the party rooms and the login side set by name. "LoadingResources.plist"
  (make_loading_sheets.py) lists each with its destination, so the frames are there before a window asks;
- the sheets the code loads by name: "wineicon.plist" over "wineicon.pvr.ccz" (a header only, with its
  ".size" side file), "zhuangxiu.plist", "VIP.plist", "fitmentmenu.plist" (the older buy layer's frames),
  "music.plist" (the older party hub's "pdx_", "dgt_" and "ysz_" frames) and the older preloader's figure
  and icon sheets, each sheet without named frames holding one frame "<sheet>_1.png";
- "barMain.jpg" (the older login's background, a JPEG header only) and "select2.png" (the older register
  layer's stretchable back);
- "ccbi/redutiao.ccbi": the older party hub's heat marker, a plain layer with its picture.

Run from anywhere: python3 tools/assets/make_named_pictures.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_club_assets import OUT, ccz, png, sheet, write  # noqa: E402
from make_login_assets import jpeg_header  # noqa: E402

BUTTON = (120, 48)
ICON = (48, 48)


def frames(names, size):
    return [(name, size[0], size[1]) for name in names]


def numbered(pattern, numbers, size):
    return frames([pattern % n for n in numbers], size)


CLUB = (
    # The sign-in window's day backs and marks.
    frames(["img_Day_Back_Black.png", "img_Day_Back_Light.png"], (112, 76)) +
    frames(["img_Has_Visit.png", "img_No_Visit.png"], (28, 28)) +
    # The older rankings' podium badges and tab titles.
    frames(["img_Champion.png", "img_Second_Winner.png", "img_Third_Winner.png"], ICON) +
    frames(["img_Luxurious_Title.png", "img_Level_Title.png", "img_Popularity_Title.png", "img_Charm_Title.png"],
           (160, 40)) +
    # The horn window's radio buttons.
    frames(["img_Radio_Frame.png", "img_Radio_Selected.png"], (32, 32)) +
    # The newer mailbox's letter buttons, the sign-in rewards' and the spring event's pages.
    numbered("yj_%04d.png", [23, 24, 25, 26, 42, 43, 44, 45, 48, 49, 50, 51, 52, 54, 55], BUTTON) +
    numbered("dljl_%03d.png", [11, 12], BUTTON) +
    numbered("hd_%03d.png", range(170, 181), BUTTON) +
    # The star cards' backs and buttons.
    frames(["img_Card_Back.png", "img_Super_Card_Back_0.png"], (120, 160)) +
    frames(["btn_StarCard_Levelup_1.png", "btn_StarCard_Levelup_2.png", "btn_StarCard_Normal_Qualityup_1.png",
            "btn_StarCard_Normal_Qualityup_2.png"], BUTTON) +
    # The hire windows' empty head and friends' marks, the main menu's states, the drinks row's star, the
    # item records' default icon and the player-event notice.
    numbered("gy_%03d.png", [15] + list(range(30, 40)), ICON) +
    numbered("zjm_%03d.png", range(95, 99), BUTTON) +
    frames(["js_050.png", "i_0022.png"], ICON) +
    frames(["img_PlayerEvent_Notice.png"], (480, 60)) +
    # Names the code makes from a number or a record: the secretary's head by her level's step (her
    # picture is in the boxes' sheet), the sign-in month, the star cards' sides, the older mailbox's letter
    # buttons, and the icons the bundled tables give the events' rewards.
    numbered("img_SecretaryHead_%d.png", range(1, 11), ICON) +
    numbered("img_Month_%d.png", range(1, 13), (80, 40)) +
    numbered("img_Card_Back_%d.png", range(1, 6), (120, 160)) +
    numbered("img_Card_Front_%d.png", range(1, 6), (120, 160)) +
    frames(["btn_%s_%d.png" % (name, state) for name in ("Common_Agree", "Get_From_Friend", "Give_To_Friend")
            for state in (1, 2)], BUTTON) +
    frames(["ic_ch03.png", "ic_ch04.png", "sk_cash.png", "sk_coins.png", "xk_star01.png", "xk_star02.png"], ICON) +
    # Every item code of the bundled tables (item11 to item50) as a reward icon and a small icon.
    numbered("ic_item%d.png", range(11, 51), ICON) +
    numbered("sk_item%d.png", range(11, 51), ICON)
)

PARTY = (
    # The party HUD's chat target and send buttons, public and private, and the voice frames.
    frames(["img_MsgTarget_1.png", "img_MsgTarget_2.png", "img_MsgPrivaterTarget_1.png",
            "img_MsgPrivaterTarget_2.png"], (100, 40)) +
    frames(["btn_Send_Chat_Message_%d.png" % n for n in (1, 2)] +
           ["btn_Send_Private_Chat_Message_%d.png" % n for n in (1, 2)], (100, 48)) +
    frames(["btn_Party_Voice_%d.png" % n for n in (1, 2)] + ["btn_Party_Private_Voice_%d.png" % n for n in (1, 2)] +
           ["btn_VoiceChat_Frame_%d.png" % n for n in (1, 2)] +
           ["btn_Private_VoiceChat_Frame_%d.png" % n for n in (1, 2)] +
           ["btn_History_VoiceChat_%d.png" % n for n in (1, 2)] +
           ["btn_History_PrivateVoiceChat_%d.png" % n for n in (1, 2)], (64, 64)) +
    # The chat history's target buttons stretch it.
    frames(["img_Transparent.png"], (8, 8)) +
    # The bartender's drink button, one look per drink level, and the party's wine.
    numbered("btn_WineButton_%d.png", range(1, 6), (96, 96)) + frames(["dr_wine.png"], ICON)
)

LOGIN = frames(["nv.png"], ICON) + frames(["rwcj_1.png"], (60, 60))

# The legacy hub's heat bar, record and music buttons and drinking-game picture.
MUSIC = (numbered("pdx_%03d.png", [186], (300, 20)) + numbered("pdx_%03d.png", [216, 217, 219], (64, 64)) +
         numbered("dgt_%03d.png", [5, 9, 10, 13, 14], (64, 64)) + numbered("ysz_%03d.png", [27], (200, 120)))

# Sheets the code loads by name that hold no frame it names.
PLAIN = ["zhuangxiu", "xvgk2_2", "xvgk3_2", "xvgk4_2", "xvgk5_2", "xvgk4", "xvgk5", "nx1x", "nx2x", "nx3x", "nx4x",
         "nx5x", "nx1s", "nx2s", "nx3s", "nx4s", "nx5s", "js", "11", "14", "15", "bt"]


def buy_layer_frames():
    """The older buy layer's pages, tabs and plus and minus buttons ("fitmentmenu.plist")."""
    return (numbered("zs_%05d.png", [16, 17, 18, 19], BUTTON) + numbered("zs_%06d.png", range(110, 122), BUTTON) +
            numbered("zs_%06d.png", [131], BUTTON) + numbered("zs_%04d.png", range(2, 6), BUTTON) +
            numbered("zx_%03d.png", [1, 2], BUTTON) + numbered("sz_%03d.png", [7, 8], (40, 40)) +
            numbered("xb_%05d.png", [113, 114, 115, 116, 117, 118, 120, 121], ICON))


def heat_marker():
    return {"format": "lumivane-layout", "version": 1,
            "root": {"class": "Layer", "base": "Layer", "props": {"contentSize": [0, 0]},
                     "children": [{"class": "LayerColor",
                                   "props": {"position": [-4, -12], "contentSize": [8, 24],
                                             "color": [255, 80, 40, 255]}}]}}


def main():
    sheet("club_pictures", CLUB, (90, 140, 200, 255))
    sheet("party_pictures", PARTY, (200, 90, 160, 255))
    sheet("login_pictures", LOGIN, (120, 200, 120, 255))
    sheet("music", MUSIC, (220, 180, 60, 255))
    sheet("VIP", frames(["img_VIP_Normal_1.png"], (120, 160)), (240, 200, 40, 255))
    sheet("fitmentmenu", buy_layer_frames(), (140, 110, 80, 255))
    for n, stem in enumerate(PLAIN):
        sheet(stem, frames(["%s_1.png" % stem], (32, 32)), (40 + 9 * n, 120, 200 - 7 * n, 255))
    # The bartender's drink sheet is a compressed picture the preloader loads by its own name.
    sheet("wineicon", frames(["wineicon_1.png"], (32, 32)), (180, 40, 60, 255), picture="wineicon.pvr.ccz")
    write("wineicon.pvr.ccz", ccz(32, 32))
    write("wineicon.pvr.ccz.size", "32 32\n")
    write("barMain.jpg", jpeg_header(1024, 768))
    write("select2.png", png(30, 30, (200, 200, 200, 255)))
    write(os.path.join("ccbi", "redutiao.ccbi"), json.dumps(heat_marker(), ensure_ascii=False, indent=2) + "\n")


if __name__ == "__main__":
    main()
