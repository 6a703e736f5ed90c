// The newer party window.
#include "party/UIPartyLayer.h"

#include "engine/core/Geometry.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "party/UIPartyCreateLayer.h"
#include "party/UIPartyJoinLayer.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/util/EngineUtility.h"

// Runs a modal window that shows one sub-layout at a time, held as the child under kContentTag.
// Entering the scene fills an empty slot with the join list. After that, showJoinList and the
// menu2 handler swap the content by removing the old child before opening the new one, because
// getContent finds it by tag alone. The layout reader attaches nodes and handlers by name, so the
// strings in the two resolver methods must match the layout.
UIPartyLayer::UIPartyLayer() {
    setTouchEnabled(true);
    setTag(kTag);
}

UIPartyLayer::~UIPartyLayer() {
    EngineUtility::removeCacheForPlist("paidui_tu");
    EngineUtility::removeCacheForPlist("ckbutton");
    EngineUtility::removeCacheForPng("ck_001");
}

UIPartyLayer* UIPartyLayer::create() { return engine::createAutoreleased<UIPartyLayer>(); }

void UIPartyLayer::registerWithTouchDispatcher() {
    // The delegate swallows touches and ccTouchBegan accepts each one, so delegates with a higher
    // priority number get none while this window is up.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void UIPartyLayer::onEnter() {
    engine::Layer::onEnter();
    // reorderChild works inside the node's own parent, so 101 lifts the close button over siblings
    // there and not over nodes elsewhere.
    if (m_closeZ && m_closeZ->getParent()) m_closeZ->getParent()->reorderChild(m_closeZ.get(), 101);
    // onEnter runs again if the window re-enters the scene; the test keeps the current list or
    // form instead of adding a second child with the same tag.
    if (!getContent()) {
        if (engine::Node* list = GlobalWindows::openSubUI(kJoinFile, UIPartyJoinLayer::kClassName,
                                                          UIPartyJoinLayerLoader::loader(), this))
            list->setTag(kContentTag);
    }
    GlobalWindows::showGameGuide(16, nullptr);
}

engine::Point UIPartyLayer::menuBarPlace() const {
    // With either node unbound the caller gets (0, 0), which looks the same as a real position at
    // the origin.
    if (!m_back || !m_menuNode) return engine::Point(0, 0);
    return m_back->convertToWorldSpace(m_menuNode->getPosition());
}

void UIPartyLayer::showJoinList() {
    // The old content goes first, or a lookup by kContentTag could return it instead of the new
    // list.
    if (engine::Node* content = getContent()) content->removeFromParentAndCleanup(true);
    if (engine::Node* list =
            GlobalWindows::openSubUI(kJoinFile, UIPartyJoinLayer::kClassName, UIPartyJoinLayerLoader::loader(), this))
        list->setTag(kContentTag);
    if (m_menu2) {
        m_menu2->setVisible(true);
        m_menu2->setEnabled(true);
    }
}

void UIPartyLayer::onMenu2ButtonClicked(engine::Ref*, engine::ControlEvent) {
    // The button hides itself while the creation form is up, so the form cannot be opened twice;
    // showJoinList brings the button back.
    if (m_menu2) {
        m_menu2->setEnabled(false);
        m_menu2->setVisible(false);
    }
    if (engine::Node* content = getContent()) content->removeFromParentAndCleanup(true);
    if (engine::Node* form = GlobalWindows::openSubUI(kCreateFile, UIPartyCreateLayer::kClassName,
                                                      UIPartyCreateLayerLoader::loader(), this))
        form->setTag(kContentTag);
}

void UIPartyLayer::onCloseButtonClicked(engine::Ref*, engine::ControlEvent) {
    if (getParent()) removeFromParentAndCleanup(true);  // may release this
}

engine::SEL_CCControlHandler UIPartyLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                         const char* selectorName) {
    if (target != this) return nullptr;
    // The layout's names are the keys: "onMenu2Clicked" runs onMenu2ButtonClicked, although the
    // two differ.
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onMenu2Clicked", cccontrol_selector(UIPartyLayer::onMenu2ButtonClicked)},
                       {"onCloseButtonClicked", cccontrol_selector(UIPartyLayer::onCloseButtonClicked)}});
}

bool UIPartyLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("menu2", m_menu2)
                            .add("closeButton", m_close)
                            .add("uiBack", m_back)
                            .add("menuNode", m_menuNode)
                            .add("closeBtnZorder", m_closeZ),
                        memberName, node);
}
