// What a party list window implements to receive the lists of the party service.
#pragma once

namespace engine {
class Array;
}

class LoadParty {
public:
    virtual ~LoadParty() = default;
    // The parties of a list reply (or the guide's scripted one), as Party records in order. The array is
    // autoreleased: a window that keeps it retains it.
    virtual void loadParty(engine::Array* parties) = 0;
};
