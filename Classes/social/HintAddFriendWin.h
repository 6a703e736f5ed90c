// The older add-by-name box, opened over the add-friends window.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/EditBox.h"
#include "shell/hub/BaseWin.h"
#include "shell/hub/NamedEditBoxes.h"

namespace engine {
class LabelTTF;
}

// Read from "hint_AddSureFriend.ccbi" (layout class "HintBoxAddSureFriendLayer"). The label "lab_Message" is
// the box's hint, hidden while a name is typed. Modal at priority 1.
class HintAddFriendWin : public BaseWin, public engine::EditBoxDelegate, public NamedEditBoxes {
public:
    static constexpr const char* kLayoutFile = "hint_AddSureFriend.ccbi";
    static constexpr const char* kClassName = "HintBoxAddSureFriendLayer";
    static constexpr int kMaxLength = 16;
    static constexpr const char* kEmptyNameText = "玩家名不能为空";

    static HintAddFriendWin* create();
    bool init() override;
    // Lays the name box over the label.
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // A name asks that player for friendship ("addFriendByName"); no name says so. The box closes either way.
    void on_btn_AddFriend(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Cancel(engine::Ref* sender, engine::ControlEvent event);

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    engine::EditBox* editBoxNamed(std::string_view labelName) const override;

    engine::LabelTTF* getMessageLabel() const { return m_message.get(); }
    engine::EditBox* getEditBox() const { return m_box.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void close();

    engine::RefPtr<engine::LabelTTF> m_message;  // "lab_Message"
    engine::RefPtr<engine::EditBox> m_box;
};

class HintAddFriendWinLoader
    : public engine::ClassLoader<HintAddFriendWinLoader, HintAddFriendWin, engine::LayerLoader> {};
