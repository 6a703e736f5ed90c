// The garbage marker: picture by skin, the clear button and the rules of clearing.
#include "club/GarbageObject.h"

#include "club/ClubFloor.h"
#include "club/ClubStage.h"
#include "data/PlayerLogic.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "net/ReplyValues.h"
#include "shell/hub/Global.h"
#include "social/SocialLogic.h"

namespace {

const char* pictureOfSkin(int skin) {
    switch (skin) {
        case 1: return "img_Banana.png";
        case 2: return "img_Cans.png";
        case 3: return "img_Cigarette_Butt.png";
        case 4: return "img_Spitball.png";
        default: return nullptr;
    }
}

// The post counts as filled when its entry is a dictionary whose "id" is not -1; without a table
// or an entry there is no waiter.
bool waiterHired() {
    const Global* hub = Global::instance();
    const auto* post =
        hub->employeeTable
            ? dynamic_cast<const engine::Dictionary*>(hub->employeeTable->objectForKey(GarbageObject::kWaiterPost))
            : nullptr;
    return post && ReplyValues::integer(post, "id") != -1;
}

}  // namespace

// The record is stored before the init calls because makeContent reads its skin without a null
// check. The position goes to both initPosition and addToItemLayer. Without a club scene the
// marker still stands on the layer but is not listed.
GarbageObject* GarbageObject::make(Garbage* garbage) {
    ClubFloor* layer = garbage ? itemLayer() : nullptr;
    if (!layer) return nullptr;
    auto* marker = new GarbageObject();
    marker->autorelease();
    marker->setTag(kTag);
    marker->m_garbage = garbage;
    marker->initPosition(engine::Point(garbage->x, garbage->y));
    marker->initWithType(garbage->droppedByOther);
    marker->addToItemLayer(layer, garbage->x, garbage->y);
    if (ClubStage* club = Global::instance()->clubStage) club->addGarbageObject(marker);
    return marker;
}

void GarbageObject::makeButton() { makeItemMenu("img_ClearTrash.png", kButtonTag); }

void GarbageObject::makeContent() {
    const char* picture = pictureOfSkin(m_garbage->skin);
    if (!picture) return;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(picture))
        addChild(engine::Sprite::createWithSpriteFrame(frame));
}

void GarbageObject::onClickedCallBack(engine::Ref*, engine::ControlEvent) {
    Global* hub = Global::instance();
    // While the login rewards are open a tap is dropped without a message.
    if (hub->loginRewardsOpen || !m_garbage) return;
    // A tap while the request is out asks nothing twice.
    if (m_button && !m_button->isEnabled()) return;
    // At home the waiter comes first, then the day's count: with 29 cleanings done a tap still
    // passes, with 30 it is refused. Elsewhere neither counts; the owner must be a neighbour or
    // the player himself.
    if (hub->isHome()) {
        if (!waiterHired()) return Global::showMsgBoxBySecretary(kNoWaiterText, 3);
        if (hub->ownPlayer.res.clearTimes >= kDailyCleanings) return Global::showMsgBox(kDailyLimitText);
    } else if (!PlayerLogic::create()->getNeighborByID(hub->shownOwnerId) &&
               hub->shownOwnerId != Player::idOfText(hub->ownUserId)) {
        return Global::showMsgBox(kNotFriendText);
    }
    // The button is disabled only after clearGarage returns true, so otherwise it can be tapped
    // again at once. clearRefused is the way back from the disabled state.
    if (SocialLogic::create()->clearGarage(m_garbage->id) && m_button) m_button->setEnabled(false);
}

void GarbageObject::clearRefused() {
    if (m_button) m_button->setEnabled(true);
}
