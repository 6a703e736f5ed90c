// One friend card of the newer friends window's paged list.
#include "social/MyFriendsCardCCBLayer.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "data/PlayerLogic.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "net/ReplyValues.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "social/FriendsBaseInfoLayer.h"
#include "social/SocialNotifications.h"

namespace {
// Fills one friend card from a Neighbor and carries out its four buttons. The loader binds the
// labels and sprites first, then setNeighor stores the friend and writes what is shown; the
// buttons later act on that stored friend. Widgets the layout did not bind are skipped, and a
// picture missing from the frame cache leaves the present one in place.
const engine::Color3B kVipRed(255, 0, 0);
constexpr const char* kWomanBackground = "hy_088.png";
// Card, row, the list's content node, its scroll view: the list layer is the fourth ancestor.
constexpr int kListLayerDepth = 4;
}  // namespace

MyFriendsCardCCBLayer* MyFriendsCardCCBLayer::create() { return engine::createAutoreleased<MyFriendsCardCCBLayer>(); }

bool MyFriendsCardCCBLayer::init() {
    if (!engine::Layer::init()) return false;
    // The titles, marks and backgrounds the code sets by frame name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("FriendsUI.plist");
    return true;
}

// Without a bound background the size is a default one, so this is useful only after the layout
// has loaded.
engine::Size MyFriendsCardCCBLayer::getCradSize() const {
    return m_background ? m_background->getContentSize() : engine::Size();
}

void MyFriendsCardCCBLayer::setLevel(const std::string& text) {
    if (m_level) m_level->setString(text);
}

void MyFriendsCardCCBLayer::setName(const std::string& text) {
    if (!m_name) return;
    // Reads the stored friend, not an argument, so the colour is right only if m_neighbor was set
    // before the name.
    if (m_neighbor && m_neighbor->vip > 0) m_name->setColor(kVipRed);
    m_name->setString(text);
}

void MyFriendsCardCCBLayer::setNeighor(Neighbor* neighbor) {
    // Stored before anything is written because setName looks at it for the colour. Null drops the
    // friend and leaves the card's texts as they were.
    m_neighbor = neighbor;
    if (!neighbor) return;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    if (m_time) {
        // A login time of 0 stands for a friend who has never logged in; formatting it would give
        // the whole server time as the time away.
        if (neighbor->loginTime == 0) {
            m_time->setString(kNeverText);
        } else {
            m_time->setString(
                Global::logoTimeFormat(ReplyValues::difference(Global::instance()->serverTime, neighbor->loginTime)));
        }
    }
    char level[24];
    // At least two digits: level 7 shows "Lv:07" and level 123 shows "Lv:123". Any int fits in the
    // 24 bytes.
    std::snprintf(level, sizeof level, "Lv:%.2d", neighbor->level);
    setLevel(level);
    setName(neighbor->nickName);
    if (m_head)
        if (engine::SpriteFrame* head = frames->spriteFrameByName(neighbor->headIcon)) m_head->setDisplayFrame(head);
    // Gender 0 swaps in the woman's background; other values keep the layout's.
    if (m_background && neighbor->gender == 0)
        if (engine::SpriteFrame* women = frames->spriteFrameByName(kWomanBackground))
            m_background->setDisplayFrame(women);
    if (m_background && neighbor->vip > 0) {
        char badge[24];
        // Vip 3 looks for "vip_3.png"; a level without such a frame gets no badge.
        std::snprintf(badge, sizeof badge, "vip_%d.png", neighbor->vip);
        if (engine::SpriteFrame* frame = frames->spriteFrameByName(badge)) {
            engine::Sprite* mark = engine::Sprite::createWithSpriteFrame(frame);
            const engine::Size size = m_background->getContentSize();
            // Relative to the background, whose child the mark becomes: on a 200 by 100 background
            // it sits at (160, 90).
            mark->setPosition(engine::Point(size.width * 0.8f, size.height * 0.9f));
            m_background->addChild(mark);
        }
    }
    if (m_visited) m_visited->setVisible(neighbor->visited == 1);
}

void MyFriendsCardCCBLayer::onViewInfo(engine::Ref*, engine::ControlEvent) {
    // A card outside a full list has no list to hide; each step up may be missing.
    engine::Node* list = this;
    // Climbs from card to row, content node, scroll view and list layer. If a parent is missing on
    // the way, list ends up null and the steps below leave visibility alone.
    for (int step = 0; step < kListLayerDepth && list; ++step) list = list->getParent();
    if (list) list->setVisible(false);
    // The list is already hidden at this point, so it is shown again when the info layer does not
    // open; otherwise the player would face an empty window.
    if (!FriendsBaseInfoLayer::openFor(m_neighbor.get(), list, false) && list) list->setVisible(true);
}

void MyFriendsCardCCBLayer::onGoFriends(engine::Ref*, engine::ControlEvent) {
    if (m_neighbor) PlayerLogic::create()->load(std::to_string(m_neighbor->id));
}

void MyFriendsCardCCBLayer::onSendMsg(engine::Ref*, engine::ControlEvent) {
    if (m_neighbor) Global::sendMsgToFriends(m_neighbor.get());
}

// Deletes nothing itself. The question box is given the notification name and the friend's id as
// text, so the deletion depends on whoever handles that notification.
void MyFriendsCardCCBLayer::onDel(engine::Ref*, engine::ControlEvent) {
    if (!m_neighbor) return;
    // The nickname is passed as an argument, so a percent sign in it is printed as it is;
    // kDeleteFormat must take exactly one C string.
    engine::RefPtr<engine::String> text(engine::String::createWithFormat(kDeleteFormat, m_neighbor->nickName.c_str()));
    Global::showMessageBox(CommonMessage::createWithMessage(text->getString(), SocialNotifications::kFirendsDeleteOk,
                                                            "",
                                                            engine::String::create(std::to_string(m_neighbor->id))));
}

engine::SEL_CCControlHandler MyFriendsCardCCBLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onViewInfo", cccontrol_selector(MyFriendsCardCCBLayer::onViewInfo)},
                       {"onGoFriend", cccontrol_selector(MyFriendsCardCCBLayer::onGoFriends)},
                       {"onSendMsg", cccontrol_selector(MyFriendsCardCCBLayer::onSendMsg)},
                       {"onDel", cccontrol_selector(MyFriendsCardCCBLayer::onDel)}});
}

bool MyFriendsCardCCBLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("bgSprite", m_background)
                            .add("lvLabel", m_level)
                            .add("nameLabel", m_name)
                            .add("timeLabel", m_time)
                            .add("iconSprite", m_head)
                            .add("fwSprite", m_visited),
                        memberName, node);
}
