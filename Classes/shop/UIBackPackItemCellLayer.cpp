// One props cell of the backpack.
#include "shop/UIBackPackItemCellLayer.h"

#include "data/ItemLogic.h"
#include "engine/core/String.h"
#include "engine/ui/ControlButton.h"

// Extends the common backpack cell with a use button, which is enabled or disabled from the item's
// config whenever an item is set. Using passes the item's code to the item service, and selling
// opens the base class's sell box; each happens only if pressedInGrid accepts the press.
UIBackPackItemCellLayer* UIBackPackItemCellLayer::create() {
    return engine::createAutoreleased<UIBackPackItemCellLayer>();
}

void UIBackPackItemCellLayer::setIconInfo(ItemObj* item) {
    BackPackCell::setIconInfo(item);
    // Any nonzero "used" value enables the button, and 0 disables it. A null item leaves its state
    // alone.
    if (item && m_use) m_use->setEnabled(item->config.used != 0);
}

void UIBackPackItemCellLayer::onButtonClicked(engine::Ref* sender, engine::ControlEvent) {
    if (pressedInGrid(sender)) ItemLogic::create()->useItem(engine::String::create(m_item->code), nullptr);
}

void UIBackPackItemCellLayer::onSellBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    if (pressedInGrid(sender)) openSellBox();
}

engine::SEL_CCControlHandler UIBackPackItemCellLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                    const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onButtonClicked", cccontrol_selector(UIBackPackItemCellLayer::onButtonClicked)},
                       {"onSellBtnClicked", cccontrol_selector(UIBackPackItemCellLayer::onSellBtnClicked)}});
}

bool UIBackPackItemCellLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                        engine::Node* node) {
    if (target != this) return false;
    // The use button is added to the bindings shared by the backpack cells, so the common widgets
    // are still bound by the base class's table.
    return BIND_MEMBERS(cellMembers().add("m_pUseBtn", m_use), memberName, node);
}
