// The newer restock dialog: how many units of one open drink to buy.
#include "drinks/UIAddDrinkLayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drinks/Drink.h"
#include "drinks/DrinkLogic.h"
#include "drinks/UIDrinkItemBar.h"
#include "drinks/UIDrinksLayer.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

namespace {

// Turns a position on a slider into a number of units to buy and orders them on OK. init ties the
// dialog to a row; from then on each touch on the track, like the Max button, reads stock,
// capacity, price and coins afresh, runs them through the static amount rule and redraws knob and
// labels. The list behind was frozen when the dialog was opened, so OK, cancel and onExit each
// hand the scrolling back, and a flag lets only the first of them act.
constexpr int kGuideHandTag = 10086;

}  // namespace

// ---- the amount rule ----

int UIAddDrinkLayer::roomFor(int stock, int capacity) { return std::max(0, capacity - std::max(0, stock)); }

// Not capped by the room when a price is set, so callers take the smaller of the two. With 100
// coins and a price of 30 it gives 3; a negative purse counts as 0.
int UIAddDrinkLayer::affordable(int room, int price, int coins) {
    if (price <= 0) return room;
    return std::max(0, coins) / price;
}

// The fraction scales the room, not what the purse can pay. Stock 40 of 100, price 10, 200 coins,
// fraction 0.5: the room is 60, half of it 30, the coins pay for 20, so the result is 20.
int UIAddDrinkLayer::amountAt(float fraction, int stock, int capacity, int price, int coins) {
    const int room = roomFor(stock, capacity);
    // NaN is caught first because std::clamp would hand it through, and converting it to int is
    // undefined.
    const float f = std::isnan(fraction) ? 0.0f : std::clamp(fraction, 0.0f, 1.0f);
    return std::min(static_cast<int>(f * static_cast<float>(room)), affordable(room, price, coins));
}

int UIAddDrinkLayer::maxAmount(int stock, int capacity, int price, int coins) {
    const int room = roomFor(stock, capacity);
    return std::min(room, affordable(room, price, coins));
}

// ---- the dialog ----

UIAddDrinkLayer::UIAddDrinkLayer() {
    GlobalRegistry::get()->addDrinkLayer = this;
    setTouchEnabled(true);
}

UIAddDrinkLayer::~UIAddDrinkLayer() { GlobalRegistry::clearEntry(GlobalRegistry::get()->addDrinkLayer, this); }

UIAddDrinkLayer* UIAddDrinkLayer::create() { return engine::createAutoreleased<UIAddDrinkLayer>(); }

// Without a row or drink, stock, capacity and price stay 0; the room is then 0 and so is any
// amount. The values are read at each call, so a restock or spending between two touches counts.
UIAddDrinkLayer::Figures UIAddDrinkLayer::figures() const {
    Figures f;
    const Drink* drink = m_row ? m_row->getDrink() : nullptr;
    if (drink) {
        f.stock = drink->num;
        f.capacity = drink->capacity;
        f.price = drink->drinkCf.buyPrice;
    }
    f.coins = GlobalPlayers::get()->ownPlayer.res.coins;
    return f;
}

// Draws the labels but leaves the knob where it is; the first touch or Max places it.
void UIAddDrinkLayer::init(UIDrinkItemBar* row) {
    m_parts.amount = 0;
    m_row = row;
    if (m_parts.name) m_parts.name->setString(row ? row->getDrinkName() : std::string());
    const Figures f = figures();
    m_parts.showPurchase(f.stock, f.capacity, "/", f.price);
}

void UIAddDrinkLayer::onEnter() {
    engine::Layer::onEnter();
    m_dragging = false;
    GlobalWindows::showGameGuide(6, m_maxButton.get());
}

void UIAddDrinkLayer::onExit() {
    // Taken away with its parent, or closed some other way: the list must not stay frozen.
    restoreScrolling();
    engine::Layer::onExit();
}

void UIAddDrinkLayer::restoreScrolling() {
    // OK and cancel restore the scrolling and then leave the parent, which brings onExit here
    // again; the flag keeps that second call from posting another notice.
    if (m_scrollRestored) return;
    m_scrollRestored = true;
    UIDrinksLayer::resumeScrolling();
}

// The knob follows the amount, not the finger: amount 20 in a room of 60 on a track 300 wide puts
// it at 100. A finger beyond what the coins pay for therefore leaves the knob behind.
void UIAddDrinkLayer::show() {
    const Figures f = figures();
    const int room = roomFor(f.stock, f.capacity);
    const float width = m_track ? m_track->getContentSize().width : 0.0f;
    // A full stock leaves the knob at the start of the track.
    if (m_parts.knob)
        m_parts.knob->setPositionX(room > 0 ? static_cast<float>(m_parts.amount) * width / static_cast<float>(room)
                                            : 0.0f);
    m_parts.showPurchase(f.stock, f.capacity, "/", f.price);
}

void UIAddDrinkLayer::updateShow(float x) {
    const Figures f = figures();
    const float width = m_track ? m_track->getContentSize().width : 0.0f;
    m_parts.amount = amountAt(width > 0 ? x / width : 0.0f, f.stock, f.capacity, f.price, f.coins);
    show();
}

void UIAddDrinkLayer::setMaxShow() {
    const Figures f = figures();
    m_parts.amount = maxAmount(f.stock, f.capacity, f.price, f.coins);
    show();
}

// ---- touches ----

void UIAddDrinkLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

// Compares in the space of the track's parent, where the track's position is given, and takes that
// position as its lower left corner. The early return leaves x unwritten, so callers start it at
// 0.
bool UIAddDrinkLayer::inTrack(const engine::Touch* touch, float* x) const {
    if (!m_track || !m_track->getParent() || !touch) return false;
    const engine::Point p = m_track->getParent()->convertTouchToNodeSpace(touch);
    const engine::Point origin = m_track->getPosition();
    const engine::Size& size = m_track->getContentSize();
    *x = p.x - origin.x;
    return engine::Rect(origin.x, origin.y, size.width, size.height).containsPoint(p);
}

bool UIAddDrinkLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    float x = 0;
    if (inTrack(touch, &x)) {
        m_dragging = true;
        updateShow(x);
    }
    // Claimed outside the track too, so the touch goes no further than the dialog.
    return true;
}

void UIAddDrinkLayer::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    float x = 0;
    // Leaving the track ends the drag for good; sliding back in does nothing until a new touch
    // begins on the track.
    if (!inTrack(touch, &x)) m_dragging = false;
    if (m_dragging) updateShow(x);
}

void UIAddDrinkLayer::ccTouchEnded(engine::Touch*, engine::Event*) { m_dragging = false; }

// ---- buttons ----

void UIAddDrinkLayer::onControlMaxClicked(engine::Ref* sender, engine::ControlEvent) {
    setMaxShow();
    auto* button = dynamic_cast<engine::Node*>(sender);
    // Only while the guide's hand hangs beside the Max button does the guide move on to the OK
    // button.
    if (button && button->getParent() && button->getParent()->getChildByTag(kGuideHandTag)) {
        GlobalWindows::removeHand(button);
        GlobalWindows::showGameGuide(19, m_okButton.get());
    }
}

void UIAddDrinkLayer::onControlOkClicked(engine::Ref*, engine::ControlEvent) {
    // Leaving the parent may drop the last reference; this one keeps the dialog alive until the
    // handler returns.
    engine::RefPtr<UIAddDrinkLayer> self(this);
    restoreScrolling();
    const Drink* drink = m_row ? m_row->getDrink() : nullptr;
    if (drink && m_parts.amount > 0) DrinkLogic::create()->buyDrink(drink->id, drink->code, m_parts.amount);
    removeFromParentAndCleanup(true);
}

void UIAddDrinkLayer::onControlCancelClicked(engine::Ref*, engine::ControlEvent) {
    engine::RefPtr<UIAddDrinkLayer> self(this);
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    restoreScrolling();
    removeFromParentAndCleanup(true);
}

// ---- layout binding ----

engine::SEL_CCControlHandler UIAddDrinkLayer::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        name, {{"onControlOkClicked", cccontrol_selector(UIAddDrinkLayer::onControlOkClicked)},
               {"onControlCancelClicked", cccontrol_selector(UIAddDrinkLayer::onControlCancelClicked)},
               {"onControlMaxClicked", cccontrol_selector(UIAddDrinkLayer::onControlMaxClicked)}});
}

// Members whose name the layout does not supply stay null, which is why the drawing code tests
// them before use.
bool UIAddDrinkLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(m_parts.bind({"drinkName", "amount", "drinkMoney", "barIcon"})
                            .add("addDrinkBarLayer", m_track)
                            .add("maxButton", m_maxButton)
                            .add("okButton", m_okButton),
                        name, node);
}
