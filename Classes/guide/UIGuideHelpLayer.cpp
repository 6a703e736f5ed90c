// The guides' small help popup.
#include "guide/UIGuideHelpLayer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "shell/hub/MemberBindings.h"

namespace {

// Shows a modal popup whose buttons still answer although the popup claims each touch that reaches
// it. On entering, it turns on its own touches, then searches its subtree for buttons and
// registers them with the dispatcher; on leaving, it takes the same buttons off again.
engine::TouchDispatcher* touchDispatcher() { return engine::Director::getInstance()->getTouchDispatcher(); }

// Walks the tree depth first. A button with no touch-up action is left out, but its children are
// still searched.
void collectButtons(engine::Node* node, std::vector<engine::RefPtr<engine::ControlButton>>& out) {
    for (engine::Node* child : node->getChildren()) {
        if (auto* button = dynamic_cast<engine::ControlButton*>(child);
            button && button->getTargetCount(engine::kControlEventTouchUpInside) > 0)
            out.emplace_back(button);
        collectButtons(child, out);
    }
}

}  // namespace

UIGuideHelpLayer* UIGuideHelpLayer::create() { return engine::createAutoreleased<UIGuideHelpLayer>(); }

bool UIGuideHelpLayer::init() { return engine::Layer::init(); }

void UIGuideHelpLayer::onEnter() {
    engine::Layer::onEnter();
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
    // The list is built anew on each entry, so it matches the buttons present and wired at that
    // moment.
    m_buttons.clear();
    collectButtons(this, m_buttons);
    for (const auto& button : m_buttons) touchDispatcher()->addTargetedDelegate(button.get(), getTouchPriority(), true);
}

void UIGuideHelpLayer::onExit() {
    // Goes by the list saved on entry, not a new search, so a button taken out of the popup
    // meanwhile is still unregistered.
    for (const auto& button : m_buttons) touchDispatcher()->removeDelegate(button.get());
    m_buttons.clear();
    engine::Layer::onExit();
}

bool UIGuideHelpLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void UIGuideHelpLayer::onOkClicked(engine::Ref*, engine::ControlEvent) {
    removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

engine::SEL_CCControlHandler UIGuideHelpLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onOkClicked", cccontrol_selector(UIGuideHelpLayer::onOkClicked)}});
}
