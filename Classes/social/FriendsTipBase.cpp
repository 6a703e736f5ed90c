// The friend tips' sprite sheet and the player lines they share.
#include "social/FriendsTipBase.h"

#include <cstdio>
#include <string>

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "shell/hub/GlobalDrawing.h"

bool FriendsTipBase::init() {
    if (!TipWin::init()) return false;
    // The titles, marks and backgrounds the code sets by frame name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("FriendsUI.plist");
    return true;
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
