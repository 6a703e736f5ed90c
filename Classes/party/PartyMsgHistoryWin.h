// The party room's chat history: records newest first, a target picked from the names, send and voices.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "party/PartyRoomCalls.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class Array;
class ControlButton;
class Dictionary;
class LabelTTF;
class ScrollView;
}  // namespace engine

// Read from "frm_PartyMsgHistory.ccbi" ("PartyMsgHistoryLayer"); the HUD holds it as its child tagged
// 160 and rebuilds it with setChatHistory after every new record. Row i carries the tags 10000 + i (time),
// 20000 + i (sender), 30000 + i (" 对 "), 40000 + i (receiver), 50000 + i (" : ") and 60000 + i (the text
// or voice cell). Modal: priority 1, every touch swallowed.
class PartyMsgHistoryWin : public TemplateWin, public engine::AnimationManagerDelegate, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayoutFile = "frm_PartyMsgHistory.ccbi";
    static constexpr const char* kClassName = "PartyMsgHistoryLayer";
    static constexpr int kTag = 160;
    static constexpr int kMaxLength = 140;
    // Name colours: a public message of a VIP, of a non-VIP, and a private message of the own player.
    static constexpr engine::Color3B kVipColour{255, 165, 70};
    static constexpr engine::Color3B kGuestColour{154, 255, 255};
    static constexpr engine::Color3B kPrivateColour{255, 156, 255};

    PartyMsgHistoryWin();
    ~PartyMsgHistoryWin() override;
    static PartyMsgHistoryWin* create();
    // Reads the window onto the HUD (tag 160) with the calls it makes and fills it; null when unreadable.
    static PartyMsgHistoryWin* show(engine::Node* hud, engine::Array* history, PartyRoomCalls calls);

    void setCalls(PartyRoomCalls calls) { m_calls = std::move(calls); }
    void setAnimationManager(engine::AnimationManager* manager);
    // Rebuilds the list from the records, oldest first.
    void setChatHistory(engine::Array* records);

    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override { registerAsModal(1); }
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void editBoxReturn(engine::EditBox*) override {}

    void on_btn_MoveBack(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void on_btn_Target(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void on_btn_Send(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void selectChatTargetCallback(engine::Ref* target);

    int getTargetId() const { return m_targetId; }
    bool isToEveryone() const { return m_toEveryone; }
    engine::ScrollView* getList() const { return m_list.get(); }
    engine::EditBox* getEditBox() const { return m_box.get(); }
    engine::ControlButton* getTargetButton() const { return m_targetButton.get(); }
    engine::ControlButton* getSendButton() const { return m_sendButton.get(); }

private:
    void createEditBox();
    void setTargetName();
    engine::Color3B nameColour(int fromId, int toId, bool& coloured) const;

    PartyRoomCalls m_calls;
    engine::RefPtr<engine::AnimationManager> m_animationManager;
    int m_targetId = -1;
    bool m_toEveryone = true;
    bool m_toldNoNameFrame = false;  // the name buttons' missing frame was logged
    engine::RefPtr<engine::Dictionary> m_target;
    engine::RefPtr<engine::ScrollView> m_list;       // "scr_PartyMsgList"
    engine::RefPtr<engine::LabelTTF> m_placeholder;  // "lab_HistoryMessageText"
    engine::RefPtr<engine::EditBox> m_box;
    engine::RefPtr<engine::ControlButton> m_targetButton;  // "btn_HistoryTarget"
    engine::RefPtr<engine::ControlButton> m_sendButton;    // "btn_HistorySend"
};

class PartyMsgHistoryWinLoader
    : public engine::ClassLoader<PartyMsgHistoryWinLoader, PartyMsgHistoryWin, engine::LayerLoader> {};
