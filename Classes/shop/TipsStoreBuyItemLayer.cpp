// The older store's buy-count tip: a count of 1 to 99, the total, and the purchase.
#include "shop/TipsStoreBuyItemLayer.h"

#include <cstdlib>

#include "data/FashionConfig.h"
#include "data/ItemConfig.h"
#include "data/ItemLogic.h"
#include "data/PlayerLogic.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/input/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"
#include "shop/CellStoreItemLayer.h"
#include "shop/StoreLayer.h"

// Keeps a purchase count in a label and turns it into a buy request. UpdateInfo supplies name,
// money type and unit price; the two count handlers, pressed directly or repeated by update while
// held, rewrite count and total through setCount; on_btn_BuyItem then picks the item or outfit
// request by the type of the user object. The price and hold timers are static, so a second open
// tip would overwrite the first one's values.
int TipsStoreBuyItemLayer::s_nPrice = 0;
float TipsStoreBuyItemLayer::s_addHeld = 0;
float TipsStoreBuyItemLayer::s_reduceHeld = 0;

int TipsStoreBuyItemLayer::attireBuyType(const FashionConfig& outfit, bool superTab) {
    // The tab outranks the coins price: an outfit with coins 50 gives 3 on the Super tab and 2
    // elsewhere, while one with coins 0 gives 1 elsewhere.
    if (superTab) return 3;
    return outfit.coins > 0 ? 2 : 1;
}

TipsStoreBuyItemLayer* TipsStoreBuyItemLayer::create() { return engine::createAutoreleased<TipsStoreBuyItemLayer>(); }

void TipsStoreBuyItemLayer::onEnter() {
    engine::Layer::onEnter();
    scheduleUpdate();
    // Sets the count alone; the total follows from UpdateInfo or the next setCount.
    if (m_count) m_count->setString("1");
    if (StoreLayer* store = StoreLayer::curStoreLayer()) store->SetScrollViewEnabled(false);
}

void TipsStoreBuyItemLayer::onExit() {
    unscheduleUpdate();
    if (StoreLayer* store = StoreLayer::curStoreLayer()) store->SetScrollViewEnabled(true);
    engine::Layer::onExit();
}

int TipsStoreBuyItemLayer::count() const {
    // A text that is not a number counts as 0.
    return m_count ? std::atoi(m_count->getString().c_str()) : 0;
}

// Does no range check of its own; the two count handlers keep the limits. With a unit price of 30,
// setCount(4) shows "4" and "120".
void TipsStoreBuyItemLayer::setCount(int n) {
    if (m_count) m_count->setString(std::to_string(n));
    if (m_total) m_total->setString(std::to_string(n * s_nPrice));
}

void TipsStoreBuyItemLayer::UpdateInfo(const std::string& shownName, int moneyType, int unitPrice) {
    // Has to be stored before the total is worked out below, and later count changes multiply by
    // it too.
    s_nPrice = unitPrice;
    if (m_name) m_name->setString(shownName);
    if (m_money) {
        CellStoreItemLayer::applyMoneyType(m_money.get(), moneyType);
        // The tag is where the money type is kept until the purchase, which reads it back from the
        // icon.
        m_money->setTag(moneyType);
    }
    // Uses the count shown at this moment, so a count label reset afterwards leaves this total as
    // it was.
    if (m_total) m_total->setString(std::to_string(count() * s_nPrice));
}

void TipsStoreBuyItemLayer::UpdateBtnState() {
    // Depends on the user object being set beforehand; with none, or with an item row, the buttons
    // stay as they are.
    if (!dynamic_cast<FashionConfig*>(getUserObject())) return;
    if (m_held.reduce) m_held.reduce->setEnabled(false);
    if (m_held.add) m_held.add->setEnabled(false);
}

void TipsStoreBuyItemLayer::on_btn_NumberReduce(engine::Ref*, engine::ControlEvent) {
    const int n = count();
    // Stops at 1: a count of 5 becomes 4 and 1 stays 1. A count of 0, from a missing label or a
    // text without a number, is left alone.
    if (n > 0) setCount(n - 1 > 0 ? n - 1 : 1);
}

void TipsStoreBuyItemLayer::on_btn_NumberAdd(engine::Ref*, engine::ControlEvent) {
    const int n = count();
    // 98 becomes 99, and 99 stays.
    if (n <= kMaxCount - 1) setCount(n + 1);
}

void TipsStoreBuyItemLayer::update(float dt) {
    // Held steps go through the same handlers as a press, so the limits of 1 and 99 hold for them
    // as well. Runs only between the scheduleUpdate of onEnter and the unscheduleUpdate of onExit.
    m_held.step(
        dt, s_addHeld, s_reduceHeld, [this] { on_btn_NumberAdd(m_held.add.get(), engine::kControlEventTouchDown); },
        [this] { on_btn_NumberReduce(m_held.reduce.get(), engine::kControlEventTouchDown); });
}

void TipsStoreBuyItemLayer::on_btn_BuyItem(engine::Ref*, engine::ControlEvent) {
    engine::Ref* row = getUserObject();
    // Once the tip is closed, a further press buys nothing more.
    if (isClosed() || !row) return;
    const int n = count();
    if (auto* item = dynamic_cast<ItemConfig*>(row)) {
        engine::RefPtr<engine::String> code(engine::String::create(item->code));
        // The money type is the tag left by UpdateInfo, or 0 when the layout bound no icon.
        ItemLogic::create()->buyItem(code.get(), n, m_money ? m_money->getTag() : 0, 0, nullptr);
        close();
        return;
    }
    if (auto* outfit = dynamic_cast<FashionConfig*>(row)) {
        // An outfit already owned sends no request, yet the tip closes all the same. The count is
        // not passed on for outfits.
        if (!outfit->owned) {
            StoreLayer* store = StoreLayer::curStoreLayer();
            // The tab is read at the press, from the living store; without a store the outfit is
            // bought by its coins or gold price.
            const bool superTab = store && store->getCurrentTab() == StoreLayer::kTabSuper;
            engine::RefPtr<engine::String> code(engine::String::create(outfit->code));
            PlayerLogic::create()->buyAttire(code.get(), attireBuyType(*outfit, superTab));
        }
        close();
    }
}

engine::SEL_CCControlHandler TipsStoreBuyItemLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* selectorName) {
    if (target != this) return nullptr;
    return HeldCountButtons::resolve<TipsStoreBuyItemLayer>(selectorName, &TipsStoreBuyItemLayer::on_btn_NumberAdd,
                                                            &TipsStoreBuyItemLayer::on_btn_NumberReduce,
                                                            &TipsStoreBuyItemLayer::on_btn_BuyItem);
}

bool TipsStoreBuyItemLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(m_held.bind()
                            .add("lab_StoreItemName", m_name)
                            .add("lab_BuyNumber", m_count)
                            .add("img_NeedPay", m_money)
                            .add("lab_MoneyCount", m_total),
                        memberName, node);
}
