// The club's furniture: the own furniture by server id and the requests that read and write furniture.
#pragma once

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
    // The reply to reading a club's furniture; in the own club it shows the login money once.
    void initBuilds(const engine::Dictionary* reply);

    // Set once the own furniture was read since the last login; the logout paths clear it.
    bool loaded = false;

private:
    friend class Singleton<BuildLogic>;
    BuildLogic();
    ~BuildLogic() override = default;

    engine::RefPtr<engine::Dictionary> m_ownBuildings;  // server id -> Building
    // server id -> Building; filling it when a club's furniture list is read waits for those records.
    engine::RefPtr<engine::Dictionary> m_shownBuildings;
};
