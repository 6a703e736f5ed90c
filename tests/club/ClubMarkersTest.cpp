// Garbage and broken-furniture markers on the club map: their depth and buttons, the rules and requests of
// clearing and repairing, and the club scene's marker lists as garbage is reloaded, cleared and rebuilt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/BuildLogic.h"
#include "club/DestroyObject.h"
#include "club/GameMap.h"
#include "club/Garbage.h"
#include "club/GarbageObject.h"
#include "club/ItemObjectLayer.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Sprite.h"
#include "shell/nav/MsgBoxBySecretary.h"
#include "shell/widgets/NumAction.h"
#include "shell/widgets/ParticleEffectsCCBILayer.h"
#include "social/Neighbor.h"
#include "social/SocialLogic.h"
#include "support/ClubFixture.h"

namespace {

// Drives the markers through a shown club scene and a scripted server. A test makes a Garbage or
// Building record, lets GarbageObject or DestroyObject put it on the hub's item layer, taps the
// marker's button, and then reads the requests, the texts on screen and the scene's two marker
// lists. SetUp has to show the club first, because a marker can't be made without an item layer.
// Replies take effect when sent() delivers them, so a test scripts the reply, taps, and calls
// sent() before it looks at the outcome.
class ClubMarkersTest : public ClubFixture {
protected:
    void SetUp() override {
        ClubFixture::SetUp();
        club = showClub();
        // A filled waiter post is the starting state, since clearing at home is refused without
        // one.
        Global::instance()->employeeTable->setObject(post("5"), GarbageObject::kWaiterPost);
        watch("CLEAR_GARBAGE_SUCCESS1");
        watch("GUIDE_LOAD_GARBAGE");
    }

    // An entry for the employee table. The id "-1" stands for a vacant post, while "5" counts as
    // somebody hired.
    static engine::Dictionary* post(const char* id) {
        auto* d = engine::Dictionary::create();
        d->setObject(engine::String::create(id), "id");
        return d;
    }
    // The record belongs to the autorelease pool, so it outlives the pool's next clearing only if
    // something else retains it. droppedByOther comes back as the marker's kind and decides
    // whether there is a button.
    static Garbage* garbage(int id, int x, int y, int skin, int droppedByOther) {
        auto* g = new Garbage();
        g->autorelease();
        g->id = id;
        g->x = x;
        g->y = y;
        g->skin = skin;
        g->droppedByOther = droppedByOther;
        return g;
    }
    // The destroyer defaults to the friend because a player may not repair damage of their own.
    // With repairable 0 the marker gets no button.
    static Building* broken(int id, int x, int y, int repairable, int destroyer = kFriendId) {
        Building* b = building("ch_a", id);
        b->x = x;
        b->y = y;
        b->broken = 1;
        b->destroyerId = destroyer;
        b->repairable = repairable;
        return b;
    }
    // One garbage entry as the server sends it, with its numbers as strings. Each entry lies on
    // tile (2, 3), so a test that taps should give a button to just one of them. The dropper
    // decides the kind: kOwnId gives 0, kFriendId gives 1.
    static std::string entry(int id, int dropper) {
        return "{\"id\":\"" + std::to_string(id) + "\",\"dropID\":\"" + std::to_string(dropper) +
               "\",\"x\":\"2\",\"y\":\"3\",\"objIDOfPlayer\":\"10001\",\"skin\":\"2\"}";
    }
    // The shown club's garbage list arrives with these entries.
    void loadGarbage(const std::string& entries) {
        // The reply is scripted before the request goes out, and sent() then delivers it, so the
        // markers are on the map when this returns.
        server.script("getGarbages", "{\"ret\":0,\"p\":[" + entries + "]}");
        SocialLogic::create()->loadGarage(Global::instance()->shownOwnerId);
        sent("getGarbages");
    }
    // The item layer also holds the markers' buttons and the broken-furniture markers, hence the
    // check of both type and tag.
    static std::vector<GarbageObject*> garbageOnMap() {
        std::vector<GarbageObject*> found;
        for (engine::Node* child : Global::instance()->itemObjectLayer->getChildren())
            if (auto* g = dynamic_cast<GarbageObject*>(child); g && g->getTag() == GarbageObject::kTag)
                found.push_back(g);
        return found;
    }
    // Null if no marker has that id. The pointer is not retained, so a test that looks at a marker
    // after its removal keeps a RefPtr to it.
    GarbageObject* onMap(int id) const {
        for (GarbageObject* g : garbageOnMap())
            if (g->getGarbage()->id == id) return g;
        return nullptr;
    }
    // The texts of the unanswered boxes and floating texts on screen; each goes once read.
    std::vector<std::string> shownTexts() const {
        std::vector<std::string> texts;
        // Walks a copy of the children, because removeFromParent changes the scene's own list
        // during the loop.
        for (engine::Node* n : std::vector<engine::Node*>(club->getChildren().begin(), club->getChildren().end())) {
            // A box that was already answered is passed over, so it doesn't count as a new message
            // after its OK was clicked.
            if (auto* box = dynamic_cast<MsgBoxWin*>(n); box && !box->isAnswered()) {
                texts.push_back(textOf(box));
                box->removeFromParent();
            } else if (auto* secretary = dynamic_cast<MsgBoxBySecretary*>(n)) {
                // The type is appended to tell an offer from a plain message: the hire offer reads
                // as its text plus "/3".
                texts.push_back(secretary->getMessageLabel()->getString() + "/" + std::to_string(secretary->getType()));
                secretary->removeFromParent();
            } else if (auto* floating = dynamic_cast<NumAction*>(n)) {
                texts.push_back(floating->getString());
                floating->removeFromParent();
            }
        }
        return texts;
    }
    // Delivers what was sent; the number of requests of that name so far.
    std::size_t sent(const char* name) {
        // The count covers the whole test and not just this delivery, so callers compare it with a
        // running total.
        deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; });
        return server.requestsNamed(name).size();
    }

    GameScene* club = nullptr;
};

}  // namespace

TEST_F(ClubMarkersTest, MarkersStandInTheDepthOfTheirTileWithTheButtonAboveAll) {
    const engine::Point map = mapRoot()->getGameMap()->getPosition();
    GarbageObject* back = GarbageObject::make(garbage(1, 3, 5, 1, 1));
    GarbageObject* side = GarbageObject::make(garbage(2, 5, 3, 2, 1));
    DestroyObject* smoke = DestroyObject::make(broken(30, 3, 5, 1));
    ASSERT_TRUE(back && side && smoke);
    // The depth fits 800 plus the tile's y: 5 gives 805 and 3 gives 803. Both tiles have x + y =
    // 8, so a depth taken from the sum could not tell them apart.
    EXPECT_EQ(back->getZOrder(), 805);
    EXPECT_EQ(side->getZOrder(), 803);
    EXPECT_EQ(smoke->getZOrder(), 805);
    EXPECT_EQ(back->getTag(), GarbageObject::kTag);
    // Tile (3, 5): 48 x (3 - 5) across, 24 x 8 plus a tile down from the map's top corner.
    EXPECT_FLOAT_EQ(back->getPosition().x, map.x - 96);
    EXPECT_FLOAT_EQ(back->getPosition().y, map.y - 192 - 48);
    for (ClubMarker* marker : std::vector<ClubMarker*>{back, smoke}) {
        engine::ControlButton* button = marker->getButton();
        ASSERT_NE(button, nullptr);
        // The button is a sibling of its marker and not a child, which lets it sort above
        // everything at kButtonZ. The price is that taking the marker off the layer doesn't take
        // the button along by itself.
        EXPECT_EQ(button->getParent(), Global::instance()->itemObjectLayer);
        EXPECT_EQ(button->getZOrder(), ClubMarker::kButtonZ);
        EXPECT_EQ(button->getPosition(), marker->getPosition());
        // An anchor of -0.5 lies half a button height below the button's lower edge, so the button
        // floats that far above the marker's position, centred across.
        EXPECT_EQ(button->getAnchorPoint(), engine::Point(0.5f, -0.5f));
    }
    EXPECT_EQ(back->getButton()->getTag(), GarbageObject::kButtonTag);
    // Nothing here adds to these lists: make() alone has to enter the marker both on the layer and
    // in the scene's list.
    EXPECT_EQ(club->getGarbageObjects()->count(), 2u);
    EXPECT_EQ(club->getDestroyObjects()->count(), 1u);
}

TEST_F(ClubMarkersTest, OnlyMarkersOfAnotherPlayerCarryAButton) {
    // Picture and button are decided apart, the first by the skin and the second by who dropped
    // it. Skin 9 has no picture, yet its marker is made and can still be tapped.
    struct Case {
        int skin, droppedByOther;
        bool picture, button;
    } cases[] = {{1, 1, true, true}, {4, 0, true, false}, {3, 1, true, true}, {9, 1, false, true}};
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        GarbageObject* marker = GarbageObject::make(garbage(id++, 4, 4, c.skin, c.droppedByOther));
        EXPECT_EQ(marker->getKind(), c.droppedByOther);
        EXPECT_EQ(marker->getButton() != nullptr, c.button);
        EXPECT_EQ(childrenOf<engine::Sprite>(marker).size(), c.picture ? 1u : 0u);
    }
    // Furniture that can't be repaired smokes just the same and merely lacks the button.
    for (int repairable : {0, 1}) {
        SCOPED_TRACE(repairable);
        DestroyObject* marker = DestroyObject::make(broken(40 + repairable, 6, 2, repairable));
        EXPECT_EQ(marker->getButton() != nullptr, repairable == 1);
        auto smoke = childrenOf<ParticleEffectsCCBILayer>(marker);
        ASSERT_EQ(smoke.size(), 1u);
        // The smoke layer carries its animation manager as user object. Its running sequence shows
        // that the timeline was started and not just loaded.
        auto* manager = dynamic_cast<engine::AnimationManager*>(smoke[0]->getUserObject());
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->getRunningSequenceName(), DestroyObject::kSmokeTimeline);
    }
}

TEST_F(ClubMarkersTest, ClearingFollowsTheWaiterTheDailyLimitAndFriendship) {
    // adopt() takes over the reference from new. Holding it here keeps the friend alive when the
    // friend table is emptied for each case.
    engine::RefPtr<Neighbor> buddy = engine::adopt(new Neighbor());
    buddy->id = kFriendId;
    // The waiter and the limit of 30 count at home only: in the friend's club the clear goes out
    // with no waiter and 30 already done. A stranger's club is refused even with a waiter and none
    // done. Open login rewards stop the tap without a word. At home 29 done still allows one more,
    // 30 does not.
    struct Case {
        const char* what;
        bool visit, waiter, friendOwner, rewardsOpen;
        int cleanedToday;
        std::vector<std::string> texts;
        bool sends;
    } cases[] = {
        {"home, the 30th", false, true, false, false, 29, {}, true},
        {"home, 30 done", false, true, false, false, 30, {"一天最多可以帮自己清扫30次"}, false},
        // The hire offer comes before the daily limit is looked at.
        {"home, no waiter",
         false,
         false,
         false,
         false,
         30,
         {std::string("没有服务员无法清理垃圾，是否雇佣服务员？") + "/3"},
         false},
        {"a friend's club", true, false, true, false, 30, {}, true},
        {"a stranger's club", true, true, false, false, 0, {"不是自己的好友，不能清理垃圾"}, false},
        {"login rewards open", false, true, false, true, 0, {}, false},
    };
    // Requests expected so far over all cases, as sent() never starts again from zero.
    std::size_t requests = 0;
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Global* hub = Global::instance();
        hub->shownOwnerId = c.visit ? kFriendId : kOwnId;
        hub->employeeTable->setObject(post(c.waiter ? "5" : "-1"), GarbageObject::kWaiterPost);
        // Emptied each time, so that the friend of one case doesn't open the club of the next.
        PlayerLogic::create()->friendTable.removeAllObjects();
        if (c.friendOwner) PlayerLogic::create()->friendTable.setObject(buddy.get(), kFriendId);
        hub->ownPlayer.res.clearTimes = c.cleanedToday;
        hub->loginRewardsOpen = c.rewardsOpen;
        // Each on a tile of its own, so that each tap finds its own button.
        GarbageObject* marker = GarbageObject::make(garbage(id, id, 4, 1, 1));
        ++id;
        tapNode(marker->getButton());
        // The button is switched off only when a request really went out; after a refusal the
        // player can tap again.
        EXPECT_EQ(marker->getButton()->isEnabled(), !c.sends);
        EXPECT_EQ(marker->getParent(), hub->itemObjectLayer);  // it stays until the clear succeeds
        if (c.sends) ++requests;
        // A refused tap shows as an unchanged total. The assert also makes sure that back() below
        // has a request to read.
        ASSERT_EQ(sent("clearGarbage"), requests);
        if (c.sends) {
            const auto params = server.requestsNamed("clearGarbage").back().params();
            // The uid names the owner of the club on screen, which on a visit is the friend and
            // not the player.
            EXPECT_EQ(params.value("uid", ""), std::to_string(hub->shownOwnerId));
            EXPECT_EQ(params.value("id", ""), std::to_string(marker->getGarbage()->id));
        }
        EXPECT_EQ(shownTexts(), c.texts);
    }
}

TEST_F(ClubMarkersTest, GarbageMarkerIsDisabledUntilTheClearSucceeds) {
    loadGarbage(entry(7, kFriendId) + "," + entry(8, kOwnId));
    ASSERT_EQ(garbageOnMap().size(), 2u);
    EXPECT_EQ(onMap(7)->getKind(), 1);
    EXPECT_EQ(onMap(8)->getKind(), 0);  // dropped by the player: picture only
    GarbageObject* marker = onMap(7);
    // Keeps the marker alive past its removal from the layer, so that its parent can still be
    // checked after the last step.
    engine::RefPtr<GarbageObject> held(marker);

    // The steps share one marker, so the success comes last: it takes the marker away. Code 128
    // has the same text as the limit checked before sending, and 55 falls to the general text with
    // its number.
    struct Step {
        const char* reply;
        std::vector<std::string> texts;
        bool cleared;
    } steps[] = {
        {R"({"ret":128})", {"一天最多可以帮自己清扫30次"}, false},
        {R"({"ret":55})", {"系统错误(错误码55)"}, false},
        {R"({"ret":0,"p":"7"})", {}, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.reply);
        server.script("clearGarbage", s.reply);
        tapNode(marker->getButton());
        ASSERT_NE(marker->getButton(), nullptr) << "the marker went before the reply";
        EXPECT_FALSE(marker->getButton()->isEnabled());
        tapNode(marker->getButton());  // a second tap while the request is out asks nothing
        sent("clearGarbage");
        EXPECT_EQ(shownTexts(), s.texts);
        EXPECT_EQ(marker->getParent() == nullptr, s.cleared);
        if (!s.cleared) {
            EXPECT_TRUE(marker->getButton()->isEnabled());
        }
        // The day's count follows the reply and not the tap: it stays 0 through both refusals and
        // becomes 1 with the success.
        EXPECT_EQ(Global::instance()->ownPlayer.res.clearTimes, s.cleared ? 1 : 0);
    }
    // Six taps in three steps, but three requests, since each second tap met a disabled button.
    EXPECT_EQ(server.requestsNamed("clearGarbage").size(), 3u);
    EXPECT_EQ(garbageOnMap().size(), 1u);
    EXPECT_EQ(club->getGarbageObjects()->count(), 1u);
    // Garbage 8 remains in all three places that must agree: the map, the scene's list and the
    // social logic's list.
    EXPECT_EQ(SocialLogic::create()->getGaragesCount(), 1);
    ASSERT_EQ(posts().size(), 1u);
    EXPECT_EQ(posts()[0].name, "CLEAR_GARBAGE_SUCCESS1");
    EXPECT_EQ(static_cast<Garbage*>(posts()[0].object)->id, 7);
}

TEST_F(ClubMarkersTest, EachGarbageListReplacesTheMarkersOfTheLast) {
    loadGarbage(entry(7, kFriendId) + "," + entry(8, kFriendId));
    // Retained, because the next list throws this marker off the map and the checks below still
    // read it.
    engine::RefPtr<GarbageObject> old(onMap(7));
    loadGarbage(entry(9, kFriendId));
    ASSERT_EQ(garbageOnMap().size(), 1u);
    EXPECT_EQ(garbageOnMap()[0]->getGarbage()->id, 9);
    EXPECT_EQ(club->getGarbageObjects()->count(), 1u);
    EXPECT_EQ(old->getGarbage()->id, 7);  // a marker keeps its record even after the list went
    // The marker lets go of its button on removal, so nobody can reach a button that has left the
    // layer.
    EXPECT_EQ(old->getButton(), nullptr);

    // A refused list changes nothing.
    server.script("getGarbages", R"({"ret":3})");
    SocialLogic::create()->loadGarage(kOwnId);
    sent("getGarbages");
    EXPECT_EQ(garbageOnMap().size(), 1u);

    // The route of a list handed over whole: the same replacement, then the guide hears of it.
    engine::Array* records = engine::Array::create();
    records->addObject(garbage(11, 1, 1, 1, 1));
    records->addObject(garbage(12, 2, 2, 2, 1));
    // The post is handled before the call returns, so the new markers can be counted at once
    // without delivering anything.
    engine::NotificationCenter::getInstance()->postNotification("LOAD_GARBAGE_SUCCESS", records);
    EXPECT_EQ(garbageOnMap().size(), 2u);
    EXPECT_EQ(club->getGarbageObjects()->count(), 2u);
    ASSERT_FALSE(posts().empty());
    EXPECT_EQ(posts().back().name, "GUIDE_LOAD_GARBAGE");
}

TEST_F(ClubMarkersTest, RepairClearsTheBrokenMarkerOnceItSucceeded) {
    Global* hub = Global::instance();
    hub->ownPlayer.res.coins = 5000;
    Building* chair = broken(31, 2, 4, 1);
    BuildLogic::create()->putFrinedBuild(chair);
    DestroyObject* marker = DestroyObject::make(chair);
    engine::RefPtr<DestroyObject> held(marker);

    // Each case breaks one condition of an otherwise allowed repair. The price is 1000, so 999
    // coins is the nearest amount that fails. The guide and the login rewards refuse silently.
    struct Case {
        const char* what;
        std::function<void()> set;
        std::vector<std::string> texts;
    } refusals[] = {
        {"too few coins", [hub] { hub->ownPlayer.res.coins = 999; }, {"金钱不足无法修理"}},
        {"own damage", [chair] { chair->destroyerId = kOwnId; }, {"不允许修理自己损坏的家具"}},
        {"guide", [hub] { hub->inGuide = true; }, {}},
        {"login rewards", [hub] { hub->loginRewardsOpen = true; }, {}},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.what);
        c.set();
        tapNode(marker->getButton());
        // An empty list also proves that no confirmation box opened. Reading removes the texts, so
        // none is left over when the boxes are counted below.
        EXPECT_EQ(shownTexts(), c.texts);
        // Puts every condition back, so the next case fails for its own reason alone and the tap
        // after the loop is allowed.
        hub->ownPlayer.res.coins = 5000;
        chair->destroyerId = kFriendId;
        hub->inGuide = hub->loginRewardsOpen = false;
    }

    tapNode(marker->getButton());
    // Looked up directly and not through shownTexts(), which would remove the box before it can be
    // answered.
    auto boxes = childrenOf<MsgBoxWin>(club);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(textOf(boxes[0]), "是否花费1000钞票修理该装饰?");
    EXPECT_EQ(boxes[0]->getOkName(), "START_FIX_BUILD");
    server.script("fixBuild", R"({"ret":136})");
    boxes[0]->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_EQ(sent("fixBuild"), 1u);
    EXPECT_EQ(server.requestsNamed("fixBuild")[0].params().value("id", ""), "31");
    EXPECT_EQ(server.requestsNamed("fixBuild")[0].params().value("uid", ""), std::to_string(kOwnId));
    // Repaired by someone else first: said so, and mended all the same.
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"您晚了一步，该装饰已经被其他人修理过了！"});
    EXPECT_EQ(marker->getParent(), nullptr);
    EXPECT_EQ(marker->getButton(), nullptr);
    EXPECT_EQ(club->getDestroyObjects()->count(), 0u);
    EXPECT_EQ(chair->broken, 0);
    // -1 means no destroyer, the value a new Building starts with.
    EXPECT_EQ(chair->destroyerId, -1);
    // The repair is counted although the reply was 136 and somebody else had been faster.
    EXPECT_EQ(hub->ownPlayer.res.fixTimes, 1);

    // A repair of furniture without a marker changes nothing.
    DestroyObject* other = DestroyObject::make(broken(32, 1, 1, 1));
    // The posted furniture, 33, has no marker. The marker of 32 must stay, so a success may remove
    // only the marker of its own furniture.
    engine::NotificationCenter::getInstance()->postNotification("REPAIR_BUILD_SUCCESS", broken(33, 0, 0, 1));
    EXPECT_EQ(club->getDestroyObjects()->count(), 1u);
    EXPECT_EQ(other->getParent(), hub->itemObjectLayer);
}

TEST_F(ClubMarkersTest, DecorationModeAndARebuiltItemLayerEmptyTheLists) {
    // Round 0 empties the lists by the direct call, round 1 by the notification. The second round
    // makes its markers anew and so also shows that the lists still work after being emptied.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        GarbageObject::make(garbage(1, 1, 2, 1, 1));
        GarbageObject::make(garbage(2, 2, 1, 2, 0));
        DestroyObject::make(broken(3, 3, 3, 1));
        ASSERT_EQ(club->getGarbageObjects()->count(), 2u);
        if (round == 0) club->removeGarbageObjectAndDestroyObject();
        else
            engine::NotificationCenter::getInstance()->postNotification("MapCommand_LOADBUILD_OVER",
                                                                        engine::Array::create());
        EXPECT_EQ(club->getGarbageObjects()->count(), 0u);
        EXPECT_EQ(club->getDestroyObjects()->count(), 0u);
        EXPECT_TRUE(garbageOnMap().empty());
        EXPECT_TRUE(childrenOf<DestroyObject>(Global::instance()->itemObjectLayer).empty());
        // Buttons are checked on their own because they are siblings of the markers and could stay
        // behind. The layer is read from the hub again, so this holds whether it was kept or
        // replaced.
        EXPECT_TRUE(childrenOf<engine::ControlButton>(Global::instance()->itemObjectLayer).empty());
    }
}

TEST_F(ClubMarkersTest, ResultsWithoutAClubOnScreenChangeNothing) {
    // The scene changes on the director's next step, and the pool may still hold references after
    // that. Both are needed before the old club is gone, and from then on the member club must not
    // be used.
    director()->replaceScene(engine::Scene::create());
    step(1.0f / 60);
    engine::AutoreleasePool::getInstance()->clear();
    ASSERT_EQ(Global::instance()->gameScene, nullptr);
    auto* center = engine::NotificationCenter::getInstance();
    center->postNotification("CLEAR_GARBAGE_SUCCESS1", garbage(1, 1, 1, 1, 1));
    center->postNotification("LOAD_GARBAGE_SUCCESS", engine::Array::create());
    center->postNotification("REPAIR_BUILD_SUCCESS", broken(2, 1, 1, 1));
    // make() gives null here and not a marker without a parent, so callers have to check its
    // result.
    EXPECT_EQ(GarbageObject::make(garbage(3, 1, 1, 1, 1)), nullptr);  // no item layer to stand on
}
