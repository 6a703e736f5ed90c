// The newer mailbox's conversation with one friend, opened above the mailbox.
#include "mail/UIEmailMsgTextLayer.h"

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "mail/MailListLayout.h"
#include "mail/MailNotifications.h"
#include "mail/UIEmailMsgContentLayer.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"
#include "social/FriendsBaseInfoLayer.h"
#include "social/SocialLogic.h"

UIEmailMsgTextLayer::UIEmailMsgTextLayer() {
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(UIEmailMsgTextLayer::createContentCallback), MailNotifications::kOpenMsg, nullptr);
}

UIEmailMsgTextLayer::~UIEmailMsgTextLayer() {
    engine::NotificationCenter::getInstance()->removeObserver(this, MailNotifications::kOpenMsg);
}

UIEmailMsgTextLayer* UIEmailMsgTextLayer::create() { return engine::createAutoreleased<UIEmailMsgTextLayer>(); }

engine::SEL_CCControlHandler UIEmailMsgTextLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onCheckBtnClicked", cccontrol_selector(UIEmailMsgTextLayer::onCheckBtnClicked)},
                       {"onCloseBtnClicked", cccontrol_selector(UIEmailMsgTextLayer::onCloseBtnClicked)}});
}

bool UIEmailMsgTextLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("m_pScrollView", m_scroll)
                            .add("m_pPlayerIconSprite", m_head)
                            .add("m_pLevelLabel", m_level)
                            .add("m_pAddressLabel", m_address),
                        memberName, node);
}

void UIEmailMsgTextLayer::initInfo(Neighbor* person) {
    m_friend = person;
    if (!person) return;
    if (m_head) GlobalDrawing::changeSpriteWithPlist(person->icon, m_head.get());
    if (m_level) m_level->setString(std::to_string(person->level));
    if (m_address) m_address->setString(person->city);
}

void UIEmailMsgTextLayer::requstCreateContent() {
    if (m_friend) SocialLogic::create()->getAllMsg(m_friend->id);
}

void UIEmailMsgTextLayer::createContentCallback(engine::Ref* object) {
    auto* messages = dynamic_cast<engine::Array*>(object);
    engine::Node* container = m_scroll ? m_scroll->getContainer() : nullptr;
    if (!messages || !container) return;
    m_mailRows.clear();
    container->removeAllChildrenWithCleanup(true);
    m_mailRows.show(m_scroll.get(), messages, kRowsPerView, [this](engine::Node* content, int, engine::Ref* item) -> engine::Node* {
        auto* row = MailRows::open<UIEmailMsgContentLayer, UIEmailMsgContentLayerLoader>(content);
        if (row) row->initInfo(dynamic_cast<engine::Dictionary*>(item), m_friend.get());
        return row;
    });
}

// The friend's card over the club, without its add-friend button; it shows this view again when it closes.
void UIEmailMsgTextLayer::onCheckBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (m_friend) FriendsBaseInfoLayer::openFor(m_friend.get(), this, false);
}

void UIEmailMsgTextLayer::onCloseBtnClicked(engine::Ref*, engine::ControlEvent) { removeFromParentAndCleanup(true); }
