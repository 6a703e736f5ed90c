// What both item windows are alike.
#include "shop/ItemGridWin.h"

#include "data/ItemLogic.h"
#include "data/PlayerLogic.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/util/EngineUtility.h"

// Runs a row of tab buttons from one fixed table, where entry i of the table and slot i of
// m_buttons belong together. The slots are sized here and not resized later, so bindTabs can hand
// them to the layout reader to fill; after that markTab finds a tab's button and moves the
// disabled state to it.
ItemGridWin::ItemGridWin(std::span<const Tab> tabs, int firstTab)
    : m_tab(firstTab), m_tabs(tabs), m_buttons(tabs.size()) {}

ItemGridWin::~ItemGridWin() {
    // Compared as a RefreshItem, the base through which the window sits in both slots.
    const RefreshItem* window = this;
    if (ItemLogic* items = ItemLogic::existing(); items && items->getRefreshItems() == window)
        items->setRefreshItems(nullptr);
    if (PlayerLogic* player = PlayerLogic::existing(); player && player->getRefreshItem() == window)
        player->setRefreshItem(nullptr);
    EngineUtility::removeCacheForPng("ck_001");
    EngineUtility::removeCacheForPlist("ckbutton");
}

bool ItemGridWin::init() { return initWithTouches(); }

bool ItemGridWin::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

engine::ControlButton* ItemGridWin::getTabButton(int tab) const {
    for (std::size_t i = 0; i < m_tabs.size(); ++i)
        if (m_tabs[i].tab == tab) return m_buttons[i].get();
    return nullptr;
}

MemberBindings ItemGridWin::bindTabs() {
    MemberBindings table;
    for (std::size_t i = 0; i < m_tabs.size(); ++i) table.add(m_tabs[i].button, m_buttons[i]);
    return table;
}

engine::SEL_CCControlHandler ItemGridWin::resolveTab(const char* selector) const {
    using Sel = engine::SEL_CCControlHandler;
    // Should two entries share a handler name, the first in the table wins.
    Sel found = nullptr;
    // Every tab is walked, so that a catalogue open over the call lists every name.
    for (const Tab& tab : m_tabs)
        if (const Sel pick = resolveHandler<Sel>(selector, {{tab.handler, tab.pick}}); pick && !found) found = pick;
    return found;
}

// The former button is passed on before m_chosenTab is overwritten. A tab missing from the table
// still becomes current, with a null button.
void ItemGridWin::markTab(int tab) {
    engine::ControlButton* button = getTabButton(tab);
    m_tab = tab;
    GlobalDrawing::setDisableButton(m_chosenTab, button);
    m_chosenTab = button;
}
