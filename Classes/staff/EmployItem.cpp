// One post card of the newer staff window: the card sprite's parts and the employee it shows.
#include "staff/EmployItem.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

EmployItem* EmployItem::create(engine::Sprite* card) {
    auto* item = new EmployItem();
    item->card = card;
    item->autorelease();
    return item;
}

engine::Node* EmployItem::part(int tag) const { return card ? card->getChildByTag(tag) : nullptr; }

engine::LabelTTF* EmployItem::label(int tag) const { return dynamic_cast<engine::LabelTTF*>(part(tag)); }

engine::ControlButton* EmployItem::button(int tag) const { return dynamic_cast<engine::ControlButton*>(part(tag)); }

engine::Sprite* EmployItem::head() const { return dynamic_cast<engine::Sprite*>(part(kHeadTag)); }
