// The base of both decorate-mode bars: their totals, the item menu and its buttons, the bar buttons and questions.
#pragma once

#include <initializer_list>
#include <utility>

#include "club/DecorationBooking.h"
#include "club/DecorationItemMenu.h"
#include "club/DecorationTotals.h"
#include "engine/core/Selectors.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Each generation adds the interface its shop and pieces see it through; the booking is the one both share.
class DecorateBarWin : public BaseWin, public virtual DecorationBooking {
public:
    static constexpr const char* kSaveQuestion = "夜店格局发生改变，是否需要保存？";
    static constexpr const char* kDiscardQuestion = "夜店格局发生改变，是否放弃？";
    static constexpr const char* kRecoverQuestion = "是否回收全部装饰到仓库？";
    static constexpr const char* kMisplacedText = "家具摆放不正确";

    // Each pending total shows on its change label.
    void setTempMoney(int amount) override;
    void setTempGold(int amount) override;
    void setTempCostlyDegree(int amount) override;

    // Confirms the decoration: refuses while an item stands misplaced, else the bar's own step before it
    // goes, the bar leaves and the session's changes are kept.
    void okLogic();
    // Abandons the decoration: the bar leaves and the session's changes are undone.
    void cancelLogic();

    // Enables or disables the four bar buttons (tags 111, 222, 333, 444) together.
    void setButtonTouchState(bool enabled);

    // The item menu's buttons.
    void onRotateBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onPackBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onDeleteBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* luxuryLabel() const { return m_totals.luxury.get(); }
    engine::LabelTTF* coinsLabel() const { return m_totals.coins.get(); }
    engine::LabelTTF* cashLabel() const { return m_totals.cash.get(); }
    engine::LabelTTF* luxuryChangeLabel() const { return m_totals.luxuryChange.get(); }
    engine::LabelTTF* coinsChangeLabel() const { return m_totals.coinsChange.get(); }
    engine::LabelTTF* cashChangeLabel() const { return m_totals.cashChange.get(); }
    engine::Sprite* getItemMenuNode() const { return m_itemMenu.node(); }

protected:
    // The club's mode once the bar has gone.
    explicit DecorateBarWin(int clubModeAfter);

    // What a confirmed decoration does before the bar leaves.
    virtual void confirming() = 0;
    // Takes the bar away and gives the club its buttons and main menu back.
    virtual void leave() = 0;

    // Each layout's names of the handlers both bars have.
    struct Handlers {
        const char *storage, *ok, *cancel, *buy, *recover;
    };
    using ControlHandlers = std::initializer_list<std::pair<const char*, engine::SEL_CCControlHandler>>;

    // A bar's handler by its layout name, among the ones both bars have and its own; null for any other.
    template <class W>
    static engine::SEL_CCControlHandler resolve(const char* name, const Handlers& names, ControlHandlers own) {
        using Sel = engine::SEL_CCControlHandler;
        // Both tables are walked, so that a catalogue open over the call lists every name.
        const Sel shared = resolveHandler<Sel>(name, {{names.storage, cccontrol_selector(W::onStorageBtnClicked)},
                                                      {names.ok, cccontrol_selector(W::onOkBtnClicked)},
                                                      {names.cancel, cccontrol_selector(W::onCancelBtnClicked)},
                                                      {names.buy, cccontrol_selector(W::onBuyBtnClicked)},
                                                      {names.recover, cccontrol_selector(W::onAllRecoverBtnClicked)}});
        const Sel mine = resolveHandler<Sel>(name, own);
        return shared ? shared : mine;
    }

    // With something booked and the guide not running, the secretary box asks the question (its mode
    // names the answer) and true comes back; else false, and the bar acts at once.
    bool asks(const char* question, int mode) const;

    DecorationTotals m_totals;
    DecorationItemMenu m_itemMenu;

private:
    int m_clubModeAfter;
};
