// The shown club's size and premises level, and the requests that enlarge the land or move the club.
#pragma once

#include "club/Bar.h"
#include "shell/hub/BaseLogic.h"
#include "shell/hub/Singleton.h"

namespace engine {
class Dictionary;
}

class MapLogic : public BaseLogic, public Singleton<MapLogic> {
public:
    // The one instance of the run, built on first call (not autoreleased).
    static MapLogic* create();

    Bar* getMyBar() const { return m_bar.get(); }
    // Takes over the caller's reference to the new record and releases the record held before.
    void setMyBar(Bar* bar);
    // Asks the player to confirm enlarging the land to columns x rows for the land row's coins.
    void landLevelUp(int columns, int rows);
    // The reply to moving the club to the next premises level; 114 tells the level the move needs.
    void sceneLevelUpOver(const engine::Dictionary* reply);

    // Set while an enlargement request is on its way; a further one does nothing meanwhile. The
    // not-enough-coins command clears it.
    bool landLevelUpPending = false;

private:
    friend class Singleton<MapLogic>;
    MapLogic() = default;
    ~MapLogic() override = default;

    engine::RefPtr<Bar> m_bar;
};
