// One node of a path search on the club grid: a tile, its cost so far, its estimate and its parent.
#pragma once

#include <cstddef>

#include "engine/core/DocumentArena.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

class TilePoint : public engine::Ref {
public:
    // A route's nodes share block storage while the finder builds it (see DocumentArena); nodes made
    // elsewhere come from the heap.
    static void* operator new(std::size_t size) { return engine::DocumentArena::allocate(size); }
    static void operator delete(void* object) noexcept { engine::DocumentArena::deallocate(object); }

    // A node at the point with g 0, h 0 and no parent (autoreleased).
    static TilePoint* createTilePoint(const engine::Point& point);
    // A copy of the node's position, g and h whose parent is the node itself (autoreleased).
    static TilePoint* createTileParent(TilePoint* node);
    ~TilePoint() override;

    bool initWithParent(TilePoint* node);
    // Releases the old parent and holds the new one.
    void setParent(TilePoint* node);
    TilePoint* getParent() const { return m_parent; }
    int fScore() const { return g + h; }
    // g, h, x and y all equal.
    bool isEqule(const TilePoint* other) const;

    engine::Point tilePosition;  // whole tile coordinates
    int g = 0;                   // steps from the start
    int h = 0;                   // estimate to the target

private:
    TilePoint() = default;
    TilePoint* m_parent = nullptr;  // retained
};
