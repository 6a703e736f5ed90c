// The player's own profile window: figures, texts and head picture; opened from the main screen's person button.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/MemberBindings.h"

class SelfInformationLayer : public engine::Layer,
                             public engine::MemberVariableAssigner,
                             public engine::SelectorResolver {
public:
    SelfInformationLayer();
    ~SelfInformationLayer() override;
    static SelfInformationLayer* create();

    // True from asking the platform for a new head picture until its answer has been handled.
    static bool s_bReplaceIcon;

    // Replaces the head picture: deletes the old local file, names the new one "head_<id>_<time>.png"
    // as the own player's icon and asks the platform for it. Nothing while a replacement runs.
    void on_btn_ChangeHead(engine::Ref* sender, engine::ControlEvent event);
    // Shows or hides the uploading mark ("lay_Upload").
    void uploadCallBack(bool visible);

    // Set when the new head picture is ready; the window redraws it in its next frame.
    bool refreshPending = false;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::Node> m_upload;  // "lay_Upload"
    MemberBindings m_bindings;
};

class SelfInformationLayerLoader
    : public engine::ClassLoader<SelfInformationLayerLoader, SelfInformationLayer, engine::LayerLoader> {};
