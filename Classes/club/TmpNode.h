// A depth-sorting record of one thing on the club grid: its tile, the tiles it covers, its kind, its node.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
}

class Building;
class ItemObject;
class NewRoleNode;

// The map layers sort these records, not their nodes: a record lives for one sort only, so it keeps its
// node unretained (the layer owns the node).
class TmpNode : public engine::Ref {
public:
    // What the record stands for; only furniture joins the footprint-overlap pass.
    static constexpr int kWalker = 0;     // a guest, a party guest or a party-room item
    static constexpr int kFurniture = 1;  // a furniture item of the club
    static constexpr int kPatrol = 2;     // a patrolling staff member (waiter, hooligan)
    // Sorted nodes get z orders from here on, in their order.
    static constexpr int kFirstZ = 1000;

    static TmpNode* createWithRole(NewRoleNode* role);
    static TmpNode* createWithItem(ItemObject* item);
    // The party room's guests and items are taken by their tile operation and building record alone, so the
    // depth records need no header of the party room (which includes them).
    template <class Item>
    static TmpNode* createWithPartyItem(Item* item) {
        return made(item ? new TmpNode() : nullptr, [&](TmpNode* p) { return p->initWithPartyItem(item); });
    }
    // The patrolling figures are taken by their tile operation alone (getWaiterPoint), so these records
    // need nothing else of their classes.
    template <class Waiter>
    static TmpNode* createWithWaiter(Waiter* waiter) {
        return made(waiter ? new TmpNode() : nullptr, [&](TmpNode* p) { return p->initWithWaiter(waiter); });
    }
    template <class Hoodlum>
    static TmpNode* createWithHoolum(Hoodlum* hoodlum) {
        return made(hoodlum ? new TmpNode() : nullptr, [&](TmpNode* p) { return p->initWithHoolum(hoodlum); });
    }
    template <class Role>
    static TmpNode* createWithPartyRole(Role* role) {
        return made(role ? new TmpNode() : nullptr, [&](TmpNode* p) { return p->initWithPartyRole(role); });
    }

    bool initWithRole(NewRoleNode* role);
    bool initWithItem(ItemObject* item);
    template <class Item>
    bool initWithPartyItem(Item* item) {
        return initWithBuilding(item->getItemBuild(), item);
    }
    template <class Waiter>
    bool initWithWaiter(Waiter* waiter) {
        return initWith(waiter->getWaiterPoint(), engine::Size(1, 1), kPatrol, waiter);
    }
    template <class Hoodlum>
    bool initWithHoolum(Hoodlum* hoodlum) {
        return initWith(hoodlum->getWaiterPoint(), engine::Size(1, 1), kPatrol, hoodlum);
    }
    template <class Role>
    bool initWithPartyRole(Role* role) {
        return initWith(role->getRoleNodePoint(), engine::Size(1, 1), kWalker, role);
    }
    // A party-room item by its building record, turned by its direction; without a record, one tile at 0.
    bool initWithBuilding(const Building* record, engine::Node* node);

    engine::Node* getMNode() const { return m_node; }

    // The diagonal index of the far corner (x - width + 1, y - height + 1), clamped into the map's
    // extents: it grows from the back corner of the map towards the front.
    int depthKey(int xExtent, int yExtent) const;
    // A's footprint lies wholly behind b's along one axis while the two share the other axis.
    static bool liesBehind(const TmpNode& a, const TmpNode& b);
    // The records in drawing order: by depth key (ties keep their order), then each piece of furniture
    // moves in front of the first furniture it lies behind. Other kinds keep their place.
    static std::vector<TmpNode*> sortForDepth(const std::vector<TmpNode*>& proxies, int xExtent, int yExtent);
    // Each record's node gets z order kFirstZ + its place in the order.
    static void applyOrder(const std::vector<TmpNode*>& ordered);

    engine::Point tile;      // tile position
    engine::Size footprint;  // tiles covered: width along x, height along y
    int kind = kWalker;

private:
    template <class Init>
    static TmpNode* made(TmpNode* proxy, Init init) {
        if (!proxy) return nullptr;
        if (!init(proxy)) {
            proxy->release();
            return nullptr;
        }
        proxy->autorelease();
        return proxy;
    }
    bool initWith(const engine::Point& at, const engine::Size& covers, int what, engine::Node* node);

    engine::Node* m_node = nullptr;  // not retained
};
