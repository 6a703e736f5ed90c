#!/usr/bin/env python3
"""Writes the club tile map Resources/scene.tmx and its two tile pictures.

Format choices (kept simple so the engine's reader and any TMX editor agree):
- isometric, 36 x 36 tiles of 96 x 48 pixels: larger than the biggest premises (34 x 34), so trimming
  to the club's extents always has tiles to remove and a neighbour past the extents exists on the map;
- two embedded tile sets: "floors" (GIDs 1-14, 96 x 48, two checker tiles per covering) and "walls"
  (GIDs 15-28, 96 x 224, one tile per back wall per covering);
- one layer per covering, named by its skin code: "floor0" and "wall0" (a club with no covering) and the
  skins "sk_fl01".."sk_fl06" and "sk_wa01".."sk_wa06" of the floor and wall rows of the shipped "all.json";
- floor layers fill every tile; wall layers fill the two back edges, x = 0 (left wall) and y = 0 (right
  wall); all other tiles are 0;
- layer data base64 with zlib compression, the most compact form the reader takes;
- only "floor0" and "wall0" are visible in the file (the game hides every layer but the two it shows).

Run from anywhere: python3 tools/assets/make_scene_tmx.py
"""
import base64
import os
import struct
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "Resources")
SIZE = 36
TILE_W, TILE_H = 96, 48
WALL_H = 224
SKINS = 7  # the bare covering and six skins
FLOORS = ["floor0"] + ["sk_fl%02d" % i for i in range(1, 7)]
WALLS = ["wall0"] + ["sk_wa%02d" % i for i in range(1, 7)]
FLOOR_FIRST = 1
WALL_FIRST = FLOOR_FIRST + 2 * SKINS


def png(width, height, colour_at):
    """A PNG of solid-colour columns: colour_at(x) gives (r, g, b, a) for pixel column x."""
    row = b"".join(bytes(colour_at(x)) for x in range(width))
    raw = b"".join(b"\x00" + row for _ in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def shade(skin, tile):
    return (40 + 30 * skin, 200 - 25 * skin, 90 + 20 * tile, 255)


def layer_data(gids):
    packed = zlib.compress(struct.pack("<%dI" % len(gids), *gids), 9)
    return base64.b64encode(packed).decode("ascii")


def floor_gids(skin):
    return [FLOOR_FIRST + 2 * skin + ((x + y) & 1) for y in range(SIZE) for x in range(SIZE)]


def wall_gids(skin):
    gids = []
    for y in range(SIZE):
        for x in range(SIZE):
            gids.append(WALL_FIRST + 2 * skin + (0 if x == 0 else 1) if x == 0 or y == 0 else 0)
    return gids


def main():
    with open(os.path.join(OUT, "scene_floors.png"), "wb") as f:
        f.write(png(TILE_W * 2 * SKINS, TILE_H, lambda x: shade(x // (2 * TILE_W), (x // TILE_W) & 1)))
    with open(os.path.join(OUT, "scene_walls.png"), "wb") as f:
        f.write(png(TILE_W * 2 * SKINS, WALL_H, lambda x: shade(x // (2 * TILE_W), 2 + ((x // TILE_W) & 1))))

    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<map version="1.0" orientation="isometric" width="%d" height="%d" tilewidth="%d" tileheight="%d">'
        % (SIZE, SIZE, TILE_W, TILE_H),
        ' <tileset firstgid="%d" name="floors" tilewidth="%d" tileheight="%d" tilecount="%d" columns="%d">'
        % (FLOOR_FIRST, TILE_W, TILE_H, 2 * SKINS, 2 * SKINS),
        '  <image source="scene_floors.png" width="%d" height="%d"/>' % (TILE_W * 2 * SKINS, TILE_H),
        " </tileset>",
        ' <tileset firstgid="%d" name="walls" tilewidth="%d" tileheight="%d" tilecount="%d" columns="%d">'
        % (WALL_FIRST, TILE_W, WALL_H, 2 * SKINS, 2 * SKINS),
        '  <image source="scene_walls.png" width="%d" height="%d"/>' % (TILE_W * 2 * SKINS, WALL_H),
        " </tileset>",
    ]
    for names, gids in ((FLOORS, floor_gids), (WALLS, wall_gids)):
        for skin, name in enumerate(names):
            visible = "" if skin == 0 else ' visible="0"'
            lines.append(' <layer name="%s" width="%d" height="%d"%s>' % (name, SIZE, SIZE, visible))
            lines.append('  <data encoding="base64" compression="zlib">%s</data>' % layer_data(gids(skin)))
            lines.append(" </layer>")
    lines.append("</map>")
    with open(os.path.join(OUT, "scene.tmx"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
