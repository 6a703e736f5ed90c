// A login scene that logs in with the device id; no screen of the game opens it.
#include "login/UUIDLoginLayer.h"

#include "data/PlayerLogic.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "login/ChannelLoginLayer.h"
#include "login/LoadingSprite.h"
#include "login/LoginNotifications.h"

namespace {

// Logs in with one text serving as both code and password, through a PlayerLogic made for each
// call. The layer calls this from init as soon as its picture is up, and from onLogin for each
// device id accepted there.
void loginWithText(const std::string& text) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(text), "code");
    params->setObject(engine::String::create(text), "password");
    PlayerLogic::create()->login(params);
}

}  // namespace

// Observing starts before init runs, so an id may arrive before the layer is on stage; onLogin
// turns such an early one away.
UUIDLoginLayer::UUIDLoginLayer() {
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(UUIDLoginLayer::onLogin),
                                                           LoginNotifications::kGetUuid, nullptr);
}

// Without this the notification centre would still call a destroyed layer when the next device id
// is posted.
UUIDLoginLayer::~UUIDLoginLayer() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

UUIDLoginLayer* UUIDLoginLayer::create() { return engine::createAutoreleased<UUIDLoginLayer>(); }

engine::Scene* UUIDLoginLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (UUIDLoginLayer* layer = create()) scene->addChild(layer);
    return scene;
}

bool UUIDLoginLayer::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Node* back = engine::Sprite::create("bg.jpg");
    // A plain node stands in when the picture fails to load, so the children below still have a
    // parent. Its size is zero, which puts them all at the window's centre.
    if (!back) back = engine::Node::create();
    back->setPosition(engine::Point(win.width / 2, win.height / 2));
    addChild(back, 0);
    // The children are placed in the background's own space, so they follow its size and not the
    // window's.
    const engine::Size size = back->getContentSize();
    // The sheet must be in the cache before the sprite is looked up by frame name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(ChannelLoginLayer::kSheet);
    if (engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName("zc_027.png")) {
        mark->setPosition(engine::Point(size.width / 2, size.height * 0.7f));
        back->addChild(mark);
    }
    m_loading = LoadingSprite::create();
    if (m_loading) {
        m_loading->setPosition(engine::Point(size.width / 2, size.height / 2));
        back->addChild(m_loading.get());
        m_loading->openLoading();
    }
    m_statusLabel = engine::LabelTTF::create("正在连接...", "", 30);
    m_statusLabel->setPosition(engine::Point(size.width / 2, size.height * 0.4f));
    back->addChild(m_statusLabel.get());
    // The first login goes before any device id; a device id arriving while it is pending is dropped.
    loginWithText("");
    return true;
}

// Posts the id instead of calling onLogin, wrapped in a String because observers receive an
// object; onLogin casts it back.
void UUIDLoginLayer::deviceIdReturn(const std::string& deviceId) {
    engine::NotificationCenter::getInstance()->postNotification(LoginNotifications::kGetUuid,
                                                                engine::String::create(deviceId));
}

void UUIDLoginLayer::onLogin(engine::Ref* object) {
    auto* id = dynamic_cast<engine::String*>(object);
    // The cast yields null for a missing object or one of another type. The running check ignores
    // ids that come before the scene is entered or after it is left.
    if (!id || !isRunning()) return;
    if (m_statusLabel) m_statusLabel->setString("登陆成功,开始加载..");
    loginWithText(id->getCString());
}
