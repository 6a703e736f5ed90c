// The backpack's sell box.
#include "shop/UIBackPackSellBoxLayer.h"

#include <string>

#include "data/ConfigLogic.h"
#include "data/ItemLogic.h"
#include "data/Lang.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "net/ReplyValues.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"

UIBackPackSellBoxLayer* UIBackPackSellBoxLayer::create() {
    return engine::createAutoreleased<UIBackPackSellBoxLayer>();
}

bool UIBackPackSellBoxLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UIBackPackSellBoxLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool UIBackPackSellBoxLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

engine::LabelTTF* UIBackPackSellBoxLayer::getLabel(const char* member) const {
    const std::string name(member ? member : "");
    if (name == "m_countLabel") return m_countLabel.get();
    if (name == "m_nameLabel") return m_name.get();
    if (name == "m_priceLabel") return m_price.get();
    if (name == "m_totalPriceLabel") return m_total.get();
    return nullptr;
}

void UIBackPackSellBoxLayer::setInfo(ItemObj* item) {
    if (!item) return;
    m_code = item->code;
    // An item the player holds at least once; the count never leaves 1 to the owned count.
    m_maximum = item->num > 1 ? item->num : 1;
    m_count = 1;
    if (m_name) m_name->setString(ConfigLogic::create()->getLangByCode(item->code)->name);
    m_unitPrice = item->config.sellprice;
    GlobalDrawing::changeSpriteWithPlist(item->config.icon + ".png", m_icon.get());
    if (m_price) m_price->setString(std::to_string(m_unitPrice));
    showCount();
}

void UIBackPackSellBoxLayer::showCount() {
    if (m_countLabel) m_countLabel->setString(std::to_string(m_count));
    if (m_total) m_total->setString(std::to_string(ReplyValues::product(m_count, m_unitPrice)));
}

void UIBackPackSellBoxLayer::onAddBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (m_count < m_maximum) ++m_count;
    showCount();
}

void UIBackPackSellBoxLayer::onMinusBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (m_count > 1) --m_count;
    showCount();
}

void UIBackPackSellBoxLayer::onMaxBtnClicked(engine::Ref*, engine::ControlEvent) {
    m_count = m_maximum;
    showCount();
}

void UIBackPackSellBoxLayer::onOkBtnClicked(engine::Ref*, engine::ControlEvent) {
    ItemLogic::create()->sellItem(engine::String::create(m_code), m_count);
    close();
}

void UIBackPackSellBoxLayer::onCancelBtnClicked(engine::Ref*, engine::ControlEvent) { close(); }
void UIBackPackSellBoxLayer::onClosedBtnClicked(engine::Ref*, engine::ControlEvent) { close(); }

void UIBackPackSellBoxLayer::close() {
    removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

engine::SEL_CCControlHandler UIBackPackSellBoxLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onAddBtnClicked", cccontrol_selector(UIBackPackSellBoxLayer::onAddBtnClicked)},
                       {"onMinusBtnClicked", cccontrol_selector(UIBackPackSellBoxLayer::onMinusBtnClicked)},
                       {"onOkBtnClicked", cccontrol_selector(UIBackPackSellBoxLayer::onOkBtnClicked)},
                       {"onCancelBtnClicked", cccontrol_selector(UIBackPackSellBoxLayer::onCancelBtnClicked)},
                       {"onMaxBtnClicked", cccontrol_selector(UIBackPackSellBoxLayer::onMaxBtnClicked)},
                       {"onClosedBtnClicked", cccontrol_selector(UIBackPackSellBoxLayer::onClosedBtnClicked)}});
}

bool UIBackPackSellBoxLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                       engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("m_countLabel", m_countLabel)
                            .add("m_iconSprite", m_icon)
                            .add("m_nameLabel", m_name)
                            .add("m_priceLabel", m_price)
                            .add("m_totalPriceLabel", m_total),
                        memberName, node);
}
