// Test fixture for the account road and the player load: the shipped tables, the test game server answering "getPlayer" by id, and posts kept with their objects.
#pragma once

#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "GameServer.h"
#include "club/GameScene.h"
#include "club/MapLogic.h"
#include "data/PlayerLogic.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/io/HttpClient.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "events/ActivityLogic.h"
#include "events/EventLogic.h"
#include "events/OnlineRewardLogic.h"
#include "platform/PlatformChannel.h"
#include "shell/boxes/MsgBoxWin.h"
#include "shell/hub/Global.h"
#include "support/SessionTest.h"

class PlayerSessionTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        ASSERT_TRUE(loadConfig(dataFile("files/json/all.json")));
        // "getPlayer" answers with players/<id>.json when there is one, else with the data file.
        server.setHandler("getPlayer", [](const RecordedRequest& request) {
            const nlohmann::ordered_json params = request.params();
            std::string id = params.is_object() && params.contains("id") && params["id"].is_string()
                                 ? params["id"].get<std::string>()
                                 : std::string();
            if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos) id.clear();
            std::string body = id.empty() ? std::string() : dataFile("players/" + id + ".json");
            return Reply::json(body.empty() ? dataFile("replies/getPlayer.json") : body);
        });
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(&m_keeper);
        SessionTest::TearDown();
    }

    // A file under tools/data, or "" when it cannot be read.
    static std::string dataFile(const std::string& path) {
        std::ifstream in(std::string(LUMIVANE_TOOLS_DATA) + "/" + path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Runs the action, which sends one request, and waits until its reply and every request that reply
    // sent are handled; one more frame lets a replaced scene take over.
    bool exchange(const std::function<void()>& action) {
        const std::size_t before = server.requestCount();
        action();
        const bool done = settle(before + 1);
        director()->step(0);
        return done;
    }

    // Runs the action and handles every reply it brought; the number of requests it sent.
    std::size_t sentBy(const std::function<void()>& action) {
        // What earlier frames sent is answered first: one that reached the server late is not the action's.
        deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; });
        const std::size_t before = server.requestCount();
        action();
        EXPECT_TRUE(deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; }));
        director()->step(0);
        return server.requestCount() - before;
    }

    static engine::Dictionary* account(const char* code, const char* password) {
        auto* params = engine::Dictionary::create();
        params->setObject(engine::String::create(code), "code");
        params->setObject(engine::String::create(password), "password");
        return params;
    }

    // The returning player of the data files, logged in and at home.
    bool loginAndLoadOwnClub() {
        return exchange([] { PlayerLogic::create()->login(account("lumi_night", "pw-lumi-2023")); }) &&
               exchange([] { PlayerLogic::create()->load(Global::instance()->ownUserId); });
    }

    // Then through the loading scene, which loads its sheets on a timer, until the club scene runs: the
    // scene windows open over once the player is at home.
    bool loginAndEnterOwnClub() {
        if (!loginAndLoadOwnClub()) return false;
        for (int frame = 0; frame < 600; ++frame) {
            if (dynamic_cast<GameScene*>(director()->getRunningScene())) return true;
            director()->step(0.1f);
        }
        return false;
    }

    // Every post of the names from now on, with its object kept alive past the frame.
    struct KeptPost {
        std::string name;
        engine::RefPtr<engine::Ref> object;
    };
    void keep(std::initializer_list<const char*> names) {
        for (const char* name : names)
            engine::NotificationCenter::getInstance()->addObserver(&m_keeper, name, [this, name](engine::Ref* object) {
                kept.push_back({name, object});
            });
    }
    std::vector<KeptPost> keptNamed(const std::string& name) const {
        std::vector<KeptPost> found;
        for (const KeptPost& post : kept)
            if (post.name == name) found.push_back(post);
        return found;
    }
    // The message box opened last on the running scene, or null.
    static MsgBoxWin* lastBox() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        MsgBoxWin* found = nullptr;
        if (running)
            for (engine::Node* child : running->getChildren())
                if (auto* box = dynamic_cast<MsgBoxWin*>(child); box && !box->isAnswered()) found = box;
        return found;
    }
    static std::string boxText(const MsgBoxWin* box) {
        return box && box->getMessageLabel() ? box->getMessageLabel()->getString() : std::string("<no box>");
    }

    static std::string stringOf(const engine::Ref* object) {
        const auto* text = dynamic_cast<const engine::String*>(object);
        return text ? text->getCString() : std::string("<none>");
    }

    std::vector<KeptPost> kept;

private:
    struct Keeper : engine::Ref {};
    Keeper m_keeper;
};
