// Keypad dispatch over a snapshot, so delegates may register and unregister while called.
#include "engine/input/KeypadDispatcher.h"

#include <algorithm>

#include "engine/core/Ref.h"

namespace engine {

// Delivers a device key to the registered delegates, each held in a shared entry that also carries
// the reference taken on it when it is a Ref. Removal takes the entry off the list and clears its
// alive flag. A running dispatch walks its own copy and reads the flag before each call, so a
// removal counts at once.
struct KeypadDispatcher::Entry {
    KeypadDelegate* delegate = nullptr;
    Ref* retained = nullptr;
    bool alive = true;
    Entry() = default;
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    ~Entry() {
        if (retained) retained->release();
    }
};

KeypadDispatcher::~KeypadDispatcher() { removeAllDelegates(); }

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (!delegate || isRegistered(delegate)) return;
    auto e = std::make_shared<Entry>();
    e->delegate = delegate;
    // A cross-cast, as KeypadDelegate itself is not a Ref. When it gives null, nothing keeps the
    // delegate alive and it must be removed before it dies.
    e->retained = dynamic_cast<Ref*>(delegate);
    if (e->retained) e->retained->retain();
    m_entries.push_back(std::move(e));
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const auto& e) { return e->delegate == delegate; });
    if (it == m_entries.end()) return;
    std::shared_ptr<Entry> gone = std::move(*it);  // released after the list is whole again
    m_entries.erase(it);
    gone->alive = false;
}

void KeypadDispatcher::removeAllDelegates() {
    std::vector<std::shared_ptr<Entry>> gone;
    // The member list is empty before any entry is released, so a delegate's destructor may call
    // back here.
    gone.swap(m_entries);
    for (auto& e : gone) e->alive = false;
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const auto& e) { return e->delegate == delegate; });
}

bool KeypadDispatcher::dispatchKeypadMSG(KeypadKey key) {
    if (m_entries.empty()) return false;
    std::vector<std::shared_ptr<Entry>> snapshot = m_entries;
    for (const auto& e : snapshot) {
        if (!e->alive) continue;
        if (key == KeypadKey::Back) e->delegate->keyBackClicked();
        else e->delegate->keyMenuClicked();
    }
    // Means that somebody was registered when the key came, not that a delegate used it.
    return true;
}

}  // namespace engine
