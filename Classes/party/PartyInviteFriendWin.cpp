// The party invitation window: the friends' strip, the marks, the message and the one invitation.
#include "party/PartyInviteFriendWin.h"

#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Geometry.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ScrollView.h"
#include "party/PartyMemberItemCell.h"
#include "party/PartyPlayerObject.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "social/Neighbor.h"

// Lets the player mark friends in a strip and sends them one invitation with a message. show opens
// the layout, hands over the callbacks and the animation manager, then fills the strip. The end of
// "Default Timeline" brings the text box, and the buttons play "Quit Timeline", whose end closes
// the window; without a manager they close it directly. The window is the manager's delegate, so
// the destructor and onExit both withdraw it.
PartyInviteFriendWin::~PartyInviteFriendWin() { setAnimationManager(nullptr); }

PartyInviteFriendWin* PartyInviteFriendWin::create() { return engine::createAutoreleased<PartyInviteFriendWin>(); }

PartyInviteFriendWin* PartyInviteFriendWin::show(engine::Node* hud, engine::Array* friends, PartyRoomCalls calls) {
    auto* win = dynamic_cast<PartyInviteFriendWin*>(
        GlobalWindows::openSubUI(kLayoutFile, kClassName, PartyInviteFriendWinLoader::loader(), hud));
    if (!win) return nullptr;
    win->setCalls(std::move(calls));
    // The cast gives null when the user object is something else; the window then works without
    // timelines.
    win->setAnimationManager(dynamic_cast<engine::AnimationManager*>(win->getUserObject()));
    win->setInviteFriend(friends);
    return win;
}

// Null arrays count as empty: without friends the result is empty, without members nobody is left
// out for being in the room.
engine::Array* PartyInviteFriendWin::friendsToInvite(engine::Array* friends, engine::Array* members) {
    engine::Array* offered = engine::Array::create();
    for (unsigned int i = 0; friends && i < friends->count(); ++i) {
        auto* neighbor = dynamic_cast<Neighbor*>(friends->objectAtIndex(i));
        if (!neighbor || neighbor->id <= 100) continue;
        bool inRoom = false;
        // The search through the members stops at the first match.
        for (unsigned int k = 0; members && k < members->count() && !inRoom; ++k)
            if (auto* member = dynamic_cast<PartyPlayerObject*>(members->objectAtIndex(k)))
                inRoom = member->uid == neighbor->id;
        if (!inRoom) offered->addObject(neighbor);
    }
    return offered;
}

void PartyInviteFriendWin::setAnimationManager(engine::AnimationManager* manager) {
    // A delegate that someone else has set meanwhile is left alone. This must come before the
    // assignment, which may drop the last reference to the old manager.
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager = manager;
    if (manager) manager->setDelegate(this);
}

engine::SEL_MenuHandler PartyInviteFriendWin::onResolveCCBCCMenuItemSelector(engine::Ref*, const char* selectorName) {
    // No menu item is handled here; both buttons come through the control selector below.
    return resolveHandler<engine::SEL_MenuHandler>(selectorName, {});
}

engine::SEL_CCControlHandler PartyInviteFriendWin::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                 const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_Invite", cccontrol_selector(PartyInviteFriendWin::on_btn_Invite)},
                       {"on_btn_MoveBack", cccontrol_selector(PartyInviteFriendWin::on_btn_MoveBack)}});
}

bool PartyInviteFriendWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("scr_PartyMemberList", m_list).add("lab_InviteMsg", m_message), memberName,
                        node);
}

void PartyInviteFriendWin::onEnter() {
    TemplateWin::onEnter();
    // The label only lends its size, anchor and place to the text box, so it is never shown
    // itself.
    if (m_message) m_message->setVisible(false);
}

void PartyInviteFriendWin::onExit() {
    // A timeline that ends after the window has left the scene must not call back into it.
    setAnimationManager(nullptr);
    TemplateWin::onExit();
}

void PartyInviteFriendWin::setInviteFriend(engine::Array* friends) {
    m_friends = friends;
    std::vector<PartyMemberItemCell*> cells;
    for (unsigned int i = 0; friends && i < friends->count(); ++i) {
        auto* neighbor = dynamic_cast<Neighbor*>(friends->objectAtIndex(i));
        PartyMemberItemCell* cell = neighbor ? PartyMemberItemCell::open() : nullptr;
        if (!cell) continue;
        engine::Dictionary* e = engine::Dictionary::create();
        e->setObject(engine::String::createWithFormat("%d", neighbor->id), "id");
        // All values go in as texts, the numbers formatted first.
        e->setObject(engine::String::create(neighbor->nickName), "name");
        e->setObject(engine::String::createWithFormat("%d", neighbor->level), "level");
        e->setObject(engine::String::create(neighbor->icon), "icon");
        e->setObject(engine::String::createWithFormat("%d", neighbor->vip), "vip");
        cell->setMemberInfo(e, PartyMemberItemCell::kInvitation);
        // on_btn_Invite reads the friend's id back from this tag.
        cell->setTag(neighbor->id);
        cells.push_back(cell);
    }
    PartyMemberItemCell::layoutStrip(m_list.get(), cells, kSlots);
}

void PartyInviteFriendWin::createEditBox() {
    // A second end of the opening timeline must not add a second box.
    if (m_box || !m_message) return;
    m_message->setString("");
    // The box is 1.3 times as high as the label: 30 becomes 39.
    const engine::Size size(m_message->getContentSize().width, m_message->getContentSize().height * 1.3f);
    engine::Scale9Sprite* background = engine::Scale9Sprite::create("empty.png");
    // Without the picture a plain sprite serves as background, so typing still works.
    if (!background) background = engine::Scale9Sprite::create();
    m_box = background ? engine::EditBox::create(size, background) : nullptr;
    if (!m_box) return;
    engine::Node* parent = m_message->getParent();
    m_box->setAnchorPoint(m_message->getAnchorPoint());
    // The label may sit deeper in the tree than the box, which becomes a child of this window;
    // hence the way through world space. The two places agree while the window itself stands
    // unscaled at the world's origin.
    m_box->setPosition(parent ? parent->convertToWorldSpace(m_message->getPosition()) : m_message->getPosition());
    m_box->setInputMode(engine::EditBoxInputMode::Any);
    m_box->setMaxLength(kMaxLength);
    m_box->setReturnType(engine::KeyboardReturnType::Send);
    m_box->setDelegate(this);
    m_box->setPlaceHolder("输入信息");
    addChild(m_box.get());
}

void PartyInviteFriendWin::on_btn_Invite(engine::Ref*, engine::ControlEvent) {
    engine::Array* ids = engine::Array::create();
    const unsigned int friends = m_friends ? m_friends->count() : 0;
    unsigned int walked = 0;
    if (m_list)
        for (engine::Node* child : m_list->getContainer()->getChildren()) {
            // No more children are looked at than there are friends: with 3 friends and 7 children
            // the last 4 are passed over.
            if (walked++ >= friends) break;
            auto* cell = dynamic_cast<PartyMemberItemCell*>(child);
            if (cell && cell->isChosen()) ids->addObject(engine::String::createWithFormat("%d", cell->getTag()));
        }
    // With nobody marked the window stays open and shows no message.
    if (ids->count() == 0) return;
    engine::Dictionary* invite = engine::Dictionary::create();
    invite->setObject(ids, "ids");
    // Until the opening timeline has ended there is no box, and the message goes out empty.
    invite->setObject(engine::String::create(m_box ? m_box->getText() : std::string()), "msg");
    if (m_calls.sendInvite) m_calls.sendInvite(invite);
    GlobalWindows::showMsgBox("老板，您已成功发出邀请。");
    // Here completedAnimationSequenceNamed does the closing, once the timeline has run out.
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Quit Timeline");
    else close();
}

void PartyInviteFriendWin::on_btn_MoveBack(engine::Ref*, engine::ControlEvent) {
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Quit Timeline");
    else close();
}

void PartyInviteFriendWin::completedAnimationSequenceNamed(const char* name) {
    // A std::string must not be built from null; the empty text matches neither timeline.
    const std::string timeline = name ? name : "";
    if (timeline == "Default Timeline") createEditBox();
    else if (timeline == "Quit Timeline") close();
}

void PartyInviteFriendWin::close() {
    // The callback or the removal may drop the last reference, so one is held until the end.
    engine::RefPtr<PartyInviteFriendWin> keep(this);
    if (m_calls.closed) m_calls.closed();
    removeFromParentAndCleanup(true);
}
