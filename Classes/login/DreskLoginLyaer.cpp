// The Dresk platform's login scene (channel 2): starts the platform, logs in with its session id.
#include "login/DreskLoginLyaer.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "login/ServiceSDK.h"

// Builds a login screen that takes its credentials from the platform SDK: init adds the shared
// background and status, starts the SDK, then places one button that runs the player's login
// again. returnSID passes the SDK's session id to loginWith twice, so ServiceSDK::sid must be
// filled before it is called.
DreskLoginLyaer* DreskLoginLyaer::create() { return engine::createAutoreleased<DreskLoginLyaer>(); }

engine::Scene* DreskLoginLyaer::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (DreskLoginLyaer* layer = create()) scene->addChild(layer);
    return scene;
}

bool DreskLoginLyaer::init() {
    if (!engine::Layer::init()) return false;
    addBackgroundAndStatus();
    const engine::Size win = engine::Director::getInstance()->getWinSize();

    ServiceSDK::ServiceInit();

    // Without this sprite frame the scene still opens, but it has no button and m_loginAgain stays
    // null.
    if (engine::Scale9Sprite* frame = engine::Scale9Sprite::createWithSpriteFrameName("btn_Login_Again_1.png")) {
        const engine::Size size = frame->getPreferredSize();
        m_loginAgain = engine::ControlButton::create(frame);
        // Position refers to the top centre: in a window 1000 high the button hangs down from y =
        // 200.
        m_loginAgain->setAnchorPoint(engine::Point(0.5f, 1.0f));
        m_loginAgain->setZoomOnTouchDown(true);
        m_loginAgain->setPreferredSize(size);
        m_loginAgain->addTargetWithActionForControlEvents(this, cccontrol_selector(DreskLoginLyaer::onLoginBtnClicked),
                                                          engine::kControlEventTouchUpInside);
        m_loginAgain->setPosition(engine::Point(win.width / 2, win.height / 5));
        addChild(m_loginAgain.get());
    }
    setKeypadEnabled(true);
    scheduleUpdate();
    return true;
}

void DreskLoginLyaer::returnSID() { loginWith(ServiceSDK::sid, ServiceSDK::sid); }

void DreskLoginLyaer::onLoginBtnClicked(engine::Ref*, engine::ControlEvent) {
    // A tap that arrives while the layer is off stage is dropped.
    if (!isRunning()) return;
    loginByPlayer();
}
