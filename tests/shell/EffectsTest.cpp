// The arrow, the five-second effect layer and the one-shot layout players.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Array.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/InputDriver.h"
#include "shell/widgets/ActionCell.h"
#include "shell/widgets/AnimationManger.h"
#include "shell/widgets/AnimationNode.h"
#include "shell/widgets/EffectCCBLayer.h"
#include "shell/widgets/GetItemAction.h"
#include "shell/widgets/HintArrow.h"
#include "shell/widgets/ParticleEffectsFireworksMangerLayer.h"
#include "shell/widgets/ParticleEffectsFireworksObject.h"
#include "shell/widgets/ParticleEffectsObject.h"
#include "support/FreshCaches.h"
#include "support/FreshFiles.h"
#include "support/LogCapture.h"
#include "support/Pictures.h"
#include "support/SceneTest.h"
#include "support/TouchCatcher.h"

using namespace engine;

namespace {

// Drives effect nodes through a live scene in 0.05 s ticks and checks what they hold and when they
// leave their parent. Layouts come from the shipped resources or are written by the test, and are
// read with a loader registered under the root's class name. A node that is asked for its parent
// after it may have left the tree is held in a RefPtr first, because leaving drops the parent's
// reference to it.
class EffectsTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        FileUtils::getInstance()->setResourceRoot(LUMIVANE_RESOURCES);
        // Layouts are named without a folder, as in star_1.ccbi, so the ccbi folder has to be on
        // the search path.
        FileUtils::getInstance()->addSearchPath("ccbi");
        // With a fixed seed, whatever draws from Random gets the same sequence in each run.
        Random::seed(7);
    }
    void run(float seconds) {
        // Small ticks let timers and actions fire in sequence instead of in one jump. The 1e-4
        // slack absorbs float drift in t, which could otherwise end just short of the target and
        // add a tick: run(4.9f) makes 98 ticks and run(0.15f) makes 3.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) step(0.05f);
    }
    // A layout of the root class with one timeline, written where file lookups find it first.
    static void writeLayout(const std::string& file, const std::string& rootClass, const std::string& timeline,
                            float duration, const std::string& next) {
        LayoutNode root(rootClass, "Layer");
        root.add(LayoutNode("Node").id("spark"));
        // The track finds its node by id, so "spark" has to match the id given to the child above.
        auto track = layoutTrack("spark", "opacity", {{0, 0}, {duration, 255}});
        auto line = layoutTimeline(timeline, duration, {track}, next);
        // A failed ASSERT returns from this helper only; the calling test goes on without its
        // layout.
        ASSERT_TRUE(testsupport::writeWritable(file, layoutText(root, {line})));
    }
    void TearDown() override {
        SceneTest::TearDown();
        testsupport::FreshCaches::drop();
    }
    // Both members are built before SetUp and destroyed after TearDown, the caches before the
    // files.
    testsupport::FreshFiles m_files;
    testsupport::FreshCaches m_caches;
};

// Reads a layout with the default loaders plus one for the root's class. The reader is released on
// return, so a caller that needs the node for longer wraps the result in a RefPtr at once.
Node* readWith(const std::string& file, const char* className, NodeLoader* loader) {
    NodeLoaderLibrary* library = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->registerNodeLoader(className, loader);
    RefPtr<LayoutReader> reader = adopt(new LayoutReader(library));
    return reader->readNodeGraphFromFile(file);
}

}  // namespace

TEST_F(EffectsTest, ArrowLayoutReadsAsAnArrowThatTakesNoTouches) {
    auto* arrow =
        dynamic_cast<HintArrow*>(readWith(HintArrow::kLayoutFile, HintArrow::kClassName, HintArrowLoader::loader()));
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->isTouchEnabled());

    auto* below = testsupport::TouchCatcher::create();
    scene()->addChild(below);
    arrow->setPosition(100, 100);
    scene()->addChild(arrow);
    // The tap lands on the arrow's own position. A count of 1 on the catcher, which was added
    // before the arrow, shows that the touch went past it.
    InputDriver::tap(100, 100);
    EXPECT_EQ(below->began, 1);
}

TEST_F(EffectsTest, EffectLayerGroupsItsParticleSystemsAndGoesAfterFiveSeconds) {
    // The first star layout holds two particle systems and a sprite.
    RefPtr<Node> root(readWith("star_1.ccbi", EffectCCBLayer::kClassName, EffectCCBLayerLoader::loader()));
    auto* effect = dynamic_cast<EffectCCBLayer*>(root.get());
    ASSERT_NE(effect, nullptr);
    int systems = 0, sprites = 0;
    for (Node* child : effect->getChildren()) {
        if (auto* particles = dynamic_cast<ParticleSystem*>(child)) {
            ++systems;
            EXPECT_EQ(particles->getPositionType(), ParticlePositionType::Grouped);
        } else if (dynamic_cast<Sprite*>(child)) {
            ++sprites;
        }
    }
    EXPECT_EQ(systems, 2);
    EXPECT_EQ(sprites, 1);
    scene()->addChild(effect);
    // 4.9 s is still inside the layer's lifetime; the next 0.15 s brings the total to 5.05 s, just
    // past it.
    run(4.9f);
    EXPECT_EQ(effect->getParent(), scene());
    run(0.15f);
    EXPECT_EQ(effect->getParent(), nullptr);
}

TEST_F(EffectsTest, OnlyDirectChildSystemsAreGrouped) {
    EffectCCBLayer* effect = EffectCCBLayer::create();
    Node* inner = Node::create();
    ParticleSystem* nested = ParticleSystem::createWithTotalParticles(10);
    inner->addChild(nested);
    effect->addChild(inner);
    // Called by hand, since nothing here goes through the layout reader. The system is a
    // grandchild of the layer, so it keeps the position type it was created with.
    effect->onNodeLoaded(effect, nullptr);
    EXPECT_EQ(nested->getPositionType(), ParticlePositionType::Free);
}

TEST_F(EffectsTest, EffectLayoutAcceptsEveryMemberAndHearsItIsLoaded) {
    LayoutNode root(EffectCCBLayer::kClassName, "Layer");
    root.add(LayoutNode("Node").member("anything_at_all")).add(LayoutNode("Layer").member("lay_Other"));
    ASSERT_TRUE(testsupport::writeWritable("star_test.ccbi", layoutText(root)));
    RefPtr<Node> effect(readWith("star_test.ccbi", EffectCCBLayer::kClassName, EffectCCBLayerLoader::loader()));
    ASSERT_NE(dynamic_cast<EffectCCBLayer*>(effect.get()), nullptr);
    scene()->addChild(effect.get());
    run(5.1f);  // the node-loaded step scheduled the close
    EXPECT_EQ(effect->getParent(), nullptr);
}

TEST_F(EffectsTest, AnimationNodeGoesAfterItsCountAndPostsItsName) {
    writeLayout("twice.ccbi", "AnimationNodeCCBILayer", "glow", 0.5f, "glow");  // the timeline chains to itself
    int posts = 0;
    // A local class cannot use the function's variables, so the counter is reached through a
    // pointer.
    struct Observer : Ref {
        int* posts;
        void heard(Ref*) { ++*posts; }
    } observer;
    observer.posts = &posts;
    NotificationCenter::getInstance()->addObserver(&observer, callfuncO_selector(Observer::heard), "GLOW_DONE",
                                                   nullptr);

    RefPtr<AnimationManger> player(AnimationManger::create());
    player->playAnimation(scene(), Point(30, 40), "twice.ccbi", "glow", 2, "GLOW_DONE");
    ASSERT_EQ(scene()->getChildrenCount(), 1u);
    RefPtr<AnimationNode> node(static_cast<AnimationNode*>(scene()->getChildren()[0]));
    EXPECT_EQ(node->getPosition(), Point(30, 40));
    // The first 0.5 s pass ends within 0.6 s. The second ends at about 1.0 s, inside the total of
    // 1.1 s, and only then does the node leave and post.
    run(0.6f);
    EXPECT_EQ(node->getCompleted(), 1);
    EXPECT_EQ(node->getParent(), scene());
    EXPECT_EQ(posts, 0);
    run(0.5f);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(posts, 1);
    // The observer lives on the stack, so it must be off the notification centre before the test
    // returns, or a later post would call a dead object.
    NotificationCenter::getInstance()->removeAllObservers(&observer);

    // Unknown types and unreadable files add nothing.
    player->playAnimation(scene(), Point(), 5, 1);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    player->playAnimation(scene(), Point(), "missing.ccbi", "texiao", 1, "");
    // Unlike the unknown type 5, which leaves the scene without children, a missing file still
    // adds the animation node, only with nothing under it.
    ASSERT_EQ(scene()->getChildrenCount(), 1u);
    EXPECT_EQ(scene()->getChildren()[0]->getChildrenCount(), 0u);
}

TEST_F(EffectsTest, FireworkGoesWhenItsTimelineEndsAndAPlainEffectStays) {
    writeLayout("fw_test.ccbi", "ParticleEffectsCCBILayer", "texiao1", 0.5f, "");
    ParticleEffectsFireworksObject* firework = ParticleEffectsFireworksObject::create();
    ParticleEffectsObject* stays = ParticleEffectsObject::create();
    scene()->addChild(firework);
    scene()->addChild(stays);
    firework->loadCCBI("fw_test.ccbi");
    stays->loadCCBI("fw_test.ccbi");
    ASSERT_EQ(firework->getChildrenCount(), 1u);
    // Nothing in the test starts the timeline, so loadCCBI has to have set it running.
    EXPECT_EQ(firework->getAnimationManager()->getRunningSequenceName(), "texiao1");
    RefPtr<ParticleEffectsFireworksObject> held(firework);
    run(0.6f);
    // Both nodes loaded the same file, so the difference comes from their classes and not from the
    // layout.
    EXPECT_EQ(firework->getParent(), nullptr);
    EXPECT_EQ(stays->getParent(), scene());
}

TEST_F(EffectsTest, FireworksShowLaunchesItsCountThenRemovesItself) {
    testsupport::LogCapture log;
    // The 10 s timelines outlast the 2.5 s this test runs, so no firework finishes and the child
    // count equals the number launched.
    for (const char* file : {"fireworks1.ccbi", "fireworks2.ccbi", "fireworks3.ccbi"})
        writeLayout(file, "ParticleEffectsCCBILayer", "texiao1", 10.0f, "");
    RefPtr<ParticleEffectsFireworksMangerLayer> show(ParticleEffectsFireworksMangerLayer::create(3));
    scene()->addChild(show.get());
    run(0.5f);
    EXPECT_EQ(show->getChildrenCount(), 3u);
    for (Node* firework : show->getChildren()) {
        EXPECT_GE(firework->getPositionX(), 150);
        EXPECT_LT(firework->getPositionX(), 800);
        EXPECT_GE(firework->getPositionY(), 150);
        EXPECT_LT(firework->getPositionY(), 500);
    }
    run(2.0f);
    EXPECT_EQ(show->getParent(), nullptr);
    // The count is 3 launches plus 22 further ticks, 25 in all. It can be read after the show has
    // left the scene because the RefPtr keeps it alive.
    EXPECT_EQ(show->getTicks(), 3 + 22);
    EXPECT_TRUE(log.contains("结束烟火"));
}

TEST_F(EffectsTest, ItemIconsFlyOnePerIntervalToTheLowerRightAndGo) {
    ASSERT_TRUE(testsupport::writeWritable("item.png", testsupport::pngBytes(40, 40)));
    // Only item11.png gets a frame. item12.png has none, yet its cell is still launched and
    // counted below.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("item.png", Rect(0, 0, 40, 40)), "item11.png");
    RefPtr<GetItemAction> flight(GetItemAction::create());
    scene()->addChild(flight.get());
    RefPtr<Array> icons(Array::create());
    icons->addObject(engine::String::create("item11.png"));
    icons->addObject(engine::String::create("item12.png"));
    flight->doActionByIntervalFlutter(icons.get(), 2);
    // Cells start a second apart, the first about 1 s after the call, so 1.05 s gives one cell and
    // 2.05 s gives two.
    run(1.05f);
    ASSERT_EQ(flight->getChildrenCount(), 1u);
    auto* first = dynamic_cast<ActionCell*>(flight->getChildren()[0]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->getIcon(), nullptr);
    EXPECT_TRUE(first->getIcon()->isFrameDisplayed(SpriteFrameCache::getInstance()->spriteFrameByName("item11.png")));
    EXPECT_EQ(first->getAnimationManager()->getDelegate(), first);
    run(1.0f);
    EXPECT_EQ(flight->getChildrenCount(), 2u);
    EXPECT_EQ(flight->getNextIndex(), 2);
    EXPECT_GT(first->getPositionX(), 512);
    EXPECT_LT(first->getScale(), 1.0f);
    run(4.0f);  // the first has flown its 5 s
    EXPECT_EQ(flight->getChildrenCount(), 1u);
    // The total is now 7.15 s. The second cell started at about 2 s, so its 5 s flight is over
    // too.
    run(1.1f);
    EXPECT_EQ(flight->getChildrenCount(), 0u);

    RefPtr<GetItemAction> none(GetItemAction::create());
    scene()->addChild(none.get());
    // An empty list has to get through its first interval without launching a cell.
    none->doActionByIntervalFlutter(Array::create(), 2);
    run(1.1f);
    EXPECT_EQ(none->getChildrenCount(), 0u);
}
