// The newer mailbox: letters, messages and system mail under three tabs.
#include "mail/UIEmailRootLayer.h"

#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/SpriteFrameCache.h"
#include "mail/UIEmailLettersCellLayer.h"
#include "mail/UIEmailLettersLayer.h"
#include "mail/UIEmailMsgBgLayer.h"
#include "mail/UIEmailMsgCellLayer.h"
#include "mail/UIEmailSystemBgLayer.h"
#include "shell/hub/MemberBindings.h"
#include "shell/util/EngineUtility.h"
#include "social/SocialLogic.h"

UIEmailRootLayer::~UIEmailRootLayer() {
    EngineUtility::removeCacheForPlist("ckbutton");
    EngineUtility::removeCacheForPlist("zb_icon");
    EngineUtility::removeCacheForPng("ck_001");
}

UIEmailRootLayer* UIEmailRootLayer::create() { return engine::createAutoreleased<UIEmailRootLayer>(); }

engine::SEL_CCControlHandler UIEmailRootLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onLettersBtnClicked", cccontrol_selector(UIEmailRootLayer::onLettersBtnClicked)},
                       {"onMessageBtnClicked", cccontrol_selector(UIEmailRootLayer::onMessageBtnClicked)},
                       {"onBlacklistBtnClicked", cccontrol_selector(UIEmailRootLayer::onBlacklistBtnClicked)},
                       {"onCloseBtnClicked", cccontrol_selector(UIEmailRootLayer::onCloseBtnClicked)}});
}

bool UIEmailRootLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("m_pLettersBtn", m_letters)
                            .add("m_pMessageBtn", m_message)
                            .add("m_pBlackListBtn", m_system),
                        memberName, node);
}

void UIEmailRootLayer::onEnter() {
    TemplateWin::onEnter();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("wujianicon.plist");
    clearSelection();
    setButton(0, m_letters.get());
    UIEmailLettersLayer::m_bOnce = true;
}

void UIEmailRootLayer::createLetters() {
    readTab(UIEmailLettersLayer::kLayoutFile, [](engine::NodeLoaderLibrary* library) {
        library->registerNodeLoader(UIEmailLettersCellLayer::kClassName, UIEmailLettersCellLayerLoader::loader());
        library->registerNodeLoader(UIEmailLettersLayer::kClassName, UIEmailLettersLayerLoader::loader());
    });
}

void UIEmailRootLayer::createMessage() {
    readTab(UIEmailMsgBgLayer::kLayoutFile, [](engine::NodeLoaderLibrary* library) {
        library->registerNodeLoader(UIEmailMsgCellLayer::kClassName, UIEmailMsgCellLayerLoader::loader());
        library->registerNodeLoader(UIEmailMsgBgLayer::kClassName, UIEmailMsgBgLayerLoader::loader());
    });
}

void UIEmailRootLayer::createBlacklist() {
    readTab(UIEmailSystemBgLayer::kLayoutFile, [](engine::NodeLoaderLibrary* library) {
        library->registerNodeLoader(UIEmailSystemBgLayer::kClassName, UIEmailSystemBgLayerLoader::loader());
    });
}

void UIEmailRootLayer::onLettersBtnClicked(engine::Ref*, engine::ControlEvent) { setButton(0, m_letters.get()); }
void UIEmailRootLayer::onMessageBtnClicked(engine::Ref*, engine::ControlEvent) { setButton(1, m_message.get()); }

void UIEmailRootLayer::onBlacklistBtnClicked(engine::Ref*, engine::ControlEvent) {
    setButton(2, m_system.get());
    SocialLogic::create()->loadSystemMsgs();
}

void UIEmailRootLayer::onCloseBtnClicked(engine::Ref*, engine::ControlEvent) {
    UIEmailLettersLayer::m_bOnce = false;
    // Held: the tab that asked for the close is among the children going.
    engine::RefPtr<engine::Node> keep(this);
    if (getParent()) removeFromParentAndCleanup(true);
}
