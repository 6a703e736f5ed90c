// One outfit of the mall's outfit list.
#include "shop/UIFashionItemLayer.h"

#include <string>

#include "data/ConfigLogic.h"
#include "data/FashionConfig.h"
#include "data/Lang.h"
#include "data/PlayerLogic.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "shop/UIMallBuyLayer.h"
#include "shop/UIMallSLLayer.h"

namespace {

// Fills one cell of the mall's outfit list and starts buying or giving its outfit. setItem writes
// the texts, prices, marks and button states from a single row, which the cell keeps for its
// button handlers. Buying puts the cell in PlayerLogic's refresh slot and opens the purchase box;
// the later callback looks at the row's owned flag again and turns the cell owned through
// opened(). Both handlers first check that the tapped button lies within the grid's view.
engine::LabelTTF* labelOf(engine::Node* plate) {
    return plate ? dynamic_cast<engine::LabelTTF*>(plate->getChildByTag(1)) : nullptr;
}

}  // namespace

// A price of 99 comes to 79.2 and is shown as 79.
int UIFashionItemLayer::vipPrice(int cash) { return static_cast<int>(static_cast<double>(cash) * 0.8); }

UIFashionItemLayer::~UIFashionItemLayer() {
    // Another cell or window may have taken the slot since: only this cell's own registration goes.
    PlayerLogic* players = PlayerLogic::existing();
    if (players && players->getRefreshAttire() == this) players->setRefreshAttire(nullptr);
}

UIFashionItemLayer* UIFashionItemLayer::create() { return engine::createAutoreleased<UIFashionItemLayer>(); }

bool UIFashionItemLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

// Goes two steps up: the cell's parent is the scroll view's container, and the container's parent
// is the view. Gives null while the cell is not inside such a view.
engine::ScrollView* UIFashionItemLayer::holdingView() const {
    engine::Node* container = getParent();
    return dynamic_cast<engine::ScrollView*>(container ? container->getParent() : nullptr);
}

void UIFashionItemLayer::onEnter() {
    engine::Layer::onEnter();
    m_view = holdingView();
}

engine::Node* UIFashionItemLayer::getMark(int tag) const { return m_icon ? m_icon->getChildByTag(tag) : nullptr; }

// Expects a freshly read cell: marks are only switched on and the buy button only off, so nothing
// set for an earlier outfit is taken back.
void UIFashionItemLayer::setItem(FashionConfig* outfit) {
    m_outfit = outfit;
    if (!outfit) return;
    const Lang* lang = ConfigLogic::create()->getLangByCode(outfit->code);
    if (m_name) m_name->setString(lang->name);
    if (m_desc) m_desc->setString(lang->desc);
    const int cash = outfit->currentCash();
    // A zero price leaves the layout's own text in the gold label.
    if (engine::LabelTTF* price = labelOf(m_money.get()); price && cash != 0) price->setString(std::to_string(cash));
    if (engine::LabelTTF* vip = labelOf(m_other.get())) vip->setString(std::to_string(vipPrice(cash)));
    Global::changeSpriteWithPlist(outfit->icon + ".png", m_icon.get());
    // Only sex 0 swaps the picture; another value keeps the one from the layout.
    if (outfit->sex == 0) Global::changeSpriteWithPlist("sc_0059.png", m_sex.get());
    // An outfit for the other sex cannot be bought for oneself, but the give button is left as it
    // is.
    if (Global::instance()->ownPlayer.gender != outfit->sex && m_buy) m_buy->setEnabled(false);
    if (outfit->owned) opened();
    if (engine::Node* mark = getMark(kVipMark); mark && outfit->vip > 0) mark->setVisible(true);
    if (engine::Node* mark = getMark(kDiscountMark); mark && Global::instance()->shopDiscountOn) mark->setVisible(true);
}

void UIFashionItemLayer::opened() {
    if (engine::Node* mark = getMark(kOwnedMark)) mark->setVisible(true);
    if (m_buy) m_buy->setEnabled(false);
}

void UIFashionItemLayer::replaceAttireSucessCallBack() {
    // The slot hears of any confirmed outfit; this cell's turns owned only once its own outfit is.
    if (m_outfit && m_outfit->owned) opened();
}

bool UIFashionItemLayer::inScrollRange() const {
    if (!m_view) return false;
    // The cell's y within the view: an offset of -200 and a position of 400 give 200. With a view
    // 400 high, the last value accepted is 349.
    const int v = static_cast<int>(m_view->getContentOffset().y + getPositionY());
    return v >= -49 && v < m_view->getViewSize().height - 50;
}

// Tests the tapped button rather than the cell, so a tap on a button scrolled out of view is
// dropped.
bool UIFashionItemLayer::shown(engine::Ref* sender) const {
    return Global::inScrollRange(holdingView(), dynamic_cast<engine::Node*>(sender));
}

void UIFashionItemLayer::onCCControlBuyClick(engine::Ref* sender, engine::ControlEvent) {
    if (!m_outfit || !shown(sender)) return;
    // Set at each press, because another cell or window may have taken the slot since the last
    // one.
    PlayerLogic::create()->setRefreshAttire(this);
    UIMallBuyLayer::open(m_outfit.get(), 3, false);
}

void UIFashionItemLayer::onCCControlGiveClick(engine::Ref* sender, engine::ControlEvent) {
    if (!m_outfit || !shown(sender)) return;
    // The picker gets mode 0 here, where the dress-up window passes 1 to ask a friend.
    UIMallSLLayer::open(m_outfit.get(), 3, 0);
}

engine::SEL_CCControlHandler UIFashionItemLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onBuyClicked", cccontrol_selector(UIFashionItemLayer::onCCControlBuyClick)},
                       {"onGiveClicked", cccontrol_selector(UIFashionItemLayer::onCCControlGiveClick)}});
}

bool UIFashionItemLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("icon", m_icon)
                            .add("money", m_money)
                            .add("other", m_other)
                            .add("buyBtn", m_buy)
                            .add("giveBtn", m_give)
                            .add("nameTTF", m_name)
                            .add("sexyIcon", m_sex)
                            .add("descripTTF", m_desc),
                        memberName, node);
}
