// The goods cell of the mall's decoration and party-point pages.
#include "shop/UIShopItemCellLayer.h"

#include <cstdio>
#include <cstring>

#include "data/BuildConfig.h"
#include "data/ConfigLogic.h"
#include "data/FashionConfig.h"
#include "data/ItemConfig.h"
#include "data/Lang.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "shop/UIMallBuyLayer.h"
#include "shop/UIMallDjBuyLayer.h"
#include "shop/UIMallSLLayer.h"

namespace {

// Fills one grid cell with a goods row and turns presses on it into a purchase, count or gift
// window. The three setters store the row together with a kind number and fill the same set of
// plates, showing and hiding them to suit the kind. The click handlers later read that pair: the
// kind picks the window and tells which type the stored row may be cast back to. The layout must
// have bound the members before a setter runs, because a plate that is still null is passed over
// and stays unfilled.
constexpr const char* kVipTooLowText = "您的vip等级不足，无法购买！";

void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// The text goes to the plate's child tagged 1. A null plate, a missing child or a child that is no
// label all end in a null cast, and the call then changes nothing.
void label(engine::Node* plate, const std::string& text) {
    if (auto* l = dynamic_cast<engine::LabelTTF*>(plate ? plate->getChildByTag(1) : nullptr)) l->setString(text);
}

}  // namespace

// A price of 99 gives 79.2 and shows 79; a price of 1 gives 0.8 and shows 0.
int UIShopItemCellLayer::vipPrice(int price) { return static_cast<int>(static_cast<float>(price) * 0.8f); }

UIShopItemCellLayer* UIShopItemCellLayer::create() { return engine::createAutoreleased<UIShopItemCellLayer>(); }

bool UIShopItemCellLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UIShopItemCellLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

bool UIShopItemCellLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

engine::Sprite* UIShopItemCellLayer::getPlate(const char* member) const {
    // Built anew on each call, so it reflects what the layout has bound by then. An unbound plate
    // gives null just as an unknown name does. The name asked for must not be null, since strcmp
    // reads it.
    const std::pair<const char*, engine::Sprite*> plates[] = {
        {"money", m_face.money.get()},     {"card", m_card.get()},     {"vip", m_vip.get()},
        {"vipIcon", m_face.vipMark.get()}, {"zhe", m_discount.get()},  {"lvtag", m_lock.get()},
        {"yongyou", m_face.owned.get()},   {"icon", m_face.icon.get()}};
    for (const auto& [name, sprite] : plates)
        if (std::strcmp(name, member) == 0) return sprite;
    return nullptr;
}

void UIShopItemCellLayer::names(const std::string& code) {
    const Lang* lang = ConfigLogic::create()->getLangByCode(code);
    if (m_face.name) m_face.name->setString(lang->name);
    if (m_desc) m_desc->setString(lang->desc);
}

void UIShopItemCellLayer::setBuild(BuildConfig* row) {
    // Row and kind are stored before the null test: a null row empties the cell's goods, and both
    // click handlers then return at once, though the old picture and texts stay.
    m_goods = row;
    m_kind = 2;
    if (!row) return;
    names(row->code);
    // Read once so that both plates rest on the same figure: 250 shows 250 on the coin plate and
    // 200 on the VIP plate.
    const int price = row->currentPrice();
    label(m_face.money.get(), std::to_string(price));
    show(m_card.get(), false);
    label(m_vip.get(), std::to_string(vipPrice(price)));
    Global::changeSpriteWithPlist(row->icon + ".png", m_face.icon.get());
    const Player& own = Global::instance()->ownPlayer;
    // The level is tested before the VIP level, and the plate has room for one reason. A level 5
    // player facing a row with unlock 8 and vip 2 sees "8", not "vip2". A level equal to unlock
    // passes.
    if (row->unlock > own.res.level) {
        show(m_lock.get(), true);
        label(m_lock.get(), std::to_string(row->unlock));
        if (m_buy) m_buy->setEnabled(false);
    } else if (own.vip < row->vip) {
        char text[24];
        std::snprintf(text, sizeof text, "vip%d", row->vip);
        show(m_lock.get(), true);
        label(m_lock.get(), text);
        if (m_buy) m_buy->setEnabled(false);
    } else {
        // The lock, its text and the button are all set back here, so a cell that showed a locked
        // row can be filled again with an open one.
        show(m_lock.get(), false);
        label(m_lock.get(), "");
        if (m_buy) m_buy->setEnabled(true);
    }
    // The discount mark follows one global switch, not the row. The VIP mark below follows the row
    // alone, so it also shows to players whose VIP level is high enough.
    if (Global::instance()->shopDiscountOn) show(m_discount.get(), true);
    if (row->vip > 0) show(m_face.vipMark.get(), true);
}

void UIShopItemCellLayer::setItem(ItemConfig* row) {
    m_goods = row;
    m_kind = 1;
    if (!row) return;
    names(row->code);
    label(m_card.get(), std::to_string(row->card));
    Global::changeSpriteWithPlist(row->icon + ".png", m_face.icon.get());
    // Items are priced in party points, so the coin, VIP and lock plates go and "card" carries the
    // price. No level or VIP test is made for them.
    show(m_face.money.get(), false);
    show(m_vip.get(), false);
    show(m_lock.get(), false);
}

void UIShopItemCellLayer::setFashion(FashionConfig* row) {
    m_goods = row;
    m_kind = 3;
    if (!row) return;
    show(m_face.money.get(), false);
    show(m_vip.get(), false);
    show(m_lock.get(), false);
    names(row->code);
    Global::changeSpriteWithPlist(row->icon + ".png", m_face.icon.get());
    label(m_card.get(), std::to_string(row->card));
    // An outfit for the other gender keeps its price on show but cannot be bought. The give button
    // is not touched, here or for an owned outfit.
    if (Global::instance()->ownPlayer.gender != row->sex && m_buy) m_buy->setEnabled(false);
    if (row->owned) {
        show(m_face.owned.get(), true);
        if (m_buy) m_buy->setEnabled(false);
    }
}

bool UIShopItemCellLayer::shown(engine::Ref* sender) const {
    // The cell has to be a direct child of the scroll view's container: the view is looked up
    // exactly two parents above. Both click handlers ask here first, since a cell scrolled out of
    // sight still has its buttons.
    engine::Node* container = getParent();
    auto* view = dynamic_cast<engine::ScrollView*>(container ? container->getParent() : nullptr);
    return Global::inScrollRange(view, dynamic_cast<engine::Node*>(sender));
}

void UIShopItemCellLayer::onCCControlBuyClick(engine::Ref* sender, engine::ControlEvent) {
    if (!m_goods || !shown(sender)) return;
    // The cast holds because setItem alone stores kind 1, together with an ItemConfig. The same
    // pairing covers kind 2 and BuildConfig below.
    if (m_kind == 1) {
        UIMallDjBuyLayer::open(static_cast<ItemConfig*>(m_goods.get()), 0, nullptr, true);
        return;
    }
    // setBuild disabled the button by the VIP level at filling time; this compares with the level
    // at the moment of the press. VIP 2 against a row asking 3 gets the message, VIP 3 goes on.
    if (m_kind == 2 && Global::instance()->ownPlayer.vip < static_cast<BuildConfig*>(m_goods.get())->vip) {
        Global::showMsgBox(kVipTooLowText);
        return;
    }
    UIMallBuyLayer::open(m_goods.get(), m_kind, true);
}

void UIShopItemCellLayer::onCCControlGiveClick(engine::Ref* sender, engine::ControlEvent) {
    if (!m_goods || !shown(sender)) return;
    UIMallSLLayer::open(m_goods.get(), m_kind, 0);
}

engine::SEL_CCControlHandler UIShopItemCellLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onBuyClicked", cccontrol_selector(UIShopItemCellLayer::onCCControlBuyClick)},
                       {"onGiveClicked", cccontrol_selector(UIShopItemCellLayer::onCCControlGiveClick)}});
}

bool UIShopItemCellLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // The five names passed to bindings() fill the shared face, the others this cell's own
    // members. getPlate answers to the same names for the sprites.
    if (target != this) return false;
    return BIND_MEMBERS(m_face.bindings({"nameTTF", "icon", "money", "vipIcon", "yongyou"})
                            .add("card", m_card)
                            .add("vip", m_vip)
                            .add("zhe", m_discount)
                            .add("lvtag", m_lock)
                            .add("buyBtn", m_buy)
                            .add("descripTTF", m_desc),
                        memberName, node);
}
