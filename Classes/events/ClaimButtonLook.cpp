// The claim button looks of the event pages.
#include "events/ClaimButtonLook.h"

#include "engine/core/Ref.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"

namespace {

// Puts a claim button into one of three looks by setting its enabled flag, giving it a picture for
// one control state and, where a press is wanted, attaching the touch-up-inside handler. The
// public methods ignore a null button, and the helper skips a null target or handler, so a caller
// that wants only the look can leave both out.
void attach(engine::ControlButton* button, engine::Ref* target, engine::SEL_CCControlHandler handler) {
    if (!target || !handler) return;
    // A rebuilt page attaches again; one handler per button is enough.
    button->removeTargetWithActionForControlEvents(target, handler, engine::kControlEventTouchUpInside);
    button->addTargetWithActionForControlEvents(target, handler, engine::kControlEventTouchUpInside);
}

}  // namespace

void ClaimButtonLook::claimable(engine::ControlButton* button, engine::Ref* target,
                                engine::SEL_CCControlHandler handler) {
    if (!button) return;
    button->setEnabled(true);
    GlobalDrawing::changeButtonWithPlist(kClaimable, button, engine::kControlStateNormal);
    attach(button, target, handler);
}

void ClaimButtonLook::claimed(engine::ControlButton* button) {
    if (!button) return;
    button->setEnabled(false);
    GlobalDrawing::changeButtonWithPlist(kClaimed, button, engine::kControlStateDisabled);
}

void ClaimButtonLook::pending(engine::ControlButton* button, int state, bool enabled, engine::Ref* target,
                              engine::SEL_CCControlHandler handler) {
    if (!button) return;
    button->setEnabled(enabled);
    GlobalDrawing::changeButtonWithPlist(kPending, button, state);
    // A disabled button gets no handler here, even when the caller passes one.
    if (enabled) attach(button, target, handler);
}
