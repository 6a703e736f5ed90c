// The hooligan game's result box.
#include "shell/nav/MsgBoxDefend.h"

#include <cstdio>

#include "club/DefendMessage.h"
#include "data/ConfigLogic.h"
#include "data/Player.h"
#include "data/VipConfig.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/MemberBindings.h"

// Shows the outcome of a hooligan fight and reports the player's OK to whoever observes
// kOkNotification. The layout binds the sprites and labels first, then initInfo fills them from
// the result record and the own player's data. A label or sprite that was not bound is skipped, so
// a layout may leave some out.
MsgBoxDefend* MsgBoxDefend::create() { return engine::createAutoreleased<MsgBoxDefend>(); }

void MsgBoxDefend::onEnter() {
    FeatureBox::onEnter();
    // The challenge line is switched on here whatever visibility the layout gave it.
    if (m_challenge) m_challenge->setVisible(true);
}

bool MsgBoxDefend::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("bgSprite", m_background)
                            .add("moneyTTF", m_money)
                            .add("expTTF", m_exp)
                            .add("item", m_item)
                            .add("okButton", m_ok)
                            .add("challenge", m_challenge),
                        memberName, node);
}

engine::SEL_CCControlHandler MsgBoxDefend::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onOkButtonClicked", cccontrol_selector(MsgBoxDefend::onOkButtonClicked)}});
}

void MsgBoxDefend::initInfo(const DefendMessage* message) {
    // Two flags rather than one, because a null record is neither won nor lost and must hide both
    // pictures.
    bool won = message && message->won;
    bool lost = message && !message->won;
    if (m_background) {
        if (engine::Node* picture = m_background->getChildByTag(kWonTag)) picture->setVisible(won);
        if (engine::Node* picture = m_background->getChildByTag(kLostTag)) picture->setVisible(lost);
    }
    // After a loss or a null record the money, experience and item nodes keep what the layout gave
    // them.
    if (won) {
        if (m_money) m_money->setString(std::to_string(message->coins));
        if (m_exp) m_exp->setString(std::to_string(message->experience));
        if (m_item) {
            if (m_showItem) {
                GlobalDrawing::changeSpriteWithPlist(message->itemPicture, m_item.get());
                setItemName(message->itemName);
            } else {
                m_item->setVisible(false);
            }
        }
    }
    const Player& own = GlobalPlayers::get()->ownPlayer;
    const VipConfig* vip = ConfigLogic::create()->getVipConfig(own.vip);
    char text[96];
    // With 3 fights done and a fightTime of 5 the line ends in 3/5; without a VIP row for the
    // player's level it ends in 3/0.
    std::snprintf(text, sizeof text, "今日打流氓 %d/%d", own.res.hitTimes, vip ? vip->fightTime : 0);
    if (m_challenge) m_challenge->setString(text);
}

void MsgBoxDefend::setItemName(const std::string& name) {
    if (!m_item) return;
    // The cast yields null both for a missing child and for one that is not a label, and the name
    // is then dropped.
    if (auto* label = dynamic_cast<engine::LabelTTF*>(m_item->getChildByTag(1))) label->setString(name);
}

void MsgBoxDefend::onOkButtonClicked(engine::Ref*, engine::ControlEvent) {
    if (isClosed()) return;
    engine::RefPtr<MsgBoxDefend> protector(this);  // the hooligan game may take the scene down
    // Posted before close, and the isClosed check above keeps a later tap from posting it again.
    engine::NotificationCenter::getInstance()->postNotification(kOkNotification);
    close();
}
