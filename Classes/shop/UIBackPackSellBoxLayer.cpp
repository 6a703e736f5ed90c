// The backpack's sell box.
#include "shop/UIBackPackSellBoxLayer.h"

#include <string>

#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "net/ReplyValues.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"

// Lets the player choose how many of an item to sell and shows the unit price and the total. The
// chosen count, its maximum and the price live in m_sale; every count button changes m_sale and
// then calls showCount to bring the labels into line. setInfo has to supply the item before OK is
// pressed, because the sale uses the code stored there. OK, cancel and the close button all end in
// close.
UIBackPackSellBoxLayer* UIBackPackSellBoxLayer::create() {
    return engine::createAutoreleased<UIBackPackSellBoxLayer>();
}

bool UIBackPackSellBoxLayer::init() {
    if (!engine::Layer::init()) return false;
    // Keeps the max button at a count of 1 while no item has been given.
    m_sale.maximum = 1;  // until an item is set
    setTouchEnabled(true);
    return true;
}

void UIBackPackSellBoxLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

// Claiming every touch, together with the swallowing registration, keeps touches from delegates
// asked after this one.
bool UIBackPackSellBoxLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

engine::LabelTTF* UIBackPackSellBoxLayer::getLabel(const char* member) const {
    // A null member becomes an empty string, which matches no label, so the answer is null as for
    // an unknown name.
    const std::string name(member ? member : "");
    if (name == "m_countLabel") return m_sale.count.get();
    if (name == "m_nameLabel") return m_sale.name.get();
    if (name == "m_priceLabel") return m_price.get();
    if (name == "m_totalPriceLabel") return m_sale.total.get();
    return nullptr;
}

void UIBackPackSellBoxLayer::setInfo(ItemObj* item) {
    if (!item) return;
    // An item the player holds at least once; the count never leaves 1 to the owned count.
    m_sale.take(*item, item->num > 1 ? item->num : 1);
    // The config holds the icon's name without its extension, so ".png" is added to form the frame
    // name.
    GlobalDrawing::changeSpriteWithPlist(item->config.icon + ".png", m_icon.get());
    if (m_price) m_price->setString(std::to_string(m_sale.price));
    showCount();
}

void UIBackPackSellBoxLayer::showCount() {
    // For 3 chosen at a price of 20 the total shown is 60. The product comes from ReplyValues
    // rather than a plain int multiplication, which could overflow for a large count and price.
    m_sale.show(m_sale.chosen, ReplyValues::product(m_sale.chosen, m_sale.price));
}

void UIBackPackSellBoxLayer::onAddBtnClicked(engine::Ref*, engine::ControlEvent) {
    m_sale.add();
    showCount();
}

void UIBackPackSellBoxLayer::onMinusBtnClicked(engine::Ref*, engine::ControlEvent) {
    m_sale.reduce();
    showCount();
}

void UIBackPackSellBoxLayer::onMaxBtnClicked(engine::Ref*, engine::ControlEvent) {
    // Jumps straight to the maximum taken in setInfo, with no need to step through add.
    m_sale.chosen = m_sale.maximum;
    showCount();
}

void UIBackPackSellBoxLayer::onOkBtnClicked(engine::Ref*, engine::ControlEvent) {
    // The sale must be sent before close, since m_sale belongs to this box and may be gone
    // afterwards.
    SellBoxCount::sell(m_sale.code, m_sale.chosen);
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
    // The three names are given in the order name, count, total; swapping them would put the texts
    // into the wrong labels and no longer agree with getLabel.
    return BIND_MEMBERS(m_sale.bind({"m_nameLabel", "m_countLabel", "m_totalPriceLabel"})
                            .add("m_iconSprite", m_icon)
                            .add("m_priceLabel", m_price),
                        memberName, node);
}
