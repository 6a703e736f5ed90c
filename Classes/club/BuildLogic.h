// The club's furniture: the own furniture by server id and the requests that read and write furniture.
#pragma once

#include <string>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "shell/hub/BaseLogic.h"
#include "shell/hub/Singleton.h"

class Building;

class BuildLogic : public BaseLogic, public Singleton<BuildLogic> {
public:
    // The one instance of the run, built on first call (not autoreleased).
    static BuildLogic* create();
    // Installs the handler of every reply of the requests this logic sends; the shell runs it once at start-up.
    static void installReplies();

    // Stores the record in the own furniture under its server id and tells the change tracker that a
    // save finished.
    void putBuild(Building* building);
    // The own furniture record of a server id, or null.
    Building* getBuildByID(int id) const;
    // The placed furniture record of a server id in the club on screen, or null.
    Building* getFrientBuildByID(int id) const;
    // Stores the record back into the placed furniture of the club on screen under its server id.
    void putFrinedBuild(Building* building);
    // Shows the furniture of the owner's club: the own club from the kept records once they were read,
    // else "getBuilds" with the owner's id.
    void load(const std::string& ownerId);
    // The reply to reading a club's furniture: builds the records and hands the items to the change
    // tracker; in the own club it shows the login money once.
    void initBuilds(const engine::Dictionary* reply);
    // A record built from one server furniture record ("i", "c", "p", "x", "y", "d", "n", "di"), with
    // the configuration row of its code and whether the viewer (ownId) may repair it (autoreleased).
    static Building* fromServerRecord(const engine::Dictionary* record, int ownId);
    // Walls, floors and doors are structural: an unstored one is the shown club's covering, not an item.
    static bool isStructural(const Building* building);

    // Sends "addBuilds" with the records (in-shop flag 0); while the guide runs they only go into the own
    // furniture. An empty list sends nothing.
    void addBuilds(engine::Array* builds);
    // The mall's purchase of one item into storage: "addBuilds" with one stored entry (in-shop flag 1),
    // refused below the row's unlock level.
    void buyBuild(const std::string& code);
    // The "addBuilds" reply: on "ret" 0 the new records take their server ids; any other code reports and
    // reads the own club again from the server, so no unsaved item stays on the map.
    void addBuildsOver(engine::Dictionary* reply);
    // Sends "saveBuilds" with the records the own furniture knows; nothing while the guide runs or for an
    // empty list. True when the request went out (its reply finishes the save).
    bool saveBuilds(engine::Array* builds);
    // The "saveBuilds" reply: the echo is applied only on "ret" 0; any other code reports and reads the
    // own club again from the server.
    void saveBuildsOver(engine::Dictionary* reply);
    // A write of a decoration's save got no reply its handler sees (the not-enough codes, which the
    // request layer reports, or a lost reply): the save is over, so the own club is read from the server.
    void writeUnanswered() { reloadFromServer(); }
    // Records of the own furniture with the code.
    int getBuildCount(const std::string& code) const;
    // A new empty list (autoreleased).
    engine::Array* getStorage() const { return engine::Array::create(); }

    static constexpr const char* kLevelTooLowText = "需要等级达到%d才能购买";
    static constexpr const char* kBoughtText = "成功购买，%s已放入装修仓库中请查收！";
    static constexpr const char* kNoVipText = "未开通vip，无法购买vip装饰";
    // Guest spawn intervals a club load sets (seconds): at home, with a crowd boost, with hooligans.
    static constexpr float kHomeGuestInterval = 3.0f;
    static constexpr float kBoostedGuestInterval = 1.0f;
    static constexpr float kHooliganGuestInterval = 6.0f;
    // Hooligans that come back with the player at most.
    static constexpr int kMostHooligans = 3;

    // Keys of the shown club's undamaged placed items, which a visitor may damage.
    engine::Array* getAllBuildIDs() const;
    int getBrokenCount() const { return m_brokenCount; }
    // One more broken decoration in the club on screen (a visitor's break, caught or not).
    void countBroken() { ++m_brokenCount; }
    int ownCount() const { return static_cast<int>(m_ownBuildings->count()); }
    int candidateCount() const { return static_cast<int>(m_candidateBuildings->count()); }
    // Drops every record (a new session).
    void reset();

    // Set once the own furniture was read since the last login; the logout paths clear it.
    bool loaded = false;

private:
    friend class Singleton<BuildLogic>;
    // After a refused write: the own records may hold changes the server never took, so the change
    // tracker forgets its changes and the own club is read from the server again.
    void reloadFromServer();
    // In the own club while the guide runs: the guide goes on from its stored step (after a read only when
    // the hub asks for it); outside the guide the older guide is switched off.
    void resumeGuide(bool afterRead);
    // Asks for the garbage of the club on screen ("getGarbages"), outside the guide; when the garbage
    // table holds that club's already, its markers are laid out from the table instead.
    void loadGarbageOfShownClub();
    BuildLogic();
    ~BuildLogic() override = default;

    engine::RefPtr<engine::Dictionary> m_ownBuildings;  // server id -> Building
    // server id -> Building of every ordinary (and stored structural) item of each club read.
    engine::RefPtr<engine::Dictionary> m_shownBuildings;
    // server id -> Building of the shown club's undamaged placed ordinary items.
    engine::RefPtr<engine::Dictionary> m_candidateBuildings;
    int m_brokenCount = 0;
};
