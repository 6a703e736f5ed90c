// The social service: what the player does with other players over the game server.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "shell/hub/Singleton.h"

namespace engine {
class Dictionary;
}

class SocialLogic : public engine::Ref, public Singleton<SocialLogic> {
public:
    // The one instance of the run, built on first call (not autoreleased); it observes the party
    // invitation answers from then on.
    static SocialLogic* create();

    // "PARTYINVITE" (the invitation {"id", "partyID"}): ends the invitation and joins the party.
    void partyInvite(engine::Ref* object);
    // "PARTYINVITE_CANCEL" (the invitation): ends the invitation.
    void partyCancelInvite(engine::Ref* object);
    // Clears the invitation-box flag and tells the server the invitation is answered.
    void removePartyInvites(int id);
    // The reply to collecting a staff post's reward; the famous DJ draws a crowd.
    void employeeTakeOver(const engine::Dictionary* reply, int post);
    // Sends a horn broadcast of a kind, with its extra text; plain sends the text without the name.
    void sendBroad(const std::string& text, int type, const std::string& extra, bool plain);
    // Uses a wishing card on the bonus machine ("takeApple").
    void getRandApple();

    // Set while a party invitation box waits for an answer; no further box is shown meanwhile.
    bool partyInviteOpen = false;

private:
    friend class Singleton<SocialLogic>;
    SocialLogic();
    ~SocialLogic() override;
};
