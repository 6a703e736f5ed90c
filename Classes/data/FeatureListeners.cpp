// The listener calls as the shell installed them.
#include "data/FeatureListeners.h"

#include <utility>

namespace {

// Passes the logic's notifications on to installed callbacks, so this code needs only forward
// declarations of the listener types. Each public call picks its callback from one shared set,
// created empty on first use, and hands it with the listener to a common helper that makes the
// checks.
FeatureListeners::Calls& calls() {
    static FeatureListeners::Calls all;
    return all;
}

// Calls the installed call with a listener that is there.
template <typename Call, typename Listener, typename... Args>
void tell(const Call& call, Listener* listener, Args... args) {
    // Both tests are needed: calling an empty std::function throws std::bad_function_call.
    if (listener && call) call(listener, args...);
}

}  // namespace

void FeatureListeners::install(Calls c) { calls() = std::move(c); }

void FeatureListeners::resourcesChanged(PlayerResoureChange* listener) { tell(calls().resourcesChanged, listener); }

void FeatureListeners::createSuper(CreateSuperCustomer* listener, engine::String* code, int level) {
    tell(calls().createSuper, listener, code, level);
}

void FeatureListeners::itemsChanged(RefreshItem* listener) { tell(calls().itemsChanged, listener); }

void FeatureListeners::attireChanged(RefreshAttire* listener) { tell(calls().attireChanged, listener); }

void FeatureListeners::lettersLoaded(Email_letters_accept* listener) { tell(calls().lettersLoaded, listener); }

void FeatureListeners::letterAnswered(Email_letters_accept* listener, NeighborRequest* letter) {
    tell(calls().letterAnswered, listener, letter);
}
