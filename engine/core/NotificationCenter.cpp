// Notification centre: a registration-ordered observer list walked over a snapshot per post.
#include "engine/core/NotificationCenter.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// Delivers named posts to observers in the order they registered. Both addObserver forms build a
// shared record, differing only in whether it holds a selector or a handler, and pass it to add. A
// post walks its own list of matching records, while every removal path flags a record before
// dropping it, so handlers may add or remove observers during a post.
NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter center;
    return &center;
}

bool NotificationCenter::observerExisted(const Ref* target, const std::string& name) const {
    return std::any_of(m_observers.begin(), m_observers.end(),
                       [&](const auto& o) { return o->target == target && o->name == name; });
}

void NotificationCenter::add(std::shared_ptr<Observer> observer) {
    // Target and name alone identify an observer: a second registration with another handler or
    // filter is dropped and the first stays.
    if (observerExisted(observer->target, observer->name)) return;
    m_observers.push_back(std::move(observer));
}

void NotificationCenter::addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name, Ref* object) {
    if (!target || !selector) {
        log(LogLevel::Warn, "NotificationCenter: observer without target or selector ignored");
        return;
    }
    auto o = std::make_shared<Observer>();
    o->target = target;
    o->selector = selector;
    o->name = name;
    o->filter = object;
    add(std::move(o));
}

void NotificationCenter::addObserver(Ref* target, const std::string& name, std::function<void(Ref*)> handler,
                                     Ref* object) {
    if (!handler) {
        log(LogLevel::Warn, "NotificationCenter: observer without handler ignored");
        return;
    }
    auto o = std::make_shared<Observer>();
    o->target = target;
    o->handler = std::move(handler);
    o->name = name;
    o->filter = object;
    add(std::move(o));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    auto it = std::find_if(m_observers.begin(), m_observers.end(),
                           [&](const auto& o) { return o->target == target && o->name == name; });
    // The flag set next reaches posts already running, whose snapshots still hold this record
    // after the erase.
    if (it == m_observers.end()) return;
    (*it)->removed = true;
    m_observers.erase(it);
}

int NotificationCenter::removeAllObservers(Ref* target) {
    int count = 0;
    // Survivors keep their registration order. The predicate runs once per record, so the count is
    // exact.
    auto end = std::remove_if(m_observers.begin(), m_observers.end(), [&](const auto& o) {
        if (o->target != target) return false;
        o->removed = true;
        ++count;
        return true;
    });
    m_observers.erase(end, m_observers.end());
    return count;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    RefPtr<Ref> keep(object);
    if (m_postObserver) m_postObserver(name, object);
    // Handlers may change m_observers, which would invalidate a direct walk over it. The shared
    // pointers keep the records alive, and an observer added during this post first hears the next
    // one.
    std::vector<std::shared_ptr<Observer>> matching;
    for (const auto& o : m_observers)
        if (o->name == name && (!o->filter || o->filter == object)) matching.push_back(o);
    for (const auto& o : matching) {
        // An earlier handler in this same post may have removed this one.
        if (o->removed) continue;
        if (o->selector) (o->target->*(o->selector))(object);
        else o->handler(object);
    }
}

void NotificationCenter::reset() {
    // Flagging first also stops the remaining deliveries of a post that is under way.
    for (const auto& o : m_observers) o->removed = true;
    m_observers.clear();
}

}  // namespace engine
