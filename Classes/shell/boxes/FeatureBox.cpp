// Shared touch, closing and picture rules of the feature boxes.
#include "shell/boxes/FeatureBox.h"

#include <cstdio>

#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/SecretaryLook.h"

namespace {

// Gives the boxes their shared behaviour: init decides whether the layer takes touches, entering
// registers the layer and then its buttons, and close takes the box out of the scene a single
// time. Derived boxes supply the priorities and the button list. The raising and secretary helpers
// are static, so a window that does not derive from this class can use them too.
engine::TouchDispatcher* touchDispatcher() { return engine::Director::getInstance()->getTouchDispatcher(); }

}  // namespace

bool FeatureBox::init() {
    if (!engine::Layer::init()) return false;
    if (m_takesTouches) setTouchEnabled(true);
    return true;
}

void FeatureBox::onEnter() {
    engine::Layer::onEnter();
    // Has to follow the base call, which registers the layer. At equal priorities, buttons
    // registered earlier would be asked after the layer, whose ccTouchBegan claims every touch.
    raiseButtons(raisedButtons(), m_buttonPriority);
}

void FeatureBox::registerWithTouchDispatcher() { touchDispatcher()->addTargetedDelegate(this, m_boxPriority, true); }

bool FeatureBox::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void FeatureBox::close() {
    if (m_closed) return;
    // Set before the removal, so that a close called while the box is being removed returns at the
    // check above.
    m_closed = true;
    removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

void FeatureBox::raiseButtons(const std::vector<engine::ControlButton*>& buttons, int priority) {
    for (engine::ControlButton* button : buttons) {
        if (!button) continue;
        // The old entry goes first, so the button is not left registered at its former priority.
        touchDispatcher()->removeDelegate(button);
        touchDispatcher()->addTargetedDelegate(button, priority, true);
    }
}

void FeatureBox::showSecretary(engine::Sprite* sprite) {
    if (!sprite) return;
    char frame[64];
    std::snprintf(frame, sizeof frame, "img_Secretary_%d.png", SecretaryLook::key());
    // A box may come before any scene loaded the boxes' sheet (a login failure, for one).
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    if (!frames->hasSpriteFrame(frame)) frames->addSpriteFramesWithFile("MassageBox.plist");
    GlobalDrawing::changeSpriteWithPlist(frame, sprite);
}

MemberBindings FeatureBox::secretaryMembers(engine::RefPtr<engine::LabelTTF>& message,
                                            engine::RefPtr<engine::ControlButton>& ok,
                                            engine::RefPtr<engine::ControlButton>& cancel,
                                            engine::RefPtr<engine::Sprite>& secretary) {
    MemberBindings table;
    table.add("lab_Msg", message).add("btn_OK", ok).add("btn_Cancel", cancel).add("img_Secretary", secretary);
    return table;
}
