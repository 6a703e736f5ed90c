// The layer of the club map that holds furniture, staff, guests, hooligans and markers.
#pragma once

#include <string>
#include <vector>

#include "club/ClubFloor.h"
#include "club/LightShow.h"
#include "club/RoleControllLayer.h"  // getRoleControll returns the crowd itself, not only its ClubCrowd view
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

class ItemObject;
class Neighbor;
namespace engine {
class String;
}

// One staff figure as the layer puts it on the map: on an item's skin (bartender, dancer, DJ) or on the
// layer itself (waiter, bodyguard).
struct StaffFigure {
    enum class Kind { Bartender, Dancer, Dj, Waiter, Bodyguard };
    Kind kind = Kind::Bartender;
    int post = 0;                // the staff post it stands for; 0 for a default figure
    ItemObject* item = nullptr;  // the item whose skin holds it; null for the layer's own figures
    std::string look;            // the animation layout's name
    int tag = 0;                 // 301 on a skin, 30001 the waiter, 30002 the bodyguard
    int z = 0;
    engine::Point position;
    float scaleX = 1;                   // -1 for a mirrored figure (items facing 0)
    std::string label;                  // the name label; empty for a default figure
    bool hired = false;                 // carries the hired mark
    engine::RefPtr<Neighbor> neighbor;  // the hired friend, who gets the figure's reward timer
};

class ItemObjectLayer : public ClubFloor {
public:
    ItemObjectLayer();
    ~ItemObjectLayer() override;
    static ItemObjectLayer* create();
    bool init() override;

    // Tags and depth of the crowd controller child and the layer's own staff.
    static constexpr int kRoleControllTag = 30012;
    static constexpr int kRoleControllZ = 99999999;
    static constexpr int kWaiterTag = 30001;
    static constexpr int kBodyguardTag = 30002;
    // Tag of a staff figure on an item's skin.
    static constexpr int kFigureTag = 301;
    // Coins of the shower: one below 10000, else one per 10000 of the amount, capped at 300000.
    static constexpr int kCoinStep = 10000;
    static constexpr int kCoinCap = 300000;
    static constexpr int kCoinZ = 999999999;
    // Depth of a node is kDepthBase minus its y: lower nodes are drawn in front.
    static constexpr int kDepthBase = 1000000;
    static constexpr float kDepthInterval = 0.33333f;
    static constexpr float kLightInterval = 0.03f;
    static constexpr int kBandWidth = 4;
    static constexpr int kIdleTicks = 100;

    // The crowd controller, the child tagged 30012; created and added at depth 99999999 on first use.
    RoleControllLayer* getRoleControll() override;

    // ---- staff ----
    // Puts the club's staff figures on the map from the hub's post table.
    void addWorker();
    // Takes the figure of a post (its number as text) off the map, or puts the default figure back.
    void deleteWorker(engine::Ref* post);
    // Removes the bodyguard, the waiter, every hooligan and the figures on the items.
    void deleteAllWorker();
    // Outside decoration mode: the staff, the guests and (from level 10) the secretary.
    void addRole() override;
    // addRole after one second.
    void delayAddRole();
    void delayAddRoleTick(float dt);
    // Before decoration mode: the staff off the map and the guests stopped.
    void stopRole();
    // The figures addWorker puts on the map, in the order it puts them (defaults first).
    std::vector<StaffFigure> planWorkers();
    // The default figures that replace the hired one of a post (1 DJ, 2 bartender, 5 dancer) on the items.
    std::vector<StaffFigure> planDefaultsFor(int post);
    // The look of a hired friend on a post: the friend's outfit, or the post's default for "-1" and "-2".
    static std::string friendLook(const std::string& outfit, int post);
    // The look of a hired star: "%ssuperstar%d" with "n" (configured sex not 0) or "v", and the rank.
    static std::string starLook(int sex, int rank);

    // ---- coin shower ----
    // Starts the coin shower of a money gain: the number of coins, then one coin every 0.01 s.
    void startCreatMoneySprite(int amount);
    // One coin of the shower per tick while coins are left.
    void updateByCreateMoneySprite(float dt);
    // One coin of the shower: a pick-up of kind 100 on the crowd controller, jumping to a random point.
    void createMoneySprite();
    int getCoinsLeft() const { return m_coinsLeft; }
    // Coins a money gain shows.
    static int coinCountFor(int amount);

    // ---- depth and light show ----
    // Orders every child in depth by its y (items by their footprint's front).
    void step(float dt);
    // The sort by depth-sorting records (guests and items by their footprints), z 1000 on; nothing calls
    // it: the live order is step's.
    void reorderItemVec();
    // Moves the node to depth 1000000 - value unless it is there already.
    void changeZorder(engine::Node* node, int value);
    // One tick of the dance-floor light show.
    void tick(float dt);
    void switchAnimationState();
    void setAnimation();
    void setMoveTypeWithX();
    void setMoveTypeWithY();
    void setNormalAnimationFlag();
    int getLightMode() const { return m_lights.state(); }
    const std::vector<int>& getColumnPattern() const { return m_lights.band(); }
    const std::vector<std::vector<int>>& getGridPattern() const { return m_lights.cells(); }

    // Item nodes of the type that count for the club's essentials: saved or not floating; "dance" counts
    // only "wc" dance floors and "sound" only "dj" desks.
    int getItemObjectCountByType(const std::string& type) const override;
    // The item nodes among the children, in child order.
    std::vector<ItemObject*> items() const override;

    // Adding, removing or moving an item in depth changes the list items() keeps; guests do not.
    using ClubFloor::addChild;
    void addChild(engine::Node* child, int zOrder, int tag) override;
    void removeChild(engine::Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void reorderChild(engine::Node* child, int zOrder) override;

private:
    // The band sweeps the map's columns and the wave its columns x rows; both follow the map's size,
    // which grows when the land is enlarged.
    static LightShow::Grid lightGrid();

    LightShow m_lights{kBandWidth, LightShow::kWaveGrowing, kIdleTicks};
    int m_coinsLeft = 0;
    // The light show asks for the items several times a tick; walking every guest each time made a
    // guest's share of the tick grow with the crowd.
    mutable std::vector<ItemObject*> m_items;
    mutable bool m_itemsKnown = false;
    // The depth pass's copy of the children, kept so that a tick allocates nothing for it.
    std::vector<engine::Node*> m_depthPass;
};
