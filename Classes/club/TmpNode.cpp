// Depth-sorting records of the map layers and the one sort they share.
#include "club/TmpNode.h"

#include <algorithm>

#include "club/Building.h"
#include "club/ItemObject.h"
#include "club/NewRoleNode.h"
#include "shell/hub/GlobalFormat.h"

TmpNode* TmpNode::createWithRole(NewRoleNode* role) {
    return made(role ? new TmpNode() : nullptr, [&](TmpNode* p) { return p->initWithRole(role); });
}

TmpNode* TmpNode::createWithItem(ItemObject* item) {
    return made(item ? new TmpNode() : nullptr, [&](TmpNode* p) { return p->initWithItem(item); });
}

// Returns true on every path, so for the records built through it a null result comes only from a
// null argument to the create functions.
bool TmpNode::initWith(const engine::Point& at, const engine::Size& covers, int what, engine::Node* node) {
    tile = at;
    footprint = covers;
    kind = what;
    m_node = node;
    return true;
}

bool TmpNode::initWithRole(NewRoleNode* role) {
    return initWith(role->getRoleNodePoint(), engine::Size(1, 1), kWalker, role);
}

bool TmpNode::initWithItem(ItemObject* item) {
    // The item layer orders the item nodes themselves; their skins move with them.
    return initWith(item->tile,
                    engine::Size(static_cast<float>(item->footprintCols), static_cast<float>(item->footprintRows)),
                    kFurniture, item);
}

// A dire of 1 lays the configured width along x, any other value along y: a 3 by 1 item covers 3
// tiles in x and 1 in y with dire 1, else 1 in x and 3 in y. The kind stays kWalker, so these
// items are ordered by depth key alone.
bool TmpNode::initWithBuilding(const Building* record, engine::Node* item) {
    if (!record) return initWith(engine::Point(), engine::Size(1, 1), kWalker, item);
    const int w = record->config.width, h = record->config.height;
    const bool along = record->dire == 1;
    return initWith(engine::Point(static_cast<float>(record->x), static_cast<float>(record->y)),
                    engine::Size(static_cast<float>(along ? w : h), static_cast<float>(along ? h : w)), kWalker, item);
}

namespace {

struct Span {
    int low, high;
};

// The tile is the footprint's highest corner, and the covered tiles run down from it: x 7 with
// width 3 gives 5 to 7. A width below 1 counts as 1, so low never exceeds high.
Span spanX(const TmpNode& p) {
    const int x = static_cast<int>(p.tile.x);
    return {x - std::max(1, static_cast<int>(p.footprint.width)) + 1, x};
}

Span spanY(const TmpNode& p) {
    const int y = static_cast<int>(p.tile.y);
    return {y - std::max(1, static_cast<int>(p.footprint.height)) + 1, y};
}

// Both ends belong to the span: 5 to 7 and 7 to 9 share a tile row, 5 to 7 and 8 to 9 do not.
bool share(Span a, Span b) { return a.low <= b.high && b.low <= a.high; }

}  // namespace

int TmpNode::depthKey(int xExtent, int yExtent) const {
    // Extents are raised to at least 1 because std::clamp needs a lower bound no greater than the
    // upper one.
    const int xs = std::max(1, xExtent), ys = std::max(1, yExtent);
    const int x = std::clamp(spanX(*this).low, 0, xs - 1);
    const int y = std::clamp(spanY(*this).low, 0, ys - 1);
    return GlobalFormat::getValue(x, y, ys, xs);
}

bool TmpNode::liesBehind(const TmpNode& a, const TmpNode& b) {
    const Span ax = spanX(a), ay = spanY(a), bx = spanX(b), by = spanY(b);
    // The strict comparison means two footprints overlapping on both axes lie behind neither. For
    // example, x 2 to 4 lies behind x 5 to 6 as long as their y spans share a tile.
    return (share(ay, by) && ax.high < bx.low) || (share(ax, bx) && ay.high < by.low);
}

std::vector<TmpNode*> TmpNode::sortForDepth(const std::vector<TmpNode*>& proxies, int xExtent, int yExtent) {
    std::vector<std::pair<int, TmpNode*>> keyed;
    keyed.reserve(proxies.size());
    for (TmpNode* p : proxies)
        if (p) keyed.emplace_back(p->depthKey(xExtent, yExtent), p);
    // Only the keys are compared. Comparing whole pairs would fall back on the pointers and lose
    // the incoming order of equal keys.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // One insertion pass: the key alone puts a long piece in front of a small one standing beside its
    // back half; such a piece goes just before the first furniture it lies behind.
    std::vector<TmpNode*> ordered;
    ordered.reserve(keyed.size());
    for (const auto& [key, p] : keyed) {
        // The end is the default place, which keeps key order for walkers, patrols and furniture
        // that lies behind nothing placed so far. Only records already placed are searched, so a
        // later piece can still move before this one.
        auto at = ordered.end();
        if (p->kind == kFurniture)
            at = std::find_if(ordered.begin(), ordered.end(),
                              [p = p](const TmpNode* q) { return q->kind == kFurniture && liesBehind(*p, *q); });
        ordered.insert(at, p);
    }
    return ordered;
}

void TmpNode::applyOrder(const std::vector<TmpNode*>& ordered) {
    int z = kFirstZ;
    for (TmpNode* p : ordered) {
        engine::Node* node = p->getMNode();
        if (!node) {
            // A record without a node still uses up its z, so the others keep kFirstZ plus their
            // index.
            ++z;
            continue;
        }
        if (engine::Node* parent = node->getParent()) parent->reorderChild(node, z);
        else node->setZOrder(z);
        ++z;
    }
}
