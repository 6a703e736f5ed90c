// The club-enlarged notice with the new size in tiles; opened when the club's enlargement comes back.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

class MsgBoxExtension : public TemplateWin {
public:
    static MsgBoxExtension* create();

    // Plays the enlargement sound; the box claims touches at -2147483646 and its OK is asked first.
    void onEnter() override;
    void registerWithTouchDispatcher() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // "%dx%d" with the columns and rows, and the secretary figure.
    void initInfo(int columns, int rows);
    void on_btn_OK(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getInfoLabel() const { return m_info.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_info;
    engine::RefPtr<engine::ControlButton> m_ok;
    engine::RefPtr<engine::Sprite> m_secretary;
    bool m_closed = false;
};

class MsgBoxExtensionLoader : public engine::ClassLoader<MsgBoxExtensionLoader, MsgBoxExtension, engine::LayerLoader> {
};
