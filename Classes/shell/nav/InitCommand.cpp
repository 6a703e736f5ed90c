// Start-up creation of the command observers and of what the request layer does with shared reply fields.
#include "shell/nav/InitCommand.h"

#include <cstdint>
#include <string>

#include "club/MapCommand.h"
#include "data/PingLogic.h"
#include "data/PlayerLogic.h"
#include "data/PlayerRes.h"
#include "drinks/DrinkLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "guide/TaskLogic.h"
#include "net/ReplyValues.h"
#include "net/Transaction.h"
#include "shell/hub/Global.h"
#include "shell/nav/MsgCommand.h"
#include "social/ScrollLabelCommand.h"
#include "social/ScrollLabelTTF.h"
#include "social/SocialLogic.h"

namespace {

// "t": the server clock, in 64-bit seconds; 0 (or no number) changes nothing.
void takeServerTime(engine::Ref* value) {
    const auto* text = dynamic_cast<const engine::String*>(value);
    const std::int64_t time = ReplyValues::integer64Of(text ? text->getString() : std::string());
    if (time != 0) Global::instance()->serverTime = time;
}

// "hp": a change of the own stamina, not a level; the empty text changes nothing.
void takeStamina(engine::Ref* value) {
    const auto* change = dynamic_cast<const engine::String*>(value);
    if (!change || change->getString().empty()) return;
    int& hp = Global::instance()->ownPlayer.res.hp;
    hp = ReplyValues::sum(hp, ReplyValues::integer64Of(change->getString()));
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
    Transaction::onReplyField(
        "d", [](engine::Ref* value) { DrinkLogic::create()->applySales(dynamic_cast<const engine::Array*>(value)); });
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
    // The broadcast queue shows its broadcasts through the horn marquee.
    ScrollLabelCommand::setMarqueeMaker(&ScrollLabelTTF::createForQueue);
    // The social service answers the friends and mail windows' posts from the start.
    SocialLogic::create();
}
