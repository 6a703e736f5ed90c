// The installed request boxes, with ones that show nothing until the shell installs its own.
#include "net/RequestBoxes.h"

namespace {
std::unique_ptr<RequestBoxes>& installed() {
    static std::unique_ptr<RequestBoxes> boxes = std::make_unique<RequestBoxes>();
    return boxes;
}
}  // namespace

RequestBoxes& RequestBoxes::get() { return *installed(); }

void RequestBoxes::install(std::unique_ptr<RequestBoxes> boxes) {
    installed() = boxes ? std::move(boxes) : std::make_unique<RequestBoxes>();
}
