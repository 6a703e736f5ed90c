// One item of the mall's lists.
#include "shop/UIMallItemLayer.h"

#include <string>

#include "data/ItemConfig.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shop/UIMallDjBuyLayer.h"
#include "shop/UIMallSLLayer.h"

namespace {

// Shows one item row as a goods cell and routes its two buttons: buying opens the count box,
// giving opens the gift picker. setItem stores the row both handlers work on, so a press before it
// does nothing. The VIP level is tested when buy is pressed, before the count box opens, and this
// text answers a level that is too low.
constexpr const char* kVipTooLowText = "您的vip等级不足，无法购买";

}  // namespace

// The cut drops the fraction: 99 gives 79.2 and shows 79. The result only feeds a label here; the
// count box reckons its total from the row itself.
int UIMallItemLayer::vipPrice(int price) { return static_cast<int>(static_cast<float>(price) * 0.8f); }

UIMallItemLayer* UIMallItemLayer::create() { return engine::createAutoreleased<UIMallItemLayer>(); }

void UIMallItemLayer::onEnter() {
    engine::Layer::onEnter();
    // A missing plate or a child that is no control both end as null in the cast, so the step is
    // simply skipped.
    if (auto* control = dynamic_cast<engine::Control*>(m_plate ? m_plate->getChildByTag(kPlateControlTag) : nullptr))
        control->setEnabled(false);
}

void UIMallItemLayer::setItem(ItemConfig* row) {
    m_row = row;
    if (!row) return;
    if (auto* price = dynamic_cast<engine::LabelTTF*>(m_plate ? m_plate->getChildByTag(kPriceTag) : nullptr))
        price->setString(std::to_string(row->price));
    m_goods.show(row->code, row->icon);
    if (auto* vip = dynamic_cast<engine::LabelTTF*>(m_plate ? m_plate->getChildByTag(kVipPriceTag) : nullptr))
        vip->setString(std::to_string(vipPrice(row->price)));
    // A row asking for no VIP level leaves the icon's visibility untouched.
    if (m_vipIcon && row->vip >= 1) m_vipIcon->setVisible(true);
}

void UIMallItemLayer::onCCControlBuyClick(engine::Ref* sender, engine::ControlEvent) {
    if (!m_row || !MallGoodsParts::pressShown(this, sender)) return;
    // An equal level is enough: level 3 may buy a row that asks for 3, level 2 gets the message
    // and no count box.
    if (GlobalPlayers::get()->ownPlayer.vip < m_row->vip) {
        GlobalWindows::showMsgBox(kVipTooLowText);
        return;
    }
    // Bought without being used at once, for no employee, and charged by the row's price rather
    // than its card value.
    UIMallDjBuyLayer::open(m_row.get(), 0, nullptr, false);
}

void UIMallItemLayer::onCCControlGiveClick(engine::Ref* sender, engine::ControlEvent) {
    if (!m_row || !MallGoodsParts::pressShown(this, sender)) return;
    UIMallSLLayer::open(m_row.get(), 1, 0);
}

engine::SEL_CCControlHandler UIMallItemLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* selectorName) {
    if (target != this) return nullptr;
    return MallGoodsParts::resolve<UIMallItemLayer>(selectorName, &UIMallItemLayer::onCCControlBuyClick,
                                                    &UIMallItemLayer::onCCControlGiveClick);
}

bool UIMallItemLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(
        m_goods.bind().add("vip", m_vip).add("cash", m_cash).add("sprite", m_plate).add("vipIcon", m_vipIcon),
        memberName, node);
}
