// The older capacity-extension tip: what the next capacity level brings, takes and costs in coins.
#include "drinks/TipDrinkExtendWin.h"

#include <string>

#include "data/ConfigLogic.h"
#include "data/Lang.h"
#include "data/Player.h"
#include "drinks/DrinkLogic.h"
#include "drinks/DrinkRules.h"
#include "drinks/UIExtendDrinkLayer.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "shell/hub/GlobalFormat.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/MemberBindings.h"

namespace {

// Compared with the type in the drink's config row: this value means the extension is paid in
// cards, and any other value means coins.
constexpr int kRareType = 2;
const engine::Color3B kShortColour(255, 47, 148);

}  // namespace

TipDrinkExtendWin* TipDrinkExtendWin::create() { return engine::createAutoreleased<TipDrinkExtendWin>(); }

// Fills the labels and decides whether the extension can be started. It only hides signs and
// disables the button, never turning them back on, so it counts on a freshly loaded tip. A null
// drink is stored and leaves the labels as they were.
void TipDrinkExtendWin::setDrink(Drink* drink) {
    m_drink = drink;
    if (!m_drink) return;
    if (m_parts.name) m_parts.name->setString(ConfigLogic::create()->getLangByCode(m_drink->code)->name);
    // Both stock labels share this prefix: with 30 units, a capacity of 50 and a next capacity of
    // 80 they read "30/50" and "30/80".
    const std::string stock = std::to_string(m_drink->num) + "/";
    if (m_parts.stock) m_parts.stock->setString(stock + std::to_string(m_drink->capacity));
    if (m_parts.nextStock) m_parts.nextStock->setString(stock + std::to_string(m_drink->nextCapacity));

    const Player& own = GlobalPlayers::get()->ownPlayer;
    const DrinkRank& next = m_drink->nextTankageRank;
    int duration = next.cd;
    // Without VIP the row's full duration is shown and the VIP sign goes; with it the sign stays
    // and the duration is the shortened one.
    if (own.vip <= 0) {
        if (m_parts.vip) m_parts.vip->setVisible(false);
    } else {
        duration = UIExtendDrinkLayer::shownDuration(duration, own.vip);
    }
    if (m_parts.time) m_parts.time->setString(GlobalFormat::timeFormat(duration));

    // A rare drink takes extension cards; every other drink the coins price, whatever gold the row asks.
    const bool rare = m_drink->drinkCf.type == kRareType;
    // The same field gives the amount in both cases: a 3 here means 3 cards for a rare drink and 3
    // coins for another.
    const int needed = next.coins;
    const int held = rare ? DrinkRules::heldCount(DrinkLogic::kExtensionCard) : own.res.coins;
    if (rare) {
        if (m_parts.money) m_parts.money->setVisible(false);
    } else if (m_parts.card) {
        m_parts.card->setVisible(false);
    }
    // The count label belongs to whichever sign was left visible above, and can be null.
    engine::LabelTTF* label = DrinkExtendParts::countOf(rare ? m_parts.card.get() : m_parts.money.get());
    if (label) label->setString(std::to_string(needed));
    // The comparison is strict, so 200 held for a price of 200 leaves the button enabled, while
    // 199 disables it.
    if (held < needed) {
        if (label) label->setColor(kShortColour);
        if (m_parts.start) m_parts.start->setEnabled(false);
    }
}

void TipDrinkExtendWin::on_btn_Expand(engine::Ref*, engine::ControlEvent) {
    // Holds a reference until the handler returns, so close() cannot destroy the tip while its own
    // method is still running.
    engine::RefPtr<TipDrinkExtendWin> self(this);
    if (m_drink) DrinkLogic::create()->tankageUp(m_drink->id, m_drink->code);
    close();
}

engine::SEL_CCControlHandler TipDrinkExtendWin::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        name, {{"on_btn_Expand", cccontrol_selector(TipDrinkExtendWin::on_btn_Expand)}});
}

bool TipDrinkExtendWin::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    // The names carry no keys and are matched by position, so their order must stay the one
    // DrinkExtendParts::bind expects.
    return BIND_MEMBERS(
        m_parts.bind({"lab_WineName", "lab_WineStock", "lab_WineExpandStock", "lab_ExpandCostTimerNumber",
                      "img_CommonCash", "img_ExpandCard", "img_VIPSign", "btn_Expand"}),
        name, node);
}
