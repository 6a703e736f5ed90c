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

    // Keys of the shown club's undamaged placed items, which a visitor may damage.
    engine::Array* getAllBuildIDs() const;
    int getBrokenCount() const { return m_brokenCount; }
    int ownCount() const { return static_cast<int>(m_ownBuildings->count()); }
    int candidateCount() const { return static_cast<int>(m_candidateBuildings->count()); }
    // Drops every record (a new session).
    void reset();

    // Set once the own furniture was read since the last login; the logout paths clear it.
    bool loaded = false;

private:
    friend class Singleton<BuildLogic>;
    BuildLogic();
    ~BuildLogic() override = default;

    engine::RefPtr<engine::Dictionary> m_ownBuildings;  // server id -> Building
    // server id -> Building of every ordinary (and stored structural) item of each club read.
    engine::RefPtr<engine::Dictionary> m_shownBuildings;
    // server id -> Building of the shown club's undamaged placed ordinary items.
    engine::RefPtr<engine::Dictionary> m_candidateBuildings;
    int m_brokenCount = 0;
};
