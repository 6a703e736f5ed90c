// The social service's party invitations and the operations other subsystems reach.
#include "social/SocialLogic.h"

#include "data/ReplyValues.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"

SocialLogic* SocialLogic::create() { return instance(); }

SocialLogic::SocialLogic() {
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(SocialLogic::partyInvite), "PARTYINVITE", nullptr);
    center->addObserver(this, callfuncO_selector(SocialLogic::partyCancelInvite), "PARTYINVITE_CANCEL", nullptr);
}

SocialLogic::~SocialLogic() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

// The invitation box keeps its objects alive until it goes, so the handlers only read the invitation.
void SocialLogic::partyInvite(engine::Ref* object) {
    auto* invitation = dynamic_cast<engine::Dictionary*>(object);
    removePartyInvites(ReplyValues::integer(invitation, "id"));
    // Joining the party "partyID" without a password waits for PartyLogic::joinParty.
}

void SocialLogic::partyCancelInvite(engine::Ref* object) {
    removePartyInvites(ReplyValues::integer(dynamic_cast<engine::Dictionary*>(object), "id"));
}

void SocialLogic::removePartyInvites(int) {
    partyInviteOpen = false;
    // Waits for its request class: "removePartyInvites" with "id"; the reply is not read.
}

void SocialLogic::employeeTakeOver(const engine::Dictionary*, int) {
    // Waits for its request class ("employeeTake"); the famous DJ (post 1) then sets the hub's guest
    // interval to 1.0 and PingLogic::crowdBoost to 300 together.
}

void SocialLogic::sendBroad(const std::string&, int, const std::string&, bool) {
    // Waits for its request class: "broadcast" with "msg", "addInfo" and "msgType".
}

void SocialLogic::getRandApple() {
    // Waits for its request class: "takeApple"; its reply calls ItemLogic::replaceItemCallBack.
}
