// The Vantiro channel platform's login scene (channel 5), read from "sdk_VantiroLogin.ccbi".
#include "login/VantiroLoginLayer.h"

#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "login/LoginNotifications.h"
#include "login/ServiceSDK.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/sound/AudioSingle.h"

// Runs a login through the platform service, from its start to the player's login. The constructor
// registers for the registration result, and scene() puts the layer on stage. The first onEnter
// shows a status label and starts the service; after that, the login button or a registration
// result leads to loginByPlayer. The session id and user id are read from ServiceSDK's static
// fields.
VantiroLoginLayer::VantiroLoginLayer() {
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(VantiroLoginLayer::notificationReturnRegisterFin),
        LoginNotifications::kServiceRegisterFin, nullptr);
}

VantiroLoginLayer* VantiroLoginLayer::create() { return engine::createAutoreleased<VantiroLoginLayer>(); }

engine::Scene* VantiroLoginLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    // The bare fallback layer still gets onEnter, so the service starts without the layout. If
    // create() returns null too, the scene is returned without a layer.
    if (!GlobalWindows::openSubUI(kLayoutFile, kClassName, VantiroLoginLayerLoader::loader(), scene)) {
        // The platform road does not depend on the layout's looks.
        if (VantiroLoginLayer* layer = create()) scene->addChild(layer);
    }
    return scene;
}

bool VantiroLoginLayer::init() {
    if (!engine::Layer::init()) return false;
    // The back key can only reach the layer with key input enabled.
    setKeypadEnabled(true);
    return true;
}

void VantiroLoginLayer::onEnter() {
    ChannelLoginLayer::onEnter();
    // onEnter runs each time the layer enters the stage; without this flag a return would add a
    // second label and start the service again.
    if (m_started) return;
    m_started = true;
    engine::LabelTTF* label = engine::LabelTTF::create("初始化...", "msyhbd.ttf", 30);
    const engine::Size size = getContentSize();
    label->setPosition(engine::Point(size.width / 2, size.height / 2));
    addChild(label, 10000);
    setStatusLabel(label);
    ServiceSDK::ServiceInit();
    scheduleUpdate();
}

// Both fields are read at the moment of the call, so they must be filled in before it.
void VantiroLoginLayer::returnSid_Uin() { loginWith(ServiceSDK::sid, ServiceSDK::uin); }

void VantiroLoginLayer::initSucceeded() { setStatus("初始化成功，请登陆..."); }

void VantiroLoginLayer::notificationReturnRegisterFin(engine::Ref* object) {
    // The observer exists from construction, so a result can arrive while the layer is off stage;
    // it is then ignored.
    if (!isRunning()) return;
    setStatus(isSuccess(object) ? "注册成功.." : "注册失败...");
    // Login follows either outcome; the result only selects the status text.
    loginByPlayer();
}

void VantiroLoginLayer::onLoginClicked(engine::Ref*, engine::ControlEvent) { loginByPlayer(); }

void VantiroLoginLayer::onRegisterClicked(engine::Ref*, engine::ControlEvent) { ServiceSDK::ServiceRegister(); }

void VantiroLoginLayer::onExitGame(engine::Ref*, engine::ControlEvent) {
    engine::Director::getInstance()->end();
    AudioSingle::share()->stopRecord();
}

engine::SEL_CCControlHandler VantiroLoginLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    // The strings must match the selector names in the layout, so renaming a method must leave its
    // string unchanged.
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onLoginClicked", cccontrol_selector(VantiroLoginLayer::onLoginClicked)},
                       {"onRegisterClicked", cccontrol_selector(VantiroLoginLayer::onRegisterClicked)},
                       {"onExitGame", cccontrol_selector(VantiroLoginLayer::onExitGame)}});
}
