// The map node of one piece of ordinary furniture: skin, footprint, placement, decoration actions and depth.
#pragma once

#include <string>
#include <vector>

#include "club/Building.h"
#include "engine/scene/Layer.h"

namespace engine {
class AnimationManager;
class Touch;
class Event;
}  // namespace engine

class ItemObject final : public engine::Layer {
public:
    ItemObject() = default;
    ~ItemObject() override;
    static ItemObject* create();
    bool init() override;

    static constexpr int kTouchPriority = 2;
    static constexpr float kTapTravel = 9.0f;
    static constexpr int kDragZ = 100000;
    static constexpr int kGuideTag = 654321;
    // The door's drop point lies this share of the window height below the door (155 / 768).
    static constexpr float kDoorDrop = 0.20182292f;
    static constexpr const char* kMisplacedText = "存在未摆放正确的家具";
    static constexpr const char* kTreasureBowl = "zs_treasureBowl";
    static constexpr const char* kGuideChair = "sf3";

    // Node of a server record as a club is read: placed on its tile, tiles marked, depth set, and a
    // child of the item layer.
    void initialize(Building* building);
    // Node of a record taken out of the depot in decoration mode: at the door (floating) or on its tile.
    void initialize(Building* building, bool atDoor, bool withoutCentring);
    // Node of a new purchase from the decoration shop: floating at the door.
    void initialize(const BuildConfig& row, bool withoutCentring);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // ---- decoration actions ----
    void rotate();
    void pack();
    void sale();
    void cancel();
    // Whether the item may leave the club (storing, or selling when selling is true); else a box says why.
    bool isPackOrSale(bool selling);
    // The same rule without a box.
    bool isRecover();
    // The table's message when the item is the last of its essential kind, else null.
    const char* lastEssentialText(bool selling) const;

    // ---- geometry ----
    // Tile under a point of the map root's space.
    engine::Point getTiled(const engine::Point& point) const;
    // Whether the item fits with its anchor on the tile (a wall item first turns along its wall).
    bool isPutDown(const engine::Point& tile);
    // Writes the value (0 free, 1 occupied; 2 for a "wc" dance floor) into the covered tiles.
    void setTiledCollideType(const engine::Point& tile, int value);
    // Places the skin on the tile.
    void reviseItemPosition(const engine::Point& tile);
    // Depth of the item on the tile, applied by the item layer.
    int resetZorder(const engine::Point& tile);
    // A wall item touching a wall turns along it.
    void wallItemAutoRotate(const engine::Point& tile);
    // Sets the facing and the footprint that goes with it.
    void setDire(int facing);
    // The touch rectangle in the map root's space.
    engine::Rect getCollisionRect() const;

    // ---- animations ----
    void setItemAnimation();
    void setPuttingAnimation();
    // Plays the idle effect once after the light show flagged it.
    void update(float dt) override;
    // The column pattern's light at the anchor column: "%d%d" of columns c - 1 and c.
    void updateAnimations(const std::vector<int>& columns);
    // The grid pattern's light at the anchor: "%d%d%d%d" of (c-1, r-1), (c-1, r), (c, r-1), (c, r).
    void updateAnimationsWithY(const std::vector<std::vector<int>>& grid);

    void createMenu(const engine::Point& point);
    void removeMenu();
    // A broken record shows the damage marker.
    void loadDestroyObject();
    // While the guide runs, the guide's chair placed posts "GUIDE_CHAIR_PUTOK".
    void postNotifityWithGuide();
    // "itemobject_click_drop": the bowl's payout items fly out as pick-ups.
    void clickTreasureBowlCallback(engine::Ref* object);
    // Money hints whose particles have stopped leave the node.
    void removeTreasureBowlEffect();

    engine::Node* skin() const { return m_skin.get(); }
    engine::Node* footprint() const { return m_footprint.get(); }
    engine::AnimationManager* skinAnimation() const { return m_skinManager.get(); }
    engine::AnimationManager* footprintAnimation() const { return m_footprintManager.get(); }
    engine::Array* getEffects() const { return m_effects.get(); }

    bool inMisplacedList = false;
    engine::RefPtr<Building> building;
    int onWall = 0;
    std::string type;
    std::string code;
    int id = Building::kUnsavedId;
    int clientId = 0;  // a new purchase's temporary id (Screens::takeClientTempId)
    int del = 0, oldPack = 0, dire = 0;
    int packValue = 0;  // the record's "pack": 1 in the depot (pack() is the action)
    int sellPrice = 0, degree = 0, buytype = 0, price = 0;
    int width = 0, height = 0;
    int footprintCols = 0, footprintRows = 0;
    engine::Point tile{-1, -1};
    int state = 0;  // 0 floating, 1 placed, 2 stored, 3 sold or cancelled
    bool idleEffectPending = false;
    bool soldFromStorage = false;
    int rectWidth = 0, rectHeight = 0, rectOrigin = 0;
    engine::Point touchStart;
    bool moved = false;
    bool guideChairPlaced = false;
    std::string lastAnimation;           // the skin animation asked for last
    std::string lastFootprintAnimation;  // the footprint animation asked for last

private:
    // Copies what the node shows of the configuration row.
    void takeRow(const BuildConfig& row);
    // Every covered tile lies in the map and is free for the item's kind (no wall turn).
    bool fitsAt(const engine::Point& tile) const;
    // Reads the skin "%s.ccbi" of the row's skin code and the footprint "%dx%d.ccbi"; a missing layout
    // leaves an empty node in its place (logged), so the item still stands and can be moved.
    void readLayouts(const BuildConfig& row);
    void playSkin(const std::string& name);
    void playFootprint(const std::string& name);
    // Joins the item layer of the hub at its depth.
    void joinLayer();
    void addToMisplaced();
    void leaveMisplaced();
    // The skin's drop point at the door (floating purchases and depot items).
    engine::Point doorPoint() const;
    void centreCamera();
    void closeMenu();
    // Detaches from the item layer; may release this, so members are not touched after.
    void leaveLayer();

    engine::RefPtr<engine::Node> m_skin;
    engine::RefPtr<engine::Node> m_footprint;
    engine::RefPtr<engine::AnimationManager> m_skinManager;
    engine::RefPtr<engine::AnimationManager> m_footprintManager;
    engine::RefPtr<engine::Array> m_effects;
    BuildConfig m_row;
    bool m_observesBowl = false;
};
