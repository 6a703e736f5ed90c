// Fixture for the club scene tests: the session fixture (shipped resources, test game server) with the club
// bundle's tables, the own player 10001, a shown club record, and helpers to show the own or a friend's club.
#pragma once

#include "club/Bar.h"
#include "club/BuildLogic.h"
#include "club/Building.h"
#include "club/GameScene.h"
#include "club/MapCommand.h"
#include "club/MapLogic.h"
#include "club/MapRootLayer.h"
#include "club/Mediator.h"
#include "data/ConfigLogic.h"
#include "engine/core/String.h"
#include "engine/io/AudioEngine.h"
#include "shell/sound/AudioSingle.h"
#include "social/SocialLogic.h"
#include "support/ClubBundle.h"
#include "support/SessionTest.h"

class ClubFixture : public SessionTest {
protected:
    static constexpr int kOwnId = 10001;
    static constexpr int kFriendId = 20001;

    void SetUp() override {
        SessionTest::SetUp();
        dropClubSingletons();
        ASSERT_TRUE(loadConfig(testsupport::kClubBundle));
        Global* hub = Global::instance();
        hub->ownUserId = std::to_string(kOwnId);
        hub->ownPlayer.id = kOwnId;
        hub->shownOwnerId = kOwnId;
        setBar(10, 12, 1);
        // The map routers observe from their creation on, after the fixture's fresh notification centre.
        MapCommand::create();
        Mediator::create();
        // The own club's furniture counts as read (none), so showing it sends no "getBuilds"; a test
        // of reading furniture clears the flag.
        BuildLogic::create()->loaded = true;
    }
    void TearDown() override {
        SessionTest::TearDown();
        dropClubSingletons();
    }
    static void dropClubSingletons() {
        MapCommand::destroyInstance();
        Mediator::destroyInstance();
        MapLogic::destroyInstance();
        BuildLogic::destroyInstance();
        AudioSingle::destroyInstance();
        engine::AudioEngine::end();
    }

    // The shown club: columns are the map's y extent, rows its x extent.
    static Bar* setBar(int columns, int rows, int level) {
        auto* bar = new Bar();
        bar->col = columns;
        bar->row = rows;
        bar->sceneLevel = level;
        MapLogic::create()->setMyBar(bar);
        return bar;
    }
    // A record of the code with its configuration row (autoreleased).
    static Building* building(const std::string& code, int id) {
        auto* b = new Building();
        b->autorelease();
        b->id = id;
        b->code = code;
        if (const BuildConfig* row = ConfigLogic::create()->getBuildConfigByCode(code)) b->config = *row;
        return b;
    }

    // Shows a friend's club from now on (the next club scene is a visit).
    static void visitFriend() { Global::instance()->shownOwnerId = kFriendId; }

    // A new club scene on screen, entered; its garbage counts as read (none), so showing it sends no
    // "getGarbages".
    GameScene* showClub() {
        engine::RefPtr<engine::Dictionary> none(engine::Dictionary::create());
        none->setObject(engine::String::create("0"), "ret");
        SocialLogic::create()->loadGarageOver(none.get(), Global::instance()->shownOwnerId);
        GameScene* club = GameScene::playNewGame();
        director()->replaceScene(club);
        step(1.0f / 60);
        return club;
    }
    static MapRootLayer* mapRoot() { return Global::instance()->mapRootLayer; }
};
