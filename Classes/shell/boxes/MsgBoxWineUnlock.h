// The drink-unlocked box with the secretary, closed by OK; opened when an item opens a drink.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

class MsgBoxWineUnlock : public TemplateWin {
public:
    static MsgBoxWineUnlock* create();

    // Plays the level-up sound; the box claims touches at -2147483646 and its OK is asked first.
    void onEnter() override;
    void registerWithTouchDispatcher() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // The drink's display name, and the secretary figure.
    void initInfo(const std::string& drinkName);
    void on_btn_OK(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getWineLabel() const { return m_wine.get(); }

private:
    engine::RefPtr<engine::Sprite> m_secretary;
    engine::RefPtr<engine::LabelTTF> m_wine;
    engine::RefPtr<engine::ControlButton> m_ok;
    bool m_closed = false;
};

class MsgBoxWineUnlockLoader
    : public engine::ClassLoader<MsgBoxWineUnlockLoader, MsgBoxWineUnlock, engine::LayerLoader> {};
