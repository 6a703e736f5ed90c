#!/usr/bin/env python3
"""Writes the furniture item layouts into Resources/ccbi/ (and their particle file into Resources/).

From the "build" rows of the shipped configuration bundle tools/data/files/json/all.json, for every
ordinary furniture row (walls, floors and doors are drawn by the tile map and the door instead):
- "<skincode>.ccbi": the item's skin, an "ItemAnimationLayer" of the footprint's size with its picture node
  and the timelines the item node plays: "left1" and "right1" (standing), "left2" and "right2" (lifted),
  "efx1" (idle effect); dance floors also carry the light patterns "00" ... "11" and "0000" ... "1111".
  A chair's skin has its front part (tag 3) that stands over a seated guest;
- "<width>x<height>.ccbi": the footprint of each size, an "ItemAnimationLayer" with the timelines
  "greenleft", "greenright", "redleft" and "redright";
- "hint_Money.ccbi": the treasure bowl's money hint ("HintMoneyLayer") with its particle effect as child
  tag 5, on "particle_money.plist", which runs for a moment and stops.

Placeholders: the game reads names, tags and timelines, never pixels. Run from anywhere:
python3 tools/assets/make_item_layouts.py
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
BUNDLE = os.path.join(ROOT, "tools", "data", "files", "json", "all.json")
OUT = os.path.join(ROOT, "Resources")
STRUCTURAL = {"wall", "floor", "door"}
TILE_W, TILE_H = 96, 48


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def layout(root, timelines, auto_play=None):
    doc = {"format": "lumivane-layout", "version": 1, "root": root, "timelines": timelines}
    if auto_play:
        doc["autoPlay"] = auto_play
    return json.dumps(doc, ensure_ascii=False, indent=1) + "\n"


def timeline(name, node, prop, values, duration=0.3):
    step = duration / max(1, len(values) - 1)
    return {"name": name, "duration": duration, "next": "",
            "tracks": [{"node": node, "property": prop,
                        "keyframes": [{"time": round(i * step, 4), "value": v} for i, v in enumerate(values)]}]}


def skin(row):
    w, h = int(row["width"]), int(row["height"])
    size = [TILE_W * max(w, h), TILE_H * max(w, h) * 2]
    children = [{"class": "Node", "id": "pic", "props": {"contentSize": size, "anchorPoint": [0.5, 0]}}]
    if row["type"] == "chair":
        children.append({"class": "Node", "id": "front", "props": {"tag": 3, "contentSize": [TILE_W, TILE_H]}})
    lines = [timeline("left1", "pic", "scale", [[1, 1]], 0.1),
             timeline("right1", "pic", "scale", [[-1, 1]], 0.1),
             timeline("left2", "pic", "opacity", [255, 180], 0.2),
             timeline("right2", "pic", "opacity", [255, 180], 0.2),
             timeline("efx1", "pic", "opacity", [255, 200, 255], 0.6)]
    if row["type"] == "dance":
        for bits in range(4):
            lines.append(timeline("%d%d" % (bits >> 1, bits & 1), "pic", "opacity", [120 + 60 * bits], 0.03))
        for bits in range(16):
            name = "".join(str((bits >> k) & 1) for k in (3, 2, 1, 0))
            lines.append(timeline(name, "pic", "opacity", [100 + 10 * bits], 0.03))
    root = {"class": "ItemAnimationLayer", "base": "Layer", "props": {"contentSize": size},
            "children": children}
    return layout(root, lines)


def footprint(w, h):
    size = [TILE_W / 2 * (w + h), TILE_H / 2 * (w + h)]
    children = [{"class": "Node", "id": "tiles", "props": {"contentSize": size, "anchorPoint": [0.5, 0]}}]
    lines = [timeline("greenleft", "tiles", "color", [[0, 255, 0]], 0.1),
             timeline("greenright", "tiles", "color", [[0, 255, 0]], 0.1),
             timeline("redleft", "tiles", "color", [[255, 0, 0]], 0.1),
             timeline("redright", "tiles", "color", [[255, 0, 0]], 0.1)]
    root = {"class": "ItemAnimationLayer", "base": "Layer", "props": {"contentSize": size}, "children": children}
    return layout(root, lines)


def money_hint():
    children = [{"class": "LabelTTF", "id": "text", "props": {"string": "+", "fontSize": 22}},
                {"class": "ParticleSystem", "props": {"plistFile": "particle_money.plist", "tag": 5,
                                                      "positionType": "grouped"}}]
    root = {"class": "HintMoneyLayer", "base": "Layer", "props": {"contentSize": [80, 60]}, "children": children}
    return layout(root, [timeline("Default Timeline", "text", "position", [[0, 0], [0, 40]], 0.8)],
                  "Default Timeline")


def particle_file():
    return "\n".join([
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
        '<plist version="1.0">', "<dict>",
        "<key>maxParticles</key><integer>20</integer>",
        "<key>duration</key><real>0.8</real>",
        "<key>particleLifespan</key><real>0.6</real>",
        "<key>particleLifespanVariance</key><real>0.2</real>",
        "<key>emitterType</key><integer>0</integer>",
        "<key>angle</key><real>90.0</real>",
        "<key>angleVariance</key><real>40.0</real>",
        "<key>speed</key><real>60.0</real>",
        "<key>speedVariance</key><real>20.0</real>",
        "<key>startParticleSize</key><real>12.0</real>",
        "<key>finishParticleSize</key><real>4.0</real>",
        "<key>positionType</key><integer>2</integer>",
        "<key>blendFuncSource</key><integer>770</integer>",
        "<key>blendFuncDestination</key><integer>771</integer>",
        "<key>textureFileName</key><string>particle_star.png</string>",
        "</dict>", "</plist>"]) + "\n"


def main():
    with open(BUNDLE, encoding="utf-8") as f:
        rows = [r for r in json.load(f)["build"] if r["type"] not in STRUCTURAL]
    sizes = set()
    for row in rows:
        write(os.path.join(OUT, "ccbi", row["skincode"] + ".ccbi"), skin(row))
        sizes.add((int(row["width"]), int(row["height"])))
    for w, h in sorted(sizes):
        write(os.path.join(OUT, "ccbi", "%dx%d.ccbi" % (w, h)), footprint(w, h))
    write(os.path.join(OUT, "ccbi", "hint_Money.ccbi"), money_hint())
    write(os.path.join(OUT, "particle_money.plist"), particle_file())


if __name__ == "__main__":
    main()
