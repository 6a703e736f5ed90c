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

// Shows the letters sent to the player as rows in a scroll view, asking for them once in each
// opening of the mailbox. This flag picks the way in onEnter: when set, rows are built at once
// from the letters PlayerLogic holds; when clear, a request goes out and a waiting sprite stands
// until email_start removes it and builds the rows. UIEmailRootLayer sets the flag after showing
// its first tab and clears it on closing. Every change of the list ends in a full rebuild or a
// full clearing, not in the removal of a single row.
bool UIEmailLettersLayer::m_bOnce = false;

UIEmailLettersLayer::UIEmailLettersLayer() {
    LetterList::listen(this, this, [this] { deleteAllEmailSuccessCallback(nullptr); });
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(UIEmailLettersLayer::removeEmailRootLayerCallback), MailNotifications::kCloseEmailUi,
        nullptr);
}

UIEmailLettersLayer::~UIEmailLettersLayer() { LetterList::unlisten(this, this); }

UIEmailLettersLayer* UIEmailLettersLayer::create() { return engine::createAutoreleased<UIEmailLettersLayer>(); }

engine::SEL_CCControlHandler UIEmailLettersLayer::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onAllIgnoreBtnClicked", cccontrol_selector(UIEmailLettersLayer::onAllIgnoreBtnClicked)}});
}

bool UIEmailLettersLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("m_scrollView", m_list.scroll).add("m_pDeleteButton", m_list.deleteButton),
                        memberName, node);
}

void UIEmailLettersLayer::onEnter() {
    TemplateWin::onEnter();
    PlayerLogic* players = PlayerLogic::create();
    engine::Array* letters = players->getAllNeighborRequest();
    // A null list counts as an empty one. This settles the button for the time of the wait;
    // createCell sets it anew.
    m_list.showDelete(letters && letters->count() > 0);
    if (m_bOnce) return createCell();
    players->loadNeighborRequsets();
    // The request has already gone out here, so entering again during a wait asks again but does
    // not stack a second sprite under the same tag.
    if (getChildByTag(kWaitTag)) return;
    if (LoadingSprite* wait = LoadingSprite::create()) {
        const engine::Size screen = engine::Director::getInstance()->getWinSize();
        wait->setPosition(screen.width / 2, screen.height / 2);
        addChild(wait, 0, kWaitTag);
        wait->openLoading();
    }
}

void UIEmailLettersLayer::removeRows() {
    m_list.removeRows();
    m_rows = 0;
}

void UIEmailLettersLayer::createCell() {
    m_list.showDelete(true);
    // The sheet's frames go into the cache before any row is built, so that a row can find its
    // pictures there by frame name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("PersonClothing.plist");
    removeRows();
    m_rows = m_list.rows.show(
        m_list.scroll.get(), PlayerLogic::create()->getAllNeighborRequest(), kRowsPerView,
        [](MailRows& shown, int i, engine::Ref* item) -> engine::Node* {
            // Ten at most: a row's answer button keeps what it showed before, so letters are read afresh.
            auto* row = MailRows::open<UIEmailLettersCellLayer, UIEmailLettersCellLayerLoader>(shown.content());
            // The number shown is one above the list index: index 0 reads 1, index 9 reads 10. An
            // entry that is no NeighborRequest reaches setInfo as null.
            if (row) row->setInfo(i + 1, dynamic_cast<NeighborRequest*>(item));
            return row;
        },
        kMaxLetters);
}

// The answered letter is not looked up: all rows are rebuilt from PlayerLogic's list, so the
// numbers close up again from 1.
void UIEmailLettersLayer::email_letters_accept(NeighborRequest*) {
    removeRows();
    createCell();
}

void UIEmailLettersLayer::email_start() {
    if (getChildByTag(kWaitTag)) removeChildByTag(kWaitTag, true);
    createCell();
}

void UIEmailLettersLayer::onAllIgnoreBtnClicked(engine::Ref*, engine::ControlEvent) {
    // Only asks for the deletion; the rows stay until the delete notice reaches
    // deleteAllEmailSuccessCallback.
    SocialLogic::create()->delRequests(0);
}

void UIEmailLettersLayer::deleteAllEmailSuccessCallback(engine::Ref*) {
    // The count falls to 0 only when clearDeleted returns true; otherwise it keeps its value.
    if (m_list.clearDeleted()) m_rows = 0;
}

void UIEmailLettersLayer::removeEmailRootLayerCallback(engine::Ref*) {
    for (engine::Node* n = getParent(); n; n = n->getParent())
        if (auto* root = dynamic_cast<UIEmailRootLayer*>(n))
            return root->onCloseBtnClicked(nullptr, engine::ControlEvent{});
}
