// The tip of goods in the older store: name, price and description, buy or give them.
#include "shop/TipsStoreItemLayer.h"

#include <cstdlib>

#include "data/FashionConfig.h"
#include "data/ItemConfig.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"
#include "shell/util/TipUtil.h"
#include "shop/CellStoreItemLayer.h"
#include "shop/StoreLayer.h"
#include "shop/StoreSendToFriendLayer.h"
#include "shop/TipsStoreBuyItemLayer.h"

// Shows one store entry and passes it on to either the buy-count tip or the gift window, then
// closes itself. While it is on stage the current store's scroll view is switched off. The goods
// row travels as the user object: SetSexForBuy reads it and both button handlers hand it to the
// window they open. UpdateInfo has to run before a purchase, because the buy handler takes the
// name, price and money type back out of the widgets filled there.
TipsStoreItemLayer* TipsStoreItemLayer::create() { return engine::createAutoreleased<TipsStoreItemLayer>(); }

void TipsStoreItemLayer::onEnter() {
    engine::Layer::onEnter();
    // The store is looked up again on entering and on leaving instead of being stored, so a store
    // that has gone in between is simply skipped.
    if (StoreLayer* store = StoreLayer::curStoreLayer()) store->SetScrollViewEnabled(false);
}

void TipsStoreItemLayer::onExit() {
    if (StoreLayer* store = StoreLayer::curStoreLayer()) store->SetScrollViewEnabled(true);
    engine::Layer::onExit();
}

void TipsStoreItemLayer::UpdateInfo(const std::string& shownName, const std::string& desc, int type,
                                    const std::string& priceText) {
    if (m_name) m_name->setString(shownName);
    if (m_price) m_price->setString(priceText);
    if (m_info) m_info->setString(desc);
    if (m_money) {
        CellStoreItemLayer::applyMoneyType(m_money.get(), type);
        // The sprite's tag carries the money type until on_btn_BuyItem reads it back; changing the
        // tag elsewhere would change the currency passed to the buy tip.
        m_money->setTag(type);
    }
}

void TipsStoreItemLayer::SetSexForBuy() {
    // A user object that is not an outfit row casts to null, so for other goods the button stays
    // as it was.
    const auto* outfit = dynamic_cast<const FashionConfig*>(getUserObject());
    if (!m_buy || !outfit) return;
    // Both conditions must hold: for a player of gender 1, an unowned outfit of sex 1 enables the
    // button, while sex 0 or an owned outfit disables it.
    m_buy->setEnabled(outfit->sex == GlobalPlayers::get()->ownPlayer.gender && !outfit->owned);
}

void TipsStoreItemLayer::on_btn_BuyItem(engine::Ref*, engine::ControlEvent) {
    if (isClosed()) return;
    StoreLayer* store = StoreLayer::curStoreLayer();
    if (!store) return;
    auto* tip = dynamic_cast<TipsStoreBuyItemLayer*>(
        GlobalWindows::openSubUI(TipsStoreBuyItemLayer::kLayoutFile, TipsStoreBuyItemLayer::kClassName,
                                 TipsStoreBuyItemLayerLoader::loader(), store));
    if (tip) {
        TipUtil::setTipPosition(tip, ownerCell, 0);
        tip->setUserObject(getUserObject());
        // The fields moneyType and name serve only as fallbacks for a sprite or label the layout
        // did not bind.
        const int type = m_money ? m_money->getTag() : moneyType;
        // The price is parsed back from the label, so its text must begin with plain digits: "300"
        // gives 300, and text without a leading number gives 0.
        tip->UpdateInfo(m_name ? m_name->getString() : name, type,
                        m_price ? std::atoi(m_price->getString().c_str()) : 0);
        tip->UpdateBtnState();
    }
    // Reached even when the buy tip could not be opened, unlike the give handler, which returns
    // early and leaves this tip open.
    close();
}

void TipsStoreItemLayer::on_btn_GiveItem(engine::Ref*, engine::ControlEvent) {
    if (isClosed()) return;
    StoreLayer* store = StoreLayer::curStoreLayer();
    if (!store || !store->getParent()) return;
    auto* gift = dynamic_cast<StoreSendToFriendLayer*>(
        GlobalWindows::openSubUI(StoreSendToFriendLayer::kLayoutFile, StoreSendToFriendLayer::kClassName,
                                 StoreSendToFriendLayerLoader::loader(), nullptr));
    if (!gift) return;
    engine::RefPtr<TipsStoreItemLayer> keep(this);  // the store leaves the frame with this tip on it
    // The row and both strings are held locally as well, so that the gift window can be filled
    // after the frame's content has changed.
    engine::RefPtr<engine::Ref> row(getUserObject());
    const std::string frame = iconFrame, shown = name;
    // The gift window goes into the frame first and is filled afterwards; without a root window
    // only the filling is done.
    if (RootWin* frameWin = GlobalRegistry::get()->rootWin) frameWin->changeContent(gift);
    gift->setUserObject(row.get());
    gift->InitMenu(frame, shown);
    gift->InitItemCell();
    close();
}

engine::SEL_CCControlHandler TipsStoreItemLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_BuyItem", cccontrol_selector(TipsStoreItemLayer::on_btn_BuyItem)},
                       {"on_btn_GiveItem", cccontrol_selector(TipsStoreItemLayer::on_btn_GiveItem)}});
}

bool TipsStoreItemLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    // These names must match the layout's member names; a widget left unbound stays null, which is
    // why the methods above test each pointer before use.
    return BIND_MEMBERS(MemberBindings()
                            .add("btn_BuyItem", m_buy)
                            .add("lab_StoreItemName", m_name)
                            .add("img_MoneyType", m_money)
                            .add("lab_MoneyCount", m_price)
                            .add("lab_StoreItemInfo", m_info),
                        memberName, node);
}
