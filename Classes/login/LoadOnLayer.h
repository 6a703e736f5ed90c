// The gate-connect layout's layer, whose tip says what the start waits for; built by the gate-connect scene.
#pragma once

#include <string>

#include "engine/layout/NodeLoader.h"
#include "engine/scene/LabelTTF.h"
#include "shell/hub/BaseWin.h"
#include "shell/hub/MemberBindings.h"

class LoadOnLayer : public BaseWin, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "frm_LoginConnectGate.ccbi";
    static constexpr const char* kClassName = "LoginConnectGeteLayer";

    LoadOnLayer();
    static LoadOnLayer* create();

    // Shows the text on the tip label; nothing while the layout gave no label.
    void setLoadText(const std::string& text);
    engine::LabelTTF* getTipLabel() const { return m_tip.get(); }

    // "loadingTipLabel" must be a text label (else the "Assert error" box); other names are ignored.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::LabelTTF> m_tip;  // "loadingTipLabel"
    MemberBindings m_bindings;
};

class LoadOnLayerLoader : public engine::ClassLoader<LoadOnLayerLoader, LoadOnLayer, engine::LayerLoader> {};
