// The party service: party lists, creating, checking and quick-joining parties, entering a room, and the treasure bowl of the room.
#pragma once

#include <string>

#include "shell/hub/Singleton.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class LoadParty;
class Party;

// Requests "searchParty", "searchIdleServer" (creating), "partyCheck" and "fastJoin"; the last two answer
// through joinPartyOK, whose success enters the room the reply names. Only "ret" 0 is a success: the codes
// of the box tables below keep their boxes, any other code shows "系统错误(错误码%d)" and changes nothing.
// A success reply whose "p" is missing, or whose "ip" and "port" are no address to connect to, is a broken
// reply (code 9001): the player stays where they are.
class PartyLogic : public Singleton<PartyLogic> {
public:
    static PartyLogic* create() { return instance(); }
    // Installs the handlers of the party service's requests; once, at start-up.
    static void installReplies();

    // Bowl states of "bowlStatus".
    static constexpr int kBowlTooFewGuests = 1;
    static constexpr int kBowlWaiting = 2;
    static constexpr int kBowlOpen = 3;
    // Players below this level cannot host a party.
    static constexpr int kCreateLevel = 35;

    // The window that receives the party lists; the windows set it when built and clear it when they go.
    void setLoadParty(LoadParty* receiver) { m_loadParty = receiver; }
    LoadParty* getLoadParty() const { return m_loadParty; }

    // A party list: type 1 all, 2 friends', 3 of the city parm, 4 a search for parm. During the guide the
    // scripted party is handed over without a request.
    void loadPartys(int type, const std::string& parm);
    // Creates the player's party (level 35 and a name needed) and enters it.
    void createParty(const Party* party);
    // Checks the password and the room, then enters it. During the guide: the scripted party.
    void joinParty(const std::string& password, int partyId);
    // Joins a party the server picks (-1 from the windows, the room's own number from the room).
    void fastJoin(int id);
    // Leaves the current scene for the loading scene of the party room; false, with the failure box and
    // nothing changed, when the address is no dotted IPv4 or host name or the port is outside 1-65535.
    bool enterParty(const std::string& address, int port, int partyId);

    // Whether the party connection can be pointed at the address and port.
    static bool isPartyAddress(const std::string& address, int port);

    // ---- the treasure bowl of the room the player is in ----
    void bowlClick();
    // The opening time has come: status 3, time 0, "party_bowl_callback" posted.
    void bowlBegin();
    // The bowl keys present in a party-server message; absent keys leave their fields.
    void initBowlData(const engine::Dictionary* message);
    // The clicks not yet reported by a ping; the ping lets go of those it carried once it was written.
    int unsentBowlClicks() const { return m_unsentBowlClicks; }
    void bowlClicksReported(int count);

    int bowlClickCount() const { return m_bowlClickCount; }
    int bowlStatus() const { return m_bowlStatus; }
    int bowlTime() const { return m_bowlTime; }
    int bowlMaxCount() const { return m_bowlMaxCount; }
    int bowlRewardCount() const { return m_bowlRewardCount; }
    int bowlReward() const { return m_bowlReward; }
    int bowlPlayerNum() const { return m_bowlPlayerNum; }

    // The song list of the configuration, for the older party hub.
    engine::Array* getAllPartyMusic() const;

    // ---- reply handlers ----
    void loadPartysOver(engine::Dictionary* reply);
    void createPartyOver(engine::Dictionary* reply);
    void joinPartyOK(engine::Dictionary* reply);

private:
    friend class Singleton<PartyLogic>;
    PartyLogic() = default;

    // The scripted list of the guide: one party "Lumivane" in "武汉市".
    static engine::Array* guideParties();

    bool m_entering = false;  // the guide's scripted party is being entered
    int m_unsentBowlClicks = 0;
    int m_bowlClickCount = 0;
    int m_bowlStatus = 0;
    int m_bowlTime = 0;
    int m_bowlMaxCount = 0;
    int m_bowlRewardCount = 0;
    int m_bowlReward = 0;
    int m_bowlPlayerNum = 0;
    LoadParty* m_loadParty = nullptr;
};
