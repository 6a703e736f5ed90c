// The level-up box: new level and stamina, then the unlocked entry or the secretary; opened at every level-up.
#pragma once

#include "club/ClubNotifications.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

class MsgBoxLevelUp : public TemplateWin {
public:
    static constexpr const char* kOpenMenuButton = ClubNotifications::kOpenMenuButton;
    static constexpr const char* kSecretaryText =
        "老板！您现在可以在夜店中看到我了，只要点击我头上的图标就可以分派任务给我了。";
    static constexpr int kReplacedEffectTag = 2001;
    static constexpr int kSecretaryLevel = 10;

    static MsgBoxLevelUp* create();

    // Plays the level-up sound; the box claims touches at -2147483646 and its OK is asked first.
    void onEnter() override;
    void registerWithTouchDispatcher() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // "%d级" with the own player's level, "+%d" with its stamina capacity, and the secretary figure.
    void initInfo();
    // Closes, then acts on the own player's level (see the unlock table of MenuUnlockEffect).
    void onOkBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    // The levels at which a main-menu entry becomes available.
    static bool unlocksMenu(int level);

    engine::LabelTTF* getLevelLabel() const { return m_level.get(); }
    engine::LabelTTF* getStaminaLabel() const { return m_stamina.get(); }
    engine::LabelTTF* getMaxStaminaLabel() const { return m_maxStamina.get(); }
    engine::ControlButton* getOkButton() const { return m_ok.get(); }
    engine::Sprite* getSecretarySprite() const { return m_secretary.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_level;
    engine::RefPtr<engine::LabelTTF> m_stamina;
    engine::RefPtr<engine::LabelTTF> m_maxStamina;
    engine::RefPtr<engine::Sprite> m_secretary;
    engine::RefPtr<engine::ControlButton> m_ok;
    bool m_closed = false;
};

class MsgBoxLevelUpLoader : public engine::ClassLoader<MsgBoxLevelUpLoader, MsgBoxLevelUp, engine::LayerLoader> {};
