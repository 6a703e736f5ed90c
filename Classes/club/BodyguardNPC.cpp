// The security guard figure at the door: post 4, "BAOAN_BTN".
#include "club/BodyguardNPC.h"

#include "club/StarButton.h"
#include "engine/core/Geometry.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/RetinaTools.h"

// Makes the guard with a default name already showing, lets that name be replaced later, and in
// the player's own club puts a button over the head whose tap runs the openBtn of the staff
// figure.
BodyguardNPC* BodyguardNPC::create(const std::string& layout) {
    return engine::createAutoreleased<BodyguardNPC>(layout);
}

bool BodyguardNPC::init(const std::string& layout) {
    if (!initFigure(layout, kRow.idleSequence)) return false;
    showName(kDefaultName);
    return true;
}

void BodyguardNPC::setNameLabel(const std::string& text) {
    if (engine::Node* head = getHead(); head && m_nameLabel) m_nameLabel->setPosition(head->getPosition());
    showName(text);
}

void BodyguardNPC::addBtn() {
    // The tag doubles as the mark that the button is there, so a second call adds no second one.
    if (!GlobalPlayers::get()->isHome() || getChildByTag(kTapTag)) return;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    engine::Scale9Sprite* picture = engine::Scale9Sprite::createWithSpriteFrameName(kTapPicture);
    // Without the picture there is nothing to build the button on, and the guard then stays
    // without one.
    StarButton* button = picture ? StarButton::create(picture) : nullptr;
    if (!button) return;
    button->setPreferredSize(picture->getOriginalSize());
    const engine::Point head = headPoint();
    button->setPosition(engine::Point(head.x, head.y + RetinaTools::RetinaScaleForScale(40, 0.5f)));
    button->addTargetWithActionForControlEvents(this, cccontrol_selector(StaffNPC::openBtn),
                                                engine::kControlEventTouchUpInside);
    addChild(button, 0, kTapTag);
}
