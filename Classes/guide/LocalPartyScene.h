// The new-player guide's scripted local party: a room read from "LocalPartyData.plist", run on the device.
#pragma once

#include <string>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

// The data file holds "Scene", "Drink" and "PickItem", each a JSON text whose "p" carries the data. A file
// that fails checkRoom builds nothing: the scene returns to the club once it shows.
class LocalPartyScene : public engine::Layer {
public:
    static constexpr const char* kDataFile = "LocalPartyData.plist";
    static constexpr int kMapTag = 21001;
    static constexpr int kMainUIZ = 9999;

    ~LocalPartyScene() override;
    // The shipped data file's room.
    static LocalPartyScene* create();
    // The room of that data (tests).
    static LocalPartyScene* createWith(engine::Dictionary* data);
    static engine::Scene* scene();
    bool initWith(engine::Dictionary* data);
    void loadPartyUI();
    void loadMapScene();
    // During the guide, step 7 starts; a refused room goes back to the club.
    void onEnter() override;

    // Empty when the data can be built; else why not. Checks the three entries, the room's size (1 to 36
    // tiles a side) and scene level (1 to 4), every furniture row (a known code, whole numbers, its
    // footprint inside the room, a door, wall and floor in use), every guest row (a figure, whole numbers,
    // a tile inside the room), the drinks and the pick-up codes.
    static std::string checkRoom(const engine::Dictionary* data);
    bool isRefused() const { return m_refused; }
    engine::Dictionary* getData() const { return m_data.get(); }

private:
    engine::RefPtr<engine::Dictionary> m_data;
    bool m_refused = false;
};
