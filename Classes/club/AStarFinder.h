// A* routes over the club's floor grid: four neighbours, unit steps, the Manhattan distance as estimate.
#pragma once

#include <cstdint>
#include <vector>

#include "club/TilePoint.h"
#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

// A tile can be entered inside the extents when the live map's floor grid does not hold 1 there (2 and 3
// are walkable); without a live map nothing can be entered. The open list is scanned in order for the
// lowest g + h, the first of equal scores winning, so routes are the same on every run. Main thread only.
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

    // Steps of the search.
    TilePoint* getBesetNode() const;
    void seachSeccessionNode(TilePoint* node);
    void createSeccessionNode(TilePoint* parent, float x, float y);
    TilePoint* checkOpen(float x, float y) const;
    bool isInClose(float x, float y) const;
    int getHScore(float x, float y) const;

private:
    AStarFinder() = default;
    // The index of a whole tile inside the extents in the marks below, or -1 for any other position.
    long cellOf(float x, float y) const;
    void clearLists();

    int m_xExtent = 0;
    int m_yExtent = 0;
    std::vector<engine::RefPtr<TilePoint>> m_open;
    std::vector<engine::RefPtr<TilePoint>> m_closed;
    engine::Point m_target;
    // Membership of the two lists by cell, so a search costs the open-list scans and not a scan of the
    // closed list per step; positions outside the cells are looked up in the lists themselves.
    std::vector<std::uint8_t> m_closedCells;
    std::vector<TilePoint*> m_openCells;
};
