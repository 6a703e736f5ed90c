// What the party room does with each message of the party server, before and after its first answer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "club/Bar.h"
#include "club/MapLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Director.h"
#include "party/PartyItemLayer.h"
#include "party/PartyLogic.h"
#include "party/PartyMainWin.h"
#include "party/PartyMapLayer.h"
#include "party/PartyPlayerObject.h"
#include "party/PartyRole.h"
#include "party/PartySceneLayer.h"
#include "party/PartyVoiceChatFrame.h"
#include "shell/hub/Global.h"
#include "shell/util/CFData.h"
#include "support/PlayerSession.h"
#include "support/ReplyDict.h"

namespace {

class PartyRoomMessagesTest : public PlayerSessionTest {
protected:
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
    static engine::Array* guests(std::initializer_list<std::pair<const char*, const char*>> idsAndNames) {
        auto* list = engine::Array::create();
        for (auto [id, name] : idsAndNames)
            list->addObject(PartyPlayerObject::create(
                replyDict({{"uid", id}, {"name", name}, {"attire", "v005"}, {"x", "4"}, {"y", "4"}, {"op", "11"}})));
        return list;
    }
    void enter() {
        engine::RefPtr<Bar> bar = engine::adopt(MapLogic::create()->getPartyBar(
            replyDict({{"col", "20"}, {"row", "20"}, {"sceneLevel", "1"}})));
        room->enterPartyToSelfHandle(bar.get(), guests({{"10001", "夜店老板"}, {"20001", "小夜"}}));
    }
    std::string record(const char* key) const {
        engine::Dictionary* r = room->getLastChatRecord();
        auto* value = r ? dynamic_cast<engine::String*>(r->objectForKey(key)) : nullptr;
        return value ? value->getString() : "<none>";
    }
    static PartyRole* avatar(int uid) {
        PartyMapLayer* map = PartyMapLayer::myLayer();
        return map ? map->getPartyItemLayer()->getRoleById(uid) : nullptr;
    }

    PartySceneLayer* room = nullptr;
    std::vector<std::string> voiceFiles;
};

}  // namespace

TEST_F(PartyRoomMessagesTest, EveryMessageBeforeTheFirstAnswerKeepsTheMembersAndTouchesNoMap) {
    // Nothing of the map or HUD exists yet: each message is taken without a crash.
    room->enterPartyToOtherHandle(replyDict({{"uid", "20640"}, {"name", "夜猫子"}, {"op", "11"}}));
    room->moveHandle(replyDict({{"fromuid", "20640"}, {"x", "3"}, {"y", "3"}}));
    room->sitHandle(replyDict({{"uid", "20640"}, {"it", "9105"}, {"pl", "0"}}));
    room->messageHandle(replyDict({{"uid", "20640"}, {"from", "20640"}, {"to", "-1"}, {"so", "1"}, {"msg", "hi"}}));
    room->setPartyDrink(engine::Array::create(), false);
    room->dropPartyItemHandle(engine::Array::create());
    room->buyDrink(30);
    room->exitPartyToOtherHandle(10001);
    room->setPartyInfo(replyDict({{"pid", "7301"}, {"cn", "阿杰"}, {"system", "1"}}));
    EXPECT_EQ(PartyMapLayer::myLayer(), nullptr);
    EXPECT_EQ(room->getPartyMainWin(), nullptr);
    ASSERT_NE(room->getPartyPlayerObjectForId(20640), nullptr);
    // The first answer keeps the guest announced before it, and lists everyone once; the HUD shows the
    // title that came first and no chat of before.
    enter();
    EXPECT_EQ(room->getMembers()->count(), 3u);
    ASSERT_NE(room->getPartyMainWin(), nullptr);
    EXPECT_EQ(room->getPartyMainWin()->label("lab_PartyID")->getString(), "No.7301");
    EXPECT_EQ(room->getPartyMainWin()->getChatHistory()->count(), 0u);
    ASSERT_NE(avatar(20640), nullptr);
    ASSERT_NE(avatar(20001), nullptr);
}

TEST_F(PartyRoomMessagesTest, EachMessageAfterTheFirstAnswerChangesWhatItNames) {
    enter();
    Global* hub = Global::instance();
    struct Case {
        const char* what;
        std::function<void()> message;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"105 a newcomer", [&] { room->enterPartyToOtherHandle(replyDict({{"uid", "20640"}, {"name", "夜猫子"},
                                                                           {"attire", "v005"}, {"x", "3"}, {"y", "3"}})); },
         [&] {
             EXPECT_EQ(room->getMembers()->count(), 3u);
             ASSERT_NE(avatar(20640), nullptr);
             EXPECT_EQ(avatar(20640)->getRoleTiledPoint(), engine::Point(3, 3));
         }},
        {"105 again", [&] { room->enterPartyToOtherHandle(replyDict({{"uid", "20640"}, {"name", "夜猫子"}})); },
         [&] { EXPECT_EQ(room->getMembers()->count(), 3u); }},
        {"151 a move", [&] { room->moveHandle(replyDict({{"fromuid", "20640"}, {"x", "3"}, {"y", "5"}})); },
         [&] { EXPECT_EQ(avatar(20640)->getSteps().back(), engine::Point(3, 5)); }},
        {"152 to everyone from me", [&] {
             room->messageHandle(replyDict({{"uid", "10001"}, {"from", "10001"}, {"to", "-1"}, {"so", "1"},
                                            {"msg", "%s%n 大家好"}, {"t", "1700000001"}}));
         },
         [&] {
             EXPECT_EQ(record("from"), "我");
             EXPECT_EQ(record("to"), "所有人");
             EXPECT_EQ(record("toID"), "-1");
             EXPECT_EQ(record("msg"), "%s%n 大家好");
             EXPECT_EQ(record("type"), "1");
             EXPECT_EQ(room->getNewChatCount(), 0);
             EXPECT_NE(avatar(10001)->getChildByTag(PartyRole::kChatTag), nullptr);
         }},
        {"152 to me from a stranger", [&] {
             room->messageHandle(replyDict({{"uid", "30303"}, {"from", "30303"}, {"to", "10001"}, {"so", "1"}, {"msg", "嗨"}}));
         },
         [&] {
             EXPECT_EQ(record("from"), "神秘嘉宾");
             EXPECT_EQ(record("to"), "我");
             EXPECT_EQ(room->getNewChatCount(), 1);
         }},
        {"152 not shown", [&] {
             room->messageHandle(replyDict({{"uid", "20001"}, {"from", "20001"}, {"to", "10001"}, {"so", "0"}, {"msg", "x"}}));
         },
         [&] { EXPECT_EQ(record("msg"), "嗨"); }},
        {"178 two voices in one second", [&] {
             for (int i = 0; i < 2; ++i) {
                 engine::Dictionary* p =
                     replyDict({{"from", "20001"}, {"to", "-1"}, {"vt", "2.5"}, {"t", "1700000002"}});
                 const std::string body = "#!AMR\n" + std::to_string(i);
                 p->setObject(CFData::createWithData("h", 1, reinterpret_cast<const unsigned char*>(body.data()),
                                                     body.size()),
                              "d");
                 room->voiceChatHandle(p);
                 voiceFiles.push_back(record("msg"));
             }
         },
         [&] {
             ASSERT_EQ(voiceFiles.size(), 2u);
             EXPECT_NE(voiceFiles[0], voiceFiles[1]);
             EXPECT_EQ(record("type"), "2");
             EXPECT_EQ(record("voiceTimes"), "2.500000");
             EXPECT_EQ(record("from"), "小夜");
             // The sender's avatar shows the voice bubble.
             ASSERT_NE(avatar(20001), nullptr);
             EXPECT_NE(dynamic_cast<PartyVoiceChatFrame*>(avatar(20001)->getChildByTag(PartyRole::kVoiceTag)), nullptr);
             for (int i = 0; i < 2; ++i)
                 EXPECT_EQ(engine::FileUtils::getInstance()
                               ->getFileData(hub->writablePath + "/" + voiceFiles[i] + ".amr")
                               .value_or("<missing>"),
                           "#!AMR\n" + std::to_string(i));
         }},
        {"106 the own id", [&] { room->exitPartyToOtherHandle(10001); },
         [&] {
             EXPECT_NE(room->getPartyPlayerObjectForId(10001), nullptr);
             EXPECT_FALSE(avatar(10001)->isLeaving());
         }},
        {"106 a guest", [&] { room->exitPartyToOtherHandle(20640); },
         [&] {
             EXPECT_EQ(room->getPartyPlayerObjectForId(20640), nullptr);
             ASSERT_NE(avatar(20640), nullptr);
             EXPECT_TRUE(avatar(20640)->isLeaving());
         }},
        {"113 resources", [&] {
             hub->ownPlayer.res.coins = 100;
             room->setPartyRes(replyDict({{"coins", "5"}, {"cash", "2"}, {"point", "3"}, {"hp", "1"}, {"pop", "4"}}));
         },
         [&] {
             EXPECT_EQ(hub->ownPlayer.res.coins, 105);
             EXPECT_EQ(hub->ownPlayer.res.cash, 2);
             EXPECT_EQ(hub->ownPlayer.res.partyPoint, 3);
         }},
        {"-1 a ping with a reward", [&] {
             watch("party_bowl_callback");
             watch("party_updata_money");
             engine::Dictionary* p = replyDict({{"clickCount", "7"}, {"clickReward", "5"}});
             p->setObject(replyDict({{"coins", "20"}, {"cash", "0"}}), "reward");
             room->pingOver(p);
         },
         [&] {
             EXPECT_EQ(hub->ownPlayer.res.coins, 130);
             EXPECT_EQ(PartyLogic::create()->bowlClickCount(), 7);
             ASSERT_EQ(posts().size(), 2u);
             EXPECT_EQ(posts()[0].name, "party_bowl_callback");
             EXPECT_EQ(posts()[1].name, "party_updata_money");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.message();
        c.check();
    }
}
