// Child order, life cycle under mutation, transforms and bounding boxes.
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace engine;

using NodeTest = EngineTest;

// Exercises the node tree from three sides: the order of children, nodes removed while they enter
// the scene, and the mapping between local, parent and world space. Children are kept sorted by z,
// ties going by arrival, and reordering counts as a new arrival. The transform checks reuse one
// node and change it step by step, so each expected number depends on the settings made before it.
TEST_F(NodeTest, ChildrenSortByZThenArrivalAndReorderMovesToEndOfItsZ) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    parent->addChild(a, 1, 10);
    parent->addChild(b, 0, 11);
    parent->addChild(c, 1, 12);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, a, c}));
    // The z is unchanged, yet a still moves behind c, because reordering puts it last among the
    // children of z 1.
    parent->reorderChild(a, 1);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, c, a}));
    EXPECT_EQ(parent->getChildByTag(12), c);
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
    parent->addChild(a);  // already has a parent: ignored
    EXPECT_EQ(parent->getChildrenCount(), 3u);
}

TEST_F(NodeTest, ChildRemovingItselfOnEnterIsSafe) {
    // Drops out of the child list from inside its own enter call, while the parent is still
    // bringing its children in.
    struct Leaver : Node {
        void onEnter() override {
            Node::onEnter();
            removeFromParent();
        }
    };
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    step(0);
    Node* holder = Node::create();
    auto* leaver = new Leaver();
    holder->addChild(leaver);
    // Gives up the reference from new, so the leaver's life hangs on the holder alone when it
    // removes itself.
    leaver->release();
    holder->addChild(Node::create());
    // The scene is already running, so this call enters the holder and its children at once; one
    // child is left right after it, before any step.
    scene->addChild(holder);
    EXPECT_EQ(holder->getChildrenCount(), 1u);
    step(0);
}

TEST_F(NodeTest, TransformsAnchorScaleRotationAndIgnoreAnchor) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    Node* n = Node::create();
    n->setContentSize(Size(40, 20));
    n->setAnchorPoint(Point(0.5f, 0.5f));
    n->setPosition(10, 10);
    parent->addChild(n);
    Rect box = n->boundingBox();
    // The box is in parent space: 10 - 0.5 * 40 = -10 and 10 - 0.5 * 20 = 0. Adding the parent's
    // (100, 50) gives the world corner (90, 50) below.
    EXPECT_FLOAT_EQ(box.getMinX(), -10);
    EXPECT_FLOAT_EQ(box.getMinY(), 0);
    Point world = n->convertToWorldSpace(Point(0, 0));
    EXPECT_FLOAT_EQ(world.x, 90);
    EXPECT_FLOAT_EQ(world.y, 50);
    Point back = n->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 0, 1e-4);

    n->setScaleX(-2);  // mirrored
    box = n->boundingBox();
    EXPECT_FLOAT_EQ(box.size.width, 80);
    // The size stays positive under a negative scale: 2 * 40 = 80 wide around the anchor at x 10,
    // so the left edge is 10 - 40 = -30.
    EXPECT_FLOAT_EQ(box.getMinX(), -30);

    n->setScaleX(1);
    n->setRotation(90);  // clockwise: local +x points down
    // Measured from the anchor, which sits at world (110, 60); 20 units along local x now point
    // down, giving (110, 40).
    Point tip = n->convertToWorldSpaceAR(Point(20, 0));
    EXPECT_NEAR(tip.x, 110, 1e-3);
    EXPECT_NEAR(tip.y, 40, 1e-3);

    n->setRotation(0);
    n->ignoreAnchorPointForPosition(true);
    // The position now places the lower left corner instead of the anchor, so the left edge is the
    // 10 itself.
    EXPECT_FLOAT_EQ(n->boundingBox().getMinX(), 10);
}

TEST_F(NodeTest, UserObjectIsRetained) {
    Node* n = Node::create();
    Node* payload = Node::create();
    n->setUserObject(payload);
    EXPECT_EQ(payload->retainCount(), 2u);  // the pool's and the node's
    n->setUserObject(nullptr);
    EXPECT_EQ(payload->retainCount(), 1u);
}
