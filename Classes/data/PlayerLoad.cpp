// The player load's readers, by part name.
#include "data/PlayerLoad.h"

#include <map>
#include <utility>

namespace {

std::map<std::string, PlayerLoad::Reader>& readers() {
    // Built on the first call, so a feature may register from a static initialiser in another
    // source file, whatever the order.
    static std::map<std::string, PlayerLoad::Reader> all;
    return all;
}

}  // namespace

void PlayerLoad::onPart(const std::string& name, Reader reader) {
    if (reader) readers()[name] = std::move(reader);
    else readers().erase(name);
}

void PlayerLoad::hand(const std::string& name, const engine::Dictionary* part) {
    // find, unlike [], adds no empty reader for an unknown name; calling an empty std::function
    // would throw.
    auto found = readers().find(name);
    if (found != readers().end()) found->second(part);
}
