// The depot's tip of a material: name, description and count; sell it or give one to a friend.
#include "shop/StorageMaterialTip.h"

#include "data/ConfigLogic.h"
#include "data/ItemConfig.h"
#include "data/ItemObj.h"
#include "data/Lang.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"
#include "shop/DepotCellMark.h"
#include "shop/StorageSellBoxWin.h"
#include "shop/StorageSendToFriendLayer.h"

// Shows one material and leads on to the sell box or the gift page. setIconInfo has to run first,
// since both button handlers return at once without an item. Each handler clears the cell's mark,
// opens the next window and closes the tip last, holding a reference to the tip throughout.
StorageMaterialTip* StorageMaterialTip::create() { return engine::createAutoreleased<StorageMaterialTip>(); }

void StorageMaterialTip::closing() {
    if (m_mark) m_mark->setChosen(false);
}

void StorageMaterialTip::setIconInfo(ItemObj* item, engine::Node* cell) {
    // The held cell keeps m_mark valid, as that pointer owns nothing. Both are set even for a null
    // item, so closing can still clear the mark.
    m_cell = cell;
    m_mark = dynamic_cast<DepotCellMark*>(cell);
    m_item = item;
    if (!item) return;
    // Code, count and price are copied here, so the labels and the gift page work from the values
    // at opening.
    m_code = item->code;
    m_count = item->num;
    m_price = item->config.sellprice;
    const Lang* lang = ConfigLogic::create()->getLangByCode(m_code);
    if (m_name) m_name->setString(lang ? lang->name : m_code);
    if (m_info) m_info->setString(lang ? lang->desc : m_code);
    if (m_countLabel) m_countLabel->setString("x" + std::to_string(m_count));
    // A material priced 0 cannot be sold: its button is disabled and hidden, and nothing here
    // restores it.
    if (m_sell && m_price == 0) {
        m_sell->setEnabled(false);
        m_sell->setVisible(false);
    }
}

void StorageMaterialTip::onSellButtonClicked(engine::Ref*, engine::ControlEvent) {
    if (isClosed() || !m_item) return;
    engine::RefPtr<StorageMaterialTip> keep(this);
    if (m_mark) m_mark->setChosen(false);
    // Needs the tip's parent, so it comes before close().
    StorageSellBoxWin::openFor(m_item.get(), m_cell.get(), getParent());
    close();
}

void StorageMaterialTip::onGiveButtonClicked(engine::Ref*, engine::ControlEvent) {
    if (isClosed() || !m_item) return;
    engine::RefPtr<StorageMaterialTip> keep(this);
    if (m_mark) m_mark->setChosen(false);
    RootWin* frame = GlobalRegistry::get()->rootWin;
    // Opened without a parent, because changeContent places the page on the frame. With no frame,
    // or a page of another type, the gift is skipped and the tip just closes.
    auto* page = frame ? dynamic_cast<StorageSendToFriendLayer*>(GlobalWindows::openSubUI(
                             kGiftLayoutFile, kGiftClassName, StorageSendToFriendLayerLoader::loader(), nullptr))
                       : nullptr;
    if (page) {
        // The depot stays on the frame's stack, for the back button.
        frame->changeContent(page);
        ItemConfig* row = ConfigLogic::create()->getItemConfig(m_code);
        // The row may be null; the page then gets no user object and no icon, but still a name.
        page->setUserObject(row);
        const Lang* lang = ConfigLogic::create()->getLangByCode(m_code);
        // A named local, so that the pointer from c_str() stays valid during InitMenu. A row icon
        // "m1" gives "m1.png".
        const std::string icon = row ? row->icon + ".png" : std::string();
        page->InitMenu(row ? icon.c_str() : nullptr, lang ? lang->name.c_str() : m_code.c_str());
        page->InitItemCell();
    }
    close();
}

// Here "on_btn_GiveItem" opens the gift page, while in the function item's tip the same name uses
// the item; the target test keeps the two layouts apart.
engine::SEL_CCControlHandler StorageMaterialTip::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_SellItem", cccontrol_selector(StorageMaterialTip::onSellButtonClicked)},
                       {"on_btn_GiveItem", cccontrol_selector(StorageMaterialTip::onGiveButtonClicked)}});
}

bool StorageMaterialTip::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_DepotMaterialName", m_name)
                            .add("lab_DepotMaterialCount", m_countLabel)
                            .add("lab_DepotMaterialInfo", m_info)
                            .add("btn_SellItem", m_sell),
                        memberName, node);
}
