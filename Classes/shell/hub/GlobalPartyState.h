// The hub's party values: whether the player is in a room, the room's flags and the guests asked.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

class GlobalPartyState {
public:
    // The hub's part (Global derives from it); main thread only.
    static GlobalPartyState* get();

    bool inParty = false;
    engine::RefPtr<engine::Dictionary> partyFriendRequests;  // party guests already asked, by player id
    int ownPartyId = 0;
    bool partyDataReady = false;
    bool partyConnected = false;
    // Set by the party room when it ends for these reasons; the next loading layer tells the player and clears them.
    bool kickedOutOfParty = false;
    bool partyNetworkFailure = false;
    bool legacyPartyConnectFailed = false;  // the older party hub could not connect
    int partyDrinksBoughtToday = 0;         // single party drinks bought, counted by the room's 163
};
