// Both decorate-mode bars' buttons, item menu handlers and questions.
#include "club/DecorateBarWin.h"

#include "club/DecorationSession.h"
#include "engine/core/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/Global.h"

namespace {
// Passes each booked amount to the booking base together with its change label, and the item
// buttons' clicks to the item menu. Confirming and cancelling share one path: the bar leaves
// first, then the session is saved or undone and the club mode set. Only confirming can be
// refused.
constexpr int kBarButtonTags[] = {111, 222, 333, 444};
}

DecorateBarWin::DecorateBarWin(int clubModeAfter) : m_clubModeAfter(clubModeAfter) {}

void DecorateBarWin::setTempMoney(int amount) { bookCoins(amount, m_totals.coinsChange.get()); }

void DecorateBarWin::setTempGold(int amount) { bookGold(amount, m_totals.cashChange.get()); }

void DecorateBarWin::setTempCostlyDegree(int amount) { bookLuxury(amount, m_totals.luxuryChange.get()); }

void DecorateBarWin::okLogic() {
    engine::RefPtr<DecorateBarWin> keep(this);  // leaving may release the bar
    // Checked before confirming() and leave(), so a refusal leaves the bar open and the session
    // unchanged.
    if (DecorationItemMenu::showMisplaced(kMisplacedText)) return;
    confirming();
    leave();
    // m_clubModeAfter is read after leave(), so keep must still hold the bar here.
    endDecorationSession(true, m_clubModeAfter);
}

void DecorateBarWin::cancelLogic() {
    engine::RefPtr<DecorateBarWin> keep(this);
    // The list belongs to the hub and outlives the bar; an entry left in it would make a later
    // okLogic() refuse.
    DecorationItemMenu::forgetMisplaced();
    leave();
    endDecorationSession(false, m_clubModeAfter);
}

void DecorateBarWin::setButtonTouchState(bool enabled) {
    for (int tag : kBarButtonTags)
        if (auto* button = dynamic_cast<engine::Control*>(getChildByTag(tag))) button->setEnabled(enabled);
}

void DecorateBarWin::onRotateBtnClicked(engine::Ref*, engine::ControlEvent) { m_itemMenu.rotate(); }

void DecorateBarWin::onPackBtnClicked(engine::Ref*, engine::ControlEvent) { m_itemMenu.pack(); }

void DecorateBarWin::onDeleteBtnClicked(engine::Ref*, engine::ControlEvent) { m_itemMenu.discard(); }

bool DecorateBarWin::asks(const char* question, int mode) const {
    // Totals are compared, not bookings: +100 and then -100 coins count as nothing booked.
    if (!anyPending() || Global::instance()->isInGuide()) return false;
    Global::showMsgBoxBySec(question, mode);
    return true;
}
