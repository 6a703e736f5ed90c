// The party HUD's strip of the room's guests, the own player first; a tapped head opens that guest's menu.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "party/PartyRoomCalls.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class Array;
class ScrollView;
}  // namespace engine

// Read from "frm_PartyMemberList.ccbi" ("PartyMemberListLayer"); the HUD holds it as its child tagged
// 5267. It shows the member array as it was when filled. Modal: priority 1, every touch swallowed.
class PartyMemberListWin : public TemplateWin, public engine::AnimationManagerDelegate {
public:
    static constexpr const char* kLayoutFile = "frm_PartyMemberList.ccbi";
    static constexpr const char* kClassName = "PartyMemberListLayer";
    static constexpr int kTag = 5267;

    ~PartyMemberListWin() override;
    static PartyMemberListWin* create();
    // Reads the window onto the HUD (tag 5267) and fills it from the members; null when unreadable.
    static PartyMemberListWin* show(engine::Node* hud, engine::Array* members, PartyRoomCalls calls);

    void setCalls(PartyRoomCalls calls) { m_calls = std::move(calls); }
    void setAnimationManager(engine::AnimationManager* manager);
    // The own player, then every PartyPlayerObject of the array in its order; 7 slots when the view is
    // wider than 7 cells and 16 points, else 6.
    void setMemberList(engine::Array* members);

    void onExit() override;
    void registerWithTouchDispatcher() override { registerAsModal(1); }
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;

    void on_btn_MoveBack(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);

    engine::ScrollView* getList() const { return m_list.get(); }

private:
    PartyRoomCalls m_calls;
    engine::RefPtr<engine::AnimationManager> m_animationManager;
    engine::RefPtr<engine::ScrollView> m_list;  // "scr_PartyMemberList"
};

class PartyMemberListWinLoader
    : public engine::ClassLoader<PartyMemberListWinLoader, PartyMemberListWin, engine::LayerLoader> {};
