// The friend tips' touch handling and the player lines they share.
#include "social/FriendsTipBase.h"

#include <cstdio>
#include <string>

#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "shell/hub/GlobalDrawing.h"

bool FriendsTipBase::init() {
    if (!engine::Layer::init()) return false;
    // The titles, marks and backgrounds the code sets by frame name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("FriendsUI.plist");
    setTouchEnabled(true);
    return true;
}

void FriendsTipBase::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool FriendsTipBase::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (touch && !GlobalDrawing::touchInNode(this, touch->getLocation())) m_closing = true;
    return true;
}

void FriendsTipBase::ccTouchEnded(engine::Touch*, engine::Event*) {
    if (m_closing) close();
}

void FriendsTipBase::ccTouchCancelled(engine::Touch*, engine::Event*) {
    if (m_closing) close();
}

void FriendsTipBase::close() {
    if (m_closed) return;
    m_closed = true;
    if (getParent()) removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

void FriendsTipBase::showPlayer(Neighbor* player, engine::LabelTTF* name, engine::LabelTTF* level,
                                engine::LabelTTF* place, engine::Sprite* vip, engine::LabelTTF* sign) {
    m_neighbor = player;
    if (!player) return;
    if (name) name->setString(player->nickName);
    if (level) level->setString(std::to_string(player->level));
    if (place) place->setString(player->city);
    char frame[40];
    std::snprintf(frame, sizeof frame, "img_VIP_Normal_%d.png", player->vip);
    GlobalDrawing::changeSpriteWithPlist(frame, vip);
    if (sign) sign->setString(player->signText);
}
