// The staff figures: their reward countdown and button in the own club only, mirrored texts, the dancer's
// turns, the walking waiter and secretary, and the staff reward reply.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "club/BartenderNPC.h"
#include "club/BodyguardNPC.h"
#include "club/DancerNPC.h"
#include "club/DjRole.h"
#include "club/ItemObject.h"
#include "club/ItemObjectLayer.h"
#include "club/PickUpItem.h"
#include "club/RoleControllLayer.h"
#include "club/StarButton.h"
#include "club/TmpNode.h"
#include "club/WaiterNPC.h"
#include "data/PlayerLogic.h"
#include "drinks/Drink.h"
#include "drinks/DrinkLogic.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/RenderTexture.h"
#include "engine/ui/InputDriver.h"
#include "mail/UISecTip.h"
#include "net/JsonDictCodec.h"
#include "shell/boxes/MsgBoxWin.h"
#include "social/Neighbor.h"
#include "social/SocialLogic.h"
#include "support/ClubFixture.h"
#include "support/ClubFloor.h"

namespace {

using testsupport::ClubFloor;

// The tests quote every value in their JSON, numbers included, so the reward code gets strings
// such as "350" and has to turn them into numbers itself.
engine::Dictionary* reply(const char* json) { return JsonDictCodec::deserializeAsConstChar(json); }

// Gives null both when no child has the tag and when that child is no label, so a caller that has
// not yet seen the label exist asserts on the result before reading its text.
engine::LabelTTF* labelOf(engine::Node* figure, int tag) {
    return dynamic_cast<engine::LabelTTF*>(figure->getChildByTag(tag));
}

// The text is overwritten at each box met, so the last box with a message label among the running
// scene's children wins. Boxes left standing by earlier replies in the same test therefore do not
// hide the newest one. Without a scene or a box the placeholder comes back, and the comparison
// fails with a readable text instead of a crash.
std::string boxText() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    std::string text = "<no box>";
    if (running)
        for (engine::Node* child : running->getChildren())
            if (auto* box = dynamic_cast<MsgBoxWin*>(child); box && box->getMessageLabel())
                text = box->getMessageLabel()->getString();
    return text;
}

// Each test gets a floor of six by six free tiles and a server clock fixed at 1700000000. The
// clock moves when a test changes it, so countdown texts can be compared exactly.
class StaffFiguresTest : public ClubFixture {
protected:
    void SetUp() override {
        ClubFixture::SetUp();
        floor = std::make_unique<ClubFloor>(
            std::vector<std::string>{"......", "......", "......", "......", "......", "......"});
        // The hub gets the floor's own map before any figure is made, so a later floor->draw
        // changes the ground that the walkers find their tiles on.
        Global::instance()->gameMap = floor->map();
        Global::instance()->serverTime = 1700000000;
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp, while what the base fixture set up still
        // stands.
        floor.reset();
        ClubFixture::TearDown();
    }
    // A figure of the post on the running scene, in the own club, its reward due after the seconds.
    StaffNPC* figure(int post, std::int64_t dueIn) {
        // Posts 1 to 4 are picked by number and any other value gives a dancer; the tests pass 5
        // for it. A due time of 0 seconds means the reward is ready on the first frame.
        StaffNPC* made = nullptr;
        switch (post) {
            case 1: made = DjRole::create("dj"); break;
            case 2: made = BartenderNPC::create("jiubao"); break;
            case 3: made = WaiterNPC::create("fws", WaiterNPC::kWaiter); break;
            case 4: made = BodyguardNPC::create("baoan"); break;
            default: made = DancerNPC::create("lw1"); break;
        }
        // The reward time is written before addRewardTime, so the figure's first frame already
        // counts from it. With dueIn 1 the time is 1700000001 and one second is left; a test that
        // wants another time has to overwrite it before its first step.
        Global* hub = Global::instance();
        *hub->ownPlayer.rewardTimeOfPost(post) = hub->serverTime + dueIn;
        floor->items()->addChild(made);
        made->addRewardTime();
        return made;
    }
    // Built anew for each test, so a floor redrawn with walls in one test does not reach the next.
    std::unique_ptr<ClubFloor> floor;
};

}  // namespace

// Every post's figure counts down to its reward and shows its own button at the due time, once.
TEST_F(StaffFiguresTest, EachPostCountsDownThenShowsItsRewardButtonOnce) {
    // What differs from post to post: the picture in the figure's row, the tag its reward button
    // is found under, and the notification that lets a new button appear.
    struct Case {
        int post;
        const char* picture;
        int tag;
        const char* notification;
    };
    // The DJ's button has the tag 2002 while the other four use 2001, so code that looks a reward
    // button up by tag has to know the post.
    for (const Case& c :
         {Case{1, "btn_DJ_Effect_1.png", 2002, "DJ_BTN"}, Case{2, "btn_Winer_Effect_1.png", 2001, "BARTENDER_BTN"},
          Case{3, "btn_Wait_Effect_1.png", 2001, "WAITER_BTN"}, Case{4, "btn_Security_Effect_1.png", 2001, "BAOAN_BTN"},
          Case{5, "btn_Dancer_Effect_1.png", 2001, "DANCE_BTN"}}) {
        SCOPED_TRACE(c.post);
        Global* hub = Global::instance();
        StaffNPC* staff = figure(c.post, 1);
        // Wrapped in std::string so that the characters are compared; two plain char pointers
        // would be compared by address.
        EXPECT_EQ(staff->row().rewardPicture, std::string(c.picture));
        step(0.1f);
        ASSERT_NE(labelOf(staff, StaffNPC::kTimeTag), nullptr);
        // The text comes from the reward time less hub->serverTime, not from summed frame times:
        // one second is left although the frame was 0.1 s long. The clock moves on by 1 in each
        // case, and figure() reckons from the moved clock, so the text is the same for all five
        // posts.
        EXPECT_EQ(labelOf(staff, StaffNPC::kTimeTag)->getString(), "00:00:01");
        EXPECT_TRUE(staff->getChildByTag(StaffNPC::kBannerTag)->isVisible());
        EXPECT_EQ(staff->getChildByTag(c.tag), nullptr);

        // Now the remaining time is exactly 0. That already counts as due: the label goes blank
        // instead of reading 00:00:00, the banner hides and the button comes.
        hub->serverTime += 1;
        step(0.1f);
        EXPECT_EQ(labelOf(staff, StaffNPC::kTimeTag)->getString(), "");
        EXPECT_FALSE(staff->getChildByTag(StaffNPC::kBannerTag)->isVisible());
        auto* button = dynamic_cast<StarButton*>(staff->getChildByTag(c.tag));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(director()->getTouchDispatcher()->getPriority(button), 2);
        // The button stays the one button; taken away, none comes back before the post's notification.
        step(0.1f, 3);
        // Removed by hand, without the notification. The reward time still lies in the past, so
        // the figure has to remember that it has shown the button, or the next frame would add
        // another.
        button->removeFromParentAndCleanup(true);
        step(0.1f);
        EXPECT_EQ(staff->getChildByTag(c.tag), nullptr);
        // The notification clears that memory. As the reward time was not moved on, the next frame
        // finds the reward due again and makes a new button.
        engine::NotificationCenter::getInstance()->postNotification(c.notification);
        EXPECT_FALSE(staff->isRewardShown());
        step(0.1f);
        EXPECT_NE(staff->getChildByTag(c.tag), nullptr);
        // Taken off the floor so that the next post is checked without this figure still running.
        staff->removeFromParentAndCleanup(true);
    }
}

TEST_F(StaffFiguresTest, NoRewardTimeShowsNothing) {
    // figure() writes the present time as the due time, and the next line replaces it with 0
    // before a frame has run. 0 stands for no reward time at all; read as an ordinary moment it
    // would be long past and the button would show.
    StaffNPC* staff = figure(2, 0);
    *Global::instance()->ownPlayer.rewardTimeOfPost(2) = 0;
    step(0.1f, 3);
    EXPECT_FALSE(staff->getChildByTag(StaffNPC::kBannerTag)->isVisible());
    EXPECT_EQ(staff->getChildByTag(2001), nullptr);
}

TEST_F(StaffFiguresTest, AMirroredBartenderReadsUnmirrored) {
    BartenderNPC* bartender = BartenderNPC::create("jiubao");
    // The figure is mirrored before its texts are added, so they have to take the scale into
    // account when they are made. The reward is due at once, which brings the button into the same
    // check.
    bartender->setScaleX(-1);
    floor->items()->addChild(bartender);
    *Global::instance()->ownPlayer.rewardTimeOfPost(2) = Global::instance()->serverTime;
    bartender->addRewardTime();
    bartender->setNameLabel("调酒师小王", -1);
    step(0.1f);
    EXPECT_EQ(bartender->getNameLabel(), "调酒师小王");
    for (int tag : {StaffNPC::kNameTag, StaffNPC::kTimeTag, StaffNPC::kBannerTag, 2001}) {
        ASSERT_NE(bartender->getChildByTag(tag), nullptr) << tag;
        // A child's scale is multiplied by its parent's: -1 on the child times -1 on the bartender
        // gives 1, so the text reads the right way round.
        EXPECT_EQ(bartender->getChildByTag(tag)->getScaleX(), -1) << tag;
    }
    // The name's pre-drawn outline turns with it.
    auto* outline = dynamic_cast<engine::RenderTexture*>(bartender->getChildByTag(StaffNPC::kNameTag + 1000));
    // The outline is a child of the figure in its own right, under the name's tag plus 1000.
    // Turning the label alone would leave it mirrored behind the text.
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->getScaleX(), -1);
    // The name sits at the head.
    EXPECT_EQ(bartender->getNameLabelNode()->getPosition(), bartender->getHead()->getPosition());
}

TEST_F(StaffFiguresTest, TheDancerTurnsEveryFourSecondsAndItsTextsStayReadable) {
    auto* dancer = static_cast<DancerNPC*>(figure(5, 0));
    dancer->setNameLabel("领舞");
    step(0.1f);  // due: the button is shown
    ASSERT_NE(dancer->getChildByTag(2001), nullptr);
    // Sequence and facing repeat after four turns: the facing flips on one turn, the sequence
    // changes on the next. The fifth row equals the first and so checks that the cycle closes.
    const struct {
        const char* sequence;
        float facing;
    } turns[] = {{"tw2x", -1}, {"tw2x", 1}, {"tw2s", 1}, {"tw2s", -1}, {"tw2x", -1}};
    for (const auto& turn : turns) {
        // One frame as long as the interval gives one turn. The 0.1 s stepped before is too short
        // to add a second one within these five.
        step(DancerNPC::kTurnInterval);
        EXPECT_EQ(dancer->getScaleX(), turn.facing);
        EXPECT_EQ(dancer->getAnimationManager()->getRunningSequenceName(), turn.sequence);
        // The product of both scales has to stay 1 after each turn, so the children are turned
        // back whenever the dancer flips. The reward button is in the list because it was made
        // before the first turn and must follow as well.
        for (int tag : {StaffNPC::kNameTag, StaffNPC::kNameTag + 1000, StaffNPC::kTimeTag, StaffNPC::kBannerTag, 2001})
            EXPECT_EQ(dancer->getChildByTag(tag)->getScaleX() * dancer->getScaleX(), 1) << tag;
    }
}

TEST_F(StaffFiguresTest, TheGuardIsCalledGuardUntilNamed) {
    BodyguardNPC* guard = BodyguardNPC::create("baoan");
    // The name label exists straight after create, with a default text. A hired friend's name then
    // replaces the text under the same tag.
    EXPECT_EQ(labelOf(guard, StaffNPC::kNameTag)->getString(), "保安");
    guard->setNameLabel("阿强");
    EXPECT_EQ(labelOf(guard, StaffNPC::kNameTag)->getString(), "阿强");
    // Its tap button leaves room for the reward button.
    guard->addBtn();
    // The tap button and the reward button are children under different tags, so having the first
    // must not keep the second from being added.
    ASSERT_NE(guard->getChildByTag(StaffNPC::kTapTag), nullptr);
    floor->items()->addChild(guard);
    *Global::instance()->ownPlayer.rewardTimeOfPost(4) = Global::instance()->serverTime;
    guard->addRewardTime();
    step(0.1f);
    EXPECT_NE(guard->getChildByTag(2001), nullptr);
}

// Visiting: only the name; leaving the own club takes the reward parts away.
TEST_F(StaffFiguresTest, RewardPartsExistOnlyInTheOwnClub) {
    // The club on view is switched before the figure is made, so neither addRewardTime nor addBtn
    // may add its parts. The reward is due at once, which means a missing owner check would show
    // up as a button on the first frame.
    visitFriend();
    StaffNPC* visited = figure(2, 0);
    visited->addBtn();
    step(0.1f, 2);
    for (int tag : {StaffNPC::kTimeTag, StaffNPC::kBannerTag, 2001, StaffNPC::kTapTag})
        EXPECT_EQ(visited->getChildByTag(tag), nullptr) << tag;
    EXPECT_NE(visited->getChildByTag(StaffNPC::kNameTag), nullptr);

    // Back in the own club the same calls do add the parts. They are asserted first, or their
    // absence further down would prove nothing.
    Global::instance()->shownOwnerId = kOwnId;
    StaffNPC* own = figure(3, 0);
    own->addBtn();
    step(0.1f);
    ASSERT_NE(own->getChildByTag(2001), nullptr);
    ASSERT_NE(own->getChildByTag(StaffNPC::kTapTag), nullptr);
    visitFriend();
    // The figure was made at home and stays on the floor while the club on view changes. Its parts
    // have to be gone after one frame, without anyone calling the figure.
    step(0.1f);
    for (int tag : {StaffNPC::kTimeTag, StaffNPC::kBannerTag, 2001, StaffNPC::kTapTag})
        EXPECT_EQ(own->getChildByTag(tag), nullptr) << tag;
}

TEST_F(StaffFiguresTest, TheWaiterChoosesItsWalkAndFacingByTheStep) {
    WaiterNPC* waiter = WaiterNPC::create("fws", WaiterNPC::kWaiter);
    floor->items()->addChild(waiter);
    // dc and dr are the step in columns and rows. The mirroring is expected on the figure's root,
    // not on the waiter node itself.
    struct Case {
        float dc, dr;
        const char* sequence;
        float rootScale;
    };
    // Along the columns mirrored, along the rows not; a diagonal goes by the row rule.
    for (const Case& c : {Case{1, 0, "fwsxzx", -1}, Case{-1, 0, "fwsxzs", 1}, Case{0, 1, "fwsxzx", 1},
                          Case{0, -1, "fwsxzs", -1}, Case{1, 1, "fwsxzx", 1}, Case{-1, -1, "fwsxzs", -1}}) {
        // Ends the walk left from creation or from the case before, which would otherwise go on
        // moving the waiter away from the tile set next.
        waiter->stopAllActions();
        waiter->setPosition(WaiterNPC::reviseItemPosition(engine::Point(2, 2)));
        // The path is replaced by one neighbouring tile, so the step is known without a path
        // search: dc -1 and dr 0 from tile (2,2) give (1,2), and the waiter has to show fwsxzs
        // unmirrored.
        waiter->getPathSteps()->removeAllObjects();
        waiter->getPathSteps()->addObject(TilePoint::createTilePoint(engine::Point(2 + c.dc, 2 + c.dr)));
        waiter->popStepAndAnimate();
        EXPECT_EQ(waiter->getAnimationName(), c.sequence) << c.dc << "," << c.dr;
        EXPECT_EQ(waiter->getRoot()->getScaleX(), c.rootScale) << c.dc << "," << c.dr;
    }
    // It walks: a step takes 0.8 s to the next tile.
    waiter->stopAllActions();
    waiter->setPosition(WaiterNPC::reviseItemPosition(engine::Point(2, 2)));
    waiter->moveToPoint(engine::Point(4, 2));
    // The path from (2,2) to (4,2) has two steps. The extra 0.01 s carries the clock just past the
    // end of the first, so the waiter is read on tile (3,2) and not on the edge between two tiles.
    step(WaiterNPC::kStepSeconds + 0.01f);
    EXPECT_EQ(waiter->getWaiterPoint(), engine::Point(3, 2));
}

TEST_F(StaffFiguresTest, TheWaiterPausesAboutThreeWalksInTenTheSecretaryNever) {
    WaiterNPC* waiter = WaiterNPC::create("fws", WaiterNPC::kWaiter);
    WaiterNPC* secretary = WaiterNPC::create("Sectrtary_1", WaiterNPC::kSecretary);
    floor->items()->addChild(waiter);
    floor->items()->addChild(secretary);
    for (WaiterNPC* walker : {waiter, secretary}) walker->stopAllActions();
    // moveEnd takes the next scripted value to decide on a pause: 29 is the highest that pauses,
    // 30 the lowest that does not. The secretary gets the same 29 and must not pause.
    engine::Random::scriptNext({29});
    waiter->moveEnd(waiter);
    EXPECT_EQ(waiter->getAnimationName(), "fwsmmx");
    engine::Random::scriptNext({29});
    secretary->moveEnd(secretary);
    EXPECT_NE(secretary->getAnimationName(), "fwsmmx");
    // The secretary draws her next tile at once, the waiter after 2 s.
    EXPECT_TRUE(waiter->getActionByTag(WaiterNPC::kWalkActionTag) != nullptr);
    // Drops what the secretary may have left in the script, so that the 30 is the value the waiter
    // draws.
    engine::Random::clearScript();
    engine::Random::scriptNext({30});
    waiter->stopAllActions();
    // The waiter still carries the pause animation from the first check. Another name is set so
    // that an unchanged name proves that no pause began.
    waiter->setAnimationName("fwsxzx");
    waiter->moveEnd(waiter);
    EXPECT_EQ(waiter->getAnimationName(), "fwsxzx");
    engine::Random::clearScript();

    // The pause lasts 2 s: the next tile is drawn (two values) only then; without it on the next frame.
    for (const bool pauses : {true, false}) {
        SCOPED_TRACE(pauses ? "pause" : "no pause");
        // Both walkers draw from one script. Stopping the secretary as well keeps her from taking
        // the values meant for the waiter.
        for (WaiterNPC* walker : {waiter, secretary}) walker->stopAllActions();
        // The first value decides on the pause and the two 2s are for the next tile. After moveEnd
        // two values are left in both cases, so the tile is not drawn inside the call itself.
        engine::Random::scriptNext({pauses ? 29u : 30u, 2, 2});
        waiter->moveEnd(waiter);
        EXPECT_EQ(engine::Random::scriptedLeft(), 2u);
        // With the pause, 1.9 s is still too early and both values remain; the 0.2 s after it
        // passes the 2 s mark and they are drawn. Without the pause a single frame is enough.
        step(pauses ? 1.9f : 1.0f / 60);
        EXPECT_EQ(engine::Random::scriptedLeft(), pauses ? 2u : 0u);
        step(0.2f);
        EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
        engine::Random::clearScript();
    }
}

// A walker walled in on one tile draws again on every next frame, so it walks once furniture frees it; a
// floor without any free tile gives a standing walker.
TEST_F(StaffFiguresTest, AWalledInWalkerDrawsAgainAndAFloorWithoutAFreeTileStands) {
    // The one free tile is column 1 of row 1. The floor is drawn before the waiter is created
    // because create already picks the tile it starts on.
    floor->draw({"######", "#.####", "######", "######", "######", "######"});
    WaiterNPC* walled = WaiterNPC::create("fws", WaiterNPC::kWaiter);
    ASSERT_NE(walled, nullptr);
    floor->items()->addChild(walled);
    step(1.0f / 60, 5);
    // Having nowhere to go does not count as stopped. The walker keeps an action waiting under its
    // walk tag, and through it notices later that the floor has changed.
    EXPECT_FALSE(walled->isStopped());
    EXPECT_EQ(walled->getWaiterPoint(), engine::Point(1, 1));
    EXPECT_NE(walled->getActionByTag(WaiterNPC::kWalkActionTag), nullptr) << "the next draw is waiting";
    floor->draw({"......", "......", "......", "......", "......", "......"});
    // 600 frames make 10 s, time for new draws, a pause of 2 s and several steps of 0.8 s. Short
    // frames are used because a failed draw is repeated on the next frame.
    step(1.0f / 60, 600);
    EXPECT_NE(walled->getWaiterPoint(), engine::Point(1, 1)) << "freed, it walks";

    // With no free tile create still returns a figure, but one marked as stopped. That differs
    // from the walled-in waiter, which has a tile and goes on trying.
    floor->draw({"######", "######", "######", "######", "######", "######"});
    WaiterNPC* boxed = WaiterNPC::create("Sectrtary_1", WaiterNPC::kSecretary);
    ASSERT_NE(boxed, nullptr);
    EXPECT_TRUE(boxed->isStopped());

    // With somewhere to go the walker keeps walking.
    floor->draw({"......", "......", "......", "......", "......", "......"});
    WaiterNPC* free = WaiterNPC::create("fws", WaiterNPC::kWaiter);
    floor->items()->addChild(free);
    step(1.0f / 60, 5);
    EXPECT_FALSE(free->isStopped());
    EXPECT_NE(free->getActionByTag(WaiterNPC::kWalkActionTag), nullptr);
}

TEST_F(StaffFiguresTest, TheSecretaryComesFromLevelTenWithHerTipAtHome) {
    ItemObjectLayer* layer = floor->items();
    // Looks by type and not by class alone, since the waiter is a WaiterNPC too.
    auto secretaries = [layer] {
        std::vector<WaiterNPC*> found;
        for (engine::Node* child : layer->getChildren())
            if (auto* walker = dynamic_cast<WaiterNPC*>(child); walker && walker->getType() == WaiterNPC::kSecretary)
                found.push_back(walker);
        return found;
    };
    // 9 is the last level without her and 10 the first with her.
    Global::instance()->ownPlayer.res.level = 9;
    layer->addRole();
    EXPECT_TRUE(secretaries().empty());
    // Ends the first round of people before they are added again at the new level, so the count
    // below belongs to one round.
    layer->stopRole();
    Global::instance()->ownPlayer.res.level = 10;
    layer->addRole();
    ASSERT_EQ(secretaries().size(), 1u);
    WaiterNPC* secretary = secretaries()[0];
    // The odd spelling is the layout's name as the code uses it; a corrected spelling here would
    // no longer match.
    EXPECT_EQ(secretary->getLayoutName(), "Sectrtary_1");
    EXPECT_EQ(labelOf(secretary, StaffNPC::kNameTag)->getString(), "小秘书");
    auto* tip = dynamic_cast<UISecTip*>(secretary->getChildByTag(WaiterNPC::kTipTag));
    ASSERT_NE(tip, nullptr);
    EXPECT_NE(tip->getHeadButton(), nullptr);
    // Added once per club view.
    layer->getRoleControll()->addSecretary();
    EXPECT_EQ(secretaries().size(), 1u);
    // Leaving the own club takes the tip away.
    visitFriend();
    step(1.0f / 60);
    EXPECT_EQ(secretary->getChildByTag(WaiterNPC::kTipTag), nullptr);
    Global::instance()->shownOwnerId = kOwnId;
    secretary->removeFromParentAndCleanup(true);
}

// The item layer puts each hired friend's figure in place with its reward timer; a dismissal puts the
// default figure back.
TEST_F(StaffFiguresTest, TheItemLayerDressesTheHiredFiguresAndPutsDefaultsBack) {
    ItemObjectLayer* layer = floor->items();
    auto* b = new Building();
    b->autorelease();
    b->id = 700;
    b->code = "bt01";
    b->config.type = "bar";
    b->config.width = 3;
    b->config.height = 1;
    b->x = 2;
    b->y = 2;
    // The direction 0 is what makes the bartender stand mirrored, with scale and facing -1, in the
    // checks below.
    b->dire = 0;
    // The bar is not added to the layer by hand. initialize is enough for addWorker to find it and
    // to put the bartender on its skin.
    ItemObject* bar = ItemObject::create();
    bar->initialize(b);
    // A hire needs two entries: the employee table names the friend by id under the post, and the
    // friend table gives the nickname for that id. hire(2, 501, ...) stores the id "501" under
    // post 2 and the neighbour under 501. With one of them missing the figure could not get its
    // name.
    auto hire = [](int post, int id, const char* nick) {
        auto* n = new Neighbor();
        n->autorelease();
        n->id = id;
        n->attire = "-1";
        n->nickName = nick;
        PlayerLogic::create()->friendTable.setObject(n, id);
        engine::Dictionary* entry = engine::Dictionary::create();
        entry->setObject(engine::String::create("1"), "type");
        entry->setObject(engine::String::createWithFormat("%d", id), "id");
        Global::instance()->employeeTable->setObject(entry, post);
    };
    hire(2, 501, "调酒师小王");
    hire(3, 502, "小美");
    hire(4, 503, "阿强");
    // Reads both tables, so it has to come after the hires.
    layer->addWorker();
    // The bartender hangs on the bar's skin, whereas the waiter and the guard are children of the
    // layer under tags of their own. Code that replaces a figure has to look in the right place
    // for its post.
    auto* bartender = dynamic_cast<BartenderNPC*>(bar->skin()->getChildByTag(ItemObjectLayer::kFigureTag));
    ASSERT_NE(bartender, nullptr);
    EXPECT_TRUE(bartender->isHired());
    EXPECT_EQ(bartender->getNameLabel(), "调酒师小王");
    EXPECT_EQ(bartender->getScaleX(), -1);  // the bar faces 0
    EXPECT_EQ(bartender->getFacing(), -1);
    EXPECT_NE(bartender->getChildByTag(StaffNPC::kTimeTag), nullptr);
    ASSERT_NE(bartender->getNeighbor(), nullptr);
    EXPECT_EQ(bartender->getNeighbor()->id, 501);
    auto* waiter = dynamic_cast<WaiterNPC*>(layer->getChildByTag(ItemObjectLayer::kWaiterTag));
    ASSERT_NE(waiter, nullptr);
    EXPECT_EQ(labelOf(waiter, StaffNPC::kNameTag)->getString(), "小美");
    EXPECT_NE(waiter->getChildByTag(StaffNPC::kTimeTag), nullptr);
    auto* guard = dynamic_cast<BodyguardNPC*>(layer->getChildByTag(ItemObjectLayer::kBodyguardTag));
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(guard->getPosition(), GameMap::positionOfTile(engine::Point(1, 0)));
    // Laid out again, the waiter keeps its one countdown.
    layer->addWorker();
    // The same pointer shows that the waiter was kept and not made again, so its reward timer was
    // already there when the second layout ran.
    EXPECT_EQ(layer->getChildByTag(ItemObjectLayer::kWaiterTag), waiter);
    int countdowns = 0;
    // Counted by hand because getChildByTag returns one match and would hide a second countdown
    // behind the first.
    for (engine::Node* child : waiter->getChildren()) countdowns += child->getTag() == StaffNPC::kTimeTag;
    EXPECT_EQ(countdowns, 1);

    // The post is passed as text. The bar gets an unnamed default bartender without a countdown,
    // since an unhired figure earns no reward.
    layer->deleteWorker(engine::String::create("2"));
    auto* back = dynamic_cast<BartenderNPC*>(bar->skin()->getChildByTag(ItemObjectLayer::kFigureTag));
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->isHired());
    EXPECT_EQ(back->getLayoutName(), "jiubao");
    EXPECT_EQ(back->getNameLabel(), "");
    EXPECT_EQ(back->getChildByTag(StaffNPC::kTimeTag), nullptr);
    // A default figure stays as it is.
    layer->deleteWorker(engine::String::create("2"));
    // The pointer is compared, not just the layout: a second dismissal must leave the default
    // figure alone instead of putting an equal one in its place.
    EXPECT_EQ(bar->skin()->getChildByTag(ItemObjectLayer::kFigureTag), back);
    // Unlike the bar, the waiter's post has no default figure; after a dismissal its tag is simply
    // free.
    layer->deleteWorker(engine::String::create("3"));
    EXPECT_EQ(layer->getChildByTag(ItemObjectLayer::kWaiterTag), nullptr);
}

// The staff reward reply, code by code: only 0 pays; 137 and 117 keep their handling.
TEST_F(StaffFiguresTest, TheRewardReplyPaysOnlyOnSuccess) {
    Global* hub = Global::instance();
    ItemObjectLayer* layer = floor->items();
    std::vector<std::string> posted;
    // An empty object that serves as the observer's identity. It lives on the stack and its
    // callbacks write to the local vector, so it is taken out of the notification center before
    // the test ends.
    struct Watcher : engine::Ref {
    } watcher;
    for (const char* name : {"WAITER_BTN", "BARTENDER_BTN", "DJ_BTN"})
        engine::NotificationCenter::getInstance()->addObserver(
            &watcher, name, [&posted, name](engine::Ref*) { posted.push_back(name); });
    SocialLogic* social = SocialLogic::create();
    // A small time that no reply contains, so an unwanted write to it would be seen.
    hub->ownPlayer.waiterRewardTime = 5;

    social->employeeTakeOver(reply(R"({"ret":"137"})"), 3);
    EXPECT_EQ(boxText(), "时间未到,无法发动技能");
    // This failure carries a complete payload on purpose: the result code has to decide, not the
    // presence of a time and an amount.
    social->employeeTakeOver(reply(R"({"ret":"999","p":{"tt":"1700009999","obj":"50"}})"), 3);
    EXPECT_EQ(boxText(), "系统错误(错误码999)");
    EXPECT_EQ(hub->ownPlayer.waiterRewardTime, 5);
    EXPECT_TRUE(posted.empty());

    // On success the new time from tt is stored, the amount from obj goes into the message, the
    // waiter's notification is posted and one pick-up is made.
    social->employeeTakeOver(reply(R"({"ret":"0","p":{"tt":"1700003600","obj":"350"}})"), 3);
    EXPECT_EQ(hub->ownPlayer.waiterRewardTime, 1700003600);
    EXPECT_EQ(boxText(), "老板！在服务员的辛勤劳动下共收获了小费 350");
    ASSERT_EQ(posted.size(), 1u);
    int pickUps = 0;
    for (engine::Node* child : layer->getRoleControll()->getChildren())
        pickUps += dynamic_cast<PickUpItem*>(child) != nullptr;
    EXPECT_EQ(pickUps, 1);

    // A bartender's drink the club does not hold: the drinks are full and the time stays.
    hub->ownPlayer.bartenderRewardTime = 7;
    // The result code says success, but no drink is called "nope", so nothing can be filled and
    // the old time 7 is kept.
    social->employeeTakeOver(reply(R"({"ret":"0","p":{"tt":"1700003600","obj":"nope","num":"3"}})"), 2);
    EXPECT_EQ(boxText(), "老板！所有酒水都是满的，请赶快扩容吧！");
    EXPECT_EQ(hub->ownPlayer.bartenderRewardTime, 7);
    // The notification goes out even though nothing was booked. It lets the figure show its button
    // again, and as the kept time is long past, the reward can be asked for once more.
    EXPECT_EQ(posted.back(), "BARTENDER_BTN");

    // The DJ's reply needs no obj: his reward is not an amount but a guest interval of 1.
    social->employeeTakeOver(reply(R"({"ret":"0","p":{"tt":"1700003600"}})"), 1);
    EXPECT_EQ(hub->guestInterval, 1.0f);
    EXPECT_EQ(posted.back(), "DJ_BTN");

    // Taken by someone else: the post empties and its figure goes.
    layer->addChild(WaiterNPC::create("fws", WaiterNPC::kWaiter), 0, ItemObjectLayer::kWaiterTag);
    // The waiter was added by hand under the layer's waiter tag, because that tag is how its
    // figure is found for removal.
    social->employeeTakeOver(reply(R"({"ret":"117"})"), 3);
    EXPECT_EQ(boxText(), "该好友已经被抢夺");
    EXPECT_EQ(layer->getChildByTag(ItemObjectLayer::kWaiterTag), nullptr);
    // The post's entry stays in the table and its id becomes "-1". Code that reads the table has
    // to check the id, not just whether an entry exists.
    auto* entry = dynamic_cast<engine::Dictionary*>(hub->employeeTable->objectForKey(3));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->valueForKey("id")->getString(), "-1");
    engine::NotificationCenter::getInstance()->removeAllObservers(&watcher);
}

// The walking waiter takes part in the crowd layer's depth sort by its tile.
TEST_F(StaffFiguresTest, TheWaiterJoinsTheDepthSort) {
    WaiterNPC* waiter = WaiterNPC::create("fws", WaiterNPC::kWaiter);
    // The waiter comes in with an order of its own, 5. After the sort it has to lie in the range
    // that starts at kFirstZ, which shows that the sort took it along with the crowd.
    floor->items()->addChild(waiter, 5);
    floor->items()->reorderItemVec();
    EXPECT_GE(waiter->getZOrder(), TmpNode::kFirstZ);
}
