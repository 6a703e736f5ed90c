// The wealth-management cash-back panel.
#include "events/UISpringFinancial.h"

#include "data/Player.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "events/EventLogic.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/MemberBindings.h"

// Shows how much of a 3000-gold payback has been received and how much is left, and sends the
// claim for a part of it. The layout reader first hands over the named nodes through the member
// binding; initInfo then fills them from the own player's data and skips any node that was not
// bound. A press turns the button off and passes the claim to EventLogic, after which initInfo is
// the one place here that can turn it on again.
UISpringFinancial* UISpringFinancial::create() { return engine::createAutoreleased<UISpringFinancial>(); }

void UISpringFinancial::initInfo() {
    const Player& own = GlobalPlayers::get()->ownPlayer;
    const int untaken = own.backCash;
    // With backCash at 1800 the labels read 1200 received and 1800 untaken. With 0 untaken both
    // read 0.
    if (m_gold[5]) m_gold[5]->setString(std::to_string(untaken == 0 ? 0 : kTotal - untaken));
    if (m_gold[6]) m_gold[6]->setString(std::to_string(untaken));
    // A state outside 0 to 2 leaves the button and the flag as they were.
    switch (own.canTake) {
        case 0:
        case 1:
        case 2:
            if (m_button) m_button->setEnabled(own.canTake == 1);
            if (m_flag) m_flag->setVisible(own.canTake == 2);
            break;
        default: break;
    }
}

void UISpringFinancial::onClicked(engine::Ref*, engine::ControlEvent) {
    // Turned off before the request goes out, so a second press can't send the same claim again.
    if (m_button) m_button->setEnabled(false);
    EventLogic::create()->takeBackCash();
}

engine::SEL_CCControlHandler UISpringFinancial::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onClicked", cccontrol_selector(UISpringFinancial::onClicked)}});
}

bool UISpringFinancial::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("m_pGoldLabel1", m_gold[0])
                            .add("m_pGoldLabel2", m_gold[1])
                            .add("m_pGoldLabel3", m_gold[2])
                            .add("m_pGoldLabel4", m_gold[3])
                            .add("m_pGoldLabel5", m_gold[4])
                            .add("m_pGoldLabel6", m_gold[5])
                            .add("m_pGoldLabel7", m_gold[6])
                            .add("m_pButton", m_button)
                            .add("m_pRewardAFlagSprite", m_flag),
                        memberName, node);
}
