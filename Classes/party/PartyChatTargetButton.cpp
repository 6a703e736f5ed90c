// A tappable name in the party chat history.
#include "party/PartyChatTargetButton.h"

#include <cstdio>

#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "party/PartyNotifications.h"
#include "shell/hub/GlobalDrawing.h"

// Draws a player's name as a label and, if it may be tapped, lays a button of the same size over
// it. setSelectInfo builds both and can be called again to reuse the node for another name. A tap
// posts the stored id and name as the chosen chat target, so the button knows nothing of the chat
// window that reacts.
PartyChatTargetButton* PartyChatTargetButton::create() { return engine::createAutoreleased<PartyChatTargetButton>(); }

void PartyChatTargetButton::setSelectInfo(int id, const std::string& name, bool tappable) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(kBackground);
    // A name that cannot be tapped never uses the frame, so its absence is logged only for a
    // tappable one. The name is still built then, with a bare button.
    if (!frame && tappable) engine::log(engine::LogLevel::Error, "sprite frame not found: %s", kBackground);
    setSelectInfo(id, name, tappable, frame);
}

void PartyChatTargetButton::setSelectInfo(int id, const std::string& name, bool tappable, engine::SpriteFrame* frame) {
    m_id = id;
    m_name = name;
    // A layer ignores its anchor point by default. With that off and the anchor at (0, 1), the
    // position a row sets is the name's top left corner.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0, 1));
    // A reused node drops its old children first, or the new name would be drawn over the previous
    // one.
    if (m_label) m_label->removeFromParentAndCleanup(true);
    if (m_button) m_button->removeFromParentAndCleanup(true);
    // Cleared by hand because a name that is not tappable returns early, and getButton() would
    // otherwise still give the old button.
    m_button = nullptr;
    m_label = engine::LabelTTF::create(name, "Helvetica", 20 * GlobalDrawing::hScale);
    m_label->setColor(engine::Color3B(0, 255, 255));
    const engine::Size size = m_label->getContentSize();
    // The node takes the label's size, so a row can read the name's width from it to place what
    // follows.
    setContentSize(size);
    m_label->setPosition(engine::Point(size.width / 2, size.height / 2));
    addChild(m_label.get());
    if (!tappable) return;
    engine::Scale9Sprite* background = frame ? engine::Scale9Sprite::createWithSpriteFrame(frame) : nullptr;
    m_button = background ? engine::ControlButton::create(background) : engine::ControlButton::create();
    if (!m_button) return;
    // Each state gets a sprite of its own, since a node can have only one parent.
    if (frame)
        for (engine::ControlState state :
             {engine::kControlStateNormal, engine::kControlStateHighlighted, engine::kControlStateDisabled})
            if (engine::Scale9Sprite* back = engine::Scale9Sprite::createWithSpriteFrame(frame))
                m_button->setBackgroundSpriteForState(back, state);
    m_button->setZoomOnTouchDown(false);
    // Makes the touch area match the name, whatever the size of the frame.
    m_button->setPreferredSize(size);
    m_button->setPosition(engine::Point(size.width / 2, size.height / 2));
    m_button->addTargetWithActionForControlEvents(this, cccontrol_selector(PartyChatTargetButton::on_btn_touch),
                                                  engine::kControlEventTouchUpInside);
    addChild(m_button.get());
}

void PartyChatTargetButton::setColor(const engine::Color3B& colour) {
    engine::Layer::setColor(colour);
    // Call this after setSelectInfo, which creates a new label in (0, 255, 255) and so loses a
    // colour set earlier.
    if (m_label) m_label->setColor(colour);
}

void PartyChatTargetButton::on_btn_touch(engine::Ref*, engine::ControlEvent) {
    engine::Dictionary* target = engine::Dictionary::create();
    // The id is posted as text, so everyone arrives as "-1" and the observer has to turn it back
    // into a number.
    target->setObject(engine::String::createWithFormat("%d", m_id), "id");
    target->setObject(engine::String::create(m_name), "name");
    engine::NotificationCenter::getInstance()->postNotification(PartyNotifications::kPartySelectChatTarget, target);
}
