// Test fixture for the request layer and the logic on it: a fresh director, hub and logic singletons, a running scene and the test game server on loopback.
#pragma once

#include <string>

#include "GameServer.h"
#include "club/BuildLogic.h"
#include "data/ConfigLogic.h"
#include "data/PlayerLogic.h"
#include "drinks/DrinkLogic.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/MessageBox.h"
#include "engine/Scene.h"
#include "guide/TaskLogic.h"
#include "mail/SecretaryLogic.h"
#include "net/PingLogic.h"
#include "shell/Global.h"
#include "social/ScrollLabelCommand.h"
#include "social/SocialLogic.h"
#include "staff/StarCardLogic.h"
#include "support/EngineTest.h"
#include "support/FreshFiles.h"
#include "support/Pump.h"

class SessionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dropSingletons();
        engine::clearShownMessageBoxes();
        ASSERT_GT(server.start(), 0);
        Global::instance()->gameServerUrl = server.gameUrl();
        director()->runWithScene(engine::Scene::create());
        director()->step(0);
    }
    void TearDown() override {
        // The director's reset drops the HTTP client before the server goes.
        EngineTest::TearDown();
        server.stop();
        dropSingletons();
    }

    static void dropSingletons() {
        PingLogic::destroyInstance();
        PlayerLogic::destroyInstance();
        DrinkLogic::destroyInstance();
        BuildLogic::destroyInstance();
        TaskLogic::destroyInstance();
        StarCardLogic::destroyInstance();
        SocialLogic::destroyInstance();
        ScrollLabelCommand::destroyInstance();
        SecretaryLogic::destroyInstance();
        ConfigLogic::destroyInstance();
        Global::destroyInstance();
    }

    // Delivers replies without advancing any timer until pred() holds.
    static bool deliverUntil(const std::function<bool()>& pred) { return pumpUntil(pred, 10, 0); }
    // Waits for the n-th recorded request and for its reply to be handled (the HTTP client idle).
    bool settle(std::size_t n) {
        return server.waitForRequests(n) &&
               deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; });
    }

    // Reads the configuration tables from a bundle text written into the test's writable folder.
    static bool loadConfig(const std::string& bundle, const testsupport::FreshFiles& files) {
        Global::instance()->writablePath = files.writable();
        ConfigLogic::destroyInstance();
        return engine::FileUtils::getInstance()->writeFileAtomically(files.writable() + "all.json", bundle) &&
               ConfigLogic::create()->readAllConfig();
    }

    GameServer server;
};
