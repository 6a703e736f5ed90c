// What the channel platforms' login scenes share: the status line, the platform's results and the retry box.
#pragma once

#include <string>

#include "engine/core/Dictionary.h"
#include "engine/scene/Layer.h"

namespace engine {
class LabelTTF;
}

// Observes the platform's results from construction to destruction but acts on them only while on stage,
// so an answer that arrives after its scene has gone does nothing. A failed platform login is tried again
// at once at most kAutoLoginRetries times in a row; then the retry box lets the player try again or leave.
class ChannelLoginLayer : public engine::Layer {
public:
    static constexpr int kAutoLoginRetries = 2;
    static constexpr const char* kSheet = "Login.plist";

    ~ChannelLoginLayer() override;

    // The channel login layer on stage, or null.
    static ChannelLoginLayer* running();
    // The game's "login" with the platform's texts as account code and password, sent only while a channel
    // login layer is on stage (PlayerLogic::login itself drops it while a login is pending).
    static void loginWith(const std::string& code, const std::string& password);

    void onEnter() override;
    void onExit() override;
    // The label follows the status text one frame later.
    void update(float dt) override;
    // The back key ends the program, so the player can always leave.
    void keyBackClicked() override;

    void notificationReturnInit(engine::Ref* object);
    void notificationReturnLoginFin(engine::Ref* object);
    void notificationReturnSID(engine::Ref* object);
    void notificationMessageOK(engine::Ref* object);
    void notificationMessageCancel(engine::Ref* object);
    void loginCompleteCallBack(engine::Ref* object);
    // Asks the platform for the session id ("serviceSID").
    void getSid();
    // Bound to nothing: platform start, platform logout and an empty logout handler.
    void onLogin(engine::Ref* sender);
    void onLogout(engine::Ref* sender);
    void logoutCallBack(engine::Ref* sender);

    engine::LabelTTF* getStatusLabel() const { return m_statusLabel.get(); }

protected:
    ChannelLoginLayer();
    // A successful platform start: Dresk and Palvo open the platform's login at once.
    virtual void initSucceeded();
    // "SERVICE_LOGIN_SID" (posted by nothing): the object's texts as code and password.
    virtual void loginWithSessionObject(engine::Ref* object);
    // A platform login the player asked for (a button, the retry box): a fresh run of automatic retries.
    void loginByPlayer();
    // The background frame of "Login.plist" at the window centre with the status line "正在连接..." on it.
    void addBackgroundAndStatus();
    void setStatus(std::string text) { m_statusText = std::move(text); }
    // Also the first status text, so the line keeps it until a handler changes it.
    void setStatusLabel(engine::LabelTTF* label);
    static bool isSuccess(engine::Ref* object);

private:
    void showRetryBox();

    engine::RefPtr<engine::LabelTTF> m_statusLabel;
    std::string m_statusText;
    int m_loginFailures = 0;
    bool m_retryIsLogin = false;  // what OK on the retry box tries again: the platform login or its start
};
