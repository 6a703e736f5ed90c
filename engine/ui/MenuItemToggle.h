// A menu item cycling through sub-items (on/off switches, multi-state choices) each time it is activated.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/ui/MenuItem.h"

namespace engine {

// The sub-items are retained; only the selected one is a child (tag kCurrentItemTag), centred in the
// toggle, which takes its size. Activation first moves to the next sub-item (wrapping), then runs the
// callbacks, so a handler reads the new index. Selection, enabling, colour and opacity go to the sub-items.
class MenuItemToggle : public MenuItem {
public:
    static constexpr int kCurrentItemTag = 0x0c0c0501;

    static MenuItemToggle* create();
    // Null sub-items are skipped.
    static MenuItemToggle* create(MenuItem* item);
    static MenuItemToggle* createWithTarget(Ref* target, SEL_MenuHandler selector,
                                            std::initializer_list<MenuItem*> items);
    // The terminated form: sub-items up to the first null, as in createWithTarget(t, s, a, b, nullptr).
    template <class... Rest>
    static MenuItemToggle* createWithTarget(Ref* target, SEL_MenuHandler selector, MenuItem* first, Rest... rest) {
        return createWithItems(target, selector, untilNull(first, rest...));
    }
    static MenuItemToggle* createWithCallback(Callback callback, std::initializer_list<MenuItem*> items);
    static MenuItemToggle* createWithItems(Ref* target, SEL_MenuHandler selector, const std::vector<MenuItem*>& items);
    ~MenuItemToggle() override;

    void addSubItem(MenuItem* item);
    const std::vector<MenuItem*>& getSubItems() const { return m_subItems; }
    // Out-of-range indexes are ignored.
    void setSelectedIndex(unsigned int index);
    unsigned int getSelectedIndex() const { return m_selectedIndex; }
    // Null while there are no sub-items.
    MenuItem* selectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setColor(const Color3B& color) override;
    void setOpacity(unsigned char opacity) override;

private:
    template <class... Rest>
    static std::vector<MenuItem*> untilNull(MenuItem* first, Rest... rest) {
        std::vector<MenuItem*> list;
        for (MenuItem* item : {first, static_cast<MenuItem*>(rest)...}) {
            if (!item) break;
            list.push_back(item);
        }
        return list;
    }
    void showCurrent();

    std::vector<MenuItem*> m_subItems;  // retained
    unsigned int m_selectedIndex = 0;
};

}  // namespace engine
