// The scripted channel platform: answers the game's channel messages, as a test or the host scripts them,
// from the Java side's thread through the native callbacks.
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/JavaThread.h"
#include "platform/PlatformChannel.h"

namespace platform {

// How the platform answers one message.
struct ChannelAnswer {
    enum class Outcome {
        Success,  // the result callback with true ("serviceSID": the scripted session)
        Failure,  // the result callback with false ("serviceSID": no answer, the platform has no session)
        Cancel,   // the player closed the platform's own screens: the platform reports nothing
    };
    Outcome outcome = Outcome::Success;
    double delay = 0;  // seconds of the owner's clock after the message
};

// What "serviceSID" reports: the session id alone, or with the user id (the session-and-user-id callback).
struct ChannelSession {
    std::string sessionId;
    std::string userId;
    bool withUserId = false;
};

// One "dreskpay" order: "order/amount/product", or the amount alone.
struct ChannelPayment {
    std::string text;
};

class ChannelPlatform {
public:
    // The messages it answers; "dreskpay" and "exitDreskSdk" are only recorded (no callback answers them).
    static bool isChannelMessage(const std::string& name);

    ChannelPlatform();
    ~ChannelPlatform();  // stops listening; answers not yet given are dropped

    // Hears every platform message itself (the channel's observer); tests use this, the host forwards to
    // onMessage() from its own observer instead.
    void listen();
    // Answers one message if it is a channel message (sender's thread); false for any other message.
    bool onMessage(const PlatformMessage& message);
    // The owner's frame loop: gives the answers due by now (see JavaThread::pump).
    void pump(double now);

    // The answer to every later message of this name, until changed (default: success after defaultDelay).
    void setAnswer(const std::string& message, ChannelAnswer answer);
    // Answers for the next messages of this name, one each, before the standing answer applies again.
    void queueAnswers(const std::string& message, std::vector<ChannelAnswer> answers);
    void setSession(ChannelSession session);
    // The platform asks the game to log out (onChannelLogoutRequest), after the delay.
    void requestLogout(double delay = 0);

    // What the game asked for so far, oldest first.
    std::vector<std::string> received() const;
    std::size_t count(const std::string& message) const;
    std::vector<ChannelPayment> payments() const;
    // Answers scheduled and not given yet.
    std::size_t pending() const { return m_thread.pending(); }

    static constexpr double kDefaultDelay = 0.2;

private:
    ChannelAnswer answerFor(const std::string& message);
    void answer(const std::string& message, const ChannelAnswer& how);

    mutable std::mutex m_mutex;
    std::map<std::string, ChannelAnswer> m_standing;
    std::map<std::string, std::deque<ChannelAnswer>> m_queued;
    ChannelSession m_session{"desktop-session", "", false};
    std::vector<std::string> m_received;
    std::vector<ChannelPayment> m_payments;
    bool m_listening = false;
    JavaThread m_thread;  // last: joined first, while the members above still exist
};

}  // namespace platform
