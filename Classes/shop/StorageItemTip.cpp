// The depot's tip of a function item: name, description and count; use or sell it.
#include "shop/StorageItemTip.h"

#include <string>

#include "data/ConfigLogic.h"
#include "data/ItemLogic.h"
#include "data/ItemObj.h"
#include "data/Lang.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/input/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/util/TipUtil.h"
#include "shop/DepotCellMark.h"
#include "shop/StorageSellBoxWin.h"

namespace {
// The child tag under which the arrow is found once addArrow has put it on the button.
constexpr int kArrowTag = 1000;
}

StorageItemTip* StorageItemTip::create() { return engine::createAutoreleased<StorageItemTip>(); }

// Both button handlers have already cleared the mark by the time they close; this covers the other
// ways of closing, and clearing twice changes nothing.
void StorageItemTip::closing() {
    if (m_mark) m_mark->setChosen(false);
}

void StorageItemTip::setIconInfo(ItemObj* item, engine::Node* cell) {
    m_item = item;
    m_cell = cell;
    // The mark is a second base of the cell, so it takes a dynamic cast, which gives null for a
    // node that has none. The pointer owns nothing and stays valid only because m_cell holds the
    // same object; set the two together.
    m_mark = dynamic_cast<DepotCellMark*>(cell);
    if (!item) return;
    const Lang* lang = ConfigLogic::create()->getLangByCode(item->code);
    if (m_name) m_name->setString(lang ? lang->name : item->code);
    if (m_info) m_info->setString(lang ? lang->desc : item->code);
    if (m_count) m_count->setString("x" + std::to_string(item->num));
    // An item with used 0 keeps its use button in view but disabled.
    if (m_use) m_use->setEnabled(item->config.used != 0);
    // A price of 0 means the item cannot be sold, so the button goes altogether. Nothing here
    // brings it back, so fill a tip once.
    if (m_sell && item->config.sellprice == 0) {
        m_sell->setEnabled(false);
        m_sell->setVisible(false);
    }
}

void StorageItemTip::addArrowAtUseButton() {
    if (!m_use) return;
    GlobalWindows::addArrow(m_use.get());
    if (engine::Node* arrow = m_use->getChildByTag(kArrowTag)) {
        const engine::Size size = m_use->getContentSize();
        // Centres the arrow above the button, in the button's own coordinates: a button of 100 by
        // 40 and an arrow 30 high give (50, 55).
        arrow->setPosition(engine::Point(size.width / 2, size.height + arrow->getContentSize().height / 2));
    }
}

void StorageItemTip::onButtonClicked(engine::Ref*, engine::ControlEvent) {
    // A press that arrives after closing, or before an item was set, does nothing.
    if (isClosed() || !m_item) return;
    // Holds the tip until the handler returns, as using the item or closing could release it
    // midway.
    engine::RefPtr<StorageItemTip> keep(this);
    if (m_mark) m_mark->setChosen(false);
    engine::RefPtr<engine::String> code(engine::String::create(m_item->code));
    ItemLogic::create()->useItem(code.get(), nullptr);
    close();
}

void StorageItemTip::onSellBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (isClosed() || !m_item) return;
    engine::RefPtr<StorageItemTip> keep(this);
    if (m_mark) m_mark->setChosen(false);
    // Opened before close(), while the tip still has its parent, so the sell box goes onto the
    // same node.
    StorageSellBoxWin::openFor(m_item.get(), m_cell.get(), getParent());
    close();
}

engine::SEL_CCControlHandler StorageItemTip::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_GiveItem", cccontrol_selector(StorageItemTip::onButtonClicked)},
                       {"on_btn_SellItem", cccontrol_selector(StorageItemTip::onSellBtnClicked)}});
}

bool StorageItemTip::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_DepotFunctionItemName", m_name)
                            .add("lab_DepotFunctionItemCount", m_count)
                            .add("lab_DepotMaterialInfo", m_info)
                            .add("btn_UseItem", m_use)
                            .add("btn_SellItem", m_sell),
                        memberName, node);
}
