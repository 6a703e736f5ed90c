// The menu-unlock effect.
#include "shell/widgets/MenuUnlockEffect.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/MemberBindings.h"

namespace {

// Shows one table row's picture and name, then takes itself off the screen. The picture and label
// must already be bound through onAssignCCBMemberVariable when onEnter runs, since it fills them
// at once from the player's level. It then starts the delay that ends in removeEffect.
constexpr MenuUnlockEffect::Unlock kUnlocks[] = {
    {3, "btn_Main_Clothing_1.png", "服装"}, {4, "btn_Main_Hire_1.png", "雇佣"},
    {7, "btn_Main_Decorate_1.png", "装修"}, {8, "btn_Main_Store_1.png", "商城"},
    {9, "btn_Main_Party_1.png", "派对"},    {11, "btn_Event_1.png", "活动"},
    {15, "btn_Main_Rank_1.png", "排行"},    {17, "btn_Main_StarCard_1.png", "星卡"},
};

}  // namespace

// Matches the exact level, not the highest one passed: 7 finds the third row, while 5 or 6 gives
// null.
const MenuUnlockEffect::Unlock* MenuUnlockEffect::unlockAt(int level) {
    for (const Unlock& unlock : kUnlocks)
        if (unlock.level == level) return &unlock;
    return nullptr;
}

MenuUnlockEffect* MenuUnlockEffect::create() { return engine::createAutoreleased<MenuUnlockEffect>(); }

void MenuUnlockEffect::onEnter() {
    TemplateWin::onEnter();
    initMenu();
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kShowSeconds),
                                 engine::CallFunc::create(this, callfunc_selector(MenuUnlockEffect::removeEffect))));
}

void MenuUnlockEffect::registerWithTouchDispatcher() {
    // The true makes this a swallowing handler: a touch it claims does not go on to handlers with
    // a higher priority number.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, -1, true);
}

bool MenuUnlockEffect::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // Variables meant for another target are refused here, so only this window's own members get
    // bound.
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("img_Menu", m_menu).add("lab_MenuName", m_name), memberName, node);
}

void MenuUnlockEffect::initMenu() {
    const Unlock* unlock = unlockAt(GlobalPlayers::get()->ownPlayer.res.level);
    if (!unlock) return;
    GlobalDrawing::changeSpriteWithPlist(unlock->frame, m_menu.get());
    if (m_name) m_name->setString(unlock->name);
}

void MenuUnlockEffect::removeEffect() { removeFromParentAndCleanup(true); }
