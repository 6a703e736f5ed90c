// The newer OK/Cancel box.
#include "shell/boxes/UIMessageBoxLayer.h"

#include "engine/core/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/MemberBindings.h"

namespace {

// Puts the text of a CommonMessage before the player and answers by posting a notification. init()
// copies the names, objects and text out of the request; onEnter then finds the buttons that have
// a tap handler and registers them after the box, and onExit takes them all off. The button
// handlers go through answer(), which posts at most once and removes the box. The layout must be
// bound before init(), because the text is dropped while the message label is null.
engine::TouchDispatcher* touchDispatcher() { return engine::Director::getInstance()->getTouchDispatcher(); }

// The buttons of the box's layout that answer a tap, in tree order.
void collectButtons(engine::Node* node, std::vector<engine::RefPtr<engine::ControlButton>>& out) {
    // A node is listed before its descendants, and a button without a tap target is left out while
    // its children are still searched.
    for (engine::Node* child : node->getChildren()) {
        if (auto* button = dynamic_cast<engine::ControlButton*>(child);
            button && button->getTargetCount(engine::kControlEventTouchUpInside) > 0)
            out.emplace_back(button);
        collectButtons(child, out);
    }
}

}  // namespace

// The newest box takes the registry entry over from an earlier one as soon as it is constructed.
UIMessageBoxLayer::UIMessageBoxLayer() { GlobalRegistry::get()->messageBoxLayer = this; }

UIMessageBoxLayer::~UIMessageBoxLayer() { GlobalRegistry::clearEntry(GlobalRegistry::get()->messageBoxLayer, this); }

UIMessageBoxLayer* UIMessageBoxLayer::create() { return engine::createAutoreleased<UIMessageBoxLayer>(); }

bool UIMessageBoxLayer::init(CommonMessage* request) {
    if (!request) return false;
    // An answer missing from the request keeps its empty name, so choosing it only closes the box.
    if (request->getMsgOk()) m_okName = request->okName();
    if (request->getMsgCancel()) m_cancelName = request->cancelName();
    if (request->getOkData()) m_okObject = request->getOkData();
    if (request->getCancelData()) m_cancelObject = request->getCancelData();
    if (m_message) m_message->setString(request->text());
    return true;
}

// The close button shares the cancel handler, so closing posts the cancel name and object.
engine::SEL_CCControlHandler UIMessageBoxLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onCCControlOkClicked", cccontrol_selector(UIMessageBoxLayer::onCCControlOkClicked)},
                       {"onCCControlCancelClicked", cccontrol_selector(UIMessageBoxLayer::onCCControlCancelClicked)},
                       {"onCCControlCloseClicked", cccontrol_selector(UIMessageBoxLayer::onCCControlCancelClicked)}});
}

bool UIMessageBoxLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(
        MemberBindings().add("okButton", m_ok).add("cancelButton", m_cancel).add("messageBox", m_message), memberName,
        node);
}

void UIMessageBoxLayer::onEnter() {
    engine::Layer::onEnter();
    // The box first, then its buttons: registered later at the same priority, the buttons are asked first.
    touchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    m_buttons.clear();
    collectButtons(this, m_buttons);
    for (const auto& button : m_buttons) touchDispatcher()->addTargetedDelegate(button.get(), kTouchPriority, true);
}

void UIMessageBoxLayer::onExit() {
    removeRegistrations();
    engine::Layer::onExit();
}

void UIMessageBoxLayer::removeRegistrations() {
    touchDispatcher()->removeDelegate(this);
    // The list holds references, so each button is still valid here even if it has left the layout
    // since onEnter.
    for (const auto& button : m_buttons) touchDispatcher()->removeDelegate(button.get());
    m_buttons.clear();
}

bool UIMessageBoxLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void UIMessageBoxLayer::onCCControlOkClicked(engine::Ref*, engine::ControlEvent) { answer(m_okName, m_okObject.get()); }

void UIMessageBoxLayer::onCCControlCancelClicked(engine::Ref*, engine::ControlEvent) {
    answer(m_cancelName, m_cancelObject.get());
}

void UIMessageBoxLayer::answer(const std::string& name, engine::Ref* object) {
    if (m_answered) return;
    m_answered = true;
    // Observers may replace the scene, and the removal may drop the last reference to the box.
    engine::RefPtr<UIMessageBoxLayer> protector(this);
    // The parameter refers to a member of the box; the copy keeps the name fixed while observers
    // run.
    const std::string posted = name;
    if (!posted.empty()) engine::NotificationCenter::getInstance()->postNotification(posted, object);
    // The box stops taking touches here even if the removal does not lead to onExit, as when it
    // has no parent.
    touchDispatcher()->removeDelegate(this);
    removeFromParentAndCleanup(true);
}
