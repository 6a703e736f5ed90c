// One decoration of the mall.
#include "shop/UIMallZXItemLayer.h"

#include <string>

#include "data/BuildConfig.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/MemberBindings.h"
#include "shop/UIMallBuyLayer.h"
#include "shop/UIMallSLLayer.h"

namespace {

// Shows one decoration with its price and level lock, and opens the purchase box or the gift
// picker for it. The row given to setItem is what both buttons act on, so presses before that do
// nothing. The lock is worked out from the player's level at that moment and changes only when
// setItem runs again. Price and level texts are both found as the child tagged 1 of their plate,
// and a missing plate is skipped.
engine::LabelTTF* labelOf(engine::Node* plate) {
    return plate ? dynamic_cast<engine::LabelTTF*>(plate->getChildByTag(1)) : nullptr;
}

}  // namespace

UIMallZXItemLayer* UIMallZXItemLayer::create() { return engine::createAutoreleased<UIMallZXItemLayer>(); }

void UIMallZXItemLayer::onEnter() {
    engine::Layer::onEnter();
    if (m_give) m_give->setEnabled(false);
}

void UIMallZXItemLayer::setItem(BuildConfig* row) {
    m_row = row;
    // A null row clears the held one, so presses stop working, but the last picture and price stay
    // on show.
    if (!row) return;
    m_goods.show(row->code, row->icon);
    if (engine::LabelTTF* price = labelOf(m_money.get())) price->setString(std::to_string(row->currentPrice()));
    // The unlock level itself is enough: with unlock 10, level 9 is locked and level 10 can buy.
    const bool locked = GlobalPlayers::get()->ownPlayer.res.level < row->unlock;
    if (m_lock) m_lock->setVisible(locked);
    if (engine::LabelTTF* level = labelOf(m_lock.get())) level->setString(locked ? std::to_string(row->unlock) : "");
    if (m_buy) m_buy->setEnabled(!locked);
}

void UIMallZXItemLayer::onCCControlBuyClick(engine::Ref* sender, engine::ControlEvent) {
    if (!m_row || !MallGoodsParts::pressShown(this, sender)) return;
    // 2 is the decoration kind, here and in the gift picker.
    UIMallBuyLayer::open(m_row.get(), 2, false);
}

void UIMallZXItemLayer::onCCControlGiveClick(engine::Ref* sender, engine::ControlEvent) {
    if (!m_row || !MallGoodsParts::pressShown(this, sender)) return;
    UIMallSLLayer::open(m_row.get(), 2, 0);
}

engine::SEL_CCControlHandler UIMallZXItemLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* selectorName) {
    if (target != this) return nullptr;
    return MallGoodsParts::resolve<UIMallZXItemLayer>(selectorName, &UIMallZXItemLayer::onCCControlBuyClick,
                                                      &UIMallZXItemLayer::onCCControlGiveClick);
}

bool UIMallZXItemLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(
        m_goods.bind().add("money", m_money).add("lvtag", m_lock).add("buyBtn", m_buy).add("giveBtn", m_give),
        memberName, node);
}
