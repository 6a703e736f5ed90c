// The level-up box.
#include "shell/nav/MsgBoxLevelUp.h"

#include <cstdio>

#include "club/GameScene.h"
#include "club/ItemObjectLayer.h"
#include "club/RoleControllLayer.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/boxes/FeatureBox.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "shell/sound/SoundEffects.h"
#include "shell/widgets/MenuUnlockEffect.h"

// Announces a new level with its stamina figures and, on OK, presents what that level brings. The
// layout binds the labels, initInfo fills them from the own player, and onEnter plays the sound
// and raises the OK button. The OK handler removes the box first and then either opens the menu
// unlock effect or introduces the secretary.
MsgBoxLevelUp* MsgBoxLevelUp::create() { return engine::createAutoreleased<MsgBoxLevelUp>(); }

void MsgBoxLevelUp::onEnter() {
    SoundEffects::create()->play(9);
    TemplateWin::onEnter();
    // The class derives from TemplateWin, not FeatureBox, so it borrows FeatureBox's static helper
    // and priorities to put OK ahead of the box itself.
    FeatureBox::raiseButtons({m_ok.get()}, FeatureBox::kButtonPriority);
}

void MsgBoxLevelUp::registerWithTouchDispatcher() {
    // The last argument makes the box swallow the touches it claims, so they do not go on to the
    // screen below.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, FeatureBox::kBoxPriority, true);
}

bool MsgBoxLevelUp::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_LevelUpInfo", m_level)
                            .add("lab_HPInfo", m_stamina)
                            .add("lab_MaxHPInfo", m_maxStamina)
                            .add("img_Secretary", m_secretary)
                            .add("btn_OK", m_ok),
                        memberName, node);
}

engine::SEL_CCControlHandler MsgBoxLevelUp::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_OK", cccontrol_selector(MsgBoxLevelUp::onOkBtnClicked)}});
}

void MsgBoxLevelUp::initInfo() {
    const Player& own = Global::instance()->ownPlayer;
    char text[32];
    if (m_level) {
        std::snprintf(text, sizeof text, "%d级", own.res.level);
        m_level->setString(text);
    }
    // Both labels must be bound, as they share one text: a cp of 30 shows +30 in each.
    if (m_stamina && m_maxStamina) {
        std::snprintf(text, sizeof text, "+%d", own.config.cp);
        m_stamina->setString(text);
        m_maxStamina->setString(text);
    }
    FeatureBox::showSecretary(m_secretary.get());
}

bool MsgBoxLevelUp::unlocksMenu(int level) { return MenuUnlockEffect::unlockAt(level) != nullptr; }

void MsgBoxLevelUp::onOkBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (m_closed) return;
    // Set before the removal, so a repeated tap cannot open the effect or add the secretary twice.
    m_closed = true;
    removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after

    Global* hub = Global::instance();
    // The level is read at the tap, not taken from the label, so a level gained while the box was
    // open decides what follows.
    int level = hub->ownPlayer.res.level;
    if (unlocksMenu(level)) {
        if (GameScene* club = hub->gameScene) {
            // An effect left under tag 2001 is removed first, so the new one does not lie on top
            // of it.
            if (club->getChildByTag(kReplacedEffectTag)) club->removeChildByTag(kReplacedEffectTag, true);
            Global::openSubUI("hint_MenuUnLock.ccbi", "HintMenuUnLockLayer", MenuUnlockEffectLoader::loader(), club);
        }
        // Posted even without a club scene, when no effect could be opened.
        engine::NotificationCenter::getInstance()->postNotification(kOpenMenuButton);
    } else if (level == kSecretaryLevel) {
        // Reached at level 10 if the unlock table has no entry for it. The message appears even
        // when there is no item layer or crowd to put the secretary in.
        Global::showMsgBox(kSecretaryText);
        if (ItemObjectLayer* items = hub->itemObjectLayer)
            if (RoleControllLayer* crowd = items->getRoleControll()) crowd->addSecretary();
    }
}
