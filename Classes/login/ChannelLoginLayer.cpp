// What the channel platforms' login scenes share: the status line, the platform's results and the retry box.
#include "login/ChannelLoginLayer.h"

#include <string_view>

#include "data/PlayerLogic.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "login/LoginNotifications.h"
#include "login/ServiceSDK.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/GlobalWindows.h"

namespace {

// Carries a platform login through to the game's own. Results arrive as notices: a successful
// start opens the platform's login, a successful login asks for the session id, its text goes to
// PlayerLogic::login, and the completed login's id is loaded. Failures end at a shared retry box,
// where m_retryIsLogin decides what OK repeats. This pointer names the layer on stage; it lets the
// static loginWith refuse sessions that arrive with no login scene shown.
ChannelLoginLayer* g_running = nullptr;

}  // namespace

ChannelLoginLayer::ChannelLoginLayer() {
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(ChannelLoginLayer::notificationReturnInit),
                        LoginNotifications::kServiceInit, nullptr);
    center->addObserver(this, callfuncO_selector(ChannelLoginLayer::notificationReturnLoginFin),
                        LoginNotifications::kServiceLoginFin, nullptr);
    center->addObserver(this, callfuncO_selector(ChannelLoginLayer::notificationReturnSID),
                        LoginNotifications::kServiceLoginSid, nullptr);
    center->addObserver(this, callfuncO_selector(ChannelLoginLayer::notificationMessageOK),
                        LoginNotifications::kCommonmessageOk, nullptr);
    center->addObserver(this, callfuncO_selector(ChannelLoginLayer::notificationMessageCancel),
                        LoginNotifications::kCommonmessageCancal, nullptr);
    center->addObserver(this, callfuncO_selector(ChannelLoginLayer::loginCompleteCallBack),
                        LoginNotifications::kStcLoginLoginComplete, nullptr);
}

ChannelLoginLayer::~ChannelLoginLayer() {
    // onExit clears this too; repeating it here ensures that the static pointer never outlives the
    // layer it names.
    if (g_running == this) g_running = nullptr;
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

ChannelLoginLayer* ChannelLoginLayer::running() { return g_running; }

void ChannelLoginLayer::loginWith(const std::string& code, const std::string& password) {
    if (!g_running) {
        engine::log(engine::LogLevel::Info, "a platform session arrived with no login scene shown; no login");
        return;
    }
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(code), "code");
    params->setObject(engine::String::create(password), "password");
    PlayerLogic::create()->login(params);
}

bool ChannelLoginLayer::isSuccess(engine::Ref* object) {
    auto* text = dynamic_cast<engine::String*>(object);
    // Only the exact text "1" counts as success. Null, an object of another type or a text such as
    // "10" is a failure.
    return text && std::string_view(text->getCString()) == "1";
}

void ChannelLoginLayer::setStatusLabel(engine::LabelTTF* label) {
    m_statusLabel = label;
    // Without taking over the label's text, the next update() would replace it with the status
    // text held before. A null label leaves that text as it is.
    if (label) m_statusText = label->getString();
}

void ChannelLoginLayer::addBackgroundAndStatus() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    // Without its sheet the scene still runs the platform road, only bare.
    engine::Node* back = engine::Sprite::createWithSpriteFrameName("img_Login_Back.png");
    if (!back) back = engine::Node::create();
    back->setPosition(engine::Point(win.width / 2, win.height / 2));
    addChild(back, 0);
    engine::LabelTTF* label = engine::LabelTTF::create("正在连接...", "", 30);
    const engine::Size backSize = back->getContentSize();
    // The place is measured within the background, not the window: on a frame of 640 by 960 the
    // label sits at (320, 384).
    label->setPosition(engine::Point(backSize.width / 2, backSize.height * 0.4f));
    back->addChild(label);
    setStatusLabel(label);
}

void ChannelLoginLayer::onEnter() {
    engine::Layer::onEnter();
    g_running = this;
}

void ChannelLoginLayer::onExit() {
    // When scenes change, the next layer may enter before this one exits; the comparison keeps its
    // entry from being wiped.
    if (g_running == this) g_running = nullptr;
    engine::Layer::onExit();
}

void ChannelLoginLayer::update(float) {
    // Handlers change only m_statusText, and the label is touched only when the two differ, so an
    // unchanged text is not set anew each frame.
    if (m_statusLabel && m_statusLabel->getString() != m_statusText) m_statusLabel->setString(m_statusText);
}

void ChannelLoginLayer::keyBackClicked() { engine::Director::getInstance()->end(); }

void ChannelLoginLayer::initSucceeded() {
    ServiceSDK::ServiceLogin();
    setStatus("打开登陆界面...");
}

void ChannelLoginLayer::notificationReturnInit(engine::Ref* object) {
    if (!isRunning()) return;
    if (isSuccess(object)) {
        initSucceeded();
        return;
    }
    // Tells notificationMessageOK that the start failed, so OK runs ServiceInit again and not the
    // login.
    m_retryIsLogin = false;
    showRetryBox();
}

void ChannelLoginLayer::showRetryBox() {
    GlobalWindows::showMessageBox(CommonMessage::createWithMessage(
        "连接错误，请重新尝试。", LoginNotifications::kCommonmessageOk, LoginNotifications::kCommonmessageCancal));
}

void ChannelLoginLayer::notificationReturnLoginFin(engine::Ref* object) {
    if (!isRunning()) return;
    if (isSuccess(object)) {
        // The count covers failures in a row, so a success starts it afresh.
        m_loginFailures = 0;
        setStatus("登陆成功,开始加载..");
        getSid();
        return;
    }
    setStatus("登陆失败...");
    // A player who closes the platform's screens is reported as a failure too: reopening them without end
    // would hold the player there, so after a few tries the player chooses.
    if (m_loginFailures < kAutoLoginRetries) {
        // With a limit of 2, the first and second failures raise the count to 1 and 2 and reopen
        // the login at once; the third finds 2 and falls through to the box.
        ++m_loginFailures;
        ServiceSDK::ServiceLogin();
        return;
    }
    m_retryIsLogin = true;
    showRetryBox();
}

void ChannelLoginLayer::loginByPlayer() {
    // The count still stands at its limit when the retry box appears. Without this reset, the next
    // failure would bring the box back at once, with no automatic tries.
    m_loginFailures = 0;
    ServiceSDK::ServiceLogin();
}

void ChannelLoginLayer::getSid() { ServiceSDK::ServiceSID(); }

void ChannelLoginLayer::notificationReturnSID(engine::Ref* object) {
    if (!isRunning()) return;
    loginWithSessionObject(object);
}

void ChannelLoginLayer::loginWithSessionObject(engine::Ref* object) {
    auto* text = dynamic_cast<engine::String*>(object);
    if (!text) return;
    // The session text serves as both account code and password. A derived layer whose platform
    // answers in another form overrides this method.
    loginWith(text->getCString(), text->getCString());
}

void ChannelLoginLayer::notificationMessageOK(engine::Ref*) {
    if (!isRunning()) return;
    setStatus("重新连接中...");
    if (m_retryIsLogin) {
        // Cleared before the login is opened: if a failure were reported during that call, its
        // handler would set the flag again, and clearing it afterwards would lose that.
        m_retryIsLogin = false;
        loginByPlayer();
        return;
    }
    // Reached when the start had failed; its result comes back through notificationReturnInit,
    // which opens the login or shows the box again.
    ServiceSDK::ServiceInit();
}

void ChannelLoginLayer::notificationMessageCancel(engine::Ref*) {
    if (!isRunning()) return;
    engine::Director::getInstance()->end();
}

void ChannelLoginLayer::loginCompleteCallBack(engine::Ref* object) {
    if (!isRunning()) return;
    // No object: a login error box was closed; the player tries again from this scene.
    if (auto* id = dynamic_cast<engine::String*>(object)) PlayerLogic::create()->load(id->getCString());
}

void ChannelLoginLayer::onLogin(engine::Ref*) { ServiceSDK::ServiceInit(); }

void ChannelLoginLayer::onLogout(engine::Ref*) { ServiceSDK::ServiceLogout(); }

void ChannelLoginLayer::logoutCallBack(engine::Ref*) {}
