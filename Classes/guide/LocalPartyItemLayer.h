// What stands on the local party's map: furniture, the own figure and the guests, pick-ups; the walkable
// grid's marks, the tile index, drinks on the bar counters, wandering, dancing and the dance-floor lights.
#pragma once

#include <string>

#include "club/LightShow.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

class Building;
class LocalPartyItemObject;
class LocalPartyRoleNode;

// Grid marks: 1 blocked by furniture, 2 dance floor ("dance" furniture whose code begins with "wc"):
// walkable, and figures standing there dance. A mark outside the grid is not written. The tile index maps
// "x,y" to the id ("%d") of the furniture covering it, leaving out what hangs on a wall.
class LocalPartyItemLayer : public engine::Layer {
public:
    static constexpr float kLightSeconds = 0.1f;
    static constexpr float kDanceSeconds = 1.0f;
    static constexpr float kWanderSeconds = 5.0f;
    static constexpr int kBandWidth = 3;
    static constexpr int kOwnTag = 10001;
    static constexpr int kPickUpZ = 9999999;
    static constexpr int kDragPoints = 10;
    // Random draws of a free tile before a seated guest takes the first free one in grid order.
    static constexpr int kFreeTileDraws = 64;
    static constexpr const char* kOwnFigure = "nplayer01";
    static constexpr const char* kOwnName = "我";

    LocalPartyItemLayer();
    ~LocalPartyItemLayer() override;
    static LocalPartyItemLayer* create(engine::Array* builds);
    bool init(engine::Array* builds);

    void initBuilding(engine::Array* builds);
    void updateMapInfo(Building* build);
    void initRole();
    void addOtherRole(engine::Array* players);
    void addDrink(engine::Array* drinks);
    void setPickUpItemArr(engine::Array* codes);
    void messageRecvSellDrinkOk(engine::Ref* object);
    void pickUpItem(engine::Array* codes);

    bool isCanMove(const engine::Point& tile) const;
    void checkChair(const engine::Point& tile);
    LocalPartyItemObject* getItemBuilding(int id) const;
    void actionMoveRole();
    void sitdownToMoveon();
    void checkRoleDance(float dt = 0);

    void ccTouchesBegan(const engine::TouchSet& touches, engine::Event* event) override;
    void ccTouchesEnded(const engine::TouchSet& touches, engine::Event* event) override;

    // One light-show tick.
    void update(float dt) override;
    void initAnimationInfo();
    void setNormalAnimationFlag();
    const LightShow& getLightShow() const { return m_lights; }

    LocalPartyRoleNode* getOwnRole() const { return m_own; }
    engine::Array* getGuests() const { return m_guests.get(); }
    engine::Array* getPickUpItemArr() const { return m_pickUps.get(); }
    engine::Dictionary* getTileIndex() const { return m_tiles.get(); }
    // The grid's mark at the tile; 1 outside it.
    int gridValue(int x, int y) const;

private:
    LightShow::Grid lightGrid() const;
    // A free tile for a seated guest to walk to, other than its own tile and its last goal.
    bool freeTileFor(const LocalPartyRoleNode* guest, engine::Point& tile) const;

    engine::RefPtr<engine::Dictionary> m_tiles;
    LocalPartyRoleNode* m_own = nullptr;  // a child
    engine::RefPtr<engine::Array> m_guests;
    engine::RefPtr<engine::Array> m_pickUps;
    engine::Point m_touchStart;
    LightShow m_lights{kBandWidth};
};
