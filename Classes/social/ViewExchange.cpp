// The redeem-code input box.
#include "social/ViewExchange.h"

#include "shell/hub/Global.h"
#include "social/HeldTextInput.h"

namespace {
// MessageInputBox is given these names of the layout's parts and handlers, so they must match the
// layout exactly and keep the order that Names expects.
const MessageInputBox::Names kNames{"btn_Cancel", "btn_OK", "lab_Message", "img_Title", "on_btn_OK", "on_btn_Cancel"};
}

ViewExchange* ViewExchange::create() { return engine::createAutoreleased<ViewExchange>(); }

ViewExchange::ViewExchange() : MessageInputBox(kNames) {}

void ViewExchange::onExit() {
    engine::Layer::onExit();
    Global::instance()->broadcastOpen = false;
}

void ViewExchange::setType(int type) {
    m_type = type;
    switch (type) {
        case 1:
        case 3: Global::changeSpriteWithPlist("img_Message.png", m_title.get()); break;
        case 2:
            // Without an input box the placeholder is skipped while the title still changes, hence
            // the rule to call this only once the box has entered.
            if (m_box) m_box->setPlaceHolder(HeldTextInput::kCodePlaceholder);
            Global::changeSpriteWithPlist("img_Exchange.png", m_title.get());
            break;
        default: break;
    }
}

void ViewExchange::refuseEmptyCode() {
    close();
    Global::showMsgBox(HeldTextInput::kEmptyCodeText);
}
