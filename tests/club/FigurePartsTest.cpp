// The figure layouts' root class and the map button laid over figures: what a reader must register, the
// handlers a figure layout never gets, and the button's place before the map in the touch order.
#include <gtest/gtest.h>

#include "club/RoleAnimations.h"
#include "club/StarButton.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "support/HubTest.h"
#include "support/LogCapture.h"
#include "support/TouchCatcher.h"

namespace {

class FigurePartsTest : public HubTest {};

// A standard (multi-touch) handler at priority 0, as the map's drag layer is.
struct MapBelow : engine::Layer {
    static MapBelow* create() {
        auto* layer = engine::createAutoreleased<MapBelow>();
        layer->setTouchEnabled(true);
        return layer;
    }
    void ccTouchesBegan(const engine::TouchSet&, engine::Event*) override { ++began; }
    int began = 0;
};

struct Taps : engine::Ref {
    void onTap(engine::Ref*, engine::ControlEvent) { ++count; }
    int count = 0;
};

}  // namespace

TEST_F(FigurePartsTest, AFigureRootIsBuiltOnlyWithTheRoleLoaderAndResolvesNoHandler) {
    // Without the loader the root is a plain layer, which no figure takes.
    engine::NodeLoaderLibrary* bare = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    engine::RefPtr<engine::LayoutReader> plain = engine::adopt(new engine::LayoutReader(bare));
    engine::RefPtr<engine::Node> root(plain->readNodeGraphFromFile("vxgk2.ccbi"));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(dynamic_cast<RoleAnimations*>(root.get()), nullptr);

    engine::AnimationManager* manager = nullptr;
    engine::RefPtr<engine::Node> figure(Global::openNode("vxgk2.ccbi", nullptr, RoleLoader::loader(), &manager));
    ASSERT_NE(dynamic_cast<RoleAnimations*>(figure.get()), nullptr);
    EXPECT_NE(manager, nullptr);

    // A button inside a figure layout that names a handler gets none: pressing it does nothing.
    testsupport::LogCapture quiet;
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->registerNodeLoader(RoleAnimations::kClassName, RoleLoader::loader());
    engine::RefPtr<engine::LayoutReader> reader = engine::adopt(new engine::LayoutReader(library));
    const std::string text = engine::layoutText(
        engine::LayoutNode(RoleAnimations::kClassName, "Layer")
            .add(engine::LayoutNode("ControlButton").member("btn_Hi").controlHandler("on_btn_Hi").prop("tag", 5)));
    engine::RefPtr<engine::Node> withButton(reader->readNodeGraphFromString(text));
    ASSERT_NE(dynamic_cast<RoleAnimations*>(withButton.get()), nullptr);
    auto* button = dynamic_cast<engine::ControlButton*>(withButton->getChildByTag(5));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTargetCount(engine::kControlEventTouchUpInside), 0u);
    button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
}

TEST_F(FigurePartsTest, TheMapButtonTakesTouchesAtPriorityTwoBeforeTheMapAndKeepsThem) {
    MapBelow* map = MapBelow::create();
    scene()->addChild(map);
    testsupport::TouchCatcher* furniture = testsupport::TouchCatcher::create(3);
    scene()->addChild(furniture);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sceneui.plist");
    StarButton* star = StarButton::create(engine::Scale9Sprite::createWithSpriteFrameName("sbuttonb.png"));
    ASSERT_NE(star, nullptr);
    star->setPreferredSize(engine::Size(64, 64));
    star->setPosition(engine::Point(300, 300));
    Taps taps;
    star->addTargetWithActionForControlEvents(&taps, cccontrol_selector(Taps::onTap),
                                              engine::kControlEventTouchUpInside);
    furniture->addChild(star);
    step(1.0f / 60);
    EXPECT_EQ(engine::Director::getInstance()->getTouchDispatcher()->getPriority(star), StarButton::kTouchPriority);

    tapNode(star);
    EXPECT_EQ(taps.count, 1);
    EXPECT_EQ(furniture->began, 0);
    EXPECT_EQ(map->began, 0);
    // Beside the star the touch goes on down.
    engine::InputDriver::tap(900, 100);
    EXPECT_EQ(taps.count, 1);
    EXPECT_EQ(furniture->began, 1);
}
