// The older role creation scene (sex, head, nickname, "setInfo"); opened by the channel-1 form and the guide's close.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Scene;
class Sprite;
}  // namespace engine

// Built from "rwcj.ccbi" (layout class "CreateRoleSexLayer").
class CreateRoleSexLayer : public BaseWin, public engine::NodeLoaderListener, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayoutFile = "rwcj.ccbi";
    static constexpr const char* kClassName = "CreateRoleSexLayer";
    static constexpr int kEditBoxTag = 22201;
    static constexpr int kHintTag = 333444;
    static constexpr int kMarkerMoveTag = 333;
    static constexpr int kMarkerTagOffset = 1000;

    static CreateRoleSexLayer* create();
    // A new scene holding an empty layer with the layout opened into it.
    static engine::Scene* scene();

    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;

    // Rebuilds the head grid of one sex, the marker on its first head.
    void loadingHeadIcon(bool female);
    void onSelectBoy(engine::Ref* sender, engine::ControlEvent event);
    void onSelectGril(engine::Ref* sender, engine::ControlEvent event);
    void onSelectIcon(engine::Ref* sender, engine::ControlEvent event);
    void onSend(engine::Ref* sender, engine::ControlEvent event);
    void onBack(engine::Ref* sender, engine::ControlEvent event);
    void onAccountCenterClicked(engine::Ref* sender, engine::ControlEvent event);

    int getSex() const { return m_sex; }
    engine::Sprite* getMarker() const { return m_marker.get(); }
    engine::Node* getHeadGrid() const { return m_selectBG.get(); }
    engine::LabelTTF* getNameLabel() const { return m_nameLabel.get(); }
    engine::ControlButton* getMaleButton() const { return m_nanBtn.get(); }
    engine::ControlButton* getFemaleButton() const { return m_nvBtn.get(); }

private:
    engine::RefPtr<engine::ControlButton> m_nanBtn;         // "nanBtn"
    engine::RefPtr<engine::ControlButton> m_nvBtn;          // "nvBtn"
    engine::RefPtr<engine::ControlButton> m_accountCenter;  // "accountCenter"
    engine::RefPtr<engine::Node> m_selectBG;                // "selectBGSprite"
    engine::RefPtr<engine::LabelTTF> m_nameLabel;           // "nameLabel"
    engine::RefPtr<engine::Sprite> m_marker;
    engine::RefPtr<engine::Sprite> m_nameSprite;  // "nameSprite"
    int m_sex = 1;
};

class CreateRoleSexLayerLoader
    : public engine::ClassLoader<CreateRoleSexLayerLoader, CreateRoleSexLayer, engine::LayerLoader> {};
