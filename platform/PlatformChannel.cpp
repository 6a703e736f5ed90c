// Records the messages for the Java side and tells the observer, which runs outside the lock.
#include "platform/PlatformChannel.h"

#include <mutex>

#include "engine/core/RecentRecord.h"

namespace platform {
namespace {

struct Channel {
    std::mutex mutex;
    std::vector<PlatformMessage> sent;
    MessageObserver observer;
};

Channel& channel() {
    static Channel c;
    return c;
}

void record(PlatformMessage message) {
    Channel& c = channel();
    MessageObserver observer;
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        engine::appendRecent(c.sent, message);
        observer = c.observer;
    }
    // Outside the lock, so an observer may itself send or read the record.
    if (observer) observer(message);
}

}  // namespace

std::vector<PlatformMessage> sentMessages() {
    Channel& c = channel();
    std::lock_guard<std::mutex> lock(c.mutex);
    return c.sent;
}

void clearSentMessages() {
    Channel& c = channel();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.sent.clear();
}

void setMessageObserver(MessageObserver observer) {
    Channel& c = channel();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.observer = std::move(observer);
}

}  // namespace platform

void sendPlatformMessage(const std::string& name) { platform::record({name, std::string(), false}); }

void sendPlatformMessage(const std::string& name, const std::string& text) { platform::record({name, text, true}); }
