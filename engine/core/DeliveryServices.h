// Services that hand worker results to the main thread once per frame: lower layers register, the director runs them.
#pragma once

#include <vector>

namespace engine {

class DeliveryServices {
public:
    using Function = void (*)();

    // Adds a service; registering the same deliver function again does nothing. Services run in registration order.
    static void add(Function deliver, Function shutdown);
    // Runs every deliver function (the director's step, after the main-thread queue); a service added
    // during the pass runs in it too.
    static void deliverAll();
    // Runs every shutdown function (the director's reset); the services stay registered.
    static void shutdownAll();
};

}  // namespace engine
