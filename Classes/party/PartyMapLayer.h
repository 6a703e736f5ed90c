// The party room's world: the host's premises picture, tile map, door and rims, and the item layer, panned and pinched.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

class Bar;
class GameMap;
class PartyItemLayer;

// Its children sit at z 0 in building order: the background holder, the tile map (tag 101), the door, the
// rims, the item layer (tag 301). The layer's own anchor is (0, 0); pans keep the picture over the window.
// Everything in the room reaches the map through myLayer(), which goes null when the layer is destroyed.
class PartyMapLayer : public engine::Layer {
public:
    static constexpr int kGameMapTag = 101;
    static constexpr int kItemLayerTag = 301;
    static constexpr float kLargestScale = 1.5f;

    PartyMapLayer();
    ~PartyMapLayer() override;
    // Null only when the engine layer cannot initialise.
    static PartyMapLayer* createWith(Bar* bar);
    bool initWith(Bar* bar);
    static PartyMapLayer* myLayer() { return s_myLayer; }

    GameMap* getGameMap() const;
    PartyItemLayer* getPartyItemLayer() const;
    Bar* getBar() const { return m_bar.get(); }
    // Player id to PartyRole.
    engine::Dictionary* getRoles() const { return m_roles.get(); }

    // From the map's top corner to the corner of a side n tiles long.
    engine::Point getOffsetPostionByMap(int n) const;
    void updateMapLayerPoint(const engine::Point& delta);
    void init_scale();

    void ccTouchesBegan(const engine::TouchSet& touches, engine::Event* event) override;
    void ccTouchesMoved(const engine::TouchSet& touches, engine::Event* event) override;
    void ccTouchesEnded(const engine::TouchSet& touches, engine::Event* event) override;

    int getMapWidth() const { return m_mapWidth; }
    int getMapHeight() const { return m_mapHeight; }
    float getMinScale() const { return m_minScale; }
    float getMaxScale() const { return m_maxScale; }
    float getLastDistance() const { return m_lastDistance; }

private:
    void initBackground(int level);
    void initTileMap(int level);
    void initDoor();
    void initRim();
    // The nearest position at which the picture, at scale s, still covers the window.
    engine::Point clamp(const engine::Point& p, float s) const;
    void resetTouches();

    static PartyMapLayer* s_myLayer;

    int m_mapWidth = 0;
    int m_mapHeight = 0;
    float m_scale = 1.0f;
    float m_maxScale = kLargestScale;
    float m_minScale = 1.0f;
    float m_previousScale = 1.0f;
    engine::Point m_first;
    engine::Point m_second;
    float m_lastDistance = 0;  // 0: no pinch under way
    engine::RefPtr<Bar> m_bar;
    engine::RefPtr<engine::Dictionary> m_roles;
};
