// The two-tab frame of the older profile page.
#include "social/UISetPlayerInfoRootLayer.h"

#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/util/EngineUtility.h"
#include "social/UISetPlayerInfoLayer.h"

// Runs a frame whose two tab buttons both open the same page class, built anew on every switch.
// Reading the layout fills the two buttons, then onNodeLoaded opens the first tab through showTab,
// which the tab handlers also use. showTab works on both buttons, so it must not run before the
// layout has been read. The shared s_current pointer is set on construction and given up on
// destruction.
UISetPlayerInfoRootLayer* UISetPlayerInfoRootLayer::s_current = nullptr;

UISetPlayerInfoRootLayer::UISetPlayerInfoRootLayer() { s_current = this; }

UISetPlayerInfoRootLayer::~UISetPlayerInfoRootLayer() {
    // A newer frame may have taken s_current by now, so the slot is handed over together with this
    // rather than simply set to null.
    GlobalRegistry::clearEntry(s_current, this);
    EngineUtility::removeCacheForPng("ck_001");
    for (const char* sheet : {"haoyou_tx", "zb", "zb_icon", "ckbutton"}) EngineUtility::removeCacheForPlist(sheet);
}

UISetPlayerInfoRootLayer* UISetPlayerInfoRootLayer::create() {
    return engine::createAutoreleased<UISetPlayerInfoRootLayer>();
}

bool UISetPlayerInfoRootLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UISetPlayerInfoRootLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    showTab(m_self.get(), m_picture.get());
}

void UISetPlayerInfoRootLayer::showTab(engine::ControlButton* pressed, engine::ControlButton* other) {
    GlobalDrawing::setDisableButton(other, pressed);
    // The old page leaves the frame before the next one opens, so the two do not lie over each
    // other; m_page still holds its reference until the assignment below.
    if (m_page) m_page->removeFromParentAndCleanup(true);
    // The cast gives null when no page of this type comes back; m_page is then empty and the next
    // showTab skips the removal.
    m_page = engine::RefPtr<UISetPlayerInfoLayer>(dynamic_cast<UISetPlayerInfoLayer*>(
        GlobalWindows::openSubUI(kPageFile, kPageClassName, UISetPlayerInfoLayerLoader::loader(), this)));
}

void UISetPlayerInfoRootLayer::onCloseBtnClicked(engine::Ref*, engine::ControlEvent) {
    removeFromParentAndCleanup(true);  // may release this; nothing is touched after
}

void UISetPlayerInfoRootLayer::onInfoBtnClicked(engine::Ref*, engine::ControlEvent) {
    showTab(m_self.get(), m_picture.get());
}

void UISetPlayerInfoRootLayer::onPictureBtnClicked(engine::Ref*, engine::ControlEvent) {
    showTab(m_picture.get(), m_self.get());
}

engine::SEL_CCControlHandler UISetPlayerInfoRootLayer::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                     const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onCloseBtnClicked", cccontrol_selector(UISetPlayerInfoRootLayer::onCloseBtnClicked)},
                       {"onInfoBtnClicked", cccontrol_selector(UISetPlayerInfoRootLayer::onInfoBtnClicked)},
                       {"onPictureBtnClicked", cccontrol_selector(UISetPlayerInfoRootLayer::onPictureBtnClicked)}});
}

bool UISetPlayerInfoRootLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                         engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("m_pSelfBtn", m_self).add("m_pPictureBtn", m_picture), memberName, node);
}
