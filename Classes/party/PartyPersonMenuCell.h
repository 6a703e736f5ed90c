// The guest menu over a party avatar: private chat, add friend, view.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class ControlButton;
}

// Opened by the avatar on the map layer (tag 20000); it takes no touches of its own, its buttons do.
class PartyPersonMenuCell : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "hint_PartyPersonSelectMenu.ccbi";
    static constexpr const char* kClassName = "HintPartyPersonSelectMenuLayer";

    static PartyPersonMenuCell* create();

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // Posts "party_select_private_chat_target" {"name", "id"} and closes.
    void on_btn_PrivateChat(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void on_btn_AddFriend(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void on_btn_ViewPerson(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);

    void setPlayerID(int uid) { m_uid = uid; }
    int getPlayerID() const { return m_uid; }
    void setNickName(const std::string& name) { m_nickname = name; }
    const std::string& getNickName() const { return m_nickname; }

private:
    void close();

    engine::RefPtr<engine::ControlButton> m_privateChat;
    engine::RefPtr<engine::ControlButton> m_addFriend;
    engine::RefPtr<engine::ControlButton> m_viewPerson;
    int m_uid = 0;
    std::string m_nickname;
};

class PartyPersonMenuCellLoader
    : public engine::ClassLoader<PartyPersonMenuCellLoader, PartyPersonMenuCell, engine::LayerLoader> {};
