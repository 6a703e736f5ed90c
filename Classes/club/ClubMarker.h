// What the garbage and broken-furniture markers share: their place on the club map, the button and clearing.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"

class ClubFloor;

// A marker stands on the item layer in the depth order of its tile; its button (when it has one) is a
// separate child of the item layer above everything.
class ClubMarker : public engine::Node {
public:
    static constexpr int kButtonZ = 100000;
    // The marker's depth on the item layer for its tile.
    static constexpr int depthOf(int x, int y) { return x * 100 + y * 101; }

    // The position of tile (tx, ty) on the club map (the map's top corner and the hub's tile size).
    void initPosition(const engine::Point& tile);
    // Removes the button (kind 1) and the marker from the map. The caller keeps its own reference when
    // it still needs the marker.
    void clear();

    // -1 none yet, 0 picture only, 1 picture and button.
    int getKind() const { return m_kind; }
    engine::ControlButton* getButton() const { return m_button.get(); }

    // The button's handler, on touch-down.
    virtual void onClickedCallBack(engine::Ref* sender, engine::ControlEvent event) = 0;

protected:
    // The item layer of the club on screen; null (logged) while there is none.
    static ClubFloor* itemLayer();
    // Kind 1: the button and the content; kind 0: the content only; anything else makes nothing.
    void initWithType(int kind);
    virtual void makeButton() = 0;
    virtual void makeContent() = 0;
    // The button from the frame at the marker's position, on the item layer at kButtonZ.
    void makeItemMenu(const char* frameName, int tag);
    // Adds the marker to the item layer at the depth of its tile.
    void addToItemLayer(ClubFloor* layer, int x, int y);

    int m_kind = -1;
    engine::RefPtr<engine::ControlButton> m_button;
};
