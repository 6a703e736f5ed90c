// A player session whose older party hub has entered a room of the test party server as player 10001.
#pragma once

#include <gtest/gtest.h>

#include "PartyServer.h"
#include "engine/core/Ref.h"
#include "party_legacy/PartyScene.h"
#include "shell/hub/Global.h"
#include "support/PlayerSession.h"
#include "support/Pump.h"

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
        // Entered once the join went out; the clock does not move.
        ASSERT_TRUE(pumpUntil(
            [&] {
                hub->reloadJoinMessage();
                return party.frames().size() >= 1;
            },
            10, 0));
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
