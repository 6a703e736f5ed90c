// One step of the party room's first-visit guide: a text and a dark screen around the part it explains.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

// A tap anywhere posts "party_guide_goto_next" and closes the step; the skip button stores "isGuide_%d"
// (the own player id) and closes it for good. Swallows every touch at priority 1; its button keeps working.
// The step closes when the tap ends: a handler gone during its own began swallows nothing, and the tap
// would walk the avatar in the room below.
class PartyGuideWin : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "frm_NewPlayerGuide.ccbi";
    static constexpr const char* kClassName = "NewPlayerGuideLayer";
    static constexpr const char* kDoneKeyFormat = "isGuide_%d";
    static constexpr unsigned char kDarkAlpha = 200;

    static PartyGuideWin* create();
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // Four dark layers (z -1) frame the target without covering it; the text goes to lab_Msg.
    void setGuideInfo(const std::string& text, engine::Node* target);
    void on_btn_Jump(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);

    // "isGuide_%d" of the own player.
    static std::string doneKey();
    engine::LabelTTF* getMessage() const { return m_message.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_message;
    engine::RefPtr<engine::ControlButton> m_jump;
};

class PartyGuideWinLoader : public engine::ClassLoader<PartyGuideWinLoader, PartyGuideWin, engine::LayerLoader> {};
