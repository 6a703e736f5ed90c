// What the PlayerLogic*.cpp files share: notification posts, text values and staff posts.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "net/ReplyValues.h"

namespace playerLogic {

inline void post(const char* name) { engine::NotificationCenter::getInstance()->postNotification(name); }
inline void post(const char* name, engine::Ref* object) {
    engine::NotificationCenter::getInstance()->postNotification(name, object);
}

inline void setText(engine::Dictionary* dict, const std::string& text, std::string_view key) {
    dict->setObject(engine::String::create(text), key);
}

// Staff posts are numbered 1 to 5 (DJ, bartender, waiter, bodyguard, dancer).
constexpr int kFirstJob = 1;
constexpr int kLastJob = 5;

}  // namespace playerLogic
