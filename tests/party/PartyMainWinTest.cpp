// The party HUD read from its layout: chat records and the badge, the title and its clock, the input row and
// targets, the voice press, the bowl panel, the first-visit guide and the windows it opens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/ScrollView.h"
#include "party/PartyGuideWin.h"
#include "party/PartyInviteFriendWin.h"
#include "party/PartyLogic.h"
#include "party/PartyMainWin.h"
#include "party/PartyMemberListWin.h"
#include "party/PartyMsgHistoryWin.h"
#include "party/PartyPlayerObject.h"
#include "party/PartyVoiceCell.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/Global.h"
#include "support/HubTest.h"
#include "support/Pictures.h"
#include "support/ReplyDict.h"
#include "support/TouchCatcher.h"

using namespace engine;

namespace {

// The same number ends the key "isGuide_10001", under which the guide's mark is stored; change
// both together.
constexpr int kOwn = 10001;

// Builds a record whose time and text both carry n, so a test can tell from the text which record
// survived or came first. As in a server reply, the values are strings.
Dictionary* chat(int n, const char* to) {
    Dictionary* record = replyDict({{"from", "小夜"}, {"to", to}, {"fromID", "20001"}, {"toID", "-1"}, {"type", "1"}});
    record->setObject(String::create(std::to_string(n)), "time");
    record->setObject(String::create("第" + std::to_string(n) + "句"), "msg");
    return record;
}

// The window reaches the room only through PartyRoomCalls. Here those calls write into the
// fixture's members, so a test can see what would have been sent without any room.
class PartyMainWinTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        Global* hub = Global::instance();
        hub->ownPlayer.id = kOwn;
        hub->ownPlayer.res.coins = 1200;
        hub->ownPlayer.res.cash = 30;
        hub->ownPlayer.res.partyPoint = 7;
        hub->ownPlayer.res.hp = 40;
        hub->ownPlayer.config.cp = 60;
        // Server time stands still unless a test moves it, which makes every countdown below
        // exact.
        hub->serverTime = 1700000000;
        members = Array::create();
        members->addObject(PartyPlayerObject::create(replyDict({{"uid", "20001"}, {"name", "小夜"}, {"vip", "1"}})));
    }
    // The guide is stored as finished unless a test wants it.
    PartyMainWin* open(bool guideDone = true) {
        // The mark has to be stored before the window is opened and added, because it decides
        // whether the guide appears.
        UserDefault::getInstance()->setBoolForKey("isGuide_10001", guideDone);
        auto* win = dynamic_cast<PartyMainWin*>(Global::openSubUI(PartyMainWin::kLayoutFile, PartyMainWin::kClassName,
                                                                  PartyMainWinLoader::loader(), nullptr));
        // A fatal assertion is not allowed in a function that returns a value, so the failure is
        // noted here and each test asserts on the returned pointer.
        EXPECT_NE(win, nullptr);
        if (!win) return nullptr;
        PartyRoomCalls calls;
        // The lambdas capture the fixture, so they may be called only while the test object lives.
        calls.sendChat = [this](int uid, const std::string& text) { chats.emplace_back(uid, text); };
        calls.sendVoice = [this](float seconds, int uid) { voices.emplace_back(seconds, uid); };
        calls.newChatCount = [this] { return newChats; };
        // -1 is the count for which neither badge nor indicator shows; reading the chat goes back
        // to it.
        calls.chatRead = [this] { newChats = -1; };
        calls.members = [this] { return members.get(); };
        calls.leave = [this] { ++left; };
        // Calls and member list are handed over before the window joins the scene, so it never
        // runs there without them.
        win->setRoomCalls(std::move(calls));
        win->setMemberList(members.get());
        scene()->addChild(win, PartyMainWin::kZOrder);
        return win;
    }
    static std::string text(PartyMainWin* win, const char* member) {
        LabelTTF* label = win->label(member);
        // A missing label comes back as its own name in brackets, so the failed comparison tells
        // which one is absent.
        return label ? label->getString() : "<no " + std::string(member) + ">";
    }
    static void press(PartyMainWin* win, float seconds) {
        win->getVoiceButton()->sendActionsForControlEvents(kControlEventTouchDown);
        // Time passes in frames of 1/60 s. Adding 0.5 rounds to the nearest frame, so that 0.6 s
        // gives 36 frames even if the float product falls just short.
        step(1.0f / 60, static_cast<int>(seconds * 60 + 0.5f));
        win->getVoiceButton()->sendActionsForControlEvents(kControlEventTouchUpInside);
    }
    template <class T>
    static T* child(PartyMainWin* win) {
        // Gives the first child of the type, or null, which tests also use to show that a window
        // is absent.
        auto found = childrenOf<T>(win);
        return found.empty() ? nullptr : found.front();
    }

    RefPtr<Array> members;
    std::vector<std::pair<int, std::string>> chats;
    std::vector<std::pair<float, int>> voices;
    int newChats = -1;
    int left = 0;
};

}  // namespace

TEST_F(PartyMainWinTest, TheHistoryKeepsTheNewest99AndTheBadgeFollowsTheRoomsCount) {
    PartyMainWin* win = open();
    ASSERT_NE(win, nullptr);
    // One more than the history holds: the 100th record pushes out the first, so index 0 is then
    // the second.
    for (int n = 1; n <= 100; ++n) win->setChatList(chat(n, "所有人"));
    ASSERT_EQ(win->getChatHistory()->count(), 99u);
    EXPECT_EQ(static_cast<Dictionary*>(win->getChatHistory()->objectAtIndex(0))->valueForKey("msg")->getString(),
              "第2句");

    // The four kinds of count: -1 shows nothing, 0 only the indicator, a positive number only the
    // badge, and the badge's number stops at 99.
    const struct {
        int count;
        bool badge, indicator;
        const char* shown;
    } cases[] = {{-1, false, false, ""}, {0, false, true, ""}, {3, true, false, "3"}, {150, true, false, "99"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        newChats = c.count;
        // The window asks for the count when a record arrives, so the new count is set first and a
        // record added to bring it up to date.
        win->setChatList(chat(0, "我"));
        EXPECT_EQ(win->getBadge()->isVisible(), c.badge);
        EXPECT_EQ(win->getNewChatIndicator()->isVisible(), c.indicator);
        if (c.badge) {
            EXPECT_EQ(text(win, "lab_MessageCount"), c.shown);
        }
    }
}

TEST_F(PartyMainWinTest, TheTitleShowsThePartyAndItsTimeIsPermanentUntilTheLastDay) {
    PartyMainWin* win = open();
    ASSERT_NE(win, nullptr);
    // Shown first, so that finding it hidden after setTitleInfo proves that the title closed it.
    win->setBowlInfoLayerVisible(true);
    watch("close_party_bowl");
    // Two days and one second left.
    win->setTitleInfo(replyDict({{"pid", "7301"},
                                 {"name", "阿杰的周末派对"},
                                 {"cn", "阿杰"},
                                 {"system", "0"},
                                 {"ct", "1700000000"},
                                 {"ds", "172801"}}));
    EXPECT_EQ(text(win, "lab_PartyID"), "No.7301");
    EXPECT_EQ(text(win, "lab_PartyName"), "阿杰的周末派对");
    EXPECT_EQ(text(win, "lab_PartyCreater"), "房主:阿杰");
    EXPECT_EQ(text(win, "lab_Coins"), "1200");
    EXPECT_EQ(text(win, "lab_Cash"), "30");
    EXPECT_EQ(text(win, "lab_Integer"), "7");
    EXPECT_EQ(text(win, "lab_HP"), "40/60");
    // The party ends at "ct" + "ds", 1700172801, which is 172801 s after the fixture's server
    // time.
    EXPECT_EQ(text(win, "lab_PartyLeftTime"), "永久");
    // Not a system party: no bowl.
    EXPECT_FALSE(win->getBowlPanel()->isVisible());
    ASSERT_EQ(posts().size(), 1u);

    Global* hub = Global::instance();
    hub->serverTime += 86400;  // 86401 s left: still more than a day
    hub->ownPlayer.res.cash = 35;
    step(0.5f);
    EXPECT_EQ(text(win, "lab_PartyLeftTime"), "永久");
    // The half-second step also fetches the changed cash from the hub, without any notification.
    EXPECT_EQ(text(win, "lab_Cash"), "35");
    hub->serverTime += 1;
    step(0.5f);
    // Exactly 86400 s are left. Permanent needs more than a day, so the clock starts here.
    EXPECT_EQ(text(win, "lab_PartyLeftTime"), "24:00:00");
    hub->serverTime += 3599;
    step(0.5f);
    // 86400 - 3599 = 82801 s, which is 23 hours and 1 second.
    EXPECT_EQ(text(win, "lab_PartyLeftTime"), "23:00:01");

    // The bowl's clicks show at once; the hub's value comes with the room's word.
    NotificationCenter::getInstance()->postNotification("click_add_money", String::create("10"));
    // The 10 is added to the shown number alone, 1200 to 1210, while the hub still holds 1200.
    EXPECT_EQ(text(win, "lab_Coins"), "1210");
    hub->ownPlayer.res.coins = 1300;
    NotificationCenter::getInstance()->postNotification("party_updata_money");
    // The label takes the hub's 1300 as it is; the clicks already shown are not added on top.
    EXPECT_EQ(text(win, "lab_Coins"), "1300");
}

TEST_F(PartyMainWinTest, TheInputRowSendsTextToTheChosenTargetAndAnyTouchClosesIt) {
    PartyMainWin* win = open();
    ASSERT_NE(win, nullptr);
    // Remembered because opening the row moves the menu down by 480 and closing it must restore
    // this exact place.
    const Point menuAt = win->getMenuLayer()->getPosition();
    EXPECT_FALSE(win->getInputRow()->isVisible());
    EXPECT_FALSE(win->getEditBox()->isVisible());
    EXPECT_EQ(win->getEditBox()->getMaxLength(), 140);

    win->on_btn_Chat();
    EXPECT_TRUE(win->getInputRow()->isVisible());
    EXPECT_TRUE(win->getEditBox()->isVisible());
    EXPECT_EQ(win->getMenuLayer()->getPosition(), Point(menuAt.x, menuAt.y - 480));
    win->on_btn_Send();  // empty: nothing goes
    EXPECT_TRUE(chats.empty());
    // The target button before any guest was chosen changes neither the look nor the addressee.
    const std::string title = win->getTargetButton()->getTitleForState(kControlStateNormal);
    win->on_btn_Target();
    EXPECT_EQ(win->getTargetButton()->getTitleForState(kControlStateNormal), title);
    win->getEditBox()->setText("大家好");
    win->on_btn_Send();
    ASSERT_EQ(chats.size(), 1u);
    // -1 is the addressee that means everyone.
    EXPECT_EQ(chats[0], std::make_pair(-1, std::string("大家好")));
    EXPECT_EQ(win->getEditBox()->getText(), "");

    // A guest chosen from an avatar's menu: the member list closes and the row opens to that guest.
    win->on_btn_MemberList();
    ASSERT_NE(win->getChildByTag(PartyMemberListWin::kTag), nullptr);
    // Closes the row, so that finding it open below can only be due to the notification.
    win->setChatStatus(false);
    NotificationCenter::getInstance()->postNotification("party_select_private_chat_target",
                                                        replyDict({{"id", "20001"}, {"name", "小夜"}}));
    EXPECT_EQ(win->getChildByTag(PartyMemberListWin::kTag), nullptr);
    EXPECT_TRUE(win->getInputRow()->isVisible());
    EXPECT_EQ(win->getTargetButton()->getTitleForState(kControlStateHighlighted), "小夜");
    win->getEditBox()->setText("悄悄话");
    win->on_btn_Send();
    // Once a guest has been chosen the target button switches back to everyone, which the third
    // message confirms with -1.
    win->on_btn_Target();
    EXPECT_EQ(win->getTargetButton()->getTitleForState(kControlStateNormal), "所有人");
    win->getEditBox()->setText("大家");
    win->on_btn_Send();
    ASSERT_EQ(chats.size(), 3u);
    EXPECT_EQ(chats[1], std::make_pair(20001, std::string("悄悄话")));
    EXPECT_EQ(chats[2].first, -1);

    // The window accepts the touch and closes the row at the same time; the touch's position plays
    // no part.
    EXPECT_TRUE(win->ccTouchBegan(nullptr, nullptr));
    EXPECT_FALSE(win->getInputRow()->isVisible());
    EXPECT_EQ(win->getMenuLayer()->getPosition(), menuAt);
}

TEST_F(PartyMainWinTest, AVoicePressCountsWholeTicksFromOneSecondUpToTen) {
    PartyMainWin* win = open();
    ASSERT_NE(win, nullptr);
    // Drops messages sent while the window opened, so that the microphone messages counted at the
    // end belong to the presses.
    platform::clearSentMessages();
    // Too short, then 3 s counted afresh.
    press(win, 0.6f);
    EXPECT_TRUE(voices.empty());
    press(win, 3.0f);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].first, 3.0f);
    EXPECT_EQ(voices[0].second, -1);
    // Four ticks are too short; five make the shortest voice sent, 1 s.
    press(win, 0.9f);
    EXPECT_EQ(voices.size(), 1u);
    press(win, 1.1f);
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[1].first, 1.0f);

    // Held past 10 s: sent at the cap, the animation gone; the late release does nothing.
    win->getVoiceButton()->sendActionsForControlEvents(kControlEventTouchDown);
    step(1.0f / 60);
    EXPECT_TRUE(win->isRecording());
    EXPECT_NE(dynamic_cast<PartyVoiceCell*>(win->getChildByTag(PartyMainWin::kRecordingTag)), nullptr);
    // 720 frames are 12 s, two more than the cap, so the recording must have ended without any
    // release.
    step(1.0f / 60, 12 * 60);
    EXPECT_FALSE(win->isRecording());
    EXPECT_EQ(win->getChildByTag(PartyMainWin::kRecordingTag), nullptr);
    // The finger still comes up after the cap; this must not send the same voice a second time,
    // hence three voices below and not four.
    win->getVoiceButton()->sendActionsForControlEvents(kControlEventTouchUpOutside);
    ASSERT_EQ(voices.size(), 3u);
    EXPECT_EQ(voices[2].first, 10.0f);

    std::vector<platform::PlatformMessage> mic;
    // rfind with position 0 tests for a prefix and leaves out messages that have nothing to do
    // with the microphone.
    for (const auto& message : platform::sentMessages())
        if (message.name.rfind("mic", 0) == 0) mic.push_back(message);
    // Two messages for each of 0.6, 3, 0.9, 1.1 and the long press: a press too short to send
    // still has to stop the microphone.
    ASSERT_EQ(mic.size(), 10u) << "micRecord and micStop for each of the five presses";
    EXPECT_EQ(mic[0], (platform::PlatformMessage{"micRecord", "speech", true}));
    EXPECT_EQ(mic[1].name, "micStop");
}

TEST_F(PartyMainWinTest, TheBowlPanelNamesEachStatus) {
    PartyMainWin* win = open();
    ASSERT_NE(win, nullptr);
    PartyLogic* bowl = PartyLogic::create();
    // The winning click is the 200th, and the opening time lies 600 s after the fixture's server
    // time, which gives the 00:10:00 below.
    bowl->initBowlData(replyDict(
        {{"bowlPlayerNum", "5"}, {"bowlReward", "500"}, {"bowlRewardCount", "200"}, {"bowlTime", "1700000600"}}));
    // In the open status the text depends on the clicks still missing: 200 - 99 = 101 shows the
    // winning number, 200 - 100 = 100 already says the draw is near. Status 1 is the only one
    // without picture and menu button.
    const struct {
        int status;
        int clicks;
        const char* shown;
        bool picture;
    } cases[] = {{1, 0, "派对人数不足5人", false}, {2, 0, "00:10:00后开启", true}, {3, 50, "点击第200次中奖", true},
                 {3, 99, "点击第200次中奖", true},  // the last click more than 100 before the winning one
                 {3, 100, "即将开奖", true},       {3, 120, "即将开奖", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // The clicks are set before the update, which builds its text from the bowl's state. Keys
        // left out keep their values, so the reward and the winning number stay.
        bowl->initBowlData(replyDict({{"bowlClickCount", std::to_string(c.clicks).c_str()}}));
        win->upDataBowlStatus(c.status);
        EXPECT_EQ(text(win, "lab_LeftTime"), c.shown);
        EXPECT_EQ(win->getBowlPicture()->isVisible(), c.picture);
        EXPECT_EQ(win->getDownMenuButton()->isEnabled(), c.picture);
        EXPECT_EQ(text(win, "lab_PrizeCount"), "500 金币");
    }

    // Waiting: the countdown opens the bowl when its time comes.
    watch("party_bowl_callback");
    // Back to waiting, since the last case left the panel in the open status.
    win->upDataBowlStatus(2);
    // One second early: the countdown still shows and nothing may be posted yet.
    Global::instance()->serverTime = 1700000599;
    step(0.1f);
    EXPECT_EQ(text(win, "lab_LeftTime"), "00:00:01后开启");
    EXPECT_TRUE(posts().empty());
    Global::instance()->serverTime = 1700000600;
    step(0.1f);
    // Nobody called bowlBegin here; the window's own countdown did the opening once the server
    // time reached the bowl's time.
    EXPECT_EQ(bowl->bowlStatus(), PartyLogic::kBowlOpen);
    EXPECT_EQ(posts().size(), 1u);
    EXPECT_FALSE(win->label("lab_LeftTime")->isVisible());
}

TEST_F(PartyMainWinTest, AFirstVisitShowsTheSevenGuideStepsThenStoresTheMark) {
    PartyMainWin* done = open(true);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(child<PartyGuideWin>(done), nullptr);
    // Removed so that the second window is opened without the first one still in the scene.
    done->removeFromParentAndCleanup(true);

    PartyMainWin* win = open(false);
    ASSERT_NE(win, nullptr);
    // Each step's text from "partyGuide.plist"; steps 2 to 6 point into the guide area's child 2.
    const char* const texts[] = {"欢迎来到派对！点击地面就能走动，点击座位就能坐下。",
                                 "这里是派对的编号和名称。",
                                 "这里显示派对房主。",
                                 "这里是派对剩余的时间。",
                                 "这里是你的金币和金钱。",
                                 "这里是你的派对积分和体力。",
                                 "点击这里和大家聊天，按住可以发送语音。"};
    for (int stepShown = 1; stepShown <= 7; ++stepShown) {
        SCOPED_TRACE(stepShown);
        // Looked up again on every pass, since the tap may have put another guide window in the
        // place of the last one.
        PartyGuideWin* guide = child<PartyGuideWin>(win);
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(win->getGuideStep(), stepShown);
        EXPECT_EQ(guide->getMessage()->getString(), texts[stepShown - 1]);
        engine::Node* area = win->getGuideArea();
        // Steps 1 and 7 have their targets directly in the guide area, the others one level
        // deeper; in both cases the tag is the number of the step.
        engine::Node* target = stepShown >= 2 && stepShown <= 6 ? area->getChildByTag(2)->getChildByTag(stepShown)
                                                                : area->getChildByTag(stepShown);
        ASSERT_NE(target, nullptr);
        const engine::Rect box = target->boundingBox();
        // A bounding box is given in the parent's coordinates, so the parent has to convert its
        // corner before it can be compared with the bands.
        const engine::Point corner = target->getParent()->convertToWorldSpace(box.origin);
        // The band left of the hole is as high as the target; the one right of it starts past its width.
        std::vector<engine::LayerColor*> bands = childrenOf<engine::LayerColor>(guide);
        // Four bands surround the hole left for the target. Index 2 is the one to its left,
        // reaching from 0 to the corner, and index 3 the one to its right.
        ASSERT_EQ(bands.size(), 4u);
        EXPECT_FLOAT_EQ(bands[2]->getContentSize().width, corner.x);
        EXPECT_FLOAT_EQ(bands[2]->getContentSize().height, box.size.height);
        EXPECT_FLOAT_EQ(bands[3]->getPositionX(), corner.x + box.size.width);
        // Still unset even at the seventh step: the mark is stored only after the last tap, so a
        // guide left halfway is not stored as finished.
        EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("isGuide_10001"));
        InputDriver::tap(512, 300);  // a tap anywhere goes on
    }
    EXPECT_EQ(child<PartyGuideWin>(win), nullptr);
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("isGuide_10001"));
}

TEST_F(PartyMainWinTest, TheHistoryMembersAndInvitationOpenOverTheHudAndGiveItBackWhenClosed) {
    PartyMainWin* win = open();
    ASSERT_NE(win, nullptr);
    win->setChatList(chat(1, "所有人"));
    win->on_btn_ChatHistory();
    auto* history = dynamic_cast<PartyMsgHistoryWin*>(win->getChildByTag(PartyMsgHistoryWin::kTag));
    ASSERT_NE(history, nullptr);
    EXPECT_FALSE(win->getContentDown()->isVisible());
    // Tag 60000 belongs to the top row; after the second record the same tag finds the new text,
    // so the rows are numbered afresh from the newest.
    EXPECT_NE(history->getList()->getContainer()->getChildByTag(60000), nullptr);
    // A record arriving while it is open is listed at once, newest first.
    win->setChatList(chat(2, "所有人"));
    auto* newest = dynamic_cast<LabelTTF*>(history->getList()->getContainer()->getChildByTag(60000));
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->getString(), "第2句");
    // A count other than -1, so that the change back shows that closing the history reported the
    // chat as read.
    newChats = 4;
    history->on_btn_MoveBack();
    // The window does not have to vanish at once; half a second is given for it to close.
    step(0.1f, 5);
    EXPECT_EQ(win->getChildByTag(PartyMsgHistoryWin::kTag), nullptr);
    EXPECT_EQ(newChats, -1);
    EXPECT_TRUE(win->getContentDown()->isVisible());

    win->on_btn_MemberList();
    EXPECT_NE(dynamic_cast<PartyMemberListWin*>(win->getChildByTag(PartyMemberListWin::kTag)), nullptr);
    EXPECT_FALSE(win->getContentDown()->isVisible());
    // Taken away directly instead of through its own button, to make room for the invitation.
    win->getChildByTag(PartyMemberListWin::kTag)->removeFromParentAndCleanup(true);
    win->on_btn_Invite();
    EXPECT_NE(child<PartyInviteFriendWin>(win), nullptr);
    EXPECT_FALSE(win->getContentDown()->isVisible());

    win->on_btn_QuitParty();
    EXPECT_EQ(left, 1);
}

// Each button of the input row takes its pair of pictures for the chat target: every row of the table.
TEST_F(PartyMainWinTest, TheTargetButtonsTakeThePicturesOfTheirTarget) {
    // For each button the pictures for everyone and for a single guest, in the order normal,
    // highlighted.
    struct Look {
        const char* button;
        const char* everyone[2];
        const char* personal[2];
    } looks[] = {
        {"btn_Target",
         {"img_MsgTarget_1.png", "img_MsgTarget_2.png"},
         {"img_MsgPrivaterTarget_1.png", "img_MsgPrivaterTarget_2.png"}},
        {"btn_Send",
         {"btn_Send_Chat_Message_1.png", "btn_Send_Chat_Message_2.png"},
         {"btn_Send_Private_Chat_Message_1.png", "btn_Send_Private_Chat_Message_2.png"}},
        {"btn_VoiceChat",
         {"btn_Party_Voice_1.png", "btn_Party_Voice_2.png"},
         {"btn_Party_Private_Voice_1.png", "btn_Party_Private_Voice_2.png"}},
    };
    // A sheet of twelve frames, each at its own place on one picture.
    std::string frames;
    // Moves on by the frame width of 4 after every name, so the twelve frames start at 0 to 44 and
    // no two are equal; otherwise a wrong picture could pass as the right one.
    int x = 0;
    for (const Look& look : looks)
        for (const char* const* pair : {look.everyone, look.personal})
            for (int i = 0; i < 2; ++i, x += 4)
                frames += "<key>" + std::string(pair[i]) + "</key><dict><key>frame</key><string>{{" +
                          std::to_string(x) +
                          ",0},{4,6}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                          "<key>sourceSize</key><string>{4,6}</string></dict>";
    // The sheet uses a picture that already exists as its texture, because only the frames' places
    // matter here.
    ASSERT_TRUE(testsupport::writeWritable(
        "party_targets.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
                                   "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
                                   "<key>textureFileName</key><string>img_Chat_Frame_Normal.png</string>"
                                   "</dict></dict></plist>"));
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // Loaded before the window opens, so that the frames are in the cache when the buttons look
    // them up by name.
    ASSERT_TRUE(cache->addSpriteFramesWithFile("party_targets.plist"));
    PartyMainWin* win = open();
    ASSERT_NE(win, nullptr);
    ControlButton* buttons[] = {win->getTargetButton(), win->getSendButton(), win->getVoiceButton()};
    // Compares by frame and not by file name; a missing background, cached frame or sprite frame
    // counts as not shown.
    auto shows = [cache](ControlButton* button, const char* frame, ControlState state) {
        Scale9Sprite* background = button->getBackgroundSpriteForState(state);
        SpriteFrame* wanted = cache->spriteFrameByName(frame);
        return background && wanted && background->getSpriteFrame() && background->getSpriteFrame()->isSameAs(wanted);
    };
    // Chooses a guest first, which is why the loop begins with the personal look; the target
    // button at the end of each pass switches to the other one.
    NotificationCenter::getInstance()->postNotification("party_select_private_chat_target",
                                                        replyDict({{"id", "20001"}, {"name", "小夜"}}));
    for (bool everyone : {false, true}) {
        SCOPED_TRACE(everyone ? "everyone" : "小夜");
        for (ControlState state : {kControlStateNormal, kControlStateHighlighted, kControlStateDisabled})
            EXPECT_EQ(win->getTargetButton()->getTitleForState(state), everyone ? "所有人" : "小夜");
        for (int b = 0; b < 3; ++b) {
            SCOPED_TRACE(looks[b].button);
            const char* const* pair = everyone ? looks[b].everyone : looks[b].personal;
            EXPECT_TRUE(shows(buttons[b], pair[0], kControlStateNormal));
            EXPECT_TRUE(shows(buttons[b], pair[1], kControlStateHighlighted));
        }
        win->on_btn_Target();
    }
}

// The HUD takes every touch at priority 1 but lets it through; the history, member list, invitation and guide
// windows take theirs at priority 1 and swallow them, so the room below gets none.
TEST_F(PartyMainWinTest, TheHudLetsTouchesThroughAndItsWindowsSwallowThem) {
    // Registered at priority 10, behind the HUD and its windows at 1, so it counts exactly the
    // touches they let through.
    auto* below = testsupport::TouchCatcher::create(10);
    scene()->addChild(below);
    PartyMainWin* win = open(false);
    ASSERT_NE(win, nullptr);
    // Runs a frame before the dispatcher is asked about the new window and catcher.
    step(0);
    TouchDispatcher* touches = Director::getInstance()->getTouchDispatcher();
    ASSERT_TRUE(touches->isRegistered(below));
    EXPECT_EQ(touches->getPriority(win), 1);
    PartyGuideWin* guide = child<PartyGuideWin>(win);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(touches->getPriority(guide), 1);
    InputDriver::tap(512, 300);
    EXPECT_EQ(below->began, 0) << "the guide swallows";
    // Ends the guide by hand after its first step: the mark is stored, then guide windows are
    // removed until none is found, in case one removal brings up the next.
    UserDefault::getInstance()->setBoolForKey("isGuide_10001", true);
    while (PartyGuideWin* more = child<PartyGuideWin>(win)) more->removeFromParentAndCleanup(true);
    step(0);
    InputDriver::tap(512, 300);
    EXPECT_EQ(below->began, 1) << "the HUD lets the touch through";

    struct Opened {
        const char* what;
        std::function<Node*()> open;
    };
    // Each entry opens its window as the button would and returns it: the first two are found by
    // tag, the invitation by its type.
    const Opened windows[] = {
        {"history",
         [win] {
             win->on_btn_ChatHistory();
             return win->getChildByTag(PartyMsgHistoryWin::kTag);
         }},
        {"members",
         [win] {
             win->on_btn_MemberList();
             return win->getChildByTag(PartyMemberListWin::kTag);
         }},
        {"invitation",
         [win] {
             win->on_btn_Invite();
             return static_cast<Node*>(child<PartyInviteFriendWin>(win));
         }},
    };
    for (const Opened& o : windows) {
        SCOPED_TRACE(o.what);
        Node* shown = o.open();
        ASSERT_NE(shown, nullptr);
        step(0);
        // The windows are held as nodes, but the dispatcher knows them as touch delegates, so the
        // pointer is cast across; a null result would mean the window takes no touches itself.
        EXPECT_EQ(touches->getPriority(dynamic_cast<TouchDelegate*>(shown)), 1);
        // The catcher already holds the touch the bare HUD let through, so the count must stay the
        // same and not be zero.
        const int before = below->began;
        InputDriver::tap(512, 300);
        EXPECT_EQ(below->began, before);
        // Removed before the next one opens, so that a swallowed tap can be put down to the window
        // under test alone.
        shown->removeFromParentAndCleanup(true);
        step(0);
    }
}
