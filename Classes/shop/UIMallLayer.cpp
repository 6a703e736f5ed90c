// The mall window.
#include "shop/UIMallLayer.h"

#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/util/EngineUtility.h"
#include "shop/UIMallDJLayer.h"
#include "shop/UIMallPayLayer.h"
#include "shop/UIMallRMLayer.h"
#include "shop/UIShopItemRootLayer.h"
#include "shop/UITamselItemRootLayer.h"

namespace {

// A tab's button and handler in the layout, the handler's operation and the frames the button shows.
struct Tab {
    // The member name the layout binds the button under. The row's place fixes the tab number:
    // "menu3" is the third row, so it lands in m_menus[2] and is tab 3.
    const char* button;
    const char* handler;
    // Kept beside the handler's name so that the resolver can walk the table; a further tab needs
    // a row here, a larger kTabs and a case in readPage.
    engine::SEL_CCControlHandler press;
    const char* normal;
    const char* selected;
};

// Tabs 4 and 6 pair their frames the other way round from the rest.
const Tab kTabRows[UIMallLayer::kTabs] = {
    {"menu1", "onMenu1ButtonClicked", cccontrol_selector(UIMallLayer::onMenu1ButtonClicked), "SC_001.png",
     "SC_002.png"},
    {"menu2", "onMenu2ButtonClicked", cccontrol_selector(UIMallLayer::onMenu2ButtonClicked), "SC_003.png",
     "SC_004.png"},
    {"menu3", "onMenu3ButtonClicked", cccontrol_selector(UIMallLayer::onMenu3ButtonClicked), "SC_005.png",
     "SC_006.png"},
    {"menu4", "onMenu4ButtonClicked", cccontrol_selector(UIMallLayer::onMenu4ButtonClicked), "SC_008.png",
     "SC_007.png"},
    {"menu5", "onMenu5ButtonClicked", cccontrol_selector(UIMallLayer::onMenu5ButtonClicked), "sc_0076.png",
     "sc_0077.png"},
    {"menu6", "onMenu6ButtonClicked", cccontrol_selector(UIMallLayer::onMenu6ButtonClicked), "sc_0114.png",
     "sc_0113.png"},
};

// The list kind of the list page on tabs 2, 4 and 5.
int listKind(int tab) { return tab == 2 ? 2 : tab == 4 ? 4 : 5; }

}  // namespace

// Tabs count from 1 and rows from 0. Tab 0, the state before the first page, and tab 7, the
// recharge page, give null, which setMenuSelected takes to mean that there is no tab button to
// redraw.
const char* UIMallLayer::normalFrame(int tab) { return tab >= 1 && tab <= kTabs ? kTabRows[tab - 1].normal : nullptr; }

const char* UIMallLayer::selectedFrame(int tab) {
    return tab >= 1 && tab <= kTabs ? kTabRows[tab - 1].selected : nullptr;
}

UIMallLayer::UIMallLayer() {
    setTag(kTag);
    // Loaded in the constructor, before any page is read; the destructor drops the sheet again.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("wujianicon.plist");
}

UIMallLayer::~UIMallLayer() {
    // The caches go when the last reference to the window does, which may be later than close if
    // something still holds it.
    EngineUtility::removeCacheForPng("ck_001");
    EngineUtility::removeCacheForPng("ad_001");
    for (const char* sheet : {"ckbutton", "wujianicon", "haoyou_tx", "zhuangxiu", "zb_icon"})
        EngineUtility::removeCacheForPlist(sheet);
}

UIMallLayer* UIMallLayer::create() { return engine::createAutoreleased<UIMallLayer>(); }

void UIMallLayer::onEnter() {
    engine::Layer::onEnter();
    // Order 10 draws the button above those of its siblings that have a lower order.
    if (m_close && m_close->getParent()) m_close->getParent()->reorderChild(m_close.get(), 10);
    // m_current starts at 0, so this first call differs from it and reads page 1. Were the window
    // entered again with tab 1 showing, the call would change nothing.
    setMenuSelected(1, true);
    // Fills the balances at once; the schedule alone would leave the layout's own text standing
    // for the first 0.3 s.
    update(0);
    schedule(schedule_selector(UIMallLayer::update), kRefreshSeconds);
}

void UIMallLayer::update(float) {
    const PlayerRes& res = GlobalPlayers::get()->ownPlayer.res;
    if (m_coins) m_coins->setString(std::to_string(res.coins));
    if (m_cash) m_cash->setString(std::to_string(res.cash));
    if (m_partyPoint) m_partyPoint->setString(std::to_string(res.partyPoint));
}

engine::ControlButton* UIMallLayer::getTabButton(int tab) const {
    // Tabs 1 to 6 map to indexes 0 to 5. The result can still be null when the layout did not bind
    // that button.
    if (tab >= 1 && tab <= kTabs) return m_menus[tab - 1].get();
    return tab == kRechargeTab ? m_recharge.get() : nullptr;
}

engine::Node* UIMallLayer::readPage(int tab) {
    // Reads the tab's layout as a child of the mall and fills it where it needs filling. The page
    // comes back without the page tag, which the caller sets, or as null when the layout cannot be
    // read or the tab is unknown.
    switch (tab) {
        case 1: {
            auto* page = dynamic_cast<UIMallRMLayer*>(GlobalWindows::openSubUI(
                UIMallRMLayer::kLayoutFile, UIMallRMLayer::kClassName, UIMallRMLayerLoader::loader(), this));
            if (page) {
                // The hot row stands where "scrollNode" marks it on the background.
                engine::Point at = m_scrollNode ? m_scrollNode->getPosition() : engine::Point();
                // Turns the mark from the background's coordinates into world coordinates, which
                // is the form the page's init is given.
                if (m_bg) at = m_bg->convertToWorldSpace(at);
                page->init(at);
            }
            return page;
        }
        case 2:
        case 4:
        case 5: {
            auto* page = dynamic_cast<UIMallDJLayer*>(GlobalWindows::openSubUI(
                UIMallDJLayer::kLayoutFile, UIMallDJLayer::kClassName, UIMallDJLayerLoader::loader(), this));
            // One page class serves three tabs, and the kind, equal to the tab number for each of
            // them, tells it which goods to list.
            if (page) page->init(listKind(tab));
            return page;
        }
        case 3: {
            auto* page = dynamic_cast<UIShopItemRootLayer*>(
                GlobalWindows::openSubUI(UIShopItemRootLayer::kLayoutFile, UIShopItemRootLayer::kClassName,
                                         UIShopItemRootLayerLoader::loader(), this));
            if (page) page->init(1);
            return page;
        }
        case 6: {
            // The decoration page's layout, under its class name, builds the party-point page here.
            auto* page = dynamic_cast<UITamselItemRootLayer*>(
                GlobalWindows::openSubUI(UIShopItemRootLayer::kLayoutFile, UITamselItemRootLayer::kClassName,
                                         UITamselItemRootLayerLoader::loader(), this));
            if (page) page->init(2);
            return page;
        }
        case kRechargeTab:
            // Needs no fill after reading, as its amounts come from a fixed table.
            return GlobalWindows::openSubUI(UIMallPayLayer::kLayoutFile, UIMallPayLayer::kClassName,
                                            UIMallPayLayerLoader::loader(), this);
        default: return nullptr;
    }
}

// Selecting clears the old tab and then builds the new one. Going from 2 to 4 removes the page,
// gives menu2 "SC_003.png" through the nested call, reads the list page with kind 4, gives menu4
// "SC_007.png" and leaves m_current at 4.
void UIMallLayer::setMenuSelected(int tab, bool select) {
    if (select) {
        if (tab == m_current) return;
        // The old page has to go before the new one is read and tagged, because both carry the
        // same tag and a later removal could take the wrong one.
        removeChildByTag(kPageTag, true);
        // The nested call only restores the old button's frame and sets the recharge button; it
        // reads no page and writes m_current back unchanged. From tab 0 it finds no frame to
        // restore.
        setMenuSelected(m_current, false);
    } else if (const char* frame = normalFrame(tab)) {
        // A frame exists only for tabs 1 to 6, so testing it also guards the index.
        GlobalDrawing::setButtonBackImg(m_menus[tab - 1].get(), frame);
    }
    if (select) {
        // When the page cannot be read, the tab still becomes current, with no child under the
        // page tag.
        if (engine::Node* page = readPage(tab)) page->setTag(kPageTag);
        if (const char* frame = selectedFrame(tab)) GlobalDrawing::setButtonBackImg(m_menus[tab - 1].get(), frame);
    }
    if (m_recharge) {
        // The nested call runs this too, and the outer one has the last word. Leaving tab 7 for 2,
        // the nested call hides the button and the outer call then shows it.
        m_recharge->setEnabled(tab != kRechargeTab);
        m_recharge->setVisible(tab != kRechargeTab);
    }
    m_current = tab;
}

// The six tab handlers differ only in their number; a press on the tab already shown ends at the
// first test in setMenuSelected.
void UIMallLayer::onMenu1ButtonClicked(engine::Ref*, engine::ControlEvent) { setMenuSelected(1, true); }
void UIMallLayer::onMenu2ButtonClicked(engine::Ref*, engine::ControlEvent) { setMenuSelected(2, true); }
void UIMallLayer::onMenu3ButtonClicked(engine::Ref*, engine::ControlEvent) { setMenuSelected(3, true); }
void UIMallLayer::onMenu4ButtonClicked(engine::Ref*, engine::ControlEvent) { setMenuSelected(4, true); }
void UIMallLayer::onMenu5ButtonClicked(engine::Ref*, engine::ControlEvent) { setMenuSelected(5, true); }
void UIMallLayer::onMenu6ButtonClicked(engine::Ref*, engine::ControlEvent) { setMenuSelected(6, true); }

void UIMallLayer::onRechargeBtnClicked(engine::Ref*, engine::ControlEvent) { setMenuSelected(kRechargeTab, true); }

void UIMallLayer::onCloseButtonClicked(engine::Ref*, engine::ControlEvent) { close(); }

void UIMallLayer::close() {
    if (m_closed) return;
    // Raised before the removal, so a repeated close cannot take the window down twice.
    m_closed = true;
    removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

engine::SEL_CCControlHandler UIMallLayer::onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    using Sel = engine::SEL_CCControlHandler;
    // The window's own two handlers are looked up first; a tab's handler is taken only while
    // nothing has been found, and an unknown name ends as null.
    Sel found = resolveHandler<Sel>(selectorName,
                                    {{"onCloseButtonClicked", cccontrol_selector(UIMallLayer::onCloseButtonClicked)},
                                     {"onRechargeBtnClicked", cccontrol_selector(UIMallLayer::onRechargeBtnClicked)}});
    // Every tab is walked, so that a catalogue open over the call lists every name.
    for (const Tab& tab : kTabRows)
        if (const Sel press = resolveHandler<Sel>(selectorName, {{tab.handler, tab.press}}); !found) found = press;
    return found;
}

bool UIMallLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    MemberBindings table;
    table.add("scrollNode", m_scrollNode).add("bgSprite", m_bg);
    // Row i fills m_menus[i], the same numbering that getTabButton and setMenuSelected reach with
    // tab - 1.
    for (int i = 0; i < kTabs; ++i) table.add(kTabRows[i].button, m_menus[i]);
    table.add("bkLayer", m_bkLayer)
        .add("closeButton", m_close)
        .add("m_pCoinsLabel", m_coins)
        .add("m_pCashLabel", m_cash)
        .add("m_pPartyPointLabel", m_partyPoint)
        .add("m_pRechargeButton", m_recharge);
    return BIND_MEMBERS(table, memberName, node);
}
