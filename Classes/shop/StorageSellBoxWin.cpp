// The depot's sell box: how many of an owned item to sell (1 to the owned count) and the money they bring.
#include "shop/StorageSellBoxWin.h"

#include "data/ItemObj.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/util/TipUtil.h"

// Lets the player choose a count of one owned item and sell it. openFor reads the layout, hands
// the item to m_sale and places the box; the plus and minus handlers then change m_sale.chosen,
// and setCount shows it with its total. While the box is on stage, update feeds held buttons into
// those same handlers, using the two static timers. Confirming closes the box before the sale is
// sent.
float StorageSellBoxWin::s_addHeld = 0;
float StorageSellBoxWin::s_reduceHeld = 0;

StorageSellBoxWin* StorageSellBoxWin::create() { return engine::createAutoreleased<StorageSellBoxWin>(); }

StorageSellBoxWin* StorageSellBoxWin::openFor(ItemObj* item, engine::Node* cell, engine::Node* parent) {
    if (!item || !parent) return nullptr;
    auto* box = dynamic_cast<StorageSellBoxWin*>(
        GlobalWindows::openSubUI(kLayoutFile, kClassName, StorageSellBoxWinLoader::loader(), parent));
    if (!box) return nullptr;
    box->setInfo(item);
    // Placed once the labels are filled; the box already hangs on the parent from openSubUI.
    TipUtil::setTipPosition(box, cell, 0);
    return box;
}

void StorageSellBoxWin::onEnter() {
    engine::Layer::onEnter();
    scheduleUpdate();
}

void StorageSellBoxWin::onExit() {
    unscheduleUpdate();
    engine::Layer::onExit();
}

void StorageSellBoxWin::setInfo(const ItemObj* item) {
    if (!item) return;
    m_sale.take(*item, item->num);
    setCount(m_sale.chosen);
}

// Widened before multiplying, since 50,000 units at 50,000 would come to 2,500,000,000, more than
// a 32-bit int holds. The count is not clamped here.
void StorageSellBoxWin::setCount(int n) { m_sale.show(n, static_cast<long long>(n) * m_sale.price); }

void StorageSellBoxWin::onAddBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (m_sale.add()) setCount(m_sale.chosen);
}

void StorageSellBoxWin::onMinusBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (m_sale.reduce()) setCount(m_sale.chosen);
}

void StorageSellBoxWin::update(float dt) {
    // A held step calls the ordinary press handlers, so both ways of counting obey the limits in
    // m_sale.
    m_held.step(
        dt, s_addHeld, s_reduceHeld, [this] { onAddBtnClicked(m_held.add.get(), engine::kControlEventTouchDown); },
        [this] { onMinusBtnClicked(m_held.reduce.get(), engine::kControlEventTouchDown); });
}

void StorageSellBoxWin::onOkBtnClicked(engine::Ref*, engine::ControlEvent) {
    // A second press on a closed box must not sell again.
    if (isClosed()) return;
    // Code and count are copied out first because close() may drop the last reference to the box,
    // and its members with it.
    const std::string code = m_sale.code;
    const int count = m_sale.chosen;
    close();
    SellBoxCount::sell(code, count);
}

engine::SEL_CCControlHandler StorageSellBoxWin::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* selectorName) {
    if (target != this) return nullptr;
    return HeldCountButtons::resolve<StorageSellBoxWin>(selectorName, &StorageSellBoxWin::onAddBtnClicked,
                                                        &StorageSellBoxWin::onMinusBtnClicked,
                                                        &StorageSellBoxWin::onOkBtnClicked);
}

bool StorageSellBoxWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(m_sale.bind({"lab_StoreItemName", "lab_BuyNumber", "lab_MoneyCount"}, m_held.bind()),
                        memberName, node);
}
