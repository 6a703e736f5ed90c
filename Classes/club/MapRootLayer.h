// The club map layer that moves and zooms: premises picture, tile map, door, rims, item layer and buttons.
#pragma once

#include <vector>

#include "club/MapRoot.h"
#include "engine/core/Array.h"
#include "engine/ui/Control.h"

namespace engine {
class ControlButton;
class Sprite;
}  // namespace engine

class Door;
class GameMap;
class ItemObjectLayer;
class ItemObjectManager;

// Sets the map geometry in the hub (tile size, map size in tiles). The own club has the enlarge and
// change-premises buttons; the pan and zoom layer is its last child.
class MapRootLayer : public MapRoot {
public:
    // Background scale by scene level 1 to 4 (any other level takes level 1's).
    static float backgroundScale(int sceneLevel);
    static constexpr int kButtonZ = 1;
    static constexpr int kItemLayerZ = 1;

    MapRootLayer();
    ~MapRootLayer() override;
    static MapRootLayer* create();

    bool init() override;
    // The change tracker's step (the club scene calls it every 0.1 s).
    void update(float dt) override;

    // From the map's top corner to the corner of a side n tiles long: (n x tw / 2, (n - 1) x th / 2 + th).
    engine::Point getOffsetPostionByMap(int n) const;
    // Decoration mode hides both buttons.
    void setButtonVisible(bool visible);
    // Moves the map over 0.5 s, clamped, so that the layer point comes under the window point.
    void switchingLens(const engine::Point& layerPoint, const engine::Point& screenPoint) override;

    void onExtensionHouseBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // Ignored while the new-player guide runs; opens the premises browser with the button disabled.
    void onReplaceHouseBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // The tile map grew by one row or column: the rims follow and the buttons go to the other front corner.
    void onExtensionHouseSuccess() override;
    // "REPLACE_HOUSE_SUCCESS": the moving sound, then the own player record is read again, whose reply
    // builds the club anew on the new premises.
    void replaceHouseSuccessCallBack(engine::Ref* object);
    // Shows the wall rims unless the wall shown is "wall18", "wall19" or "wall21" (after each wall change).
    void setWallRimVisible() override;
    // The premises browser gives the change-premises button back when it moves or closes.
    void enableReplaceHouseButton() override;

    GameMap* getGameMap() const { return m_map; }
    Door* getDoor() const { return m_door; }
    ItemObjectLayer* getItemLayer() const { return m_itemLayer; }
    ItemObjectManager* getItemObjectManager() const { return m_manager.get(); }
    engine::ControlButton* getExtensionButton() const { return m_extensionButton; }
    engine::ControlButton* getReplaceButton() const { return m_replaceButton; }
    engine::Node* landExpansionButton() const override;
    engine::Node* moveHouseButton() const override;
    float getBackgroundWidth() const override { return m_backgroundWidth; }
    float getBackgroundHeight() const override { return m_backgroundHeight; }
    const std::vector<engine::Sprite*>& getBackground() const { return m_background; }
    engine::Sprite* getLeftWallRim() const { return m_leftWallRim; }
    engine::Sprite* getRightWallRim() const { return m_rightWallRim; }
    engine::Array* getLeftFloorRim() const { return m_leftFloorRim.get(); }
    engine::Array* getRightFloorRim() const { return m_rightFloorRim.get(); }
    engine::Array* getLeftWallUpRim() const { return m_leftWallUpRim.get(); }
    engine::Array* getRightWallUpRim() const { return m_rightWallUpRim.get(); }

private:
    void initGameBackGround(int sceneLevel);
    void createWallRim();
    void setWallRimPosition();
    void createFloorRim();
    void clearFloorRim();
    void createWallUpRim();
    void clearWallUpRim();
    void createButtons();
    // The enlarge button at the front corner of the side flag (left: the y side, right: the x side).
    void placeExtensionButton();
    // A rim sprite "kN.png" (anchor (0, 1)) added to the layer and the list.
    void addRim(engine::Array* list, const char* picture, const engine::Point& at);
    static void clearRim(engine::Array* list);
    int xExtent() const;
    int yExtent() const;
    engine::Point mapPosition() const;

    GameMap* m_map = nullptr;  // children of this layer
    Door* m_door = nullptr;
    ItemObjectLayer* m_itemLayer = nullptr;
    engine::RefPtr<ItemObjectManager> m_manager;
    bool m_buttonOnLeft = true;
    engine::ControlButton* m_extensionButton = nullptr;  // own club only; children
    engine::ControlButton* m_replaceButton = nullptr;
    std::vector<engine::Sprite*> m_background;       // children, index 0 to 3
    engine::Sprite* m_leftWallRim = nullptr;         // "k5.png"
    engine::Sprite* m_rightWallRim = nullptr;        // "k6.png"
    engine::RefPtr<engine::Array> m_leftFloorRim;    // "k3.png" along the left front edge
    engine::RefPtr<engine::Array> m_rightFloorRim;   // "k4.png" along the right front edge
    engine::RefPtr<engine::Array> m_leftWallUpRim;   // "k4.png" along the left wall
    engine::RefPtr<engine::Array> m_rightWallUpRim;  // "k3.png" along the right wall
    float m_backgroundWidth = 0;
    float m_backgroundHeight = 0;
};
