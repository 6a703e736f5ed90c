// Adding friends, nearby cards and asking friends for items, over the test game server: the add-friends
// tabs and filters, the name boxes, the nearby card and its visible area, and the two ask windows' choice
// and the letter they send.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "club/ViewMainMenu.h"
#include "data/ConfigLogic.h"
#include "data/FashionConfig.h"
#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/RootWin.h"
#include "social/AddFriendListItem.h"
#include "social/AddFriendsLayer.h"
#include "social/AddFriendsWin.h"
#include "social/CellFriendListItemWin.h"
#include "social/CellNeedFromFriend.h"
#include "social/CellNeedFromFriendWin.h"
#include "social/FriendsBaseInfoLayer.h"
#include "social/FriendsOfOtherTip.h"
#include "social/FriendsWin.h"
#include "social/HintAddFriendWin.h"
#include "social/NearbyScrollLayer.h"
#include "social/NeedFromFriendWin.h"
#include "social/Neighbor.h"
#include "social/NeighboringPopleCCBLayer.h"
#include "social/UIFriendsLayer.h"
#include "social/WineNeedFromFriendWin.h"
#include "support/MainScreenSession.h"

namespace {

using engine::kControlEventTouchDown;
using engine::kControlEventTouchUpInside;

// Builds a player with fixed level and pictures, so tests vary the id, the sex and the VIP level
// alone. The name follows from the id: 43000 becomes "p43000". The returned pointer owns the
// object, so a caller must keep it or hand it to a container.
engine::RefPtr<Neighbor> person(int id, int gender, int vip = 0) {
    engine::RefPtr<Neighbor> n = engine::adopt(new Neighbor());
    n->id = id;
    n->level = 8;
    n->gender = gender;
    n->vip = vip;
    n->nickName = "p" + std::to_string(id);
    n->headIcon = "head101.png";
    n->icon = "head101.png";
    return n;
}

// Builds count players with ids running up from firstId. The sex goes by position and not by id:
// the first has gender 0, the second 1, and so on. In a list from 40000 the odd ids therefore have
// gender 1, but in one from 41001 the first player still has gender 0.
engine::Array* people(int count, int firstId, int origin) {
    auto* list = engine::Array::create();
    for (int i = 0; i < count; ++i) {
        engine::RefPtr<Neighbor> n = person(firstId + i, i % 2);
        // The tests pass 3 for recommended players and 1 for nearby ones.
        n->origin = origin;
        list->addObject(n.get());
    }
    return list;
}

// Repeats whole pieces, so the count is in characters even when one takes several bytes: sixteen
// times "名" is 48 bytes in UTF-8.
std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Fixture on the main screen with the test server behind it. The helpers walk to the add-friends
// window, post answers without the server, replace the friend table and read back the last letter
// sent.
class AddingFriendsTest : public MainScreenSession {
protected:
    // The frame is taken from Global because several tests open it through the screen and keep no
    // pointer. It is null in tests that open no frame.
    void TearDown() override {
        if (RootWin* frame = Global::instance()->rootWin) frame->close();
        step(0);
        MainScreenSession::TearDown();
    }

    // The friends window from the feature menu, then its add cell: the add-friends window in the frame.
    AddFriendsWin* openAdding() {
        screen->onMenuControlBtnClicked(nullptr);
        RootWin* frame = frameOnScreen();
        auto* menu = frame ? dynamic_cast<ViewMainMenu*>(frame->getContent()) : nullptr;
        EXPECT_NE(menu, nullptr);
        if (!menu) return nullptr;
        menu->onFriendsBtnClicked(nullptr);
        auto* friends = dynamic_cast<FriendsWin*>(frame->getContent());
        EXPECT_NE(friends, nullptr);
        if (!friends) return nullptr;
        AddFriendListItem* add = friends->addCell();
        // The cell needs the touch-down as well as the touch-up, as in a real press.
        add->on_btn_AddFriendCell(nullptr, kControlEventTouchDown);
        add->on_btn_AddFriendCell(nullptr, kControlEventTouchUpInside);
        auto* adding = dynamic_cast<AddFriendsWin*>(frame->getContent());
        EXPECT_NE(adding, nullptr);
        return adding;
    }
    // A cell's tag is the id of its player, so the list gives both who is shown and in which
    // order.
    static std::vector<int> shownIds(AddFriendsWin* window) {
        std::vector<int> ids;
        for (CellFriendListItemWin* cell : childrenOf<CellFriendListItemWin>(window->getList()->getContainer()))
            ids.push_back(cell->getTag());
        return ids;
    }
    // Stands in for an arriving answer: the window gets the same notification, but the test
    // decides the list and the moment.
    static void post(const char* name, engine::Ref* object) {
        engine::NotificationCenter::getInstance()->postNotification(name, object);
    }
    // Replaces the whole friend table, keyed by player id. Call it before the ask window fills its
    // grid, since the cells are made from what the table holds then.
    static void setFriends(const std::vector<engine::RefPtr<Neighbor>>& players) {
        engine::Dictionary& table = PlayerLogic::create()->friendTable;
        table.removeAllObjects();
        for (const auto& p : players) table.setObject(p.get(), p->id);
    }
    // Goes through focus, typing and return, so the box applies its own length limit. A failed
    // step leaves this helper only, and the test goes on.
    static void type(engine::EditBox* box, const std::string& text) {
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->beginEditing());
        ASSERT_TRUE(engine::InputDriver::typeText(text));
        ASSERT_TRUE(engine::InputDriver::pressReturn());
    }
    // The one letter "sendRequset" carried last: receiver, type and its one asked item.
    std::string lastAsk() const {
        const auto sent = server.requestsNamed("sendRequset");
        if (sent.empty()) return "<none>";
        const auto params = sent.back().params();
        const nlohmann::json items = nlohmann::json::parse(params["items"].get<std::string>());
        return params["receiver"].get<std::string>() + " type " + params["type"].get<std::string>() + " " +
               items[0]["code"].get<std::string>() + "/" + items[0]["type"].get<std::string>();
    }
};

TEST_F(AddingFriendsTest, TheTabsAskForTheirPlayersAndAnAnswerForAnotherTabIsIgnored) {
    // Recommendations may have been requested before this window opens, so the test compares with
    // this count and not with zero.
    const std::size_t recommendations = server.requestsNamed("getRecommend").size();
    AddFriendsWin* window = openAdding();
    ASSERT_NE(window, nullptr);
    // The window sends its request on opening; the list can be read once that has been answered.
    ASSERT_TRUE(settle(server.requestCount()));
    step(0);
    EXPECT_EQ(window->getMenuType(), 1);
    // The button of the tab being shown is switched off, which is how the tests tell the current
    // tab.
    EXPECT_FALSE(window->getRecommendButton()->isEnabled());
    EXPECT_EQ(server.requestsNamed("getRecommend").size(), recommendations + 1);
    // The bundled recommendation: two players, both not yet friends.
    EXPECT_EQ(shownIds(window), (std::vector<int>{30412, 30518}));

    // The tab already shown asks for nothing.
    EXPECT_EQ(sentBy([&] { window->on_btn_Recommend(window->getRecommendButton(), kControlEventTouchUpInside); }), 0u);

    // Nearby: its own request and answer (distance made non-negative); the recommended tab's button is back.
    EXPECT_EQ(sentBy([&] { window->on_btn_SearchNear(window->getNearbyButton(), kControlEventTouchUpInside); }), 1u);
    // A total of one shows that nothing asked for nearby players before this tab was pressed.
    EXPECT_EQ(server.requestsNamed("getNearbyNeighbors").size(), 1u);
    EXPECT_TRUE(window->getRecommendButton()->isEnabled());
    EXPECT_FALSE(window->getNearbyButton()->isEnabled());
    ASSERT_EQ(shownIds(window), (std::vector<int>{30620}));
    auto cells = childrenOf<CellFriendListItemWin>(window->getList()->getContainer());
    EXPECT_EQ(cells[0]->getDistanceLabel()->getString(), "420米");
    EXPECT_FALSE(cells[0]->isMine());
    // A recommendation arriving now belongs to a tab not shown.
    post("Recommend_Friend_Message", people(3, 31000, 3));
    // The players 31000 to 31002 are dropped because the nearby tab is showing, so a late answer
    // can't replace its list.
    EXPECT_EQ(shownIds(window), (std::vector<int>{30620}));

    // Back to recommended: asked again, the nearby answer gone.
    EXPECT_EQ(sentBy([&] { window->on_btn_Recommend(window->getRecommendButton(), kControlEventTouchUpInside); }), 1u);
    EXPECT_EQ(shownIds(window), (std::vector<int>{30412, 30518}));
    // The same rule the other way round: a nearby answer must not reach the recommended list.
    post("SearchFriend_Neighboring", people(2, 32000, 1));
    EXPECT_EQ(shownIds(window), (std::vector<int>{30412, 30518}));

    // The phone tab lists nothing, asks for nothing and cannot be pressed again once left.
    EXPECT_EQ(sentBy([&] { window->on_btn_ImportFromPhone(window->getPhoneButton(), kControlEventTouchUpInside); }),
              0u);
    EXPECT_TRUE(shownIds(window).empty());
    EXPECT_FALSE(window->getPhoneButton()->isEnabled());
    // This call is made to switch tabs and let the answer come in; its count was checked earlier
    // and is not needed here.
    sentBy([&] { window->on_btn_SearchNear(window->getNearbyButton(), kControlEventTouchUpInside); });
    // Unlike the recommended button, the phone button stays off after its tab is left.
    EXPECT_FALSE(window->getPhoneButton()->isEnabled());
    EXPECT_TRUE(window->getRecommendButton()->isEnabled());
}

// Each layout name fills the button its getter gives, in both generations of the window.
TEST_F(AddingFriendsTest, EachSourceButtonIsTheOneItsLayoutNameBinds) {
    // Neither window is put on a scene, so these pointers are what keep them alive during the
    // test.
    engine::RefPtr<AddFriendsWin> older(AddFriendsWin::create());
    engine::RefPtr<UIFriendsLayer> newer(UIFriendsLayer::create());
    // The getters are stored as functions because the table is built before any button is bound.
    // Reading the buttons here would give their values from before the assignment.
    const struct {
        BaseWin* window;
        const char* member;
        std::function<engine::ControlButton*()> getter;
    } cases[] = {
        {older.get(), "btn_Recommend", [&] { return older->getRecommendButton(); }},
        {older.get(), "btn_ImportFromPhone", [&] { return older->getPhoneButton(); }},
        {older.get(), "btn_SearchNear", [&] { return older->getNearbyButton(); }},
        {newer.get(), "importAddress", [&] { return newer->getImportButton(); }},
        {newer.get(), "findFriends", [&] { return newer->getFindFriendsButton(); }},
    };
    for (const auto& c : cases) {
        // A new button for every row, so an equal pointer proves that this very name filled the
        // member behind this getter.
        engine::ControlButton* button = engine::ControlButton::create();
        EXPECT_TRUE(c.window->onAssignCCBMemberVariable(c.window, c.member, button)) << c.member;
        EXPECT_EQ(c.getter(), button) << c.member;
    }
}

TEST_F(AddingFriendsTest, FiltersRefilterTheLastAnswerAndTheGridFillsInBatches) {
    AddFriendsWin* window = openAdding();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(settle(server.requestCount()));
    // Thirteen recommended players, men and women by turns: twelve cells at once, the thirteenth 0.5 s later.
    post("Recommend_Friend_Message", people(13, 40000, 3));
    // Cells are made in batches of twelve. The first batch is there as soon as the answer is
    // handled, without a step.
    EXPECT_EQ(shownIds(window).size(), 12u);
    EXPECT_TRUE(window->getList()->isTouchEnabled());
    // Four cells stand in a row, and 13 / 4 rounded up gives 4 rows. The count and the scrolling
    // already allow for the thirteenth player, whose cell is still to come.
    EXPECT_EQ(window->getGrid().rowCount, 4);
    step(0.5f);
    EXPECT_EQ(shownIds(window).size(), 13u);

    // Taken before the first filter press and compared after the last, so a request from any
    // filter in between would show.
    const std::size_t before = server.requestCount();
    window->on_btn_Man(window->getManButton(), kControlEventTouchUpInside);
    EXPECT_EQ(window->getSelectType(), 2);
    EXPECT_EQ(shownIds(window).size(), 6u);  // ids 40001, 40003, ...: gender 1
    // The six men stand at positions 1, 3, 5, 7, 9 and 11 of the thirteen. They fill two rows, so
    // the list has no need to scroll.
    EXPECT_FALSE(window->getList()->isTouchEnabled());
    // Pressing it again changes nothing.
    window->on_btn_Man(window->getManButton(), kControlEventTouchUpInside);
    EXPECT_EQ(shownIds(window).size(), 6u);
    window->on_btn_All(window->getAllButton(), kControlEventTouchUpInside);
    // Going back to all thirteen builds the grid in batches again, so the last cell needs its half
    // second once more.
    step(0.5f);
    EXPECT_EQ(shownIds(window).size(), 13u);
    EXPECT_EQ(server.requestCount(), before) << "a filter asks for nothing";

    // An answer without women: the women's filter leaves the grid empty, all refills it.
    post("Recommend_Friend_Message", people(1, 41001, 3));  // 41001: gender 0 by turns from 0
    // This list is made by hand because people() starts with gender 0, and the answer must hold no
    // woman.
    auto* men = engine::Array::create();
    men->addObject(person(41002, 1).get());
    post("Recommend_Friend_Message", men);
    // An empty result must clear the grid and not leave the previous cells standing.
    window->on_btn_Woman(window->getWomanButton(), kControlEventTouchUpInside);
    EXPECT_TRUE(shownIds(window).empty());
    window->on_btn_All(window->getAllButton(), kControlEventTouchUpInside);
    // The filter works on the latest answer alone: 41002 is back, while 41001 from the answer
    // before it is gone.
    EXPECT_EQ(shownIds(window), (std::vector<int>{41002}));
    // Twelve players: one batch, three rows, no scrolling.
    post("Recommend_Friend_Message", people(12, 42000, 3));
    EXPECT_EQ(shownIds(window).size(), 12u);
    // Twelve players divide evenly, 12 / 4 = 3, and must not open a fourth row.
    EXPECT_EQ(window->getGrid().rowCount, 3);
    EXPECT_FALSE(window->getList()->isTouchEnabled());
}

// Follows the guide arrow through the task: from the window to the first cell, from the cell to
// its tip, and on to the request for that player.
TEST_F(AddingFriendsTest, InTaskModeTheFirstRecommendedPlayerCarriesTheArrowToItsTipAndItsRequest) {
    AddFriendsWin* window = openAdding();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(settle(server.requestCount()));
    // Set before the answer is posted, because the cells made from that answer take over the task.
    window->setTask(true);
    post("Recommend_Friend_Message", people(2, 43000, 3));
    engine::Node* content = window->getList()->getContainer();
    engine::Node* arrow = CellFriendListItemWin::guideArrowIn(content);
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(window->getList()->getContentOffset().y, -15);
    std::vector<CellFriendListItemWin*> cells = childrenOf<CellFriendListItemWin>(content);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(cells[0]->isTask());
    EXPECT_FALSE(cells[1]->isTask());
    // The window passes its task flag to the first cell and drops it, so the flag is held in one
    // place at a time.
    EXPECT_FALSE(window->isTask());

    cells[0]->on_btn_FriendCell(nullptr, kControlEventTouchDown);
    cells[0]->on_btn_FriendCell(nullptr, kControlEventTouchUpInside);
    // The tap opens the tip as a child of the add-friends window, not of the cell, so it is looked
    // for there.
    std::vector<FriendsOfOtherTip*> tips = childrenOf<FriendsOfOtherTip>(window);
    ASSERT_EQ(tips.size(), 1u);
    // The arrow is found by its tag 1000. It must be on the tip and gone from the list, so that
    // just one arrow guides the player.
    EXPECT_NE(tips[0]->getChildByTag(1000), nullptr);
    EXPECT_EQ(CellFriendListItemWin::guideArrowIn(content), nullptr);
    ASSERT_TRUE(exchange([&] { tips[0]->on_btn_AddFriend(nullptr, kControlEventTouchUpInside); }));
    // 43000 is the first posted player, the one whose cell carried the arrow.
    EXPECT_EQ(server.requestsNamed("sendRequset").back().params()["receiver"], "43000");
}

TEST_F(AddingFriendsTest, TheNameBoxesTakeSixteenAndFortyCharactersAndRefuseAnEmptyName) {
    AddFriendsWin* window = openAdding();
    ASSERT_NE(window, nullptr);
    window->on_btn_AddSureFriend(nullptr, kControlEventTouchUpInside);
    step(0);
    std::vector<HintAddFriendWin*> boxes = childrenOf<HintAddFriendWin>(window);
    ASSERT_EQ(boxes.size(), 1u);
    HintAddFriendWin* older = boxes[0];
    type(older->getEditBox(), repeat("名", 20));
    // Twenty characters are cut to sixteen. The limit counts characters, since sixteen of these
    // are already 48 bytes.
    EXPECT_EQ(older->getEditBox()->getText(), repeat("名", 16));
    EXPECT_FALSE(older->getMessageLabel()->isVisible());
    ASSERT_TRUE(exchange([&] { older->on_btn_AddFriend(nullptr, kControlEventTouchUpInside); }));
    EXPECT_EQ(server.requestsNamed("addFriendByName").back().params()["name"], repeat("名", 16));
    // A sent request closes the box, so the next part of the test has to open a new one.
    EXPECT_TRUE(childrenOf<HintAddFriendWin>(window).empty());

    window->on_btn_AddSureFriend(nullptr, kControlEventTouchUpInside);
    step(0);
    HintAddFriendWin* empty = childrenOf<HintAddFriendWin>(window)[0];
    // With no name typed nothing is sent, but this older box shows the notice and closes all the
    // same.
    EXPECT_EQ(sentBy([&] { empty->on_btn_AddFriend(nullptr, kControlEventTouchUpInside); }), 0u);
    EXPECT_EQ(boxText(lastBox()), "玩家名不能为空");
    EXPECT_TRUE(childrenOf<HintAddFriendWin>(window).empty());

    // The newer box keeps the name in its label between edits and stays open on an empty name.
    auto* newer = dynamic_cast<AddFriendsLayer*>(Global::openSubUI(
        AddFriendsLayer::kLayoutFile, AddFriendsLayer::kClassName, AddFriendsLayerLoader::loader(), screen));
    // This box is opened with the screen as its parent, so it is attached at once; the parent is
    // used below to tell whether it is still open.
    ASSERT_NE(newer, nullptr);
    step(0);
    EXPECT_TRUE(newer->getHintLabel()->isVisible());
    EXPECT_EQ(newer->getNameLabel()->getString(), "");
    // The newer box refuses an empty name as well, but must keep its parent, so the player can go
    // on typing.
    EXPECT_EQ(sentBy([&] { newer->onSend(nullptr, kControlEventTouchUpInside); }), 0u);
    EXPECT_EQ(boxText(lastBox()), "不能为空");
    EXPECT_NE(newer->getParent(), nullptr);
    type(newer->getEditBox(), repeat("n", 45));
    // The name is read from the label, where this box puts it after editing: 45 characters typed,
    // 40 kept. The hint gives way once there is a name.
    EXPECT_EQ(newer->getNameLabel()->getString(), repeat("n", 40));
    EXPECT_FALSE(newer->getHintLabel()->isVisible());
    // Sending takes the box off its parent, which could free it. This reference keeps it alive for
    // the parent check at the end.
    engine::RefPtr<AddFriendsLayer> held(newer);
    ASSERT_TRUE(exchange([&] { newer->onSend(nullptr, kControlEventTouchUpInside); }));
    EXPECT_EQ(server.requestsNamed("addFriendByName").back().params()["name"], repeat("n", 40));
    EXPECT_EQ(newer->getParent(), nullptr);
}

TEST_F(AddingFriendsTest, ANearbyCardShowsItsDistanceAndOpensTheCardOnlyInsideTheList) {
    // The frames are loaded before any card is built, because this test creates the list directly
    // and opens no window around it.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("FriendsUI.plist");
    NearbyScrollLayer* list = NearbyScrollLayer::createWithSizeCount(engine::Size(900, 300), 5);
    ASSERT_NE(list, nullptr);
    Global::instance()->gameScene->addChild(list);
    auto* found = engine::Array::create();
    for (int i = 0; i < 7; ++i) {
        // Seven players at distances 0, 100 and so on up to 600. The second one, 50001, is the
        // sole VIP, so it can be compared with a plain player.
        engine::RefPtr<Neighbor> n = person(50000 + i, 0, i == 1 ? 1 : 0);  // VIP from level 1
        n->dis = i * 100;
        n->origin = 1;
        found->addObject(n.get());
    }
    // The data must be handed over before reloadData, which builds the rows from it. Some time
    // then passes before the cards are collected.
    list->loadingDataAry(found);
    list->reloadData();
    step(0.1f, 5);
    std::vector<NeighboringPopleCCBLayer*> cards;
    // The cards lie two levels down, inside row nodes, so both levels are walked and other
    // children are skipped by the cast.
    for (engine::Node* row : list->getScrollView()->getContainer()->getChildren())
        for (engine::Node* cell : row->getChildren())
            if (auto* card = dynamic_cast<NeighboringPopleCCBLayer*>(cell)) cards.push_back(card);
    ASSERT_EQ(cards.size(), 7u);
    NeighboringPopleCCBLayer* first = nullptr;
    NeighboringPopleCCBLayer* vip = nullptr;
    for (NeighboringPopleCCBLayer* card : cards) {
        // The two cards are found by player id, so the test does not depend on where the list
        // places them.
        if (card->getNeighbor()->id == 50000) first = card;
        if (card->getNeighbor()->id == 50001) vip = card;
    }
    ASSERT_TRUE(first && vip);
    // Each card takes touches at priority 1 without swallowing and claims none, so the list still scrolls.
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    EXPECT_EQ(touches->getPriority(first), 1);
    EXPECT_FALSE(touches->swallows(first));
    // A card answers false, so it gets no further events for the touch and its button has to open
    // the details.
    EXPECT_FALSE(first->ccTouchBegan(nullptr, nullptr));
    EXPECT_EQ(first->getDistanceLabel()->getString(), "0M");
    EXPECT_TRUE(first->getDistanceLabel()->getColor() == engine::Color3B(255, 255, 255));
    EXPECT_EQ(vip->getDistanceLabel()->getString(), "100M");
    EXPECT_TRUE(vip->getNameLabel()->getColor() == engine::Color3B(255, 0, 0));
    EXPECT_FALSE(first->getNameLabel()->getColor() == engine::Color3B(255, 0, 0));
    // The badge is a child of the head picture, so its position is measured within that picture:
    // half the width and a tenth of the height, or (50, 10) on a head of 100 by 100.
    std::vector<engine::Sprite*> badges = childrenOf<engine::Sprite>(vip->getHeadSprite());
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_TRUE(badges[0]->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->spriteFrameByName("vip_1.png")));
    const engine::Size head = vip->getHeadSprite()->getContentSize();
    EXPECT_FLOAT_EQ(badges[0]->getPositionX(), head.width * 0.5f);
    EXPECT_FLOAT_EQ(badges[0]->getPositionY(), head.height * 0.1f);
    // At VIP level 0 no badge is added at all.
    EXPECT_TRUE(childrenOf<engine::Sprite>(first->getHeadSprite()).empty());
    // Every name at 0.8 of the layout's font size (20).
    EXPECT_FLOAT_EQ(first->getNameLabel()->getFontSize(), 16);
    EXPECT_FLOAT_EQ(vip->getNameLabel()->getFontSize(), 16);
    // The list hands its own visible area to the card, which checks its button against it before
    // opening anything.
    EXPECT_EQ(first->getVRect().size.width, list->getScrollRect().size.width);

    // A press on a card whose button lies outside the list's view opens nothing.
    first->setVRect(engine::Rect(-5000, -5000, 10, 10));
    // The visible area was just moved far off the screen, so the press must be dropped and the
    // list must stay as it is.
    first->onViewInfo(first->getViewButton(), kControlEventTouchUpInside);
    EXPECT_TRUE(childrenOf<FriendsBaseInfoLayer>(Global::instance()->gameScene).empty());
    EXPECT_TRUE(list->isVisible());
    // Inside: the list hides, the card opens with its add-friend button, and closing shows the list again.
    first->setVRect(list->getScrollRect());
    // A node's position is given in its parent's space, so the parent and not the button turns it
    // into a world point.
    const engine::Point at =
        first->getViewButton()->getParent()->convertToWorldSpace(first->getViewButton()->getPosition());
    // A square of 2 by 2 around that point: for a button at (300, 200) it runs from 299 to 301 and
    // from 199 to 201. So small an area shows that the button's position decides, and not the
    // whole card.
    first->setVRect(engine::Rect(at.x - 1, at.y - 1, 2, 2));
    first->onViewInfo(first->getViewButton(), kControlEventTouchUpInside);
    std::vector<FriendsBaseInfoLayer*> shown = childrenOf<FriendsBaseInfoLayer>(Global::instance()->gameScene);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(shown[0]->getAddFriendsButton()->isVisible());
    EXPECT_EQ(shown[0]->getPlayer()->id, 50000);
    // The card is closed by its own add-friend button: the request goes out and the hidden list
    // comes back.
    ASSERT_TRUE(exchange([&] { shown[0]->onAddFriends(nullptr, kControlEventTouchUpInside); }));
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(server.requestsNamed("sendRequset").back().params()["receiver"], "50000");
}

TEST_F(AddingFriendsTest, TheOutfitWindowAsksTheOneChosenRealFriend) {
    // Two of the five must be left out: -2, and 100, which lies exactly on the limit. The three
    // ids above 100 remain.
    setFriends({person(-2, 0), person(100, 1), person(20001, 1), person(20417, 0), person(20533, 0)});
    auto* window = dynamic_cast<NeedFromFriendWin*>(Global::openSubUI(
        "frm_ClothingNeedFromFriend.ccbi", "ClothingNeedFromFriendLayer", NeedFromFriendWinLoader::loader(), nullptr));
    ASSERT_NE(window, nullptr);
    // The window needs a frame to sit in. If none is on screen, the menu button opens one; void()
    // gives both branches the same type.
    frameOnScreen() ? void() : screen->onMenuControlBtnClicked(nullptr);
    frameOnScreen()->changeContent(window);
    FashionConfig* outfit = ConfigLogic::create()->getFashionConfigByCode("v003");
    ASSERT_NE(outfit, nullptr);
    // The outfit is set before the friends are listed, since the letter later carries its code.
    window->InitMenu(outfit, 1);
    EXPECT_EQ(window->getCharmLabel()->getString(), "魅力值 ：" + std::to_string(outfit->charm));
    window->InitItemCell();
    std::vector<CellNeedFromFriend*> cells = childrenOf<CellNeedFromFriend>(window->getFriendArea()->getContainer());
    ASSERT_EQ(cells.size(), 3u);  // ids above 100 only
    EXPECT_EQ(cells[0]->getNeighbor()->id, 20001);
    EXPECT_FALSE(window->getFriendArea()->isTouchEnabled());
    const engine::Size view = window->getFriendArea()->getViewSize();
    // Columns are a quarter of the view apart, plus 8: a view 400 wide puts the second cell at
    // 108.
    EXPECT_FLOAT_EQ(cells[1]->getPositionX(), view.width / 4 + 8);
    EXPECT_FLOAT_EQ(window->getFriendArea()->getContentOffset().x, -10);

    EXPECT_EQ(sentBy([&] { window->on_btn_SendToFriend(nullptr, kControlEventTouchUpInside); }), 0u);
    EXPECT_EQ(boxText(lastBox()), "老板!请至少选择一个好友");
    auto tap = [](CellNeedFromFriend* cell) {
        cell->on_btn_FriendCell(nullptr, kControlEventTouchDown);
        cell->on_btn_FriendCell(nullptr, kControlEventTouchUpInside);
    };
    // The first friend is chosen and then the third, so the choice has to move and not add up.
    tap(cells[0]);
    tap(cells[2]);
    EXPECT_FALSE(cells[0]->isChosen());
    EXPECT_TRUE(cells[2]->isChosen());
    EXPECT_EQ(window->getSelectedCell(), cells[2]);
    tap(cells[2]);  // the chosen cell again: still chosen
    EXPECT_TRUE(cells[2]->isChosen());
    ASSERT_TRUE(exchange([&] { window->on_btn_SendToFriend(nullptr, kControlEventTouchUpInside); }));
    // The receiver is the third cell's friend. An outfit goes with item type 0, while the drink
    // material further down goes with 1.
    EXPECT_EQ(lastAsk(), "20533 type 2 v003/0");
    // Sending leaves the window open in the frame.
    EXPECT_EQ(frameOnScreen()->getContent(), window);
}

TEST_F(AddingFriendsTest, TheDrinkWindowChoosesOneFriendInBatchesAndAsksForTheMaterial) {
    // -3 and 1 are not real friends and must get no cell, so the fifteen entries of the table give
    // thirteen cells.
    std::vector<engine::RefPtr<Neighbor>> real = {person(-3, 0), person(1, 1)};
    for (int i = 0; i < 13; ++i) real.push_back(person(20100 + i, i % 2));
    setFriends(real);
    screen->onMenuControlBtnClicked(nullptr);
    auto* window = dynamic_cast<WineNeedFromFriendWin*>(Global::openSubUI(
        "frm_WineNeedFromFriend.ccbi", "WineNeedFromFriend", WineNeedFromFriendWinLoader::loader(), nullptr));
    ASSERT_NE(window, nullptr);
    frameOnScreen()->changeContent(window);
    // Kept in a reference for the whole test, because a second window is given the same material
    // at the end.
    engine::RefPtr<ItemObj> material(ItemObj::createForCode("item21", Global::instance()->ownPlayer.id));
    // Setting the material also fills the grid: the first cells are there without another call or
    // step.
    window->setItemObj(material.get());
    EXPECT_FALSE(window->getAskButton()->isEnabled());
    engine::Node* content = window->getList()->getContainer();
    EXPECT_EQ(childrenOf<CellNeedFromFriendWin>(content).size(), 12u);
    // Scrolling is on while twelve cells stand in the grid, so it follows the number of friends
    // and not the cells made so far.
    EXPECT_TRUE(window->getList()->isTouchEnabled());
    // The remaining cell comes in a second batch, here after 0.2 s and not the half second of the
    // add-friends grid.
    step(0.2f);
    std::vector<CellNeedFromFriendWin*> cells = childrenOf<CellNeedFromFriendWin>(content);
    ASSERT_EQ(cells.size(), 13u);
    EXPECT_EQ(cells[0]->getLevelLabel()->getString(), "LV:8");
    // The last cell holds id 20100 + 12, so the second batch continues where the first stopped.
    EXPECT_EQ(cells[12]->getTag(), 20112);

    auto tap = [](CellNeedFromFriendWin* cell) {
        cell->on_btn_FriendCell(nullptr, kControlEventTouchDown);
        cell->on_btn_FriendCell(nullptr, kControlEventTouchUpInside);
    };
    tap(cells[0]);
    // The first choice switches the ask button on; until then there is no one to send the letter
    // to.
    EXPECT_TRUE(window->getAskButton()->isEnabled());
    tap(cells[3]);
    EXPECT_FALSE(cells[0]->getChooseMark()->isVisible());
    EXPECT_TRUE(cells[3]->getChooseMark()->isVisible());
    // Cell 3 holds id 20100 + 3. The window must hand out the newly chosen friend, not the one
    // tapped first.
    EXPECT_EQ(window->getChosen()->id, 20103);
    ASSERT_TRUE(exchange([&] { window->on_btn_NeedFromFriend(nullptr, kControlEventTouchUpInside); }));
    EXPECT_EQ(lastAsk(), "20103 type 2 item21/1");
    EXPECT_TRUE(window->getAskButton()->isEnabled());  // the same friend may be asked again

    // No real friend: an empty grid, no scrolling, the button waits.
    setFriends({person(-2, 0)});
    // A fresh window is opened after the table was replaced, since the first one still shows the
    // earlier friends.
    auto* empty = dynamic_cast<WineNeedFromFriendWin*>(Global::openSubUI(
        "frm_WineNeedFromFriend.ccbi", "WineNeedFromFriend", WineNeedFromFriendWinLoader::loader(), nullptr));
    frameOnScreen()->changeContent(empty);
    empty->setItemObj(material.get());
    // The wait gives a late batch the chance to appear, so the empty grid is not just one that has
    // yet to fill.
    step(0.2f);
    EXPECT_TRUE(childrenOf<CellNeedFromFriendWin>(empty->getList()->getContainer()).empty());
    EXPECT_FALSE(empty->getList()->isTouchEnabled());
    EXPECT_FALSE(empty->getAskButton()->isEnabled());
}

// Both ask windows scroll only past twelve real friends (three rows of four).
TEST_F(AddingFriendsTest, TheAskWindowsScrollFromTheThirteenthFriend) {
    // Opens the frame once; both rounds then put their windows into it one after another.
    screen->onMenuControlBtnClicked(nullptr);
    FashionConfig* outfit = ConfigLogic::create()->getFashionConfigByCode("v003");
    engine::RefPtr<ItemObj> material(ItemObj::createForCode("item21", Global::instance()->ownPlayer.id));
    for (int count : {12, 13}) {
        // Names the count in a failure message, because the same checks run for both rounds.
        SCOPED_TRACE(count);
        std::vector<engine::RefPtr<Neighbor>> real;
        // All these ids are above 100, so every entry counts as a friend and the table size equals
        // the expected number of cells.
        for (int i = 0; i < count; ++i) real.push_back(person(20100 + i, i % 2));
        setFriends(real);
        auto* outfits = dynamic_cast<NeedFromFriendWin*>(Global::openSubUI("frm_ClothingNeedFromFriend.ccbi",
                                                                           "ClothingNeedFromFriendLayer",
                                                                           NeedFromFriendWinLoader::loader(), nullptr));
        ASSERT_NE(outfits, nullptr);
        frameOnScreen()->changeContent(outfits);
        outfits->InitMenu(outfit, 1);
        outfits->InitItemCell();
        // This window makes all its cells in one go, thirteen included, so no step is needed
        // before counting.
        EXPECT_EQ(childrenOf<CellNeedFromFriend>(outfits->getFriendArea()->getContainer()).size(),
                  static_cast<std::size_t>(count));
        EXPECT_EQ(outfits->getFriendArea()->isTouchEnabled(), count > 12);

        auto* drinks = dynamic_cast<WineNeedFromFriendWin*>(Global::openSubUI(
            "frm_WineNeedFromFriend.ccbi", "WineNeedFromFriend", WineNeedFromFriendWinLoader::loader(), nullptr));
        ASSERT_NE(drinks, nullptr);
        frameOnScreen()->changeContent(drinks);
        drinks->setItemObj(material.get());
        // Read before the second batch could arrive: with thirteen friends scrolling must already
        // be on. Twelve fill three rows exactly and thirteen need a fourth.
        EXPECT_EQ(drinks->getList()->isTouchEnabled(), count > 12);
    }
}

}  // namespace
