// The party HUD's invitation window: the player's friends who are not in the room, marked and invited.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "party/PartyRoomCalls.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class Array;
class LabelTTF;
class ScrollView;
}  // namespace engine

// Read from "frm_PartyInviteFriend.ccbi" ("PartyInviteFriendLayer"). One invitation {"ids": [id texts],
// "msg": text} goes to every marked friend through the room (304); nothing is sent with none marked.
// Modal: priority 1, every touch swallowed.
class PartyInviteFriendWin : public TemplateWin,
                             public engine::AnimationManagerDelegate,
                             public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayoutFile = "frm_PartyInviteFriend.ccbi";
    static constexpr const char* kClassName = "PartyInviteFriendLayer";
    static constexpr int kSlots = 7;
    static constexpr int kMaxLength = 140;

    ~PartyInviteFriendWin() override;
    static PartyInviteFriendWin* create();
    // Reads the window onto the HUD and fills it with the friends offered; null when unreadable.
    static PartyInviteFriendWin* show(engine::Node* hud, engine::Array* friends, PartyRoomCalls calls);
    // The friends to offer: system friends (id 100 or less) and everyone in the room left out.
    static engine::Array* friendsToInvite(engine::Array* friends, engine::Array* members);

    void setCalls(PartyRoomCalls calls) { m_calls = std::move(calls); }
    void setAnimationManager(engine::AnimationManager* manager);
    // Keeps the Neighbor array; one cell per friend, tagged with the friend's id.
    void setInviteFriend(engine::Array* friends);

    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override { registerAsModal(1); }
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;

    void on_btn_Invite(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void on_btn_MoveBack(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);

    engine::ScrollView* getList() const { return m_list.get(); }
    engine::EditBox* getEditBox() const { return m_box.get(); }

private:
    void createEditBox();
    void close();

    PartyRoomCalls m_calls;
    engine::RefPtr<engine::Array> m_friends;
    engine::RefPtr<engine::AnimationManager> m_animationManager;
    engine::RefPtr<engine::EditBox> m_box;
    engine::RefPtr<engine::ScrollView> m_list;   // "scr_PartyMemberList"
    engine::RefPtr<engine::LabelTTF> m_message;  // "lab_InviteMsg"
};

class PartyInviteFriendWinLoader
    : public engine::ClassLoader<PartyInviteFriendWinLoader, PartyInviteFriendWin, engine::LayerLoader> {};
