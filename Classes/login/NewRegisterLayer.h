// The channel-1 registration scene ("denglu_register.ccbi"); opened from the channel-1 form's registration button.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "login/LabelEditInput.h"
#include "shell/hub/BaseWin.h"

namespace engine {
// Declares a registration form that is filled from a layout and acts as the delegate of its own
// edit boxes. The loader creates the layer, the layout binds its nodes and handlers by name, and
// onNodeLoaded then joins each label to an input object. From there the account and password are
// read through those inputs, not from the labels.
class LabelTTF;
class Scene;
class Sprite;
}  // namespace engine

class NewRegisterLayer : public BaseWin, public engine::NodeLoaderListener, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayoutFile = "denglu_register.ccbi";
    static constexpr const char* kClassName = "NewRegisterLayer";
    // Tags of the two edit boxes, handed to the inputs when they are built; they must stay
    // different from each other.
    static constexpr int kAccountTag = 201;
    static constexpr int kPasswordTag = 202;

    NewRegisterLayer();
    ~NewRegisterLayer() override;
    static NewRegisterLayer* create();
    // A new scene holding the form read from its layout.
    static engine::Scene* scene();

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void editBoxEditingDidBegin(engine::EditBox* editBox) override;
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;
    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::EditBox* editBox) override;

    void onRegister(engine::Ref* sender, engine::ControlEvent event);
    void onReturnLogin(engine::Ref* sender, engine::ControlEvent event);
    void onOneKeyRegister(engine::Ref* sender, engine::ControlEvent event);
    // A one-tap account ({"name", "pw"}): remembered, then back to the login scene, which shows it.
    void oneKeyFinished(engine::Ref* object);

    // Read-only view of the input; changes go through the editing callbacks.
    const LabelEditInput& account() const { return m_account; }
    const LabelEditInput& password() const { return m_password; }

private:
    // Empty until the layout is read, so nothing may use the labels before onNodeLoaded.
    engine::RefPtr<engine::LabelTTF> m_userLabel;
    engine::RefPtr<engine::LabelTTF> m_pwdLabel;
    engine::RefPtr<engine::Sprite> m_zhSprite;
    engine::RefPtr<engine::Sprite> m_mmSprite;
    // Held by value, so the inputs live exactly as long as the layer that they are given in
    // onNodeLoaded.
    LabelEditInput m_account;
    LabelEditInput m_password;
};

class NewRegisterLayerLoader
    : public engine::ClassLoader<NewRegisterLayerLoader, NewRegisterLayer, engine::LayerLoader> {};
