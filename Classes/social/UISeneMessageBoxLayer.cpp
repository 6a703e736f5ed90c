// The newer message input: a message for a friend, a redeem code or a party horn.
#include "social/UISeneMessageBoxLayer.h"

#include "engine/ui/ControlButton.h"
#include "shell/hub/Global.h"
#include "social/HeldTextInput.h"

namespace {
// Fits the shared message input to one of three uses. The constructor gives MessageInputBox the
// layout's member and handler names, setType then changes the title and, for a code, the
// placeholder and the send button's frames. close drops the hub's broadcast-open flag and takes
// the box off its parent.
const MessageInputBox::Names kNames{"m_pCancelBtn",  "m_pSendBtn",       "m_pTextPositionLabel",
                                    "m_pIconSprite", "onSendBtnClicked", "onCancelBtnClicked"};
}

UISeneMessageBoxLayer* UISeneMessageBoxLayer::create() { return engine::createAutoreleased<UISeneMessageBoxLayer>(); }

UISeneMessageBoxLayer::UISeneMessageBoxLayer() : MessageInputBox(kNames) {}

void UISeneMessageBoxLayer::setType(int type) {
    // Kept before the switch, so a type outside 1 to 3 is stored too while the layout's look
    // stays.
    m_type = type;
    switch (type) {
        case 1: Global::changeSpriteWithPlist("xlb_007.png", m_title.get()); break;
        case 2:
            if (m_box) m_box->setPlaceHolder(HeldTextInput::kCodePlaceholder);
            Global::changeSpriteWithPlist("xlb_013.png", m_title.get());
            Global::changeButtonWithPlist("xlb_011.png", m_send.get(), engine::kControlStateNormal);
            Global::changeButtonWithPlist("xlb_012.png", m_send.get(), engine::kControlStateHighlighted);
            Global::changeButtonWithPlist("xlb_012.png", m_send.get(), engine::kControlStateDisabled);
            break;
        case 3: Global::changeSpriteWithPlist("xlb_033.png", m_title.get()); break;
        default: break;
    }
}

void UISeneMessageBoxLayer::close() {
    // A second call ends here, so the removal below runs once for a box.
    if (m_closed) return;
    m_closed = true;
    Global::instance()->broadcastOpen = false;
    removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}
