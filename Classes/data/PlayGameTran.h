// Request "playGame": reports a finished hooligan game.
#pragma once

#include "net/Request.h"

// Sends "jifen", "win", "uc". PlayerLogic::playGameOK reads "p" ("xp", "coins", "win", "uc"); without a
// reply it sees, PlayerLogic::playGameFailed lets the waiting game go.
class PlayGameTran : public RequestTo<PlayGameTran> {
public:
    explicit PlayGameTran(engine::Dictionary* params) : RequestTo("playGame", params) {}
};
