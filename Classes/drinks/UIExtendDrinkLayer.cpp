// The newer capacity-extension dialog: what the next capacity level brings and costs, and its start.
#include "drinks/UIExtendDrinkLayer.h"

#include <algorithm>
#include <string>

#include "data/ConfigLogic.h"
#include "data/Player.h"
#include "data/VipConfig.h"
#include "drinks/Drink.h"
#include "drinks/DrinkLogic.h"
#include "drinks/DrinkRules.h"
#include "drinks/UIDrinkItemBar.h"
#include "drinks/UIDrinksLayer.h"
#include "engine/core/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/MemberBindings.h"

namespace {

// Fills a dialog with the price, duration and new capacity of a drink's next extension, then
// either sends the request or hands the extend button back to the row. The layout has to bind the
// members before init runs, because init skips each part that is still null. From then on the code
// only disables the start button and never enables it. The row is kept in a counted pointer, since
// OK and cancel both go back to it. Both handlers and onExit pass through restoreScrolling.
constexpr int kRareType = 2;
// Child of the money and of the card requirement alike, shown when the player holds too little of
// it.
constexpr int kShortTag = 2;

// Does nothing for an unbound node or a missing child. It only switches on, so the child has to
// start hidden in the layout.
void showChild(engine::Node* node, int tag) {
    if (engine::Node* child = node ? node->getChildByTag(tag) : nullptr) child->setVisible(true);
}

}  // namespace

// With a cdDrink of 0.25, 3600 seconds show as 2700 and 1799 as 0. A level without a config row
// counts as rate 0 and leaves 3600 whole; a rate of 1 or more gives 0. Fractions of a second are
// cut off.
int UIExtendDrinkLayer::shownDuration(int seconds, int vipLevel) {
    if (vipLevel <= 0) return seconds;
    if (seconds < kShortenFrom) return 0;
    const VipConfig* row = ConfigLogic::create()->getVipConfig(vipLevel);
    const double rate = row ? row->cdDrink : 0.0;
    const double shortened = seconds - seconds * rate;
    return shortened <= 0 ? 0 : static_cast<int>(shortened);
}

// Both limits are inclusive, so 60 still reads as seconds and 3600 as minutes. Above an hour the
// minutes are written whenever anything is left over, even as 0: 3605 leaves a rest of 5 and reads
// "1小时0分5秒". Negative input counts as 0.
std::string UIExtendDrinkLayer::durationText(int seconds) {
    const int d = std::max(0, seconds);
    if (d <= 60) return std::to_string(d) + "秒";
    std::string text;
    if (d <= 3600) {
        text = std::to_string(d / 60) + "分";
        if (d % 60 > 0) text += std::to_string(d % 60) + "秒";
        return text;
    }
    text = std::to_string(d / 3600) + "小时";
    const int rest = d % 3600;
    if (rest > 0) {
        text += std::to_string(rest / 60) + "分";
        if (rest % 60 > 0) text += std::to_string(rest % 60) + "秒";
    }
    return text;
}

UIExtendDrinkLayer::UIExtendDrinkLayer() {
    setTag(kTag);
    setTouchEnabled(true);
}

UIExtendDrinkLayer* UIExtendDrinkLayer::create() { return engine::createAutoreleased<UIExtendDrinkLayer>(); }

void UIExtendDrinkLayer::init(UIDrinkItemBar* row) {
    m_row = row;
    const Drink* drink = row ? row->getDrink() : nullptr;
    if (m_parts.name) m_parts.name->setString(row ? row->getDrinkName() : std::string());
    if (!drink) return;
    const Player& own = GlobalPlayers::get()->ownPlayer;
    const DrinkRank& next = drink->nextTankageRank;
    if (m_parts.vip) m_parts.vip->setVisible(own.vip > 0);

    if (drink->drinkCf.type == kRareType) {
        if (m_parts.card) m_parts.card->setVisible(true);
        // For a rare drink the level's coins figure is the number of extension cards asked for.
        // Holding exactly that many is enough: 3 needed and 3 held leaves the button alone.
        const int needed = next.coins;
        if (engine::LabelTTF* label = DrinkExtendParts::countOf(m_parts.card.get()))
            label->setString(std::to_string(needed));
        if (DrinkRules::heldCount(DrinkLogic::kExtensionCard) < needed) {
            showChild(m_parts.card.get(), kShortTag);
            if (m_parts.start) m_parts.start->setEnabled(false);
        }
    } else if (m_parts.money) {
        m_parts.money->setVisible(true);
    }

    if (m_parts.time) m_parts.time->setString(durationText(shownDuration(next.cd, own.vip)));

    // The next level's price is in gold when it has one, else in coins; holding just the price is not
    // enough.
    bool met = false;
    // Only the currency in use gets its label written; the icon of the other one is hidden.
    if (next.cash != 0) {
        if (m_cash) m_cash->setString(std::to_string(next.cash));
        if (m_coinsIcon) m_coinsIcon->setVisible(false);
        met = own.res.cash > next.cash;
    } else {
        if (m_coins) m_coins->setString(std::to_string(next.coins));
        if (m_cashIcon) m_cashIcon->setVisible(false);
        met = own.res.coins > next.coins;
    }
    // A start button switched off above for missing cards stays off even when the price is met.
    if (!met) {
        showChild(m_parts.money.get(), kShortTag);
        if (m_parts.start) m_parts.start->setEnabled(false);
    }
    if (m_parts.stock) m_parts.stock->setString(std::to_string(drink->capacity));
    if (m_parts.nextStock) m_parts.nextStock->setString(std::to_string(drink->nextCapacity));
}

void UIExtendDrinkLayer::onExit() {
    restoreScrolling();
    engine::Layer::onExit();
}

// The handlers call this before removing the dialog, and the removal can bring onExit here again.
// The flag lets the notice go out once per dialog.
void UIExtendDrinkLayer::restoreScrolling() {
    if (m_scrollRestored) return;
    m_scrollRestored = true;
    UIDrinksLayer::resumeScrolling();
}

void UIExtendDrinkLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

// Claims each touch. As the delegate is registered as swallowing, handlers that come after it do
// not get the touch.
bool UIExtendDrinkLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void UIExtendDrinkLayer::onControlOkClicked(engine::Ref*, engine::ControlEvent) {
    // Removing the dialog can drop the last other reference to it; self keeps it alive until the
    // handler returns.
    engine::RefPtr<UIExtendDrinkLayer> self(this);
    restoreScrolling();
    if (const Drink* drink = m_row ? m_row->getDrink() : nullptr)
        DrinkLogic::create()->tankageUp(drink->id, drink->code);
    removeFromParentAndCleanup(true);
}

void UIExtendDrinkLayer::onControlCancelClicked(engine::Ref*, engine::ControlEvent) {
    engine::RefPtr<UIExtendDrinkLayer> self(this);
    restoreScrolling();
    // The row took its extend button away when it opened the dialog; its own rule gives it back.
    if (m_row) m_row->setExtend(m_row->isExtendAllowed());
    removeFromParentAndCleanup(true);
}

engine::SEL_CCControlHandler UIExtendDrinkLayer::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        name, {{"onControlOkClicked", cccontrol_selector(UIExtendDrinkLayer::onControlOkClicked)},
               {"onControlCancelClicked", cccontrol_selector(UIExtendDrinkLayer::onControlCancelClicked)}});
}

bool UIExtendDrinkLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    // The eight names are matched to the shared parts by position, so their order must not change.
    return BIND_MEMBERS(
        m_parts.bind({"message", "prePrice", "behPrice", "time", "require1", "require2", "vipicon", "okButton"})
            .add("cancelButton", m_cancelButton)
            .add("coins", m_coins)
            .add("cash", m_cash)
            .add("coinsIcon", m_coinsIcon)
            .add("cashIcon", m_cashIcon),
        name, node);
}
