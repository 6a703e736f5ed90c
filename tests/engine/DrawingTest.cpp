// Draw nodes and render textures record what would be drawn.
#include "engine/scene/DrawNode.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "support/SpriteTestBase.h"

using namespace engine;

using DrawingTest = SpriteTestBase;

// Builds drawing operations on a DrawNode and on a RenderTexture, then reads back the lists they
// keep, so the checks look at the records and not at pixels. The first test feeds shapes straight
// into a node, refused polygons included. The second makes a target a little larger than a label
// and draws the label into it. Its order of calls matters: a node counts when drawn between
// beginWithClear and end.
TEST_F(DrawingTest, DrawNodeRecordsShapesWithColoursAndWidths) {
    DrawNode* d = DrawNode::create();
    d->drawDot(Point(5, 5), 3, Color4F(1, 0, 0, 1));
    d->drawSegment(Point(0, 0), Point(10, 0), 1, Color4F(0, 1, 0, 1));
    d->drawRectOutline(Rect(10, 20, 100, 50), 5, Color4F(Color3B(255, 255, 0), 1));
    Point two[2] = {Point(0, 0), Point(1, 1)};
    d->drawPolygon(two, 2, Color4F(), 1, Color4F());  // not a polygon
    d->drawPolygon(nullptr, 3, Color4F(), 1, Color4F());
    const auto& ops = d->getOperations();
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].kind, DrawNode::Operation::Kind::Dot);
    EXPECT_FLOAT_EQ(ops[0].radius, 3);
    EXPECT_EQ(ops[1].points, (std::vector<Point>{Point(0, 0), Point(10, 0)}));
    EXPECT_EQ(ops[2].kind, DrawNode::Operation::Kind::Polygon);
    // The corners come from origin plus size: x runs from 10 to 10 + 100 = 110 and y from 20 to 20
    // + 50 = 70, going round from the origin corner.
    EXPECT_EQ(ops[2].points, (std::vector<Point>{Point(10, 20), Point(110, 20), Point(110, 70), Point(10, 70)}));
    EXPECT_FLOAT_EQ(ops[2].borderWidth, 5);
    EXPECT_EQ(ops[2].border, Color4F(1, 1, 0, 1));
    // An outline is kept as a polygon with a wide border and a fill whose alpha is 0.
    EXPECT_FLOAT_EQ(ops[2].fill.a, 0);
    d->clear();
    EXPECT_TRUE(d->getOperations().empty());
}

TEST_F(DrawingTest, RenderTextureRecordsWhatIsDrawnIntoIt) {
    LabelTTF* label = LabelTTF::create("名字", "Helvetica", 20);
    label->setTag(7);
    RenderTexture* rt =
        RenderTexture::create(int(label->getContentSize().width) + 4, int(label->getContentSize().height) + 4);
    ASSERT_NE(rt, nullptr);
    ASSERT_NE(rt->getSprite(), nullptr);
    // The 4 added on each axis leaves 40 by 24 for the label itself.
    EXPECT_EQ(rt->getSprite()->getContentSize(), Size(44, 28));
    EXPECT_EQ(rt->getTexture()->getPixelsWide(), 44u);

    rt->drawNode(label);  // outside begin/end: nothing
    rt->beginWithClear(0, 0, 0, 0);
    rt->drawNode(label);
    rt->end();
    // Called outside begin and end, clear records a Begin, Clear, End group of its own, which is
    // the second half of the list below.
    rt->clear(1, 1, 1, 1);
    using Kind = RenderTexture::Operation::Kind;
    std::vector<Kind> kinds;
    for (const auto& op : rt->getOperations()) kinds.push_back(op.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Begin, Kind::Clear, Kind::Visit, Kind::End, Kind::Begin, Kind::Clear,
                                        Kind::End}));
    // Index 2 is the Visit, and index 5 is the Clear of the second group.
    EXPECT_EQ(rt->getOperations()[2].tag, 7);
    EXPECT_EQ(rt->getOperations()[2].node, "engine::LabelTTF");
    EXPECT_EQ(rt->getOperations()[5].color, Color4F(1, 1, 1, 1));
    EXPECT_FALSE(rt->isDrawing());

    // A zero side or one of 70000 pixels gives null instead of a texture.
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    EXPECT_EQ(RenderTexture::create(10, 70000), nullptr);
}
