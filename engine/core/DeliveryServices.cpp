// The registered delivery services, kept for the whole run.
#include "engine/core/DeliveryServices.h"

namespace engine {
namespace {

struct Service {
    DeliveryServices::Function deliver;
    DeliveryServices::Function shutdown;
};

std::vector<Service>& services() {
    static std::vector<Service> s;
    return s;
}

}  // namespace

void DeliveryServices::add(Function deliver, Function shutdown) {
    for (const Service& s : services())
        if (s.deliver == deliver) return;
    services().push_back({deliver, shutdown});
}

void DeliveryServices::deliverAll() {
    // By index: a delivery may register another service.
    std::vector<Service>& all = services();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].deliver) all[i].deliver();
}

void DeliveryServices::shutdownAll() {
    std::vector<Service>& all = services();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].shutdown) all[i].shutdown();
}

}  // namespace engine
