// Accelerometer dispatch over a snapshot, so delegates may register and unregister while called.
#include "engine/input/Accelerometer.h"

#include <algorithm>

#include "engine/core/Ref.h"

namespace engine {

// Keeps one shared entry per delegate and hands each reading to the entries in turn. The list and
// a running dispatch share the same entries, so clearing an entry's alive flag stops a removed
// delegate from being called later in the same reading. A delegate added meanwhile waits for the
// next one.
struct Accelerometer::Entry {
    AccelerometerDelegate* delegate = nullptr;
    Ref* retained = nullptr;
    bool alive = true;
    Entry() = default;
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    ~Entry() {
        if (retained) retained->release();
    }
};

Accelerometer::~Accelerometer() { removeAllDelegates(); }

void Accelerometer::addDelegate(AccelerometerDelegate* delegate) {
    if (!delegate || isRegistered(delegate)) return;
    auto e = std::make_shared<Entry>();
    e->delegate = delegate;
    // Null when the delegate is not a Ref. Such a delegate is not kept alive, so it must be
    // removed before it is destroyed.
    e->retained = dynamic_cast<Ref*>(delegate);
    if (e->retained) e->retained->retain();
    m_entries.push_back(std::move(e));
}

void Accelerometer::removeDelegate(AccelerometerDelegate* delegate) {
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const auto& e) { return e->delegate == delegate; });
    if (it == m_entries.end()) return;
    // Holds the entry past the erase: its release may destroy the delegate, whose destructor may
    // call back into this list.
    std::shared_ptr<Entry> gone = std::move(*it);
    m_entries.erase(it);
    gone->alive = false;
}

void Accelerometer::removeAllDelegates() {
    std::vector<std::shared_ptr<Entry>> gone;
    gone.swap(m_entries);
    for (auto& e : gone) e->alive = false;
}

bool Accelerometer::isRegistered(const AccelerometerDelegate* delegate) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const auto& e) { return e->delegate == delegate; });
}

void Accelerometer::didAccelerate(const Acceleration& acceleration) {
    std::vector<std::shared_ptr<Entry>> snapshot = m_entries;
    for (const auto& e : snapshot)
        if (e->alive) e->delegate->didAccelerate(acceleration);
}

}  // namespace engine
