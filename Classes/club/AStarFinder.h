// A* routes over the club's floor grid: four neighbours, unit steps, the Manhattan distance as estimate.
#pragma once

#include "club/TilePoint.h"
#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

class GameMap;

// A tile can be entered inside the extents when the live map's floor grid does not hold 1 there (2 and 3
// are walkable); without a live map nothing can be entered. The open node with the lowest g + h is
// expanded next, the earliest opened of equal scores winning, so routes are the same on every run. The
// search works on per-cell arrays shared by every finder (one search runs at a time); only the nodes of
// the route found become TilePoint objects. Main thread only.
class AStarFinder : public engine::Ref {
public:
    // A finder with extents 0 (autoreleased).
    static AStarFinder* create();
    // One finder kept for the whole run; nothing calls it.
    static AStarFinder* myFinder();

    void setMapInfo(int xExtent, int yExtent);
    // A new array (autoreleased) of TilePoint: the target first, then one node per step back to the
    // start; empty when the target cannot be reached.
    engine::Array* getPath(const engine::Point& start, const engine::Point& target);
    bool isCanMove(int x, int y) const;
    // The enter test for the integer parts of the point.
    bool aStarFinderPath(const engine::Point& point) const;
    int getHScore(float x, float y) const;

private:
    AStarFinder() = default;

    int m_xExtent = 0;
    int m_yExtent = 0;
    engine::Point m_target;
};
