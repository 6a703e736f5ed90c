// The one set of tile formulas: figure and item points, and the tile under a point, on a square map.
#include <gtest/gtest.h>

#include "shell/util/TileGeometry.h"

namespace {

// A 10 x 10 map of 64 x 32 tiles whose top corner stands at (640, 600): its box starts at (320, 280).
const TileGeometry kMap(engine::Size(64, 32), engine::Point(640, 600), engine::Rect(320, 280, 640, 320), 10);

}  // namespace

TEST(TileGeometryTest, FiguresStandOnTheCentreItemsOnTheBottomCornerAndEveryCentreReadsBack) {
    EXPECT_EQ(kMap.centreOf({3, 5}), engine::Point(640 - 64, 600 - 128 - 16));
    EXPECT_EQ(kMap.bottomOf({3, 5}), engine::Point(640 - 64, 600 - 128 - 32));
    EXPECT_EQ(kMap.centreOf({0, 0}), engine::Point(640, 584));
    for (const engine::Point tile : {engine::Point(0, 0), engine::Point(3, 5), engine::Point(9, 9), engine::Point(2, 7),
                                     engine::Point(9, 0), engine::Point(0, 9)}) {
        EXPECT_EQ(kMap.tileAt(kMap.centreOf(tile)), tile) << tile.x << "," << tile.y;
        EXPECT_FLOAT_EQ(kMap.centreOf(tile).y - kMap.bottomOf(tile).y, 16);
    }
}

TEST(TileGeometryTest, ConversionsTruncateTowardZeroAndNoTileSizeGivesNoTile) {
    struct Case {
        engine::Point point, tile;
    };
    const Case cases[] = {
        {{576 + 20, 456 + 2}, {3, 5}},  // inside (3, 5)'s diamond, off its centre
        {{456, 516}, {0, 5}},           // just beyond (0, 5)'s upper-left edge, where x would be -1
        {{320, 440}, {0, 9}},           // the map's left corner
    };
    for (const Case& c : cases) EXPECT_EQ(kMap.tileAt(c.point), c.tile) << c.point.x << "," << c.point.y;
    EXPECT_EQ(TileGeometry().tileAt({10, 10}), engine::Point(-1, -1));
}
