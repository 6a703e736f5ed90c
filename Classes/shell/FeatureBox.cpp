// Shared touch, closing and picture rules of the feature boxes.
#include "shell/FeatureBox.h"

#include <cstdio>

#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/LayoutReader.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "mail/SecretaryLogic.h"

namespace {

// Gives feature boxes their common behaviour: touch handling, a close that works once, and helpers
// for layouts and pictures. init() switches touch on, and onEnter() then registers the buttons
// named by the subclass at their own priority, apart from the box itself.
engine::TouchDispatcher* touchDispatcher() { return engine::Director::getInstance()->getTouchDispatcher(); }

}  // namespace

bool FeatureBox::init() {
    if (!engine::Layer::init()) return false;
    // The flag is read only here, so a subclass must set it before init() runs.
    if (m_takesTouches) setTouchEnabled(true);
    return true;
}

void FeatureBox::onEnter() {
    engine::Layer::onEnter();
    // Comes after the base call, so it replaces any registration the buttons received while
    // entering.
    raiseButtons(raisedButtons(), m_buttonPriority);
}

// The last argument makes the box swallow the touches it claims, and ccTouchBegan() claims each
// one, so layers behind it get none.
void FeatureBox::registerWithTouchDispatcher() { touchDispatcher()->addTargetedDelegate(this, m_boxPriority, true); }

bool FeatureBox::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

engine::SEL_MenuHandler FeatureBox::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

void FeatureBox::close() {
    // A second call, such as from a double tap, does nothing.
    if (m_closed) return;
    m_closed = true;
    removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

void FeatureBox::raiseButtons(const std::vector<engine::ControlButton*>& buttons, int priority) {
    for (engine::ControlButton* button : buttons) {
        if (!button) continue;
        // Taken off first so that the button is not registered twice.
        touchDispatcher()->removeDelegate(button);
        touchDispatcher()->addTargetedDelegate(button, priority, true);
    }
}

void FeatureBox::showSecretary(engine::Sprite* sprite) {
    if (!sprite) return;
    char frame[64];
    // Key 3 gives "img_Secretary_3.png".
    std::snprintf(frame, sizeof frame, "img_Secretary_%d.png", SecretaryLogic::create()->getSecretaryKey());
    showFrame(frame, sprite);
}

void FeatureBox::showFrame(const char* frameName, engine::Sprite* sprite) {
    if (!sprite || !frameName) return;
    // An unknown frame name leaves the current picture in place.
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName))
        sprite->setDisplayFrame(frame);
}

engine::Node* FeatureBox::openLayout(const char* file, const char* className, engine::NodeLoader* loader,
                                     engine::Node* parent) {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    // Without both a name and a loader, only the default loaders are available to the layout.
    if (className && loader) library->registerNodeLoader(className, loader);
    engine::RefPtr<engine::LayoutReader> reader(new engine::LayoutReader(library));
    reader->release();
    engine::Node* root = reader->readNodeGraphFromFile(file, parent);
    if (root && parent) parent->addChild(root);
    return root;
}
