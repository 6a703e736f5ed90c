// Test fixture for the request layer and the logic on it: the hub's fixture (running scene, shipped layouts,
// fresh files) with fresh logic singletons and the test game server on loopback.
#pragma once

#include <string>

#include "GameServer.h"
#include "club/BuildLogic.h"
#include "data/ConfigLogic.h"
#include "data/PingLogic.h"
#include "data/PlayerLogic.h"
#include "drinks/DrinkLogic.h"
#include "engine/io/FileUtils.h"
#include "engine/io/HttpClient.h"
#include "engine/io/MessageBox.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "guide/TaskLogic.h"
#include "mail/SecretaryLogic.h"
#include "shell/boxes/MsgBoxWin.h"
#include "shell/boxes/NoticeManager.h"
#include "shell/hub/Global.h"
#include "social/ScrollLabelCommand.h"
#include "social/SocialLogic.h"
#include "staff/StarCardLogic.h"
#include "support/HubTest.h"
#include "support/LoadedConfig.h"
#include "support/Pump.h"

class SessionTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        ASSERT_GT(server.start(), 0);
        Global::instance()->gameServerUrl = server.gameUrl();
    }
    void TearDown() override {
        // The director's reset drops the HTTP client before the server goes.
        HubTest::TearDown();
        server.stop();
    }

    // Delivers replies without advancing any timer until pred() holds.
    static bool deliverUntil(const std::function<bool()>& pred) { return pumpUntil(pred, 10, 0); }
    // Waits for the n-th recorded request and for its reply to be handled (the HTTP client idle).
    bool settle(std::size_t n) {
        return server.waitForRequests(n) &&
               deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; });
    }

    // The general boxes on the running scene, oldest first.
    std::vector<MsgBoxWin*> boxes() const { return childrenOf<MsgBoxWin>(scene()); }
    static std::string textOf(const MsgBoxWin* box) {
        return box && box->getMessageLabel() ? box->getMessageLabel()->getString() : std::string();
    }

    // Reads the configuration tables from a bundle text written into the test's writable folder.
    bool loadConfig(const std::string& bundle) {
        Global::instance()->writablePath = files.writable();
        ConfigLogic::destroyInstance();
        return engine::FileUtils::getInstance()->writeFileAtomically(files.writable() + "all.json",
                                                                     testsupport::withRequiredSections(bundle)) &&
               ConfigLogic::create()->readAllConfig();
    }

    GameServer server;
};
