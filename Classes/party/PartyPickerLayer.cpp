// What the creation form's three pickers share.
#include "party/PartyPickerLayer.h"

#include "engine/core/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "party/PartyForm.h"
#include "party/PartyNotifications.h"

// Gives a picker its modal touch handling, its link to the form and its way of closing.
// Observation lasts from constructor to destructor, and the form is known only after onEnter().
PartyPickerLayer::PartyPickerLayer() {
    setTouchEnabled(true);
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(PartyPickerLayer::close),
                                                           PartyNotifications::kWidgetClose, nullptr);
}

PartyPickerLayer::~PartyPickerLayer() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void PartyPickerLayer::onEnter() {
    engine::Layer::onEnter();
    // Null when the parent is another class, so getForm() needs a check.
    m_form = dynamic_cast<PartyForm*>(getParent());
}

void PartyPickerLayer::registerWithTouchDispatcher() {
    // The last argument swallows each touch ccTouchBegan() accepts, and that accepts them all.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void PartyPickerLayer::close(engine::Ref*) {
    // The parent test makes a repeated close harmless.
    if (getParent()) removeFromParentAndCleanup(true);  // may release this
}

std::string PartyPickerLayer::labelText(int tag) const {
    auto* label = dynamic_cast<engine::LabelTTF*>(getChildByTag(tag));
    return label ? label->getString() : std::string();
}
