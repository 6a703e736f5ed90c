// Tip placement beside a node and the one tip bubble: wrapping, sizing and being forgotten.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "shell/util/TipUtil.h"
#include "shell/widgets/TipsCCNode.h"
#include "support/FreshCaches.h"
#include "support/FreshFiles.h"
#include "support/Pictures.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

class TipsTest : public SceneTest {
protected:
    void TearDown() override {
        TipsCCNode::clear();
        SceneTest::TearDown();
        testsupport::FreshCaches::drop();
    }
    testsupport::FreshFiles m_files;
    testsupport::FreshCaches m_caches;
};

std::string repeat(const std::string& unit, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += unit;
    return out;
}

}  // namespace

TEST_F(TipsTest, TipOpensTowardsTheMiddleOfTheScreen) {
    struct Case {
        int mode;
        Point world;  // of the node, 40 x 30
        float contentScale;
        Point anchor, position;
    } cases[] = {
        {0, {600, 500}, 1, {1, 1}, {600, 530}},  // high right: down and left
        {0, {600, 100}, 1, {1, 0}, {600, 100}},  // low right
        {0, {100, 500}, 1, {0, 1}, {140, 530}},  // high left: past the node's width
        {0, {100, 100}, 1, {0, 0}, {140, 100}},  // low left
        {0, {450, 350}, 1, {0, 0}, {490, 350}},  // on the thresholds: not above them
        {0, {100, -20}, 1, {0, 0}, {140, 0}},    // low and below the edge: on the edge
        {0, {600, 0}, 1, {1, 0}, {600, 0}},
        {0, {300, 200}, 2, {1, 1}, {300, 230}},  // thresholds halve on double density
        {1, {100, 200}, 1, {0, 0}, {100, 230}},
        {1, {100, 300}, 1, {0, 0}, {100, 330}},
        {1, {100, 400}, 1, {0, 1}, {100, 400}},
    };
    for (const Case& c : cases) {
        director()->setContentScaleFactor(c.contentScale);
        Node* parent = Node::create();
        parent->setPosition(500, 0);  // the node's position is taken to world space through its parent
        scene()->addChild(parent);
        Node* node = Node::create();
        node->setContentSize(Size(40, 30));
        node->setPosition(c.world.x - 500, c.world.y);
        parent->addChild(node);
        Node* tip = Node::create();
        tip->ignoreAnchorPointForPosition(true);
        TipUtil::setTipPosition(tip, node, c.mode);
        EXPECT_FALSE(tip->isIgnoreAnchorPointForPosition());
        EXPECT_EQ(tip->getAnchorPoint(), c.anchor) << c.mode << " at " << c.world.x << "," << c.world.y;
        EXPECT_EQ(tip->getPosition(), c.position) << c.mode << " at " << c.world.x << "," << c.world.y;
        parent->removeFromParent();
    }
    Node* node = Node::create();
    Node* tip = Node::create();
    tip->setPosition(7, 8);
    tip->setAnchorPoint(Point(0.2f, 0.3f));
    TipUtil::setTipPosition(tip, node, 2);  // another mode only makes the anchor count
    EXPECT_EQ(tip->getPosition(), Point(7, 8));
    EXPECT_EQ(tip->getAnchorPoint(), Point(0.2f, 0.3f));
}

TEST_F(TipsTest, BubbleWrapsAtTenCharactersAndSizesItsBackground) {
    ASSERT_TRUE(testsupport::writeWritable("ppx_1.png", testsupport::pngBytes(111, 60)));
    TipsCCNode* tip = TipsCCNode::create(scene());
    ASSERT_NE(tip->getBackground()->getSpriteFrame(), nullptr);
    EXPECT_EQ(tip->getBackground()->getCapInsets(), Rect(10, 8, 4, 4));
    EXPECT_TRUE(tip->getContentLabel()->getColor() == Color3B(0, 255, 0));

    struct Case {
        std::string text;
        int lineWidth;
        Size labelSize;
    } cases[] = {
        {repeat("单", 25), 150, {150, 3 * 18}},  // 375 wide: three lines of ten characters
        {repeat("单", 4), 60, {60, 18}},         // one line exactly as wide as the text
        {repeat("w", 40), 150, {150, 2 * 18}},   // 300 wide
        {repeat("单", 10), 150, {150, 18}},      // exactly one line width
    };
    for (const Case& c : cases) {
        LabelTTF* source = LabelTTF::create(c.text, "", 15);
        tip->setContentAndSize(source);
        LabelTTF* label = tip->getContentLabel();
        EXPECT_EQ(tip->getLineWidth(), c.lineWidth) << c.text;
        EXPECT_EQ(label->getDimensions(), c.labelSize) << c.text;
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::Left);
        EXPECT_EQ(label->getVerticalAlignment(), TextVAlignment::Top);
        EXPECT_EQ(label->getLines().size(), static_cast<std::size_t>(c.labelSize.height / 18)) << c.text;
        Size back = tip->getBackground()->getContentSize();
        EXPECT_EQ(back, Size(c.labelSize.width + 10, c.labelSize.height + 33)) << c.text;
        EXPECT_EQ(label->getPosition(), Point(back.width / 2, back.height / 2 + 13)) << c.text;
    }
}

TEST_F(TipsTest, OneBubbleUntilClearedOrItsParentGoes) {
    Node* window = Node::create();
    scene()->addChild(window);
    TipsCCNode* tip = TipsCCNode::create(window);  // no picture: the bubble still works
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getParent(), window);
    EXPECT_EQ(TipsCCNode::create(scene()), tip);  // wherever it hangs
    EXPECT_EQ(window->getChildrenCount(), 1u);
    EXPECT_EQ(scene()->getChildrenCount(), 1u);

    TipsCCNode::clear();
    EXPECT_EQ(TipsCCNode::current(), nullptr);
    EXPECT_EQ(window->getChildrenCount(), 0u);
    TipsCCNode::clear();  // nothing to clear
    TipsCCNode* second = TipsCCNode::create(window);
    EXPECT_EQ(TipsCCNode::current(), second);

    // The window goes without clearing: the bubble goes with it and is not handed out again.
    window->removeFromParent();
    step(1.0f / 60);
    EXPECT_EQ(TipsCCNode::current(), nullptr);
    TipsCCNode* third = TipsCCNode::create(scene());
    EXPECT_EQ(third->getParent(), scene());

    // Taken off its window but still held elsewhere: no longer the tip on screen.
    RefPtr<TipsCCNode> held(third);
    third->removeFromParent();
    TipsCCNode* fourth = TipsCCNode::create(scene());
    EXPECT_NE(fourth, third);
    EXPECT_EQ(fourth->getParent(), scene());
}
