// What both item windows (the depot and the backpack, its older and newer generation) are alike: the
// player's items in a grid behind a row of tab buttons, bound and resolved from one table of tabs, and
// the item and player logic's refresh slots given up when the window goes.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Selectors.h"
#include "shell/hub/BaseWin.h"
#include "shell/hub/MemberBindings.h"
#include "shop/RefreshItem.h"

namespace engine {
class ControlButton;
}  // namespace engine

// Main thread only.
class ItemGridWin : public BaseWin, public RefreshItem {
public:
    // A tab button: its layout name, its handler's layout name and operation, and the tab it shows.
    struct Tab {
        const char* button;
        const char* handler;
        engine::SEL_CCControlHandler pick;
        int tab;
    };

    // Clears the item and player logic's refresh slots where they still hold the window (a window that
    // came later may have taken them over) and drops the depot pictures both load.
    ~ItemGridWin() override;
    bool init() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The bound button of the tab; null for another tab.
    engine::ControlButton* getTabButton(int tab) const;

protected:
    // The table outlives the window.
    ItemGridWin(std::span<const Tab> tabs, int firstTab);

    // A binding table holding the tab buttons; the window adds its own members to it.
    MemberBindings bindTabs();
    // A tab button's handler by its layout name; null for any other name.
    engine::SEL_CCControlHandler resolveTab(const char* selector) const;
    // The tab is the current one: its button is off and the one chosen before on again.
    void markTab(int tab);

    int m_tab;

private:
    std::span<const Tab> m_tabs;
    engine::ControlButton* m_chosenTab = nullptr;                  // one of the bound buttons
    std::vector<engine::RefPtr<engine::ControlButton>> m_buttons;  // one a tab, in the table's order
};
