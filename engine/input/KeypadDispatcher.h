// Device keys (back, menu) delivered to the registered keypad delegates.
#pragma once

#include <memory>
#include <vector>

namespace engine {

class Ref;

class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

enum class KeypadKey { Back, Menu };

class KeypadDispatcher {
public:
    KeypadDispatcher() = default;
    ~KeypadDispatcher();
    KeypadDispatcher(const KeypadDispatcher&) = delete;
    KeypadDispatcher& operator=(const KeypadDispatcher&) = delete;

    // A delegate that is an engine Ref is retained while registered; adding it twice keeps one entry.
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const KeypadDelegate* delegate) const;
    std::size_t delegateCount() const { return m_entries.size(); }

    // Tells every delegate, in registration order; a delegate added meanwhile hears the next key. False
    // when nobody was registered.
    bool dispatchKeypadMSG(KeypadKey key);

private:
    struct Entry;
    std::vector<std::shared_ptr<Entry>> m_entries;
};

}  // namespace engine
