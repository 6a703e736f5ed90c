// The creation form's theme picker.
#include "party/UIThemeListLayer.h"

#include "party/PartyForm.h"
#include "shell/hub/MemberBindings.h"

// Applies the tapped theme row to the creation form and closes the picker. Row 2, for example,
// copies the text of the label with tag 2 and stores 2 as the theme type. Without a form the
// picker just closes.
UIThemeListLayer* UIThemeListLayer::create() { return engine::createAutoreleased<UIThemeListLayer>(); }

void UIThemeListLayer::choose(int type) {
    // Holds the layer through close(), which can release it while this method is still running.
    engine::RefPtr<UIThemeListLayer> keep(this);
    if (PartyForm* form = getForm()) {
        form->setTheme(labelText(type));
        form->setThemeType(type);
        // Comes last because the form must already hold the new theme text and type at this point.
        form->addExtendWidget();
    }
    close();
}

void UIThemeListLayer::onTheme1Clicked(engine::Ref*, engine::ControlEvent) { choose(1); }
void UIThemeListLayer::onTheme2Clicked(engine::Ref*, engine::ControlEvent) { choose(2); }
void UIThemeListLayer::onTheme3Clicked(engine::Ref*, engine::ControlEvent) { choose(3); }

engine::SEL_CCControlHandler UIThemeListLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onTheme1Clicked", cccontrol_selector(UIThemeListLayer::onTheme1Clicked)},
                       {"onTheme2Clicked", cccontrol_selector(UIThemeListLayer::onTheme2Clicked)},
                       {"onTheme3Clicked", cccontrol_selector(UIThemeListLayer::onTheme3Clicked)}});
}
