// Named notifications: observers registered by (target, name), posts delivered synchronously.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Selectors.h"

namespace engine {

// Main thread only. Observers do not retain their targets: a target removes its observers before it
// goes (usually in its destructor). A post reaches the observers registered when it starts, in
// registration order; one added during the post waits for the next post, one removed during the
// post (itself included) receives nothing more.
class NotificationCenter {
public:
    static NotificationCenter* getInstance();

    // A non-null object is a filter: only posts with that very object reach the observer. A second
    // registration of the same target and name is ignored, whatever its selector or filter.
    void addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name, Ref* object);
    // The same with a function; keyed by (target, name) like the selector form (target may be null).
    void addObserver(Ref* target, const std::string& name, std::function<void(Ref*)> handler, Ref* object = nullptr);
    void removeObserver(Ref* target, const std::string& name);
    // Returns how many observers were removed.
    int removeAllObservers(Ref* target);
    bool observerExisted(const Ref* target, const std::string& name) const;
    std::size_t observerCount() const { return m_observers.size(); }

    void postNotification(const std::string& name) { postNotification(name, nullptr); }
    // The object is retained for the duration of the post.
    void postNotification(const std::string& name, Ref* object);

    // Drops every observer (tests call it between cases).
    void reset();

    // Told of every post before its observers (the host's trace); null to stop.
    using PostObserver = std::function<void(const std::string& name, Ref* object)>;
    void setPostObserver(PostObserver observer) { m_postObserver = std::move(observer); }

private:
    struct Observer {
        Ref* target = nullptr;
        SEL_CallFuncO selector = nullptr;
        std::function<void(Ref*)> handler;
        std::string name;
        const Ref* filter = nullptr;  // compared only, never dereferenced
        bool removed = false;
    };
    void add(std::shared_ptr<Observer> observer);

    // Shared with the snapshots taken by posts in progress, which skip entries marked removed.
    std::vector<std::shared_ptr<Observer>> m_observers;
    PostObserver m_postObserver;
};

}  // namespace engine
