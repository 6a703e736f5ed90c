// The installed box service, with a silent one until the shell installs its own.
#include "shell/hub/Boxes.h"

namespace {
std::unique_ptr<Boxes>& installed() {
    static std::unique_ptr<Boxes> boxes = std::make_unique<Boxes>();
    return boxes;
}
}  // namespace

Boxes& Boxes::get() { return *installed(); }

void Boxes::install(std::unique_ptr<Boxes> boxes) {
    installed() = boxes ? std::move(boxes) : std::make_unique<Boxes>();
}
