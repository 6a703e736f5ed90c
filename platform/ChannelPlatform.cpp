// The scripted channel platform: each channel message gets its scripted answer on the Java side's thread.
#include "platform/ChannelPlatform.h"

#include "platform/NativeCallbacks.h"

namespace platform {

// Records the channel messages the game sends and schedules a scripted answer for most of them.
// onMessage passes a channel message from answerFor, which picks the outcome and delay, to answer,
// which hands the matching native callback to m_thread. Nothing scheduled is given until pump
// moves that thread's clock to the due time. The scripts, the session and the records share
// m_mutex, because messages may arrive on another thread than the one that scripts or reads them.
bool ChannelPlatform::isChannelMessage(const std::string& name) {
    return name == "serviceInit" || name == "serviceLogin" || name == "serviceRegister" || name == "serviceSID" ||
           name == "serviceLogout" || name == "dreskpay" || name == "exitDreskSdk";
}

ChannelPlatform::ChannelPlatform() = default;

ChannelPlatform::~ChannelPlatform() {
    bool listening = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        listening = m_listening;
    }
    // Only a platform that called listen clears the observer, so one fed through onMessage leaves
    // the host's own observer in place. The installed lambda holds a bare this and must not
    // outlive the object.
    if (listening) setMessageObserver(nullptr);
}

void ChannelPlatform::listen() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_listening = true;
    }
    setMessageObserver([this](const PlatformMessage& m) { onMessage(m); });
}

void ChannelPlatform::pump(double now) { m_thread.pump(now); }

void ChannelPlatform::setAnswer(const std::string& message, ChannelAnswer answer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_standing[message] = answer;
}

void ChannelPlatform::queueAnswers(const std::string& message, std::vector<ChannelAnswer> answers) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::deque<ChannelAnswer>& queue = m_queued[message];
    // Appends, so answers from an earlier call that are still unused are given first.
    queue.insert(queue.end(), answers.begin(), answers.end());
}

void ChannelPlatform::setSession(ChannelSession session) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_session = std::move(session);
}

void ChannelPlatform::requestLogout(double delay) {
    // The delay counts from the time of the last pump, not from the wall clock.
    m_thread.later(delay, [] { onChannelLogoutRequest(); });
}

std::vector<std::string> ChannelPlatform::received() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

std::size_t ChannelPlatform::count(const std::string& message) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::size_t n = 0;
    for (const std::string& m : m_received) n += m == message;
    return n;
}

std::vector<ChannelPayment> ChannelPlatform::payments() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_payments;
}

// Uses up one queued answer per message, then falls back to the standing answer, then to success
// after kDefaultDelay. With Failure and Cancel queued for "serviceLogin", the first login fails,
// the second gets no report, and the third follows the standing answer. A drained queue stays in
// the map, hence the check for empty.
ChannelAnswer ChannelPlatform::answerFor(const std::string& message) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (auto q = m_queued.find(message); q != m_queued.end() && !q->second.empty()) {
        ChannelAnswer next = q->second.front();
        q->second.pop_front();
        return next;
    }
    if (auto s = m_standing.find(message); s != m_standing.end()) return s->second;
    return {ChannelAnswer::Outcome::Success, kDefaultDelay};
}

bool ChannelPlatform::onMessage(const PlatformMessage& message) {
    if (!isChannelMessage(message.name)) return false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_received.push_back(message.name);
        if (message.name == "dreskpay") m_payments.push_back({message.text});
    }
    // These two return before answerFor, so answers scripted for them are never used up.
    if (message.name == "dreskpay" || message.name == "exitDreskSdk") return true;
    // Called after the block above has released m_mutex, since answerFor and answer lock it again
    // and std::mutex is not recursive.
    answer(message.name, answerFor(message.name));
    return true;
}

void ChannelPlatform::answer(const std::string& message, const ChannelAnswer& how) {
    using Outcome = ChannelAnswer::Outcome;
    // A cancelled message has still been recorded and has still used up its queued answer.
    if (how.outcome == Outcome::Cancel) return;
    const bool ok = how.outcome == Outcome::Success;
    if (message == "serviceSID") {
        if (!ok) return;
        ChannelSession session;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The session is copied when the message arrives, so a setSession during the delay
            // does not change this answer.
            session = m_session;
        }
        m_thread.later(how.delay, [session] {
            if (session.withUserId) onChannelSessionAndUserId(session.sessionId, session.userId);
            else onChannelSessionId(session.sessionId);
        });
        return;
    }
    void (*callback)(bool) = nullptr;
    if (message == "serviceInit") callback = onChannelInitResult;
    if (message == "serviceLogin") callback = onChannelLoginResult;
    if (message == "serviceRegister") callback = onChannelRegisterResult;
    if (message == "serviceLogout") callback = onChannelLogoutResult;
    if (callback) m_thread.later(how.delay, [callback, ok] { callback(ok); });
}

}  // namespace platform
