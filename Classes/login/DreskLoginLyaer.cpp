// The Dresk platform's login scene (channel 2): starts the platform, logs in with its session id.
#include "login/DreskLoginLyaer.h"

#include <string_view>

#include "data/PlayerLogic.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/Scene.h"
#include "login/ServiceSDK.h"

namespace {

bool isSuccess(engine::Ref* object) {
    auto* text = dynamic_cast<engine::String*>(object);
    return text && std::string_view(text->getCString()) == "1";
}

}  // namespace

DreskLoginLyaer::DreskLoginLyaer() {
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(DreskLoginLyaer::notificationReturnInit), "SERVICE_INIT", nullptr);
    center->addObserver(this, callfuncO_selector(DreskLoginLyaer::notificationReturnLoginFin), "SERVICE_LOGIN_FIN",
                        nullptr);
    center->addObserver(this, callfuncO_selector(DreskLoginLyaer::loginCompleteCallBack), "stc_login_login_complete",
                        nullptr);
}

DreskLoginLyaer::~DreskLoginLyaer() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

DreskLoginLyaer* DreskLoginLyaer::create() { return engine::createAutoreleased<DreskLoginLyaer>(); }

engine::Scene* DreskLoginLyaer::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (DreskLoginLyaer* layer = create()) scene->addChild(layer);
    return scene;
}

bool DreskLoginLyaer::init() {
    if (!engine::Layer::init()) return false;
    ServiceSDK::ServiceInit();
    return true;
}

void DreskLoginLyaer::returnSID() {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(ServiceSDK::sid), "code");
    params->setObject(engine::String::create(ServiceSDK::sid), "password");
    PlayerLogic::create()->login(params);
}

void DreskLoginLyaer::notificationReturnInit(engine::Ref* object) {
    if (isSuccess(object)) ServiceSDK::ServiceLogin();
}

void DreskLoginLyaer::notificationReturnLoginFin(engine::Ref* object) {
    if (isSuccess(object))
        ServiceSDK::ServiceSID();
    else
        ServiceSDK::ServiceLogin();
}

void DreskLoginLyaer::loginCompleteCallBack(engine::Ref* object) {
    if (auto* id = dynamic_cast<engine::String*>(object)) PlayerLogic::create()->load(id->getCString());
}
