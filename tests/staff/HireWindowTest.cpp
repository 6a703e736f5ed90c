// The hire window, its picker and cells over the test game server: posts shown from the staff table, hires and dismissals of friends, assistants and stars, refusals, arrows, the grid and the expired-star check.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "club/GameScene.h"
#include "data/ItemObj.h"
#include "data/PingLogic.h"
#include "data/PlayerLogic.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "net/JsonDictCodec.h"
#include "net/ReplyValues.h"
#include "shell/hub/RootWin.h"
#include "social/Neighbor.h"
#include "staff/HireFriendCell.h"
#include "staff/HireFriendOrStarWin.h"
#include "staff/HireStarCell.h"
#include "staff/HireWin.h"
#include "staff/StaffPost.h"
#include "staff/StarCard.h"
#include "staff/StarCardLogic.h"
#include "support/Pictures.h"
#include "support/PlayerSession.h"

namespace {

// Server time the tests start from. The hire replies end at 1700090000, 40000 seconds later, which
// is where the expected 11:06:40 comes from (11 h = 39600 s, plus 400 s).
constexpr int kNow = 1700050000;

// Tests start logged in, with the club on screen and the clock frozen. The helpers that read a
// card, press a post or look for the picker go through m_frame and m_hire, so openHiring() has to
// come before them. clearPosts() and setPost() change just the staff table and work before or
// after it.
class HireWindowTest : public PlayerSessionTest {
protected:
    // The order matters: the heartbeat is stopped once the login has loaded the club, and
    // serverTime is written last, so it replaces whatever the login and the loading scene left
    // there.
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_TRUE(loginAndLoadOwnClub());
        // The clock stands still unless a test runs the heartbeat itself.
        PingLogic::create()->overUpdate();
        ASSERT_TRUE(clubShown());
        Global::instance()->serverTime = kNow;
    }

    // The loading scene hands over to the club scene once its sheets are in: windows open over the club.
    static bool clubShown() {
        // Checking the running scene for null first keeps a moment when there is neither a running
        // scene nor a game scene from counting as a match.
        return pumpUntil([] {
            engine::Scene* running = engine::Director::getInstance()->getRunningScene();
            return running && running == Global::instance()->gameScene;
        });
    }

    // The shared frame on the running scene with the hire window as its content.
    void openHiring() {
        // The hire window is opened with no parent and then handed to the frame. That mirrors how
        // the tests see it later: one window that the frame swaps for the picker and back. The
        // function returns void because the ASSERT macros need it.
        m_frame = dynamic_cast<RootWin*>(Global::openSubUI("frm_CommonTitle.ccbi", "CommonTitleLayer",
                                                           RootWinLoader::loader(), director()->getRunningScene()));
        ASSERT_NE(m_frame, nullptr);
        m_hire = dynamic_cast<HireWin*>(
            Global::openSubUI(HireWin::kLayoutFile, HireWin::kClassName, HireWinLoader::loader(), nullptr));
        ASSERT_NE(m_hire, nullptr);
        m_frame->addContent(m_hire);
        step(0);
    }
    // The cast gives null while the frame's content is the hire window, so a null result doubles
    // as the check that no picker is open.
    HireFriendOrStarWin* picker() const { return dynamic_cast<HireFriendOrStarWin*>(m_frame->getContent()); }
    // The post's button on the hire window.
    void press(int post) {
        // Calls the handler directly, without a touch. What follows depends on the post: an empty
        // one opens the picker, a filled one asks about dismissal.
        constexpr engine::ControlEvent up = engine::kControlEventTouchUpInside;
        switch (post) {
            case 1: return m_hire->on_btn_AddDJ(nullptr, up);
            case 2: return m_hire->on_btn_AddWiner(nullptr, up);
            case 3: return m_hire->on_btn_AddWaiter(nullptr, up);
            case 4: return m_hire->on_btn_AddSecurity(nullptr, up);
            case 5: return m_hire->on_btn_AddDancer(nullptr, up);
            default: FAIL() << "no post " << post;
        }
    }
    // Compares the pointer and not just the class, so stepping back has to show the same window
    // that openHiring() made, not a new one.
    bool hireWindowShown() const { return m_frame->getContent() == m_hire; }

    // Puts an empty dictionary in place of the whole table, so afterwards no post has a record at
    // all. That is a different state from a record whose id is "-1", and both have to read as
    // empty.
    static void clearPosts() { Global::instance()->employeeTable = engine::Dictionary::create(); }
    // Writes one post's record under its integer job number. The numbers inside go in as text, the
    // form the scripted hireStar reply uses too. The time is the second at which the hire ends,
    // not a duration.
    static void setPost(int job, const std::string& id, const std::string& type, int level, int time) {
        auto* record = engine::Dictionary::create();
        // The first pair spells out its type because the loop deduces the element type from it;
        // the bare braces after it are then converted to the same pair.
        for (auto [key, value] : {std::pair<const char*, std::string>{"job", std::to_string(job)},
                                  {"id", id},
                                  {"type", type},
                                  {"level", std::to_string(level)},
                                  {"time", std::to_string(time)}})
            record->setObject(engine::String::create(value), key);
        Global::instance()->employeeTable->setObject(record, job);
    }
    static std::string idOf(int job) { return ReplyValues::text(StaffPost::recordOf(job), "id"); }

    // What a card shows: "name|time|luxury", or "grey" for an empty card with its parts hidden.
    std::string shown(int post) const {
        // Sums a card up in one string, so one comparison checks name, time and luxury together.
        // The grey colour decides whether the post is taken as empty; the labels are read just for
        // a card of another colour.
        engine::Sprite* card = m_hire->cardOf(post);
        if (!card) return "<no card>";
        // Labels are found in two steps, the layer's tag on the card and then the label's tag
        // inside that layer: 1 in the name layer is the name, 1 and 2 in the info layer are the
        // time and the luxury.
        auto label = [card](int layer, int tag) {
            auto* l = dynamic_cast<engine::LabelTTF*>(card->getChildByTag(layer)->getChildByTag(tag));
            return l ? l->getString() : std::string("<none>");
        };
        // Head, info and name must all be invisible. A card that turned grey but kept one of them
        // gives "grey with parts shown", so it fails the comparison with "grey".
        const bool hidden = !card->getChildByTag(HireWin::kHeadTag)->isVisible() &&
                            !card->getChildByTag(HireWin::kInfoTag)->isVisible() &&
                            !card->getChildByTag(HireWin::kNameTag)->isVisible();
        if (card->getColor() == engine::Color3B(66, 66, 66)) return hidden ? "grey" : "grey with parts shown";
        return label(HireWin::kNameTag, 1) + "|" + label(HireWin::kInfoTag, 1) + "|" + label(HireWin::kInfoTag, 2);
    }

    // Collects the picker's cells in grid order, since a cell's tag in the container is its entry
    // index, counted from 0. The cast leaves out cells of another class, so asking for star cells
    // on the friend tab gives an empty list, as does asking with no picker open.
    template <class Cell>
    std::vector<Cell*> cells() const {
        std::vector<Cell*> found;
        engine::Node* container = picker() ? picker()->getList()->getContainer() : nullptr;
        for (int i = 0; container && i < picker()->getEntryCount(); ++i)
            if (auto* cell = dynamic_cast<Cell*>(container->getChildByTag(i))) found.push_back(cell);
        return found;
    }
    // Finds a listed person by id; the hireable assistants have negative ids such as -4. Null
    // means that no such cell is in the list, which includes the case of the star tab being shown.
    HireFriendCell* friendCell(int id) const {
        for (HireFriendCell* cell : cells<HireFriendCell>())
            if (cell->getFriend() && cell->getFriend()->id == id) return cell;
        return nullptr;
    }
    // Looks the cell up by the code of the card it was made from. Tests use a null result as proof
    // that a star is not offered.
    HireStarCell* starCell(const std::string& code) const {
        for (HireStarCell* cell : cells<HireStarCell>())
            if (cell->getSourceCard() && cell->getSourceCard()->code == code) return cell;
        return nullptr;
    }
    // Ids and not cell pointers, so two lists compare equal even if the cells were rebuilt in
    // between.
    static std::vector<int> friendIds(const std::vector<HireFriendCell*>& list) {
        std::vector<int> ids;
        for (const HireFriendCell* cell : list) ids.push_back(cell->getFriend()->id);
        return ids;
    }

    // Answers the box opened last with OK and waits for the request it sends, if any, to be answered.
    bool confirm(bool sends = true) {
        // With no box open the result is false, so ASSERT_TRUE(confirm()) stops the test there.
        // Pass sends = false when OK leads to another box and no request, as there is then no
        // reply for exchange() to wait for.
        MsgBoxWin* box = lastBox();
        if (!box) return false;
        if (!sends) {
            box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
            step(0);
            return true;
        }
        return exchange([box] { box->on_ok_click(nullptr, engine::kControlEventTouchUpInside); });
    }
    void closeBox() {
        if (MsgBoxWin* box = lastBox()) box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
        step(0);
    }

    // The number is the new total, not an addition: own("item13", 0) is how a test uses up the
    // bundled player's cards.
    static void own(const char* code, int num) {
        ItemObj* item = ItemObj::createForCode(code, 10001);
        item->num = num;
        PlayerLogic::create()->putItem(item);
    }
    // Gives -1 for an item the player has no entry for, so an expected 0 also says that the entry
    // is still there with nothing left in it.
    static int owned(const char* code) {
        const ItemObj* item = PlayerLogic::create()->getItemByCode(code);
        return item ? item->num : -1;
    }
    static Neighbor* friendOf(int id) {
        return dynamic_cast<Neighbor*>(PlayerLogic::create()->friendTable.objectForKey(id));
    }
    // Frames of those names, each a picture of its own.
    void addFrames(const std::vector<std::string>& names) {
        // The frames share the same 8 by 8 rect, so the picture file is what tells them apart. The
        // running number gives a new file to each name, also across several calls in one test.
        for (const std::string& name : names) {
            const std::string file = files.writable() + "frame_" + std::to_string(m_frameFiles++) + ".png";
            ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(file, testsupport::pngBytes(8, 8)));
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::create(file, engine::Rect(0, 0, 8, 8)), name);
        }
    }
    static bool showsFrame(const engine::Sprite* sprite, const std::string& name) {
        return sprite && sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->spriteFrameByName(name));
    }

    // Both are set by openHiring() and are null before it. m_hire is still used while the picker
    // is the frame's content, for instance to read a card that is off screen.
    RootWin* m_frame = nullptr;
    HireWin* m_hire = nullptr;
    int m_frameFiles = 0;
};

}  // namespace

// Checks the cards against the table in three stages: as the login loaded it, after initData() on
// records written here, and after the timed refresh. A last stage shows that the refresh stops
// while the picker covers the window.
TEST_F(HireWindowTest, PostsShowTheStaffTableAndRefreshEveryHalfSecond) {
    addFrames({"Head_xk_star01.png"});
    // Set before the window opens, to the second the load's hire times are counted from: the first
    // post's 24:00:00 means an end at 1700086400, the fourth's 48:00:00 one at 1700172800.
    Global::instance()->serverTime = 1700000000;
    openHiring();
    // The load's posts: friends, named from the friend table (no level in the load: no luxury row).
    EXPECT_EQ(shown(1), "阿杰|24:00:00|奢华度+0");
    EXPECT_EQ(shown(4), "大熊|48:00:00|奢华度+0");

    // An employee-table degree of 2450 at level 7.
    setPost(1, "-1", "1", 7, 1700086400);  // still typed and levelled: empty all the same
    // From the degree of 2450, assistant -3 gives 2.5 times as much (6125), assistant -4 twice as
    // much (4900) and a friend the plain 2450. The end is 3600 seconds after the clock, hence
    // 01:00:00.
    setPost(2, "-3", "1", 7, 1700003600);
    setPost(3, "-4", "1", 7, 1700003600);
    setPost(4, "20640", "1", 7, 1700003600);
    // Type "2" marks a star. Its luxury of 7 has nothing to do with the employee degree used for
    // the other posts.
    setPost(5, "star01", "2", 2, 1700007200);
    // Redraws at once from the new records, with no half second to wait.
    m_hire->initData();
    EXPECT_EQ(shown(1), "grey");
    EXPECT_EQ(shown(2), "高级助理|01:00:00|奢华度+6125");
    EXPECT_EQ(shown(3), "中级助理|01:00:00|奢华度+4900");
    EXPECT_EQ(shown(4), "大熊|01:00:00|奢华度+2450");
    EXPECT_EQ(shown(5), "林晓|02:00:00|奢华度+7");
    EXPECT_TRUE(showsFrame(dynamic_cast<engine::Sprite*>(m_hire->cardOf(5)->getChildByTag(HireWin::kHeadTag)),
                           "Head_xk_star01.png"));

    // The refresh: times count down, an ended hire stays at zero, an emptied post greys.
    Global::instance()->serverTime = 1700003590;
    // Takes the record away altogether, where post 1 above kept a record with the id "-1". Ten
    // seconds are left for the others: 1700003600 - 1700003590.
    Global::instance()->employeeTable->removeObjectForKey(4);
    step(0.5f);
    EXPECT_EQ(shown(2), "高级助理|00:00:10|奢华度+6125");
    EXPECT_EQ(shown(4), "grey");
    // A hundred seconds past the end of the hires. The countdown has to stop at 00:00:00 and not
    // run below it, and the employee stays on the card.
    Global::instance()->serverTime = 1700003700;
    step(0.5f);
    EXPECT_EQ(shown(3), "中级助理|00:00:00|奢华度+4900");

    // Off screen behind the picker the window does not refresh.
    m_hire->on_btn_AddDJ(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_NE(picker(), nullptr);
    // The clock goes back to 600 seconds before the end. A refresh would now show 00:10:00, so the
    // unchanged 00:00:00 proves that none took place.
    Global::instance()->serverTime = 1700003000;
    step(0.5f);
    EXPECT_EQ(shown(2), "高级助理|00:00:00|奢华度+6125");
}

// Names on a visited club's posts cannot all come from the own friend table, so the load of that
// club has to fetch the employee list, and with a single request.
TEST_F(HireWindowTest, AVisitedClubsStaffAreNamedFromItsEmployeeList) {
    ASSERT_TRUE(exchange([] { PlayerLogic::create()->load("20001"); }));
    ASSERT_EQ(server.requestsNamed("getEmployeeNbs").size(), 1u);
    // The same steps as in SetUp, needed again because another club has been loaded: stop the
    // heartbeat, then wait for the club scene before opening windows.
    PingLogic::create()->overUpdate();
    ASSERT_TRUE(clubShown());
    openHiring();
    // Cuts the summary at its first separator, as the times and luxury of these posts are not what
    // is tested here.
    auto nameOf = [this](int post) { return shown(post).substr(0, shown(post).find('|')); };
    // Post 3 holds the own player, known only from the visited owner's employee list.
    EXPECT_EQ(nameOf(3), "夜店老板");
    EXPECT_EQ(nameOf(5), "小鹿");
    EXPECT_EQ(shown(1), "grey");
    EXPECT_EQ(shown(4), "grey");
}

// Runs one full round per kind of employee: an empty post opens the picker, a cell asks, OK hires,
// the filled post asks again, OK dismisses. The rounds share one window and one session, so each
// has to leave its post empty, and the state left at the end is checked once after the loop.
TEST_F(HireWindowTest, HiresAndDismissalsOfEachKindShowInThePosts) {
    struct Case {
        const char* kind;
        int post;
        bool starTab;
        int friendId;          // the friend cell tapped (friend tab)
        const char* starCode;  // the star cell tapped (star tab)
        const char* hireBox;
        const char* hireRequest;
        const char* hireParams;
        const char* hireReply;  // "": the data file's answer (tools/data/replies)
        const char* shownAfter;
        const char* fireRequest;
        const char* fireParams;
        const char* fireReply;  // the same
    };
    const Case cases[] = {
        {"friend", 3, false, 20912, "", "老板～确定要雇佣您的好友[路人乙]担当夜店服务员吗?", "hire",
         R"({"friendID":"20912","job":"3","level":"5","card":"0"})", "", "路人乙|11:06:40|奢华度+1250", "fire",
         R"({"friendID":"20912","job":"3","level":"5"})", ""},
        {"assistant card", 1, false, -4, "", "老板～确定要雇佣您的好友[中级助理]担当夜店DJ吗?", "hire",
         R"({"friendID":"-4","job":"1","level":"5","card":"0"})", "", "中级助理|11:06:40|奢华度+2500", "fire",
         R"({"friendID":"-4","job":"1","level":"18"})", ""},
        {"star", 5, true, 0, "star01", "老板～确定要雇佣明星[林晓]担当夜店领舞吗?", "hireStar",
         R"({"code":"star01","job":"5"})",
         R"({"ret":"0","p":{"job":"5","id":"star01","type":"2","level":"2","time":"1700090000"}})",
         "林晓|11:06:40|奢华度+7", "fireStar", R"({"job":"5"})", ""},
    };
    Global::instance()->ownPlayer.res.level = 5;  // an employee-table degree of 1250
    // Owned before the picker opens, as assistant -4 is paid for with this card. Without it, OK
    // would bring the buy offer and no hire request would go out.
    own("item36", 1);
    clearPosts();
    openHiring();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        press(c.post);
        ASSERT_NE(picker(), nullptr);
        EXPECT_EQ(m_frame->getPostName(), StaffPost::nameOf(c.post));
        EXPECT_EQ(picker()->getHireType(), c.post);
        // The picker opens on the friend tab, so star cells exist only after this switch.
        if (c.starTab) picker()->on_btn_Star(nullptr, engine::kControlEventTouchUpInside);
        engine::ControlButton* cellButton = nullptr;
        if (c.starTab) {
            HireStarCell* cell = starCell(c.starCode);
            ASSERT_NE(cell, nullptr);
            cellButton = cell->getBackButton();
        } else {
            HireFriendCell* cell = friendCell(c.friendId);
            ASSERT_NE(cell, nullptr);
            cellButton = cell->getButton();
        }
        tapNode(cellButton);
        EXPECT_EQ(boxText(lastBox()), c.hireBox);
        if (*c.hireReply) server.script(c.hireRequest, c.hireReply);
        ASSERT_TRUE(confirm());
        EXPECT_EQ(server.requestsNamed(c.hireRequest).back().params(), nlohmann::ordered_json::parse(c.hireParams));
        // The hire steps back to the hire window, which shows the new employee.
        EXPECT_TRUE(hireWindowShown());
        // Read with no step in between: the hire redraws the card itself and does not wait for the
        // half-second refresh.
        EXPECT_EQ(shown(c.post), c.shownAfter);

        // Dismissing asks first, then the post empties on the reply.
        press(c.post);
        // A filled post must ask about dismissal on top of the hire window and not open the
        // picker.
        EXPECT_TRUE(hireWindowShown());
        // Looks for the question followed by the employee's name, taken from the part of
        // shownAfter before the first separator; the rest of the box text is left open.
        EXPECT_NE(boxText(lastBox()).find(std::string("是否解雇好友（明星）") +
                                          std::string(c.shownAfter).substr(0, std::string(c.shownAfter).find('|'))),
                  std::string::npos);
        if (*c.fireReply) server.script(c.fireRequest, c.fireReply);
        ASSERT_TRUE(confirm());
        EXPECT_EQ(server.requestsNamed(c.fireRequest).back().params(), nlohmann::ordered_json::parse(c.fireParams));
        // Unlike the hire, the dismissal is read after a refresh, so half a second has to pass
        // before the card is grey.
        step(0.5f);
        EXPECT_EQ(shown(c.post), "grey");
    }
    // The one card went to the assistant; the friend and the star took none. The entry stays with
    // a count of 0, or this would read -1.
    EXPECT_EQ(owned("item36"), 0);
    // An employer of -1 means free to hire again. The star is free as well but has to rest first,
    // until 10000 seconds after kNow.
    EXPECT_EQ(friendOf(20912)->employerID, -1);
    const StarCard* star = StarCardLogic::create()->getStarCardByCode("star01");
    EXPECT_EQ(star->hireState, 0);
    EXPECT_EQ(star->restEnd, 1700060000);
}

// The server's refusal must change nothing locally: the picker stays open with the same people,
// the post stays empty, the friend stays free and no card is spent. The same session goes through
// all refusals, so a change left by one would show in the next.
TEST_F(HireWindowTest, RefusedHiresLeaveThePickerTheCardAndTheFriend) {
    clearPosts();
    own("item36", 1);
    openHiring();
    m_hire->on_btn_AddSecurity(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_NE(picker(), nullptr);
    // The list before the first refusal, kept as ids for comparison after each one.
    const std::vector<int> listed = friendIds(cells<HireFriendCell>());

    struct Case {
        int friendId;
        const char* reply;
        const char* box;
    };
    // Return codes come both as numbers and as text, and both have to be understood. Code 58 has
    // no wording of its own here and gets the general box with its number; the times sent with it
    // must not mark the friend as hired.
    const Case cases[] = {
        {20912, R"({"ret":117})", "老板！您晚了一步，该好友已经被其他人雇佣!"},
        {-4, R"({"ret":124})", "老板！您的雇佣卡不足"},
        {20912, R"({"ret":"58","p":{"ht":"1700090000","tt":"1700060000"}})", "系统错误(错误码58)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // The cell is looked up anew each round, so the test does not rely on the cells outliving
        // a refusal.
        tapNode(friendCell(c.friendId)->getButton());
        // Scripted after the tap and before OK, as the request goes out on OK and not on the tap.
        server.script("hire", c.reply);
        ASSERT_TRUE(confirm());
        EXPECT_EQ(boxText(lastBox()), c.box);
        closeBox();
        EXPECT_NE(picker(), nullptr);
        EXPECT_EQ(friendIds(cells<HireFriendCell>()), listed);
        EXPECT_TRUE(StaffPost::isEmpty(StaffPost::recordOf(4)));
        EXPECT_EQ(friendOf(20912)->employerID, -1);
        EXPECT_EQ(owned("item36"), 1);
    }

    // An assistant whose card is missing (the bundled player's hire cards used up): the buy offer, nothing
    // sent, still in the picker.
    own("item13", 0);
    // Taken before the tap, so an equal count later shows that neither the tap nor OK sent
    // anything.
    const std::size_t sent = server.requestCount();
    tapNode(friendCell(-2)->getButton());
    // Here OK opens a second box, the buy offer, in place of a request.
    ASSERT_TRUE(confirm(false));
    MsgBoxWin* offer = lastBox();
    EXPECT_NE(boxText(offer).find("数量不足,是否立即购买？"), std::string::npos);
    EXPECT_EQ(server.requestCount(), sent);
    EXPECT_NE(picker(), nullptr);
    // Leaves the offer through its back button, so nothing is bought and the star part starts with
    // no box in the way.
    if (offer) offer->on_back_click(nullptr, engine::kControlEventTouchUpInside);
    step(0);

    picker()->on_btn_Star(nullptr, engine::kControlEventTouchUpInside);
    tapNode(starCell("star01")->getBackButton());
    // A star on cooldown is refused by the server with 407. The star must stay listed and unhired,
    // as the friends did above.
    server.script("hireStar", R"({"ret":"407"})");
    ASSERT_TRUE(confirm());
    EXPECT_EQ(boxText(lastBox()), "明星卡片CD限制");
    closeBox();
    EXPECT_NE(picker(), nullptr);
    EXPECT_EQ(StarCardLogic::create()->getStarCardByCode("star01")->hireState, 0);
    EXPECT_NE(starCell("star01"), nullptr);
    EXPECT_TRUE(StaffPost::isEmpty(StaffPost::recordOf(4)));
}

// Goes through both arrow modes: "emp03" points at one post and ends once that post is filled,
// "empall" points at all empty posts. Arrows come and go with the half-second refresh, so each
// change is followed by a step.
TEST_F(HireWindowTest, TaskArrowsFollowTheEmptyPosts) {
    // An arrow 50 high (the shipped one measures 0), found before the shipped layout, so its raise shows.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(
        files.writable() + "hint_Arrow.ccbi",
        R"({"format":"lumivane-layout","version":1,"root":{"class":"HintArrowLayer","base":"Layer",)"
        R"("props":{"contentSize":[40,50],"anchorPoint":[0.5,0.5]}}})"));
    clearPosts();
    openHiring();
    auto arrowOn = [this](int post) { return m_hire->cardOf(post)->getChildByTag(HireWin::kArrowTag) != nullptr; };
    m_hire->setSelect("emp03");
    // Selecting just notes the post; the arrow is put up by the next refresh.
    EXPECT_FALSE(arrowOn(3));
    step(0.5f);
    EXPECT_TRUE(arrowOn(3));
    EXPECT_FALSE(arrowOn(2));
    // It points at the post's head from 1.2 of its own height above it.
    {
        const engine::Node* card = m_hire->cardOf(3);
        const engine::Node* arrow = card->getChildByTag(HireWin::kArrowTag);
        const engine::Node* head = card->getChildByTag(HireWin::kHeadTag);
        ASSERT_NE(head, nullptr);
        // Makes sure that the layout written above was the one loaded: with a height of 0 the
        // raise below would be 0 too and prove nothing.
        EXPECT_FLOAT_EQ(arrow->getContentSize().height, 50);
        EXPECT_FLOAT_EQ(arrow->getPositionX(), head->getPositionX());
        // 1.2 times the height of 50 is 60.
        EXPECT_FLOAT_EQ(arrow->getPositionY(), head->getPositionY() + 60);
    }
    setPost(3, "20912", "1", 5, kNow + 600);
    step(0.5f);
    EXPECT_FALSE(arrowOn(3));
    EXPECT_FALSE(m_hire->isArrowMode());
    // Emptying the post again must not bring the arrow back, because filling it ended the mode.
    clearPosts();
    step(0.5f);
    EXPECT_FALSE(arrowOn(3));

    m_hire->setSelect("empall");
    setPost(2, "-2", "1", 5, kNow + 600);
    step(0.5f);
    for (int post = 1; post <= 5; ++post) EXPECT_EQ(arrowOn(post), post != 2) << post;
    // In this mode a filled post loses its own arrow while posts 1, 3 and 4 keep theirs.
    setPost(5, "-3", "1", 5, kNow + 600);
    step(0.5f);
    EXPECT_FALSE(arrowOn(5));
    EXPECT_TRUE(arrowOn(1));

    // In arrow mode the picker points at its list until the star tab is chosen.
    m_hire->on_btn_AddDJ(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_NE(picker(), nullptr);
    EXPECT_NE(picker()->getChildByTag(HireWin::kArrowTag), nullptr);
    picker()->on_btn_Star(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(picker()->getChildByTag(HireWin::kArrowTag), nullptr);
}

// The grid has four columns and shows three rows, so twelve entries just fit. With the three
// assistants, 9 friends make 12 entries and no scrolling, 10 make 13 and a fourth row.
TEST_F(HireWindowTest, PickerGridScrollsOnlyPastItsRowsAndStandsEmptyLists) {
    clearPosts();
    openHiring();
    // The friend table as a friend-list reply leaves it: the three assistants and n friends free to hire.
    auto friendsFree = [](int n) {
        nlohmann::ordered_json people = nlohmann::ordered_json::array();
        for (int i = 0; i < n; ++i)
            people.push_back({{"id", std::to_string(30000 + i)},
                              {"level", "3"},
                              {"nickName", "友" + std::to_string(i)},
                              {"employerID", "-1"},
                              {"hiredTime", "0"}});
        // Feeds the reply handler directly, without the server. The assistants are not in the
        // reply; the handler puts them beside the friends, which is why the entry count is friends
        // + 3.
        PlayerLogic::create()->loadNeighborsOk(
            JsonDictCodec::deserializeObject(nlohmann::ordered_json({{"p", people}}).dump()));
    };
    struct Case {
        int friends;
        bool scrolls;
    };
    for (const Case c : {Case{9, false}, Case{10, true}}) {
        SCOPED_TRACE(c.friends);
        friendsFree(c.friends);
        m_hire->on_btn_AddDJ(nullptr, engine::kControlEventTouchUpInside);
        HireFriendOrStarWin* list = picker();
        ASSERT_NE(list, nullptr);
        // One frame, so that the picker's per-frame update has set the mark for entries further
        // down before it is checked.
        step(1.0f / 60);
        const int n = c.friends + 3;
        ASSERT_EQ(list->getEntryCount(), n);
        engine::ScrollView* view = list->getList();
        const float rowHeight = view->getViewSize().height / 3;
        // Integer division rounds the rows up: (12 + 3) / 4 = 3 and (13 + 3) / 4 = 4.
        const float contentHeight = static_cast<float>((n + 3) / 4) * rowHeight;
        EXPECT_FLOAT_EQ(view->getContentSize().height, contentHeight);
        // The list opens at its top. Offsets count from the bottom, so 0 is the end of the list:
        // three rows give 0, four rows give minus one row height.
        EXPECT_FLOAT_EQ(view->getContentOffset().y, view->getViewSize().height - contentHeight);
        EXPECT_EQ(view->isTouchEnabled(), c.scrolls);
        EXPECT_EQ(list->getMoreBelowMark()->isVisible(), c.scrolls);
        // Entry 5 sits in the second column of the second row, its button tagged after its place.
        HireFriendCell* fifth = cells<HireFriendCell>()[5];
        const float column = view->getViewSize().width / 4;
        // Centred across its column.
        EXPECT_FLOAT_EQ(fifth->getPositionX(), column + (column - fifth->getContentSize().width) / 2);
        // The top edge of the cell meets the top of the second row: one row down from the
        // content's top, then the cell's own height, as positions are measured from the bottom.
        EXPECT_FLOAT_EQ(fifth->getPositionY(), contentHeight - rowHeight - fifth->getContentSize().height);
        // The tag is 10000 plus the entry index.
        EXPECT_EQ(fifth->getButton()->getTag(), 10005);
        if (c.scrolls) {
            // Scrolled to within 5 points of the end the mark goes.
            view->setContentOffset(engine::Point(0, -4));
            step(1.0f / 60);
            EXPECT_FALSE(list->getMoreBelowMark()->isVisible());
        }
        // The tab already shown keeps its cells and where the list stands.
        const std::vector<HireFriendCell*> before = cells<HireFriendCell>();
        const engine::Point offset = view->getContentOffset();
        list->on_btn_Friend(nullptr, engine::kControlEventTouchUpInside);
        EXPECT_EQ(cells<HireFriendCell>(), before);
        EXPECT_EQ(view->getContentOffset(), offset);
        // Closes this picker, so the next round opens a new one that reads the new friend table.
        m_frame->back();
        ASSERT_TRUE(hireWindowShown());
    }

    // No star card free to hire: an empty grid that does not scroll, frame after frame.
    StarCardLogic::destroyInstance();
    m_hire->on_btn_AddDJ(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_NE(picker(), nullptr);
    picker()->on_btn_Star(nullptr, engine::kControlEventTouchUpInside);
    // Several frames, because the per-frame update must not switch the scrolling or the mark back
    // on for a list of no rows.
    step(1.0f / 60, 3);
    EXPECT_EQ(picker()->getEntryCount(), 0);
    EXPECT_EQ(picker()->getList()->getContainer()->getChildrenCount(), 0u);
    EXPECT_FLOAT_EQ(picker()->getList()->getContentSize().height, 0);
    EXPECT_FALSE(picker()->getList()->isTouchEnabled());
    EXPECT_FALSE(picker()->getMoreBelowMark()->isVisible());
}

// Looks at star cells on their own, outside a picker, so the test calls the display switches and
// the countdown itself.
TEST_F(HireWindowTest, StarCellsShowOwnershipLevelAndRest) {
    addFrames({"img_Star_Highlight.png", "img_Star_Dark.png", "xk_star01.png", "img_Card_Front_1.png",
               "img_Card_Back_1.png"});
    StarCardLogic* cards = StarCardLogic::create();
    // The cell is opened with no parent, so the returned RefPtr is what keeps it alive while the
    // test reads it.
    auto cellFor = [](StarCard* card) {
        auto* cell = dynamic_cast<HireStarCell*>(Global::openSubUI(HireStarCell::kLayoutFile, HireStarCell::kClassName,
                                                                   HireStarCellLoader::loader(), nullptr));
        if (cell) cell->createStarCardItem(card);
        return engine::RefPtr<HireStarCell>(cell);
    };
    // The five stars carry the tags 1 to 5, so loops over them start at 1.
    auto star = [](const HireStarCell* cell, int i) {
        return static_cast<engine::Sprite*>(cell->getStarsLayer()->getChildByTag(i));
    };

    engine::RefPtr<StarCard> unowned(cards->createStarCard("star02", 0, 0, 1, 0, false));
    // createStarCard() hands over a reference and the RefPtr has taken its own, so the first one
    // is given back here.
    unowned->release();
    engine::RefPtr<HireStarCell> hidden = cellFor(unowned.get());
    ASSERT_NE(hidden, nullptr);
    // A card the player does not own shows as a black shape under the mask, with its name and
    // luxury as question marks and no stars at all.
    EXPECT_EQ(hidden->getPicture()->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_TRUE(hidden->getMask()->isVisible());
    EXPECT_EQ(hidden->getNameLabel()->getString(), "???");
    EXPECT_EQ(hidden->getLuxuryLabel()->getString(), "???");
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(star(hidden.get(), i)->isVisible()) << i;

    StarCard* owned = cards->getStarCardByCode("star01");  // level 2, rank 1, from the login's query
    engine::RefPtr<HireStarCell> shownCell = cellFor(owned);
    EXPECT_FALSE(shownCell->getMask()->isVisible());
    EXPECT_EQ(shownCell->getNameLabel()->getString(), "林晓");
    EXPECT_EQ(shownCell->getLuxuryLabel()->getString(), "7");
    // Level 2 lights the first two stars; the other three are shown dark, not hidden as on the
    // unowned card.
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(showsFrame(star(shownCell.get(), i), i <= 2 ? "img_Star_Highlight.png" : "img_Star_Dark.png")) << i;
    EXPECT_TRUE(showsFrame(shownCell->getPicture(), "xk_star01.png"));
    EXPECT_TRUE(showsFrame(shownCell->getFront(), "img_Card_Front_1.png"));
    EXPECT_EQ(shownCell->getCardCopy().level, 2);
    // Despite its name this sets a state and asks nothing. Hiding covers the luxury but keeps the
    // name, unlike the unowned card, and showing again restores the number.
    shownCell->isShowCard(false);
    EXPECT_EQ(shownCell->getLuxuryLabel()->getString(), "???");
    EXPECT_EQ(shownCell->getNameLabel()->getString(), "林晓");
    shownCell->isShowCard(true);
    EXPECT_EQ(shownCell->getLuxuryLabel()->getString(), "7");

    // Resting: no taps, the countdown, until the rest is over.
    shownCell->isRest(true, kNow + 1200);
    EXPECT_FALSE(shownCell->getBackButton()->isEnabled());
    EXPECT_TRUE(shownCell->getMask()->isVisible() && shownCell->getRestTitle()->isVisible());
    EXPECT_EQ(shownCell->getRestLabel()->getString(), "00:20:00");
    Global::instance()->serverTime = kNow + 1199;
    shownCell->updataRestTime();
    EXPECT_EQ(shownCell->getRestLabel()->getString(), "00:00:01");
    EXPECT_TRUE(shownCell->getRest());
    // A hundred seconds past the end: the label stops at zero, and the same update ends the rest,
    // enables the button and hides the mask and both rest labels.
    Global::instance()->serverTime = kNow + 1300;
    shownCell->updataRestTime();
    EXPECT_EQ(shownCell->getRestLabel()->getString(), "00:00:00");
    EXPECT_FALSE(shownCell->getRest());
    EXPECT_TRUE(shownCell->getBackButton()->isEnabled());
    EXPECT_FALSE(shownCell->getMask()->isVisible() || shownCell->getRestTitle()->isVisible() ||
                 shownCell->getRestLabel()->isVisible());
}

// Covers two reasons for a press to ask nothing, a star still resting and a list that moved under
// the finger, then shows that a plain tap on the same cell does ask.
TEST_F(HireWindowTest, PickerListsRestingStarsAndADragAsksNothing) {
    clearPosts();
    // star04 rests until a minute from now; star07 works in a post.
    StarCardLogic::create()->updateStarStatus(engine::String::create("star04"), 0, kNow + 60);
    openHiring();
    m_hire->on_btn_AddWiner(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_NE(picker(), nullptr);
    picker()->on_btn_Star(nullptr, engine::kControlEventTouchUpInside);
    // The staff table was cleared above, so it is the state of the card itself that keeps this
    // star off the list.
    EXPECT_EQ(starCell("star07"), nullptr);
    HireStarCell* resting = starCell("star04");
    ASSERT_NE(resting, nullptr);
    EXPECT_TRUE(resting->getRest());
    EXPECT_EQ(resting->getRestLabel()->getString(), "00:01:00");
    tapNode(resting->getBackButton());
    EXPECT_EQ(lastBox(), nullptr);
    // The picker counts the rest down every frame.
    Global::instance()->serverTime = kNow + 61;
    step(1.0f / 60);
    EXPECT_FALSE(resting->getRest());
    EXPECT_TRUE(resting->getBackButton()->isEnabled());

    // A press whose list moved in between is a drag, not a tap.
    HireStarCell* cell = starCell("star01");
    ASSERT_NE(cell, nullptr);
    engine::ScrollView* view = picker()->getList();
    // The handlers are called one by one instead of through tapNode(), so that the list can be
    // moved by 40 points between press and release.
    cell->on_btn_StarCardBack(cell->getBackButton(), engine::kControlEventTouchDown);
    view->setContentOffset(view->getContentOffset() + engine::Point(0, 40));
    cell->on_btn_StarCardBack(cell->getBackButton(), engine::kControlEventTouchUpInside);
    EXPECT_EQ(lastBox(), nullptr);
    // The choose mark belongs to a real tap, so a drag must leave it off as well.
    EXPECT_FALSE(cell->getChooseMark()->isVisible());
    tapNode(cell->getBackButton());
    EXPECT_EQ(boxText(lastBox()), "老板～确定要雇佣明星[林晓]担当夜店调制师吗?");
    EXPECT_TRUE(cell->getChooseMark()->isVisible());
}

// The repeated check finds the same expired star again and again while the first answer is on its
// way, and must not send a second dismissal. The second half covers the opposite risk: an answer
// that never reaches the player logic must not block dismissals for good.
TEST_F(HireWindowTest, AnExpiredStarPostSendsOneDismissalUntilItIsAnswered) {
    clearPosts();
    Global* hub = Global::instance();
    hub->clubMode = 1;
    // The hire ended a second ago, so the first check already finds it expired.
    setPost(2, "star07", "2", 5, kNow - 1);
    // The server holds the first dismissal's reply until the test lets it go.
    std::promise<void> release;
    // Shared, because the handler below keeps a copy of its own and may be called more than once.
    std::shared_future<void> released = release.get_future().share();
    // Opens the gate exactly once. A second set_value() would throw, so done lets the destructor
    // run after the explicit call. If an ASSERT leaves the test early, the destructor is what
    // releases the waiting handler. It is declared after the promise and so destroyed before it.
    struct Releaser {
        std::promise<void>& p;
        bool done = false;
        void operator()() {
            if (!done) p.set_value();
            done = true;
        }
        ~Releaser() { (*this)(); }
    } letGo{release};
    // The handler waits off the test's thread, so frames can go on while the reply is held.
    server.setHandler("fireStar", [released](const RecordedRequest&) {
        released.wait();
        return Reply::json(R"({"ret":"0","p":{"cdTime":"1700090000"}})");
    });
    auto dismissals = [this] { return server.requestsNamed("fireStar").size(); };

    // The heartbeat runs for this part, as the expiry check hangs on it. It looks every five
    // seconds, so six steps of one second include the first check.
    PingLogic::create()->startUpdate();
    step(1.0f, 6);
    EXPECT_TRUE(deliverUntil([&] { return dismissals() == 1; }));
    // Three more checks while the reply is held.
    step(1.0f, 15);

    // From here the reply can arrive; it empties the post and sets the star's rest to its cdTime.
    letGo();
    ASSERT_TRUE(deliverUntil([] { return StaffPost::isEmpty(StaffPost::recordOf(2)); }));
    EXPECT_EQ(StarCardLogic::create()->getStarCardByCode("star07")->restEnd, 1700090000);
    // Nothing went out while the reply was held, and the emptied star post (its type kept) has nothing
    // left to dismiss.
    step(1.0f, 15);
    // Waits until no request is under way, so a late second dismissal would be in the count that
    // follows.
    deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; });
    EXPECT_EQ(dismissals(), 1u);
    // Stops the clock again, since the steps below depend on moving it by exact seconds.
    PingLogic::create()->overUpdate();

    // A dismissal the request layer answered itself (a shared code) is given up after a while.
    server.setHandler("fireStar", nullptr);
    setPost(3, "star04", "2", 1, hub->serverTime - 1);
    server.script("fireStar", R"({"ret":"105"})");
    // Code 105 is dealt with before the player logic hears of it, so the dismissal still counts as
    // waiting for its answer.
    ASSERT_TRUE(exchange([] { PlayerLogic::create()->fireStar(3); }));
    // Ignored, as the one before is still waiting. So is the next call, one second short of the
    // patience.
    PlayerLogic::create()->fireStar(3);
    hub->serverTime += PlayerLogic::kStarDismissalPatience - 1;
    PlayerLogic::create()->fireStar(3);
    // Now exactly the patience has passed, which is enough for a new dismissal to go out.
    hub->serverTime += 1;
    server.script("fireStar", R"({"ret":"0","p":{"cdTime":"1700090000"}})");
    ASSERT_TRUE(exchange([] { PlayerLogic::create()->fireStar(3); }));
    // One from the first half, the one answered with 105 and the last; the two calls in between
    // sent nothing.
    EXPECT_EQ(dismissals(), 3u);
    EXPECT_TRUE(StaffPost::isEmpty(StaffPost::recordOf(3)));
}
