// Tile maths, point dictionaries, colours, random walk actions and the received-frame record.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Dictionary.h"
#include "engine/core/Random.h"
#include "engine/core/String.h"
#include "shell/util/CFData.h"
#include "shell/util/EngineUtility.h"
#include "support/EngineTest.h"

namespace {

// Feeds fixed inputs to EngineUtility's static helpers and to CFData and compares the results with
// values worked out by hand. Two tests use shared state and set it up themselves: the move
// duration test sizes the shared view, and the random action test reseeds the engine's source
// before each sequence.
class EngineUtilityTest : public EngineTest {};

}  // namespace

TEST_F(EngineUtilityTest, TileMathsOnAnIsometricMap) {
    const engine::Size tile(64, 32);
    const engine::Size mapSize(20, 20);
    // The rectangle is 20 tiles of 64 by 32 each way, which makes 1280 by 640. Its left corner
    // lies at half height, y = 50 + 320.
    const engine::Rect mapRect(100, 50, 1280, 640);
    // The map's left corner is tile (0, mh - 1).
    EXPECT_EQ(EngineUtility::getTiled(tile, mapSize, mapRect, {100, 50 + 320}), engine::Point(0, 19));
    struct Case {
        engine::Point point, tile;
    };
    // With a = (x - 100) / 64 and b = (370 - y) / 32, the expected tile is (trunc(a + b), 19 -
    // trunc(a - b)). In the last case the sums are about -0.09 and 0.41, and both are cut to 0;
    // rounding down would give x = -1.
    const Case cases[] = {
        {{100 + 64, 370}, {1, 18}},              // one tile width right: a = 1, b = 0
        {{100 + 32, 370 - 16}, {1, 19}},         // a = 0.5, b = 0.5: x = 1, y = 19 - 0
        {{100 + 640, 370 + 160}, {5, 19 - 15}},  // a = 10, b = -5
        {{100 + 10, 370 + 8}, {0, 19}},          // a + b and a - b truncate towards zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(EngineUtility::getTiled(tile, mapSize, mapRect, c.point), c.tile) << c.point.x << "," << c.point.y;

    // The expected shift is ((w - h) * 32, -(w + h) * 16 - 16) for an item of w by h tiles: {1, 3}
    // moves it by -64 and by -64 - 16.
    EXPECT_EQ(EngineUtility::reviseItemPosition(tile, {500, 400}, {0, 0}), engine::Point(500, 400 - 16));
    EXPECT_EQ(EngineUtility::reviseItemPosition(tile, {500, 400}, {2, 1}), engine::Point(500 + 32, 400 - 48 - 16));
    EXPECT_EQ(EngineUtility::reviseItemPosition(tile, {500, 400}, {1, 3}), engine::Point(500 - 64, 400 - 64 - 16));
}

TEST_F(EngineUtilityTest, MoveDurationFollowsTheWindowWidth) {
    engine::GLView* view = engine::GLView::shared();
    view->setFrameSize(1024, 768);
    view->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::NoBorder);
    director()->setOpenGLView(view);
    // 300 units at a speed of 4 (a quarter window width per second) take 300 / 256 s.
    EXPECT_FLOAT_EQ(EngineUtility::MoveSpeedForStartPoint({0, 0}, {180, 240}, 4), 300.0f / 256.0f);
    // No distance, no speed and, further down, a window of zero width each give a duration of 0;
    // the last two would otherwise divide by zero.
    EXPECT_EQ(EngineUtility::MoveSpeedForStartPoint({5, 5}, {5, 5}, 4), 0.0f);
    EXPECT_EQ(EngineUtility::MoveSpeedForStartPoint({0, 0}, {180, 240}, 0), 0.0f);
    view->setFrameSize(0, 0);
    view->setDesignResolutionSize(0, 0, engine::ResolutionPolicy::NoBorder);
    EXPECT_EQ(EngineUtility::MoveSpeedForStartPoint({0, 0}, {180, 240}, 4), 0.0f);
}

TEST_F(EngineUtilityTest, PointDictionaryRoundTrip) {
    // Coordinates are stored as text with six decimals. 1.5 and -20.25 are exact in binary, so the
    // way back can be compared for equality.
    engine::Dictionary* object = EngineUtility::pointToObject({1.5f, -20.25f});
    EXPECT_EQ(object->valueForKey("x")->getString(), "1.500000");
    EXPECT_EQ(object->valueForKey("y")->getString(), "-20.250000");
    EXPECT_EQ(EngineUtility::objectToPoint(object), engine::Point(1.5f, -20.25f));
    EXPECT_EQ(EngineUtility::objectToPoint(nullptr), engine::Point(0, 0));
    EXPECT_EQ(EngineUtility::objectToPoint(engine::Dictionary::create()), engine::Point(0, 0));
}

TEST_F(EngineUtilityTest, CharToColorReadsHexLikeScanf) {
    struct Case {
        std::string_view text;
        engine::Color3B color;
    };
    // Spaces and a 0x prefix are skipped, then hex digits are read up to the first other
    // character, and the low 24 bits are split as RRGGBB. "FF" alone is therefore 255, which is
    // pure blue, and a leading # yields black.
    const Case cases[] = {
        {"FF8000", {255, 128, 0}},
        {"#FF8000", {0, 0, 0}},
        {"  0x00ff7f", {0, 255, 127}},
        {"abcdefZZ", {0xab, 0xcd, 0xef}},
        {"1FF8000", {255, 128, 0}},  // bits above 23 are not part of the colour
        {"", {0, 0, 0}},
        {"0x", {0, 0, 0}},
        {"zz", {0, 0, 0}},
        {std::string_view("FF8000", 2), {0, 0, 255}},  // stops at the end of the text, terminated or not
        {"FFFFFFFFFFFF", {255, 255, 255}},
    };
    for (const Case& c : cases) EXPECT_EQ(EngineUtility::charToColor(c.text), c.color) << c.text;
}

TEST_F(EngineUtilityTest, RandomActionComesFromTheEngineSourceAndCoversAllFour) {
    engine::Random::seed(7);
    std::vector<std::string> first;
    for (int i = 0; i < 8; ++i) first.push_back(EngineUtility::swicthRandAction());
    engine::Random::seed(7);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        std::string action = EngineUtility::swicthRandAction();
        if (i < 8) {
            EXPECT_EQ(action, first[static_cast<std::size_t>(i)]);
        }
        seen.insert(action);
    }
    // Comparing whole sets catches a name that never comes up as well as one that should not
    // exist.
    EXPECT_EQ(seen, (std::set<std::string>{"nplayer05", "nplayer06", "nplayer09", "nplayer11"}));
}

TEST_F(EngineUtilityTest, CFDataCopiesBothPartsAndNeverReadsPastTheName) {
    // The leading zero byte shows that the body is copied by its length and not as a C string.
    const unsigned char body[] = {0, 1, 2, 255};
    std::string header = "{\"t\":1}";
    CFData* frame = CFData::createWithData(header.data(), static_cast<unsigned int>(header.size()), body, 4);
    header[0] = 'X';  // the record holds its own copy
    EXPECT_STREQ(frame->getName(), "{\"t\":1}");
    EXPECT_EQ(frame->getNameLength(), 7u);
    ASSERT_EQ(frame->getDataLength(), 4ul);
    EXPECT_EQ(std::vector<unsigned char>(frame->getData(), frame->getData() + 4),
              std::vector<unsigned char>(body, body + 4));

    CFData* success = CFData::createWithData("succee", 6, nullptr, 0);
    EXPECT_STREQ(success->getName(), "succee");
    EXPECT_EQ(success->getDataLength(), 0ul);

    // A name length past the end of the text stops at its terminating zero.
    const char shortName[] = "abc";
    // Both lengths are too large: the name is cut from 4096 to 3, and a null body counts as empty
    // whatever length is claimed for it.
    CFData* longer = CFData::createWithData(shortName, 4096, nullptr, 99);
    EXPECT_EQ(longer->getNameLength(), 3u);
    EXPECT_STREQ(longer->getName(), "abc");
    EXPECT_EQ(longer->getDataLength(), 0ul);
}
