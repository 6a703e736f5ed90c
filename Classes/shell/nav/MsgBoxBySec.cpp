// The secretary's decoration-mode confirmation.
#include "shell/nav/MsgBoxBySec.h"

#include "club/FitmentRootWin.h"
#include "club/ItemObjectManager.h"
#include "club/UIFitmentRootLayer.h"
#include "engine/core/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "shell/hub/GlobalRegistry.h"

// Asks the player to confirm a decoration step and, on OK, runs the step chosen by the mode that
// initInfo stored. Before initInfo the mode is -1, for which OK just closes the box.
MsgBoxBySec* MsgBoxBySec::create() { return engine::createAutoreleased<MsgBoxBySec>(); }

void MsgBoxBySec::initInfo(const std::string& text, int mode) {
    m_mode = mode;
    if (m_msg) m_msg->setString(text);
}

void MsgBoxBySec::on_btn_OK(engine::Ref*, engine::ControlEvent) {
    if (isClosed()) return;
    engine::RefPtr<MsgBoxBySec> protector(this);  // the decoration's steps may take the scene down
    GlobalRegistry* hub = GlobalRegistry::get();
    if (m_mode == 0) {
        // The manager is looked up at the tap; if it is gone, the box closes without recovering
        // anything.
        if (hub->itemObjectManager) hub->itemObjectManager->recoverItemObject();
    } else if (m_mode == 1) {
        // The decorate window, else the second-generation bar that asked.
        if (hub->fitmentRootWin) hub->fitmentRootWin->okLogic();
        else if (hub->fitmentRootLayer) hub->fitmentRootLayer->okLogic();
    } else if (m_mode == 2) {
        if (hub->fitmentRootWin) hub->fitmentRootWin->cancelLogic();
        else if (hub->fitmentRootLayer) hub->fitmentRootLayer->cancelLogic();
    }
    // Closing comes after the step, so isClosed stops a second tap from repeating it.
    close();
}
