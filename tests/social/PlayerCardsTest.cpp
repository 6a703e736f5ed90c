// The player information card and the friend cards: their texts, colours and marks, the opener hidden
// while the card shows, the friend request it sends, and the paged list's card asking for the card.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Array.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "mail/EmailMsgTextWin.h"
#include "shell/hub/Global.h"
#include "social/FriendsBaseInfoLayer.h"
#include "social/FriendsScrollLayer.h"
#include "social/MyFriendsCardCCBLayer.h"
#include "social/MyFriendsCardLayer.h"
#include "social/Neighbor.h"
#include "social/UISeneMessageBoxLayer.h"
#include "support/MainScreenSession.h"

namespace {

using engine::kControlEventTouchUpInside;

// The colour of a VIP's name on both kinds of card.
const engine::Color3B kRed(255, 0, 0);

// Builds a player record with fixed texts; the caller's reference owns it. In a call such as
// somebody(...).get() the record dies at the end of the statement unless the receiver keeps a
// reference of its own.
engine::RefPtr<Neighbor> somebody(int id, int level, int vip, int gender) {
    engine::RefPtr<Neighbor> n = engine::adopt(new Neighbor());
    n->id = id;
    n->level = level;
    n->vip = vip;
    n->gender = gender;
    n->nickName = "七七";
    n->city = "南京";
    n->headIcon = "head209.png";
    n->attire = "n010";
    return n;
}

// The cards are opened over the main screen's session, and the information card is looked for
// among the direct children of the game scene.
class PlayerCardsTest : public MainScreenSession {
protected:
    // No parent is given, so the card hangs in no scene. A test that keeps it across frames must
    // hold a reference or add it to a node.
    static MyFriendsCardCCBLayer* card() {
        return dynamic_cast<MyFriendsCardCCBLayer*>(Global::openSubUI(MyFriendsCardCCBLayer::kLayoutFile,
                                                                      MyFriendsCardCCBLayer::kClassName,
                                                                      MyFriendsCardCCBLayerLoader::loader(), nullptr));
    }
    // Gives null both for no card and for more than one, so a result other than null also proves
    // that the card was not opened twice.
    static FriendsBaseInfoLayer* shownCard() {
        std::vector<FriendsBaseInfoLayer*> all = childrenOf<FriendsBaseInfoLayer>(Global::instance()->gameScene);
        return all.size() == 1 ? all[0] : nullptr;
    }
    static engine::SpriteFrame* frame(const char* name) {
        return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    }
};

TEST_F(PlayerCardsTest, TheFriendCardShowsLastLoginLevelNameAndMarks) {
    // The login times below are counted back from this moment.
    Global::instance()->serverTime = 1700000000;
    struct Case {
        int level, vip, gender, visited;
        std::int64_t loginTime;
        const char* time;
        const char* levelText;
    };
    // A login's age is shown in its largest whole unit and the rest is dropped: 3 * 3600 + 5
    // seconds read as 3 hours. Levels are padded to two digits, so 7 becomes "07" and 123 stays as
    // it is.
    const Case cases[] = {
        {7, 0, 1, 0, 0, "未登陆", "Lv:07"},  // never logged in, whatever the time
        {123, 3, 0, 1, 1700000000 - 45, "45 秒 前登陆", "Lv:123"},
        {1, 1, 1, 0, 1700000000 - 3 * 3600 - 5, "3 小时 前登陆", "Lv:01"},
        {30, 0, 0, 0, 1700000000 - 2 * 86400, "2 天 前登陆", "Lv:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelText);
        engine::RefPtr<MyFriendsCardCCBLayer> shown(card());
        ASSERT_NE(shown, nullptr);
        // Read before the record is set, because a VIP's red would replace the layout's own
        // colour.
        const engine::Color3B layoutColour = shown->getNameLabel()->getColor();
        engine::RefPtr<Neighbor> n = somebody(20788, c.level, c.vip, c.gender);
        n->visited = c.visited;
        n->loginTime = c.loginTime;
        shown->setNeighor(n.get());
        EXPECT_EQ(shown->getNeighbor(), n.get());
        EXPECT_EQ(shown->getTimeLabel()->getString(), c.time);
        EXPECT_EQ(shown->getLevelLabel()->getString(), c.levelText);
        EXPECT_EQ(shown->getNameLabel()->getString(), "七七");
        // Without VIP the name keeps the colour it had from the layout.
        EXPECT_TRUE(shown->getNameLabel()->getColor() == (c.vip > 0 ? kRed : layoutColour));
        EXPECT_EQ(shown->getVisitedMark()->isVisible(), c.visited == 1);
        // The background frame goes by gender: "hy_088.png" shows for gender 0 and not for 1.
        EXPECT_EQ(shown->getBackground()->isFrameDisplayed(frame("hy_088.png")), c.gender == 0);
        EXPECT_TRUE(shown->getHeadSprite()->isFrameDisplayed(frame("head209.png")));
        // The VIP badge of the friend's level at (0.8, 0.9) of the background.
        std::vector<engine::Sprite*> badges = childrenOf<engine::Sprite>(shown->getBackground());
        // A player without VIP gets no badge at all, not an empty one.
        ASSERT_EQ(badges.size(), c.vip > 0 ? 1u : 0u);
        if (c.vip > 0) {
            EXPECT_TRUE(badges[0]->isFrameDisplayed(frame(("vip_" + std::to_string(c.vip) + ".png").c_str())));
            const engine::Size size = shown->getBackground()->getContentSize();
            EXPECT_FLOAT_EQ(badges[0]->getPositionX(), size.width * 0.8f);
            EXPECT_FLOAT_EQ(badges[0]->getPositionY(), size.height * 0.9f);
        }
    }
}

TEST_F(PlayerCardsTest, TheInformationCardShowsThePlayerAndClosesShowingItsOpenerAgain) {
    // An outfit is shown by a frame named after the attire, "fs_n001" giving "fs_n001.png", so the
    // sheet's frames must be in the cache.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("PersonClothing.plist");
    engine::Node* opener = engine::Node::create();
    Global::instance()->gameScene->addChild(opener);
    // Both ways of leaving the card, closing it and asking for friendship, must remove it and show
    // the opener again.
    for (bool byAdding : {false, true}) {
        SCOPED_TRACE(byAdding ? "add friend" : "close");
        engine::RefPtr<Neighbor> woman = somebody(40788, 11, 2, 0);  // no friend yet
        woman->attire = "fs_n001";
        woman->origin = 1;
        // The test hides the opener by hand, so that its being visible at the end can only come
        // from the card.
        opener->setVisible(false);
        FriendsBaseInfoLayer* info = FriendsBaseInfoLayer::openFor(woman.get(), opener, byAdding);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(shownCard(), info);
        EXPECT_EQ(info->getTag(), 996);
        EXPECT_EQ(info->getNameLabel()->getString(), "七七");
        EXPECT_TRUE(info->getNameLabel()->getColor() == kRed);
        EXPECT_EQ(info->getTitleLabel()->getString(), "Lumivane");
        EXPECT_EQ(info->getSexLabel()->getString(), "女");
        EXPECT_EQ(info->getCityLabel()->getString(), "南京");
        EXPECT_TRUE(info->getHeadSprite()->isFrameDisplayed(frame("head209.png")));
        std::vector<engine::Sprite*> outfit = childrenOf<engine::Sprite>(info->getOutfitHolder());
        ASSERT_EQ(outfit.size(), 1u);
        EXPECT_TRUE(outfit[0]->isFrameDisplayed(frame("fs_n001.png")));
        // The last argument of openFor decides on the add button, which is hidden and disabled
        // together.
        EXPECT_EQ(info->getAddFriendsButton()->isVisible(), byAdding);
        EXPECT_EQ(info->getAddFriendsButton()->isEnabled(), byAdding);
        if (byAdding) {
            ASSERT_TRUE(exchange([&] { info->onAddFriends(nullptr, kControlEventTouchUpInside); }));
            // The request's name is matched letter for letter, so it keeps this spelling.
            const auto asked = server.requestsNamed("sendRequset");
            ASSERT_EQ(asked.size(), 1u);
            // The ids travel as text, not as numbers.
            EXPECT_EQ(asked[0].params()["receiver"], "40788");
            EXPECT_EQ(asked[0].params()["sender"], Global::instance()->ownUserId);
            EXPECT_EQ(asked[0].params()["type"], "0");
        } else {
            info->onClose(nullptr, kControlEventTouchUpInside);
            // Runs a frame without letting time pass before the scene is looked at.
            step(0);
        }
        EXPECT_EQ(shownCard(), nullptr);
        EXPECT_TRUE(opener->isVisible());
    }

    // A man keeps the layout's sex text and colour; no record changes nothing.
    engine::RefPtr<Neighbor> man = somebody(20912, 5, 0, 1);
    man->attire = "n999";
    FriendsBaseInfoLayer* info = FriendsBaseInfoLayer::openFor(man.get(), nullptr, false);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getSexLabel()->getString(), "男");
    EXPECT_TRUE(info->getNameLabel()->getColor() == engine::Color3B(255, 255, 255));
    EXPECT_TRUE(childrenOf<engine::Sprite>(info->getOutfitHolder()).empty());  // "n999.png" is no outfit frame
    // A null record is ignored, and the card goes on showing the player it had.
    info->setBaseInfo(nullptr);
    EXPECT_EQ(info->getPlayer()->id, 20912);
    // Writing to the player: the message box for that friend; the card stays.
    info->onSendMessage(nullptr, kControlEventTouchUpInside);
    std::vector<UISeneMessageBoxLayer*> boxes = childrenOf<UISeneMessageBoxLayer>(Global::instance()->gameScene);
    ASSERT_EQ(boxes.size(), 1u);
    // The message box is addressed to the player on the card, not merely opened.
    EXPECT_EQ(boxes[0]->getNeighbor()->id, 20912);
    EXPECT_EQ(shownCard(), info);
}

TEST_F(PlayerCardsTest, DuringTheGuideAskingOnlySaysTheRequestWent) {
    Global::instance()->inGuide = true;
    // The record is a temporary that ends with this statement; the card has to hold what it needs
    // later.
    FriendsBaseInfoLayer* info = FriendsBaseInfoLayer::openFor(somebody(20788, 11, 0, 0).get(), nullptr, true);
    ASSERT_NE(info, nullptr);
    // During the guide the press sends nothing to the server, yet the card closes as after a real
    // request.
    EXPECT_EQ(sentBy([&] { info->onAddFriends(nullptr, kControlEventTouchUpInside); }), 0u);
    EXPECT_EQ(shownCard(), nullptr);
    Global::instance()->inGuide = false;
}

TEST_F(PlayerCardsTest, AListCardHidesItsListForTheInformationCardAndACardOutsideAListStillOpensIt) {
    auto* list = FriendsScrollLayer::createWithSize(engine::Size(900, 360));
    ASSERT_NE(list, nullptr);
    Global::instance()->gameScene->addChild(list);
    auto* friends = engine::Array::create();
    // The array keeps its own reference, so the record outlives the temporary it came from.
    friends->addObject(somebody(20001, 22, 1, 1).get());
    list->loadingDataAry(friends);
    list->reloadData();
    step(0.1f, 2);
    engine::Node* first = list->getScrollViewForNode();
    MyFriendsCardCCBLayer* inList = nullptr;
    // The cards lie two levels below the container, in its rows. Seen from a card, the row, the
    // container, the scroll view and the list are its four ancestors, and the card finds the list
    // to hide by that depth. A further node in between would change which one it hides.
    for (engine::Node* row : list->getScrollView()->getContainer()->getChildren())
        for (engine::Node* cell : row->getChildren())
            if (auto* c = dynamic_cast<MyFriendsCardCCBLayer*>(cell)) inList = c;
    // The first cell serves only the message, to tell an empty list from a cell without a card.
    ASSERT_NE(inList, nullptr) << (first ? "a first cell but no card" : "no cell");
    EXPECT_EQ(inList->getNeighbor()->id, 20001);
    // The card carries the size of the whole list, 900 by 360, not its own.
    EXPECT_FLOAT_EQ(inList->getVRect().size.width, 900);
    EXPECT_FLOAT_EQ(inList->getVRect().size.height, 360);

    inList->onViewInfo(nullptr, kControlEventTouchUpInside);
    FriendsBaseInfoLayer* info = shownCard();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(list->isVisible());
    // The card remembers the list as its opener, and closing it shows the list again.
    EXPECT_EQ(info->getOpener(), list);
    // Somebody in the friends list needs no request, so the card comes without the add button.
    EXPECT_FALSE(info->getAddFriendsButton()->isVisible());
    info->onClose(nullptr, kControlEventTouchUpInside);
    step(0);
    EXPECT_TRUE(list->isVisible());

    // A card with fewer than four ancestors has no list to hide: the card opens all the same.
    engine::RefPtr<MyFriendsCardCCBLayer> alone(card());
    Global::instance()->gameScene->addChild(alone.get());
    // The record is a temporary, yet the id is read from the card further down, so the card must
    // keep its own reference.
    alone->setNeighor(somebody(20417, 9, 0, 0).get());
    alone->onViewInfo(nullptr, kControlEventTouchUpInside);
    info = shownCard();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getOpener(), nullptr);
    EXPECT_EQ(info->getPlayer()->id, 20417);
    info->onClose(nullptr, kControlEventTouchUpInside);
    step(0);
    // The game scene is an ancestor of this card too, but it must not be taken for a list and
    // hidden.
    EXPECT_TRUE(Global::instance()->gameScene->isVisible());

    // Deleting asks first, naming the friend.
    alone->onDel(nullptr, kControlEventTouchUpInside);
    step(0);
    MsgBoxWin* box = lastBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(boxText(box), "确定要将 七七 从你的好友里删除吗？");
    // Pressing delete only asks. The box carries the name under which a yes is reported and, as
    // its object, the friend's id as text, so whoever handles the answer needs no card.
    EXPECT_EQ(box->getOkName(), "FIRENDS_DELETE_OK");
    auto* okId = dynamic_cast<engine::String*>(box->getOkObject());
    ASSERT_NE(okId, nullptr);
    EXPECT_EQ(okId->getString(), "20417");

    // Visiting asks for the friend's club by the friend's id.
    exchange([&] { alone->onGoFriends(nullptr, kControlEventTouchUpInside); });
    const auto visits = server.requestsNamed("getPlayer");
    ASSERT_FALSE(visits.empty());
    // The last request is read because the session may have asked for a player before.
    EXPECT_EQ(visits.back().params()["id"], "20417");
}

// The information card is modal: it takes every touch at priority 1 and swallows it; a name turns red from VIP 1.
TEST_F(PlayerCardsTest, TheInformationCardSwallowsTouchesAndReddensANameFromVipOne) {
    // 0 and 1 are the two sides of the limit: the name stays as it was at 0 and turns red at 1.
    for (int vip : {0, 1}) {
        SCOPED_TRACE("vip " + std::to_string(vip));
        FriendsBaseInfoLayer* info = FriendsBaseInfoLayer::openFor(somebody(20788, 11, vip, 1).get(), nullptr, false);
        ASSERT_NE(info, nullptr);
        engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
        EXPECT_EQ(touches->getPriority(info), 1);
        EXPECT_TRUE(touches->swallows(info));
        // The touch is claimed wherever it lands, so the call works without a touch or an event.
        EXPECT_TRUE(info->ccTouchBegan(nullptr, nullptr));
        EXPECT_EQ(info->getNameLabel()->getColor() == kRed, vip == 1);
        // Closes this round's card, so that the next round measures a card of its own.
        info->onClose(nullptr, kControlEventTouchUpInside);
        step(0);
    }
}

TEST_F(PlayerCardsTest, TheStaticGridLaysCardsInTwoColumnsFromTheTop) {
    auto* friends = engine::Array::create();
    // Three cards leave the second row half filled, which tests the rounding of the row count.
    for (int id : {20001, 20417, 20533}) friends->addObject(somebody(id, 10, 0, 1).get());
    MyFriendsCardLayer* grid = MyFriendsCardLayer::createWith(friends, engine::Size(1000, 600));
    ASSERT_NE(grid, nullptr);
    // Tags count from 1 in the order of the array.
    auto* first = dynamic_cast<MyFriendsCardCCBLayer*>(grid->getChildByTag(1));
    auto* third = dynamic_cast<MyFriendsCardCCBLayer*>(grid->getChildByTag(3));
    auto* second = dynamic_cast<MyFriendsCardCCBLayer*>(grid->getChildByTag(2));
    ASSERT_TRUE(first && second && third);
    const engine::Size cardSize = first->getCradSize();
    // A row takes one and a quarter card heights, cut to a whole number: a card 150 high gives
    // 187, not 187.5.
    const int step = static_cast<int>(cardSize.height * 1.25f);
    // Three cards count as four, that is two rows. With a step of 187 the grid is 4 * 187 / 2 =
    // 374 high.
    EXPECT_FLOAT_EQ(grid->getGridHeight(), 4.0f * static_cast<float>(step) / 2);
    EXPECT_FLOAT_EQ(first->getPositionX(), 80);
    // Both columns keep 80 from the sides: the right card ends at 920 in a grid 1000 wide.
    EXPECT_FLOAT_EQ(second->getPositionX(), 920 - cardSize.width);
    EXPECT_FLOAT_EQ(first->getPositionY(), grid->getGridHeight() - static_cast<float>(step));
    // Rows go down from the top while y grows upwards. At a height of 374 the first row stands at
    // 187 and the second at 0.
    EXPECT_FLOAT_EQ(third->getPositionY(), grid->getGridHeight() - 2.0f * static_cast<float>(step));
    EXPECT_EQ(third->getNeighbor()->id, 20533);
}

TEST_F(PlayerCardsTest, TheMailConversationOpensTheFriendsCardWithoutItsAddButton) {
    auto* conversation = dynamic_cast<EmailMsgTextWin*>(Global::openSubUI(
        EmailMsgTextWin::kLayoutFile, EmailMsgTextWin::kClassName, EmailMsgTextWinLoader::loader(), nullptr));
    ASSERT_NE(conversation, nullptr);
    Global::instance()->gameScene->addChild(conversation);
    // The conversation needs its friend before the button is pressed, as the card shows that
    // record.
    conversation->initInfo(somebody(20533, 14, 0, 0).get());
    conversation->onCheckBtnClicked(nullptr, kControlEventTouchUpInside);
    FriendsBaseInfoLayer* info = shownCard();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getPlayer()->id, 20533);
    EXPECT_FALSE(info->getAddFriendsButton()->isVisible());
    EXPECT_FALSE(info->getAddFriendsButton()->isEnabled());
    // The conversation itself is the opener here, so it is what closing the card shows again.
    EXPECT_EQ(info->getOpener(), conversation);
}

}  // namespace
