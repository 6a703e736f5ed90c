// The secretary's second, simpler work panel: the same facts, a work starts on one tap.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "mail/SecretaryPanel.h"

// Read from "frm_SecPanel.ccbi" (layout class "UISecPanel"); nothing in the game opens it. Its labels are
// children of "panel" by tag, its work buttons are tagged 201 to 204.
class UISecPanel : public SecretaryPanel {
public:
    static constexpr const char* kLayoutFile = "frm_SecPanel.ccbi";
    static constexpr const char* kClassName = "UISecPanel";
    static constexpr int kFirstWorkTag = 201;

    static UISecPanel* create();
    void onEnter() override;

    void countdown(float dt = 0);
    void onDoWorkClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onCloseClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);

    engine::Sprite* getPanel() const { return m_labels.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void fill();
    void workStarted(engine::Ref* object) override;
    void workOver(engine::Ref* object) override;
};

class UISecPanelLoader : public engine::ClassLoader<UISecPanelLoader, UISecPanel, engine::LayerLoader> {};
