// A player session whose older party hub has entered an empty room of the test party server as player 10001.
#pragma once

#include <gtest/gtest.h>

#include "PartyServer.h"
#include "engine/core/Ref.h"
#include "party_legacy/PartyScene.h"
#include "party_legacy/PartyTransaction.h"
#include "shell/hub/Global.h"
#include "support/PlayerSession.h"
#include "support/Pump.h"

// Answers the hub's enter request with an empty room and drains it, the clock still, until the hub built it.
inline bool answerWithEmptyRoom(PartyServer& party, PartyScene* hub) {
    return party.push(103, R"({"players":[],"col":"28","row":"24","sceneLevel":"3","builds":[]})") &&
           pumpUntil(
               [&] {
                   hub->reloadJoinMessage();
                   return hub->getClient()->getInitState() == 2;
               },
               10, 0);
}

class LegacyPartyRoomTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_GT(party.start(), 0);
        Global* own = Global::instance();
        own->ownPlayer.id = 10001;
        own->ownPlayer.nickname = "夜店老板";
        own->ownUserId = "10001";
        hub = PartyScene::createWithPartyId("127.0.0.1", party.port(), 7301);
        director()->getRunningScene()->addChild(hub);
        held = hub;
        // Entered once the join went out and the server answered it with an empty room; the clock does not
        // move.
        ASSERT_TRUE(pumpUntil(
            [&] {
                hub->reloadJoinMessage();
                return party.frames().size() >= 1;
            },
            10, 0));
        ASSERT_TRUE(answerWithEmptyRoom(party, hub));
    }
    void TearDown() override {
        held = nullptr;
        PlayerSessionTest::TearDown();
        party.stop();
    }

    PartyServer party;
    PartyScene* hub = nullptr;
    engine::RefPtr<PartyScene> held;
};
