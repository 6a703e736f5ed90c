// The creation form's duration picker.
#include "party/UITimeListLayer.h"

#include "party/PartyForm.h"
#include "shell/hub/MemberBindings.h"

// Passes the tapped duration to the creation form in seconds and closes the picker. The handlers
// give the value itself, not a row number, so a changed row label in the layout does not change
// the time sent.
UITimeListLayer* UITimeListLayer::create() { return engine::createAutoreleased<UITimeListLayer>(); }

void UITimeListLayer::choose(int seconds) {
    // Holds the layer until the method ends, since close() can release it.
    engine::RefPtr<UITimeListLayer> keep(this);
    if (PartyForm* form = getForm()) form->setTime(seconds);
    close();
}

// Half an hour is 30 * 60 = 1800 seconds; the next two rows double it each time.
void UITimeListLayer::onTime1Clicked(engine::Ref*, engine::ControlEvent) { choose(1800); }
void UITimeListLayer::onTime2Clicked(engine::Ref*, engine::ControlEvent) { choose(3600); }
void UITimeListLayer::onTime3Clicked(engine::Ref*, engine::ControlEvent) { choose(7200); }

engine::SEL_CCControlHandler UITimeListLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onTime1Clicked", cccontrol_selector(UITimeListLayer::onTime1Clicked)},
                       {"onTime2Clicked", cccontrol_selector(UITimeListLayer::onTime2Clicked)},
                       {"onTime3Clicked", cccontrol_selector(UITimeListLayer::onTime3Clicked)}});
}
