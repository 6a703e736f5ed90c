// The unfinished group buy.
#include "events/UIGroupon.h"

#include "shell/hub/MemberBindings.h"

// Creates the panel and gives the layout reader its two buy handlers by name, but only when the
// panel itself is the target; both handlers have empty bodies.
UIGroupon* UIGroupon::create() { return engine::createAutoreleased<UIGroupon>(); }

engine::SEL_CCControlHandler UIGroupon::onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onABuyBtnClicked", cccontrol_selector(UIGroupon::onABuyBtnClicked)},
                       {"onBBuyBtnClicked", cccontrol_selector(UIGroupon::onBBuyBtnClicked)}});
}
