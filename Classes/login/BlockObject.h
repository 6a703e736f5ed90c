// One difference region of the spot-the-difference game, in the right picture's coordinates.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

class BlockObject : public engine::Ref {
public:
    // A region not found yet.
    static BlockObject* createWithRect(const engine::Rect& rect);
    void initWithRect(const engine::Rect& rect) { m_rect = rect; }
    void setCheckState(bool found) { m_found = found; }
    bool isFound() const { return m_found; }
    const engine::Rect& getRect() const { return m_rect; }

private:
    engine::Rect m_rect;
    bool m_found = false;
};
