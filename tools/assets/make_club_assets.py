#!/usr/bin/env python3
"""Writes the club scene's pictures, sprite sheets and music list into Resources/.

What it writes (placeholders of plain colours; the game reads names and sizes, never pixels):
- "bg%d%d.pvr.ccz" for scene levels 1 to 4 and quarters 0 to 3, each with its "<name>.size" side file
  ("W H" in pixels, which the engine's texture cache reads in place of decoding the compressed picture).
  Every quarter is 512 x 384, so the whole premises picture is 1024 x 768 before the level's scale;
- "k3.png" and "k4.png" (the floor and wall-top rims, 48 x 30) and "k5.png" and "k6.png" (the wall
  corner rims, 12 x 240);
- sprite sheets (format 2, one picture each): "door.plist" ("door1.png" and "sk_do01.png" ... "sk_do04.png"),
  "MainUI.plist" ("img_Expand_Home.png", "img_Change_Home.png"), "Common_Mini_Image.plist" (the four
  garbage pictures and the clear and repair buttons), "MassageBox.plist" (a box frame, the horn
  marquee's frames by kind "img_Horn_Normal.png", "img_Horn_Love.png", "img_Horn_Birthday.png",
  "img_Horn_Party.png", "img_Horn_GoldKing.png", its party button "btn_Horn_Party_1.png" and the boxes'
  secretary "img_Secretary_1.png" ... "img_Secretary_10.png") and "Hire.plist"
  (the main screen's sheet: the quick-slot skins, the VIP badges "img_VIP_Normal_0.png" to "..._12.png",
  the star-guest brackets "img_Super_1.png" to "..._5.png", the recharge and the sound-button pictures);
- "particle_smoke.plist", the smoke of a broken decoration (on "particle_star.png");
- "MusicPlist.plist": the club's music list; its first entry is never played.

Run from anywhere: python3 tools/assets/make_club_assets.py
"""
import os
import struct
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "Resources")

QUARTER_W, QUARTER_H = 512, 384
MUSIC = ["bgm_menu", "bgm_club01", "bgm_club02", "bgm_club03", "bgm_club04"]


def png(width, height, colour):
    row = bytes(colour) * width
    raw = b"".join(b"\x00" + row for _ in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def ccz(width, height):
    """A CCZ container (zlib) around a PVR v3 header of an RGBA4444 picture of that size, no pixels."""
    pvr = struct.pack("<IIQIIIIIIII", 0x03525650, 0, 0x0404040461626772, 0, 0, height, width, 1, 1, 1, 1) + \
        struct.pack("<I", 0)
    body = zlib.compress(pvr, 9)
    return b"CCZ!" + struct.pack(">HHII", 0, 2, 0, len(pvr)) + body


def write(name, data):
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(os.path.join(OUT, name), mode, **({} if mode == "wb" else {"encoding": "utf-8", "newline": "\n"})) as f:
        f.write(data)


def sheet(name, frames, colour, picture=None):
    """frames: list of (frame name, width, height), laid out left to right on one picture; the picture is
    "<name>.png" unless another is named (its caller then writes it)."""
    width = sum(w for _, w, _ in frames)
    height = max(h for _, _, h in frames)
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
              "    <key>textureFileName</key><string>%s</string>" % (picture or name + ".png"),
              "    <key>size</key><string>{%d,%d}</string>" % (width, height), "</dict>", "</dict>", "</plist>"]
    write(name + ".plist", "\n".join(lines) + "\n")
    if not picture:
        write(name + ".png", png(width, height, colour))


def main():
    for level in range(1, 5):
        for quarter in range(4):
            name = "bg%d%d.pvr.ccz" % (level, quarter)
            write(name, ccz(QUARTER_W, QUARTER_H))
            write(name + ".size", "%d %d\n" % (QUARTER_W, QUARTER_H))

    write("k3.png", png(48, 30, (200, 170, 90, 255)))
    write("k4.png", png(48, 30, (180, 150, 80, 255)))
    write("k5.png", png(12, 240, (160, 130, 70, 255)))
    write("k6.png", png(12, 240, (150, 120, 60, 255)))

    sheet("door", [("door1.png", 80, 120)] + [("sk_do%02d.png" % i, 80, 120) for i in range(1, 5)],
          (120, 60, 40, 255))
    sheet("MainUI", [("img_Expand_Home.png", 64, 64), ("img_Change_Home.png", 64, 64)], (60, 140, 220, 255))
    sheet("Common_Mini_Image",
          [("img_Banana.png", 40, 30), ("img_Cans.png", 40, 30), ("img_Cigarette_Butt.png", 40, 30),
           ("img_Spitball.png", 40, 30), ("img_ClearTrash.png", 48, 48), ("img_RepairBuilder.png", 48, 48)],
          (230, 210, 60, 255))
    sheet("MassageBox",
          [("img_MsgBox_Frame.png", 64, 64), ("img_Horn_Normal.png", 560, 48), ("img_Horn_Love.png", 520, 48),
           ("img_Horn_Birthday.png", 520, 48), ("img_Horn_Party.png", 520, 48), ("img_Horn_GoldKing.png", 520, 48),
           ("btn_Horn_Party_1.png", 120, 36)] +
          # The boxes' secretary, one picture per set of ten levels.
          [("img_Secretary_%d.png" % n, 120, 160) for n in range(1, 11)],
          (40, 30, 60, 255))
    skins = ["btn_QuickMenu", "btn_Main_Wine", "btn_Main_Decorate", "btn_Main_Depot", "btn_Main_Store", "btn_Event",
             "btn_Main_Hire", "btn_Main_StarCard", "btn_Main_Rank", "btn_Main_Clothing", "btn_Main_Party",
             "btn_QuickFriend", "btn_QuickMail"]
    sheet("Hire",
          [("%s_%d.png" % (skin, state), 64, 64) for skin in skins for state in (1, 2)]
          + [("img_VIP_Normal_%d.png" % level, 80, 40) for level in range(13)]
          + [("img_Super_%d.png" % bracket, 40, 40) for bracket in range(1, 6)]
          + [("btn_Main_Recharge_1.png", 72, 72), ("btn_Main_Recharge_2.png", 72, 72),
             ("btn_Sound_1.png", 56, 56), ("btn_Sound_3.png", 56, 56)],
          (200, 80, 160, 255))

    write("particle_smoke.plist", "\n".join([
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
        '<plist version="1.0">', "<dict>",
        "<key>maxParticles</key><integer>30</integer>",
        "<key>duration</key><real>-1</real>",
        "<key>particleLifespan</key><real>1.6</real>",
        "<key>particleLifespanVariance</key><real>0.4</real>",
        "<key>emitterType</key><integer>0</integer>",
        "<key>angle</key><real>90.0</real>",
        "<key>angleVariance</key><real>20.0</real>",
        "<key>speed</key><real>25.0</real>",
        "<key>speedVariance</key><real>8.0</real>",
        "<key>startParticleSize</key><real>24.0</real>",
        "<key>finishParticleSize</key><real>40.0</real>",
        "<key>sourcePositionx</key><real>0.0</real>",
        "<key>sourcePositiony</key><real>0.0</real>",
        "<key>positionType</key><integer>2</integer>",
        "<key>blendFuncSource</key><integer>770</integer>",
        "<key>blendFuncDestination</key><integer>771</integer>",
        "<key>textureFileName</key><string>particle_star.png</string>",
        "</dict>", "</plist>"]) + "\n")

    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<array>"]
    for code in MUSIC:
        lines += ["    <dict>", "        <key>code</key><string>%s</string>" % code, "    </dict>"]
    lines += ["</array>", "</plist>"]
    write("MusicPlist.plist", "\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
