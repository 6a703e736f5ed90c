// The drive-away-hooligans game's result box.
#include "club/MsgBoxMiniGame.h"

#include <cstdio>

#include "club/DefendMessage.h"
#include "data/ConfigLogic.h"
#include "data/Player.h"
#include "data/VipConfig.h"
#include "engine/core/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "mail/SecretaryLogic.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/MemberBindings.h"

// Shows how a round of the game ended and closes the whole game on OK. The layout reader first
// binds the labels and the picture by name and resolves the button's handler; initInfo then fills
// them from the record, the own player and the configuration. It must therefore run after the
// binding, as it skips members that are still null.
MsgBoxMiniGame* MsgBoxMiniGame::create() { return engine::createAutoreleased<MsgBoxMiniGame>(); }

bool MsgBoxMiniGame::init() { return engine::Layer::init(); }

void MsgBoxMiniGame::registerWithTouchDispatcher() { registerAsModal(kTouchPriority); }

bool MsgBoxMiniGame::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // Only names meant for this box are bound; for another target it reports that nothing was
    // assigned.
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_Title", m_title)
                            .add("lab_ChangeLeftInfo", m_chanceInfo)
                            .add("lab_ExpInfo", m_expInfo)
                            .add("lab_CashInfo", m_cashInfo)
                            .add("img_Secretary", m_secretary),
                        memberName, node);
}

engine::SEL_CCControlHandler MsgBoxMiniGame::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_OK", cccontrol_selector(MsgBoxMiniGame::onOkBtnClicked)}});
}

void MsgBoxMiniGame::initInfo(const DefendMessage* record) {
    // Without a record the box shows the lost title and zero for both rewards.
    const bool won = record && record->won;
    if (m_title) m_title->setString(won ? kWonTitle : kLostTitle);
    // The three labels are filled together or not at all. Two hits with a fightTime of 5 read "2 /
    // 5"; a VIP level without a row shows 0 as the limit.
    if (m_chanceInfo && m_expInfo && m_cashInfo) {
        const Player& own = GlobalPlayers::get()->ownPlayer;
        const VipConfig* vip = ConfigLogic::create()->getVipConfig(own.vip);
        char text[64];
        std::snprintf(text, sizeof text, "%d / %d", own.res.hitTimes, vip ? vip->fightTime : 0);
        m_chanceInfo->setString(text);
        m_expInfo->setString(std::to_string(record ? record->experience : 0));
        m_cashInfo->setString(std::to_string(record ? record->coins : 0));
    }
    if (m_secretary) {
        char frame[48];
        // The key picks the frame: key 3 gives "img_Secretary_3.png".
        std::snprintf(frame, sizeof frame, "img_Secretary_%d.png", SecretaryLogic::create()->getSecretaryKey());
        GlobalDrawing::changeSpriteWithPlist(frame, m_secretary.get());
    }
}

void MsgBoxMiniGame::onOkBtnClicked(engine::Ref*, engine::ControlEvent) {
    engine::Node* game = getParent();
    if (!game) return;
    // Removing the game releases this box; nothing of it is touched after.
    engine::RefPtr<engine::Node> protector(game);
    game->removeFromParentAndCleanup(true);
}
