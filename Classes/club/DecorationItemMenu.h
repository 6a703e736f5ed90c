// The small menu over a placed item in decorate mode (rotate, pack, sell or return), as both bars show it.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/ui/Control.h"

namespace engine {
class ControlButton;
class Sprite;
}  // namespace engine

class ItemObject;

// The bar owns one; the buttons' handlers are the bar's and call the actions here. Main thread only.
class DecorationItemMenu {
public:
    static constexpr int kZ = 100000;  // above every figure of the map

    // A fresh base on the map root at the point (the old menu goes), scaling in; the hub's item-menu flag set.
    engine::Sprite* open(const engine::Point& point, ItemObject* item);
    void addButton(engine::ControlButton* button, const engine::Point& anchor, const engine::Point& position,
                   engine::Ref* target, engine::SEL_CCControlHandler handler, int z, int tag);
    // Takes the menu off the map and clears the hub's flag.
    void close();
    // Takes the menu off the map as its bar goes, the hub's flag left as it is.
    void drop();

    // Each acts on the item unless the guide runs: a wall item does not turn; an unsaved one is returned,
    // a saved one sold.
    void rotate();
    void pack();
    void discard();

    // While an item stands misplaced: the notice and the lens on the first such item; true then.
    static bool showMisplaced(const char* notice);
    // Forgets the misplaced items, each unmarked.
    static void forgetMisplaced();

    ItemObject* item() const { return m_item; }
    engine::Sprite* node() const { return m_node.get(); }

private:
    engine::RefPtr<engine::Sprite> m_node;  // on the map root while shown
    ItemObject* m_item = nullptr;           // not retained: the item clears it when it closes the menu
};
