// What the party room does with each message of the party server, before and after its first answer.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "club/Bar.h"
#include "club/MapLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"
#include "party/PartyItemLayer.h"
#include "party/PartyLogic.h"
#include "party/PartyMainWin.h"
#include "party/PartyMapLayer.h"
#include "party/PartyPlayerObject.h"
#include "party/PartyRole.h"
#include "party/PartySceneLayer.h"
#include "party/PartyVoiceChatFrame.h"
#include "shell/boxes/MsgBoxWin.h"
#include "shell/boxes/NoticeManager.h"
#include "shell/hub/Global.h"
#include "shell/util/CFData.h"
#include "shell/widgets/CFLabelTTF.h"
#include "social/ShowNoticeLayer.h"
#include "social/SystemNocie.h"
#include "support/PlayerSession.h"
#include "support/ReplyDict.h"

namespace {

// Each test starts with a room that hangs in the running scene but has had no answer yet. enter()
// plays that first answer, and a test decides when to call it, so both states can be checked with
// the same helpers.
class PartyRoomMessagesTest : public PlayerSessionTest {
protected:
    // The hub is filled before the room is created, and later checks rest on these values: 10001
    // is the id that counts as "me" in the messages, and serverTime is the base of the notice
    // time.
    void SetUp() override {
        PlayerSessionTest::SetUp();
        Global* hub = Global::instance();
        hub->ownPlayer.id = 10001;
        hub->ownPlayer.nickname = "夜店老板";
        hub->ownPlayer.attire = "n005";
        hub->serverTime = 1700000000;
        room = PartySceneLayer::create();
        director()->getRunningScene()->addChild(room);
    }
    // Builds the member list as the first answer carries it. Everyone stands on tile (4, 4), so a
    // test that cares about a position has to send it in a message of its own.
    static engine::Array* guests(std::initializer_list<std::pair<const char*, const char*>> idsAndNames) {
        auto* list = engine::Array::create();
        for (auto [id, name] : idsAndNames)
            list->addObject(PartyPlayerObject::create(
                replyDict({{"uid", id}, {"name", name}, {"attire", "v005"}, {"x", "4"}, {"y", "4"}, {"op", "11"}})));
        return list;
    }
    // Plays the first answer: a bar of 20 by 20 tiles, with the player and the guest 20001 inside.
    // The list includes the own id, so member counts in the tests include the player. The RefPtr
    // holds this function's reference to the bar until it returns.
    void enter() {
        engine::RefPtr<Bar> bar = engine::adopt(
            MapLogic::create()->getPartyBar(replyDict({{"col", "20"}, {"row", "20"}, {"sceneLevel", "1"}})));
        room->enterPartyToSelfHandle(bar.get(), guests({{"10001", "夜店老板"}, {"20001", "小夜"}}));
    }
    std::string record(const char* key) const {
        engine::Dictionary* r = room->getLastChatRecord();
        auto* value = r ? dynamic_cast<engine::String*>(r->objectForKey(key)) : nullptr;
        return value ? value->getString() : "<none>";
    }
    // Looks the avatar up through the current map on each call. It gives null while no map exists,
    // which is the state before enter().
    static PartyRole* avatar(int uid) {
        PartyMapLayer* map = PartyMapLayer::myLayer();
        return map ? map->getPartyItemLayer()->getRoleById(uid) : nullptr;
    }

    PartySceneLayer* room = nullptr;
    // Filled while the voice messages are sent and read by the check that follows. Each entry is
    // the "msg" of a chat record, which is also the voice file's name without folder and
    // extension.
    std::vector<std::string> voiceFiles;
};

}  // namespace

TEST_F(PartyRoomMessagesTest, EveryMessageBeforeTheFirstAnswerKeepsTheMembersAndTouchesNoMap) {
    // Nothing of the map or HUD exists yet: each message is taken without a crash.
    room->enterPartyToOtherHandle(replyDict({{"uid", "20640"}, {"name", "夜猫子"}, {"op", "11"}}));
    // From here to the chat line the messages name 20640, who has just been announced. The id is
    // therefore known to the room while there is no avatar to move, seat or give a bubble.
    room->moveHandle(replyDict({{"fromuid", "20640"}, {"x", "3"}, {"y", "3"}}));
    room->sitHandle(replyDict({{"uid", "20640"}, {"it", "9105"}, {"pl", "0"}}));
    room->messageHandle(replyDict({{"uid", "20640"}, {"from", "20640"}, {"to", "-1"}, {"so", "1"}, {"msg", "hi"}}));
    room->setPartyDrink(engine::Array::create(), false);
    room->dropPartyItemHandle(engine::Array::create());
    room->buyDrink(30);
    room->exitPartyToOtherHandle(10001);
    room->setPartyInfo(replyDict({{"pid", "7301"}, {"cn", "阿杰"}, {"system", "1"}}));
    // Still null after nine messages: none of them may create the map or the HUD as a side effect.
    EXPECT_EQ(PartyMapLayer::myLayer(), nullptr);
    EXPECT_EQ(room->getPartyMainWin(), nullptr);
    ASSERT_NE(room->getPartyPlayerObjectForId(20640), nullptr);
    // The first answer keeps the guest announced before it, and lists everyone once; the HUD shows the
    // title that came first and no chat of before.
    enter();
    // Three are the player and 20001 from the list plus 20640, who was announced earlier and is
    // not in the list. Replacing the members with the list would give 2.
    EXPECT_EQ(room->getMembers()->count(), 3u);
    ASSERT_NE(room->getPartyMainWin(), nullptr);
    EXPECT_EQ(room->getPartyMainWin()->label("lab_PartyID")->getString(), "No.7301");
    // The "hi" sent before the first answer must not turn up in the history of the new HUD.
    EXPECT_EQ(room->getPartyMainWin()->getChatHistory()->count(), 0u);
    // 20640 gets an avatar although the answer did not list him, so the map is filled from the
    // merged members and not from the list alone.
    ASSERT_NE(avatar(20640), nullptr);
    ASSERT_NE(avatar(20001), nullptr);
}

TEST_F(PartyRoomMessagesTest, EachMessageAfterTheFirstAnswerChangesWhatItNames) {
    enter();
    Global* hub = Global::instance();
    // One row of the table: message sends, check looks at the result, and what names the row in a
    // failure. Both functions capture by reference and run while the test's locals are alive.
    struct Case {
        const char* what;
        std::function<void()> message;
        std::function<void()> check;
    };
    // The rows share one room and build on each other, so their order is part of the test. For
    // example, 20640 arrives in the first row, walks in the third and leaves later, and the coins
    // of the resources row are the starting sum of the ping row.
    const Case cases[] = {
        {"105 a newcomer",
         [&] {
             room->enterPartyToOtherHandle(
                 replyDict({{"uid", "20640"}, {"name", "夜猫子"}, {"attire", "v005"}, {"x", "3"}, {"y", "3"}}));
         },
         [&] {
             EXPECT_EQ(room->getMembers()->count(), 3u);
             ASSERT_NE(avatar(20640), nullptr);
             EXPECT_EQ(avatar(20640)->getRoleTiledPoint(), engine::Point(3, 3));
         }},
        {"105 again",
         [&] {
             // The repeat carries neither attire nor position. The count stays at 3 because the
             // uid is already among the members.
             room->enterPartyToOtherHandle(replyDict({{"uid", "20640"}, {"name", "夜猫子"}}));
         },
         [&] { EXPECT_EQ(room->getMembers()->count(), 3u); }},
        {"151 a move",
         [&] {
             // No time passes between message and check, so the avatar has not arrived yet. The
             // last of its planned steps is what must equal the target tile.
             room->moveHandle(replyDict({{"fromuid", "20640"}, {"x", "3"}, {"y", "5"}}));
         },
         [&] { EXPECT_EQ(avatar(20640)->getSteps().back(), engine::Point(3, 5)); }},
        {"152 to everyone from me",
         [&] {
             // The text holds "%s%n" to prove that it is stored as it came: if it were used as a
             // format string, the record would differ or the call would misbehave.
             room->messageHandle(replyDict({{"uid", "10001"},
                                            {"from", "10001"},
                                            {"to", "-1"},
                                            {"so", "1"},
                                            {"msg", "%s%n 大家好"},
                                            {"t", "1700000001"}}));
         },
         [&] {
             EXPECT_EQ(record("from"), "我");
             EXPECT_EQ(record("to"), "所有人");
             EXPECT_EQ(record("toID"), "-1");
             EXPECT_EQ(record("msg"), "%s%n 大家好");
             EXPECT_EQ(record("type"), "1");
             // The player's own line does not count as new. The next row, a line from somebody
             // else to the player, raises the count to 1.
             EXPECT_EQ(room->getNewChatCount(), 0);
             EXPECT_NE(avatar(10001)->getChildByTag(PartyRole::kChatTag), nullptr);
         }},
        {"152 to me from a stranger",
         [&] {
             // 30303 is not a member, so no name can be found for the sender. The line is still
             // recorded, under the stand-by name for an unknown guest.
             room->messageHandle(
                 replyDict({{"uid", "30303"}, {"from", "30303"}, {"to", "10001"}, {"so", "1"}, {"msg", "嗨"}}));
         },
         [&] {
             EXPECT_EQ(record("from"), "神秘嘉宾");
             EXPECT_EQ(record("to"), "我");
             EXPECT_EQ(room->getNewChatCount(), 1);
         }},
        {"152 not shown",
         [&] {
             // With "so" 0 the line leaves no record, so the last one is still that of the row
             // before.
             room->messageHandle(
                 replyDict({{"uid", "20001"}, {"from", "20001"}, {"to", "10001"}, {"so", "0"}, {"msg", "x"}}));
         },
         [&] { EXPECT_EQ(record("msg"), "嗨"); }},
        {"178 two voices in one second",
         [&] {
             // Both voices have the same sender and the same second, so a file name made of these
             // two alone would collide. The bodies end in 0 and 1 to tell the files apart.
             for (int i = 0; i < 2; ++i) {
                 engine::Dictionary* p =
                     replyDict({{"from", "20001"}, {"to", "-1"}, {"vt", "2.5"}, {"t", "1700000002"}});
                 const std::string body = "#!AMR\n" + std::to_string(i);
                 p->setObject(
                     CFData::createWithData("h", 1, reinterpret_cast<const unsigned char*>(body.data()), body.size()),
                     "d");
                 room->voiceChatHandle(p);
                 // Read inside the loop, because the second voice puts its own record in last
                 // place.
                 voiceFiles.push_back(record("msg"));
             }
         },
         [&] {
             ASSERT_EQ(voiceFiles.size(), 2u);
             EXPECT_NE(voiceFiles[0], voiceFiles[1]);
             EXPECT_EQ(record("type"), "2");
             // The "2.5" of the message comes back as a number printed with six decimals, not as
             // the text that was sent.
             EXPECT_EQ(record("voiceTimes"), "2.500000");
             EXPECT_EQ(record("from"), "小夜");
             // The sender's avatar shows the voice bubble.
             ASSERT_NE(avatar(20001), nullptr);
             EXPECT_NE(dynamic_cast<PartyVoiceChatFrame*>(avatar(20001)->getChildByTag(PartyRole::kVoiceTag)), nullptr);
             // Each file must hold its own body. Had the second voice overwritten the first, file
             // 0 would end in 1.
             for (int i = 0; i < 2; ++i)
                 EXPECT_EQ(engine::FileUtils::getInstance()
                               ->getFileData(hub->writablePath + "/" + voiceFiles[i] + ".amr")
                               .value_or("<missing>"),
                           "#!AMR\n" + std::to_string(i));
         }},
        {"106 the own id", [&] { room->exitPartyToOtherHandle(10001); },
         [&] {
             // A leave message with the own id is ignored: the player stays a member and the
             // avatar stays in place.
             EXPECT_NE(room->getPartyPlayerObjectForId(10001), nullptr);
             EXPECT_FALSE(avatar(10001)->isLeaving());
         }},
        {"106 a guest", [&] { room->exitPartyToOtherHandle(20640); },
         [&] {
             // The guest is dropped from the members at once, while the avatar remains on the map
             // for its way out. Code that looks up an avatar can therefore meet one without a
             // member.
             EXPECT_EQ(room->getPartyPlayerObjectForId(20640), nullptr);
             ASSERT_NE(avatar(20640), nullptr);
             EXPECT_TRUE(avatar(20640)->isLeaving());
         }},
        {"113 resources",
         [&] {
             // Starts from fresh resources with 100 coins, which shows that the amounts are added
             // and not set: 100 + 5 = 105.
             hub->ownPlayer.res = PlayerRes();
             hub->ownPlayer.res.coins = 100;
             room->setPartyRes(replyDict({{"coins", "5"}, {"cash", "2"}, {"point", "3"}, {"hp", "1"}, {"pop", "4"}}));
         },
         [&] {
             EXPECT_EQ(hub->ownPlayer.res.coins, 105);
             EXPECT_EQ(hub->ownPlayer.res.cash, 2);
             EXPECT_EQ(hub->ownPlayer.res.partyPoint, 3);
             EXPECT_EQ(hub->ownPlayer.res.hp, 1);
             EXPECT_EQ(hub->ownPlayer.res.popularity, 4);
         }},
        {"109 a song dedication",
         [&] {
             // The notice manager is shared, so whatever already waits there is removed first.
             // Otherwise the count of 1 would not speak for this message.
             NoticeManager::shareManager()->getWaitList()->removeAllObjects();
             room->setPartyDianGeGDT(replyDict({{"msg", "小夜为大家点了一首歌"}}));
         },
         [&] {
             engine::Array* waiting = NoticeManager::shareManager()->getWaitList();
             ASSERT_EQ(waiting->count(), 1u);
             auto* band = dynamic_cast<ShowNoticeLayer*>(waiting->objectAtIndex(0));
             ASSERT_NE(band, nullptr);
             const SystemNocie* notice = band->getNotice();
             ASSERT_NE(notice, nullptr);
             EXPECT_EQ(notice->msg, "小夜为大家点了一首歌");
             // The notice time is the server time plus the 15 seconds also found in diff.
             EXPECT_EQ(notice->time, 1700000000 + 15);
             EXPECT_EQ(notice->diff, 15);
             EXPECT_EQ(notice->color, "0xFFDF00s");
         }},
        {"-1 a ping with a reward",
         [&] {
             // Watching and keeping have to begin before pingOver, as the posts are made in answer
             // to it.
             watch("party_bowl_callback");
             watch("party_updata_money");
             keep({"party_itemobject_click_drop"});
             engine::Dictionary* p = replyDict({{"clickCount", "7"}, {"clickReward", "5"}});
             p->setObject(replyDict({{"coins", "20"}, {"cash", "0"}}), "reward");
             room->pingOver(p);
         },
         [&] {
             // The 105 coins of the resources row plus 20 from the reward and 5 from clickReward
             // make 130.
             EXPECT_EQ(hub->ownPlayer.res.coins, 130);
             EXPECT_EQ(PartyLogic::create()->bowlClickCount(), 7);
             ASSERT_EQ(posts().size(), 2u);
             EXPECT_EQ(posts()[0].name, "party_bowl_callback");
             EXPECT_EQ(posts()[1].name, "party_updata_money");
             // The bowl spawns one pick-up of coins: gold 0 adds no "cash".
             ASSERT_EQ(kept.size(), 1u);
             auto* drop = dynamic_cast<engine::Dictionary*>(kept[0].object.get());
             ASSERT_NE(drop, nullptr);
             EXPECT_EQ(stringOf(drop->objectForKey("count")), "7");
             auto* items = dynamic_cast<engine::Array*>(drop->objectForKey("items"));
             ASSERT_NE(items, nullptr);
             ASSERT_EQ(items->count(), 1u);
             EXPECT_EQ(stringOf(items->objectAtIndex(0)), "coins");
         }},
        {"-1 a ping with gold and no coins",
         [&] {
             // The drop kept by the previous row is cleared so that exactly one is expected here,
             // and cash restarts at 0 so that the 3 can be read directly.
             kept.clear();
             hub->ownPlayer.res.cash = 0;
             engine::Dictionary* p = engine::Dictionary::create();
             p->setObject(replyDict({{"coins", "0"}, {"cash", "3"}}), "reward");
             room->pingOver(p);
         },
         [&] {
             EXPECT_EQ(hub->ownPlayer.res.cash, 3);
             ASSERT_EQ(kept.size(), 1u);
             auto* drop = dynamic_cast<engine::Dictionary*>(kept[0].object.get());
             auto* items = drop ? dynamic_cast<engine::Array*>(drop->objectForKey("items")) : nullptr;
             ASSERT_NE(items, nullptr);
             ASSERT_EQ(items->count(), 1u);
             EXPECT_EQ(stringOf(items->objectAtIndex(0)), "cash");
             // This ping had no clickCount, so the drop carries no "count" at all, rather than a
             // zero.
             EXPECT_EQ(drop->objectForKey("count"), nullptr);
         }},
    };
    // An ASSERT that fails inside a check leaves only that lambda. The loop goes on, and the later
    // rows run on whatever state is there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.message();
        c.check();
    }
}

// Lines in a row from one guest: the bubble shows the last, grows from nothing again and stays 1 s of growing
// and 10 s from the last line, not from the first.
TEST_F(PartyRoomMessagesTest, ALineAfterALineShowsTheLastForItsOwnElevenSeconds) {
    enter();
    auto say = [&](const char* text) {
        room->messageHandle(replyDict({{"uid", "20001"}, {"from", "20001"}, {"to", "-1"}, {"so", "1"}, {"msg", text}}));
    };
    // Looked up anew each time, since a new line or the end of its time can change what hangs
    // under the tag. Null means that no bubble is shown.
    auto bubble = [&] { return dynamic_cast<CFLabelTTF*>(avatar(20001)->getChildByTag(PartyRole::kChatTag)); };
    struct Case {
        float after;  // seconds after the second line
        bool shown;
    };
    // The two times lie just either side of the 11 seconds, 1 of growing and 10 of staying.
    for (const Case& c : {Case{10.9f, true}, Case{11.1f, false}}) {
        SCOPED_TRACE(c.after);
        say("第一句");
        step(0.1f, 60);
        say("第二句");
        ASSERT_NE(bubble(), nullptr);
        EXPECT_EQ(bubble()->getString(), "第二句");
        EXPECT_FLOAT_EQ(bubble()->getScale(), 0.0f) << "it grows again";
        // Rounded, not cut off: a product just under 109 would otherwise lose a whole step, and
        // the limit is only one step away.
        step(0.1f, static_cast<int>(std::lround(c.after * 10)));
        EXPECT_EQ(bubble() != nullptr, c.shown);
        // Two more seconds bring the first case to 12.9 s, past the limit, so the next case starts
        // without a bubble.
        step(0.1f, 20);
    }
}

// The bubble over the speaker: a private chat on the private frame, one to everyone on the normal frame;
// a voice message is private only between the player and one other guest.
TEST_F(PartyRoomMessagesTest, BubblesTakeTheirFrameAndVoicesTheirPrivacyFromTheMessage) {
    enter();
    // A second guest is needed for the voice that passes between two others.
    room->enterPartyToOtherHandle(
        replyDict({{"uid", "20640"}, {"name", "夜猫子"}, {"attire", "v005"}, {"x", "3"}, {"y", "3"}}));
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    struct Chat {
        const char* to;
        const char* so;
        const char* frame;
    } chats[] = {
        {"10001", "1", "img_Chat_Frame_Private.png"},
        {"10001", "2", "img_Chat_Frame_Normal.png"},
        {"-1", "1", "img_Chat_Frame_Normal.png"},  // to everyone: always the normal frame
    };
    for (const Chat& c : chats) {
        SCOPED_TRACE(std::string(c.to) + " so " + c.so);
        room->messageHandle(
            replyDict({{"uid", "20001"}, {"from", "20001"}, {"to", c.to}, {"so", c.so}, {"msg", "干杯"}}));
        auto* bubble = dynamic_cast<CFLabelTTF*>(avatar(20001)->getChildByTag(PartyRole::kChatTag));
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->getString(), "干杯");
        ASSERT_NE(bubble->getBubble(), nullptr);
        ASSERT_NE(bubble->getBubble()->getSpriteFrame(), nullptr);
        // The frame is recognised by its texture: the cache must hand out the same object for the
        // same file name.
        EXPECT_EQ(bubble->getBubble()->getSpriteFrame()->getTexture(), textures->addImage(c.frame));
    }

    // The bubble belongs over the sender, so avatarOf repeats from as a number.
    struct Voice {
        const char* from;
        const char* to;
        int avatarOf;
        bool isPublic;
    } voices[] = {
        {"10001", "-1", 10001, true},      // the player to everyone
        {"20001", "-1", 20001, true},      // a guest to everyone
        {"10001", "20001", 10001, false},  // the player to a guest
        {"20001", "10001", 20001, false},  // a guest to the player
        {"20001", "20640", 20001, true},   // between two others
    };
    for (const Voice& v : voices) {
        SCOPED_TRACE(std::string(v.from) + " to " + v.to);
        // The message has no sound data under "d", and the bubble is expected all the same.
        room->voiceChatHandle(replyDict({{"from", v.from}, {"to", v.to}, {"vt", "1.5"}, {"t", "1700000003"}}));
        auto* bubble = dynamic_cast<PartyVoiceChatFrame*>(avatar(v.avatarOf)->getChildByTag(PartyRole::kVoiceTag));
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->isPublic(), v.isPublic);
    }
}

TEST_F(PartyRoomMessagesTest, AFriendRequestAsksAndItsAnswerSaysAgreedOrRefused) {
    enter();
    // A guest's request: the box names the guest; its OK answers yes.
    room->addFriendHandle(30303);
    EXPECT_EQ(lastBox(), nullptr) << "a stranger's request shows nothing";
    room->addFriendHandle(20001);
    MsgBoxWin* ask = lastBox();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(boxText(ask), "小夜 想要添加你为好友,接受吗?");
    // Both answers are watched, so a single post proves that OK sent the yes and no refusal with
    // it.
    watch("party_msg_add_friend_yes");
    watch("party_msg_add_friend_no");
    ask->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
    director()->step(0);
    ASSERT_EQ(posts().size(), 1u);
    EXPECT_EQ(posts()[0].name, "party_msg_add_friend_yes");

    // Only 1 and 2 lead to a box, and only for a known guest: the last row has a valid answer but
    // an unknown uid.
    struct Answer {
        const char* uid;
        const char* re;
        const char* shown;  // null: no box
    } answers[] = {
        {"20001", "1", "小夜 同意与你加为好友!"},
        {"20001", "2", "小夜 拒绝与你加为好友!"},
        {"20001", "0", nullptr},
        {"20001", "3", nullptr},
        {"30303", "1", nullptr},
    };
    for (const Answer& a : answers) {
        SCOPED_TRACE(std::string(a.uid) + " re " + a.re);
        room->addFriendRevertHandle(replyDict({{"uid", a.uid}, {"re", a.re}}));
        MsgBoxWin* box = lastBox();
        if (!a.shown) {
            EXPECT_EQ(box, nullptr);
            continue;
        }
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(boxText(box), a.shown);
        // Dismisses the box before the next row, because the rows with a null text expect
        // lastBox() to find nothing.
        box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
        director()->step(0);
    }
}
