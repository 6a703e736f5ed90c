// The older restock tip: a slider for how many units of one open drink to buy.
#include "drinks/TipDrinkPurchaseWin.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/ConfigLogic.h"
#include "data/Lang.h"
#include "drinks/DrinkLogic.h"
#include "drinks/UIAddDrinkLayer.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/MemberBindings.h"

namespace {

// NaN is caught first because std::clamp would return it unchanged and it would reach the knob's
// position. Otherwise 1.3 becomes 1 and -0.2 becomes 0.
float clampFraction(float f) { return std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f); }

}  // namespace

TipDrinkPurchaseWin* TipDrinkPurchaseWin::create() { return engine::createAutoreleased<TipDrinkPurchaseWin>(); }

// Amount and room are cleared before the null check, so without a drink there is nothing to buy.
// With one, the slider starts at 0.
void TipDrinkPurchaseWin::setDrink(Drink* drink) {
    m_drink = drink;
    m_parts.amount = 0;
    m_room = 0;
    if (!m_drink) return;
    if (m_parts.name) m_parts.name->setString(ConfigLogic::create()->getLangByCode(m_drink->code)->name);
    m_room = UIAddDrinkLayer::roomFor(m_drink->num, m_drink->capacity);
    setScrollBannerPercent(0);
}

// Turns a slider position into whole units and back, so the knob snaps to an amount that can be
// bought. With room for 40 and coins for 10, a fraction of 1 gives 10 units and returns 0.25.
float TipDrinkPurchaseWin::adjustPercent(float fraction) {
    if (!m_drink) return 0;
    m_parts.amount = UIAddDrinkLayer::amountAt(fraction, m_drink->num, m_drink->capacity, m_drink->drinkCf.buyPrice,
                                               GlobalPlayers::get()->ownPlayer.res.coins);
    // A full stock has no slider to move along.
    return m_room > 0 ? static_cast<float>(m_parts.amount) / static_cast<float>(m_room) : 0.0f;
}

// Does not work out the amount: callers run adjustPercent first, and the labels show what it
// stored.
void TipDrinkPurchaseWin::setScrollBannerPercent(float fraction) {
    m_fraction = clampFraction(fraction);
    if (m_parts.knob && m_line)
        m_parts.knob->setPositionX(m_line->getPositionX() + m_line->getContentSize().width * m_fraction);
    if (m_drink) m_parts.showPurchase(m_drink->num, m_drink->capacity, " / ", m_drink->drinkCf.buyPrice);
}

// The banner decides whether a touch counts, while the line is what it is measured against. A
// touch on the banner beyond either end of the line is clamped to that end, and a line of zero
// width gives 0 instead of a division by zero.
void TipDrinkPurchaseWin::scrollBanner(const engine::Point& point) {
    if (!m_banner || !m_line || !GlobalDrawing::touchInNode(m_banner.get(), point)) return;
    const float width = m_line->getContentSize().width;
    const float x = m_line->convertToNodeSpace(point).x;
    setScrollBannerPercent(adjustPercent(width > 0 ? clampFraction(x / width) : 0.0f));
}

void TipDrinkPurchaseWin::touchInside(engine::Touch* touch) { scrollBanner(touch->getLocation()); }

void TipDrinkPurchaseWin::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    // A drag that goes on while the tip is closing must no longer change the amount.
    if (touch && !isClosing()) scrollBanner(touch->getLocation());
}

// Asks for the far end, but the knob stops earlier when the coins do not cover the whole room.
void TipDrinkPurchaseWin::on_btn_Max(engine::Ref*, engine::ControlEvent) { setScrollBannerPercent(adjustPercent(1)); }

void TipDrinkPurchaseWin::on_btn_Purchase(engine::Ref*, engine::ControlEvent) {
    // Keeps the tip alive through close(), which runs even when the amount is 0.
    engine::RefPtr<TipDrinkPurchaseWin> self(this);
    if (m_drink && m_parts.amount > 0) DrinkLogic::create()->buyDrink(m_drink->id, m_drink->code, m_parts.amount);
    close();
}

engine::SEL_CCControlHandler TipDrinkPurchaseWin::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        name, {{"on_btn_Max", cccontrol_selector(TipDrinkPurchaseWin::on_btn_Max)},
               {"on_btn_Purchase", cccontrol_selector(TipDrinkPurchaseWin::on_btn_Purchase)}});
}

bool TipDrinkPurchaseWin::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(m_parts.bind({"lab_WineName", "lab_WineStock", "lab_PurchaseCostNumber", "img_ScrollHandler"})
                            .add("img_ScrollBanner", m_banner)
                            .add("img_ScrollLine", m_line),
                        name, node);
}
