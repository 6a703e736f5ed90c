// The secretary's decoration-mode confirmation.
#include "shell/nav/MsgBoxBySec.h"

#include "club/FitmentRootWin.h"
#include "club/ItemObjectManager.h"
#include "club/UIFitmentRootLayer.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/MemberBindings.h"

MsgBoxBySec* MsgBoxBySec::create() { return engine::createAutoreleased<MsgBoxBySec>(); }

void MsgBoxBySec::onEnter() {
    showSecretary(m_secretary.get());
    FeatureBox::onEnter();
}

bool MsgBoxBySec::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_Msg", m_msg)
                            .add("btn_OK", m_ok)
                            .add("btn_Cancel", m_cancel)
                            .add("img_Secretary", m_secretary),
                        memberName, node);
}

engine::SEL_CCControlHandler MsgBoxBySec::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_OK", cccontrol_selector(MsgBoxBySec::on_btn_OK)},
                       {"on_btn_Cancel", cccontrol_selector(MsgBoxBySec::on_btn_Cancel)}});
}

void MsgBoxBySec::initInfo(const std::string& text, int mode) {
    m_mode = mode;
    if (m_msg) m_msg->setString(text);
}

void MsgBoxBySec::on_btn_OK(engine::Ref*, engine::ControlEvent) {
    if (isClosed()) return;
    engine::RefPtr<MsgBoxBySec> protector(this);  // the decoration's steps may take the scene down
    GlobalRegistry* hub = GlobalRegistry::get();
    if (m_mode == 0) {
        if (hub->itemObjectManager) hub->itemObjectManager->recoverItemObject();
    } else if (m_mode == 1) {
        // The decorate window, else the second-generation bar that asked.
        if (hub->fitmentRootWin) hub->fitmentRootWin->okLogic();
        else if (hub->fitmentRootLayer) hub->fitmentRootLayer->okLogic();
    } else if (m_mode == 2) {
        if (hub->fitmentRootWin) hub->fitmentRootWin->cancelLogic();
        else if (hub->fitmentRootLayer) hub->fitmentRootLayer->cancelLogic();
    }
    close();
}

void MsgBoxBySec::on_btn_Cancel(engine::Ref*, engine::ControlEvent) { close(); }

