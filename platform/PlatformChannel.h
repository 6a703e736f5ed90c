// The one outward channel to the Java side: named messages with an optional text, recorded in order.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Hands one named message to the Java side; fire and forget, answers come back as native callbacks.
// The two forms differ on purpose: a message sent with the empty text is not a message without one.
void sendPlatformMessage(const std::string& name);
void sendPlatformMessage(const std::string& name, const std::string& text);

namespace platform {

struct PlatformMessage {
    std::string name;
    std::string text;      // empty when no text was given
    bool hasText = false;  // whether the sender gave a text, possibly the empty one
    bool operator==(const PlatformMessage&) const = default;
};

// The messages sent so far, oldest first, up to the newest engine::kRecentRecordLimit (a copy: senders may be
// on other threads).
std::vector<PlatformMessage> sentMessages();
void clearSentMessages();

// Called after each message is recorded, on the sender's thread (the host prints them); nullptr removes it.
using MessageObserver = std::function<void(const PlatformMessage&)>;
void setMessageObserver(MessageObserver observer);

}  // namespace platform
