// The old warning box (a notice, or the quit question); its hub openers have no caller, so nothing opens it.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/boxes/FeatureBox.h"

class MsgBox : public FeatureBox {
public:
    MsgBox() : FeatureBox(kBoxPriority, kBoxPriority) {}
    static MsgBox* create();

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // Mode 1 keeps the single OK of the first button layer, mode 2 the OK and Cancel of the second;
    // another mode keeps both layers.
    void initInfo(const std::string& text, int mode);
    void onOkBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCancelBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    int getMode() const { return m_mode; }
    engine::LabelTTF* getTextLabel() const { return m_text.get(); }
    engine::Layer* getButtonLayer(int which) const { return which == 1 ? m_layer1.get() : m_layer2.get(); }
    engine::ControlButton* getSingleOkButton() const { return m_singleOk.get(); }
    engine::ControlButton* getOkButton() const { return m_ok.get(); }
    engine::ControlButton* getCancelButton() const { return m_cancel.get(); }

protected:
    std::vector<engine::ControlButton*> raisedButtons() const override;

private:
    engine::RefPtr<engine::ControlButton> m_singleOk;  // "m_pOkBtn", in "buttonLayer1"
    engine::RefPtr<engine::ControlButton> m_ok;        // "okButton", in "buttonLayer2"
    engine::RefPtr<engine::ControlButton> m_cancel;    // "cancelButton", in "buttonLayer2"
    engine::RefPtr<engine::LabelTTF> m_text;
    engine::RefPtr<engine::Layer> m_layer1;
    engine::RefPtr<engine::Layer> m_layer2;
    engine::RefPtr<engine::Sprite> m_background;
    int m_mode = 0;
};

class MsgBoxLoader : public engine::ClassLoader<MsgBoxLoader, MsgBox, engine::LayerLoader> {};
