// Turns one-finger drags and two-finger pinches into movement of the club map.
#include "club/MapControlLayer.h"

#include <algorithm>
#include <cmath>

#include "club/MapRoot.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/Global.h"

namespace {

// Moves and scales the map root in answer to touches, and passes each new position through
// clampPosition() before it is used. m_lastDistance carries a pinch from one event to the next; 0
// makes the next step measure only, so a drag or a lifted finger puts it back to 0. m_scale holds
// the scale the last pinch set, and drags and animated moves clamp with it. The map root has to
// exist before this layer is built, or the smallest scale is worked out from the window alone and
// comes to 1.
engine::Size winSize() { return engine::Director::getInstance()->getWinSize(); }

float distance(const engine::Point& a, const engine::Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The picture's size, or the window's when there is no map root (the map then cannot move).
engine::Size pictureSize() {
    if (const MapRoot* root = Global::instance()->mapRoot)
        if (root->getBackgroundWidth() > 0 && root->getBackgroundHeight() > 0)
            return engine::Size(root->getBackgroundWidth(), root->getBackgroundHeight());
    return winSize();
}

}  // namespace

MapControlLayer::MapControlLayer() {
    Global::instance()->mapControlLayer = this;
    const engine::Size win = winSize(), picture = pictureSize();
    if (picture.width > 0 && picture.height > 0)
        m_minScale = std::max(win.width / picture.width, win.height / picture.height);
}

MapControlLayer::~MapControlLayer() { Global::clearEntry(Global::instance()->mapControlLayer, this); }

MapControlLayer* MapControlLayer::create() { return engine::createAutoreleased<MapControlLayer>(); }

bool MapControlLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    init_scale();
    return true;
}

void MapControlLayer::init_scale() {
    m_scale = 1.0f;
    m_maxScale = kLargestScale;
    resetTouches();
    if (MapRoot* root = Global::instance()->mapRoot) {
        root->setContentSize(pictureSize());
        // pinchOffset() counts on the root scaling from its origin; another anchor would make the
        // map slide under the fingers.
        root->setAnchorPoint(engine::Point(0, 0));
    }
}

void MapControlLayer::resetTouches() {
    m_first = m_second = engine::Point();
    m_lastDistance = 0;
}

void MapControlLayer::registerWithTouchDispatcher() {
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    // Removed first so that registering again does not leave the layer in the dispatcher twice.
    dispatcher->removeDelegate(this);
    dispatcher->addStandardDelegate(this, 0);
}

engine::Point MapControlLayer::clampPosition(const engine::Point& p, float s) const {
    const engine::Size picture = pictureSize(), win = winSize();
    const float w = picture.width * s, h = picture.height * s;
    // The limits take the picture as centred on the window's middle in the root's own coordinates.
    // For a picture 2000 wide, a window of 1000 and scale 1, x may run from -500 to 500; at scale
    // 0.5 the picture just fits and both limits meet at 250.
    const float vx = w / 2 - win.width * s / 2, vy = h / 2 - win.height * s / 2;
    return engine::Point(std::min(std::max(p.x, vx - w + win.width), vx),
                         std::min(std::max(p.y, vy - h + win.height), vy));
}

void MapControlLayer::ccTouchesBegan(const engine::TouchSet& touches, engine::Event*) {
    sendPlatformMessage("mapTouches", "1");
    if (touches.empty()) return;
    m_first = touches[0]->getLocation();
    if (touches.size() == 1) {
        resetTouches();
        return;
    }
    m_second = touches[1]->getLocation();
    // Two fingers that land together are measured here, so their first move already scales.
    m_lastDistance = distance(m_first, m_second);
}

void MapControlLayer::ccTouchesMoved(const engine::TouchSet& touches, engine::Event* event) {
    if (touches.empty()) return;
    if (touches.size() == 1) return updateMapRootLayerPosition(touches[0], event);
    pinch(touches);
}

void MapControlLayer::updateMapRootLayerPosition(engine::Touch* touch, engine::Event*) {
    const Global* hub = Global::instance();
    // The visiting overlay's strip of friends lies in the bottom fifth.
    if (!hub->isHome() && touch->getLocation().y < winSize().height / 5) return;
    if (MapRoot* root = hub->mapRoot)
        root->setPosition(clampPosition(root->getPosition() + touch->getDelta(), m_scale));
    // A pinch that follows the drag would otherwise scale against an old distance and jump.
    resetTouches();
}

void MapControlLayer::pinch(const engine::TouchSet& touches) {
    m_first = touches[0]->getLocation();
    m_second = touches[1]->getLocation();
    const float d = distance(m_first, m_second);
    // The first move of a pinch only measures.
    if (m_lastDistance == 0) {
        m_lastDistance = d;
        return;
    }
    MapRoot* root = Global::instance()->mapRoot;
    if (!root) return;
    // Taken before setScale(), because the conversion depends on the root's present scale and
    // position.
    const engine::Point middle =
        root->convertToNodeSpace(engine::Point((m_first.x + m_second.x) / 2, (m_first.y + m_second.y) / 2));
    m_startScale = root->getScale();
    const float s1 = pinchScale(m_startScale, d, m_lastDistance, m_minScale, m_maxScale);
    const engine::Point moved = root->getPosition() + pinchOffset(middle, m_startScale, s1);
    m_scale = s1;
    root->setScale(s1);
    root->setPosition(clampPosition(moved, s1));
    // Stored even when the scale was held at a limit, so that moving the fingers back takes effect
    // at once.
    m_lastDistance = d;
}

// From scale 1.0, fingers going from 200 to 220 apart give 1.1; going to 400 would give 2.0, which
// a largest scale of 1.5 holds back. lastDistance must not be 0, which pinch() ensures by
// measuring first.
float MapControlLayer::pinchScale(float nodeScale, float distance, float lastDistance, float smallest, float largest) {
    float s = nodeScale * distance / lastDistance;
    if (smallest >= s) s = smallest;
    else if (largest <= s) s = largest;
    return s;
}

// For a middle of (200, 100) and a scale from 1.0 to 1.5 the move is (-100, -50): the point was
// 200 right of the origin, is now 300 right of it, and the move takes back the 100.
engine::Point MapControlLayer::pinchOffset(const engine::Point& middle, float fromScale, float toScale) {
    // The point under the fingers stays where it is.
    return engine::Point(-middle.x * (toScale - fromScale), -middle.y * (toScale - fromScale));
}

void MapControlLayer::ccTouchesEnded(const engine::TouchSet&, engine::Event*) {
    sendPlatformMessage("mapTouches", "0");
    // The touch set is not looked at, so one lifted finger ends the pinch even if others stay
    // down.
    resetTouches();
}

void MapControlLayer::ccTouchesCancelled(const engine::TouchSet& touches, engine::Event* event) {
    ccTouchesEnded(touches, event);
}

void MapControlLayer::updateMapRootLayerPosition(const engine::Point& offset, float duration) {
    MapRoot* root = Global::instance()->mapRoot;
    if (!root) return;
    // The target is fixed at the time of the call, from where the map is then and the scale it has
    // then.
    root->runAction(engine::MoveTo::create(duration, clampPosition(root->getPosition() + offset, m_scale)));
}
