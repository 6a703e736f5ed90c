// The older role creation scene: head grid, marker, sex buttons and "setInfo"; the guide's close and the way back.
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "club/BuildLogic.h"
#include "data/PlayerLogic.h"
#include "data/SaveUserInfo.h"
#include "drinks/DrinkLogic.h"
#include "engine/io/MessageBox.h"
#include "engine/ui/ControlButton.h"
#include "guide/NewGuideLogic.h"
#include "login/CreateRoleSexLayer.h"
#include "login/LoadingByScene.h"
#include "support/PlayerSession.h"

namespace {

// Opens the older role creation scene and calls its handlers directly, checking the head grid, the
// marker and what "setInfo" carries. Choosing a sex rebuilds the grid with that sex's heads and
// puts the marker back on the first one; choosing a head moves the marker there over time. The
// name passes from the edit box to a label through the editing callbacks. The last two tests look
// at the ways into and out of the scene and at the flags reset on the way.
class CreateRoleSexLayerTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        director()->replaceScene(CreateRoleSexLayer::scene());
        step(0.1f);
        layer = shownLayer();
        ASSERT_NE(layer, nullptr);
    }
    // The layer sits one level deeper than a direct child: the scene's first child holds it. A
    // scene without children gives null, so the index 0 below is valid.
    static CreateRoleSexLayer* shownLayer() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (!running || running->getChildrenCount() == 0) return nullptr;
        engine::Node* holder = running->getChildren()[0];
        for (engine::Node* child : holder->getChildren())
            if (auto* found = dynamic_cast<CreateRoleSexLayer*>(child)) return found;
        return nullptr;
    }
    // The head buttons' tags in grid order, and the grid position of one.
    std::vector<int> headTags() const {
        // Filtering by type leaves out grid children that are not head buttons.
        std::vector<int> tags;
        for (engine::Node* child : layer->getHeadGrid()->getChildren())
            if (dynamic_cast<engine::ControlButton*>(child)) tags.push_back(child->getTag());
        return tags;
    }
    static std::vector<int> tagsFrom(int base) {
        std::vector<int> tags;
        for (int i = 0; i < 16; ++i) tags.push_back(base + i);
        return tags;
    }
    engine::Node* head(int tag) const { return layer->getHeadGrid()->getChildByTag(tag); }
    // Setting the text alone would skip the layer's editing callbacks, so they are called around
    // it in the order of a real edit.
    void typeName(const std::string& text) {
        auto* box = dynamic_cast<engine::EditBox*>(layer->getChildByTag(CreateRoleSexLayer::kEditBoxTag));
        ASSERT_NE(box, nullptr);
        layer->editBoxEditingDidBegin(box);
        box->setText(text);
        layer->editBoxEditingDidEnd(box);
    }

    CreateRoleSexLayer* layer = nullptr;
};

}  // namespace

// The button of the current sex is disabled, which also shows which sex is chosen. The marker's
// tag is the head's tag plus 1000, so 1101 stands on head 101.
TEST_F(CreateRoleSexLayerTest, GridOfEachSexAndTheMarkerFollowTheChoice) {
    EXPECT_EQ(headTags(), tagsFrom(101));
    EXPECT_FALSE(layer->getMaleButton()->isEnabled());
    // 768 x 200: cells of 96 x 100, the first eight on the upper row.
    EXPECT_EQ(head(101)->getPosition(), engine::Point(48, 150));
    // The eighth cell's centre is 7 x 96 + 48 = 720; the ninth head starts the lower row at x 48
    // again.
    EXPECT_EQ(head(108)->getPosition(), engine::Point(720, 150));
    EXPECT_EQ(head(109)->getPosition(), engine::Point(48, 50));
    ASSERT_NE(layer->getMarker(), nullptr);
    EXPECT_EQ(layer->getMarker()->getTag(), 1101);

    // A second tap stops the first move and starts from where the marker is.
    layer->onSelectIcon(head(108), engine::kControlEventTouchUpInside);
    // A short step stops the marker on its way, strictly between x 48 and 720, so the second tap
    // interrupts a real move.
    step(0.05f);
    const engine::Point midway = layer->getMarker()->getPosition();
    EXPECT_GT(midway.x, 48);
    EXPECT_LT(midway.x, 720);
    layer->onSelectIcon(head(109), engine::kControlEventTouchUpInside);
    // The tag changes with the tap, before the marker has arrived.
    EXPECT_EQ(layer->getMarker()->getTag(), 1109);
    step(2.0f);
    // Two seconds leave time for both moves, so a first move still running would have pulled the
    // marker off head 109.
    EXPECT_EQ(layer->getMarker()->getPosition(), head(109)->getPosition());

    layer->onSelectGril(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(layer->getSex(), 0);
    EXPECT_EQ(headTags(), tagsFrom(201));
    EXPECT_EQ(layer->getMarker()->getTag(), 1201);
    EXPECT_TRUE(layer->getMaleButton()->isEnabled());
    EXPECT_FALSE(layer->getFemaleButton()->isEnabled());
    layer->onSelectBoy(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(layer->getMarker()->getTag(), 1101);
    EXPECT_EQ(layer->getSex(), 1);
}

TEST_F(CreateRoleSexLayerTest, EmptyNameIsRefusedAndSpacesAreSentAsTyped) {
    engine::clearShownMessageBoxes();
    layer->onSend(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_EQ(engine::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(engine::shownMessageBoxes()[0].text, "资料填写错误");
    EXPECT_EQ(engine::shownMessageBoxes()[0].title, "系统提示");
    EXPECT_TRUE(server.requestsNamed("setInfo").empty());

    layer->onSelectGril(nullptr, engine::kControlEventTouchUpInside);
    // Head 205 can be looked up only after the switch, since the grid held tags 101 to 116 before
    // it.
    layer->onSelectIcon(head(205), engine::kControlEventTouchUpInside);
    // Three spaces count as a name: they pass the check for an empty one and are sent untrimmed.
    typeName("   ");
    EXPECT_EQ(layer->getNameLabel()->getString(), "   ");
    ASSERT_TRUE(exchange([this] { layer->onSend(nullptr, engine::kControlEventTouchUpInside); }));
    EXPECT_EQ(server.requestsNamed("setInfo").back().params(),
              nlohmann::ordered_json::parse(R"({"head":"head205.png","nickname":"   ","gender":"0"})"));
}

TEST_F(CreateRoleSexLayerTest, ClosingTheGuideStoresItsLastStepAndOpensRoleCreation) {
    // The guide's step is saved under this user id, and the same id reads it back below.
    Global::instance()->ownUserId = "10002";
    PlayerLogic::create()->loginPending = true;
    // An empty scene replaces the one from SetUp, so a layer found at the end must have been
    // opened by closing the guide.
    director()->replaceScene(engine::Scene::create());
    step(0.1f);
    NewGuideLogic::create()->closeGuide();
    step(0.1f);
    EXPECT_EQ(SaveUserInfo::loadGuideIndex("10002"), 100);
    EXPECT_FALSE(PlayerLogic::create()->loginPending);
    EXPECT_NE(shownLayer(), nullptr);
}

// The three flags are set beforehand so that their reset can be seen. A login flag left pending
// would hold back the new login.
TEST_F(CreateRoleSexLayerTest, BackGoesToTheLoginLoadingWithANewLoginAllowed) {
    PlayerLogic::create()->loginPending = true;
    BuildLogic::create()->loaded = true;
    DrinkLogic::create()->loaded = true;
    layer->onBack(nullptr, engine::kControlEventTouchUpInside);
    // A step of zero time lets the change of scene happen without moving the loading scene's clock
    // on.
    step(0);
    EXPECT_FALSE(PlayerLogic::create()->loginPending);
    EXPECT_FALSE(BuildLogic::create()->loaded);
    EXPECT_FALSE(DrinkLogic::create()->loaded);
    std::vector<LoadingByScene*> loading = childrenOf<LoadingByScene>(director()->getRunningScene());
    ASSERT_EQ(loading.size(), 1u);
    EXPECT_EQ(loading[0]->getMode(), LoadingByScene::kLogin);
}
