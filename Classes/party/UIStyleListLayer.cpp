// The creation form's style picker.
#include "party/UIStyleListLayer.h"

#include "party/PartyForm.h"
#include "shell/hub/MemberBindings.h"

// Applies the tapped style row to the creation form and closes the picker. The row number serves
// both as the tag of the label to read and as the stored style type. Without a form the picker
// just closes.
UIStyleListLayer* UIStyleListLayer::create() { return engine::createAutoreleased<UIStyleListLayer>(); }

void UIStyleListLayer::choose(int type) {
    // Closing can drop the last other reference, so this one keeps the layer alive until choose
    // returns.
    engine::RefPtr<UIStyleListLayer> keep(this);
    if (PartyForm* form = getForm()) {
        form->setStyle(labelText(type));
        form->setStyleType(type);
        // Called after both setters, so the form already holds the new style.
        form->addExtendWidget();
    }
    close();
}

void UIStyleListLayer::onStyle1Clicked(engine::Ref*, engine::ControlEvent) { choose(1); }
void UIStyleListLayer::onStyle2Clicked(engine::Ref*, engine::ControlEvent) { choose(2); }

engine::SEL_CCControlHandler UIStyleListLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onStyle1Clicked", cccontrol_selector(UIStyleListLayer::onStyle1Clicked)},
                       {"onStyle2Clicked", cccontrol_selector(UIStyleListLayer::onStyle2Clicked)}});
}
