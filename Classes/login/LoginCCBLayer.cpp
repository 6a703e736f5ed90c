// The channel-1 account form, read from "denglu.ccbi": account and password, login, and the way to registration.
#include "login/LoginCCBLayer.h"

#include "data/PlayerLogic.h"
#include "data/SaveUserInfo.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/io/MessageBox.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "login/CreateRoleSexLayer.h"
#include "login/LoginNotifications.h"
#include "login/NewRegisterLayer.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/sound/AudioSingle.h"
#include "shell/sound/SoundEffects.h"

// Shows a login form in a scene of its own and carries it through to loading the player. Once the
// layout is read, two inputs are built over their labels and filled with the saved account; this
// form is the delegate of both and passes editing events to the one concerned. Login sends the
// values and moves the inputs away. The result arrives by notification: a player id starts the
// load, while an error or a missing id moves the inputs back.
LoginCCBLayer::~LoginCCBLayer() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

LoginCCBLayer* LoginCCBLayer::create() { return engine::createAutoreleased<LoginCCBLayer>(); }

engine::Scene* LoginCCBLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    GlobalWindows::openSubUI(kLayoutFile, kClassName, LoginCCBLayerLoader::loader(), scene);
    return scene;
}

bool LoginCCBLayer::init() {
    // The base class goes first; if it fails, no observer has been registered and no sound
    // touched.
    if (!engine::Layer::init()) return false;
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(LoginCCBLayer::loginError), LoginNotifications::kLoginError, nullptr);
    center->addObserver(this, callfuncO_selector(LoginCCBLayer::loginCompleteCallBack),
                        LoginNotifications::kStcLoginLoginComplete, nullptr);
    SoundEffects::create()->loadResoure();
    AudioSingle::share()->stopMusic();
    return true;
}

void LoginCCBLayer::onExit() {
    engine::Layer::onExit();
    // The boxes are children of this layer and are found by tag, so one that was not created or is
    // already gone is just skipped.
    for (int tag : {kAccountTag, kPasswordTag})
        if (engine::Node* box = getChildByTag(tag)) box->removeFromParentAndCleanup(true);
}

// Needs the labels that onAssignCCBMemberVariable has bound, as the inputs are built over them.
// Each input is built before it gets its value.
void LoginCCBLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    m_account.build(m_userLabel.get(), kAccountTag, false, this, this);
    m_password.build(m_pwdLabel.get(), kPasswordTag, true, this, this);
    m_account.setValue(SaveUserInfo::loadUser());
    m_password.setValue(SaveUserInfo::loadPassword());
}

void LoginCCBLayer::editBoxEditingDidBegin(engine::EditBox* editBox) {
    // Both boxes report here, so each input is asked whether the box is its own; an event from a
    // foreign box changes nothing.
    if (m_account.owns(editBox)) m_account.beginEditing();
    if (m_password.owns(editBox)) m_password.beginEditing();
}

void LoginCCBLayer::editBoxEditingDidEnd(engine::EditBox* editBox) {
    if (m_account.owns(editBox)) m_account.endEditing();
    if (m_password.owns(editBox)) m_password.endEditing();
}

void LoginCCBLayer::editBoxTextChanged(engine::EditBox*, const std::string&) {}

void LoginCCBLayer::editBoxReturn(engine::EditBox*) {}

void LoginCCBLayer::onLogin(engine::Ref*, engine::ControlEvent) {
    // The keys "code" and "password" are the same ones the account-input window hands to the
    // player logic. Empty values are not stopped here.
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(m_account.value()), "code");
    params->setObject(engine::String::create(m_password.value()), "password");
    PlayerLogic::create()->login(params);
    // Stored right after the request is handed over, without waiting for the reply, so the next
    // opening of the form shows this pair even if the login is refused.
    SaveUserInfo::saveUserAndPassword(m_account.value(), m_password.value());
    // Out of the way while the login is pending; loginError undoes this.
    m_account.moveAway();
    m_password.moveAway();
}

void LoginCCBLayer::onRegister(engine::Ref*, engine::ControlEvent) { engine::messageBox("跳转到注册网站", "ok"); }

void LoginCCBLayer::onCallBackPwd(engine::Ref*, engine::ControlEvent) {
    engine::messageBox("跳转到找回密码网站", "ok");
}

void LoginCCBLayer::onExitGame(engine::Ref*, engine::ControlEvent) {
    // Replacing the scene takes this form off the stage, and its onExit then removes the edit
    // boxes.
    engine::Director::getInstance()->replaceScene(NewRegisterLayer::scene());
}

void LoginCCBLayer::loginError(engine::Ref*) {
    m_account.moveBack();
    m_password.moveBack();
}

void LoginCCBLayer::loginCompleteCallBack(engine::Ref* object) {
    // A form that is no longer on stage must not start loading a player or move its inputs.
    if (!isRunning()) return;
    // A null object or one of another type fails the cast and is handled as a failed login. An id
    // such as "1001" goes on to the player logic as text.
    if (auto* id = dynamic_cast<engine::String*>(object)) {
        PlayerLogic::create()->load(id->getCString());
        return;
    }
    loginError(nullptr);
}

void LoginCCBLayer::toScene() { engine::Director::getInstance()->replaceScene(CreateRoleSexLayer::scene()); }

void LoginCCBLayer::connectionSuccee() {}

// The keys are the handler names used in the layout; the target plays no part in the choice.
engine::SEL_CCControlHandler LoginCCBLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onLogin", cccontrol_selector(LoginCCBLayer::onLogin)},
                       {"onRegister", cccontrol_selector(LoginCCBLayer::onRegister)},
                       {"onCallBackPwd", cccontrol_selector(LoginCCBLayer::onCallBackPwd)},
                       {"onExitGame", cccontrol_selector(LoginCCBLayer::onExitGame)}});
}

// Answers false for another target. Of these members, userLabel and pwdLabel are the ones
// onNodeLoaded builds on.
bool LoginCCBLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("zhSprite", m_zhSprite)
                            .add("mmSprite", m_mmSprite)
                            .add("bgSprite", m_bgSprite)
                            .add("userLabel", m_userLabel)
                            .add("pwdLabel", m_pwdLabel),
                        memberName, node);
}
