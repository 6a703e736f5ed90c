// The gate reply: the server the hub takes whatever the decision, and the configuration read on the go-on road.
#include <gtest/gtest.h>

#include "data/ConfigLogic.h"
#include "login/GateLogic.h"
#include "shell/hub/Global.h"
#include "shell/hub/Singleton.h"
#include "support/EngineTest.h"
#include "support/LoadedConfig.h"
#include "support/ReplyDict.h"

namespace {

class GateLogicTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Singletons::resetAll();
    }
    void TearDown() override {
        Singletons::resetAll();
        EngineTest::TearDown();
    }
    static engine::Dictionary* reply(const char* state) {
        return replyDict({{"state", state},
                          {"serverUrl", "http://game.example/zorv.mb"},
                          {"serverName", "一区"},
                          {"serverID", "7"},
                          {"uploadUrl", "http://up.example/upload"},
                          {"note", "维护%s中"}});
    }
};

}  // namespace

TEST_F(GateLogicTest, HubTakesTheServerWhateverTheDecision) {
    for (const char* state : {"0", "1", "2", "5"}) {
        Global::destroyInstance();
        testsupport::LoadedConfig config(R"({"lang": []})");
        ConfigLogic::destroyInstance();  // read again only where the reply says to go on
        GateLogic::create()->takeGateInfoOver(reply(state));
        Global* hub = Global::instance();
        EXPECT_EQ(hub->gameServerUrl, "http://game.example/zorv.mb") << state;
        EXPECT_EQ(hub->serverName, "一区") << state;
        EXPECT_EQ(hub->serverId, 7) << state;
        EXPECT_EQ(hub->uploadUrl, "http://up.example/upload") << state;
        EXPECT_EQ(ConfigLogic::create()->isLoaded(), std::string(state) == "5") << state;
    }
}
