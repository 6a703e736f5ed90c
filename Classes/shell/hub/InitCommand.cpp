// Start-up creation of the command observers and of what the request layer does with shared reply fields.
#include "shell/hub/InitCommand.h"

#include <cstdlib>
#include <limits>
#include <string>

#include "club/MapCommand.h"
#include "data/PingLogic.h"
#include "data/PlayerLogic.h"
#include "data/PlayerRes.h"
#include "drinks/DrinkLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "net/Transaction.h"
#include "shell/hub/Global.h"
#include "shell/hub/MsgCommand.h"

namespace {

// "t": the server clock. A clock beyond the int range is no clock of this server: it is left alone
// rather than wrapped, and 0 (or no number) changes nothing.
void takeServerTime(engine::Ref* value) {
    const auto* text = dynamic_cast<const engine::String*>(value);
    const long time = std::strtol(text ? text->getString().c_str() : "", nullptr, 10);
    if (time != 0 && time >= std::numeric_limits<int>::min() && time <= std::numeric_limits<int>::max())
        Global::instance()->serverTime = static_cast<int>(time);
}

// "hp": a change of the own stamina, not a level; the empty text changes nothing.
void takeStamina(engine::Ref* value) {
    const auto* change = dynamic_cast<const engine::String*>(value);
    if (change && !change->getString().empty()) Global::instance()->ownPlayer.res.hp += change->intValue();
}

// "r": resource changes, applied by the player logic.
void takeResources(engine::Ref* value) {
    if (const auto* changes = dynamic_cast<const engine::Dictionary*>(value)) {
        PlayerLogic* logic = PlayerLogic::create();
        logic->resourceChange(logic->dict2Res(changes).get());
    }
}

// The layer knows neither the hub nor the logic: it learns here, in the order the fields are applied,
// what each shared reply field does, and who reacts to a session in doubt.
void joinRequestLayer() {
    Transaction::onReplyField("t", takeServerTime);
    Transaction::onReplyField("hp", takeStamina);
    Transaction::onReplyField("r", takeResources);
    Transaction::onReplyField("d", [](engine::Ref* value) {
        DrinkLogic::create()->applySales(dynamic_cast<const engine::Array*>(value));
    });
    Transaction::onSessionLost("heartbeat", [] { PingLogic::create()->overUpdate(); });
    Transaction::onSessionLost("login guards", [] {
        PlayerLogic* logic = PlayerLogic::create();
        logic->loginPending = false;
        logic->billPending = false;
    });
}

}  // namespace

InitCommand* InitCommand::create() { return instance(); }

InitCommand::InitCommand() {
    MapCommand::create();
    MsgCommand::create();
    joinRequestLayer();
}
