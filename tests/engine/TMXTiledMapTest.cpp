// Tile maps from TMX files: geometry, tile sets, layers, every data encoding, tile edits, and the files
// that give no map; the shared base64 and inflate helpers they read with.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <zlib.h>

#include "engine/core/Base64.h"
#include "engine/io/Inflate.h"
#include "engine/scene/TMXTiledMap.h"
#include "engine/scene/Texture2D.h"
#include "support/LogCapture.h"
#include "support/SpriteTestBase.h"
#include "support/TileMaps.h"

using namespace engine;
using namespace testsupport;

namespace {

using TMXTiledMapTest = SpriteTestBase;

// A 3 x 2 layer with a flipped tile and an empty one.
const std::vector<std::uint32_t> kGids = {1, 2, 16, 0, 5, 0x80000003u};

}  // namespace

// Three layers, two of them sharing a name, are written to a file and read back. The checks go
// from the map to its layers and then to single tiles, with the ASSERT lines guarding the indexing
// and pointers used after them.
TEST_F(TMXTiledMapTest, MapGeometryTileSetsAndLayersComeFromTheFile) {
    // 256 x 128 pixels hold 4 x 4 tiles of 64 x 32, which agrees with the 16 tiles expected of the
    // tile set and with 16 as the highest id in kGids.
    ASSERT_TRUE(writeWritable("tiles.png", pngBytes(256, 128)));
    const std::string layers =
        tmxLayer("floor0", 3, 2, tmxData(kGids, "csv")) +
        tmxLayer("wall0", 3, 2, tmxData(std::vector<std::uint32_t>(6, 0), "csv"), " visible=\"0\" opacity=\"0.5\"") +
        tmxLayer("floor0", 3, 2, tmxData(std::vector<std::uint32_t>(6, 7), "csv"));
    ASSERT_TRUE(writeWritable("club.tmx", tmxMap(3, 2, layers)));
    TMXTiledMap* map = TMXTiledMap::create("club.tmx");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapSize(), Size(3, 2));
    EXPECT_EQ(map->getTileSize(), Size(64, 32));
    // 3 x 64 by 2 x 32: the size is the plain product of tiles and tile size, even though this map
    // is isometric.
    EXPECT_EQ(map->getContentSize(), Size(192, 64));
    EXPECT_EQ(map->getMapOrientation(), TMXOrientation::Isometric);
    ASSERT_EQ(map->getTilesets().size(), 1u);
    EXPECT_EQ(map->getTilesets()[0].firstGid, 1u);
    EXPECT_EQ(map->getTilesets()[0].tileCount, 16u);

    const std::vector<TMXLayer*> all = map->getLayers();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1]->getLayerName(), "wall0");
    // The layers are children of the map, and their z order is their place in the file, so later
    // layers draw over earlier ones.
    EXPECT_EQ(map->getChildrenCount(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(all[i]->getParent(), map);
        EXPECT_EQ(all[i]->getZOrder(), i);
    }
    // The first of two layers of one name.
    EXPECT_EQ(map->layerNamed("floor0"), all[0]);
    EXPECT_EQ(map->layerNamed("sk_fl01"), nullptr);

    TMXLayer* floor = all[0];
    EXPECT_TRUE(floor->isVisible());
    EXPECT_EQ(floor->getOpacity(), 255);
    EXPECT_FALSE(all[1]->isVisible());
    // 0.5 x 255 is 127.5, which must round up to 128 and not be cut to 127.
    EXPECT_EQ(all[1]->getOpacity(), 128);
    EXPECT_EQ(floor->getLayerSize(), Size(3, 2));
    EXPECT_EQ(floor->getContentSize(), Size(192, 64));
    ASSERT_NE(floor->getTexture(), nullptr);
    EXPECT_EQ(floor->getTexture()->getPixelsWide(), 256u);
    // Aliasing is set first so that the state read below is the result of a change back and not
    // just a default.
    floor->getTexture()->setAliasTexParameters();
    floor->getTexture()->setAntiAliasTexParameters();
    EXPECT_TRUE(floor->getTexture()->isAntiAlias());
    // A layer without tiles has no tile set and so no picture.
    EXPECT_EQ(all[1]->getTileSet(), nullptr);
    EXPECT_EQ(all[1]->getTexture(), nullptr);

    // x to the right, y down from the top row.
    EXPECT_EQ(floor->tileGIDAt(Point(0, 0)), 1u);
    // Tiles are stored row by row, so a position is at y * 3 + x: (2, 0) is entry 2, which holds
    // 16, and (1, 1) is entry 4, which holds 5.
    EXPECT_EQ(floor->tileGIDAt(Point(2, 0)), 16u);
    EXPECT_EQ(floor->tileGIDAt(Point(1, 1)), 5u);
    std::uint32_t flags = 0;
    // The stored value 0x80000003 is split in two: the id 3 is returned and the flip bit goes to
    // flags. The calls above leave the flags out.
    EXPECT_EQ(floor->tileGIDAt(Point(2, 1), &flags), 3u);
    EXPECT_EQ(flags, 0x80000000u);
}

TEST_F(TMXTiledMapTest, EveryDataEncodingReadsTheSameTiles) {
    for (const char* form : {"csv", "base64", "zlib", "gzip", "xml"}) {
        SCOPED_TRACE(form);
        TMXTiledMap* map = TMXTiledMap::createWithXML(tmxMap(3, 2, tmxLayer("floor0", 3, 2, tmxData(kGids, form))), "");
        ASSERT_NE(map, nullptr);
        // getTiles() gives the stored values with their flip bits, so this also shows that
        // 0x80000003 gets through every form unharmed, in the right place.
        EXPECT_EQ(map->layerNamed("floor0")->getTiles(), kGids);
    }
}

TEST_F(TMXTiledMapTest, TilesAreSetAndRemovedOnlyInsideTheLayerAndItsTileSets) {
    LogCapture logs;
    TMXTiledMap* map = TMXTiledMap::createWithXML(
        tmxMap(3, 2,
               tmxLayer("floor0", 3, 2, tmxData(kGids, "csv")) +
                   tmxLayer("empty", 3, 2, tmxData(std::vector<std::uint32_t>(6, 0), "csv"))),
        "");
    ASSERT_NE(map, nullptr);
    TMXLayer* floor = map->layerNamed("floor0");
    // Entry 3 of kGids is 0, so this puts a tile where there was none.
    EXPECT_TRUE(floor->setTileGID(9, Point(0, 1)));
    EXPECT_EQ(floor->tileGIDAt(Point(0, 1)), 9u);
    // The range check has to look at the id without its flip bit, 2, while the value stored keeps
    // the bit.
    EXPECT_TRUE(floor->setTileGID(0x40000002u, Point(1, 0)));
    EXPECT_EQ(floor->getTiles()[1], 0x40000002u);
    // Removing a tile stores 0, the value of an empty cell; the layer keeps its size.
    floor->removeTileAt(Point(0, 0));
    EXPECT_EQ(floor->tileGIDAt(Point(0, 0)), 0u);

    // A copy taken after the edits that succeed. The refused edits below are compared with it as a
    // whole, so a write to a wrong cell would show up too.
    const std::vector<std::uint32_t> before = floor->getTiles();
    EXPECT_FALSE(floor->setTileGID(17, Point(1, 1)));  // past the 16 tiles of the only tile set
    // The points lie just past each edge, and some are not whole or finite. A y of -0.5 would
    // become row 0 if it were cut to an integer before the check, and converting NaN or infinity
    // to an integer is undefined in C++, so the range must be tested on the floats.
    for (Point outside : {Point(-1, 0), Point(3, 0), Point(0, 2), Point(0, -0.5f), Point(NAN, 0), Point(INFINITY, 1)}) {
        EXPECT_FALSE(floor->setTileGID(4, outside));
        floor->removeTileAt(outside);
        EXPECT_EQ(floor->tileGIDAt(outside), 0u);
    }
    EXPECT_EQ(floor->getTiles(), before);
    // The count is only a lower bound, so the test doesn't fix which of the refusals write to the
    // log.
    EXPECT_GE(logs.count(LogLevel::Error), 1);

    // The first tile put on an empty layer gives it its tile set.
    TMXLayer* empty = map->layerNamed("empty");
    EXPECT_TRUE(empty->setTileGID(4, Point(2, 1)));
    ASSERT_NE(empty->getTileSet(), nullptr);
    EXPECT_EQ(empty->getTileSet()->name, "tiles");
}

// Each case breaks one thing and names a piece of the message it must cause. The helpers keep the
// rest of the map valid, so the error can only come from the part under test.
TEST_F(TMXTiledMapTest, MalformedFilesGiveNoMapAndSayWhy) {
    const std::string six = tmxData(kGids, "csv");
    const std::string five = tmxData({1, 2, 3, 4, 5}, "csv");
    // The layer is always 3 x 2 and so wants 6 tiles, whatever data it is given.
    auto layer = [](const std::string& data) { return tmxLayer("floor0", 3, 2, data); };
    // Cases about tile sets need a map element of their own, in which the given tile sets are the
    // only ones. The layer uses the ids of kGids, up to 16.
    auto withTileset = [](const std::string& tileset) {
        return "<map orientation=\"orthogonal\" width=\"3\" height=\"2\" tilewidth=\"64\" tileheight=\"32\">" +
               tileset + tmxLayer("floor0", 3, 2, tmxData(kGids, "csv")) + "</map>";
    };
    // This is good data, so the case using it fails for the name of its compression alone.
    const std::string zlibData = encodeBase64(deflated(gidBytes(kGids), false));
    // The stream whole but for the last byte of its check value.
    auto badCheck = [](const std::vector<std::uint32_t>& gids) {
        std::string packed = deflated(gidBytes(gids), false);
        // Flipping a bit is sure to change the byte, whatever its value; writing a fixed byte
        // could match by chance.
        packed.back() = static_cast<char>(packed.back() ^ 1);
        return packed;
    };
    // Some numbers in the cases are chosen closely. 4294967296 is one more than 32 bits hold.
    // 0x80000011 is id 17 with a flip bit, and is reported as 17. The odd bytes are 25, six tiles
    // of 4 bytes and one left over. With sets covering 1 to 2 and 10 to 17, the tiles 1, 2 and 16
    // of kGids pass, 0 is empty, and 5 is the first to fall in the gap.
    struct Case {
        const char* what;
        // Either a whole document or only the contents of a map element; the loop tells them apart
        // by how the text begins.
        std::string xml;
        // A part of the error message, so the wording around it may change without breaking the
        // case.
        const char* says;
    } cases[] = {
        {"bad XML", tmxMap(3, 2, layer(six)).substr(0, 200), "bad XML"},
        {"no map", "<world/>", "no <map>"},
        {"unknown orientation", tmxMap(3, 2, layer(six), "diagonal"), "orientation"},
        {"zero width", tmxMap(0, 2, ""), "width"},
        {"huge map", tmxMap(5000, 2, ""), "width"},
        {"text width", tmxMap(3, 2, "").replace(tmxMap(3, 2, "").find("width=\"3\""), 9, "width=\"3x\""), "width"},
        {"unknown encoding", layer("<data encoding=\"hex\">00</data>"), "unknown encoding \"hex\""},
        {"unknown compression", layer("<data encoding=\"base64\" compression=\"zstd\">" + zlibData + "</data>"),
         "unknown compression \"zstd\""},
        {"csv short", layer(five), "5 tiles of data for 6"},
        {"csv long", layer(tmxData({1, 2, 3, 4, 5, 6, 7}, "csv")), "more than 6"},
        {"csv text", layer("<data encoding=\"csv\">1,2,x,4,5,6</data>"), "not all numbers"},
        {"csv negative", layer("<data encoding=\"csv\">1,2,-3,4,5,6</data>"), "not all numbers"},
        {"csv too large", layer("<data encoding=\"csv\">1,2,4294967296,4,5,6</data>"), "not all numbers"},
        {"base64 short", layer(tmxData({1, 2, 3, 4, 5}, "base64")), "5 tiles of data for 6"},
        {"base64 broken", layer("<data encoding=\"base64\">AQAA*AAA</data>"), "broken base64"},
        {"base64 odd bytes", layer("<data encoding=\"base64\">" + encodeBase64(gidBytes(kGids) + "x") + "</data>"),
         "tiles of data for 6"},
        {"zlib short", layer(tmxData({1, 2, 3, 4, 5}, "zlib")), "5 tiles of data for 6"},
        {"zlib long", layer(tmxData({1, 2, 3, 4, 5, 6, 7}, "zlib")), "longer than the layer"},
        {"gzip cut",
         layer("<data encoding=\"base64\" compression=\"gzip\">" +
               encodeBase64(deflated(gidBytes(kGids), true).substr(0, 12)) + "</data>"),
         "broken"},
        {"zlib wrong check",
         layer("<data encoding=\"base64\" compression=\"zlib\">" + encodeBase64(badCheck(kGids)) + "</data>"),
         "zlib data that is broken"},
        {"xml short", layer(tmxData({1, 2}, "xml")), "2 tiles of data for 6"},
        {"no data", layer(""), "no <data>"},
        {"chunks", layer("<data encoding=\"csv\"><chunk x=\"0\" y=\"0\">1</chunk></data>"), "chunks"},
        {"GID past the tile sets", layer(tmxData({1, 2, 17, 0, 5, 6}, "csv")), "GID 17 at tile 2"},
        {"flipped GID past the tile sets", layer(tmxData({1, 2, 0x80000011u, 0, 5, 6}, "csv")), "GID 17"},
        {"bad opacity", tmxLayer("floor0", 3, 2, six, " opacity=\"2\""), "opacity"},
        {"bad visible", tmxLayer("floor0", 3, 2, six, " visible=\"yes\""), "visible"},
        {"external tile set", withTileset("<tileset firstgid=\"1\" source=\"tiles.tsx\"/>"), "external"},
        {"tile set without a count",
         withTileset("<tileset firstgid=\"1\" name=\"t\" tilewidth=\"64\" tileheight=\"32\"><image "
                     "source=\"t.png\"/></tileset>"),
         "neither a tilecount"},
        {"overlapping tile sets",
         withTileset("<tileset firstgid=\"1\" name=\"a\" tilewidth=\"64\" tileheight=\"32\" tilecount=\"8\"/>"
                     "<tileset firstgid=\"5\" name=\"b\" tilewidth=\"64\" tileheight=\"32\" tilecount=\"8\"/>"),
         "firstgid above"},
        {"GID in a gap between tile sets",
         withTileset("<tileset firstgid=\"1\" name=\"a\" tilewidth=\"64\" tileheight=\"32\" tilecount=\"2\"/>"
                     "<tileset firstgid=\"10\" name=\"b\" tilewidth=\"64\" tileheight=\"32\" tilecount=\"8\"/>"),
         "GID 5"},
    };
    LogCapture logs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // rfind() with position 0 can match only at the very start, so this is a test for a
        // prefix. Text that begins in another way is wrapped in a 3 x 2 map, so a new case with a
        // whole document must open with one of these three.
        const std::string xml =
            c.xml.rfind("<map", 0) == 0 || c.xml.rfind("<?xml", 0) == 0 || c.xml.rfind("<world", 0) == 0
                ? c.xml
                : tmxMap(3, 2, c.xml);
        // A local map is used because createWithXML() returns only null on failure, while this
        // object can still be asked for its last error.
        TMXTiledMap map;
        EXPECT_FALSE(map.initWithXML(xml, ""));
        EXPECT_NE(map.getLastError().find(c.says), std::string::npos) << map.getLastError();
        // Layers read before the error must not stay behind on a map that failed.
        EXPECT_EQ(map.getChildrenCount(), 0u);
        EXPECT_EQ(TMXTiledMap::createWithXML(xml, ""), nullptr);
    }
    // Every case fails twice, through initWithXML() and through createWithXML(), yet the log may
    // hold just one error for each. A second message for the same failure would break this count.
    EXPECT_EQ(logs.count(LogLevel::Error), static_cast<int>(std::size(cases)));

    // This stays below the count, since a load that fails here could add an error of its own.
    EXPECT_EQ(TMXTiledMap::create("nowhere.tmx"), nullptr);
}

// Every GID must fall inside one tile set, on either side of each set's first and last id, whether the
// sets follow one another or leave a gap.
TEST_F(TMXTiledMapTest, GidsAreCheckedAgainstEveryTileSetsRange) {
    // The set covers the ids from first to first + count - 1. It has no image, so the range rests
    // on tilecount alone.
    auto set = [](int first, int count) {
        return "<tileset firstgid=\"" + std::to_string(first) + "\" name=\"s" + std::to_string(first) +
               "\" tilewidth=\"64\" tileheight=\"32\" tilecount=\"" + std::to_string(count) + "\"/>";
    };
    // set(5, 4) covers 5 to 8, so 4 and 9 are the nearest ids outside it. In the pair with a gap,
    // 1 to 2 and 10 to 17, the ids 3 and 9 are the two ends of the gap. 0x80000010 is id 16 with a
    // flip bit and must pass like 16.
    const struct {
        std::string tilesets;
        std::uint32_t gid;
        bool read;
    } cases[] = {
        {set(1, 16), 16, true},
        {set(1, 16), 17, false},
        {set(1, 16), 0x80000010u, true},
        {set(5, 4), 4, false},
        {set(5, 4), 5, true},
        {set(5, 4), 8, true},
        {set(5, 4), 9, false},
        {set(1, 4) + set(5, 4), 8, true},
        {set(1, 4) + set(5, 4), 9, false},
        {set(1, 2) + set(10, 8), 2, true},
        {set(1, 2) + set(10, 8), 3, false},
        {set(1, 2) + set(10, 8), 9, false},
        {set(1, 2) + set(10, 8), 10, true},
        {set(1, 2) + set(10, 8), 17, true},
        {set(1, 2) + set(10, 8), 18, false},
    };
    LogCapture logs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tilesets + " GID " + std::to_string(c.gid));
        // One form holds the ids as text and the other as packed bytes; the range check must hold
        // for both.
        for (const char* form : {"csv", "zlib"}) {
            const std::string xml =
                "<map orientation=\"orthogonal\" width=\"3\" height=\"2\" tilewidth=\"64\" "
                "tileheight=\"32\">" +
                c.tilesets + tmxLayer("l", 3, 2, tmxData({0, c.gid, 0, 0, 0, 0}, form)) + "</map>";
            // The id under test stands at entry 1 among zeros. Zero means no tile and passes even
            // where no set covers it, so nothing but entry 1 can cause a failure.
            TMXTiledMap map;
            EXPECT_EQ(map.initWithXML(xml, ""), c.read) << form;
            if (!c.read) {
                // The message gives the id without flip bits, so a refused case in this table has
                // to be written without them or the text won't match.
                EXPECT_NE(map.getLastError().find("GID " + std::to_string(c.gid) + " at tile 1"), std::string::npos)
                    << map.getLastError();
            }
        }
    }
}

// One map mixes its layers' compressions; each layer inflates on its own.
TEST_F(TMXTiledMapTest, LayersOfMixedCompressionEachReadTheirOwnTiles) {
    // This differs from kGids in every entry but has the same length, so tiles left over from the
    // layer before would be noticed even though the size is right.
    const std::vector<std::uint32_t> other = {7, 0, 0x40000009u, 16, 1, 0};
    // The order goes from zlib to gzip, to no compression, and back to zlib, so a layer that
    // depended on the format of the one before it would fail.
    TMXTiledMap* map = TMXTiledMap::createWithXML(
        tmxMap(3, 2,
               tmxLayer("a", 3, 2, tmxData(kGids, "zlib")) + tmxLayer("b", 3, 2, tmxData(other, "gzip")) +
                   tmxLayer("c", 3, 2, tmxData(kGids, "base64")) + tmxLayer("d", 3, 2, tmxData(other, "zlib"))),
        "");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->layerNamed("a")->getTiles(), kGids);
    EXPECT_EQ(map->layerNamed("b")->getTiles(), other);
    EXPECT_EQ(map->layerNamed("c")->getTiles(), kGids);
    EXPECT_EQ(map->layerNamed("d")->getTiles(), other);
}

// A map is read from outside: a picture it names is read only inside the game's folders, with or without
// "." and ".." parts.
TEST_F(TMXTiledMapTest, APictureOutsideTheGameFoldersIsNeverRead) {
    // This is one level above the writable folder, which is two steps up from the maps folder that
    // holds the map file.
    const std::string outside = m_files.folder().path() + "outside.png";
    ASSERT_TRUE(writeWritable("tiles.png", pngBytes(256, 128)));
    // The map sits in a subfolder so that a picture path with one ".." can still end inside the
    // writable folder.
    std::filesystem::create_directories(m_files.writable() + "maps");
    {
        // The block closes the file, and so writes it out, before any map is loaded. The picture
        // is a real one of 96 x 32, so a refusal can't be put down to a missing or broken file.
        std::ofstream file(outside, std::ios::binary);
        file << pngBytes(96, 32);
    }
    struct Case {
        // Relative paths start from the folder of the map. What counts is where the path ends:
        // "../tiles.png" reaches the writable folder and is read, and so is an absolute path into
        // it, while "../maps/../../outside.png" ends above it and is not.
        std::string source;
        bool read;
    } cases[] = {
        {"/etc/passwd", false},       {outside, false},
        {"../../outside.png", false}, {"../maps/../../outside.png", false},
        {"../tiles.png", true},       {m_files.writable() + "tiles.png", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // With a tilecount the map can do without its picture and loads with no texture. Without
        // one the count has to come from the picture, so a refused picture means no map.
        for (const bool counted : {true, false}) {
            const std::string tileset = "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"32\" tileheight=\"32\"" +
                                        std::string(counted ? " tilecount=\"3\"" : "") + "><image source=\"" +
                                        c.source + "\"/></tileset>";
            ASSERT_TRUE(writeWritable("maps/club.tmx",
                                      "<map orientation=\"orthogonal\" width=\"2\" height=\"1\" tilewidth=\"32\" "
                                      "tileheight=\"32\">" +
                                          tileset + tmxLayer("l", 2, 1, tmxData({1, 2}, "csv")) + "</map>"));
            // A fresh capture for each load, so a message from an earlier round can't satisfy the
            // check at the end.
            LogCapture logs;
            TMXTiledMap* map = TMXTiledMap::create("maps/club.tmx");
            if (!counted && !c.read) {
                // Its size would come from the picture's header.
                EXPECT_EQ(map, nullptr);
                continue;
            }
            ASSERT_NE(map, nullptr);
            EXPECT_EQ(map->layerNamed("l")->getTexture() != nullptr, c.read);
            // A tilecount in the file wins, 3 here, though tiles.png holds more. Without it the
            // picture decides: 256 / 32 = 8 columns and 128 / 32 = 4 rows give 32.
            EXPECT_EQ(map->getTilesets()[0].tileCount, counted ? 3u : 32u);
            EXPECT_EQ(logs.contains("lies outside the game's folders and is not read"), !c.read);
        }
    }
}

TEST_F(TMXTiledMapTest, TileCountComesFromTheImageWhenNotGivenAndAMissingPictureOnlyWarns) {
    LogCapture logs;
    std::string xml =
        "<map orientation=\"orthogonal\" width=\"2\" height=\"1\" tilewidth=\"32\" tileheight=\"32\">"
        "<tileset firstgid=\"1\" name=\"a\" tilewidth=\"32\" tileheight=\"32\" spacing=\"2\" margin=\"1\">"
        "<image source=\"gone.png\" width=\"100\" height=\"36\"/></tileset>" +
        tmxLayer("l", 2, 1, tmxData({2, 1}, "csv")) + "</map>";
    // The image element states its width and height, so the tiles can be counted without opening
    // gone.png. The margin of 1 comes off both sides, and one spacing is added because the last
    // column has none after it.
    TMXTiledMap* map = TMXTiledMap::createWithXML(xml, "");
    ASSERT_NE(map, nullptr);
    // (100 - 2 + 2) / 34 = 2 columns, (36 - 2 + 2) / 34 = 1 row.
    EXPECT_EQ(map->getTilesets()[0].tileCount, 2u);
    EXPECT_EQ(map->layerNamed("l")->getTexture(), nullptr);
    EXPECT_EQ(logs.count(LogLevel::Warn), 1);
    // Both counts are taken before the next load, which fails and could log an error.
    EXPECT_EQ(logs.count(LogLevel::Error), 0);
    // GID 3 lies past those two tiles.
    EXPECT_EQ(TMXTiledMap::createWithXML(xml.replace(xml.find("2,1"), 3, "1,3"), ""), nullptr);
}

// Spaces and line breaks are skipped and the padding may be left out, but nothing may follow
// padding and no other character is allowed. Four characters carry 24 bits, or three bytes: TWFu
// is 19, 22, 5, 46, which gives 0x4D 0x61 0x6E, "Man".
TEST(EmbeddedDataTest, Base64DecodesOnlyWellFormedText) {
    // TWE without padding holds 18 bits, enough for two bytes. A single T holds 6, less than one
    // byte, so it fails both alone and after a whole group. The byte 0x80 is negative where char
    // is signed, so a decoder that looks characters up in a table must make them unsigned first.
    const struct {
        const char* in;
        bool ok;
        const char* out;
    } cases[] = {
        {"", true, ""},
        {"TWFu", true, "Man"},
        {"TWE=", true, "Ma"},
        {"TQ==", true, "M"},
        {" T W\nFu\t", true, "Man"},
        {"TWE", true, "Ma"},
        {"T", false, ""},
        {"TW=E", false, ""},
        {"TW*u", false, ""},
        {"TWFu\x80", false, ""},
        // Whole groups, then groups broken by spaces, padding or a bad byte.
        {"TWFuTWFu", true, "ManMan"},
        {"TWFu TW\nFuTWFu", true, "ManManMan"},
        {"TWFuTWE=", true, "ManMa"},
        {"TWFuTQ==\n", true, "ManM"},
        {"TWFuT", false, ""},
        {"TWFuTQ==TWFu", false, ""},
        {"TWFuTW\x80u", false, ""},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(decodeBase64(c.in, out), c.ok) << c.in;
        // The output is compared only on success; what a failed call leaves in it is not fixed
        // here.
        if (c.ok) {
            EXPECT_EQ(out, c.out) << c.in;
        }
    }
}

TEST(EmbeddedDataTest, InflateTakesZlibAndGzipAndStopsAtItsLimit) {
    const std::string text(100000, 'z');
    std::string out;
    for (bool gzip : {false, true}) {
        const std::string packed = deflated(text, gzip);
        // The limit is inclusive: output of exactly that many bytes is accepted, and one byte less
        // is refused below.
        EXPECT_TRUE(inflateAll(packed, out, text.size()));
        EXPECT_EQ(out, text);
        // A small input that would grow past the limit is refused before it does.
        EXPECT_FALSE(inflateAll(packed, out, text.size() - 1));
        // A failed call may leave part of the text in the output, though never more than the
        // limit, so callers must go by the result and not by whether the string is empty.
        EXPECT_LE(out.size(), text.size() - 1);
        // Six bytes reach past zlib's 4-byte trailer into the compressed data, but for gzip they
        // are only part of its 8-byte trailer. Both must be refused, even where the text itself is
        // complete.
        EXPECT_FALSE(inflateAll(packed.substr(0, packed.size() - 6), out, text.size()));
    }
    EXPECT_FALSE(inflateAll("not deflated at all", out, 1000));
    // Empty input is an error and not an empty result, because even an empty stream has a header
    // and a trailer.
    EXPECT_FALSE(inflateAll("", out, 1000));
}

// Into memory the caller holds, one stream after another on one state: each stream whole, with its check
// value and trailer, and no longer than the room given.
TEST(EmbeddedDataTest, InflaterTakesOnlyWholeStreamsThatFitTheirRoom) {
    std::string text;
    // The values repeat after 251 bytes and don't repeat within them. The text therefore packs
    // well, yet a copy taken from a slightly wrong distance gives wrong bytes.
    for (int i = 0; i < 20000; ++i) text.push_back(static_cast<char>((i * 7) % 251));
    // One inflater serves all the cases in both formats. The zlib round ends on failures and the
    // gzip round begins with a good stream, so a failed stream must leave nothing behind that
    // spoils the next.
    Inflater inflater;
    // The buffer is 8 bytes longer than the text for the case with room to spare. In the other
    // cases the inflater is told of less room than there really is.
    std::string room(text.size() + 8, '\0');
    for (bool gzip : {false, true}) {
        SCOPED_TRACE(gzip ? "gzip" : "zlib");
        const std::string packed = deflated(text, gzip);
        // zlib's trailer is the big-endian Adler-32, gzip's the CRC-32 then the length.
        const std::size_t checkAt = packed.size() - (gzip ? 8 : 4);
        std::string wrongCheck = packed, wrongLastByte = packed;
        wrongCheck[checkAt] = static_cast<char>(wrongCheck[checkAt] ^ 0x10);
        // In a zlib stream this is the last byte of the check value again. In a gzip stream it is
        // the top byte of the length, so the length must be checked as well as the CRC.
        wrongLastByte.back() = static_cast<char>(wrongLastByte.back() ^ 0x01);
        // In the cases with a damaged or cut trailer the whole text has already come out when the
        // fault is met. They fail only if the inflater reads on to the end of the trailer.
        const struct {
            const char* what;
            std::string in;
            std::size_t room;
            bool ok;
        } cases[] = {
            {"whole", packed, text.size(), true},
            {"with room to spare", packed, text.size() + 8, true},
            {"one byte too little room", packed, text.size() - 1, false},
            {"wrong check value", wrongCheck, text.size(), false},
            {"wrong last byte of the trailer", wrongLastByte, text.size(), false},
            {"trailer cut", packed.substr(0, packed.size() - 2), text.size(), false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            std::size_t produced = 0;
            EXPECT_EQ(inflater.inflateInto(c.in, room.data(), c.room, produced), c.ok);
            if (c.ok) {
                // The buffer keeps its size and still holds bytes from earlier cases, so only the
                // part that was reported as produced is compared. The match also proves that the
                // reported length is right.
                EXPECT_EQ(room.substr(0, produced), text);
            }
        }
    }
}

// The check value of a zlib stream, against zlib's own, on each side of the 16-byte blocks and of the
// runs after which the sums are reduced, with bytes that make the sums as large as they get.
TEST(EmbeddedDataTest, AdlerChecksumMatchesZlibsAtEveryBlockAndRunEdge) {
    // 5552 is the longest run of 0xff bytes after which zlib's 32-bit sums can't yet have
    // overflowed: 255 * 5552 * 5553 / 2 + 5553 * 65520 is 4,294,690,200, just below 2^32. Reducing
    // the sums later than that would give wrong values on this string first.
    std::string ones(3 * 5552 + 40, '\xff'), mixed;
    // The shifted term changes the pattern every 32 bytes, so the blocks differ and sums that mix
    // up their order don't pass.
    for (std::size_t i = 0; i < ones.size(); ++i) mixed.push_back(static_cast<char>((i * 131 + (i >> 5)) & 0xff));
    for (const std::string* bytes : {&ones, &mixed}) {
        // The sizes lie on and next to each edge. 5552 + 16 is one run and one block, 2 * 5552 + 3
        // is two runs with three loose bytes, and 3 * 5552 + 40 is three runs, two blocks and
        // eight bytes, the full length of both strings.
        for (std::size_t size : {0, 1, 15, 16, 17, 31, 32, 5551, 5552, 5553, 5552 + 16, 2 * 5552 + 3, 3 * 5552 + 40}) {
            const auto* data = reinterpret_cast<const Bytef*>(bytes->data());
            // The sum starts from 1, the checksum of no data, so a size of 0 must give 1.
            EXPECT_EQ(adlerChecksum(bytes->data(), size), adler32(1, data, static_cast<uInt>(size)))
                << size << (bytes == &ones ? " bytes of 0xff" : " mixed bytes");
        }
    }
}

// Small map files in the forms map editors write: each gives its sizes, its layers and its tile ids.
TEST_F(TMXTiledMapTest, MapFilesInTheEditorsFormsReadTheirSizesLayersAndTiles) {
    ASSERT_TRUE(writeWritable("only-picture.png", pngBytes(96, 64)));  // 3 x 2 tiles of 32 x 32
    // 224 / 32 gives 7 columns, and 48 / 32 gives one row with 16 pixels left over that don't make
    // a tile. The set therefore has 7 tiles.
    ASSERT_TRUE(writeWritable("hex.png", pngBytes(224, 48)));
    // The opening tag is left unfinished on purpose: rest has to supply any further attributes,
    // then the closing bracket, then the child elements.
    auto tileset = [](int first, const std::string& name, const std::string& rest) {
        return "<tileset firstgid=\"" + std::to_string(first) + "\" name=\"" + name +
               "\" tilewidth=\"32\" tileheight=\"32\"" + rest + "</tileset>\n";
    };
    // 5,000 tile sets of one tile each, as a map with a picture per tile has them.
    std::string manySets;
    for (int i = 0; i < 5000; ++i) manySets += tileset(i + 1, "s" + std::to_string(i), " tilecount=\"1\">");
    std::vector<std::uint32_t> manyGids(40 * 25);
    // The ids go up by 5, so each tile belongs to another set: 1, 6, 11 and so on up to 4996 for
    // the last cell.
    for (std::size_t i = 0; i < manyGids.size(); ++i) manyGids[i] = static_cast<std::uint32_t>(i * 5 % 5000 + 1);
    // Entry 999 is the last cell, 24 * 40 + 39, checked below as (39, 24). It is given 5000 so
    // that the very last tile set is used too.
    manyGids[999] = 5000;

    struct Tile {
        std::size_t layer;
        Point at;
        // The id and the flags are kept apart, as tileGIDAt() returns them: 0x30000007 in the file
        // is expected as id 7 with flags 0x30000000.
        std::uint32_t gid;
        std::uint32_t flags;
    };
    struct Case {
        const char* what;
        std::string xml;
        TMXOrientation orientation;
        Size mapSize, tileSize;
        // The names in file order. Object groups and image layers between the tile layers must not
        // show up here or shift the layer numbers used by the tiles.
        std::vector<std::string> layers;
        std::vector<std::uint32_t> tileCounts;  // per tile set
        std::vector<Tile> tiles;
    };
    // In the staggered case the second set has no tilecount; its 96 x 64 picture gives it 6 tiles,
    // so it covers 5 to 10 and the id 10 in l2 is its last. The case with 5,000 sets leaves the
    // tile counts empty, so they go unchecked and its tiles carry the test.
    const Case cases[] = {
        {"a tile set with only a picture",
         "<?xml version=\"1.0\"?>\n<map version=\"1.2\" orientation=\"orthogonal\" renderorder=\"right-down\" "
         "width=\"3\" "
         "height=\"2\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\">\n" +
             tileset(1, "only", ">\n <image source=\"only-picture.png\"/>\n") +
             tmxLayer("ground", 3, 2, tmxData({1, 2, 3, 4, 5, 0x80000006u}, "csv")) + "</map>\n",
         TMXOrientation::Orthogonal,
         Size(3, 2),
         Size(32, 32),
         {"ground"},
         {6},
         {{0, Point(0, 0), 1, 0}, {0, Point(2, 1), 6, 0x80000000u}}},
        {"a hexagonal map turning tiles by 120 degrees",
         "<map version=\"1.2\" orientation=\"hexagonal\" width=\"2\" height=\"2\" tilewidth=\"32\" tileheight=\"32\" "
         "hexsidelength=\"16\" staggeraxis=\"y\" staggerindex=\"odd\">\n" +
             tileset(1, "hex",
                     " spacing=\"0\" margin=\"0\">\n <image source=\"hex.png\" width=\"224\" height=\"48\"/>\n") +
             tmxLayer("hexes", 2, 2, tmxData({0x10000002u, 0x30000007u, 1, 0}, "base64")) + "</map>\n",
         TMXOrientation::Hexagonal,
         Size(2, 2),
         Size(32, 32),
         {"hexes"},
         {7},
         {{0, Point(0, 0), 2, 0x10000000u}, {0, Point(1, 0), 7, 0x30000000u}, {0, Point(0, 1), 1, 0}}},
        {"staggered, plain base64, objects and properties between two tile sets and five layers",
         "<map version=\"1.10\" tiledversion=\"1.10.2\" orientation=\"staggered\" width=\"2\" height=\"1\" "
         "tilewidth=\"64\" tileheight=\"32\" staggeraxis=\"x\" staggerindex=\"even\" nextlayerid=\"8\">\n"
         " <properties><property name=\"club\" value=\"1\"/></properties>\n" +
             tileset(1, "a",
                     " tilecount=\"4\" columns=\"2\">\n <image source=\"only-picture.png\" width=\"64\" "
                     "height=\"64\"/>\n") +
             tileset(5, "b", ">\n <image source=\"only-picture.png\"/>\n <tile id=\"0\"><properties/></tile>\n") +
             tmxLayer("l1", 2, 1, tmxData({1, 4}, "base64")) + tmxLayer("l2", 2, 1, tmxData({5, 10}, "zlib")) +
             " <objectgroup id=\"3\" name=\"spots\"><object id=\"1\" x=\"4\" y=\"4\"/></objectgroup>\n" +
             tmxLayer("l3", 2, 1, tmxData({0, 2}, "gzip")) + tmxLayer("l4", 2, 1, tmxData({3, 0}, "xml")) +
             " <imagelayer id=\"6\" name=\"sky\"><image source=\"only-picture.png\"/></imagelayer>\n" +
             tmxLayer("l5", 2, 1, tmxData({0xC0000009u, 6}, "csv")) + "</map>\n",
         TMXOrientation::Staggered,
         Size(2, 1),
         Size(64, 32),
         {"l1", "l2", "l3", "l4", "l5"},
         {4, 6},
         {{1, Point(1, 0), 10, 0}, {3, Point(0, 0), 3, 0}, {4, Point(0, 0), 9, 0xC0000000u}}},
        {"5,000 tile sets",
         "<map orientation=\"isometric\" width=\"40\" height=\"25\" tilewidth=\"64\" tileheight=\"32\">\n" + manySets +
             tmxLayer("all", 40, 25, tmxData(manyGids, "csv")) + "</map>\n",
         TMXOrientation::Isometric,
         Size(40, 25),
         Size(64, 32),
         {"all"},
         {},
         {{0, Point(0, 0), 1, 0}, {0, Point(1, 0), 6, 0}, {0, Point(39, 24), 5000, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case writes over the same file, so each map must be read before the next round.
        ASSERT_TRUE(writeWritable("form.tmx", c.xml));
        TMXTiledMap map;
        // Stopping here matters because the lookups below use at(), which throws if a layer or
        // tile set is missing.
        ASSERT_TRUE(map.initWithTMXFile("form.tmx")) << map.getLastError();
        EXPECT_EQ(map.getMapOrientation(), c.orientation);
        EXPECT_EQ(map.getMapSize(), c.mapSize);
        EXPECT_EQ(map.getTileSize(), c.tileSize);
        std::vector<std::string> names;
        for (TMXLayer* layer : map.getLayers()) {
            names.push_back(layer->getLayerName());
            EXPECT_EQ(layer->getLayerSize(), c.mapSize);
        }
        EXPECT_EQ(names, c.layers);
        for (std::size_t i = 0; i < c.tileCounts.size(); ++i)
            EXPECT_EQ(map.getTilesets().at(i).tileCount, c.tileCounts[i]);
        for (const Tile& t : c.tiles) {
            std::uint32_t flags = 0;
            EXPECT_EQ(map.getLayers().at(t.layer)->tileGIDAt(t.at, &flags), t.gid) << t.at.x << "," << t.at.y;
            EXPECT_EQ(flags, t.flags);
        }
    }
}

// Tile sets are searched by their ranges: the first, the last, the edges of each and the gaps between.
TEST(TMXTilesetLookupTest, AGidFindsTheOneTileSetHoldingItWhateverItsFlags) {
    // The sets are in rising order of their first id with no overlap, the state in which a loaded
    // map has them, since a file with overlapping sets is refused.
    std::vector<TMXTilesetInfo> sets;
    for (std::uint32_t first : {1u, 5u, 20u, 21u, 1000u}) {
        TMXTilesetInfo info;
        info.firstGid = first;
        info.tileCount = first == 5 ? 10 : 1;  // 5..14, then a gap to 19
        sets.push_back(info);
    }
    // The second number is the index of the set, or -1 for none. The top four bits are flags and
    // don't count: 0xF0000015 is id 21 and finds set 3, while 0xF0000000 is id 0, an empty tile.
    // 0x0FFFFFFF has no flags and is the highest id possible, far past the last set.
    const std::pair<std::uint32_t, int> cases[] = {
        {0, -1},   {1, 0},     {2, -1},           {4, -1},          {5, 1},           {14, 1},
        {15, -1},  {19, -1},   {20, 2},           {21, 3},          {22, -1},         {999, -1},
        {1000, 4}, {1001, -1}, {0xF0000000u, -1}, {0x10000005u, 1}, {0xF0000015u, 3}, {0x0FFFFFFFu, -1}};
    for (const auto& [gid, index] : cases) {
        // The result points into the vector that was passed in, so subtracting its start gives the
        // index. It would dangle if the vector were changed or destroyed.
        const TMXTilesetInfo* found = TMXMapInfo::tilesetFor(sets, gid);
        EXPECT_EQ(found ? static_cast<int>(found - sets.data()) : -1, index) << std::hex << gid;
    }
    EXPECT_EQ(TMXMapInfo::tilesetFor({}, 3), nullptr);
}
