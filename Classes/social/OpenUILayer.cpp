// The layer that preloads the newer friends windows' sheets and then opens one of them.
#include "social/OpenUILayer.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "login/LoadingSprite.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/Screens.h"
#include "social/UIFriendsLayer.h"
#include "social/UIMyFriendsLayer.h"

// Opens a friends window behind a modal loading layer and later closes both together. The opener
// puts the layer on the club scene and starts a chain of delayed steps, each loading one sprite
// sheet; when none is left, the window is read as the layer's child. The layer must be initialised
// before the chain starts, since that fills the list of sheets. Without a club scene nothing
// happens.
void openFriendsWindows(OpenUILayerType type) {
    engine::Node* scene = Screens::get().clubScene();
    if (!scene) return;
    OpenUILayer* layer = OpenUILayer::createUIForIndex(type);
    if (!layer) return;
    layer->setTag(type == OpenUILayerTypeFriends ? kOpenFriendsTag : kOpenMyFriendsTag);
    scene->addChild(layer);
    layer->loadingResources();
}

// A window held by the loading layer takes that layer with it; otherwise the layer would stay and
// go on swallowing touches. A window with another parent is simply removed.
void closeFriendsWindow(engine::Node* window) {
    if (!window) return;
    if (auto* holder = dynamic_cast<OpenUILayer*>(window->getParent())) return holder->uiClose(window);
    if (window->getParent()) window->removeFromParentAndCleanup(true);
}

OpenUILayer* OpenUILayer::createUIForIndex(OpenUILayerType type) {
    auto* layer = new OpenUILayer();
    if (!layer->initWithForIndex(type)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool OpenUILayer::initWithForIndex(OpenUILayerType type) {
    if (!engine::Layer::init()) return false;
    m_type = type;
    m_pending = {"haoyou_tx.plist", "ckbutton.plist"};
    setTouchEnabled(true);
    // The indicator is optional: without one the layer still initialises and loads.
    if (LoadingSprite* indicator = LoadingSprite::create()) {
        const engine::Size size = engine::Director::getInstance()->getWinSize();
        indicator->setPosition(engine::Point(size.width / 2, size.height / 2));
        indicator->setTag(kIndicatorTag);
        addChild(indicator);
        indicator->openLoading();
    }
    return true;
}

void OpenUILayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool OpenUILayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void OpenUILayer::loadingResources() {
    if (m_pending.empty()) return loadineEnd();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(m_pending.front());
    // The sheet leaves the list before the next step is scheduled, so the chain ends: two sheets
    // at 0 and 0.2 s, then the empty list opens the window at 0.4 s.
    m_pending.erase(m_pending.begin());
    runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(kSheetInterval),
                                                     engine::CallFunc::create([this] { loadingResources(); })));
}

void OpenUILayer::loadineEnd() {
    // The lookup gives null when no indicator was made, and the window opens all the same.
    if (auto* indicator = dynamic_cast<LoadingSprite*>(getChildByTag(kIndicatorTag))) indicator->stopLoading();
    if (m_type == OpenUILayerTypeMyFriends)
        GlobalWindows::openSubUI(UIMyFriendsLayer::kLayoutFile, UIMyFriendsLayer::kClassName,
                                 UIMyfriendsLayerLoader::loader(), this);
    else
        GlobalWindows::openSubUI(UIFriendsLayer::kLayoutFile, UIFriendsLayer::kClassName,
                                 UIFriendsLayerLoader::loader(), this);
}

void OpenUILayer::uiClose(engine::Node* node) {
    engine::RefPtr<OpenUILayer> keep(this);  // the window may hold the last other reference
    // Both parent checks let this run again after the removals without effect; a null node removes
    // just the layer.
    if (node && node->getParent()) node->removeFromParentAndCleanup(true);
    if (getParent()) removeFromParentAndCleanup(true);
}
