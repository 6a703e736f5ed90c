// The channel-1 registration scene, read from "denglu_register.ccbi": by hand, with one tap, or back.
#include "login/NewRegisterLayer.h"

#include "data/PlayerLogic.h"
#include "data/SaveUserInfo.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "login/LoginCCBLayer.h"
#include "login/LoginNotifications.h"
#include "net/ReplyValues.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

// Runs a registration form with two typed fields and a one-tap alternative. Once the layout has
// bound the labels, each gets a LabelEditInput, and the edit box callbacks are passed to whichever
// input owns the box. Typed registration reads both inputs and sends them, while the one-tap
// request is answered later by a notification that ends in oneKeyFinished. That method saves the
// new account and returns to the login scene.
NewRegisterLayer::NewRegisterLayer() {
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(NewRegisterLayer::oneKeyFinished),
                        LoginNotifications::kDengluRegisterOnekeyFin, nullptr);
    // The one-tap reply posts its account under this name; nothing posts the one above.
    center->addObserver(this, callfuncO_selector(NewRegisterLayer::oneKeyFinished),
                        LoginNotifications::kStcLoginOnekeyComplete, nullptr);
}

// Matches the registrations in the constructor, so a late one-tap reply can't call a destroyed
// layer.
NewRegisterLayer::~NewRegisterLayer() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

NewRegisterLayer* NewRegisterLayer::create() { return engine::createAutoreleased<NewRegisterLayer>(); }

engine::Scene* NewRegisterLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    GlobalWindows::openSubUI(kLayoutFile, kClassName, NewRegisterLayerLoader::loader(), scene);
    return scene;
}

// The inputs are built here and not in the constructor because they need the labels, which are
// bound only while the layout is read. This layer is passed as well, and it receives the editing
// callbacks below.
void NewRegisterLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    m_account.build(m_userLabel.get(), kAccountTag, false, this, this);
    m_password.build(m_pwdLabel.get(), kPasswordTag, true, this, this);
}

void NewRegisterLayer::editBoxEditingDidBegin(engine::EditBox* editBox) {
    // Both inputs are asked, and a box that belongs to neither is ignored.
    if (m_account.owns(editBox)) m_account.beginEditing();
    if (m_password.owns(editBox)) m_password.beginEditing();
}

void NewRegisterLayer::editBoxEditingDidEnd(engine::EditBox* editBox) {
    if (m_account.owns(editBox)) m_account.endEditing();
    if (m_password.owns(editBox)) m_password.endEditing();
}

// Nothing to do for single keystrokes: the inputs take part only when editing begins and ends.
void NewRegisterLayer::editBoxTextChanged(engine::EditBox*, const std::string&) {}

void NewRegisterLayer::editBoxReturn(engine::EditBox*) {}

void NewRegisterLayer::onRegister(engine::Ref*, engine::ControlEvent) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(m_account.value()), "code");
    params->setObject(engine::String::create(m_password.value()), "password");
    PlayerLogic::create()->registerUser(params);
    SaveUserInfo::saveUserAndPassword(m_account.value(), m_password.value());
}

void NewRegisterLayer::onReturnLogin(engine::Ref*, engine::ControlEvent) {
    engine::Director::getInstance()->replaceScene(LoginCCBLayer::scene());
}

// Only starts the request. The account comes back through the notification that calls
// oneKeyFinished.
void NewRegisterLayer::onOneKeyRegister(engine::Ref*, engine::ControlEvent) { PlayerLogic::create()->oneKey(); }

void NewRegisterLayer::oneKeyFinished(engine::Ref* object) {
    auto* account = dynamic_cast<engine::Dictionary*>(object);
    // A post without a dictionary carries no account. A form that is not running must not react
    // either, or it would replace whatever scene is on screen by then.
    if (!account || !isRunning()) return;
    const std::string& name = ReplyValues::text(account, "name");
    const std::string& pw = ReplyValues::text(account, "pw");
    // An account without both texts would replace the remembered one with nothing.
    if (name.empty() || pw.empty()) return;
    // Saved before the scene changes, so that the login scene finds the new account when it is
    // built.
    SaveUserInfo::saveUserAndPassword(name, pw);
    // Shares the path of the back button, whose handler ignores both arguments, so null is fine as
    // the sender.
    onReturnLogin(nullptr, engine::kControlEventTouchUpInside);
}

engine::SEL_CCControlHandler NewRegisterLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onRegister", cccontrol_selector(NewRegisterLayer::onRegister)},
                       {"onReturnLogin", cccontrol_selector(NewRegisterLayer::onReturnLogin)},
                       {"onOneKeyRegister", cccontrol_selector(NewRegisterLayer::onOneKeyRegister)}});
}

bool NewRegisterLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // Only variables addressed to this layer are bound; the labels among them must be in place
    // before onNodeLoaded builds the inputs.
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("userLabel", m_userLabel)
                            .add("pwdLabel", m_pwdLabel)
                            .add("zhSprite", m_zhSprite)
                            .add("mmSprite", m_mmSprite),
                        memberName, node);
}
