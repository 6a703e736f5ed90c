// The newer staff window and its friend picker over the test game server: the post cards from the staff table, the 1 s tick, hiring through the paged picker, the assistants' cards, dismissals and the guide hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/ItemObj.h"
#include "data/PingLogic.h"
#include "data/PlayerLogic.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "social/Neighbor.h"
#include "staff/EmployItem.h"
#include "staff/StaffPost.h"
#include "staff/UIEmployFriendsLayer.h"
#include "staff/UIEmployLayer.h"
#include "support/Pictures.h"
#include "support/PlayerSession.h"

namespace {

constexpr int kNow = 1700050000;
constexpr engine::ControlEvent kUp = engine::kControlEventTouchUpInside;

class EmployWindowTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_TRUE(loginAndLoadOwnClub());
        PingLogic::create()->overUpdate();
        ASSERT_TRUE(pumpUntil([] {
            engine::Scene* running = engine::Director::getInstance()->getRunningScene();
            return running && running == Global::instance()->gameScene;
        }));
        Global::instance()->serverTime = kNow;
        Global::instance()->employeeTable = engine::Dictionary::create();
        addFrames({"gy_015.png", "gy_032.png", "gy_036.png"});
    }

    // The window as its opener reads it: "OPEN_GUYONG" through the command observer.
    UIEmployLayer* open() {
        engine::NotificationCenter::getInstance()->postNotification("OPEN_GUYONG");
        step(0);
        const auto found = childrenOf<UIEmployLayer>(Global::instance()->gameScene);
        return found.empty() ? nullptr : found.back();
    }
    static UIEmployFriendsLayer* picker() {
        const auto found = childrenOf<UIEmployFriendsLayer>(Global::instance()->gameScene);
        return found.empty() ? nullptr : found.back();
    }

    static void setPost(int job, const std::string& id, const std::string& type, int level, int time) {
        auto* record = engine::Dictionary::create();
        for (auto [key, value] : {std::pair<const char*, std::string>{"job", std::to_string(job)},
                                  {"id", id},
                                  {"type", type},
                                  {"level", std::to_string(level)},
                                  {"time", std::to_string(time)}})
            record->setObject(engine::String::create(value), key);
        Global::instance()->employeeTable->setObject(record, job);
    }
    static void own(const char* code, int num) {
        ItemObj* item = ItemObj::createForCode(code, 10001);
        item->num = num;
        PlayerLogic::create()->putItem(item);
    }

    // What a card shows: "name|time|luxury" when filled with the dismiss button live, "empty" with the
    // hire button live, or what is out of place.
    static std::string shown(EmployItem* card) {
        if (!card) return "<no card>";
        auto live = [](engine::ControlButton* b) { return b && b->isVisible() && b->isEnabled(); };
        auto text = [card](int tag) {
            engine::LabelTTF* l = card->label(tag);
            return l ? l->getString() : std::string("<none>");
        };
        const bool hire = live(card->button(EmployItem::kHireTag));
        const bool fire = live(card->button(EmployItem::kFireTag));
        const bool parts =
            card->part(EmployItem::kNameTag)->isVisible() && card->part(EmployItem::kFilledTag)->isVisible() &&
            card->part(EmployItem::kTimeTag)->isVisible() && card->part(EmployItem::kLuxuryTag)->isVisible();
        if (!card->filled)
            return hire && !fire && !card->part(EmployItem::kNameTag)->isVisible() ? "empty" : "bad empty";
        if (hire || !parts) return "bad filled";
        return text(EmployItem::kNameTag) + "|" + text(EmployItem::kTimeTag) + "|" + text(EmployItem::kLuxuryTag) +
               (fire ? "" : "|no dismiss");
    }
    static bool showsFrame(const engine::Node* node, const std::string& name) {
        auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite && sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->spriteFrameByName(name));
    }
    void addFrames(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            const std::string file = files.writable() + "frame_" + name;
            ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(file, testsupport::pngBytes(8, 8)));
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::create(file, engine::Rect(0, 0, 8, 8)), name);
        }
    }
    // Friends of ids 30001.. of that many, the only records of the friend table.
    static void friends(int count) {
        engine::Dictionary& table = PlayerLogic::create()->friendTable;
        table.removeAllObjects();
        for (int i = 0; i < count; ++i) {
            auto* person = new Neighbor();
            person->id = 30001 + i;
            person->level = 3 + i;
            person->nickName = "友" + std::to_string(i + 1);
            table.setObject(person, person->id);
            person->release();
        }
    }
    static std::string cellText(UIEmployFriendsLayer* p, int index, int tag) {
        auto* label = dynamic_cast<engine::LabelTTF*>(p->cell(index)->getChildByTag(tag));
        return label ? label->getString() : "<none>";
    }
    // Answers the box opened last with OK and waits for the request that sends.
    bool confirmBox() {
        MsgBoxWin* box = lastBox();
        return box && exchange([box] { box->on_ok_click(nullptr, kUp); });
    }
    void closeBoxes() {
        while (MsgBoxWin* box = lastBox()) box->on_back_click(nullptr, kUp);
        step(0);
    }
    static bool markShown(UIEmployFriendsLayer* p, int index) {
        return p->cell(index)->getChildByTag(UIEmployFriendsLayer::kMarkTag)->isVisible();
    }
};

}  // namespace

TEST_F(EmployWindowTest, CardsShowTheStaffTableAndFollowItEverySecond) {
    Global::instance()->ownPlayer.res.level = 7;  // the assistants' level: an employee-table degree of 2450
    setPost(1, "20912", "1", 5, kNow + 3600);     // a friend, degree 1250
    setPost(2, "-3", "1", 7, kNow + 60);          // an assistant: 2d + d/2
    setPost(4, "star01", "2", 2, kNow + 7200);    // a star: shown, not dismissed here
    UIEmployLayer* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getTag(), UIEmployLayer::kTag);
    EXPECT_EQ(shown(window->cardOf(1)), "路人乙|01:00:00|奢华度+1250");
    EXPECT_EQ(shown(window->cardOf(2)), "高级助理|00:01:00|奢华度+6125");
    EXPECT_EQ(shown(window->cardOf(3)), "empty");
    EXPECT_EQ(shown(window->cardOf(4)), "林晓|02:00:00|奢华度+7|no dismiss");
    EXPECT_EQ(shown(window->cardOf(5)), "empty");
    EXPECT_TRUE(showsFrame(window->cardOf(3)->head(), "gy_015.png"));

    // The tick: times count down, a hire whose end has passed turns the card empty.
    Global::instance()->serverTime = kNow + 60;
    step(1.0f);
    EXPECT_EQ(shown(window->cardOf(1)), "路人乙|00:59:00|奢华度+1250");
    EXPECT_EQ(shown(window->cardOf(2)), "empty");
    // The staff table changes under the open window: the next tick shows it (the window's own
    // notifications are posted by nothing).
    setPost(3, "-4", "1", 7, kNow + 660);
    Global::instance()->employeeTable->removeObjectForKey(1);
    step(1.0f);
    EXPECT_EQ(shown(window->cardOf(3)), "中级助理|00:10:00|奢华度+4900");
    EXPECT_EQ(shown(window->cardOf(1)), "empty");
    EXPECT_EQ(shown(window->cardOf(2)), "empty");

    window->onControlCloseButton(nullptr, kUp);
    EXPECT_TRUE(childrenOf<UIEmployLayer>(Global::instance()->gameScene).empty());
}

TEST_F(EmployWindowTest, AHireButtonOpensThePickerWhichHiresTheChosenFriend) {
    setPost(1, "-2", "1", 5, kNow + 600);
    UIEmployLayer* window = open();
    ASSERT_NE(window, nullptr);
    // A filled post's hire button does nothing; an empty post's dismiss button does nothing either.
    window->onEmployTiaojiushiButton(nullptr, kUp);
    EXPECT_EQ(picker(), nullptr);
    EXPECT_EQ(sentBy([window] { window->onFireBaoanButton(nullptr, kUp); }), 0u);
    EXPECT_EQ(lastBox(), nullptr);

    // The handler keys name other posts: the third opens post 3.
    window->onEmployBaoanButton(nullptr, kUp);
    UIEmployFriendsLayer* p = picker();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getTag(), UIEmployFriendsLayer::kTag);
    EXPECT_EQ(p->getPost(), 3);
    EXPECT_EQ(window->getOpenPost(), 3);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(showsFrame(p->getEmployImage(), "gy_032.png"));
    EXPECT_TRUE(showsFrame(p->getInfoImage(), "gy_036.png"));
    // Friends working for the player are left out; those whose hire ended and the others are listed.
    std::vector<int> ids;
    for (engine::Ref* o : *p->getFriends()) ids.push_back(static_cast<Neighbor*>(o)->id);
    for (int working : {20001, 20640}) EXPECT_EQ(std::count(ids.begin(), ids.end(), working), 0) << working;
    for (int listed : {-2, -3, -4, 20417, 20912}) EXPECT_EQ(std::count(ids.begin(), ids.end(), listed), 1) << listed;

    // Nothing chosen: the hire button does nothing.
    EXPECT_EQ(sentBy([p] { p->onEmployButtonClicked(nullptr, kUp); }), 0u);
    const int cell = static_cast<int>(std::find(ids.begin(), ids.end(), 20912) - ids.begin()) + 1;
    ASSERT_LE(cell, UIEmployFriendsLayer::kPageSize);
    EXPECT_EQ(cellText(p, cell, UIEmployFriendsLayer::kNameTag), "路人乙");
    EXPECT_EQ(cellText(p, cell, UIEmployFriendsLayer::kLevelTag), "5级");
    // A tap on the cell chooses it and shows its mark.
    tapNode(p->cell(cell));
    EXPECT_EQ(p->getSelected(), cell);
    EXPECT_TRUE(markShown(p, cell));

    ASSERT_TRUE(exchange([p] { p->onEmployButtonClicked(nullptr, kUp); }));
    EXPECT_EQ(server.requestsNamed("hire").back().params(),
              nlohmann::ordered_json::parse(R"({"friendID":"20912","job":"3","level":"5","card":"0"})"));
    EXPECT_EQ(picker(), nullptr);
    EXPECT_TRUE(window->isVisible());
    step(1.0f);
    EXPECT_EQ(shown(window->cardOf(3)).substr(0, std::string("路人乙|").size()), "路人乙|");
}

TEST_F(EmployWindowTest, AnAssistantWithoutItsCardOffersTheCardAndKeepsThePicker) {
    own("item13", 0);
    UIEmployLayer* window = open();
    ASSERT_NE(window, nullptr);
    window->onEmployLingwuButton(nullptr, kUp);
    UIEmployFriendsLayer* p = picker();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(static_cast<Neighbor*>(p->getFriends()->objectAtIndex(0))->id, -2);
    p->setSelectIndex(1);
    EXPECT_EQ(sentBy([p] { p->onEmployButtonClicked(nullptr, kUp); }), 0u);
    EXPECT_NE(boxText(lastBox()).find("数量不足,是否立即购买？"), std::string::npos);
    EXPECT_EQ(picker(), p);
    // The window shows itself again all the same: the picker posted its cancel first.
    EXPECT_TRUE(window->isVisible());

    // With the card the assistant is hired for post 5.
    closeBoxes();
    own("item13", 1);
    ASSERT_TRUE(exchange([p] { p->onEmployButtonClicked(nullptr, kUp); }));
    EXPECT_EQ(server.requestsNamed("hire").back().params()["friendID"], "-2");
    EXPECT_EQ(server.requestsNamed("hire").back().params()["job"], "5");
    EXPECT_EQ(picker(), nullptr);
}

TEST_F(EmployWindowTest, PagesHoldEightFriendsAndCellsPastTheLastSelectNothing) {
    struct Case {
        int friends;
        bool secondPage;
    };
    for (const Case c : {Case{8, false}, Case{9, true}, Case{0, false}}) {
        SCOPED_TRACE(c.friends);
        friends(c.friends);
        UIEmployLayer* window = open();
        ASSERT_NE(window, nullptr);
        window->onEmployDjButton(nullptr, kUp);
        UIEmployFriendsLayer* p = picker();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getPageLabel()->getString(), "1");
        p->onNextPageClicked(nullptr, kUp);
        EXPECT_EQ(p->getPage(), c.secondPage ? 1 : 0);
        if (c.secondPage) {
            EXPECT_EQ(p->getPageLabel()->getString(), "2");
            EXPECT_EQ(cellText(p, 1, UIEmployFriendsLayer::kNameTag), "友9");
            for (int i = 2; i <= 8; ++i) {
                EXPECT_EQ(cellText(p, i, UIEmployFriendsLayer::kNameTag), "") << i;
                EXPECT_EQ(cellText(p, i, UIEmployFriendsLayer::kLevelTag), "") << i;
                EXPECT_TRUE(showsFrame(p->cell(i)->getChildByTag(UIEmployFriendsLayer::kHeadTag), "gy_015.png"));
            }
            // A cleared cell of the last page takes no selection; the friend's cell does.
            tapNode(p->cell(2));
            EXPECT_EQ(p->getSelected(), 0);
            tapNode(p->cell(1));
            EXPECT_EQ(p->getSelected(), 1);
            p->onForwardPageClicked(nullptr, kUp);
            EXPECT_EQ(p->getPage(), 0);
            EXPECT_EQ(p->getSelected(), 0);
            EXPECT_FALSE(markShown(p, 1));
        }
        p->onForwardPageClicked(nullptr, kUp);
        EXPECT_EQ(p->getPage(), 0);
        if (c.friends == 0) {
            tapNode(p->cell(1));
            EXPECT_EQ(p->getSelected(), 0);
            EXPECT_EQ(sentBy([p] { p->onEmployButtonClicked(nullptr, kUp); }), 0u);
        }
        // Closing the picker shows the window again.
        p->onCloseButtonClicked(nullptr, kUp);
        EXPECT_EQ(picker(), nullptr);
        EXPECT_TRUE(window->isVisible());
        window->onControlCloseButton(nullptr, kUp);
    }
}

TEST_F(EmployWindowTest, DismissingAsksThenSendsFireForThePost) {
    setPost(4, "20912", "1", 5, kNow + 3600);
    UIEmployLayer* window = open();
    ASSERT_NE(window, nullptr);
    window->onFireFuwuyuanButton(nullptr, kUp);
    EXPECT_EQ(boxText(lastBox()), "确认解雇 路人乙 吗？");
    ASSERT_TRUE(confirmBox());
    EXPECT_EQ(server.requestsNamed("fire").back().params(),
              nlohmann::ordered_json::parse(R"({"friendID":"20912","job":"4","level":"5"})"));
    step(1.0f);
    EXPECT_EQ(shown(window->cardOf(4)), "empty");
}

TEST_F(EmployWindowTest, TheGuideHandPointsAtAPostsHireButton) {
    UIEmployLayer* window = open();
    ASSERT_NE(window, nullptr);
    window->showHand("emp03");
    ASSERT_TRUE(window->isHandShown());
    EXPECT_EQ(window->getHandIndex(), 2);
    engine::Node* hand = window->background(3)->getChildByTag(UIEmployLayer::kHandTag);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->getPosition(), window->hireButton(3)->getPosition());
    EXPECT_EQ(hand->getAnchorPoint(), engine::Point(0.5f, -0.12f));
    window->showHand("emp01");
    EXPECT_EQ(window->background(3)->getChildByTag(UIEmployLayer::kHandTag), nullptr);
    EXPECT_EQ(window->background(1)->getChildByTag(UIEmployLayer::kHandTag)->getAnchorPoint(),
              engine::Point(0, -0.12f));
    // Opening a picker takes the hand away; another key shows none.
    window->onEmployTiaojiushiButton(nullptr, kUp);
    EXPECT_FALSE(window->isHandShown());
    EXPECT_EQ(window->background(1)->getChildByTag(UIEmployLayer::kHandTag), nullptr);
    window->showHand("empall");
    EXPECT_FALSE(window->isHandShown());
}

TEST_F(EmployWindowTest, AWindowWithoutItsLayoutMembersReportsThemAndStillRuns) {
    setPost(1, "20912", "1", 5, kNow + 3600);
    engine::clearShownMessageBoxes();
    UIEmployLayer* window = UIEmployLayer::create();
    Global::instance()->gameScene->addChild(window);
    ASSERT_EQ(engine::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(engine::shownMessageBoxes()[0].title, "Assert error");
    // Its cards have no parts: shown and ticked all the same, and a post without a card opens nothing.
    ASSERT_NE(window->cardOf(1), nullptr);
    EXPECT_TRUE(window->cardOf(1)->filled);
    step(1.0f);
    window->showHand("emp01");
    EXPECT_FALSE(window->isHandShown());
    window->onControlCloseButton(nullptr, kUp);
}
