// The layer of the party room on which the furniture and the avatars stand; it turns taps into walks and seats.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "club/LightShow.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

class Building;
class PartyItemObject;
class PartyPlayerObject;
class PartyRole;
class TileGeometry;

// Walking-grid values: 1 blocks, 2 (dance floor, "wc" dance furniture) and 3 ("zs_s21") are walkable. The
// tile table ("x,y" to furniture) leaves out what hangs on a wall. Furniture anchored outside the room is
// left out with a log line; no grid write leaves the grid.
class PartyItemLayer : public engine::Layer {
public:
    static constexpr float kTickSeconds = 0.1f;
    static constexpr int kMarkerZ = 999999;
    static constexpr int kPickUpZ = 9999999;
    static constexpr int kDragPixels = 10;
    static constexpr int kRoleMenuTag = 5001;
    static constexpr int kBandWidth = 4;

    PartyItemLayer();
    ~PartyItemLayer() override;
    static PartyItemLayer* create();
    bool init() override;

    void initBuilding(engine::Array* builds);
    void updateMapInfo(Building* build);
    // The lowest corner of a tile, and the tile under a point, on the room's map.
    static engine::Point reviseItemPosition(const engine::Point& tile);
    static engine::Point getTiled(const engine::Point& point);
    static TileGeometry geometry();
    // The furniture's depth: x * 100 + y * 101, or x + y for dance tiles ("wc") and "zs_s21".
    static int depthOf(const Building* build);

    void addOtherRole(engine::Array* members);
    void newAddOtherRole(PartyPlayerObject* member);
    void removeOtherRole(int uid);
    void moveOtherRole(engine::Dictionary* move);
    void sitdownToChair(int furnitureId, int uid, int seat);
    void roleMove(PartyRole* role, const engine::Point& tile);
    PartyRole* getRoleById(int uid) const;
    PartyItemObject* getItemById(int furnitureId) const;

    void addMsgToRole(const std::string& text, int uid, int kind);
    void addVoiceToRole(const std::string& file, int uid, float seconds, bool isPublic);
    void pickUpItem(engine::Array* codes);
    // One collectable per code, scattered around the lower middle of the screen (the older hub's party points).
    void pickUpAllItem(engine::Array* codes);
    void addDrink(engine::Array* drinks, bool update);
    void startDrinkCoolDown(int seconds);
    void addArrow(PartyItemObject* furniture);
    void removeArrow();
    void addTouchP(const engine::Point& point);
    void closeRoleUI();
    // A depth pass over the furniture through its sorting records (nothing calls it: the live room keeps
    // the depths the furniture was placed with): z orders from 1000 on, by each record's depth key on the
    // room's map; party furniture takes no part in the footprint-overlap pass.
    void reorderItemVec();

    void select_target(engine::Ref* uid);
    void messageRecvSellDrinkOk(engine::Ref* purchase);
    void messageRecvCancel(engine::Ref*) {}

    // One light-show tick over the dance floor (the band four rows wide).
    void update(float dt) override;

    // Adding, removing or moving a furniture piece in depth changes the list the light show walks;
    // avatars do not.
    using engine::Layer::addChild;
    void addChild(engine::Node* child, int zOrder, int tag) override;
    void removeChild(engine::Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void reorderChild(engine::Node* child, int zOrder) override;
    const LightShow& getLightShow() const { return m_lights; }
    void ccTouchesBegan(const engine::TouchSet& touches, engine::Event* event) override;
    void ccTouchesEnded(const engine::TouchSet& touches, engine::Event* event) override;

    PartyRole* getOwnRole() const { return m_ownRole; }
    Building* furnitureAt(int x, int y) const;
    engine::Dictionary* getBarCounters() const { return m_barCounters.get(); }

private:
    // One collectable per item code, each sent from where placeOf() says.
    void forEachPickUp(engine::Array* codes, const std::function<engine::Point()>& placeOf);

    engine::RefPtr<engine::Dictionary> m_tiles;
    LightShow m_lights{kBandWidth};
    engine::RefPtr<engine::Array> m_builds;
    PartyRole* m_ownRole = nullptr;  // a child of this layer or of a furniture picture
    engine::Point m_touchStart;
    bool m_roleMenuOpen = false;
    engine::RefPtr<engine::Dictionary> m_barCounters;
    engine::Node* m_arrow = nullptr;   // a child, made once
    engine::Node* m_marker = nullptr;  // a child, replaced on each tap
    // The furniture among the children, in child order: each tick walked every child and its avatars
    // with a cast.
    const std::vector<PartyItemObject*>& pieces();
    std::vector<PartyItemObject*> m_pieces;
    bool m_piecesKnown = false;
};
