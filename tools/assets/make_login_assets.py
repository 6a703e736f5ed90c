#!/usr/bin/env python3
"""Writes the pictures and layouts of the channel-platform and channel-1 login scenes.

- "Login.plist" and "Login.png": the login sheet (format 2) with "img_Login_Back.png" (the background),
  "btn_Login_Again_1.png" (the log-in-again button) and "zc_027.png" (the device-id scene's mark);
- "bg.jpg": the device-id scene's background (a JPEG header only: the engine reads just the size);
- "sbuttonb.png": the stretchable background of the channel-1 forms' edit boxes;
- "ccbi/sdk_VantiroLogin.ccbi" (class "loginLayer"), "ccbi/denglu.ccbi" (class "NewLoginLayer", read by the
  channel-1 form and the older login layer, so it carries the members and handlers of both) and
  "ccbi/denglu_register.ccbi" (class "NewRegisterLayer").

Run from anywhere: python3 tools/assets/make_login_assets.py
"""
import json
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_scene_tmx import OUT, png  # noqa: E402

SHEET_FRAMES = [  # name, x, y, w, h
    ("img_Login_Back.png", 0, 0, 480, 320),
    ("btn_Login_Again_1.png", 0, 320, 200, 60),
    ("zc_027.png", 200, 320, 64, 64),
]
SHEET_SIZE = (480, 384)


def frame_entry(name, x, y, w, h):
    return ("        <key>%s</key>\n        <dict>\n"
            "            <key>frame</key><string>{{%d,%d},{%d,%d}}</string>\n"
            "            <key>offset</key><string>{0,0}</string>\n"
            "            <key>rotated</key><false/>\n"
            "            <key>sourceSize</key><string>{%d,%d}</string>\n"
            "        </dict>\n") % (name, x, y, w, h, w, h)


def sheet_text():
    body = "".join(frame_entry(*f) for f in SHEET_FRAMES)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
            '<plist version="1.0">\n<dict>\n    <key>frames</key>\n    <dict>\n%s    </dict>\n'
            '    <key>metadata</key>\n    <dict>\n        <key>format</key><integer>2</integer>\n'
            '        <key>size</key><string>{%d,%d}</string>\n'
            '        <key>textureFileName</key><string>Login.png</string>\n    </dict>\n</dict>\n</plist>\n'
            ) % (body, SHEET_SIZE[0], SHEET_SIZE[1])


def jpeg_header(width, height):
    """Start of image, one baseline frame header (SOF0) and the end of image."""
    sof = struct.pack(">BHHB", 8, height, width, 3) + b"\x01\x22\x00\x02\x11\x01\x03\x11\x01"
    return b"\xff\xd8" + b"\xff\xc0" + struct.pack(">H", len(sof) + 2) + sof + b"\xff\xd9"


def write(name, data):
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(os.path.join(OUT, name), mode, encoding=None if mode == "wb" else "utf-8") as f:
        f.write(data)


def label(string, position, member=None, size=24):
    node = {"class": "LabelTTF", "props": {"position": position, "string": string, "fontSize": size,
                                            "dimensions": [260, 36], "horizontalAlignment": "left"}}
    if member:
        node["member"] = member
        node["props"]["anchorPoint"] = [0, 0.5]
    return node


def button(title, position, handler, member=None, visible=True):
    node = {"class": "ControlButton", "controlHandler": handler, "controlEvents": 32,
            "props": {"position": position, "title": title, "titleTTFSize": 24, "preferredSize": [160, 48]}}
    if not visible:
        node["props"]["visible"] = False
    if member:
        node["member"] = member
    return node


def sprite(member, position, picture="sbuttonb.png", **props):
    return {"class": "Sprite", "member": member, "props": dict({"file": picture, "position": position}, **props)}


def layout(root_class, children):
    return json.dumps({"format": "lumivane-layout", "version": 1,
                       "root": {"class": root_class, "base": "Layer", "children": children}},
                      ensure_ascii=False, indent=1) + "\n"


def vantiro():
    return layout("loginLayer", [
        {"class": "LayerColor", "props": {"color": [24, 16, 40], "percentContentSize": [1, 1]}},
        button("登陆", [240, 110], "onLoginClicked"),
        button("注册", [420, 110], "onRegisterClicked"),
        button("退出", [600, 110], "onExitGame"),
    ])


def denglu():
    # The channel-1 form binds the two fields, the background and the two labels; the older login layer
    # also binds its switches and buttons.
    return layout("NewLoginLayer", [
        # The form lays its edit boxes out from the background's corner, so the background starts at the origin.
        sprite("bgSprite", [0, 0], "bg.jpg", anchorPoint=[0, 0]),
        sprite("zhSprite", [480, 380]),
        sprite("mmSprite", [480, 310]),
        label("", [360, 380], "userLabel"),
        label("", [360, 310], "pwdLabel"),
        sprite("autoLoginSprite", [380, 250]),
        sprite("autoLoginGG", [380, 250]),
        sprite("gsGG", [380, 210]),
        button("登陆", [480, 150], "onLogin", "loginButton"),
        # The form opens in login mode: the register mode's buttons show when the player switches to it.
        button("注册", [480, 150], "onRegister", "registerButton", visible=False),
        button("用户协议", [600, 210], "readAreement", "areeButton", visible=False),
        button("记住密码", [440, 250], "onAutoLogin", "autoLoginButton"),
        button("同意", [440, 210], "onAgreement", "gsAreeButton", visible=False),
        # The mode switches keep their distance to the top of the screen.
        {"class": "Node", "props": {"percentPosition": [0, 1]},
         "children": [button("登陆账号", [300, -208], "toLogin", "toLoginButton"),
                      button("注册账号", [660, -208], "toRegister", "toRegisterButton")]},
        button("找回密码", [660, 150], "onCallBackPwd"),
        button("注册新账号", [300, 150], "onExitGame"),
    ])


def denglu_register():
    return layout("NewRegisterLayer", [
        {"class": "LayerColor", "props": {"color": [24, 16, 40], "percentContentSize": [1, 1]}},
        sprite("zhSprite", [480, 380]),
        sprite("mmSprite", [480, 310]),
        label("", [360, 380], "userLabel"),
        label("", [360, 310], "pwdLabel"),
        button("注册", [300, 150], "onRegister"),
        button("一键注册", [480, 150], "onOneKeyRegister"),
        button("返回", [660, 150], "onReturnLogin"),
    ])


def sheet_colour(x):
    return (60, 30, 90, 255) if x < 200 else (200, 120, 40, 255)


def main():
    write("Login.png", png(SHEET_SIZE[0], SHEET_SIZE[1], sheet_colour))
    write("Login.plist", sheet_text())
    write("bg.jpg", jpeg_header(1024, 768))
    write("sbuttonb.png", png(24, 24, lambda x: (230, 230, 230, 255)))
    write(os.path.join("ccbi", "sdk_VantiroLogin.ccbi"), vantiro())
    write(os.path.join("ccbi", "denglu.ccbi"), denglu())
    write(os.path.join("ccbi", "denglu_register.ccbi"), denglu_register())


if __name__ == "__main__":
    main()
