// The letters tab of the newer mailbox.
#include "mail/UIEmailLettersLayer.h"

#include <algorithm>

#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "login/LoadingSprite.h"
#include "mail/MailListLayout.h"
#include "mail/MailNotifications.h"
#include "mail/UIEmailLettersCellLayer.h"
#include "mail/UIEmailRootLayer.h"
#include "shell/hub/MemberBindings.h"
#include "social/NeighborRequest.h"
#include "social/SocialLogic.h"

bool UIEmailLettersLayer::m_bOnce = false;

namespace {

const char* const kObserved[] = {"EMAIL_LETTERS_ACCEPT", "OPEN_MSG_EMAIL", MailNotifications::kCloseEmailUi, MailNotifications::kDeleteAllEmailSuccess};

void showButton(engine::ControlButton* button, bool shown) {
    if (!button) return;
    button->setEnabled(shown);
    button->setVisible(shown);
}

}  // namespace

UIEmailLettersLayer::UIEmailLettersLayer() {
    PlayerLogic::create()->setEmail_letters_accept(this);
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, "EMAIL_LETTERS_ACCEPT", [this](engine::Ref*) { email_letters_accept(nullptr); });
    center->addObserver(this, "OPEN_MSG_EMAIL", [this](engine::Ref*) { email_start(); });
    center->addObserver(this, callfuncO_selector(UIEmailLettersLayer::removeEmailRootLayerCallback), MailNotifications::kCloseEmailUi,
                        nullptr);
    center->addObserver(this, callfuncO_selector(UIEmailLettersLayer::deleteAllEmailSuccessCallback),
                        MailNotifications::kDeleteAllEmailSuccess, nullptr);
}

UIEmailLettersLayer::~UIEmailLettersLayer() {
    auto* center = engine::NotificationCenter::getInstance();
    for (const char* name : kObserved) center->removeObserver(this, name);
    // Another mailbox may have taken the one slot since; only this tab's own hold is let go.
    PlayerLogic* players = PlayerLogic::create();
    if (players->getEmail_letters_accept() == this) players->setEmail_letters_accept(nullptr);
}

UIEmailLettersLayer* UIEmailLettersLayer::create() { return engine::createAutoreleased<UIEmailLettersLayer>(); }

engine::SEL_CCControlHandler UIEmailLettersLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onAllIgnoreBtnClicked", cccontrol_selector(UIEmailLettersLayer::onAllIgnoreBtnClicked)}});
}

bool UIEmailLettersLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("m_scrollView", m_scroll).add("m_pDeleteButton", m_delete), memberName,
                        node);
}

void UIEmailLettersLayer::onEnter() {
    TemplateWin::onEnter();
    PlayerLogic* players = PlayerLogic::create();
    engine::Array* letters = players->getAllNeighborRequest();
    showButton(m_delete.get(), letters && letters->count() > 0);
    if (m_bOnce) return createCell();
    players->loadNeighborRequsets();
    if (getChildByTag(kWaitTag)) return;
    if (LoadingSprite* wait = LoadingSprite::create()) {
        const engine::Size screen = engine::Director::getInstance()->getWinSize();
        wait->setPosition(screen.width / 2, screen.height / 2);
        addChild(wait, 0, kWaitTag);
        wait->openLoading();
    }
}

void UIEmailLettersLayer::removeRows() {
    m_mailRows.clear();
    engine::Node* container = m_scroll ? m_scroll->getContainer() : nullptr;
    if (container && !container->getChildren().empty()) container->removeAllChildrenWithCleanup(true);
    m_rows = 0;
}

void UIEmailLettersLayer::createCell() {
    showButton(m_delete.get(), true);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("PersonClothing.plist");
    removeRows();
    m_rows = m_mailRows.show(
        m_scroll.get(), PlayerLogic::create()->getAllNeighborRequest(), kRowsPerView,
        [](MailRows& shown, int i, engine::Ref* item) -> engine::Node* {
            // Ten at most: a row's answer button keeps what it showed before, so letters are read afresh.
            auto* row = MailRows::open<UIEmailLettersCellLayer, UIEmailLettersCellLayerLoader>(shown.content());
            if (row) row->setInfo(i + 1, dynamic_cast<NeighborRequest*>(item));
            return row;
        },
        kMaxLetters);
}

void UIEmailLettersLayer::email_letters_accept(NeighborRequest*) {
    removeRows();
    createCell();
}

void UIEmailLettersLayer::email_start() {
    if (getChildByTag(kWaitTag)) removeChildByTag(kWaitTag, true);
    createCell();
}

void UIEmailLettersLayer::onAllIgnoreBtnClicked(engine::Ref*, engine::ControlEvent) {
    SocialLogic::create()->delRequests(0);
}

void UIEmailLettersLayer::deleteAllEmailSuccessCallback(engine::Ref*) {
    engine::Node* container = m_scroll ? m_scroll->getContainer() : nullptr;
    if (!container || container->getChildren().empty()) return;
    showButton(m_delete.get(), false);
    removeRows();
}

void UIEmailLettersLayer::removeEmailRootLayerCallback(engine::Ref*) {
    for (engine::Node* n = getParent(); n; n = n->getParent())
        if (auto* root = dynamic_cast<UIEmailRootLayer*>(n)) return root->onCloseBtnClicked(nullptr, engine::ControlEvent{});
}
