// Pan and zoom of the club map: drags and pinches through the input driver stay within the premises
// picture, a pinch's first move only measures, the Java side hears the touches, visits keep the bottom fifth.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "club/MapControlLayer.h"
#include "engine/ui/InputDriver.h"
#include "platform/PlatformChannel.h"
#include "support/ClubFixture.h"

namespace {

using engine::InputDriver;
using engine::Point;
using engine::TouchInput;

class MapControlLayerTest : public ClubFixture {
protected:
    void SetUp() override {
        ClubFixture::SetUp();
        showClub();
        platform::clearSentMessages();
    }
    static MapControlLayer* control() { return Global::instance()->mapControlLayer; }
    static Point rootAt() { return mapRoot()->getPosition(); }
    // The bounds at scale s (picture 1024 x 768 at level 1's scale 2.51, window 1024 x 768).
    static float maxX(float s) { return 1024 * 2.51f * s / 2 - 1024 * s / 2; }
    static float maxY(float s) { return 768 * 2.51f * s / 2 - 768 * s / 2; }
    static float minX(float s) { return maxX(s) - 1024 * 2.51f * s + 1024; }
    static float minY(float s) { return maxY(s) - 768 * 2.51f * s + 768; }
    static std::vector<std::string> mapTouchTexts() {
        std::vector<std::string> texts;
        for (const auto& m : platform::sentMessages())
            if (m.name == "mapTouches") texts.push_back(m.text);
        return texts;
    }
    // Two fingers that land one after the other, as a phone reports them.
    static void twoFingersDown(Point a, Point b) {
        InputDriver::touchesBegan({{0, a.x, a.y}});
        InputDriver::touchesBegan({{1, b.x, b.y}});
    }
    static void twoFingersMove(Point a, Point b) { InputDriver::touchesMoved({{0, a.x, a.y}, {1, b.x, b.y}}); }
    static void twoFingersUp(Point a, Point b) { InputDriver::touchesEnded({{0, a.x, a.y}, {1, b.x, b.y}}); }
};

}  // namespace

TEST_F(MapControlLayerTest, DragMovesTheMapUntilThePictureEdgeOnBothAxes) {
    EXPECT_EQ(rootAt(), Point(0, 0));
    InputDriver::drag(Point(500, 400), Point(600, 450), 4);
    EXPECT_FLOAT_EQ(rootAt().x, 100);
    EXPECT_FLOAT_EQ(rootAt().y, 50);
    EXPECT_EQ(mapTouchTexts(), (std::vector<std::string>{"1", "0"}));

    // Diagonally far into the corner: stopped on both axes.
    InputDriver::drag(Point(100, 100), Point(1000, 760), 6);
    InputDriver::drag(Point(100, 100), Point(1000, 760), 6);
    EXPECT_FLOAT_EQ(rootAt().x, maxX(1));
    EXPECT_FLOAT_EQ(rootAt().y, maxY(1));
    InputDriver::drag(Point(1000, 760), Point(0, 200), 6);
    InputDriver::drag(Point(1000, 760), Point(0, 200), 6);
    InputDriver::drag(Point(1000, 760), Point(0, 200), 6);
    EXPECT_FLOAT_EQ(rootAt().x, minX(1));
    EXPECT_FLOAT_EQ(rootAt().y, minY(1));
}

TEST_F(MapControlLayerTest, AVisitIgnoresDragsInTheBottomFifth) {
    for (bool home : {true, false}) {
        SCOPED_TRACE(home ? "home" : "visit");
        if (!home) visitFriend();
        showClub();
        // 768 / 5 = 153.6: a drag along a line below it moves only the own club.
        float x = 0;
        for (const float y : {100.0f, 150.0f, 158.0f, 300.0f}) {
            SCOPED_TRACE(y);
            InputDriver::drag(Point(300, y), Point(400, y), 4);
            if (home || y > 768.0f / 5) x += 100;
            EXPECT_FLOAT_EQ(rootAt().x, x);
        }
    }
}

TEST_F(MapControlLayerTest, PinchMeasuresFirstThenZoomsAboutTheFingersWithinItsLimits) {
    const Point a(412, 384), b(612, 384);  // 200 apart, about the window's centre
    twoFingersDown(a, b);
    twoFingersMove(Point(362, 384), Point(662, 384));  // 300 apart: only measured
    EXPECT_FLOAT_EQ(mapRoot()->getScale(), 1);
    EXPECT_FLOAT_EQ(control()->getLastDistance(), 300);

    // 300 to 360: scale 1.2, the point between the fingers stays put.
    const Point middle(512, 384);
    const Point under = mapRoot()->convertToNodeSpace(middle);
    twoFingersMove(Point(332, 384), Point(692, 384));
    EXPECT_FLOAT_EQ(mapRoot()->getScale(), 1.2f);
    EXPECT_FLOAT_EQ(control()->getScale(), 1.2f);
    const Point after = mapRoot()->convertToWorldSpace(under);
    EXPECT_NEAR(after.x, middle.x, 1e-3);
    EXPECT_NEAR(after.y, middle.y, 1e-3);

    // Far apart: never above 1.5.
    twoFingersMove(Point(12, 384), Point(1012, 384));
    EXPECT_FLOAT_EQ(mapRoot()->getScale(), MapControlLayer::kLargestScale);
    twoFingersUp(Point(12, 384), Point(1012, 384));
    EXPECT_FLOAT_EQ(control()->getLastDistance(), 0);
    EXPECT_EQ(mapTouchTexts(), (std::vector<std::string>{"1", "1", "0"}));

    // Close together: never below the scale at which the picture just fills the window.
    twoFingersDown(Point(12, 384), Point(1012, 384));
    twoFingersMove(Point(12, 384), Point(1012, 384));
    twoFingersMove(Point(500, 384), Point(524, 384));
    const float smallest = control()->getSmallestScale();
    EXPECT_FLOAT_EQ(smallest, 1 / 2.51f);
    EXPECT_FLOAT_EQ(mapRoot()->getScale(), smallest);
    const Point p = rootAt();
    EXPECT_GE(p.x, minX(smallest) - 1e-3);
    EXPECT_LE(p.x, maxX(smallest) + 1e-3);
    EXPECT_GE(p.y, minY(smallest) - 1e-3);
    EXPECT_LE(p.y, maxY(smallest) + 1e-3);
}

TEST_F(MapControlLayerTest, SmoothMoveEndsAtTheClampedPoint) {
    mapRoot()->switchingLens(Point(0, 0), Point(-5000, 6000));  // far past the top-left corner
    step(0.25f);
    EXPECT_GT(rootAt().x, minX(1));  // on the way
    step(0.3f);
    EXPECT_FLOAT_EQ(rootAt().x, minX(1));
    EXPECT_FLOAT_EQ(rootAt().y, maxY(1));
    control()->updateMapRootLayerPosition(Point(30, -20), 0.5f);
    step(0.6f);
    EXPECT_FLOAT_EQ(rootAt().x, minX(1) + 30);
    EXPECT_FLOAT_EQ(rootAt().y, maxY(1) - 20);
}
