// The calls into the listener interfaces the features declare, which the player and item logic hold.
#pragma once

#include <functional>

namespace engine {
class String;
}

class CreateSuperCustomer;
class Email_letters_accept;
class NeighborRequest;
class PlayerResoureChange;
class RefreshAttire;
class RefreshItem;

// The logic holds each listener by a forward-declared pointer and tells it through these calls, which the
// shell's navigation fills at start-up; with nothing installed the listener is not told.
class FeatureListeners {
public:
    struct Calls {
        std::function<void(PlayerResoureChange* listener)> resourcesChanged;
        std::function<void(CreateSuperCustomer* listener, engine::String* code, int level)> createSuper;
        std::function<void(RefreshItem* listener)> itemsChanged;
        std::function<void(RefreshAttire* listener)> attireChanged;
        std::function<void(Email_letters_accept* listener)> lettersLoaded;
        std::function<void(Email_letters_accept* listener, NeighborRequest* letter)> letterAnswered;
    };

    static void install(Calls calls);

    // Each does nothing for a null listener.
    static void resourcesChanged(PlayerResoureChange* listener);
    static void createSuper(CreateSuperCustomer* listener, engine::String* code, int level);
    static void itemsChanged(RefreshItem* listener);
    static void attireChanged(RefreshAttire* listener);
    static void lettersLoaded(Email_letters_accept* listener);
    static void letterAnswered(Email_letters_accept* listener, NeighborRequest* letter);
};
