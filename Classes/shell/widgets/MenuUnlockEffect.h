// The menu-unlock effect: the picture and name of the main-menu entry unlocked at the player's level, for 3 s.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class MenuUnlockEffect : public TemplateWin {
public:
    static constexpr float kShowSeconds = 3.0f;

    struct Unlock {
        int level;
        const char* frame;
        const char* name;
    };
    // The main-menu entries by the level that unlocks them.
    static const Unlock* unlockAt(int level);

    static MenuUnlockEffect* create();

    // Blocks ordinary touches (priority -1) while it is shown, then removes itself.
    void onEnter() override;
    void registerWithTouchDispatcher() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // At a level outside the table both members keep what the layout shows.
    void initMenu();
    void removeEffect();

    engine::Sprite* getMenuSprite() const { return m_menu.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }

private:
    engine::RefPtr<engine::Sprite> m_menu;
    engine::RefPtr<engine::LabelTTF> m_name;
};

class MenuUnlockEffectLoader
    : public engine::ClassLoader<MenuUnlockEffectLoader, MenuUnlockEffect, engine::LayerLoader> {};
