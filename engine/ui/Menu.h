// A layer holding menu items: it takes the touches on its items and activates the item released on.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class Array;
class MenuItem;

// The menu registers for single touches at kMenuHandlerPriority (-128) and swallows the touches it claims,
// so a window's menu is asked before its layers and controls; setHandlerPriority registers it again at
// another priority (windows use -129, -130 ...). It claims a touch only when it is enabled, visible with
// all its ancestors and the touch falls on an enabled, visible item (the topmost when items overlap,
// tested in each item's own space, so scales and rotations count). That item is selected while the finger
// stays on it: moving onto another item selects that one, moving off every item selects none. Lifting the
// finger on the selected item unselects and activates it; a cancel only unselects.
//
// Like any layer the menu fills the window and its position names its bottom-left corner; create puts it
// at the window's centre, so items at (0, 0) sit in the middle of the screen.
class Menu : public Layer {
public:
    static constexpr float kDefaultPadding = 5.0f;

    static Menu* create();
    static Menu* createWithItem(MenuItem* item);
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    // Items of an engine Array (other objects in it are skipped).
    static Menu* createWithArray(const Array* items);
    // The terminated form: items up to the first null, as in create(a, b, c, nullptr).
    template <class... Rest>
    static Menu* create(MenuItem* first, Rest... rest) {
        std::vector<MenuItem*> list;
        for (MenuItem* item : {first, static_cast<MenuItem*>(rest)...}) {
            if (!item) break;
            list.push_back(item);
        }
        return createWithItems(list);
    }

    bool init() override;
    bool initWithItems(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    void setHandlerPriority(int priority) { setTouchPriority(priority); }
    int getHandlerPriority() const { return getTouchPriority(); }

    // Stacks the items top to bottom (or left to right), centred on the menu's origin, with padding between
    // their scaled boxes.
    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
    void alignItemsHorizontallyWithPadding(float padding);

    // The item under the touch, or null.
    MenuItem* itemForTouch(const Touch* touch) const;
    // The item the finger is on, while the menu tracks a touch.
    MenuItem* getSelectedItem() const { return m_selectedItem.get(); }
    bool isTrackingTouch() const { return m_tracking; }

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;
    void onExit() override;
    // Removing the selected item while it is touched unselects it; it is not activated.
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

private:
    void stopTracking();

    bool m_enabled = true;
    bool m_tracking = false;
    RefPtr<MenuItem> m_selectedItem;
};

}  // namespace engine
