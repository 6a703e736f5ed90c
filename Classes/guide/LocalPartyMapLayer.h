// The local party's visible room: background, tile map with its floor and wall, the door and the item layer;
// the scene and the guide reach the item layer through it.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

class Bar;
class GameMap;
class LocalPartyItemLayer;

// Children at the default z in this order: the background, the tile map (tag 101), the door, the item
// layer (tag 301). The map does not scroll: touches are taken and do nothing.
class LocalPartyMapLayer : public engine::Layer {
public:
    static constexpr int kGameMapTag = 101;
    static constexpr int kItemLayerTag = 301;

    LocalPartyMapLayer();
    ~LocalPartyMapLayer() override;
    // The room checked beforehand (LocalPartyScene::checkRoom); returned whatever initWith gave.
    static LocalPartyMapLayer* createWith(Bar* bar);
    bool initWith(Bar* bar);
    static LocalPartyMapLayer* myLayer() { return s_myLayer; }

    GameMap* getGameMap() const;
    LocalPartyItemLayer* getPartyItemLayer() const;
    Bar* getBar() const { return m_bar.get(); }
    int getMapWidth() const { return m_mapWidth; }
    int getMapHeight() const { return m_mapHeight; }

    void addOtherRole(engine::Array* players);
    void addDrinkButton(engine::Array* drinks);
    void addDrinkPickItem(engine::Array* codes);
    void initPartyItem(engine::Array*) {}
    void updateMapLayerPoint(const engine::Point& delta);

private:
    static LocalPartyMapLayer* s_myLayer;
    engine::RefPtr<Bar> m_bar;
    int m_mapWidth = 0;
    int m_mapHeight = 0;
};
