// The newer add-by-name box, opened by the newer friends window over itself.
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

// Read from "addFriends.ccbi" (layout class "addFriends"). "nameLabel" holds the typed name between edits;
// a copy of its layout text is the hint shown while no name is held. Modal at priority 1.
class AddFriendsLayer : public BaseWin,
                        public engine::NodeLoaderListener,
                        public engine::EditBoxDelegate,
                        public NamedEditBoxes {
public:
    static constexpr const char* kLayoutFile = "addFriends.ccbi";
    static constexpr const char* kClassName = "addFriends";
    static constexpr int kMaxLength = 40;
    static constexpr const char* kEmptyNameText = "不能为空";

    static AddFriendsLayer* create();
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // The hint label from the layout's text, and the name box over "nameLabel".
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // No name says so and the box stays; a name asks that player for friendship and the box closes.
    void onSend(engine::Ref* sender, engine::ControlEvent event);
    void onCancel(engine::Ref* sender, engine::ControlEvent event);

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    engine::EditBox* editBoxNamed(std::string_view labelName) const override;

    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getHintLabel() const { return m_hint.get(); }
    engine::EditBox* getEditBox() const { return m_box.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void close();

    engine::RefPtr<engine::LabelTTF> m_name;  // "nameLabel"
    engine::RefPtr<engine::LabelTTF> m_hint;
    engine::RefPtr<engine::EditBox> m_box;
};

class AddFriendsLayerLoader : public engine::ClassLoader<AddFriendsLayerLoader, AddFriendsLayer, engine::LayerLoader> {
};
